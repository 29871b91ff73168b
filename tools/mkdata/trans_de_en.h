#pragma once
// Reader of Frank Richter's German-English dictionary as Debian's trans-de-en installs it
// (/usr/share/trans/de-en): one line per article, "German :: English", each side a list of
// senses separated by " | " and each sense a list of synonyms separated by "; ". The first
// sense of each side is the headword's own (the others are plurals, phrases and examples); its
// words are paired as a FreeDict dictionary would pair them, with the class and gender of the
// German tags ({m}, {f}, {n}, {vt}, {adj} ...).

#include "mkdata/derived.h"

#include <optional>
#include <string>
#include <string_view>

namespace mkdata {

// The default place of the dictionary.
inline constexpr const char* kTransDeEnFile = "/usr/share/trans/de-en";

// The dictionary of `text` in one direction: English-German (`toGerman`) or German-English.
BilingualDict ParseTransDeEn(std::string_view text, bool toGerman);

// Reads the file; a missing, unreadable or empty one gives nullopt and a warning naming it.
std::optional<BilingualDict> ReadTransDeEn(const std::string& path, bool toGerman, std::string* warning);

} // namespace mkdata
