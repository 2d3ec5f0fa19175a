#pragma once
// Text in Windows-1251, the Russian ANSI code page the result file is written in. Plain
// C++, so the file writer builds for every platform without Qt.

#include <string>
#include <string_view>

namespace kit {

// Each character of UTF-16 text as its Windows-1251 byte; a character the code page lacks
// (a surrogate pair counts as one character, a lone surrogate as one) becomes "?".
std::string toWindows1251(std::u16string_view text);

}  // namespace kit
