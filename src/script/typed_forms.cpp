/*
 * Picks one shaping routine by the Forms rule in the language's traits and hands it the whole
 * text; under the rule None the text goes back as it came.
 */
#include "script/typed_forms.h"

#include "script/language_traits.h"
#include "script/marks.h"
#include "script/shaping.h"

namespace wendra {

CharText TypedForms(const std::string& language, CharText text) {
    switch (TraitsOf(language).Forms) {
    case TypedFormsRule::Hebrew: return HebrewTypedForms(text);
    case TypedFormsRule::Arabic: return ArabicTypedForms(text);
    case TypedFormsRule::Devanagari: return DevanagariTypedForms(text);
    case TypedFormsRule::Thai: return ThaiTypedForms(text);
    case TypedFormsRule::Lao: return LaoTypedForms(text);
    case TypedFormsRule::None: break;
    }
    return text;
}

} // namespace wendra
