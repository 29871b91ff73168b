#include "data/translation_key.h"

#include "script/language_traits.h"
#include "script/letter_conversion.h"

#include <cstdint>
#include <cstdio>

namespace wendra {

DisplayEncoding DatabaseEncoding(const std::string& code) { return TraitsOf(code).DatabaseText; }

char TranslationKeyLetter(DisplayEncoding encoding, CharNum n) {
    // Only the first byte of the letter's text is kept, so the key has one byte per character even
    // where that text is longer.
    if (encoding == DisplayEncoding::Western) return NumberToLetter(n)[0];
    return DisplayChar(encoding, n);
}

std::string TranslationKey(const std::string& code, std::span<const CharNum> text) {
    const DisplayEncoding encoding = DatabaseEncoding(code);
    std::string key;
    key.reserve(text.size());
    for (CharNum n : text) {
        const char letter = TranslationKeyLetter(encoding, n);
        // A character the encoding has no letter for (Thai, Lao, Hebrew, Arabic, Devanagari)
        // is written as "#" and its number, so that two words of such letters never share a key.
        if (letter == '?' && n != kCharQuestionMark) {
            char number[8];
            std::snprintf(number, sizeof number, "#%05d", static_cast<int>(static_cast<std::uint16_t>(n)));
            key += number;
        } else {
            key += letter;
        }
    }
    return key;
}

} // namespace wendra
