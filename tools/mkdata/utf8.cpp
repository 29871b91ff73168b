/*
 * Decodes UTF-8 strictly into code points and gives the case rules for Latin letters. One
 * malformed sequence rejects the whole text, so callers get either all code points or none.
 */
#include "mkdata/utf8.h"

#include "script/key_codes.h"

namespace mkdata {

std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t c;
        if (b < 0x80) {
            c = b;
            extra = 0;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            return std::nullopt;
        }
        // i + extra is the index of the last byte of the sequence, so a sequence cut off by the
        // end of the text is refused before its bytes are read.
        if (i + extra >= text.size()) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (n & 0x3F);
        }
        // The smallest value that needs each length. It refuses overlong forms such as C0 80,
        // which would give 0 in two bytes; surrogates and values above 0x10FFFF are refused with
        // it.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) { wendra::AppendUtf8(out, c); }

bool IsUpperLatin(char32_t c) {
    if (c >= 'A' && c <= 'Z') return true;
    // 0xD7 is the multiplication sign, which lies among the capitals.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return true;
    // Latin Extended-A pairs capital/small at even/odd positions (Ĉ 0x108, ĉ 0x109 ...).
    if (c >= 0x100 && c <= 0x137) return c % 2 == 0;
    // The pairs shift by one after 0x138, a small letter without a capital here, and shift back
    // after 0x149.
    if (c >= 0x139 && c <= 0x148) return c % 2 == 1;
    if (c >= 0x14A && c <= 0x177) return c % 2 == 0;
    return false;
}

char32_t LowerLatin(char32_t c) {
    if (!IsUpperLatin(c)) return c;
    // Below 0x100 the small letter lies 0x20 higher (À 0xC0, à 0xE0); above, it is the next code
    // point.
    if (c < 0x100) return c + 0x20;
    return c + 1;
}

} // namespace mkdata
