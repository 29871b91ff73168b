#pragma once
// Names every language has in the standards: the names of countries, languages, months,
// weekdays and the small numbers, from Unicode CLDR (Debian unicode-cldr-core) and, for the
// countries and languages CLDR's Esperanto lacks, from iso-codes (its English names and their
// gettext translations). A name joins the Esperanto word of the same standard key ("FR":
// Francujo = Frankreich); it fills an Esperanto word the language does not translate yet.

#include "mkdata/char_map.h"
#include "mkdata/lexicon.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mkdata {

struct NameSources {
    std::string CldrMain = "/usr/share/unicode/cldr/common/main/";
    std::string CldrRbnf = "/usr/share/unicode/cldr/common/rbnf/";
    std::string IsoJson = "/usr/share/iso-codes/json/";
    std::string Locales = "/usr/share/locale/";
};

// The names of one locale by standard key: "territory:FR", "language:fr", "month:1",
// "day:mon", "number:7", "iso-country:Germany", "iso-language:German".
using NameTable = std::map<std::string, std::string>;

// The names of a CLDR locale file (main/xx.xml) and its spelled-out numbers (rbnf/xx.xml,
// may be empty).
NameTable ParseCldrNames(std::string_view mainXml, std::string_view rbnfXml);

// The translations of a gettext catalogue (.mo), original -> translation; empty when the data
// is not a catalogue.
std::map<std::string, std::string> ParseGettextCatalog(std::string_view mo);

// The "name" values of an iso-codes JSON file.
std::vector<std::string> ParseIsoCodesNames(std::string_view json);

struct StandardNames {
    std::map<std::string, NameTable> ByLanguage; // language code ("ES" for Esperanto) -> names
    std::vector<std::string> Warnings;           // a source that was left out
};

// Reads the names of Esperanto and of every language of `codes` that the sources have.
StandardNames ReadStandardNames(const NameSources& sources, const std::vector<std::string>& codes);

struct NameCounts {
    std::size_t Added = 0;
    std::size_t Translated = 0; // the Esperanto word had another translation already
    std::size_t Unwritable = 0;
};

// Adds the names to the languages of `lex`; returns the counts per language.
std::map<std::string, NameCounts> AddStandardNames(const StandardNames& names, const CharMap& map, Lexicon& lex);

} // namespace mkdata
