/*
 * Builds the small installation that a test's Program works on, as files in the fixture's
 * temporary directory. The constructor only points the environment there and writes no files; a
 * test then calls WriteInstallation, or the single writers when it needs an incomplete or
 * inconsistent set.
 */
#include "support/program_fixture.h"

#include "platform/items.h"

namespace wendra::test {

std::vector<LanguageLine> DefaultLanguages() {
    return {{"Esperanto", "ES", "Esperant"},
            {"Dutch", "NL", "Dutch"},
            {"English", "EN", "English"},
            {"German", "DU", "German"},
            {"French", "FR", "French"}};
}

ProgramFixture::ProgramFixture() : Prog(Shell, Env) {
    // Path ends with a separator, which is cut off here.
    Env.ProgramDirectory = Dir.Path().substr(0, Dir.Path().size() - 1);
    Env.Vars["LANG"] = "en_GB.UTF-8";
}

void ProgramFixture::WriteLanguageList(const std::vector<LanguageLine>& languages, int count, bool withNotes) {
    ItemWriter w;
    // A negative count stands for the real number of languages. Any other value is written as
    // given, so a count of 3 with five languages still writes five lines.
    w.Number(count < 0 ? static_cast<long>(languages.size()) : count).EndLine();
    for (const auto& l : languages) {
        w.String(l.Name).String(l.Code).String(l.Base).EndLine();
        if (withNotes) Dir.Write(l.Base + ".INF", "1\r\n\"Family\"\r\n0\r\n0,\"\"\r\n#\r\n");
    }
    Dir.Write("VORTARO.GEG", w.Text());
}

void ProgramFixture::WriteGlyphFile(int records) {
    Dir.Write("UTEXT.TEK", std::string(static_cast<std::size_t>(records) * 49, '\0'));
}

void ProgramFixture::WriteMasterList(int records) {
    std::string text;
    for (int n = 1; n <= records; ++n) text += std::to_string(n) + ",0000,\"\"\r\n";
    Dir.Write("ALLCHAR.GEG", text);
}

// Both default sizes are 800, so the glyph file and the master list cover the same character
// numbers.
void ProgramFixture::WriteInstallation(const std::vector<LanguageLine>& languages) {
    WriteLanguageList(languages);
    WriteGlyphFile();
    WriteMasterList();
}

} // namespace wendra::test
