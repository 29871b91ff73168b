// Builds the dictionaries of the installation. The sources are read at the same time: the
// curated word lists, FreeDict, and one lt-print run per Apertium pair. They are merged in a
// fixed order (curated lists first, so that their word classes and remarks win; then FreeDict;
// then Apertium), and the merged lexicon is written out.

#include "mkdata/dictionaries_step.h"

#include "mkdata/apertium.h"
#include "mkdata/assembly.h"
#include "mkdata/char_map.h"
#include "mkdata/dict_sources.h"
#include "mkdata/freedict.h"
#include "mkdata/gender.h"
#include "mkdata/lexicon_source.h"
#include "mkdata/lttoolbox.h"
#include "mkdata/pivots.h"
#include "mkdata/pos_agreement.h"
#include "mkdata/pronouns.h"
#include "mkdata/spelling_variants.h"
#include "mkdata/steps.h"
#include "mkdata/usage_marks.h"

#include "platform/files.h"
#include "platform/installation_files.h"

#include <cstdio>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace mkdata {

namespace {

// What one source yields when read on a thread of its own. Each task fills its own copy, so no
// lock is needed; BuildDictionaries prints the lines and merges Lex on the calling thread.
struct SourceResult {
    Lexicon Lex;
    std::vector<std::string> Notes;     // report lines
    std::vector<std::string> Warnings;  // a source that was skipped
    std::string Code;                   // Apertium: the language
    std::vector<FeminineNoun> Feminine; // Apertium: pairs held back for the -ino words
    // Written from the analyses of Feminine, passed in the order of that vector; stays empty when
    // the pair has no analyser or holds no feminine pairs.
    std::vector<std::string> FeminineForms;
};

// The feminine forms and the personal pronouns of a pair, from its generators.
void ResolveWithGenerators(const ApertiumPair& pair, const std::vector<TransducerPath>& pronouns, SourceResult& r) {
    // Lives until the function returns, because an inverted analyser made in it is used by the
    // calls of Generate further down.
    ScratchDir dir;
    std::string generator = pair.NationalGenerator;
    // A pair without a generator of its own gets one by inverting its analyser. The result is kept
    // in generator, so a second call finds it filled and does not invert again. With neither file
    // the string stays empty.
    auto nationalGenerator = [&]() -> const std::string& {
        if (generator.empty() && !pair.MorphPath.empty()) generator = InvertAnalyser(pair.MorphPath, dir, pair.Package);
        return generator;
    };
    // All analyses go to the generator in one call, which spares a call per noun.
    if (!pair.MorphPath.empty() && !r.Feminine.empty()) {
        std::vector<std::string> analyses;
        for (const FeminineNoun& f : r.Feminine) analyses.push_back(f.Analysis);
        r.FeminineForms = Generate(nationalGenerator(), analyses, pair.Package);
    }
    // Stays an empty function when there is no generator, and AddPronouns is handed it in that
    // state.
    GenerateFunction generate;
    // The test also fills generator, which the lambda reads by reference; without this call a pair
    // that relies on inversion would generate with an empty path.
    if (!nationalGenerator().empty())
        generate = [&](const std::vector<std::string>& a) { return Generate(generator, a, pair.Package); };
    AnalyseFunction analyse;
    if (!pair.MorphPath.empty())
        analyse = [&](const std::vector<std::string>& w) { return Analyse(pair.MorphPath, w, pair.Package); };
    // Writes into the lexicon of this source and not the shared one, so the pronouns take part in
    // the merge at the same rank as the rest of the pair.
    PronounCounts n = AddPronouns(pair, pronouns, generate, analyse, r.Lex.Language(pair.Code));
    r.Notes.push_back("Apertium " + pair.Code + ": " + std::to_string(n.Pairs) + " pairs of personal pronouns, " +
                      std::to_string(n.Added) + " translations of the Esperanto pronouns, " +
                      std::to_string(n.Dropped) + " dropped: no person or no written form");
}

// Turns one pair into a result. A missing binary or a failing lt-print gives a warning and an
// empty lexicon, and the build goes on without the pair. An exception from a later stage, such as
// the generators, is not caught here and comes out of the future in BuildDictionaries.
SourceResult ReadApertium(const ApertiumPair& pair) {
    SourceResult r;
    if (!wendra::IsRegularFile(pair.BinPath)) {
        r.Warnings.push_back("Apertium " + pair.Code + ": " + pair.BinPath + " not found, skipped");
        return r;
    }
    std::string text;
    try {
        text = RunLtPrint(pair.BinPath);
    } catch (const MkdataError& e) {
        r.Warnings.push_back("Apertium " + pair.Code + ": " + e.what() + ", skipped");
        return r;
    }
    TransducerWalkStats stats;
    auto paths = WalkTransducerText(text, &stats);
    // Takes what AddApertiumPaths keeps out of the lexicon. The pronouns are resolved right away,
    // while the feminine nouns wait in the result until the headwords of all sources are known.
    ApertiumHeld held;
    AddApertiumPaths(pair, paths, r.Lex, &held);
    r.Code = pair.Code;
    r.Feminine = std::move(held.Feminine);
    ResolveWithGenerators(pair, held.Pronouns, r);
    // Counted after the pronouns are in, so their headwords are included. The test with count
    // keeps at() from throwing for a language the lexicon lacks.
    std::size_t headwords = r.Lex.Languages.count(pair.Code) ? r.Lex.Languages.at(pair.Code).Entries.size() : 0;
    r.Notes.push_back("Apertium " + pair.Code + ": " + std::to_string(stats.Paths) + " paths, " +
                      std::to_string(headwords) + " Esperanto headwords (skipped: " + std::to_string(stats.CycleArcs) +
                      " arcs into cycles, " + std::to_string(stats.RegexArcs) + " <re> arcs, " +
                      std::to_string(stats.FanArcs) + " fan arcs; " + std::to_string(stats.DeadStates) +
                      " dead states; " + std::to_string(held.InternalLemmas) + " pairs with an internal lemma, " +
                      std::to_string(held.CopiedNames) + " names without an Esperanto form)");
    // The paths walked so far are still used; the warning tells that the pair is incomplete.
    if (stats.Truncated) r.Warnings.push_back("Apertium " + pair.Code + ": too many paths, the rest left out");
    return r;
}

// The forms of one morphological analyser. A missing one stops the build: without it the
// installation would have no irregular forms.
AnalyserForms ReadAnalyser(const std::string& binPath, const std::string& package) {
    // An empty path means the analyser was not asked for, which is different from a named file
    // that is missing: the first gives no forms, the second throws.
    if (binPath.empty()) return {};
    if (!wendra::IsRegularFile(binPath))
        throw MkdataError("the Apertium analyser " + binPath + " is missing (install the Debian package " + package +
                          ")");
    return ReadAnalyserForms(WalkTransducerText(RunLtPrint(binPath)));
}

// One bilingual dictionary as its reading task returns it. Without a value in Dict the lookups
// below treat the dictionary as absent, and a Warning that is not empty is printed when the result
// is collected.
struct SourceDict {
    std::optional<BilingualDict> Dict;
    std::string Warning;
};

// Takes a fraction and not a percentage: 0.8734 gives "87.3%".
std::string Percent(double v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f%%", v * 100.0);
    return buf;
}

// Labels the derived words that the dictionaries of their language mark vulgar, derogatory or
// slang, and drops those that stand alone, and the place names given to common words;
// returns report lines.
std::vector<std::string> LabelUsage(const std::vector<DerivedLanguage>& languages, const DictLookup& dict,
                                    Lexicon& lex) {
    // Marks are gathered per language over all its rows before any is applied, so a word derived
    // through one pivot is also labelled by a dictionary that belongs to another pivot.
    std::map<std::string, UsageMarks> marks;
    // The sign between code and file name keeps the directions apart, so a file used both ways is
    // read once for each.
    std::set<std::string> read; // each dictionary once per language and direction
    for (const DerivedLanguage& d : languages) {
        // Rows that only measure add no words to the lexicon, so there is nothing of theirs to
        // label.
        if (d.Measure) continue;
        UsageMarks& m = marks[d.Code];
        const BilingualDict* to = d.ToX.empty() ? nullptr : dict(d.ToX);
        const BilingualDict* from = d.FromX.empty() ? nullptr : dict(d.FromX);
        if (to && read.insert(d.Code + ">" + d.ToX).second) {
            // With kana headwords the marks must be on the readings, which come from the opposite
            // dictionary. If that one is absent, an empty dictionary is added, since marks on the
            // other spelling would match no word of the lexicon.
            if (d.FromXHeadwords == HeadwordForm::JapaneseKana) // the words as the lexicon writes them
                m.AddToX(from ? WithJapaneseReadings(*to, *from) : BilingualDict{});
            else
                m.AddToX(*to);
        }
        if (from && read.insert(d.Code + "<" + d.FromX).second) m.AddFromX(*from);
    }
    std::vector<std::string> report;
    for (auto& [code, m] : marks) {
        UsageCounts n = ApplyUsageMarks(m, lex.Language(code));
        // German writes its nouns with capitals: a place name there may be a common noun too
        // (Tukan, the bird and the constellation).
        const std::size_t places = code == "DU" ? 0 : DropPlacesOfCommonWords(lex, lex.Language(code));
        report.push_back(code + ": " + std::to_string(m.Size()) + " words the dictionaries mark vulgar, derogatory " +
                         "or slang; " + std::to_string(n.Labelled) + " derived translations labelled, " +
                         std::to_string(n.Dropped) + " dropped: no unmarked word beside them; " +
                         std::to_string(places) + " place names dropped from common words");
    }
    return report;
}

// Derives every language through its pivot, after the other sources are merged (the curated
// lists must be there to win, Apertium to measure against).
template <typename Say, typename Warn>
void DeriveThroughPivots(const std::vector<DerivedLanguage>& languages,
                         std::map<std::string, std::future<SourceDict>>& files, const CharMap& map, Lexicon& lex,
                         Say&& say, Warn&& warn) {
    // A future gives its value once, so the dictionaries are kept here for all later steps. The
    // lookup below hands out pointers into this map; it must not lose or replace an element while
    // derivations run.
    std::map<std::string, SourceDict> read;
    for (auto& [base, f] : files) {
        read[base] = f.get();
        if (!read[base].Warning.empty()) warn(read[base].Warning);
        if (const auto& d = read[base].Dict; d && (d->Debris.Total() || d->Ligatures))
            say(d->Name + ": left out " + std::to_string(d->Debris.Sentences) + " example sentences, " +
                std::to_string(d->Debris.Pronunciations) + " pronunciations, " + std::to_string(d->Debris.Tags) +
                " pieces of tags, " + std::to_string(d->Debris.Fragments) + " parts of compounds; " +
                std::to_string(d->Ligatures) + " articles written with the ligature ĳ");
    }
    // This changes the dictionaries in place and therefore comes before the derivation threads,
    // which read them. An empty name or a dictionary that could not be read is passed over.
    for (const DerivedLanguage& d : languages)
        if (d.ClassOfForm)
            for (const std::string& base : {d.ToX, d.FromX}) {
                auto it = read.find(base);
                if (it != read.end() && it->second.Dict) AddClassesFromForm(*it->second.Dict, d.ClassOfForm);
            }
    // Gives null for an empty name, an unknown file and one that could not be read, so callers
    // have a single case to test.
    auto dict = [&](const std::string& base) -> const BilingualDict* {
        auto it = read.find(base);
        return it == read.end() || !it->second.Dict ? nullptr : &*it->second.Dict;
    };
    // The pivot lexicons are looked up before the derivations start, which only read them.
    std::vector<const LanguageLexicon*> pivots;
    // Runs parallel to languages: pivots[i] belongs to languages[i], and derived below keeps the
    // same numbering.
    for (const DerivedLanguage& d : languages) pivots.push_back(&lex.Language(d.Pivot));
    const ConfirmationRule rule;
    // The derivations at once (each reads only its pivot and its own files), then added in order.
    struct Derived {
        std::vector<DerivedPair> Pairs;
        DerivationCounts Counts;
    };
    std::vector<std::future<Derived>> derived;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const DerivedLanguage& d = languages[i];
        const BilingualDict* toX = dict(d.ToX);
        const BilingualDict* fromX = dict(d.FromX);
        // The empty future keeps the numbering and is recognised later by valid(). A language with
        // a derived pivot cannot start here, because its pivot is still to be filled by the loop
        // that follows; DeriveThroughDerivedPivots handles it near the end.
        if ((!toX && !fromX) || PivotIsDerived(d, languages)) { // the latter once their pivot is derived
            derived.emplace_back();
            continue;
        }
        // The pointers and the rule are copied because they belong to this turn of the loop. The
        // row is taken by reference, as it lies in the caller's vector, which outlives the
        // threads: a future from std::async waits in its destructor.
        derived.push_back(std::async(std::launch::async, [pivot = pivots[i], rule, &d, toX, fromX] {
            ConfirmationRule own = rule;
            own.Case = NameCaseOf(d);
            BilingualDict read; // English-Japanese in the readings of Japanese-English
            const BilingualDict* to = toX;
            if (d.FromXHeadwords == HeadwordForm::JapaneseKana && toX) {
                // Without the opposite dictionary there are no readings, and the empty dictionary
                // then takes the place of toX, so its words in the other writing yield no pairs.
                if (fromX) read = WithJapaneseReadings(*toX, *fromX);
                to = &read;
            }
            Derived r;
            r.Pairs = DerivePairs(*pivot, to, fromX, own, &r.Counts, d.Pivot == "EN" ? EnglishKey : PivotKey);
            return r;
        }));
    }
    // Results are taken in the order of the rows, whichever thread ends first. The order matters:
    // where two pivots offer words for the same entry, the earlier row has precedence, and a fixed
    // order gives the same lexicon on every run.
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const DerivedLanguage& d = languages[i];
        if (!derived[i].valid()) continue;
        Derived result = derived[i].get();
        std::vector<DerivedPair>& pairs = result.Pairs;
        DerivationCounts& n = result.Counts;
        const std::string remark = DerivedRemark(d.Pivot);
        // Depends on DerivedRemark putting exactly four characters before the name of the pivot. A
        // change to that wording must be made here too, and a remark shorter than four characters
        // would make substr throw.
        const std::string pivotWord = remark.substr(4) + " word"; // "English word"
        const std::string oneWay = d.ToX.empty() || d.FromX.empty() ? " (one dictionary only)" : "";
        std::string line = remark + " " + d.Code + oneWay + ": " + std::to_string(n.Candidates) + " candidate pairs, " +
                           std::to_string(n.Kept) + " confirmed; dropped " + std::to_string(n.OneSense) +
                           " led by one " + pivotWord + " only, " + std::to_string(n.FewShared) + " sharing too few " +
                           pivotWord + "s, " + std::to_string(n.ClassDiffers) + " with another part of speech, " +
                           std::to_string(n.NotBest) + " less confirmed than another pair, " +
                           std::to_string(n.NameClash) + " pairing a name with a common word, " +
                           std::to_string(n.Narrower) + " compounds whose X word their simple word takes";
        // A row of this kind compares its pairs with what the lexicon already holds for the
        // language and then leaves the loop's turn, so its pairs are not added.
        if (d.Measure) {
            auto ref = lex.Languages.find(d.Code);
            if (ref == lex.Languages.end() || ref->second.Entries.empty()) {
                say(line + "; no reference to measure against");
                continue;
            }
            Measurement m = MeasurePairs(pairs, ref->second, *pivots[i]);
            say(line + "; against the reference: precision " + Percent(m.Precision()) + " (" +
                std::to_string(m.Correct) + " of " + std::to_string(m.Judged) + "), coverage " + Percent(m.Coverage()) +
                " (" + std::to_string(m.Found) + " of " + std::to_string(m.Reference) + ")");
            continue;
        }
        // This and the feminine step below edit the list of pairs, so both must come before
        // AddDerivedPairs puts it into the lexicon.
        const std::size_t clashes = DropClassClashes(d.Code, lex, pairs);
        if (clashes) line += "; " + std::to_string(clashes) + " whose X word is another part of speech by its form";
        if (d.Code == "DU") {
            DerivedFeminineCounts f = MoveDerivedFeminines(d.Code, dict(d.FromX), KnownHeadwords(lex), pairs);
            line += "; " + std::to_string(f.Moved) + " feminine words moved to the -ino word, " +
                    std::to_string(f.Dropped) + " dropped: no -ino word";
        }
        LanguageLexicon& into = lex.Language(d.Code);
        // Counts entries that have a translation, not entries as such. With 1200 before and 1500
        // after, 300 are reported as added, including entries that existed but were empty until
        // now.
        std::size_t before = 0;
        for (const LanguageEntry& e : into.Entries) before += !e.Translations.empty();
        AddDerivedPairs(pairs, map, into, n, remark);
        std::size_t after = 0;
        for (const LanguageEntry& e : into.Entries) after += !e.Translations.empty();
        // Comes after the second count, so place names appear in their own figure and not among
        // the added entries.
        std::size_t places = AddDerivedPlaceNames(pairs, into, lex);
        say(line + "; " + std::to_string(after - before) + " Esperanto entries added, " + std::to_string(n.Curated) +
            " left to the curated list, " + std::to_string(n.Earlier) + " to an earlier pivot, " +
            std::to_string(n.Unwritable) + " words dropped: a character without a number; " + std::to_string(places) +
            " place names");
    }
    for (const std::string& line : AddTwoPivotPairs(languages, dict, map, lex)) say(line);
    // Needs the derived languages in the lexicon, as they serve as pivots here, so it cannot move
    // above the loop.
    for (const std::string& line : DeriveThroughDerivedPivots(languages, dict, map, lex)) say(line);
    // Runs after all three ways of deriving, so that the words of each of them are labelled.
    for (const std::string& line : LabelUsage(languages, dict, lex)) say(line);
    std::set<std::string> done;
    for (const DerivedLanguage& d : languages) {
        // A language with several rows is handled once. Measuring rows are tested first and do not
        // enter the set, so they cannot keep a later real row of the same language from being
        // handled.
        if (d.Measure || !done.insert(d.Code).second) continue;
        std::size_t n = AddSpellingVariants(lex.Language(d.Code));
        if (n) say(d.Code + ": " + std::to_string(n) + " alternative spellings as the words are typed");
    }
}

} // namespace

