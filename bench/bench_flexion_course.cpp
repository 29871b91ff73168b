// Building the tables of forms, and opening a course text the first time (every page laid out
// and the index written) and later (the index read).

#include "browse/course_form.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "entry/en_flexion.h"
#include "entry/fr_flexion.h"
#include "entry/nl_flexion.h"
#include "installed_program.h"
#include "platform/controls.h"
#include "platform/database.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

namespace wendra {
namespace {

void BM_DutchVerbTable(benchmark::State& state) {
    NLRecords records;
    records.Prefixes = {"aan", "af", "mee", "op", "terug", "uit", "weg"};
    for (auto _ : state) benchmark::DoNotOptimize(BuildNLTable("opbellen", 42, "t", records));
}
BENCHMARK(BM_DutchVerbTable);

void BM_EnglishVerbTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BuildENTable("stop", 43, {}));
}
BENCHMARK(BM_EnglishVerbTable);

// The KeyNo of a translation in the translation table `table`.
std::optional<int> KeyOf(Database& db, const char* table, const std::string& word) {
    Table t = db.OpenTable(table, true);
    t.SetIndex(db::kXEntry);
    t.Seek("=", FieldValue(word));
    for (; !t.NoMatch() && !t.Eof() && t.Field(db::kXEntry).Text() == word; t.MoveNext())
        if (!t.Field(db::kKeyNo).IsNull()) return static_cast<int>(t.Field(db::kKeyNo).AsLong());
    return std::nullopt;
}

// The tables as the inflection forms build them: the word's records read from the language
// database of the installation.
void BM_TableFromDatabase(benchmark::State& state) {
    bench::InstalledProgram p;
    const char* files[] = {"Dutch.MDB", "Dutch.MDB", "English.MDB", "French.MDB"};
    const std::size_t which = static_cast<std::size_t>(state.range(0));
    Database db = Database::Open(p.Prog.DataDir + files[which], false, true);
    const std::optional<int> go = which == 2 ? KeyOf(db, "English", "go") : std::nullopt;
    const std::optional<int> cheval = which == 3 ? KeyOf(db, "French", "cheval") : std::nullopt;
    for (auto _ : state) {
        switch (which) {
        case 0: benchmark::DoNotOptimize(BuildNLTableFromDatabase(db, "opstaan", {144, "i", 17})); break;
        case 1: benchmark::DoNotOptimize(BuildNLTableFromDatabase(db, "zijn", {49, "i", 2})); break;
        case 2: benchmark::DoNotOptimize(BuildENTableFromDatabase(db, "go", {46, "", go})); break;
        default: benchmark::DoNotOptimize(BuildFRTableFromDatabase(db, "cheval", {9, "M", cheval})); break;
        }
    }
}
BENCHMARK(BM_TableFromDatabase)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// A data directory of its own with the language list, the glyph font and the notes files, so
// that the index files the reader writes stay out of the installation.
struct CourseDir {
    std::filesystem::path Dir = std::filesystem::temp_directory_path() / "wendra-bench-course";
    CourseDir() {
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
        for (const auto& e : std::filesystem::directory_iterator(WENDRA_BIN_DIR)) {
            const std::string ext = e.path().extension().string();
            const std::string name = e.path().filename().string();
            if (ext == ".INF" || name == "VORTARO.GEG" || name == "UTEXT.TEK" || name == "ALLCHAR.GEG")
                std::filesystem::copy_file(e.path(), Dir / name);
        }
    }
    ~CourseDir() { std::filesystem::remove_all(Dir); }
};

// The longest course text of the installation.
std::string LongestCourse() {
    std::string code = "ES";
    std::uintmax_t longest = 0;
    for (const auto& [c, base] : {std::pair{"ES", "Esperant"}, std::pair{"NL", "Dutch"}, std::pair{"SA", "Sanskrit"}}) {
        const auto size = std::filesystem::file_size(std::string(WENDRA_BIN_DIR) + "/" + base + ".INF");
        if (size > longest) {
            longest = size;
            code = c;
        }
    }
    return code;
}

void BM_OpenCourse(benchmark::State& state) {
    const bool first = state.range(0) == 0;
    CourseDir dir;
    bench::InstalledProgram p(true);
    p.Prog.DataDir = dir.Dir.string() + "/";
    ListBox from, to;
    LoadLanguageTable(p.Prog.Data, from, to);
    const std::string code = LongestCourse();
    p.Prog.InfoLanguage = LanguageRowOf(p.Prog.Data, code);
    const std::string base = FileBaseOf(p.Prog.Data, code);
    int pages = 0;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            std::filesystem::remove(dir.Dir / (base + ".IND"));
            std::filesystem::remove(dir.Dir / (base + ".PAR"));
            state.ResumeTiming();
        }
        CourseForm course(p.Prog.Data, p.Prog.InfoLanguage);
        course.Load();
        course.Resize(560, 380);
        pages = course.PageCount;
        course.Unload();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_OpenCourse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace wendra
