// Lookup speed on the Esperanto-English files: the Esperanto headword lookup (mode 1) and the
// national word lookup with the ambiguity filter (mode 2). Uses the installation beside the
// program when it has English files, else a generated set of the same size (63,000 entries).
//
//   wendra_bench --benchmark_filter=Lookup --benchmark_repetitions=9

#include "app/program.h"
#include "data/dictionary_files.h"
#include "data/dictionary_lookups.h"
#include "data/dictionary_set.h"
#include "data/dictionary_writer.h"
#include "data/languages.h"
#include "lookup/lookup_service.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/files.h"
#include "support/fake_shell.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace wendra {
namespace {

// Counts distinct headwords: the generator keeps drawing until it has this many, so rejected
// duplicates don't shrink the set.
constexpr int kGeneratedEntries = 63000;

// Both length limits are inclusive. Letters are drawn from 59 to 84, the 26 character numbers that
// stand for a to z here.
CharText RandomWord(std::mt19937& rng, int minLen, int maxLen) {
    std::uniform_int_distribution<int> len(minLen, maxLen), letter(59, 84);
    CharText w(static_cast<std::size_t>(len(rng)));
    for (auto& c : w) c = static_cast<CharNum>(letter(rng));
    return w;
}

// Writes a generated English set and an ESPERANT.MDB with an Ambig table into `dir`.
void GenerateInstallation(const std::string& dir) {
    // The fixed seed makes the generated set repeat from run to run with the same standard
    // library, so timings stay comparable.
    std::mt19937 rng(42);
    std::vector<CharText> vocabulary;
    std::set<CharText> seen;
    while (vocabulary.size() < 45000) {
        CharText w = RandomWord(rng, 3, 10);
        // The set only rejects repeats; the vector gives the random access by position that the
        // picks below need.
        if (seen.insert(w).second) vocabulary.push_back(w);
    }
    DictionaryWriter writer;
    std::set<CharText> headwords;
    std::uniform_int_distribution<std::size_t> pick(0, vocabulary.size() - 1);
    std::uniform_int_distribution<int> count(1, 4);
    std::vector<CharText> ambiguous;
    while (headwords.size() < kGeneratedEntries) {
        CharText head = RandomWord(rng, 4, 12);
        head.push_back(73); // Esperanto nouns end in o
        // A repeated headword is dropped before its translations are drawn, so each headword gets
        // one entry.
        if (!headwords.insert(head).second) continue;
        CharText line;
        std::vector<std::size_t> words;
        for (int k = count(rng); k > 0; --k) {
            words.push_back(pick(rng));
            // The separator goes between words only: three picks give word, 40, word, 40, word.
            if (!line.empty()) line.push_back(40);
            line.insert(line.end(), vocabulary[words.back()].begin(), vocabulary[words.back()].end());
        }
        // The entry comes first because its id is what ties the index words to it. A vocabulary
        // word picked twice is passed twice with the same id.
        auto id = writer.AddEntry(head, line);
        for (std::size_t w : words) writer.AddIndexWord(vocabulary[w], id);
        // Takes the 100th, 200th and so on up to the 63,000th headword, which makes 630 Ambig
        // rows.
        if (headwords.size() % 100 == 0) ambiguous.push_back(head);
    }
    writer.Write(dir, "English");

    Database db = Database::Create(dir + "ESPERANT.MDB");
    db.CreateTable("Ambig", {FieldDef::Text("Word"), FieldDef::Text("CaseFlag", 1), FieldDef::Memo("Def")},
                   {{"PrimaryKey", {"Word", "CaseFlag"}, true, true}});
    // One transaction covers all the rows, so they are committed together rather than row by row.
    Transaction tx(db);
    Table t = db.OpenTable("Ambig");
    for (const CharText& head : ambiguous) {
        std::string latin;
        // Ambig holds its words as Latin letters, not character numbers: 59 becomes 'a' and 73
        // becomes 'o'. This holds only because the generator stays within 59 to 84.
        for (CharNum c : head) latin += static_cast<char>('a' + c - 59);
        t.AddNew();
        t.SetField("Word", latin);
        t.SetField("CaseFlag", "n");
        t.SetField("Def", "x");
        t.Update();
    }
    t.Close();
    tx.Commit();
}

// A directory removed with its content when the benchmark program ends.
struct ScratchDir {
    std::string Path;
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "wendra-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in the string, hence the writable data(). On
        // failure Path stays empty and the destructor removes nothing.
        if (::mkdtemp(tmpl.data())) Path = tmpl + "/";
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!Path.empty()) std::filesystem::remove_all(Path, ec);
    }
};

