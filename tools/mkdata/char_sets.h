#pragma once
// The export character sets: the list EXPORT.GEG and one table B.NTT for every set base that
// the installation's notes files name, built from the system's own character-set definitions
// (iconv) and mapped to character numbers through the Unicode values of the character table.
//
// installation/charsets/charsets.txt names each set: BASE|DISPLAY NAME|SOURCE, where SOURCE is
// an iconv name or "file:NAME" for a listing in that folder (lines "BYTE UNICODE" in hex, and
// "ascii" for the codes 00 to 7F as themselves).

#include "mkdata/char_table.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mkdata {

struct CharSetSource {
    std::string Base;
    std::string Name;
    std::string Source;
};
std::vector<CharSetSource> ParseCharSetSources(const std::string& text, const std::string& fileName);

// The Unicode value of every byte code of a set; nullopt for a code without a character.
using ByteValues = std::array<std::optional<char32_t>, 256>;
// From iconv; throws MkdataError when iconv does not know the set.
ByteValues ByteValuesFromIconv(const std::string& iconvName);
// From a listing; throws MkdataError naming a malformed line.
ByteValues ParseByteListing(const std::string& text, const std::string& fileName);

struct CharSetTableText {
    std::string Text;
    int MissingCharacters = 0; // printable codes whose character the character table lacks
};
// The .NTT text: the display name, one mapping line per character number that the set can
// write (by number), the line "*" and the chart, one line per byte code 0 to 255.
CharSetTableText BuildCharSetTable(const std::string& displayName, const ByteValues& bytes,
                                   const std::vector<CharEntry>& entries);

// The set bases that the character-set sections of the notes files name, in the order first met.
std::vector<std::string> CharSetBasesOfNotes(const std::vector<std::string>& notesTexts);

// EXPORT.GEG: Unicode (base ALLCHAR) and UTF-8 (base UTF8) first, then the sets in the order given.
std::string ExportCharSetsText(const std::vector<CharSetSource>& sets);

} // namespace mkdata
