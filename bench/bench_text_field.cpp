// The script text field: loading glyphs through the cache (hit and miss) and laying out a
// long marked-up text, as a result page or a course page does.

#include "app/program.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "script/text_field.h"
#include "support/fake_shell.h"
#include "support/glyph_font.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace wendra {
namespace {

// A program with a glyph font: the installation's when it has glyphs for Latin letters, else a
// font of 2,000 made-up glyphs written into the temporary directory.
struct Bench {
    test::FakeShell shell;
    MapEnvironment env;
    Program program{shell, env};

    Bench() {
        const std::string installed = std::string(WENDRA_BIN_DIR) + "/UTEXT.TEK";
        if (IsRegularFile(installed)) {
            program.Script.GlyphFile = RecordFile::Open(installed, kGlyphRecordLength, RecordFile::Mode::Read);
            if (LoadGlyph(program.Script, 59) && program.Script.GlyphFile->RecordCount() >= 300) {
                program.Script.Field().Cache = GlyphCache{};
                return;
            }
        }
        test::TestGlyphFont font;
        for (int c = 1; c <= 2000; ++c) {
            std::vector<std::string> rows;
            for (int r = 0; r < 16; ++r) rows.push_back((r + c) % 3 ? ".#.##.#" : ".######");
            font.Add(static_cast<CharNum>(c), rows);
        }
        const std::string path = (std::filesystem::temp_directory_path() / "wendra-bench-UTEXT.TEK").string();
        font.Open(program, path);
        std::filesystem::remove(path); // stays readable while open
    }
};

void BM_LoadGlyphCached(benchmark::State& state) {
    Bench b;
    for (CharNum c = 1; c <= 50; ++c) LoadGlyph(b.program.Script, c);
    CharNum c = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadGlyph(b.program.Script, c));
        c = c == 50 ? 1 : static_cast<CharNum>(c + 1);
    }
    state.counters["records read"] = static_cast<double>(b.program.Script.Field().Cache.RecordsRead);
}
BENCHMARK(BM_LoadGlyphCached);

// 200 characters in turn through 100 slots: every load misses and reads the font.
void BM_LoadGlyphUncached(benchmark::State& state) {
    Bench b;
    CharNum c = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadGlyph(b.program.Script, c));
        c = c == 200 ? 1 : static_cast<CharNum>(c + 1);
    }
    state.counters["reads per load"] = benchmark::Counter(
        static_cast<double>(b.program.Script.Field().Cache.RecordsRead), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadGlyphUncached);

// 10,000 characters of words of 2 to 9 letters, with a line break about every 400 characters.
std::string LongMarkup() {
    std::string text;
    unsigned seed = 12345;
    while (text.size() < 10000) {
        seed = seed * 1103515245u + 12345u;
        int length = 2 + static_cast<int>((seed >> 16) % 8);
        for (int i = 0; i < length; ++i) text += static_cast<char>('a' + (seed >> (i * 3)) % 26);
        text += text.size() % 400 < 10 ? '\r' : ' ';
    }
    text.resize(9999);
    text += '\r';
    return text;
}

void RenderLongText(benchmark::State& state, bool busy) {
    Bench b;
    const std::string markup = LongMarkup();
    Picture pic(600, 4000);
    for (auto _ : state) {
        state.PauseTiming();
        pic.Clear();
        b.program.Script.Field().PenX = 0;
        b.program.Script.Field().PenY = 0;
        b.program.Script.Field().FieldBusy = busy;
        state.ResumeTiming();
        RenderMarkup(b.program.Script, markup, pic);
    }
    state.counters["lines"] = b.program.Script.Field().LineCount;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(markup.size()));
}

// As the windows draw long texts: FieldBusy keeps the caret out.
void BM_RenderMarkup10000(benchmark::State& state) { RenderLongText(state, true); }
BENCHMARK(BM_RenderMarkup10000)->Unit(benchmark::kMillisecond);

// With the caret hidden and shown around every character.
void BM_RenderMarkup10000WithCaret(benchmark::State& state) { RenderLongText(state, false); }
BENCHMARK(BM_RenderMarkup10000WithCaret)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace wendra
