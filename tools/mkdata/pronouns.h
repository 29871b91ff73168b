#pragma once
// The personal pronouns of the Apertium pairs. The bilingual dictionaries write them with the
// internal lemma "prpers" and the person, number and gender as tags
// ("prpers<prn><subj><p1><mf><sg>"), or give the national lemma and leave the tags to the
// analysis ("je<prn><tn>" for "prpers<prn><subj>"). The Esperanto pronoun follows from person,
// number and gender; the national word is what the language's generator writes for the tags,
// and the person of a national lemma without tags is what its analyser says.

#include "mkdata/apertium.h"
#include "mkdata/lexicon.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mkdata {

// The Esperanto personal pronoun of person, number and gender tags (p1 sg: mi, p3 f sg: ŝi,
// p3 mf sg: oni, p3 pl: ili ...); "" when the tags name no person.
std::string EsperantoPronoun(const LemmaTags& tags);

// Whether a word is one of the Esperanto personal pronouns (mi, vi, li, ŝi, ĝi, ni, ili, oni, si).
bool IsPersonalPronoun(std::string_view word);

// Whether a side of a pair is written with the internal pronoun lemma.
bool IsPronounLemma(const LemmaTags& side);

using GenerateFunction = std::function<std::vector<std::string>(const std::vector<std::string>&)>;
using AnalyseFunction = std::function<std::vector<std::vector<std::string>>(const std::vector<std::string>&)>;

struct PronounCounts {
    std::size_t Pairs = 0;   // pairs with an internal pronoun lemma
    std::size_t Added = 0;   // translations of an Esperanto pronoun
    std::size_t Dropped = 0; // no person known, or the generator writes nothing
};

// Adds the pronoun pairs (the paths that `IsPronounLemma` holds back, in the pair's order) to
// `into`: the national word from `generate` when its side is "prpers", the person from
// `analyse` when neither side tags one. Subject forms come first.
PronounCounts AddPronouns(const ApertiumPair& pair, const std::vector<TransducerPath>& paths,
                          const GenerateFunction& generate, const AnalyseFunction& analyse, LanguageLexicon& into);

} // namespace mkdata
