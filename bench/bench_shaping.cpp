// Speed of typing in the scripts whose letters are shaped or placed, on the installation's glyph
// font: a ten-character word typed key by key through composition (Hebrew final forms,
// Persian joined forms and ligatures, Thai marks over and under their consonant, Devanagari
// conjuncts), and a line of forty Devanagari characters with conjuncts drawn by the text field.
//
//   wendra_bench --benchmark_filter=Shaping
#include "app/program.h"
#include "installed_program.h"
#include "platform/picture.h"
#include "script/composition.h"
#include "script/key_map.h"
#include "script/text_field.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace wendra {
namespace {

// A map that gives key 'a' + i the i-th character of `word`, and the keys that type the word.
std::string MapFor(const std::vector<CharNum>& word, std::string& keys) {
    std::string text = std::to_string(word.size()) + "\r\n";
    for (std::size_t i = 0; i < word.size(); ++i) {
        char entry[16];
        std::snprintf(entry, sizeof entry, "%c%04d\r\n", static_cast<char>('a' + i), word[i]);
        text += entry;
        keys += static_cast<char>(word[i] == kCharBlank ? ' ' : 'a' + i);
    }
    for (int i = 0; i < 48; ++i) text += "F0000\r\n";
    return text;
}

void TypeWord(benchmark::State& state, const char* language, int script, const std::vector<CharNum>& word) {
    bench::InstalledProgram b(true);
    std::string keys;
    b.Prog.Script.Keyboard.Map = ParseKeyMap(MapFor(word, keys)).Map;
    b.Prog.SourceCode = language;
    b.Prog.Script.CurrentScript = script;
    b.Prog.Script.Field().SourceScript = script;
    Picture field(600, 40);
    const bool rightToLeft = script == kScriptHebrew || script == kScriptArabic;
    InputKeys input;
    for (auto _ : state) {
        TextField& f = b.Prog.Script.Field();
        f.CharCount = 0;
        f.PenX = rightToLeft ? RightToLeftStart(b.Prog.Script, field) : 100;
        f.PenY = 300;
        for (char k : keys) {
            input.KeyDown(b.Prog.Script, k >= 'a' && k <= 'z' ? k - 32 : k, 0, field);
            input.KeyPress(b.Prog.Script, k, field);
        }
        benchmark::DoNotOptimize(f.CharCount);
    }
    state.counters["characters"] = static_cast<double>(b.Prog.Script.Field().CharCount);
}

// שלום עליכם: two final mems, each typed as mem and re-formed.
void BM_ShapingTypeHebrewWord(benchmark::State& state) {
    TypeWord(state, "HE", kScriptHebrew, {1110, 1097, 1090, 1098, kCharBlank, 1103, 1097, 1094, 1095, 1098});
}
BENCHMARK(BM_ShapingTypeHebrewWord);

// کتابخانه بم (keys of the Persian map): every letter re-forms the one before it, and beh meem
// fuse into their ligature.
void BM_ShapingTypePersianWord(benchmark::State& state) {
    TypeWord(state, "PE", kScriptArabic, {1525, 1504, 1500, 1502, 1509, 1500, 1529, 1194, 1502, 1528});
}
BENCHMARK(BM_ShapingTypePersianWord);

// กิ่นข้าวไป with upper vowels and tone marks over their consonants.
void BM_ShapingTypeThaiWord(benchmark::State& state) {
    TypeWord(state, "TH", kScriptThai, {639, 690, 697, 667, 640, 698, 684, 677, 688, 662});
}
BENCHMARK(BM_ShapingTypeThaiWord);

// क्षत्रिय ... typed as consonants that compose: ka ssa, ta ra, ṅa ka ya, ka ta ra.
void BM_ShapingTypeDevanagariWord(benchmark::State& state) {
    TypeWord(state, "SA", kScriptDevanagari, {2000, 2030, 2015, 1987, 2004, 2000, 2025, 2000, 2015, 2026});
}
BENCHMARK(BM_ShapingTypeDevanagariWord);

// Forty Devanagari characters, conjuncts drawn from their parts among them, laid out by the
// text field as a result page draws a line.
void BM_ShapingDrawDevanagariLine(benchmark::State& state) {
    bench::InstalledProgram b(true);
    std::string markup;
    const int line[] = {2052, 1986, 2066, 2019, 2073, 2040, 2000, 722, 2086, 2017, 2097, 1987, 2035, 2070};
    for (int i = 0; i < 40; ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "#%05d", line[i % 14]);
        markup += number;
    }
    markup += "\r";
    b.Prog.Script.CurrentScript = kScriptDevanagari;
    Picture page(1200, 60);
    for (auto _ : state) {
        page.Clear();
        TextField& f = b.Prog.Script.Field();
        f.PenX = 100;
        f.PenY = 0;
        b.Prog.Script.CurrentScript = kScriptDevanagari;
        RenderMarkup(b.Prog.Script, markup, page);
        benchmark::DoNotOptimize(f.CharCount);
    }
}
BENCHMARK(BM_ShapingDrawDevanagariLine)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wendra
