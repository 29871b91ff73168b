/*
 * Derives typeable spellings from the translations of a language and records them as alternative
 * spellings of the dictionary word. SpellingVariants makes the candidates for one word by letter
 * replacement, with a longer path for Japanese romanisation. AddSpellingVariants first gathers the
 * words and alternatives already there, then collects candidates, and appends only at the end,
 * when it is known which of them are ambiguous. Comparisons go through Folded, while the stored
 * text keeps its own letter case.
 */
#include "mkdata/spelling_variants.h"

#include "mkdata/derived.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace mkdata {

namespace {

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would never end.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Lower-case ASCII and the few lower-case letters of the languages here, for comparing words.
std::string Folded(const std::string& s) {
    std::string out = PivotKey(s);
    out = ReplaceAll(out, "ẞ", "ß");
    out = ReplaceAll(out, "Ё", "ё");
    return out;
}

struct Long {
    std::string_view Macron, Doubled;
};
// Long o is typed "ou", not "oo". The first letter of Doubled also serves as the plain short
// vowel.
constexpr Long kLongVowels[] = {{"ā", "aa"}, {"ī", "ii"}, {"ū", "uu"}, {"ē", "ee"}, {"ō", "ou"}};

// Kunrei syllables written the Hepburn way; the longer first.
struct Syllable {
    std::string_view Kunrei, Hepburn;
};
constexpr Syllable kHepburn[] = {{"sya", "sha"}, {"syu", "shu"}, {"syo", "sho"}, {"tya", "cha"}, {"tyu", "chu"},
                                 {"tyo", "cho"}, {"zya", "ja"},  {"zyu", "ju"},  {"zyo", "jo"},  {"si", "shi"},
                                 {"ti", "chi"},  {"tu", "tsu"},  {"hu", "fu"},   {"zi", "ji"}};

// Hepburn for the Kunrei syllables of an ASCII word: "tyotto" -> "chotto", "zissai" -> "jissai".
std::string Hepburn(const std::string& w) {
    std::string out;
    std::size_t i = 0;
    while (i < w.size()) {
        // A doubled consonant before a syllable that changes: "tti" -> "tchi", "ssya" -> "ssha".
        bool doubled = i + 1 < w.size() && w[i] == w[i + 1] && w[i] != 'n' &&
                       std::string_view("aiueo'").find(w[i]) == std::string_view::npos;
        std::size_t at = doubled ? i + 1 : i;
        const Syllable* match = nullptr;
        for (const Syllable& s : kHepburn)
            if (w.compare(at, s.Kunrei.size(), s.Kunrei) == 0) {
                match = &s;
                break;
            }
        if (!match) {
            // Only one letter is copied, so the second of a doubled pair is examined again: in
            // "tyotto" the "tt" is no match at "to", and both letters pass through singly.
            out += w[i++];
            continue;
        }
        // "matti" gives "ma", then "t" and "chi": "matchi". "issyo" repeats the "s" and gives
        // "issho".
        if (doubled) out += match->Hepburn[0] == 'c' ? 't' : match->Hepburn[0];
        out += match->Hepburn;
        i = at + match->Kunrei.size();
    }
    return out;
}

// "tōkyō" gives "tokyo" and "toukyou"; the third candidate repeats the second and is dropped.
// "susi" gives just "sushi", since its other form is the word itself.
std::vector<std::string> JapaneseVariants(const std::string& word) {
    std::string doubled = word, plain = word;
    for (const Long& l : kLongVowels) {
        doubled = ReplaceAll(doubled, l.Macron, l.Doubled);
        plain = ReplaceAll(plain, l.Macron, l.Doubled.substr(0, 1));
    }
    for (unsigned char c : doubled)
        if (c >= 0x80) return {}; // a letter the romanisation does not write
    std::vector<std::string> out;
    auto add = [&](const std::string& v) {
        if (v != word && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    };
    add(Hepburn(plain));   // tokyo, sushi
    add(Hepburn(doubled)); // toukyou
    add(doubled);          // the Kunrei letters without macrons
    return out;
}

} // namespace

std::vector<std::string> SpellingVariants(const std::string& code, const std::string& word) {
    std::string v;
    if (code == "DU")
        v = ReplaceAll(word, "ß", "ss");
    else if (code == "RU")
        v = ReplaceAll(ReplaceAll(word, "ё", "е"), "Ё", "Е");
    else if (code == "JA")
        return JapaneseVariants(word);
    if (v.empty() || v == word) return {};
    return {v};
}

std::size_t AddSpellingVariants(LanguageLexicon& lang) {
    std::set<std::string> words, taken;
    for (const LanguageEntry& e : lang.Entries)
        for (const Translation& t : e.Translations) words.insert(Folded(t.Word));
    for (const AltSpelling& a : lang.AltSpellings) taken.insert(Folded(a.Variant));
    // Variant -> the word it stands for; "" once two words share it.
    std::map<std::string, std::string> variants;
    // The map sorts by folded key; this list keeps the order of the lexicon, with one spelling for
    // each key.
    std::vector<std::string> order;
    for (const LanguageEntry& e : lang.Entries)
        for (const Translation& t : e.Translations) {
            for (const std::string& v : SpellingVariants(lang.Code, t.Word)) {
                std::string key = Folded(v);
                if (words.count(key) || taken.count(key)) continue;
                // A repeat from the same word changes nothing. "kōro" and "korō" both give "koro",
                // so the second clears the entry and the loop below passes over it.
                auto [it, added] = variants.try_emplace(key, t.Word);
                if (added)
                    order.push_back(v);
                else if (it->second != t.Word)
                    it->second.clear();
            }
        }
    std::size_t n = 0;
    for (const std::string& v : order) {
        const std::string& standard = variants[Folded(v)];
        if (standard.empty()) continue;
        lang.AltSpellings.push_back(AltSpelling{v, standard, SourcePlace{"spelling variants", 0}});
        ++n;
    }
    return n;
}

} // namespace mkdata
