/*
 * Finds pairs of an Esperanto word and an X word by going through a third language, and adds them
 * to the lexicon of X. LinksThrough turns one pivot's lexicon and dictionaries into a table of
 * reachable X words, ConfirmByTwoPivots compares the tables of several pivots, and
 * AddConfirmedPairs writes what survives. AddTwoPivotPairs drives these three: one task per
 * language does the reading and scoring, and the calling thread alone writes to the lexicon.
 * DeriveThroughDerivedPivots takes the entries that AddTwoPivotPairs skips; it reads a pivot's
 * lexicon as it stands at that moment, so the pivot must have its words by then.
 */
#include "mkdata/pivots.h"

#include "mkdata/text_trim.h"

#include <algorithm>
#include <future>
#include <map>
#include <set>
#include <unordered_set>

namespace mkdata {

namespace {

// A pivot word that leads to more X words than this says nothing of any of them.
constexpr std::size_t kMaxWordsOfPivotWord = 80;
// An Esperanto word keeps at most this many pairs of equal best confirmation.
constexpr int kMaxPerEntry = 2;

// French and Spanish share their false friends ("conjurer", "conjurar": to ward off, not to
// conspire), so the two of them count as one confirmation.
std::string FamilyOf(const std::string& pivot) { return pivot == "FR" || pivot == "SP" ? "Romance" : pivot; }

// Counts independent confirmations: {"EN", "FR", "SP"} becomes {"EN", "Romance"} and gives 2,
// while {"FR", "SP"} gives 1 and so confirms nothing.
int Families(const std::vector<std::string>& pivots) {
    std::set<std::string> f;
    for (const std::string& p : pivots) f.insert(FamilyOf(p));
    return static_cast<int>(f.size());
}

// Via only breaks ties between equal Pivots: {3, 3} beats {2, 9}, and {2, 9} beats {2, 4}. In a
// finished candidate Pivots holds the number of families, not of pivots, but Via is the sum over
// all its pivots, both Romance ones included.
struct Score {
    int Pivots = 0, Via = 0;
    bool operator<(const Score& o) const { return Pivots != o.Pivots ? Pivots < o.Pivots : Via < o.Via; }
    bool operator==(const Score& o) const { return Pivots == o.Pivots && Via == o.Via; }
};

// Fills gaps only: the first known class and the first gender stay, and a later word that
// disagrees changes nothing.
void Note(PivotReach& r, const DictWord& w) {
    if (r.Class == PartOfSpeech::Unknown) r.Class = w.Class;
    if (r.Gender.empty()) r.Gender = w.Gender;
}

} // namespace

// Works in two passes: it first indexes the X words by pivot word, then sends the translations of
// each Esperanto headword through that index. Either dictionary may be null and then adds nothing.
PivotLinks LinksThrough(const LanguageLexicon& pivot, const BilingualDict* toX, const BilingualDict* fromX,
                        PivotKeyFunction keyOf, const std::string& pivotCode) {
    // Pivot key -> the X words it leads to, from either dictionary. A name keeps its capital
    // ("Mercury" the planet, "mercury" the metal): capitalised pivot words are also listed as
    // they are written, and a capitalised Esperanto word is looked up that way.
    // A common word prefers the pivot words written in small letters where there are any.
    using Table = std::unordered_map<std::string, std::map<std::string, DictWord>>;
    Table byKey, byName, bySmall;
    auto put = [](Table& table, const std::string& key, const DictWord& x) {
        // The inner map holds each X word once, so its size is a count of distinct X words even
        // when both dictionaries list the same pair. A repeat only supplies a class or gender that
        // the first one lacked.
        auto [it, added] = table[key].try_emplace(x.Word, x);
        if (!added) {
            if (it->second.Class == PartOfSpeech::Unknown) it->second.Class = x.Class;
            if (it->second.Gender.empty()) it->second.Gender = x.Gender;
        }
    };
    auto add = [&](const std::string& written, const DictWord& x) {
        // Allows three spaces, so a phrase of four words passes and one of five is taken for an
        // explanation and dropped.
        if (x.Word.empty() || std::count(x.Word.begin(), x.Word.end(), ' ') > 3) return;
        put(byKey, keyOf(written), x);
        put(IsCapitalised(written) ? byName : bySmall,
            IsCapitalised(written) ? std::string(TrimBlanks(written)) : keyOf(written), x);
    };
    if (toX)
        for (const auto& [head, words] : toX->Entries)
            for (const DictWord& w : words) add(head, w);
    // This dictionary runs from X to the pivot, so it is read backwards: its headword is the X
    // word, and each of its translations is a pivot word that leads there.
    if (fromX)
        for (const auto& [head, words] : fromX->Entries) {
            auto h = fromX->Heads.find(head);
            DictWord x{head, h == fromX->Heads.end() ? PartOfSpeech::Unknown : h->second.Class,
                       h == fromX->Heads.end() ? std::string() : h->second.Gender};
            for (const DictWord& w : words) {
                // A fresh copy for each pivot word: a class borrowed from one translation must not
                // stay on the headword and pass to the next.
                DictWord withClass = x;
                if (withClass.Class == PartOfSpeech::Unknown) withClass.Class = w.Class;
                add(w.Word, withClass);
            }
        }
    PivotLinks out;
    out.Pivot = pivotCode;
    for (const LanguageEntry& e : pivot.Entries) {
        const bool name = IsCapitalised(e.Headword);
        // A set, so that two translations with the same key count as one pivot word in Via.
        std::set<std::string> keys;
        for (const Translation& t : e.Translations) keys.insert(name ? std::string(TrimBlanks(t.Word)) : keyOf(t.Word));
        for (const std::string& k : keys) {
            const std::map<std::string, DictWord>* words = nullptr;
            // A name is looked up among the capitalised words only, with no fallback. A common
            // word takes the row of small-letter words if there is one and turns to the full table
            // only when there is none; the two rows are never merged.
            for (const Table* t :
                 name ? std::vector<const Table*>{&byName} : std::vector<const Table*>{&bySmall, &byKey}) {
                auto row = t->find(k);
                if (row != t->end()) {
                    words = &row->second;
                    break;
                }
            }
            // A pivot word with 80 X words still counts; one with 81 is skipped whole, not cut
            // down to the first 80.
            if (!words || words->size() > kMaxWordsOfPivotWord) continue;
            auto& pairs = out.Pairs[e.Headword];
            for (const auto& [word, x] : *words) {
                PivotReach& r = pairs[word];
                // Rises once per pivot key, so an X word reached through two different keys has
                // Via 2.
                ++r.Via;
                Note(r, x);
            }
        }
    }
    return out;
}

// Gathers and filters the candidates, finds the best score of each word, then selects. The
// counters are added to, not reset; starting from zero, Candidates equals ClassDiffers + NameClash
// + NotBest + Kept.
std::vector<ConfirmedPair> ConfirmByTwoPivots(const std::vector<PivotLinks>& links, TwoPivotCounts* counts,
                                              NameCase nameCase) {
    TwoPivotCounts local;
    TwoPivotCounts& n = counts ? *counts : local;
    struct Candidate {
        ConfirmedPair Pair;
        Score S;
    };
    std::vector<Candidate> candidates;
    // Each pair once: from the first pivot that reaches it, counting the later ones.
    for (std::size_t i = 0; i < links.size(); ++i)
        for (const auto& [esperanto, xs] : links[i].Pairs)
            for (const auto& [word, reach] : xs) {
                // A pair that an earlier pivot also reaches was already judged, with this pivot
                // counted, when that one was processed. Taking it again would list and count it
                // twice.
                bool earlier = false;
                for (std::size_t j = 0; j < i && !earlier; ++j) {
                    auto e = links[j].Pairs.find(esperanto);
                    earlier = e != links[j].Pairs.end() && e->second.count(word);
                }
                if (earlier) continue;
                Candidate c;
                c.Pair.Pair.Esperanto = esperanto;
                c.Pair.Pair.X = DictWord{word, reach.Class, reach.Gender};
                c.Pair.Pivots.push_back(links[i].Pivot);
                c.S = {1, reach.Via};
                for (std::size_t j = i + 1; j < links.size(); ++j) {
                    auto e = links[j].Pairs.find(esperanto);
                    if (e == links[j].Pairs.end()) continue;
                    auto x = e->second.find(word);
                    if (x == e->second.end()) continue;
                    ++c.S.Pivots;
                    c.S.Via += x->second.Via;
                    c.Pair.Pivots.push_back(links[j].Pivot);
                    if (c.Pair.Pair.X.Class == PartOfSpeech::Unknown) c.Pair.Pair.X.Class = x->second.Class;
                    if (c.Pair.Pair.X.Gender.empty()) c.Pair.Pair.X.Gender = x->second.Gender;
                }
                // Replaces the plain count of pivots by that of families. A pair reached through
                // French and Spanish alone goes from 2 to 1 and is dropped before any counter sees
                // it.
                c.S.Pivots = Families(c.Pair.Pivots);
                if (c.S.Pivots < 2) continue;
                ++n.Candidates;
                PartOfSpeech esperantoClass = EsperantoPartOfSpeech(esperanto);
                PartOfSpeech xClass = c.Pair.Pair.X.Class;
                // Only two known classes can contradict each other; an unknown one on either side
                // lets the pair through.
                if (esperantoClass != PartOfSpeech::Unknown && xClass != PartOfSpeech::Unknown &&
                    esperantoClass != xClass) {
                    ++n.ClassDiffers;
                    continue;
                }
                if (NamesClash(nameCase, esperanto, word)) {
                    ++n.NameClash;
                    continue;
                }
                candidates.push_back(std::move(c));
            }
    // Built only from candidates that passed the filters, so a rejected pair cannot set a best
    // score that pushes out a valid one.
    std::unordered_map<std::string, Score> bestOfEsperanto, bestOfX;
    for (const Candidate& c : candidates) {
        Score& e = bestOfEsperanto[c.Pair.Pair.Esperanto];
        e = std::max(e, c.S);
        Score& x = bestOfX[c.Pair.Pair.X.Word];
        x = std::max(x, c.S);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.Pair.Pair.Esperanto != b.Pair.Pair.Esperanto) return a.Pair.Pair.Esperanto < b.Pair.Pair.Esperanto;
        return b.S < a.S;
    });
    std::vector<ConfirmedPair> out;
    std::unordered_map<std::string, int> perEntry;
    for (Candidate& c : candidates) {
        // The order of the tests matters: the counter of kept pairs rises only for a candidate
        // that passed both score tests, so a weaker one uses up no place. On the X side only
        // Pivots is compared: with a best of {2, 5} for the X word, a {2, 2} that is the best of
        // its own Esperanto word stays, but with a best of {3, 3} it goes.
        const std::string& esperanto = c.Pair.Pair.Esperanto;
        // The best of its Esperanto word; of its X word, among those that most pivots reach (a
        // common X word may well translate several Esperanto words).
        if (!(c.S == bestOfEsperanto[esperanto]) || c.S.Pivots < bestOfX[c.Pair.Pair.X.Word].Pivots ||
            ++perEntry[esperanto] > kMaxPerEntry) {
            ++n.NotBest;
            continue;
        }
        ++n.Kept;
        out.push_back(std::move(c.Pair));
    }
    return out;
}

