#pragma once
// The text order of database indexes over 8-bit Western texts. Letters compare without regard
// to case; accented letters sort with their base letter and differ from it only at a second
// level (À Á Â Ã Ä Å Æ among the A's, in that sequence); blanks, punctuation and digits sort
// before all letters, in code order among themselves; Þ/þ (222/254) sorts after Z. Sort keys
// are built to rely on exactly these properties.

#include <string_view>

namespace wendra {

// <0, 0 or >0 as a sorts before, equal to or after b. Texts differing only in letter case
// compare equal.
int CompareIndexText(std::string_view a, std::string_view b);

// The collation name under which the database engine registers CompareIndexText.
inline constexpr const char* kIndexCollation = "WENDRA";

} // namespace wendra
