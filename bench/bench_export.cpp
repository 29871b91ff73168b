// The speed figures of the export, the language information and the user dictionary, on the
// data installation beside the build: a sorted export of the whole Esperanto-English
// dictionary (about 70,000 entries) in Unicode and in Latin-1, opening the language information
// window of Modern Greek, and storing one user-dictionary entry.
//
//   wendra_bench --benchmark_filter='Export|LangInfo|UserDict'

#include "app/window_registry.h"
#include "browse/lang_info.h"
#include "data/languages.h"
#include "data/user_dict.h"
#include "export/export_list.h"
#include "installed_program.h"
#include "platform/controls.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace wendra {
namespace {

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("wendra-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

void LoadLanguages(Program& prog) {
    ListBox from, to;
    LoadLanguageTable(prog.Data, from, to);
    RegisterWindows(prog);
}

void ExportEsperantoEnglish(benchmark::State& state, const std::string& base) {
    bench::InstalledProgram p;
    LoadLanguages(p.Prog);
    p.Prog.ExportSource = LanguageRowOf(p.Prog.Data, "ES") - 1;
    p.Prog.ExportTarget = LanguageRowOf(p.Prog.Data, "EN") - 1;
    auto* w = static_cast<ExportList*>(p.Prog.Windows.Load(WindowKind::ExportList));
    for (std::size_t i = 0; i < w->Bases.size(); ++i)
        if (w->Bases[i] == base) w->CharSets.ListIndex = static_cast<int>(i);
    const std::string out = TempPath("list.txt");
    for (auto _ : state) {
        p.Shell.Answers.assign(2, MsgResult::Ok);
        p.Shell.DialogAnswers.assign(1, out);
        w->ExportClick();
        if (w->LastOutcome != ExportOutcome::Written) state.SkipWithError("the export failed");
    }
    state.counters["entries"] = static_cast<double>(w->EntriesWritten);
    std::filesystem::remove(out);
}

void BM_ExportSortedUnicode(benchmark::State& state) { ExportEsperantoEnglish(state, "ALLCHAR"); }
void BM_ExportSortedLatin1(benchmark::State& state) { ExportEsperantoEnglish(state, "LATIN1"); }
BENCHMARK(BM_ExportSortedUnicode)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExportSortedLatin1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LangInfoOpen(benchmark::State& state) {
    bench::InstalledProgram p;
    LoadLanguages(p.Prog);
    p.Prog.InfoLanguage = LanguageRowOf(p.Prog.Data, "NG");
    for (auto _ : state) {
        p.Prog.Windows.Load(WindowKind::LangInfo);
        p.Prog.Windows.Unload(WindowKind::LangInfo);
        p.Prog.Windows.Collect();
    }
}
BENCHMARK(BM_LangInfoOpen)->Unit(benchmark::kMillisecond);

void BM_UserDictStore(benchmark::State& state) {
    const std::string path = TempPath("NG00.MDB");
    std::filesystem::remove(path);
    UserDictionary d;
    d.Create(path);
    const CharText greek = {409, 407, 399, 411, 399};
    CharText word = {62, 73, 71, 73}; // a new word each time: "domo" and letters counting up
    int n = 0;
    for (auto _ : state) {
        CharText w = word;
        for (int k = ++n; k > 0; k /= 26) w.push_back(static_cast<CharNum>(59 + k % 26));
        d.Store(w, greek);
    }
    d.Close();
    std::filesystem::remove(path);
}
BENCHMARK(BM_UserDictStore)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace wendra