void AddConfirmedPairs(const std::vector<ConfirmedPair>& pairs, const CharMap& map, LanguageLexicon& into,
                       TwoPivotCounts& counts) {
    // Collected before anything is added. Only translations that are not derived protect their
    // words, and a match on either side of a pair is enough to leave it out.
    std::unordered_set<std::string> curated, curatedWords;
    for (const LanguageEntry& e : into.Entries)
        for (const Translation& t : e.Translations)
            if (!IsDerived(t)) {
                curated.insert(e.Headword);
                curatedWords.insert(t.Word);
            }
    const CharMap::Ranges prefer = CharMap::PreferredRanges(into.Code);
    std::vector<std::string> missing;
    for (const ConfirmedPair& p : pairs) {
        if (curated.count(p.Pair.Esperanto) || curatedWords.count(p.Pair.X.Word)) {
            ++counts.Curated;
            continue;
        }
        missing.clear();
        // Skips a word that yields no numbers, or of which even one character is missing. No
        // counter records this.
        if (map.ToNumbers(p.Pair.X.Word, prefer, &missing).empty() || !missing.empty()) continue;
        // Looked up afresh for each pair, since an addition further down may have created the
        // entry.
        auto entry = into.EntryIndex.find(p.Pair.Esperanto);
        if (entry != into.EntryIndex.end()) {
            const auto& ts = into.Entries[entry->second].Translations;
            if (std::any_of(ts.begin(), ts.end(), [&](const Translation& t) { return t.Word == p.Pair.X.Word; }))
                continue;
        }
        Translation t;
        t.Word = p.Pair.X.Word;
        t.Opm = DerivedRemark(p.Pivots);
        t.GType = p.Pair.X.Gender;
        if (into.AddTranslation(p.Pair.Esperanto, std::move(t))) ++counts.Added;
    }
}