// Member order matters: members are destroyed in reverse, so Ambig and Esperant go before
// Generated removes the directory their file may lie in, and Prog goes before the Shell and Env it
// was built on.
struct LookupBench {
    ScratchDir Generated;
    test::FakeShell Shell;
    MapEnvironment Env;
    Program Prog{Shell, Env};
    DictionarySet Set;
    Database Esperant;
    Table Ambig;
    std::vector<CharText> Headwords, Words;
    std::string Source;

    LookupBench() {
        std::string dir = std::string(WENDRA_BIN_DIR) + "/";
        Source = "installation";
        // Both files must be present, since one benchmark samples the entries and the other the
        // word index.
        if (!FindCaseInsensitive(dir + "English.VO0") || !FindCaseInsensitive(dir + "English.ES0")) {
            dir = Generated.Path;
            Source = "generated";
            GenerateInstallation(dir);
        }
        Prog.DataDir = dir;
        Prog.Data.Lang.LanguageTable = {{"Esperanto", "ES", "Esperant"}, {"English", "EN", "English"}};
        if (auto mdb = FindCaseInsensitive(dir + "ESPERANT.MDB")) {
            Esperant = Database::Open(*mdb, false, true);
            // The table is optional. Without it Ambig stays closed, lookups run unfiltered and the
            // seek benchmark is skipped.
            if (Esperant.HasTable("Ambig")) {
                Ambig = Esperant.OpenTable("Ambig", true);
                Ambig.SetIndex("PrimaryKey");
            }
        }
    }

    // The language codes must be set before the call that opens the set for them. The set receives
    // a pointer to this object's own Ambig, or null when there is none.
    void Open(const std::string& source, const std::string& target) {
        Prog.SourceCode = source;
        Prog.TargetCode = target;
        OpenDictionarySet(Prog.Data, Set, false);
        Set.Tables.Ambig = Ambig.IsOpen() ? &Ambig : nullptr;
    }

    // Every 37th text of a sorted record file, as the words to look up.
    static std::vector<CharText> Sample(const ByteFile& records, const ByteFile& texts, SearchedFile kind) {
        const bool entries = kind == SearchedFile::Entries;
        std::vector<CharText> out;
        std::int64_t n = RecordCountOf(records, entries ? kEntryRecordLength : kIndexRecordLength);
        // Record numbers start at 1 and include n. Entries are sampled from record 2 (2, 39, 76),
        // index words from record 1 (1, 38, 75).
        for (std::int64_t r = entries ? 2 : 1; r <= n; r += 37)
            out.push_back(StoredToNumbers(RecordText(records, texts, kind, r)));
        return out;
    }
};

LookupBench& Bench() {
    // Built on first use and shared by the benchmarks, so any generation happens once and outside
    // the timed loops. It lives until the program exits.
    static LookupBench bench;
    return bench;
}

void BM_LookupEsperantoWord(benchmark::State& state) {
    LookupBench& b = Bench();
    b.Open("ES", "EN");
    std::vector<CharText> words = LookupBench::Sample(*b.Set.Target.VO0, *b.Set.Target.VO1, SearchedFile::Entries);
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        found += LookupEsperantoWord(b.Prog.Data.Lookup, b.Set, words[i]).has_value() ? 1 : 0;
        if (++i == words.size()) i = 0;
    }
    benchmark::DoNotOptimize(found);
    state.SetLabel(b.Source + ", " + std::to_string(words.size()) + " words");
}
BENCHMARK(BM_LookupEsperantoWord);

// Argument 0: as the dictionary window reads, with the ambiguity filter when the installation
// has an Ambig table; 1: as word-list export and practice read, without it.
void BM_LookupNationalWord(benchmark::State& state) {
    LookupBench& b = Bench();
    b.Open("EN", "ES");
    b.Prog.Data.Lookup.BatchReading = state.range(0) != 0;
    std::vector<CharText> words = LookupBench::Sample(*b.Set.Source.ES0, *b.Set.Source.ES1, SearchedFile::Index);
    std::size_t i = 0;
    long results = 0;
    for (auto _ : state) {
        results += static_cast<long>(LookupNationalWord(b.Prog.Data.Lookup, b.Set, words[i]).size());
        if (++i == words.size()) i = 0;
    }
    benchmark::DoNotOptimize(results);
    state.counters["results"] = benchmark::Counter(static_cast<double>(results), benchmark::Counter::kAvgIterations);
    bool filtered = b.Set.Tables.Ambig && !b.Prog.Data.Lookup.BatchReading;
    state.SetLabel(b.Source + (filtered ? ", with Ambig, " : ", ") + std::to_string(words.size()) + " words");
    b.Prog.Data.Lookup.BatchReading = false;
}
BENCHMARK(BM_LookupNationalWord)->Arg(0)->Arg(1);

