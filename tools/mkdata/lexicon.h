#pragma once
// The in-memory lexicon that every dictionary source fills and the assembly step writes out:
// Esperanto entries with their word classes, the translations of each entry per language,
// alternative spellings, ambiguous words, place names and the extra rows of the language
// databases (irregular forms, separable prefixes).
//
// All texts are UTF-8 as read from the sources; the assembly step turns them into character
// numbers, 8-bit database texts and markup.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mkdata {

// Where a piece of data came from, for messages ("Dutch.lex:12", "freedict-epo-eng").
struct SourcePlace {
    std::string File;
    int Line = 0;
    std::string Text() const { return Line > 0 ? File + ":" + std::to_string(Line) : File; }
};

// One word of a national language attached to an Esperanto headword; one row of the
// language's translation table and one part of the entry's translation line.
struct Translation {
    std::string Word;          // the index word (`XEntry`), without remarks
    std::string Transcription; // Latin or phonetic rendering (Thai, Lao, Persian); may be empty
    std::string Opm;           // remark; empty = Null
    std::string Omschr;        // description; empty = Null
    std::optional<int> Type;   // word class of the language
    std::string GType;         // one-letter code (gender, verb kind); empty = Null
    std::optional<int> KeyNo;  // key into the irregular-form tables
    SourcePlace Place;
};

// The translations of one Esperanto headword in one language, in source order.
struct LanguageEntry {
    std::string Headword; // Esperanto, may end in a homonym digit 1-9 ("banko1")
    std::vector<Translation> Translations;
};

// A variant spelling and its standard form (`AltSpellings`).
struct AltSpelling {
    std::string Variant;
    std::string Standard;
    SourcePlace Place;
};

// A row of one of the extra tables of a language database (`IrregularNouns`, `StrongVerbs`,
// `AuxiliaryVerbs`, `Prefixes`, `IrregVerbs`), field name to value; a missing field is Null.
struct TableRow {
    std::string Table;
    std::vector<std::pair<std::string, std::string>> Fields;
    SourcePlace Place;
};

// A place name: the Esperanto name and the name in some language (any script).
struct PlaceName {
    std::string Esperanto;
    std::string Name;
    std::string Code; // the language of the name
    SourcePlace Place;
};

// Everything known about one national language.
struct LanguageLexicon {
    std::string Code;                              // two characters, case significant
    std::vector<LanguageEntry> Entries;            // one per headword, in first-seen order
    std::map<std::string, std::size_t> EntryIndex; // headword -> index into Entries
    std::vector<AltSpelling> AltSpellings;
    std::vector<TableRow> Rows;
    std::string Edition; // "DD-MM-YYYY"; empty = the default edition

    // The entry of a headword, created at the end when it is new.
    LanguageEntry& EntryFor(const std::string& headword);
    // Adds a translation unless the entry already has one with the same word; the existing one
    // then takes the newcomer's fields where its own are Null. Returns true when it was added.
    bool AddTranslation(const std::string& headword, Translation translation);
};

// A row of the Esperanto table.
struct EsperantoEntry {
    std::string Headword;
    std::optional<int> Type;
    std::optional<int> SubType;
    std::string Descr;    // description; empty = Null
    bool Toponym = false; // a source names it as a place
    SourcePlace Place;
};

// A row of `Ambig`: an ambiguous Esperanto word and its definition.
struct AmbigRow {
    std::string Word;
    std::string Def;
    SourcePlace Place;
};

struct Lexicon {
    std::vector<EsperantoEntry> Esperanto; // explicitly described entries, in source order
    std::map<std::string, std::size_t> EsperantoIndex;
    std::vector<AmbigRow> Ambig;
    std::vector<AltSpelling> EsperantoAltSpellings;
    std::vector<PlaceName> PlaceNames;
    std::map<std::string, LanguageLexicon> Languages; // by code

    LanguageLexicon& Language(const std::string& code);
    // The Esperanto row of a headword, created when it is new.
    EsperantoEntry& EsperantoFor(const std::string& headword);
    // Moves everything of `other` into this lexicon (entries merge by headword).
    void Merge(Lexicon&& other);
};

} // namespace mkdata
