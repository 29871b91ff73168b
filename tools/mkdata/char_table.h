#pragma once
// The character table installation/chars/chars.txt and what mkdata builds from it: the master
// list ALLCHAR.GEG, the glyph font UTEXT.TEK (from GNU Unifont) and the accent tables *.DIA.

#include "script/glyph_record.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace mkdata {

struct AccentRelation {
    char File = 'L'; // L LATINS, C CYRILLIC, G GREEKS, I IRISHS, P PHONETIC
    int Base = 0;
    int Kind = 0;
};

struct CharEntry {
    int Number = 0;
    std::vector<char32_t> Value; // one code point, or a sequence
    std::vector<char32_t> Glyph; // drawn from these (empty: from Value)
    bool NoGlyph = false;        // "empty"
    bool Small = false;          // half size
    bool IsSign = false;         // a non-spacing sign placed by SignX, SignY
    int SignX = 0, SignY = 0;
    std::vector<AccentRelation> Accents;
    int Line = 0;

    const std::vector<char32_t>& GlyphSource() const { return Glyph.empty() ? Value : Glyph; }
};

// Parses the table; throws MkdataError naming the line for malformed lines, numbers out of
// order or repeated, and accent relations that name an unknown base.
std::vector<CharEntry> ParseCharTable(const std::string& text, const std::string& fileName);

// Name and general category of the code points the table uses.
struct UnicodeChar {
    std::string Name;
    std::string Category;
};
using UnicodeNames = std::unordered_map<char32_t, UnicodeChar>;
UnicodeNames ParseUnicodeData(const std::string& text, const std::set<char32_t>& wanted);

// A Unifont glyph: 8 or 16 pixels wide, 16 rows; bit (width - 1 - x) of Rows[y] is pixel x.
struct UnifontGlyph {
    int Width = 8;
    std::array<std::uint16_t, 16> Rows{};
};
using Unifont = std::unordered_map<char32_t, UnifontGlyph>;
Unifont ParseUnifontHex(const std::string& text, const std::set<char32_t>& wanted);

// Every code point the entries use (values and glyph sources).
std::set<char32_t> CodePointsOf(const std::vector<CharEntry>& entries);

// ALLCHAR.GEG: one line per number 1 .. highest: number,XXXX,"NAME".
std::string MasterListText(const std::vector<CharEntry>& entries, const UnicodeNames& names);

// The glyph of one entry, laid out in the 18 x 21 cell.
wendra::GlyphRecord BuildGlyph(const CharEntry& entry, const Unifont& font, const UnicodeNames& names);
// UTEXT.TEK: record n the glyph of number n, for n = 1 .. highest.
std::vector<std::uint8_t> FontBytes(const std::vector<CharEntry>& entries, const Unifont& font,
                                    const UnicodeNames& names);

// The accent tables by file name ("LATINS.DIA" ...): one line per base, comma separated.
std::map<std::string, std::string> AccentTableTexts(const std::vector<CharEntry>& entries);

} // namespace mkdata
