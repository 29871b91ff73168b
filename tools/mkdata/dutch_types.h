#pragma once
// Word classes of Dutch words that no source describes, from their written form alone. Only
// endings whose plural or conjugation the form decides are given a class; every other word
// stays without one (it then shows no table rather than a wrong one).

#include <optional>
#include <string>

namespace mkdata {

struct DutchClass {
    int Type;          // the Dutch word class number of the inflection rules
    std::string GType; // the gender where the ending decides it ("N" for -je); else empty
};

// The class of Dutch `word` translating an Esperanto noun (`noun`) or verb (otherwise):
// nouns in -ing, -heid's neighbours -teit and -iteit, -ist, -isme, -schap, -nis, -ment, -iek,
// -ief, -uur, -aar and -ij take -en (or -n after -isme); -tie, -sie, consonant + -er and the
// diminutives in -je take -s; verbs in the loan endings -iseren, -ificeren, -ineren, -uleren,
// -oleren and -uceren are weak with "hebben ge-". Nullopt for any other word.
std::optional<DutchClass> DutchClassOfForm(const std::string& word, bool noun);

} // namespace mkdata