// An entry marked Measure does not count as deriving its language, so a pivot that has only such
// entries is still read as an ordinary one.
bool PivotIsDerived(const DerivedLanguage& d, const std::vector<DerivedLanguage>& all) {
    return std::any_of(all.begin(), all.end(),
                       [&](const DerivedLanguage& o) { return !o.Measure && o.Code == d.Pivot; });
}

namespace {

// The English-X dictionary of a language as its derivation reads it (Japanese in readings).
struct PivotDicts {
    // ToX and FromX are borrowed from the lookup, except that ToX may point into Read. Keep the
    // struct alive as long as ToX is in use; copies share Read and so stay valid.
    const BilingualDict* ToX = nullptr;
    const BilingualDict* FromX = nullptr;
    std::shared_ptr<BilingualDict> Read; // the readings of Japanese, when made
};

PivotDicts DictsOf(const DerivedLanguage& d, const DictLookup& dict) {
    PivotDicts p;
    p.ToX = d.ToX.empty() ? nullptr : dict(d.ToX);
    p.FromX = d.FromX.empty() ? nullptr : dict(d.FromX);
    // The readings come from the X-to-pivot dictionary. Without it ToX becomes an empty dictionary
    // but not null, so the callers' null tests still let the entry pass.
    if (d.FromXHeadwords == HeadwordForm::JapaneseKana && p.ToX) {
        p.Read = std::make_shared<BilingualDict>(p.FromX ? WithJapaneseReadings(*p.ToX, *p.FromX) : BilingualDict{});
        p.ToX = p.Read.get();
    }
    return p;
}

// Cuts the leading "via " (four characters) off the remark, so it depends on the wording that
// DerivedRemark gives: "via English and French" becomes "English and French".
std::string PivotList(const std::vector<std::string>& pivots) { return DerivedRemark(pivots).substr(4); }

} // namespace