// One equality seek on the Ambig table, the unit cost of the filter.
void BM_AmbigSeek(benchmark::State& state) {
    LookupBench& b = Bench();
    if (!b.Ambig.IsOpen()) {
        state.SkipWithError("no Ambig table");
        return;
    }
    long hits = 0;
    for (auto _ : state) {
        // Gives a value for both fields of the primary key, Word and CaseFlag. A generated table
        // need not contain this word, in which case the time is that of a miss.
        b.Ambig.Seek("=", FieldValue("hundo"), FieldValue("n"));
        hits += b.Ambig.NoMatch() ? 0 : 1;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_AmbigSeek);

// The lookup service's whole lookup of a word found as typed, as the command line and the
// dictionary window run it: from Esperanto (the headword, the homonym check, the standard
// spelling) and from English through Esperanto into Dutch. Needs the installation.
void BM_ServiceLookUp(benchmark::State& state) {
    LookupBench& b = Bench();
    if (b.Source != "installation") {
        state.SkipWithError("needs the installation beside the program");
        return;
    }
    const bool fromEsperanto = state.range(0) == 0;
    ListBox from, to;
    LoadLanguageTable(b.Prog.Data, from, to);
    b.Prog.SourceCode = fromEsperanto ? "ES" : "EN";
    b.Prog.TargetCode = fromEsperanto ? "EN" : "NL";
    LookupService service(b.Prog.Data);
    std::string currentFile;
    service.Open(currentFile);
    const std::vector<CharText> words =
        fromEsperanto ? LookupBench::Sample(*service.Set.Target.VO0, *service.Set.Target.VO1, SearchedFile::Entries)
                      : LookupBench::Sample(*service.Set.Source.ES0, *service.Set.Source.ES1, SearchedFile::Index);
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        found += service.LookUp(words[i]).Results.size();
        if (++i == words.size()) i = 0;
    }
    benchmark::DoNotOptimize(found);
    state.SetLabel(std::string(fromEsperanto ? "ES-EN, " : "EN-NL, ") + std::to_string(words.size()) + " words");
}
BENCHMARK(BM_ServiceLookUp)->Arg(0)->Arg(1);

// A word that nothing matches, from Dutch into English, with its suggestions: every fallback
// runs (the other cases, the marks left out, the base forms, the near words). Arg 0: on a
// service already open, as the window and the server look words up; Arg 1: the service
// opened anew for the word, as a process of the command line does. Needs the installation.
void BM_ServiceNotFound(benchmark::State& state) {
    LookupBench& b = Bench();
    if (b.Source != "installation") {
        state.SkipWithError("needs the installation beside the program");
        return;
    }
    const bool fresh = state.range(0) == 1;
    ListBox from, to;
    LoadLanguageTable(b.Prog.Data, from, to);
    b.Prog.SourceCode = "NL";
    b.Prog.TargetCode = "EN";
    LookupOptions options;
    options.Suggest = true;
    auto service = std::make_unique<LookupService>(b.Prog.Data);
    std::string currentFile;
    service->Open(currentFile);
    const CharText word = service->WordOfUtf8("xyzzyq");
    const CharText near = service->WordOfUtf8("hiuis");
    std::size_t suggested = 0;
    for (auto _ : state) {
        if (fresh) {
            b.Prog.SourceCode = "NL";
            b.Prog.TargetCode = "EN";
            service = std::make_unique<LookupService>(b.Prog.Data);
            service->Open(currentFile);
        }
        suggested += service->LookUp(word, options).Suggestions.size();
        suggested += service->LookUp(near, options).Suggestions.size();
    }
    benchmark::DoNotOptimize(suggested);
    state.SetLabel(fresh ? "opened for each word pair" : "open service");
}
BENCHMARK(BM_ServiceNotFound)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace wendra
