#pragma once
// The bilingual dictionaries a derivation reads, named by a source text: one dictionary or
// several merged into one ("A+B"). A part is a FreeDict base ("/usr/share/dictd/freedict-eng-deu")
// or Richter's German-English file in one direction ("/usr/share/trans/de-en#en-de",
// "...#de-en").

#include "mkdata/derived.h"

#include <optional>
#include <string>

namespace mkdata {

// The source text of Richter's dictionary in one direction.
std::string TransDeEnSource(bool toGerman, const std::string& path = "/usr/share/trans/de-en");

// Reads and merges the parts of `source`, without their debris (DropDebris). A part that is missing or damaged is left
// out and named in `warning` ("FreeDict ... not found, left out"); nullopt when no part could be read.
std::optional<BilingualDict> ReadDictSource(const std::string& source, std::string* warning,
                                            HeadwordForm form = HeadwordForm::AsWritten);

// Removes the words that are pieces of markup or pronunciation ("Heft <n", "/ˈsʌm/",
// "Multimedia…"), and the articles left without words; returns how many words went.
std::size_t DropDebris(BilingualDict& d);

// Adds the articles of `from` to `into`: its words join those of the same headword.
void MergeDicts(BilingualDict& into, BilingualDict&& from);

} // namespace mkdata