std::vector<std::string> AddTwoPivotPairs(const std::vector<DerivedLanguage>& languages, const DictLookup& dict,
                                          const CharMap& map, Lexicon& lex) {
    // The entries of each language, one per pivot, in the order of the list.
    std::vector<std::string> codes;
    // The map groups by code, while `codes` keeps the order of first appearance, which the report
    // follows.
    std::map<std::string, std::vector<const DerivedLanguage*>> byCode;
    for (const DerivedLanguage& d : languages) {
        if (d.Measure || PivotIsDerived(d, languages)) continue;
        auto& list = byCode[d.Code];
        if (list.empty()) codes.push_back(d.Code);
        // A second entry with the same pivot is ignored: its links would repeat the first one's
        // and inflate Via without confirming anything new.
        bool samePivot =
            std::any_of(list.begin(), list.end(), [&](const DerivedLanguage* o) { return o->Pivot == d.Pivot; });
        if (!samePivot) list.push_back(&d);
    }
    struct Result {
        std::vector<ConfirmedPair> Pairs;
        TwoPivotCounts Counts;
        std::vector<std::string> Pivots;
    };
    std::map<std::string, const LanguageLexicon*> pivotLexicons;
    // Resolved before any task starts, so that the tasks read through these pointers and never
    // call lex.Language themselves.
    for (const DerivedLanguage& d : languages) pivotLexicons[d.Pivot] = &lex.Language(d.Pivot);
    std::vector<std::future<Result>> results;
    for (const std::string& code : codes) {
        const auto& list = byCode[code];
        // The tasks share `dict`, which must therefore bear concurrent calls. The captured
        // references stay valid because byCode and pivotLexicons are declared before `results`: on
        // an early exit the futures are destroyed first, and each waits for its task.
        results.push_back(std::async(std::launch::async, [&list, &dict, &pivotLexicons] {
            Result r;
            std::vector<PivotLinks> links;
            for (const DerivedLanguage* d : list) {
                PivotDicts p = DictsOf(*d, dict);
                if (!p.ToX && !p.FromX) continue;
                links.push_back(LinksThrough(*pivotLexicons.at(d->Pivot), p.ToX, p.FromX,
                                             d->Pivot == "EN" ? EnglishKey : PivotKey, d->Pivot));
                r.Pivots.push_back(d->Pivot);
            }
            if (links.size() >= 2) r.Pairs = ConfirmByTwoPivots(links, &r.Counts, NameCaseOf(*list.front()));
            return r;
        }));
    }
    std::vector<std::string> report;
    // Writes while later tasks may still be running. This works because no task reads a lexicon
    // written here: entries whose pivot is itself derived were left out above, so the languages
    // read and the languages written never overlap.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        Result r = results[i].get();
        if (r.Pivots.size() < 2) continue;
        AddConfirmedPairs(r.Pairs, map, lex.Language(codes[i]), r.Counts);
        const TwoPivotCounts& n = r.Counts;
        report.push_back("two pivots " + codes[i] + " (" + PivotList(r.Pivots) + "): " + std::to_string(n.Candidates) +
                         " pairs reached through two, " + std::to_string(n.Kept) + " kept; dropped " +
                         std::to_string(n.ClassDiffers) + " with another part of speech, " +
                         std::to_string(n.NameClash) + " pairing a name with a common word, " +
                         std::to_string(n.NotBest) + " less confirmed than another pair; " + std::to_string(n.Added) +
                         " pairs added, " + std::to_string(n.Curated) + " left to the curated list");
    }
    return report;
}

