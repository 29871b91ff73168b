// Creation of the sort index on a generated translation table of 60,000 headwords, with the
// progress window model updated and pending events let run after every record.

#include "app/program.h"
#include "data/sort_index.h"
#include "platform/database.h"
#include "support/fake_shell.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace wendra {
namespace {

// Times CreateSortIndex on a fresh copy of one prepared database in each iteration. The table is
// filled once, on first use, from a generator with a fixed seed, and stays unindexed as the source
// of the copies. Both files lie in a folder named after the process id, removed at exit.
constexpr int kRows = 60000;

// Headwords of 3 to 12 letters with some capitals, accented letters and hyphens.
std::string RandomWord(std::mt19937& rng) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz\xE6\xF8\xE5\xE9";
    // Both bounds are inclusive: the array holds 30 letters and a closing NUL, so 31 - 2 = 29 is
    // the last letter.
    std::uniform_int_distribution<int> length(3, 12), letter(0, sizeof kLetters - 2), percent(0, 99);
    std::string word;
    const int n = length(rng);
    for (int i = 0; i < n; ++i) word += kLetters[letter(rng)];
    // 32 separates small from capital in Latin-1 as in ASCII: 0xE6 becomes 0xC6.
    if (percent(rng) < 10) word[0] = static_cast<char>(word[0] - 32);
    if (percent(rng) < 5) word.insert(word.size() / 2, "-");
    return word;
}

// A folder of its own, removed when the program ends.
struct BenchDir {
    BenchDir() : Path(std::filesystem::temp_directory_path() / ("wendra-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(Path);
    }
    ~BenchDir() {
        std::error_code ec;
        // With an error code a failed removal does not throw, which in a destructor would end the
        // program.
        std::filesystem::remove_all(Path, ec);
    }
    std::filesystem::path Path;
};

const std::filesystem::path& TemplateDatabase() {
    static const BenchDir dir;
    // Runs once; `dir` must be declared first, as the path is built from it.
    static const std::filesystem::path path = [] {
        auto file = dir.Path / "Danish.MDB";
        Database db = Database::Create(file.string());
        db.CreateTable("Danish", {FieldDef::Long("Nr"), FieldDef::Text("XEntry"), FieldDef::Text("Opm")});
        std::mt19937 rng(42);
        Transaction trans(db);
        Table t = db.OpenTable("Danish");
        for (int i = 0; i < kRows; ++i) {
            t.AddNew();
            t.SetField("Nr", i + 1);
            t.SetField("XEntry", RandomWord(rng));
            t.Update();
        }
        t.Close();
        trans.Commit();
        return file;
    }();
    return path;
}

void BM_CreateSortIndex(benchmark::State& state) {
    const auto& source = TemplateDatabase();
    const auto work = source.parent_path() / "Work.MDB";
    test::FakeShell shell;
    MapEnvironment env;
    for (auto _ : state) {
        state.PauseTiming();
        // From the second iteration on the work file exists, already indexed, so it must be
        // overwritten.
        std::filesystem::copy_file(source, work, std::filesystem::copy_options::overwrite_existing);
        Program program(shell, env);
        Database db = Database::Open(work.string());
        state.ResumeTiming();
        CreateSortIndex(program, program.Data.Lang, "Danish", db, "DE");
        state.PauseTiming();
        db.Close();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
    // The shell outlives the loop and its count adds up, hence the average per iteration.
    state.counters["events"] =
        benchmark::Counter(static_cast<double>(shell.EventsLet), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CreateSortIndex)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace wendra
