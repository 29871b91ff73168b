#pragma once
// A Program over a tiny installation in a temporary directory, with the fake shell and a
// fixed environment. Tests write what they need with the helpers.

#include "app/program.h"
#include "support/fake_shell.h"
#include "support/temp_dir.h"

#include <string>
#include <utility>
#include <vector>

namespace wendra::test {

struct LanguageLine {
    std::string Name, Code, Base;
};

// The languages most tests use: Esperanto, Dutch, English, German, French.
std::vector<LanguageLine> DefaultLanguages();

class ProgramFixture {
public:
    ProgramFixture();

    TempDir Dir;
    FakeShell Shell;
    MapEnvironment Env;
    Program Prog;

    // Writes VORTARO.GEG with `count` (default: the number of lines) and a notes file for each
    // language unless `withNotes` is false.
    void WriteLanguageList(const std::vector<LanguageLine>& languages, int count = -1, bool withNotes = true);
    // Writes a glyph font of `records` empty 49-byte records.
    void WriteGlyphFile(int records = 800);
    // A master list of `records` characters without Unicode values.
    void WriteMasterList(int records = 800);
    // Language list, notes and glyph file: a complete minimal installation.
    void WriteInstallation(const std::vector<LanguageLine>& languages = DefaultLanguages());
};

} // namespace wendra::test