// Runs one entry after another in list order, because each may read what an earlier one wrote.
// Where a pivot is itself derived in this loop, its entry has to stand before those that use it.
std::vector<std::string> DeriveThroughDerivedPivots(const std::vector<DerivedLanguage>& languages,
                                                    const DictLookup& dict, const CharMap& map, Lexicon& lex) {
    std::vector<std::string> report;
    for (const DerivedLanguage& d : languages) {
        if (d.Measure || !PivotIsDerived(d, languages)) continue;
        ConfirmationRule rule;
        rule.Case = NameCaseOf(d);
        PivotDicts p = DictsOf(d, dict);
        if (!p.ToX && !p.FromX) continue;
        DerivationCounts n;
        // Unlike the two-pivot path this relies on a single pivot, so the confirmation rule does
        // the filtering. The same counts then go on to AddDerivedPairs, so that one report line
        // covers both steps.
        std::vector<DerivedPair> pairs = DerivePairs(lex.Language(d.Pivot), p.ToX, p.FromX, rule, &n, PivotKey);
        AddDerivedPairs(pairs, map, lex.Language(d.Code), n, DerivedRemark(d.Pivot));
        report.push_back(DerivedRemark(d.Pivot) + " " + d.Code + ": " + std::to_string(n.Candidates) +
                         " candidate pairs, " + std::to_string(n.Kept) + " confirmed; " + std::to_string(n.Curated) +
                         " left to the curated list, " + std::to_string(n.Unwritable) +
                         " words dropped: a character without a number");
    }
    return report;
}

} // namespace mkdata
