/*
 * Checks what the language information window shows for notes files written into the fixture's
 * directory. The files have to be in place before Open is called, since that call shows the window
 * and the tests inspect its lists and labels directly afterwards. Messages raised on the way are
 * read back from the fixture's shell. The last test needs no window.
 */
#include "browse/lang_info.h"

#include "app/window_registry.h"
#include "browse/sh_char_sets.h"
#include "data/languages.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace wendra::test {
namespace {

class LangInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.WriteInstallation();
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin);
    }
    // InfoLanguage is set before Show because it tells the window which language to present.
    LangInfo& Open(const std::string& code) {
        f.Prog.InfoLanguage = LanguageRowOf(f.Prog.Data, code);
        return *static_cast<LangInfo*>(f.Prog.Windows.Show(WindowKind::LangInfo));
    }
    ProgramFixture f;
};

TEST_F(LangInfoTest, ShowsTheSectionsOfTheNotes) {
    f.Dir.Write("LATIN1.NTT", "\"Latin-1 (ISO 8859-1)\",0\r\n*\r\n");
    // MISSING has no table written here and CP1252 is marked 1 instead of 0; neither reaches the
    // list.
    f.Dir.Write("Dutch.INF", "2\r\n\"Indo-European\"\r\n\"Germanic\"\r\n"
                             "4\r\n\"ALLCHAR\",0\r\n\"LATIN1\",0\r\n\"MISSING\",0\r\n\"CP1252\",1\r\n"
                             "2,\"worldwide\"\r\n\"A territory with a name of more than thirty letters\",0\r\n"
                             "\"Suriname\",5\r\n#course\r\n");
    LangInfo& w = Open("NL");
    EXPECT_EQ(w.Caption, "Language information");
    EXPECT_EQ(w.Taal.Caption, "Dutch");
    EXPECT_EQ(w.Affil.Items, (std::vector<std::string>{"Indo-European", "Germanic"}));
    EXPECT_EQ(w.Charsets.Items, (std::vector<std::string>{"Unicode", "Latin-1 (ISO 8859-1)"}));
    EXPECT_EQ(w.Status.Caption, "Status worldwide");
    ASSERT_EQ(w.Regios.Items.size(), 2u);
    // Names are cut or padded to 30 characters: Suriname has 8 letters and gets 22 blanks.
    EXPECT_EQ(w.Regios.Items[0], "A territory with a name of mor" + std::string("Official language"));
    EXPECT_EQ(w.Regios.Items[1], "Suriname" + std::string(22, ' ') + "Extinct");
    EXPECT_TRUE(w.VocSize.Enabled);
    EXPECT_TRUE(w.UserDict.Enabled);
}

TEST_F(LangInfoTest, NoTerritoriesLeaveTheStatusLabelAndEsperantoHasNoCounts) {
    LangInfo& w = Open("ES");
    EXPECT_EQ(w.Status.Caption, "Status");
    EXPECT_TRUE(w.Regios.Items.empty());
    EXPECT_FALSE(w.VocSize.Enabled);
    EXPECT_FALSE(w.UserDict.Enabled);
}

TEST_F(LangInfoTest, AMalformedNotesFileGivesAMessageAndEmptyLists) {
    // Five branches are announced but one follows, so reading runs out and even that one is not
    // listed.
    f.Dir.Write("Dutch.INF", "5\r\n\"only one branch\"\r\n");
    LangInfo& w = Open("NL");
    ASSERT_FALSE(f.Shell.Messages.empty());
    EXPECT_NE(f.Shell.Messages.back().Text.find("Dutch.INF"), std::string::npos);
    EXPECT_TRUE(w.Affil.Items.empty());
    EXPECT_EQ(w.Taal.Caption, "Dutch");
}

TEST_F(LangInfoTest, TheEntryCountsComeFromTheFileLengths) {
    // Records take 10 bytes: 10010 / 10 = 1001, less the reserved first entry, gives 1000. The
    // index reserves none, so 5000 / 10 = 500.
    f.Dir.Write("Dutch.VO0", std::string(10010, '\0'));
    f.Dir.Write("Dutch.ES0", std::string(5000, '\0'));
    LangInfo& w = Open("NL");
    w.VocSizeClick();
    ASSERT_FALSE(f.Shell.Messages.empty());
    EXPECT_EQ(f.Shell.Messages.back().Title, "Number of entries for Dutch");
    EXPECT_EQ(f.Shell.Messages.back().Text, "Dutch - Esperanto: 500\r\nEsperanto - Dutch: 1000");
}

TEST(CodeLabel, UsesTheNameBeforeItsBracket) {
    EXPECT_EQ(CodeLabelOf("Latin-1 (ISO 8859-1)"), "Latin-1 value:");
    EXPECT_EQ(CodeLabelOf("KOI8-R"), "KOI8-R value:");
}

} // namespace
} // namespace wendra::test
