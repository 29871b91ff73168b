/*
 * Converts texts between UTF-8, character numbers, 8-bit display letters and markup.
 * EsperantoNumbers makes the numbers from a headword, and the other two functions turn such
 * numbers into strings for storage. DatabaseLetters gives one byte per character, while MarkupOf
 * may need several.
 */
#include "mkdata/text_forms.h"

#include "data/sort_key.h"
#include "script/markup.h"

#include <cstdio>

namespace mkdata {

using wendra::CharNum;
using wendra::CharText;

CharText EsperantoNumbers(const CharMap& map, std::string_view utf8, std::vector<std::string>* missing) {
    // The digit is taken off before the conversion because it has numbers of its own: a final "3"
    // becomes 103, not the number of an ordinary digit. A 0 at the end is left to the character
    // map.
    char digit = 0;
    if (!utf8.empty() && utf8.back() >= '1' && utf8.back() <= '9') {
        digit = utf8.back();
        utf8.remove_suffix(1);
    }
    CharText out = map.ToNumbers(utf8, {}, missing);
    if (digit) out.push_back(static_cast<CharNum>(101 + (digit - '1')));
    return out;
}

std::string DatabaseLetters(const CharText& text, wendra::DisplayEncoding encoding) {
    std::string out;
    out.reserve(text.size());
    for (CharNum n : text) out += wendra::DisplayChar(encoding, n);
    return out;
}

std::string MarkupOf(const CharText& text) {
    std::string out;
    for (CharNum n : text) {
        // 0 stands for "no plain character" and sends the number on to the two longer forms below.
        char c = 0;
        if (n >= 1 && n <= 26)
            c = static_cast<char>('A' + n - 1);
        else if (n >= 27 && n <= 36)
            c = static_cast<char>('0' + n - 27);
        else if (n >= 59 && n <= 84)
            c = static_cast<char>('a' + n - 59);
        else if (n >= 37 && n <= 41)
            c = ".,:;?"[n - 37];
        else if (n == 43)
            c = '!';
        else if (n == 45)
            c = '+';
        else if (n == 48)
            c = '/';
        else if (n >= 85 && n <= 88)
            c = "()[]"[n - 85];
        else if (n == 351)
            c = '\'';
        else if (n == 788)
            c = '-';
        else if (n == wendra::kCharBlank)
            c = ' ';
        else if (n == wendra::kCharLineBreak)
            c = '\r';
        if (c) {
            out += c;
            continue;
        }
        auto western = static_cast<unsigned char>(wendra::DisplayChar(wendra::DisplayEncoding::Western, n));
        // Letters outside this range, and the "?" of a character without a code, use the number
        // form. Ĉ has the Western code "Q", which would draw the wrong letter, so its number 164
        // is written as "#00164".
        if (western >= 0xC0) { // an accented letter: its accent prefix and base letter
            out += wendra::TextToMarkup(std::string(1, static_cast<char>(western)));
            continue;
        }
        char buf[8];
        // The mask keeps the value within 0 to 32767, so "#", five digits and the closing zero
        // take 7 of the 8 bytes.
        std::snprintf(buf, sizeof buf, "#%05d", static_cast<int>(n) & 0x7FFF);
        out += buf;
    }
    return out;
}

} // namespace mkdata
