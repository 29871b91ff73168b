// Speed of the keyboard maps and of composition, on the installation beside the program:
// loading the Latin map, KeyOf of a letter that is composed with an accent key (which reads the
// accent table), opening the keyboard configuration on the Latin script, and typing a
// ten-letter word into a field with the digraphs and the language rules on.
//
//   wendra_bench --benchmark_filter=Keyboard

#include "app/program.h"
#include "installed_program.h"
#include "platform/picture.h"
#include "script/composition.h"
#include "script/key_config.h"
#include "script/key_map.h"

#include <benchmark/benchmark.h>

#include <string>

namespace wendra {
namespace {

void BM_KeyboardLoadLatinMap(benchmark::State& state) {
    bench::InstalledProgram b(true);
    for (auto _ : state) benchmark::DoNotOptimize(LoadKeyMap(b.Prog.Script, kScriptLatin));
}
BENCHMARK(BM_KeyboardLoadLatinMap);

void BM_KeyboardKeyOfComposedLetter(benchmark::State& state) {
    bench::InstalledProgram b(true);
    LoadKeyMap(b.Prog.Script, kScriptLatin);
    for (auto _ : state) benchmark::DoNotOptimize(KeyOf(b.Prog.Script, 974)); // a with caron
}
BENCHMARK(BM_KeyboardKeyOfComposedLetter);

void BM_KeyboardShowLatinScript(benchmark::State& state) {
    bench::InstalledProgram b(true);
    KeyConfig config(b.Prog.Script);
    for (auto _ : state) config.ShowScript(kScriptLatin);
}
BENCHMARK(BM_KeyboardShowLatinScript)->Unit(benchmark::kMillisecond);

void BM_KeyboardTypeAWord(benchmark::State& state) {
    bench::InstalledProgram b(true);
    LoadKeyMap(b.Prog.Script, kScriptLatin);
    b.Prog.SourceCode = "DU";
    Picture field(600, 40);
    InputKeys keys;
    const std::string word = "Kaesebroet";
    for (auto _ : state) {
        b.Prog.Script.Field().CharCount = 0;
        b.Prog.Script.Field().PenX = 100;
        for (char c : word) {
            keys.KeyDown(b.Prog.Script, c >= 'a' ? c - 32 : c, 0, field);
            keys.KeyPress(b.Prog.Script, c, field);
        }
        benchmark::DoNotOptimize(b.Prog.Script.Field().CharCount);
    }
}
BENCHMARK(BM_KeyboardTypeAWord);

} // namespace
} // namespace wendra
