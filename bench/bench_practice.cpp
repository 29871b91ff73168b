// Speed of the practice window and the practice files on the installation beside the program:
// the next random word with a Dutch translation in the full English dictionary, the check of a
// typed answer, and adding three results to a practice file of 5,000 entries (written through
// the atomic rewrite).
//
//   wendra_bench --benchmark_filter=Practice --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "data/practice_file.h"
#include "practice/practice_window.h"
#include "script/text_field.h"
#include "support/fake_shell.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace wendra {
namespace {

// The program on the installation beside the build with the practice window open for
// Dutch -> English.
struct PracticeProgram {
    test::FakeShell Shell;
    MapEnvironment Env;
    Program Prog{Shell, Env};
    WordTest* Test = nullptr;

    PracticeProgram() {
        Env.Vars["WDR"] = std::string(WENDRA_BIN_DIR) + "/";
        Env.Vars["PRAK"] = std::string(WENDRA_BIN_DIR) + "/";
        RegisterWindows(Prog);
        Prog.Windows.Show(WindowKind::MainWin);
        auto* main = Prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
        if (!main) return;
        main->VanTaal.ListIndex = LanguageRowOf(Prog.Data, "NL") - 1;
        main->NaarTaal.ListIndex = LanguageRowOf(Prog.Data, "EN") - 1;
        main->OpenPractice();
        Test = Prog.Windows.FindAs<WordTest>(WindowKind::WordTest);
    }
    ~PracticeProgram() {
        // Closing leaves no error file behind: no answer is wrong here.
        if (Test) Prog.Windows.Unload(WindowKind::WordTest);
    }
};

void BM_PracticeNextRandomWordWithTranslation(benchmark::State& state) {
    PracticeProgram p;
    if (!p.Test || p.Test->DictionaryEntries() < 60000) {
        state.SkipWithError("no full English dictionary beside the program");
        return;
    }
    p.Test->RandomWord.Value = true;
    p.Test->VTaalReq.Value = true;
    for (auto _ : state) {
        p.Test->NextQuestion();
        benchmark::DoNotOptimize(p.Test->CurrentRecord);
    }
    if (!p.Test->HasQuestion) state.SkipWithError("no word was asked");
}
BENCHMARK(BM_PracticeNextRandomWordWithTranslation)->Unit(benchmark::kMicrosecond);

void BM_PracticeCheckAnswer(benchmark::State& state) {
    PracticeProgram p;
    if (!p.Test) {
        state.SkipWithError("no practice window");
        return;
    }
    WordTest& w = *p.Test;
    w.NextQuestion();
    // The last of the listed translations, typed right.
    const std::vector<CharText> listed = [&] {
        std::vector<CharText> out;
        CharText word;
        for (CharNum c : w.TransText) {
            if (c == kCharSemicolon) {
                out.push_back(word);
                word.clear();
            } else if (c != kCharBlank || !word.empty()) {
                word.push_back(c);
            }
        }
        return out;
    }();
    TextField& f = p.Prog.Script.Field();
    const CharText answer = listed.empty() ? CharText{} : listed.back();
    for (auto _ : state) {
        w.Answered = false;
        w.Focus = TestFocus::Answer;
        f.CharCount = 0;
        for (CharNum c : answer) PushChar(p.Prog.Script.Field(), c);
        w.CheckAnswer();
    }
    if (w.Wrong != 0) state.SkipWithError("the answer was counted wrong");
}
BENCHMARK(BM_PracticeCheckAnswer)->Unit(benchmark::kMicrosecond);

// The records alone: what "&Add" does before the file is written.
void BM_PracticeAddThreeToRecordsOf5000(benchmark::State& state) {
    PracticeRecords base = PracticeRecords::FromBytes({});
    InitPracticeFile(base, "EN");
    std::vector<std::int32_t> entries;
    for (std::int32_t e = 2; e < 5002; ++e) entries.push_back(e * 7);
    AddPracticeItems(base, entries);
    const std::vector<std::int32_t> three = {5, 6, 8};
    for (auto _ : state) {
        state.PauseTiming();
        PracticeRecords file = base;
        state.ResumeTiming();
        if (AddPracticeItems(file, three) != 3) state.SkipWithError("not added");
        benchmark::DoNotOptimize(file.Bytes());
    }
}
BENCHMARK(BM_PracticeAddThreeToRecordsOf5000)->Unit(benchmark::kMicrosecond);

// With the file written through the atomic rewrite (a temporary file, flushed to the disk,
// renamed over the old one) in the temporary directory.
void BM_PracticeAddThreeToFileOf5000(benchmark::State& state) {
    const std::string dir = std::filesystem::temp_directory_path() / ("wendra-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    PracticeRecords base = PracticeRecords::FromBytes({}, dir + "/WORDS.PRA");
    InitPracticeFile(base, "EN");
    std::vector<std::int32_t> entries;
    for (std::int32_t e = 2; e < 5002; ++e) entries.push_back(e * 7);
    AddPracticeItems(base, entries);
    base.Save();
    const std::vector<std::int32_t> three = {5, 6, 8}; // none listed yet
    for (auto _ : state) {
        state.PauseTiming();
        PracticeRecords file = base;
        state.ResumeTiming();
        if (AddPracticeItems(file, three) != 3) state.SkipWithError("not added");
        file.Save();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PracticeAddThreeToFileOf5000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wendra
