#include "kit/windows1251.h"

#include <array>

namespace kit {

namespace {

// Bytes 0x80..0xFF of Windows-1251 and the characters they stand for (0x98 stands for
// none). Checked character by character against the C library's converter in the tests.
constexpr std::array<char16_t, 128> kUpperHalf{
    // 0x80
    u'Ђ', u'Ѓ', u'‚', u'ѓ', u'„', u'…', u'†', u'‡', u'€', u'‰', u'Љ', u'‹', u'Њ', u'Ќ', u'Ћ', u'Џ',
    // 0x90
    u'ђ', u'‘', u'’', u'“', u'”', u'•', u'–', u'—', 0, u'™', u'љ', u'›', u'њ', u'ќ', u'ћ', u'џ',
    // 0xA0: no-break space, soft hyphen at 0xAD
    0x00A0, u'Ў', u'ў', u'Ј', u'¤', u'Ґ', u'¦', u'§', u'Ё', u'©', u'Є', u'«', u'¬', 0x00AD, u'®', u'Ї',
    // 0xB0
    u'°', u'±', u'І', u'і', u'ґ', u'µ', u'¶', u'·', u'ё', u'№', u'є', u'»', u'ј', u'Ѕ', u'ѕ', u'ї',
    // 0xC0..0xFF: А..я in alphabetical order, without Ё and ё
    u'А', u'Б', u'В', u'Г', u'Д', u'Е', u'Ж', u'З', u'И', u'Й', u'К', u'Л', u'М', u'Н', u'О', u'П',
    u'Р', u'С', u'Т', u'У', u'Ф', u'Х', u'Ц', u'Ч', u'Ш', u'Щ', u'Ъ', u'Ы', u'Ь', u'Э', u'Ю', u'Я',
    u'а', u'б', u'в', u'г', u'д', u'е', u'ж', u'з', u'и', u'й', u'к', u'л', u'м', u'н', u'о', u'п',
    u'р', u'с', u'т', u'у', u'ф', u'х', u'ц', u'ч', u'ш', u'щ', u'ъ', u'ы', u'ь', u'э', u'ю', u'я',
};

char byteFor(char16_t c)
{
    if (c < 0x80)
        return char(c);
    for (size_t i = 0; i < kUpperHalf.size(); ++i)
        if (kUpperHalf[i] == c)
            return char(0x80 + i);
    return '?';
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string toWindows1251(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            bytes += '?';
            ++i;
            continue;
        }
        bytes += byteFor(text[i]);
    }
    return bytes;
}

std::u16string fromWindows1251(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        const char16_t c = u < 0x80 ? char16_t(u) : kUpperHalf[u - 0x80];
        text += c == 0 && u != 0 ? u'\uFFFD' : c;
    }
    return text;
}

}  // namespace kit
