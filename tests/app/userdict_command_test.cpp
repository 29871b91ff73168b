/*
 * Imports word lists into a user dictionary and exports them again through RunUserDictCommand,
 * checking the exit code, the report and the files left behind. The fixture writes a whole
 * installation into a temporary folder and points WDR at it, so the lookup and export commands,
 * given the same environment, work on the dictionaries that the imports change. Within a test the
 * runs build on each other: a later count or file depends on what the earlier ones stored.
 */
#include "app/userdict_command.h"

#include "app/export_command.h"
#include "app/lookup_command.h"
#include "data/languages.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "support/dict_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wendra {
namespace {

class UserDictCommand : public ::testing::Test {
protected:
    UserDictCommand() {
        test::WriteDictionaryInstallation(f);
        auto languages = test::DefaultLanguages();
        languages.push_back({"Modern Greek", "NG", "Greek"});
        // Written after the installation, so that the list with the added code NG is the one in
        // place when a command runs.
        f.WriteLanguageList(languages);
        // The folder's path ends in a slash, which is cut off here; WDR is given without it.
        env.Vars["WDR"] = f.Dir.Path().substr(0, f.Dir.Path().size() - 1);
    }
    // Both texts are emptied first, so a check after a run sees what that run alone reported.
    int Run(std::vector<std::string> args) {
        out.clear();
        err.clear();
        return RunUserDictCommand(args, env, out, err);
    }
    // Uses strings of its own, so out and err still hold the last Run. The errors are appended to
    // the result, so a failed lookup shows its reason in the test's message.
    std::string Lookup(const std::string& from, const std::string& to, const std::string& word) {
        std::string o, e;
        RunLookupCommand({from, to, word}, env, o, e);
        o += e;
        return o;
    }
    test::ProgramFixture f;
    MapEnvironment env;
    std::string out, err;
};

// Greek translations go in from UTF-8, come out the same, and go in again unchanged into a
// new dictionary; the lookups find them both ways.
TEST_F(UserDictCommand, AnExportedDictionaryImportsBackTheSame) {
    // The words stand in the order in which the export writes them, so the files can be compared
    // whole.
    const std::string list = "domo\tσπίτι\nhundo\tσκύλος\n";
    ASSERT_EQ(Run({"import", "NG", f.Dir.Write("greek.tsv", list)}), 0) << err;
    EXPECT_EQ(out, "2 added, 0 skipped (not in the Esperanto dictionary), 0 already there.\n");
    ASSERT_EQ(Run({"export", "NG", f.Dir.Path() + "out.tsv"}), 0) << err;
    EXPECT_EQ(ReadTextFile(f.Dir.Path() + "out.tsv"), list);

    // A pair already stored is counted, not added a second time.
    EXPECT_EQ(Run({"import", "NG", f.Dir.Path() + "out.tsv"}), 0);
    EXPECT_EQ(out, "0 added, 0 skipped (not in the Esperanto dictionary), 2 already there.\n");
    // NG00.MDB holds the user dictionary of NG. With it gone, the next import has to make a new
    // one and counts both words as added again.
    std::filesystem::remove(f.Dir.Path() + "NG00.MDB");
    ASSERT_EQ(Run({"import", "NG", f.Dir.Path() + "out.tsv"}), 0) << err;
    EXPECT_EQ(out, "2 added, 0 skipped (not in the Esperanto dictionary), 0 already there.\n");
    ASSERT_EQ(Run({"export", "NG", f.Dir.Path() + "again.tsv"}), 0);
    EXPECT_EQ(ReadTextFile(f.Dir.Path() + "again.tsv"), list);
}

// The lookups of both directions find an imported word.
TEST_F(UserDictCommand, TheLookupsFindImportedWords) {
    // The line ends in a carriage return and a line feed; the lookup below expects "puppy"
    // followed directly by the line end, so neither may stick to the translation.
    ASSERT_EQ(Run({"import", "EN", f.Dir.Write("en.csv", "hundo,puppy\r\n")}), 0) << err;
    EXPECT_NE(Lookup("ES", "EN", "hundo").find("hundo\tpuppy\n"), std::string::npos) << Lookup("ES", "EN", "hundo");
    EXPECT_NE(Lookup("EN", "ES", "puppy").find("hundo"), std::string::npos) << Lookup("EN", "ES", "puppy");
}

// A StarDict dictionary from Esperanto, here the program's own export, gives the translations
// of its definitions.
TEST_F(UserDictCommand, AStarDictDictionaryFromEsperantoImportsItsTranslations) {
    std::string exportErr;
    ASSERT_EQ(RunExportCommand({"ES", "EN", "--format", "stardict", f.Dir.Path() + "sd"}, env, exportErr), 0);
    ASSERT_EQ(Run({"import", "NG", f.Dir.Path() + "sd/wendra-es-en.ifo"}), 0) << err;
    // Searching backwards from position 0 tests whether the report starts with this text; the
    // count of words already there is left open.
    EXPECT_EQ(out.rfind("13 added, 0 skipped", 0), 0u) << out << err;
    ASSERT_EQ(Run({"export", "NG", f.Dir.Path() + "out.tsv"}), 0);
    const std::string tsv = ReadTextFile(f.Dir.Path() + "out.tsv");
    // The senses of one headword come back as a single translation, with "; " between them and the
    // informal word in brackets.
    EXPECT_NE(tsv.find("hundo\tdog (informal: pooch); hound\n"), std::string::npos) << tsv;
    EXPECT_NE(tsv.find("banko\tbank\n"), std::string::npos) << tsv;
}

TEST_F(UserDictCommand, ARefusedFileChangesNothingAndWrongArgumentsSaySo) {
    f.Dir.Write("x.ifo", "not a dictionary");
    EXPECT_EQ(Run({"import", "NG", f.Dir.Path() + "x.ifo"}), 1);
    EXPECT_NE(err.find("nothing was imported"), std::string::npos) << err;
    EXPECT_FALSE(FileExists(f.Dir.Path() + "NG00.MDB"));
    // Relies on the refused import just above: since that made no dictionary, there is nothing to
    // export. Both failures give 1, against 2 for the wrong arguments below.
    EXPECT_EQ(Run({"export", "NG", f.Dir.Path() + "out.tsv"}), 1);
    EXPECT_NE(err.find("does not exist"), std::string::npos) << err;

    // The code ES is refused like an unknown one, though lookup and export accept it. No x.tsv is
    // written for these runs, and the message is still about the language, so the code is checked
    // before the file.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"import", "QQ", "x.tsv"}, "no language with the code \"QQ\""},
        {{"import", "ES", "x.tsv"}, "no language with the code \"ES\""},
        {{"merge", "NG", "x.tsv"}, "usage: wendra userdict"},
        {{"import", "NG"}, "usage: wendra userdict"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), 2) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

} // namespace
} // namespace wendra
