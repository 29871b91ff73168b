#pragma once
// Part-of-speech labels of the dictionary entries and the rules that decide whether an entry
// can be inflected, per language.

#include <optional>
#include <string>

namespace wendra {

// The Esperanto label from the entry's Type and SubType ("noun", "transitive verb" ...).
std::string EspLabelOf(int type, int subType);
// True when an Esperanto entry has an inflection table.
bool EspInflectable(int type, int subType);

// The Dutch, French and English labels; `type` is empty for a Null Type field.
std::string DutchLabelOf(std::optional<int> type, const std::string& gType);
std::string FrenchLabelOf(std::optional<int> type, const std::string& gType);
std::string EnglishLabelOf(std::optional<int> type);

// Whether the inflection button is enabled, given its state on load (`loadState`: the
// translation table is open).
bool DutchInflectable(std::optional<int> type, bool loadState);
bool FrenchInflectable(std::optional<int> type, bool loadState);
bool EnglishInflectable(std::optional<int> type, bool loadState);

} // namespace wendra