DictionarySources DictionarySources::Installed() {
    DictionarySources s;
    // A path without extension; ImportFreeDict adds the endings of the index and of the article
    // file.
    s.FreeDictBase = "/usr/share/dictd/freedict-epo-eng";
    s.Apertium = DefaultApertiumPairs();
    s.Derived = DefaultDerivedLanguages();
    s.Analysers = AnalyserFiles::Installed();
    // Gives the optional a value, which is what turns the names on. A bare pair of braces would
    // leave it empty and switch them off.
    s.Names = NameSources{};
    s.Stems = true;
    s.Hunspell = InstalledHunspellDicts();
    return s;
}

// Starts the readers as parallel tasks, then collects them in a fixed order and lets each later
// stage work on the one merged lexicon. The order of the stages below is part of the result, since
// most of them look at what the lexicon already holds.
void BuildDictionaries(const Context& ctx, const DictionarySources& sources) {
    // Shared by say and warn, so that lines from different threads do not run into each other.
    // Both functions are also handed to the stems and assembly steps.
    std::mutex sayMutex;
    auto say = [&](const std::string& line) {
        if (!ctx.Verbose) return;
        std::lock_guard<std::mutex> lock(sayMutex);
        std::fprintf(stdout, "mkdata: %s\n", line.c_str());
    };
    auto warn = [&](const std::string& line) {
        std::lock_guard<std::mutex> lock(sayMutex);
        std::fprintf(stderr, "mkdata: warning: %s\n", line.c_str());
    };

    // Read before any task starts, because the language codes are needed for the standard names;
    // an error here ends the build before work is begun.
    std::vector<Language> languages = ReadLanguageSource(ctx.SourceDir + wendra::kLanguageSourceFile);

    // Every source at once; lt-print runs in its own process.
    auto curated = std::async(std::launch::async, [&] {
        Lexicon lex;
        ReadLexiconFolder(ctx.SourceDir + wendra::kLexiconSourceDir, lex);
        return lex;
    });
    // The Unicode data file is optional: without it the map has just what the project's own table
    // gives.
    auto charMap = std::async(std::launch::async, [&] {
        CharMap map = CharMap::Load(ctx.SourceDir + wendra::kCharTableSourceFile);
        const std::string unicodeData = kUnicodeDataFile;
        if (wendra::IsRegularFile(unicodeData)) map.AddIsolatedForms(wendra::ReadTextFile(unicodeData));
        return map;
    });
    // Stays without a task when FreeDict is switched off, which valid() tells at the merge.
    std::future<SourceResult> freeDict;
    if (!sources.FreeDictBase.empty())
        freeDict = std::async(std::launch::async, [&] {
            SourceResult r;
            std::string message;
            try {
                if (ImportFreeDict(sources.FreeDictBase, r.Lex, &message))
                    r.Notes.push_back(message);
                else
                    r.Warnings.push_back(message + ", skipped");
            } catch (const std::exception& e) { // a damaged file: build without it
                // Starts afresh, because an import that failed halfway may have put articles into
                // the lexicon already.
                r = SourceResult{};
                r.Warnings.push_back(std::string("FreeDict: ") + e.what() + ", skipped");
            }
            return r;
        });
    std::vector<std::future<SourceResult>> apertium;
    for (const ApertiumPair& pair : sources.Apertium)
        apertium.push_back(std::async(std::launch::async, [pair] { return ReadApertium(pair); }));

    // The English-X and X-English dictionaries of the derived languages, each file once.
    std::map<std::string, std::future<SourceDict>> bilingual;
    for (const DerivedLanguage& d : sources.Derived)
        for (const std::string& base : {d.ToX, d.FromX})
            if (!base.empty() && !bilingual.count(base)) {
                // The first row that names a file decides how its headwords are read, and later
                // rows share that result. A ToX file has the pivot's words as headwords and is
                // read as written.
                HeadwordForm form = base == d.FromX ? d.FromXHeadwords : HeadwordForm::AsWritten;
                bilingual[base] = std::async(std::launch::async, [base, form] {
                    SourceDict r;
                    r.Dict = ReadDictSource(base, &r.Warning, form);
                    return r;
                });
            }

    struct Analysers {
        AnalyserForms English, French;
        std::vector<std::string> Warnings;
    };
    // A missing analyser throws inside the task. The exception waits in the future and stops the
    // build at the call of get() below, after the languages have been derived.
    auto analysers = std::async(std::launch::async, [&] {
        Analysers a;
        a.English = ReadAnalyser(sources.Analysers.English, "apertium-eo-en");
        a.French = ReadAnalyser(sources.Analysers.French, "apertium-eo-fr");
        return a;
    });

    // The task reads this vector by reference. It is declared before the future and so destroyed
    // after it, when the task has ended.
    std::vector<std::string> codes;
    for (const Language& l : languages) codes.push_back(l.Code);
    auto standardNames = std::async(
        std::launch::async, [&] { return sources.Names ? ReadStandardNames(*sources.Names, codes) : StandardNames{}; });

    Lexicon lex = curated.get();
    std::vector<SourceResult> held; // the feminine pairs, added once every headword is known
    // Merges one source. Lex is moved out first; a result with feminine nouns is then kept whole
    // for its code, nouns and forms.
    auto take = [&](std::future<SourceResult>& f) {
        SourceResult r = f.get();
        for (const auto& n : r.Notes) say(n);
        for (const auto& w : r.Warnings) warn(w);
        lex.Merge(std::move(r.Lex));
        if (!r.Feminine.empty()) held.push_back(std::move(r));
    };
    // After the curated lists come the Apertium pairs in their listed order, then FreeDict.
    // Waiting in this order, not in order of completion, keeps the merge independent of thread
    // timing.
    for (auto& f : apertium) take(f);
    if (freeDict.valid()) take(freeDict);
    // Taken after the last merge, so that an -ino word known from FreeDict alone counts too, and
    // once for all pairs, so that nouns added for one pair do not change the test for the next.
    const std::set<std::string> known = KnownHeadwords(lex);
    for (const SourceResult& r : held) {
        FeminineCounts n = AddFeminineNouns(r.Code, r.Feminine, r.FeminineForms, known, lex);
        say("Apertium " + r.Code + ": " + std::to_string(n.Pairs) + " feminine nouns, " + std::to_string(n.Added) +
            " under their -ino word (" + std::to_string(n.Generated) +
            " written as the generator gives the feminine), " + std::to_string(n.NoWord) +
            " dropped: no -ino word in the Esperanto dictionary");
    }
    // The stages from here on need the map to tell which words can be written in the character
    // sets.
    CharMap map = charMap.get();
    {
        StandardNames names = standardNames.get();
        for (const auto& w : names.Warnings) warn(w);
        for (const auto& [code, n] : AddStandardNames(names, map, lex))
            say("names from CLDR and iso-codes " + code + ": " + std::to_string(n.Added) + " added, " +
                std::to_string(n.Translated) + " Esperanto words translated otherwise, " +
                std::to_string(n.Unwritable) + " not writable");
    }
    if (!sources.Derived.empty()) DeriveThroughPivots(sources.Derived, bilingual, map, lex, say, warn);
    // Waits until the sources and derivations have all added their words, so that it sees the
    // complete lexicon.
    CompleteEsperanto(lex);
    // The call in the argument does work on the lexicon and runs even when nothing is printed, so
    // it must not be moved under a test of Verbose.
    say("Dutch: " + std::to_string(CompleteNationalTypes(lex)) + " nouns and verbs classed by their ending");
    {
        Analysers a = analysers.get();
        for (const auto& w : a.Warnings) warn(w);
        // The English forms come from the generator, for the words the lexicon has.
        AnalyserForms english;
        if (!sources.Analysers.EnglishGenerator.empty()) {
            // Drawn from the finished lexicon, so a source added after this point would get no
            // English forms. The same list goes to Generate and to GeneratedForms, which connects
            // each output with its analysis.
            std::vector<std::string> wanted = EnglishAnalysesWanted(lex);
            english = GeneratedForms(wanted, Generate(sources.Analysers.EnglishGenerator, wanted, "apertium-eo-en"));
        }
        InflectionCounts n = AddInflectionForms(lex, english, a.French, a.English);
        say("irregular forms: " + std::to_string(n.EnglishNouns) + " English nouns and " +
            std::to_string(n.EnglishVerbs) + " English verbs from the generator, " + std::to_string(n.EnglishForms) +
            " English translations that are forms of another word left without a table; " +
            std::to_string(n.FrenchNouns) + " French nouns from the analyser, " + std::to_string(n.FrenchMadeUp) +
            " made-up plurals of the analyser left to the rule; " + std::to_string(n.FrenchElided) +
            " French nouns take l'");
    }

    if (sources.Stems) {
        // English from its own analyser, the others from their pairs'.
        std::vector<StemAnalyser> stemAnalysers;
        if (!sources.Analysers.English.empty()) stemAnalysers.push_back({"EN", sources.Analysers.English});
        // English is left out even if a pair offers an analyser for it, so that the language is
        // not listed twice.
        for (const ApertiumPair& pair : sources.Apertium)
            if (!pair.MorphPath.empty() && pair.Code != "EN") stemAnalysers.push_back({pair.Code, pair.MorphPath});
        BuildStems(ctx.OutDir, lex, stemAnalysers, sources.Hunspell, say, warn);
    }

    std::vector<LanguageTarget> targets;
    for (const Language& l : languages) targets.push_back({l.Code, l.Base});
    AssemblyOptions options;
    options.OutDir = ctx.OutDir;
    options.Report = say;
    options.Warn = warn;
    // hardware_concurrency may return 0 when the number is unknown, which becomes 2. A machine
    // with 4 threads uses 4, one with 32 uses 8.
    options.Threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 8u));
    AssembleInstallation(lex, map, targets, options);
}

void BuildDictionaries(const Context& ctx) { BuildDictionaries(ctx, DictionarySources::Installed()); }

} // namespace mkdata
