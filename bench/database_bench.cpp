// Seeks and bulk updates of the database engine on tables of the size of the real data
// (60,000 headwords).

#include "platform/database.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <vector>

namespace wendra {
namespace {

// Measures index seeks and two ways of filling sort fields, on a database generated once per run.
// WordOf makes the headwords, Fixture stores them in two tables and keeps the list, and Data hands
// that one fixture to the benchmarks. The seeks read the shared file, while the updates work on a
// new copy in each pass, so the source stays the same for whatever runs next. The benchmark on
// installed data has its own file and word list instead.
constexpr int kRows = 60000;

// Writes i + 1 in base 12, lowest digit first, with one syllable per digit, so different numbers
// give different words. For i = 11, n = 12 gives digit 0 and then 1: "bako". Counting from i + 1
// keeps i = 0 from giving an empty word.
std::string WordOf(int i) {
    static const char* syllables[] = {"ba", "ko", "ri", "ne", "tu", "ma", "sa", "qe", "lo", "vi", "xu", "do"};
    std::string w;
    for (int n = i + 1; n > 0; n /= 12) w += syllables[n % 12];
    // Every 17th word gets a capital, starting with i = 0, where "ko" becomes "Ko".
    if (i % 17 == 0) w[0] = static_cast<char>(w[0] - 32);
    return w;
}

// A scratch directory for the benchmark's files, removed at the end.
struct ScratchDir {
    std::filesystem::path Path;
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "wendra-bench-XXXXXX").string();
        // mkdtemp puts the chosen name over the X's in tmpl itself, so it needs a writable buffer,
        // and tmpl is the real path only after the call.
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        Path = tmpl;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
    std::string File(const std::string& name) const { return (Path / name).string(); }
};

struct Fixture {
    ScratchDir Dir;
    std::vector<std::string> Words;

    Fixture() {
        Database db = Database::Create(Dir.File("ESPERANT.MDB"));
        db.CreateTable(
            "Esperanto",
            {FieldDef::Text("Entry"), FieldDef::Long("Nummer"), FieldDef::Integer("Type"), FieldDef::Memo("Descr")},
            {{"Entry", {"Entry"}, false, false}});
        db.CreateTable("English", {FieldDef::Long("Nummer"), FieldDef::Text("XEntry"), FieldDef::Memo("Opm")},
                       {{"Index1", {"Nummer", "XEntry"}, false, false}});
        Table eo = db.OpenTable("Esperanto");
        Table en = db.OpenTable("English");
        Transaction tx(db);
        for (int i = 0; i < kRows; ++i) {
            // Words[i] is the Entry of the record with Nummer i; the seek benchmarks count on this
            // to build keys that exist.
            Words.push_back(WordOf(i));
            eo.AddNew();
            eo.SetField("Entry", Words.back());
            eo.SetField("Nummer", i);
            eo.SetField("Type", i % 40);
            eo.Update();
            en.AddNew();
            en.SetField("Nummer", i);
            en.SetField("XEntry", "en" + Words.back());
            en.Update();
        }
        tx.Commit();
    }
};

// The first call builds the fixture. The benchmarks call this before their loop starts, so the
// building is not timed.
Fixture& Data() {
    static Fixture f;
    return f;
}

void BM_SeekEntryAndReadField(benchmark::State& state) {
    Fixture& f = Data();
    Database db = Database::Open(f.Dir.File("ESPERANT.MDB"), false, true);
    Table t = db.OpenTable("Esperanto", true);
    t.SetIndex("Entry");
    // A fixed seed gives the same series of words in each run, so timings can be compared.
    std::mt19937 rng(1);
    for (auto _ : state) {
        const std::string& w = f.Words[rng() % kRows];
        t.Seek("=", w);
        benchmark::DoNotOptimize(t.Field("Nummer").AsLong());
    }
}
BENCHMARK(BM_SeekEntryAndReadField);

void BM_SeekTwoKeys(benchmark::State& state) {
    Fixture& f = Data();
    Database db = Database::Open(f.Dir.File("ESPERANT.MDB"), false, true);
    Table t = db.OpenTable("English", true);
    t.SetIndex("Index1");
    std::mt19937 rng(2);
    for (auto _ : state) {
        int i = static_cast<int>(rng() % kRows);
        // Nummer i and "en" + Words[i] were stored in one record, so both parts of the key match
        // together.
        t.Seek("=", i, "en" + f.Words[i]);
        benchmark::DoNotOptimize(t.Field("Opm").IsNull());
    }
}
BENCHMARK(BM_SeekTwoKeys);

void BM_SeekMissing(benchmark::State& state) {
    Fixture& f = Data();
    Database db = Database::Open(f.Dir.File("ESPERANT.MDB"), false, true);
    Table t = db.OpenTable("Esperanto", true);
    t.SetIndex("Entry");
    std::mt19937 rng(3);
    for (auto _ : state) {
        // No syllable contains a z, so the lengthened word cannot be in the table: "bako" becomes
        // "bakozz".
        t.Seek("=", f.Words[rng() % kRows] + "zz");
        benchmark::DoNotOptimize(t.NoMatch());
    }
}
BENCHMARK(BM_SeekMissing);

// Seeks in the Esperanto table of the data installation beside the program.
void BM_SeekInstalledEsperanto(benchmark::State& state) {
    const std::string path = std::string(WENDRA_BIN_DIR) + "/ESPERANT.MDB";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("no data installation");
        return;
    }
    Database db = Database::Open(path, false, true);
    Table t = db.OpenTable("Esperanto", true);
    t.SetIndex("Entry");
    std::vector<std::string> words;
    // The words are gathered before the timed loop, so the seeks below use keys that are in this
    // table.
    for (t.MoveFirst(); !t.Eof(); t.MoveNext()) words.push_back(t.Field("Entry").AsText());
    state.counters["records"] = static_cast<double>(words.size());
    std::mt19937 rng(4);
    for (auto _ : state) {
        t.Seek("=", words[rng() % words.size()]);
        benchmark::DoNotOptimize(t.Field("Nummer").AsLong());
    }
}
BENCHMARK(BM_SeekInstalledEsperanto);

