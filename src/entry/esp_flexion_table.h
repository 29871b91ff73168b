#pragma once
// The regular inflection tables of Esperanto, generated from the headword alone.

#include <string>
#include <vector>

namespace wendra {

enum FlexTableKind : int {
    kFlexCase = 0,             // nominative, accusative
    kFlexCaseAndNumber = 1,    // singular and plural, nominative and accusative
    kFlexVerb = 2,             // tenses, moods, adjectival and adverbial participles, active and passive
    kFlexIntransitiveVerb = 3, // as kFlexVerb without the passive participles
};

// The headword's letter code (ĉ written "q", ŭ "w" ...) as display markup ("^c", "*u"), with
// homonym digits dropped.
std::string EsperantoLetterCodeToMarkup(const std::string& letterCode);

struct FlexionTable {
    FlexTableKind Kind = kFlexCase;
    std::vector<std::string> Lines;
    // The lines joined by carriage returns, each line ending with one (also the last).
    std::string Text() const;
};

// The table for a headword in markup, by the entry's Type and SubType. Other types give an
// empty table.
FlexionTable BuildFlexionTable(const std::string& headword, int type, int subType);

// The grammatical form of table line `line` (from 1), or "" for lines without one.
std::string FlexionLineDescription(FlexTableKind kind, int line);

} // namespace wendra
