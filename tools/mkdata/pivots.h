#pragma once
// Pairs confirmed by two pivots, and languages derived through a derived language.
//
// A language derived through several pivots (English, French, Spanish) may pair an Esperanto
// word with an X word through each of them. One pivot alone confirms a common word seldom: its
// pivot words are polysemous, and the rules of one pivot drop it. Two pivots that lead to the
// same X word from the same Esperanto word confirm each other, because their ambiguities
// differ: "laboro" reaches "Arbeit" through "work" and through "travail". Such a pair is kept
// when it is the best of its Esperanto word and of its X word (the most pivots, then the most
// pivot words) and the parts of speech agree.

#include "mkdata/char_map.h"
#include "mkdata/derived.h"
#include "mkdata/lexicon.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace mkdata {

// How one pivot reaches an X word from an Esperanto word.
struct PivotReach {
    int Via = 0; // pivot words that lead there
    PartOfSpeech Class = PartOfSpeech::Unknown;
    std::string Gender;
};

// Every X word a pivot word of an Esperanto entry leads to, in either dictionary.
struct PivotLinks {
    std::string Pivot;                                                                  // "EN"
    std::unordered_map<std::string, std::unordered_map<std::string, PivotReach>> Pairs; // Esperanto -> X -> reach
};

PivotLinks LinksThrough(const LanguageLexicon& pivot, const BilingualDict* toX, const BilingualDict* fromX,
                        PivotKeyFunction key, const std::string& pivotCode);

struct ConfirmedPair {
    DerivedPair Pair;
    std::vector<std::string> Pivots; // the pivots that lead there, in the order of the links
};

struct TwoPivotCounts {
    std::size_t Candidates = 0; // pairs that two pivots reach
    std::size_t Kept = 0;
    std::size_t ClassDiffers = 0;
    std::size_t NotBest = 0;
    std::size_t NameClash = 0; // a name with a common word
    std::size_t Added = 0;     // pairs the language did not have
    std::size_t Curated = 0;   // left to the curated list
};

// The pairs at least two of `links` reach, best first per Esperanto word.
std::vector<ConfirmedPair> ConfirmByTwoPivots(const std::vector<PivotLinks>& links, TwoPivotCounts* counts = nullptr,
                                              NameCase nameCase = NameCase::CommonSmall);

// Adds confirmed pairs to `into` with the remark naming their pivots ("via English and
// French"). The curated entries win: an Esperanto word or an X word a curated line has gets no
// pair; a pair that is already there is not added again. A word without character numbers is
// dropped.
void AddConfirmedPairs(const std::vector<ConfirmedPair>& pairs, const CharMap& map, LanguageLexicon& into,
                       TwoPivotCounts& counts);

using DictLookup = std::function<const BilingualDict*(const std::string& source)>;

// True when the pivot of `d` is itself derived by another entry of `all`: it is derived after it.
bool PivotIsDerived(const DerivedLanguage& d, const std::vector<DerivedLanguage>& all);

// Adds to each derived language the pairs two of its pivots confirm; returns report lines.
std::vector<std::string> AddTwoPivotPairs(const std::vector<DerivedLanguage>& languages, const DictLookup& dict,
                                          const CharMap& map, Lexicon& lex);

// Derives the languages whose pivot is a derived language (Sanskrit through German), now that
// the pivot has its words; returns report lines.
std::vector<std::string> DeriveThroughDerivedPivots(const std::vector<DerivedLanguage>& languages,
                                                    const DictLookup& dict, const CharMap& map, Lexicon& lex);

} // namespace mkdata
