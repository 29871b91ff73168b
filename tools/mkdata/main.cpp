// mkdata: builds the data installation (language list, notes, character tables, glyph font,
// keyboard maps, dictionaries, databases) from the readable sources in installation/.
//
//   mkdata SOURCE_DIR OUT_DIR [--verbose]

#include "mkdata/steps.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mkdata SOURCE_DIR OUT_DIR [--verbose]\n");
        return 2;
    }
    mkdata::Context ctx;
    ctx.SourceDir = argv[1];
    ctx.OutDir = argv[2];
    if (ctx.SourceDir.back() != '/') ctx.SourceDir += '/';
    if (ctx.OutDir.back() != '/') ctx.OutDir += '/';
    for (int i = 3; i < argc; ++i)
        if (std::string(argv[i]) == "--verbose") ctx.Verbose = true;
    std::error_code ec;
    std::filesystem::create_directories(ctx.OutDir, ec);
    try {
        mkdata::BuildLanguages(ctx);
        mkdata::BuildHelp(ctx);
        mkdata::BuildCharacterTables(ctx);
        mkdata::BuildKeyboards(ctx);
        mkdata::BuildCharSets(ctx);
        mkdata::BuildDictionaries(ctx);
        mkdata::BuildPractice(ctx);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkdata: %s\n", e.what());
        return 1;
    }
    return 0;
}
