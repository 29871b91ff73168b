#pragma once
// The Dutch tables of forms: plurals and diminutives of nouns, genitives of names, and the
// conjugation of weak, strong, auxiliary, reflexive and separable verbs. Regular forms come
// from the written word by rule, chosen by the word class; the irregular ones from the records
// of the language database that the caller reads for the word's KeyNo.

#include "entry/inflection_table.h"

#include <optional>
#include <string>
#include <vector>

namespace wendra {

enum NLTableKind : int {
    kNLWordOnly = -1,
    kNLNoun = 0,       // with diminutives
    kNLName = 1,       // nominative and genitive
    kNLPluralOnly = 2, // noun without diminutives
    kNLVerb = 6,
    kNLAuxiliary = 7,
    kNLReflexive = 8,
};

// A row of IrregularNouns.
struct NLIrregularNoun {
    std::string Meervoud;
    std::string Verkleinvorm; // "" for none, "/" for kindje with kindertjes and kindjes
};

// A row of StrongVerbs.
struct NLStrongVerb {
    std::string SPresentForm, PPresentForm, SPastForm, PPastForm, PastParticiple;
};

// A row of AuxiliaryVerbs; Null fields are empty.
struct NLAuxiliaryVerb {
    std::string Infinitief, Subjunctief, PresentParticiple, PastParticiple;
    std::optional<std::string> Imperatief1; // nullopt: no imperative
    std::string Imperatief2;
    std::string STTIkVorm, STTJijVorm, STTGijVorm, STTHijVorm, PTTVorm, SVTVorm, SVTGijVorm, PVTVorm;
};

// Which database table a word class reads by KeyNo.
enum class NLKeyedTable { None, IrregularNouns, StrongVerbs, AuxiliaryVerbs };
NLKeyedTable NLTableOf(std::optional<int> type);
// True for the separable verb classes, which need the prefix list.
bool NLIsSeparable(std::optional<int> type);

// What the database gave for the word (each nullopt when its key was not found).
struct NLRecords {
    std::optional<NLIrregularNoun> Noun;
    std::optional<NLStrongVerb> Strong;
    std::optional<NLAuxiliaryVerb> Auxiliary;
    std::vector<std::string> Prefixes; // in the table's order
};

// The table of word `w` (markup) of class `type` with GType `gType`.
InflectionTable BuildNLTable(const std::string& w, std::optional<int> type, const std::string& gType,
                             const NLRecords& records);

// The form of table line `line` (from 1) in a layout, or "".
std::string NLLineDescription(int kind, int line);

} // namespace wendra
