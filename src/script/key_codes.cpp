/*
 * Maps the 8-bit key codes to Unicode and back, and writes characters as UTF-8. Both mappings use
 * one table for 128 to 159; the other codes that have a character equal their Unicode value.
 */
#include "script/key_codes.h"

namespace wendra {

namespace {

// Windows-1252 in 128-159; 0 where the code page leaves a code unassigned.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

char32_t KeyCodeToUnicode(unsigned char code) {
    if (code < 32 || code == 127) return 0;
    if (code >= 128 && code < 160) return kHigh[code - 128];
    return code;
}

int UnicodeToKeyCode(char32_t c) {
    if (c >= 32 && c < 127) return static_cast<int>(c);
    if (c >= 160 && c < 256) return static_cast<int>(c);
    // The zero slots are skipped, or U+0000 would match the unassigned code 129.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return 128 + i;
    return -1;
}

// The lead byte tells the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string KeyTextToUtf8(const std::string& keyText) {
    std::string out;
    for (char ch : keyText) {
        char32_t c = KeyCodeToUnicode(static_cast<unsigned char>(ch));
        // KeyCodeToUnicode gives 0 for a code without a character, which would otherwise put a
        // zero byte into the text.
        AppendUtf8(out, c ? c : U'?');
    }
    return out;
}

} // namespace wendra
