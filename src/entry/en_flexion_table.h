#pragma once
// The English tables of forms: plurals and genitives of nouns, and the conjugation of verbs
// with the archaic forms after "thou" and in "-eth"; "be" has a fixed table with its sounds.

#include "entry/inflection_table.h"

#include <optional>
#include <string>

namespace wendra {

enum ENTableKind : int {
    kENWordOnly = -1,
    kENSingularPlural = 0,
    kENGenitive = 1,   // proper name
    kENCaseNumber = 2, // nominative and genitive, singular and plural
    kENPluralGenitive = 3,
    kENRegularVerb = 4,
    kENIrregularVerb = 5,
    kENBe = 6,
};

// A row of IrregVerbs; past forms may carry a transcription "[\P...\L]".
struct ENIrregularVerb {
    std::string SingPresent, SecondSingPresent, ThirdSingPresent, ThirdSingPresent2;
    std::string FirstSingPast, SecondSingPast, SingPast, PresentPart, PastPart;
};

// Which database table a word class reads by KeyNo.
enum class ENKeyedTable { None, IrregularNouns, IrregVerbs };
ENKeyedTable ENTableOf(std::optional<int> type, const std::string& w);

std::string EnglishPlural(const std::string& w);
std::string EnglishGenitive(const std::string& form);

// The regular verb forms, spelled as English spells them: make -> making, stop -> stopped,
// carry -> carried, watch -> watches.
struct ENRegularVerb {
    std::string Est, S, Ed, Edst, Ing, Eth;
};
ENRegularVerb EnglishRegularVerb(const std::string& w);

// What the database gave for the word (nullopt when the key was not found).
struct ENRecords {
    std::optional<std::string> Meervoud;
    std::optional<ENIrregularVerb> Verb;
};

InflectionTable BuildENTable(const std::string& w, std::optional<int> type, const ENRecords& records);

std::string ENLineDescription(int kind, int line);

} // namespace wendra
