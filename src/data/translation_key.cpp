/*
 * Turns a translation's character numbers into its key text: the language code picks one encoding,
 * and each number then becomes exactly one byte, in order.
 */
#include "data/translation_key.h"

#include "script/letter_conversion.h"

namespace wendra {

DisplayEncoding DatabaseEncoding(const std::string& code) {
    if (code == "RU") return DisplayEncoding::Cyrillic;
    if (code == "JA") return DisplayEncoding::Baltic;
    if (code == "HO" || code == "PL" || code == "TS") return DisplayEncoding::CentralEuropean;
    if (code == "TU") return DisplayEncoding::Turkish;
    return DisplayEncoding::Western;
}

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
    for (CharNum n : text) key += TranslationKeyLetter(encoding, n);
    return key;
}

} // namespace wendra
