#pragma once
// Dutch written as its dictionary writes it: the FreeDict Dutch dictionaries write some words
// with the ligature ĳ (U+0133, capital Ĳ U+0132), the rest of the dictionary and every reader
// type the two letters ij. A word stored with the ligature is found by no lookup, sorts apart
// and has no code in the 8-bit sets.

#include <string>
#include <string_view>

namespace mkdata {

// The text with ĳ and Ĳ written as ij and IJ; `changed` tells whether there were any.
std::string WithIjLetters(std::string_view text, bool* changed = nullptr);

} // namespace mkdata
