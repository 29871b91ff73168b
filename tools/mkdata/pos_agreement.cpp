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

bool IsRussianAdjectiveForm(std::string_view w) {
    for (std::string_view e : {"ый", "ий", "ой", "ая", "яя"})
        if (w.ends_with(e)) return true;
    return false;
}

namespace {

bool Clashes(PartOfSpeech eo, std::string_view x) {
    if ((eo == PartOfSpeech::Verb) != IsRussianInfinitive(x)) return true;
    const bool single = x.find(' ') == std::string_view::npos;
    if (!single) return false;
    if (eo == PartOfSpeech::Adjective && !IsRussianAdjectiveForm(x)) return true;
    // Nouns in -ческий and -ный are rare, the adjectives many (логический, умный); -ский is
    // left alone: русский is a Russian too.
    return eo == PartOfSpeech::Noun && (x.ends_with("ческий") || x.ends_with("ный"));
}

} // namespace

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

bool StartsWithCapital(std::string_view s) {
    if (s.empty()) return false;
    const unsigned char c = static_cast<unsigned char>(s[0]);
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    if (s.size() < 2) return false;
    // Cyrillic capitals: U+0400 to U+042F, D0 80 to D0 AF in UTF-8.
    const unsigned char c1 = static_cast<unsigned char>(s[1]);
    if (c == 0xD0 && c1 >= 0x80 && c1 <= 0xAF) return true;
    // Esperanto's capitals Ĉ Ĝ Ĥ Ĵ Ŝ Ŭ have even code points in C4 and C5.
    return (c == 0xC4 || c == 0xC5) && c1 % 2 == 0;
}

std::size_t DropClassClashes(const std::string& code, const Lexicon& lex, std::vector<DerivedPair>& pairs) {
    if (code != "RU") return 0;
    const std::size_t before = pairs.size();
    std::erase_if(pairs, [&](const DerivedPair& p) {
        // Russian writes only names with a capital: a common word never pairs with one
        // (arkanĝelo and Архангельск).
        if (!StartsWithCapital(p.Esperanto) && StartsWithCapital(p.X.Word)) return true;
        const PartOfSpeech eo = EsperantoClassOf(lex, p.Esperanto);
        return eo != PartOfSpeech::Unknown && Clashes(eo, p.X.Word);
    });
    return before - pairs.size();
}

} // namespace mkdata
