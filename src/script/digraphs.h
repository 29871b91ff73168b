#pragma once
// Digraph substitutions: letters a Western keyboard lacks (æ ø å ä ö ü œ, the Dutch ij and a
// Basque r) typed as two ordinary letters. When the second letter of a known pair follows the
// first, the first is taken back and the combined letter is entered instead.

#include "script/char_num.h"

#include <optional>
#include <span>
#include <string>

namespace wendra {

struct ScriptState;

// The combined letter for `typed` after the characters typed so far in a text of `language`,
// or nullopt when no rule applies (also while Ctrl+K has suspended the substitutions). When a
// letter is returned the caller takes back the last typed character and enters that letter.
std::optional<CharNum> ApplyDigraph(const ScriptState& state, const std::string& language, CharNum typed,
                                    std::span<const CharNum> typedSoFar);

// A Dutch text with the ligatures ĳ and Ĳ, which typing and pasting make of "ij" and "IJ", as
// the two letters the dictionaries and practice files write.
CharText WithIJLetters(std::span<const CharNum> text);

} // namespace wendra