// A copy of the fixture's database to change (made while the timer is paused).
Database FreshCopy(benchmark::State& state, Fixture& f) {
    state.PauseTiming();
    std::string copy = f.Dir.File("COPY.MDB");
    // Replaces the copy that the pass before has changed. The opening of the new copy comes after
    // the timer resumes and is counted.
    std::filesystem::copy_file(f.Dir.File("ESPERANT.MDB"), copy, std::filesystem::copy_options::overwrite_existing);
    state.ResumeTiming();
    return Database::Open(copy);
}

// Reversing gives keys whose order differs from the natural one: "enbako" becomes "okabne".
std::string KeyOf(const std::string& word) { return std::string(word.rbegin(), word.rend()); }

void AppendSortFields(Database& db) {
    db.AppendField("English", FieldDef::Text("CWoord"));
    db.AppendField("English", FieldDef::Long("Volgorde"));
}
void AppendSortIndex(Database& db, const char* name) {
    // The index takes the name of its one field. The last flag is true for "Volgorde", which
    // receives running numbers, and false for "CWoord".
    db.AppendIndex("English", {name, {name}, false, name[0] == 'V'});
}

// The sort index pattern: two fields and two indexes appended, then every record edited
// twice (in natural order, then in key order) through the cursor, in one transaction.
void BM_TwoPhaseCursorEdits(benchmark::State& state) {
    Fixture& f = Data();
    for (auto _ : state) {
        Database db = FreshCopy(state, f);
        AppendSortFields(db);
        AppendSortIndex(db, "CWoord");
        AppendSortIndex(db, "Volgorde");
        Table t = db.OpenTable("English");
        Transaction tx(db);
        // Field numbers are looked up once here, so the loops need no lookup by name for each
        // record.
        const int xentry = t.FieldIndex("XEntry"), cwoord = t.FieldIndex("CWoord"), volgorde = t.FieldIndex("Volgorde");
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
            t.Edit();
            t.SetField(cwoord, KeyOf(t.Field(xentry).AsText()));
            t.Update();
        }
        // From here the walk follows the keys written in the first phase, so k numbers the records
        // from 0 in key order. Writing Volgorde leaves CWoord alone, so the edits do not move
        // records within the index being walked.
        t.SetIndex("CWoord");
        int k = 0;
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
            t.Edit();
            t.SetField(volgorde, k++);
            t.Update();
        }
        tx.Commit();
    }
}
BENCHMARK(BM_TwoPhaseCursorEdits)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same two phases through UpdateAll, all in one transaction; with argument 1 each index
// is appended once its field is filled, so that it is built in one go.
void BM_TwoPhaseUpdateAll(benchmark::State& state) {
    Fixture& f = Data();
    const bool indexAfter = state.range(0) != 0;
    for (auto _ : state) {
        Database db = FreshCopy(state, f);
        // The transaction starts before the fields are appended, so these changes belong to it
        // too; the cursor version appends them beforehand.
        Transaction tx(db);
        AppendSortFields(db);
        if (!indexAfter) {
            AppendSortIndex(db, "CWoord");
            AppendSortIndex(db, "Volgorde");
        }
        Table t = db.OpenTable("English");
        t.UpdateAll({"XEntry"}, {"CWoord"},
                    [](std::int64_t, const std::vector<FieldValue>& in, std::vector<FieldValue>& out) {
                        out[0] = KeyOf(in[0].AsText());
                    });
        // Has to come before SetIndex, which needs the index to exist; with argument 0 it was
        // already there while the field was filled.
        if (indexAfter) AppendSortIndex(db, "CWoord");
        t.SetIndex("CWoord");
        // Needs no input fields: the value is the number k handed to the callback. The index set
        // above is what makes the numbering follow the keys.
        t.UpdateAll({}, {"Volgorde"}, [](std::int64_t k, const std::vector<FieldValue>&, std::vector<FieldValue>& out) {
            out[0] = static_cast<long long>(k);
        });
        if (indexAfter) AppendSortIndex(db, "Volgorde");
        tx.Commit();
    }
}
BENCHMARK(BM_TwoPhaseUpdateAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace wendra
