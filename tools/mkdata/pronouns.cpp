#include "mkdata/pronouns.h"

#include <algorithm>

namespace mkdata {

namespace {

bool HasPerson(const LemmaTags& t) { return t.Has("p1") || t.Has("p2") || t.Has("p3"); }

// The tags of `analyses` that belong to `lemma` as a pronoun, the one that shares the path's
// first tag ("tn", "pro", "enc") preferred.
LemmaTags PersonFromAnalyses(const std::string& lemma, const LemmaTags& side,
                             const std::vector<std::string>& analyses) {
    // The analyser may give another lemma ("elle" is il<prn><tn><p3><f><sg>); its own is better.
    LemmaTags best;
    int bestScore = -1;
    for (const std::string& a : analyses) {
        LemmaTags t = SplitLemma(a);
        if (!t.Has("prn") || !HasPerson(t)) continue;
        int score = (t.Lemma == lemma ? 2 : 0) + (side.Tags.size() >= 2 && t.Has(side.Tags[1]) ? 1 : 0);
        if (score > bestScore) {
            best = t;
            bestScore = score;
        }
    }
    return best;
}

bool IsSubject(const LemmaTags& t) { return t.Has("subj") || t.Has("tn"); }

// A pronoun as a dictionary lists it: one word, not a clitic that leans on the next ("m’").
bool IsListedForm(const std::string& w) {
    return !w.empty() && w.find(' ') == std::string::npos && !w.ends_with("'") && !w.ends_with("’");
}

} // namespace

std::string EsperantoPronoun(const LemmaTags& t) {
    if (t.Has("ref")) return {};
    if (t.Has("p1")) return t.Has("pl") ? "ni" : "mi";
    if (t.Has("p2")) return "vi";
    if (!t.Has("p3")) return {};
    if (t.Has("pl")) return "ili";
    if (t.Has("sp")) return {};
    if (t.Has("f")) return "ŝi";
    if (t.Has("nt")) return "ĝi";
    if (t.Has("mf")) return "oni";
    return "li";
}

bool IsPersonalPronoun(std::string_view w) {
    for (std::string_view p : {"mi", "vi", "li", "ŝi", "ĝi", "ni", "ili", "oni", "si"})
        if (w == p) return true;
    return false;
}

bool IsPronounLemma(const LemmaTags& side) { return side.Lemma == "prpers" || side.Lemma == "prpers_fort"; }

PronounCounts AddPronouns(const ApertiumPair& pair, const std::vector<TransducerPath>& paths,
                          const GenerateFunction& generate, const AnalyseFunction& analyse, LanguageLexicon& into) {
    PronounCounts n;
    n.Pairs = paths.size();
    struct Side {
        LemmaTags Eo, National;
        std::string Analysis; // the national side as the generator reads it
    };
    std::vector<Side> sides;
    std::vector<std::string> toGenerate, toAnalyse;
    for (const TransducerPath& p : paths) {
        const std::string& national = pair.EsperantoFirst ? p.Output : p.Input;
        Side s{SplitLemma(pair.EsperantoFirst ? p.Input : p.Output), SplitLemma(national), national};
        if (IsPronounLemma(s.National) || HasPerson(s.National)) toGenerate.push_back(s.Analysis);
        if (!HasPerson(s.Eo) && !HasPerson(s.National) && !IsPronounLemma(s.National))
            toAnalyse.push_back(s.National.Lemma);
        sides.push_back(std::move(s));
    }
    std::vector<std::string> generated =
        toGenerate.empty() || !generate ? std::vector<std::string>(toGenerate.size()) : generate(toGenerate);
    std::vector<std::vector<std::string>> analysed =
        toAnalyse.empty() || !analyse ? std::vector<std::vector<std::string>>(toAnalyse.size()) : analyse(toAnalyse);
    generated.resize(toGenerate.size());
    analysed.resize(toAnalyse.size());

    struct Pair {
        std::string Esperanto;
        Translation Word;
        bool Subject;
    };
    std::vector<Pair> found;
    std::size_t g = 0, a = 0;
    for (const Side& s : sides) {
        // The written form of the tags; a national lemma is written as it is when it has no
        // tags or too few for the generator (no number: "lui<prn><tn><p3><mf>").
        std::string word = s.National.Lemma;
        if (IsPronounLemma(s.National) || HasPerson(s.National)) {
            std::string form = generated[g++];
            bool numbered = s.National.Has("sg") || s.National.Has("pl") || s.National.Has("sp");
            if (!form.empty() || IsPronounLemma(s.National) || numbered) word = form;
        }
        LemmaTags person = HasPerson(s.Eo) ? s.Eo : s.National;
        if (!HasPerson(s.Eo) && !HasPerson(s.National) && !IsPronounLemma(s.National))
            person = PersonFromAnalyses(s.National.Lemma, s.National, analysed[a++]);
        std::string eo = EsperantoPronoun(person);
        if (!IsListedForm(word) || eo.empty()) {
            ++n.Dropped;
            continue;
        }
        Translation t;
        t.Word = word;
        t.Place = SourcePlace{"apertium-" + pair.Code, 0};
        found.push_back({eo, std::move(t), IsSubject(s.Eo) || IsSubject(s.National)});
    }
    std::stable_sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.Subject > y.Subject; });
    for (Pair& p : found)
        if (into.AddTranslation(p.Esperanto, std::move(p.Word))) ++n.Added;
    return n;
}

} // namespace mkdata
