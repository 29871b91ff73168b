#include "app/export_command.h"

#include "platform/file_checks.h"
#include "platform/files.h"
#include "support/dict_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace wendra {
namespace {

class ExportCommand : public ::testing::Test {
protected:
    ExportCommand() {
        test::WriteDictionaryInstallation(f);
        f.Dir.Write("EXPORT.GEG", "2\r\n\"Unicode\",\"ALLCHAR\"\r\n\"Unicode (UTF-8)\",\"UTF8\"\r\n");
        env.Vars["WDR"] = f.Dir.Path().substr(0, f.Dir.Path().size() - 1);
        env.Vars["LANG"] = "C";
    }
    int Run(std::vector<std::string> args) {
        err.clear();
        return RunExportCommand(args, env, err);
    }
    std::string Out() { return f.Dir.Path() + "list.tsv"; }
    test::ProgramFixture f;
    MapEnvironment env;
    std::string err;
};

TEST_F(ExportCommand, WritesATabSeparatedListAndSaysSoByItsStatus) {
    EXPECT_EQ(Run({"ES", "EN", "--format", "tsv", Out()}), 0) << err;
    const std::string text = ReadTextFile(Out());
    EXPECT_NE(text.find("hundo\tdog;hound\tinformal: pooch; \n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Wordlist"), std::string::npos);
}

// The list is read from the dictionary files: the glyph font is not opened, the master list
// of the characters is still checked.
TEST_F(ExportCommand, RunsWithoutTheGlyphFontButNotWithoutTheCharacterList) {
    std::filesystem::remove(f.Dir.Path() + "UTEXT.TEK");
    EXPECT_EQ(Run({"NL", "EN", "--format", "tsv", Out()}), 0) << err;
    EXPECT_NE(ReadTextFile(Out()).find("hond\tdog;hound\tinformal: pooch; \n"), std::string::npos);
    std::filesystem::remove(f.Dir.Path() + "ALLCHAR.GEG");
    EXPECT_EQ(Run({"NL", "EN", "--format", "tsv", f.Dir.Path() + "other.tsv"}), 2);
    EXPECT_NE(err.find("ALLCHAR.GEG"), std::string::npos) << err;
    EXPECT_FALSE(FileExists(f.Dir.Path() + "other.tsv"));
}

// The third column holds each translation's remark in the order of the translations, through
// Esperanto over the lines of all its headwords, and stays there, empty, where no translation
// has one or the language has no database.
TEST_F(ExportCommand, ATabSeparatedListHasTheRemarksOfTheTranslationsInAThirdColumn) {
    test::AddUneditedLanguage(f); // Testish: hundo -> hunt (via English) and dogge (no remark)
    test::AddTranslationRemark(f, "English", "arbo", "tree", "the plant");
    struct Case {
        std::string From, To;
        std::vector<std::string> Lines;
    } cases[] = {
        {"ES", "XX", {"hundo\thunt;dogge\tvia English; \n"}},
        {"NL", "XX", {"hond\thunt;dogge\tvia English; \n"}},
        {"NL",
         "EN",
         {"hond\tdog;hound\tinformal: pooch; \n",
          "ding\tcat; tree; book; apple; beautiful; go\t; the plant; ; ; ; \n"}},
        {"ES", "EN", {"arbo\ttree\tthe plant\n", "granda\tbig;large;great\t\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.From + " " + c.To);
        ASSERT_EQ(Run({c.From, c.To, "--format", "tsv", Out()}), 0) << err;
        const std::string text = ReadTextFile(Out());
        for (const std::string& line : c.Lines) EXPECT_NE(text.find(line), std::string::npos) << line << text;
    }
    std::filesystem::remove(f.Dir.Path() + "Testish.MDB");
    ASSERT_EQ(Run({"ES", "XX", "--format", "tsv", Out()}), 0) << err;
    EXPECT_EQ(ReadTextFile(Out()), "hundo\thunt;dogge\t\n");
}

// A national language twice is the list into Esperanto within it, as the lookup reads it.
TEST_F(ExportCommand, OneLanguageTwiceWritesTheListIntoEsperanto) {
    ASSERT_EQ(Run({"NL", "ES", "--format", "tsv", Out()}), 0) << err;
    const std::string into = ReadTextFile(Out());
    EXPECT_NE(into.find("hond\thundo"), std::string::npos) << into;
    const std::string same = f.Dir.Path() + "same.tsv";
    ASSERT_EQ(Run({"NL", "NL", "--format", "tsv", same}), 0) << err;
    EXPECT_EQ(ReadTextFile(same), into);
}

// The list replaces only a regular file: a link, a FIFO or a folder of that name stays.
TEST_F(ExportCommand, WrongArgumentsAndUnknownNamesFailWithAMessage) {
    struct Case {
        std::vector<std::string> Args;
        int Status;
        std::string Said;
    } cases[] = {
        {{"ES", "EN"}, 2, "usage"},
        {{"ES", "XX", "out.txt"}, 2, "no language with the code \"XX\""},
        {{"ES", "EN", "--charset", "NOSUCH", "out.txt"}, 2, "no character set NOSUCH"},
        {{"ES", "EN", "--format", "3C", "out.txt"}, 2, "unknown format 3C"},
        {{"ES", "ES", "out.txt"}, 2, "wendra: You cannot select Esperanto here.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Said);
        EXPECT_EQ(Run(c.Args), c.Status);
        EXPECT_NE(err.find(c.Said), std::string::npos) << err;
    }
    EXPECT_FALSE(FileExists(f.Dir.Path() + "out.txt"));
}

} // namespace
} // namespace wendra
