/*
 * TypedForms tries the language codes in turn, exact and case-sensitive, and hands the text to the
 * shaping routine of the first match. "he" or an empty code matches none, so the text comes back
 * as given.
 */
#include "script/typed_forms.h"

#include "script/marks.h"
#include "script/shaping.h"

namespace wendra {

bool TypesHebrewForms(const std::string& language) { return language == "HE" || language == "YI"; }

bool TypesArabicForms(const std::string& language) { return language == "PE"; }

CharText TypedForms(const std::string& language, CharText text) {
    if (TypesHebrewForms(language)) return HebrewTypedForms(text);
    if (TypesArabicForms(language)) return ArabicTypedForms(text);
    if (language == "SA") return DevanagariTypedForms(text);
    if (language == "TH") return ThaiTypedForms(text);
    if (language == "LO") return LaoTypedForms(text);
    return text;
}

} // namespace wendra
