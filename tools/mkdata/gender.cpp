/*
 * Puts national words that name a female under the Esperanto -ino word instead of the masculine
 * one. FeminineEsperanto builds that word, and both AddFeminineNouns and MoveDerivedFeminines
 * accept it only if it is in the set that KnownHeadwords collected. The set is a copy, so words
 * added later do not widen it; it has to be taken before the feminine pairs go in.
 * AddFeminineNouns writes into the lexicon, while MoveDerivedFeminines only rewrites the list of
 * pairs it is given.
 */
#include "mkdata/gender.h"

#include <set>

namespace mkdata {

std::string FeminineEsperanto(std::string_view base) {
    // Of several words the first noun is the one: "filo de la ĉielo" -> "filino de la ĉielo",
    // "meza avanulo" -> "meza avanulino".
    std::size_t blank = base.find(' ');
    if (blank != std::string_view::npos) {
        std::size_t start = 0;
        // Each word goes through this same function, and the first to give a result is replaced in
        // place: in "meza avanulo", "meza" gives nothing for want of an -o, then "avanulo" becomes
        // "avanulino". An empty word between two blanks gives nothing either.
        while (start < base.size()) {
            std::size_t end = base.find(' ', start);
            if (end == std::string_view::npos) end = base.size();
            std::string word = FeminineEsperanto(base.substr(start, end - start));
            if (!word.empty()) return std::string(base.substr(0, start)) + word + std::string(base.substr(end));
            start = end + 1;
        }
        return {};
    }
    std::string_view stem = base;
    std::string_view ending = "o";
    if (stem.ends_with("oj")) {
        ending = "oj";
    } else if (!stem.ends_with("o")) {
        return {};
    }
    stem.remove_suffix(ending.size());
    // The stem needs two bytes at least, and one already in -in gets no second suffix: "patrino"
    // leaves "patrin" and gives the empty string.
    if (stem.size() < 2 || stem.ends_with("in")) return {};
    return std::string(stem) + "in" + std::string(ending);
}

// The last test also keeps out lemmas from which no -ino word can be formed, not just those that
// have one already.
bool NamesFeminine(const LemmaTags& eo) { return eo.Has("n") && eo.Has("f") && !FeminineEsperanto(eo.Lemma).empty(); }

std::string FeminineAnalysis(std::string_view side) {
    std::size_t lt = side.find('<');
    std::string_view words = side.substr(0, lt);
    std::size_t hash = words.find('#');
    std::string head(words.substr(0, hash));
    std::string out = head + "<n><f><sg>";
    if (hash != std::string_view::npos) out += "#" + std::string(words.substr(hash + 1));
    return out;
}

std::set<std::string> KnownHeadwords(const Lexicon& lex) {
    std::set<std::string> known;
    for (const auto& [word, index] : lex.EsperantoIndex) known.insert(word);
    // An entry without translations does not make its headword known here.
    for (const auto& [c, lang] : lex.Languages)
        for (const auto& [word, index] : lang.EntryIndex)
            if (!lang.Entries[index].Translations.empty()) known.insert(word);
    return known;
}

FeminineCounts AddFeminineNouns(const std::string& code, const std::vector<FeminineNoun>& nouns,
                                const std::vector<std::string>& generated, const std::set<std::string>& known,
                                Lexicon& lex) {
    FeminineCounts n;
    n.Pairs = nouns.size();
    if (nouns.empty()) return n;
    LanguageLexicon& into = lex.Language(code);
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        const FeminineNoun& f = nouns[i];
        std::string feminine = FeminineEsperanto(f.Esperanto);
        if (!known.count(feminine)) {
            ++n.NoWord;
            continue;
        }
        Translation t = f.Word;
        // `generated` runs parallel to `nouns` by index and may be shorter; pairs past its end
        // keep their lemma. Since pairs without a known word have already been left, Generated
        // never exceeds Added.
        if (i < generated.size() && !generated[i].empty() && generated[i] != t.Word) {
            t.Word = generated[i];
            ++n.Generated;
        }
        into.AddTranslation(feminine, std::move(t));
        ++n.Added;
    }
    return n;
}

namespace {

// Whether a German word in -in is the feminine of a masculine headword of `heads`.
bool GermanFeminineOfMasculine(const BilingualDict& heads, const DictWord& w) {
    const std::string& word = w.Word;
    if (word.size() < 5 || !word.ends_with("in") || word.find(' ') != std::string::npos) return false;
    auto gender = [&](const std::string& h) {
        auto it = heads.Heads.find(h);
        return it == heads.Heads.end() ? std::string() : it->second.Gender;
    };
    // The word must be feminine by its own gender or by its headword's. This stops masculines that
    // merely end in -in, such as Termin beside Term.
    if (w.Gender != "F" && gender(word) != "F") return false;
    const std::string stem = word.substr(0, word.size() - 2);
    // For "Expertin" the stem "Expert" is no headword, but "Experte" is masculine. A missing
    // headword has an empty gender and so never matches.
    return gender(stem) == "M" || gender(stem + "e") == "M";
}

} // namespace

DerivedFeminineCounts MoveDerivedFeminines(const std::string& code, const BilingualDict* heads,
                                           const std::set<std::string>& known, std::vector<DerivedPair>& pairs) {
    DerivedFeminineCounts n;
    if (code != "DU" || !heads) return n;
    std::vector<DerivedPair> kept;
    kept.reserve(pairs.size());
    for (DerivedPair& p : pairs) {
        const bool ino = p.Esperanto.ends_with("ino") || p.Esperanto.ends_with("inoj");
        // Pairs already under an -ino word must be kept before the step below: FeminineEsperanto
        // gives an empty string for them, and they would be dropped.
        if (ino || !GermanFeminineOfMasculine(*heads, p.X)) {
            kept.push_back(std::move(p));
            continue;
        }
        std::string feminine = FeminineEsperanto(p.Esperanto);
        if (feminine.empty() || !known.count(feminine)) {
            ++n.Dropped;
            continue;
        }
        p.Esperanto = std::move(feminine);
        kept.push_back(std::move(p));
        ++n.Moved;
    }
    // The kept pairs were moved out of `pairs`, so the list has to be replaced as a whole. Order
    // is preserved, and the list is shorter by Dropped.
    pairs = std::move(kept);
    return n;
}

} // namespace mkdata
