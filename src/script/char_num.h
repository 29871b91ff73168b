#pragma once
// Character numbers: the program's own numbering of the characters of every script.
// 0 means no character, -1 the result of a conversion that finds none. Stored texts hold two
// bytes per character, low byte first.

#include <cstdint>
#include <vector>

namespace wendra {

using CharNum = std::int16_t;
using CharText = std::vector<CharNum>;

inline constexpr CharNum kNoChar = 0;
inline constexpr CharNum kCharNotFound = -1;
inline constexpr CharNum kCharQuestionMark = 41; // shown for anything unknown
inline constexpr CharNum kCharAnySingle = 343;   // wildcard: any single character
inline constexpr CharNum kCharAnySequence = 358; // wildcard: any sequence
inline constexpr CharNum kCharRemarkMark = 626;
inline constexpr CharNum kCharBlank = 722;
inline constexpr CharNum kCharLineBreak = 723;

} // namespace wendra
