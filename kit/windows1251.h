#pragma once
// Text in Windows-1251, the Russian ANSI code page the result file is written in. Plain
// C++, so the file writer builds for every platform without Qt.

#include <string>
#include <string_view>

namespace kit {

// Each character of UTF-16 text as its Windows-1251 byte; a character the code page lacks
// (a surrogate pair counts as one character, a lone surrogate as one) becomes "?".
std::string toWindows1251(std::u16string_view text);

// The text of Windows-1251 bytes as UTF-16; 0x98, which stands for no character, becomes U+FFFD.
std::u16string fromWindows1251(std::string_view bytes);

}  // namespace kit
