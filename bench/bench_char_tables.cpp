// Speed of the character tables read at run time, on the installation beside the program:
// ToUnicode16 of a 10,000-character text (the Unicode export, with the run-long cache warm and
// cold), CharInfo of a character late in the master list, and ComposeAccent (which reads its
// accent table on every call).
//
//   wendra_bench --benchmark_filter=CharTables

#include "app/program.h"
#include "data/languages.h"
#include "installed_program.h"
#include "script/char_info.h"
#include "script/display_codes.h"
#include "script/unicode_text.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace wendra {
namespace {

std::string MixedText(int length) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 3);
    std::uniform_int_distribution<int> latin(59, 84), accented(131, 242), greek(369, 431), cyrillic(441, 506);
    CharText text;
    for (int i = 0; i < length; ++i) {
        switch (pick(rng)) {
        case 0: text.push_back(static_cast<CharNum>(latin(rng))); break;
        case 1: text.push_back(static_cast<CharNum>(accented(rng))); break;
        case 2: text.push_back(static_cast<CharNum>(greek(rng))); break;
        default: text.push_back(static_cast<CharNum>(cyrillic(rng))); break;
        }
    }
    return PackText(text);
}

void BM_CharTablesToUnicode16Warm(benchmark::State& state) {
    bench::InstalledProgram b;
    std::string text = MixedText(10000);
    ToUnicode16(b.Prog.Script, text);
    for (auto _ : state) benchmark::DoNotOptimize(ToUnicode16(b.Prog.Script, text));
}
BENCHMARK(BM_CharTablesToUnicode16Warm)->Unit(benchmark::kMicrosecond);

void BM_CharTablesToUnicode16Cold(benchmark::State& state) {
    std::string text = MixedText(10000);
    for (auto _ : state) {
        bench::InstalledProgram b;
        benchmark::DoNotOptimize(ToUnicode16(b.Prog.Script, text));
    }
}
BENCHMARK(BM_CharTablesToUnicode16Cold)->Unit(benchmark::kMillisecond);

void BM_CharTablesCharInfo(benchmark::State& state) {
    bench::InstalledProgram b;
    for (auto _ : state) benchmark::DoNotOptimize(CharInfo(b.Prog, 2100));
}
BENCHMARK(BM_CharTablesCharInfo)->Unit(benchmark::kMicrosecond);

void BM_CharTablesComposeAccent(benchmark::State& state) {
    bench::InstalledProgram b;
    b.Prog.Script.CurrentScript = kScriptLatin;
    for (auto _ : state) {
        CharNum n = 84; // z, near the end of the table
        ComposeAccent(b.Prog, b.Prog.Script.CurrentScript, n, 8);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_CharTablesComposeAccent)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wendra
