// Pattern search, the browser page and the output conversion on the installation beside the
// program (the FreeDict Esperanto-English files, about 70,000 entries, and ESPERANT.MDB):
//   - a prefix pattern "ab*" and a full scan "*ing", over the Esperanto headwords (from
//     Esperanto, as `wendra lookup ES EN 'ab*'`) and over the English word index (into
//     Esperanto, as the dictionary window), with the window's progress callback;
//   - a browser page from a typed word, through the DictBrowse model;
//   - one result line through ConvertForOutput (Cyrillic, Greek, Thai).
//
//   wendra_bench --benchmark_filter='Pattern|BrowserPage|ConvertLine' --benchmark_repetitions=9

#include "app/program.h"
#include "browse/dict_browse.h"
#include "data/dictionary_set.h"
#include "installed_program.h"
#include "lookup/pattern_search.h"
#include "platform/files.h"
#include "script/output_conversion.h"
#include "script/text_field.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace wendra {
namespace {

CharText Pattern(const std::string& text) {
    CharText out;
    for (char c : text) {
        if (c == '*')
            out.push_back(kCharAnySequence);
        else if (c == '?')
            out.push_back(kCharAnySingle);
        else
            out.push_back(static_cast<CharNum>(kCharSmallA + (c - 'a')));
    }
    return out;
}

struct PatternBench {
    bench::InstalledProgram P;
    DictionarySet FromEsperanto, IntoEsperanto;
    bool Ready = false;
    PatternBench() {
        const std::string dir = P.Prog.DataDir;
        if (!FindCaseInsensitive(dir + "English.VO0") || !FindCaseInsensitive(dir + "English.ES0")) return;
        P.Prog.Data.Lang.LanguageTable = {{"Esperanto", "ES", "Esperant"}, {"English", "EN", "English"}};
        P.Prog.SourceCode = "ES";
        P.Prog.TargetCode = "EN";
        OpenDictionarySet(P.Prog.Data, FromEsperanto, false);
        P.Prog.SourceCode = "EN";
        P.Prog.TargetCode = "ES";
        OpenDictionarySet(P.Prog.Data, IntoEsperanto, false);
        Ready = true;
    }
};

PatternBench& Bench() {
    static PatternBench b;
    return b;
}

// The progress callback of the dictionary window: counters every 128 records.
bool WindowProgress(std::int64_t read, int matched) {
    benchmark::DoNotOptimize(read % 128 == 0 ? matched : 0);
    return false;
}

// Argument 0: "ab*", 1: "*ing".
void BM_PatternHeadwords(benchmark::State& state) {
    PatternBench& b = Bench();
    if (!b.Ready) return state.SkipWithError("no English files beside the program");
    const CharText pattern = Pattern(state.range(0) == 0 ? "ab*" : "*ing");
    std::size_t found = 0;
    for (auto _ : state) found = PatternSearchHeadwords(b.FromEsperanto, pattern, false, WindowProgress).size();
    state.SetLabel(std::string(state.range(0) == 0 ? "ab*" : "*ing") + ", " + std::to_string(found) + " results");
}
BENCHMARK(BM_PatternHeadwords)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PatternIndex(benchmark::State& state) {
    PatternBench& b = Bench();
    if (!b.Ready) return state.SkipWithError("no English files beside the program");
    const CharText pattern = Pattern(state.range(0) == 0 ? "ab*" : "*ing");
    std::size_t found = 0;
    for (auto _ : state) found = PatternSearch(b.IntoEsperanto, pattern, WindowProgress).size();
    state.SetLabel(std::string(state.range(0) == 0 ? "ab*" : "*ing") + ", " + std::to_string(found) + " results");
}
BENCHMARK(BM_PatternIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A full scan that finds nothing reads every record of the index.
void BM_PatternIndexNoMatch(benchmark::State& state) {
    PatternBench& b = Bench();
    if (!b.Ready) return state.SkipWithError("no English files beside the program");
    const CharText pattern = Pattern("*qqqj*");
    std::size_t found = 0;
    for (auto _ : state) found += PatternSearch(b.IntoEsperanto, pattern, WindowProgress).size();
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_PatternIndexNoMatch)->Unit(benchmark::kMicrosecond);

// A page of the Esperanto browser from the typed word "hundo".
void BM_BrowserPageFromTypedWord(benchmark::State& state) {
    bench::InstalledProgram p(true);
    p.Prog.Data.Lang.LanguageTable = {{"Esperanto", "ES", "Esperant"}, {"English", "EN", "English"}};
    p.Prog.SourceCode = "ES";
    RegisterBrowseWindows(p.Prog.Data);
    auto* browser = dynamic_cast<DictBrowse*>(p.Prog.Windows.Show(WindowKind::DictBrowse));
    if (!browser) return state.SkipWithError("the browser did not open");
    browser->WBeginGotFocus();
    for (CharNum c : Pattern("hundo")) PushChar(p.Prog.Script.Field(), c);
    for (auto _ : state) browser->SearchTypedWord();
    state.SetLabel(browser->PageLines().empty() ? "no page" : "from " + browser->PageLines().front());
}
BENCHMARK(BM_BrowserPageFromTypedWord)->Unit(benchmark::kMicrosecond);

// Argument 0: "собака; пёс" into Latin, 1: "σκύλος; μπαμπάς" into Latin, 2: a Thai
// transcription into romanisation.
void BM_ConvertLineForOutput(benchmark::State& state) {
    static const CharText kLines[] = {
        {492, 487, 475, 474, 485, 474, 40, 722, 490, 480, 492},
        {409, 401, 1031, 402, 406, 410, 40, 722, 403, 407, 393, 403, 407, 1025, 410},
        {19, 79, 722, 14, 142, 69, 40, 722, 13, 974, 59},
    };
    static const int kConversions[] = {kConvertCyrillicToLatin, kConvertGreekToLatin, kConvertThaiToRoman};
    const auto k = static_cast<std::size_t>(state.range(0));
    OutputConversionState s;
    for (auto _ : state) benchmark::DoNotOptimize(ConvertLineForOutput(s, kConversions[k], "RU", kLines[k]));
}
BENCHMARK(BM_ConvertLineForOutput)->Arg(0)->Arg(1)->Arg(2);

} // namespace
} // namespace wendra
