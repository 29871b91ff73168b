#pragma once
// The letter forms a word has when the user types it. The dictionary files must hold exactly
// these, or a typed word would not be found, so the builder stores words through the rules the
// program types with (script/typed_forms.h).

#include "script/char_num.h"
#include "script/typed_forms.h"

#include <string>

namespace mkdata {

// The forms for a language (Hebrew, Persian, Sanskrit, Thai, Lao); other texts are unchanged.
inline wendra::CharText TypedForms(const std::string& code, wendra::CharText text) {
    return wendra::TypedForms(code, std::move(text));
}

} // namespace mkdata
