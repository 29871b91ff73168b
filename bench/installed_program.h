#pragma once
// A Program over the data installation beside the build, with the fake shell, for benchmarks.

#include "app/program.h"
#include "platform/record_file.h"
#include "support/fake_shell.h"

#include <string>

namespace wendra::bench {

struct InstalledProgram {
    test::FakeShell Shell;
    MapEnvironment Env;
    Program Prog{Shell, Env};

    // `withGlyphs`: the glyph font is opened too, as the windows have it.
    explicit InstalledProgram(bool withGlyphs = false) {
        Prog.DataDir = std::string(WENDRA_BIN_DIR) + "/";
        if (withGlyphs)
            Prog.Script.GlyphFile = RecordFile::Open(Prog.DataDir + "UTEXT.TEK", 49, RecordFile::Mode::Read);
    }
};

} // namespace wendra::bench
