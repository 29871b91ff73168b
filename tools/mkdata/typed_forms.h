#pragma once
// The letter forms a word of a right-to-left language has when the user types it. The
// dictionary files must hold exactly these, or a typed word would not be found: Hebrew letters
// take their final form before a blank and at the end; Arabic-script letters join their
// neighbours (alone, final, medial, initial forms) and some pairs fuse into ligatures. The
// rules replay, character by character, what the text field does while typing.

#include "script/char_num.h"

#include <string>

namespace mkdata {

wendra::CharText HebrewTypedForms(wendra::CharText text);
// `text` holds the alone forms of the letters (as the character table maps Unicode letters).
wendra::CharText ArabicTypedForms(const wendra::CharText& text);
// The forms for a language: Hebrew for "HE" and "YI", Arabic script for "PE", else unchanged.
wendra::CharText TypedForms(const std::string& code, wendra::CharText text);

} // namespace mkdata
