#include "data/translation_key.h"

#include "script/language_traits.h"
#include "script/letter_conversion.h"

namespace wendra {

DisplayEncoding DatabaseEncoding(const std::string& code) { return TraitsOf(code).DatabaseText; }

char TranslationKeyLetter(DisplayEncoding encoding, CharNum n) {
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
