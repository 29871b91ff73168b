#include "mkdata/pos_agreement.h"

#include <algorithm>

namespace mkdata {

bool IsRussianInfinitive(std::string_view phrase) {
    std::string_view first = phrase.substr(0, phrase.find(' '));
    for (std::string_view reflexive : {"ся", "сь"})
        if (first.ends_with(reflexive)) {
            first.remove_suffix(reflexive.size());
            break;
        }
    if (first.ends_with("ость")) return false; // радость, новость: nouns
    return first.ends_with("ть") || first.ends_with("ти") || first.ends_with("чь");
}

PartOfSpeech EsperantoClassOf(const Lexicon& lex, const std::string& headword) {
    auto it = lex.EsperantoIndex.find(headword);
    if (it != lex.EsperantoIndex.end() && lex.Esperanto[it->second].Type) {
        switch (*lex.Esperanto[it->second].Type) {
        case 0: return PartOfSpeech::Noun;
        case 1: return PartOfSpeech::Adjective;
        case 2: return PartOfSpeech::Adverb;
        case 3: return PartOfSpeech::Verb;
        default: return PartOfSpeech::Unknown; // pronouns, numerals, prepositions: not by ending
        }
    }
    return EsperantoPartOfSpeech(headword);
}

std::size_t DropClassClashes(const std::string& code, const Lexicon& lex, std::vector<DerivedPair>& pairs) {
    if (code != "RU") return 0;
    const std::size_t before = pairs.size();
    std::erase_if(pairs, [&](const DerivedPair& p) {
        const PartOfSpeech eo = EsperantoClassOf(lex, p.Esperanto);
        if (eo == PartOfSpeech::Unknown) return false;
        return (eo == PartOfSpeech::Verb) != IsRussianInfinitive(p.X.Word);
    });
    return before - pairs.size();
}

} // namespace mkdata
