/*
 * Runs the export command for a pair of languages in process, on a small dictionary installation,
 * and reads the written files back as text. Run() passes the arguments with the fixture's
 * environment and keeps the message of the last call, so a test checks the exit status first and
 * then the files or the message. The status is 0 for success, 1 when the output cannot be written
 * to the given place and 2 when the languages are not acceptable.
 */
#include "app/export_command.h"

#include "platform/files.h"
#include "support/dict_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wendra {
namespace {

class PairExport : public ::testing::Test {
protected:
    PairExport() {
        test::WriteDictionaryInstallation(f);
        // Passed without its closing separator, as a user would set it. The program appends one
        // itself.
        env.Vars["WDR"] = f.Dir.Path().substr(0, f.Dir.Path().size() - 1);
        env.Vars["LANG"] = "C";
    }
    int Run(std::vector<std::string> args) {
        // Emptied first, so that a message checked afterwards belongs to this run.
        err.clear();
        return RunExportCommand(args, env, err);
    }
    test::ProgramFixture f;
    MapEnvironment env;
    std::string err;
};

// The five columns, one record per translation, with the remarks of the translation table and
// the homonyms as the lookup numbers them.
TEST_F(PairExport, CsvHasOneRecordPerTranslationInTheDocumentedColumns) {
    ASSERT_EQ(Run({"NL", "EN", "--format", "csv", f.Dir.Path() + "nl-en.csv"}), 0) << err;
    const std::string csv = ReadTextFile(f.Dir.Path() + "nl-en.csv");
    // A missing remark still leaves its column, so such a record ends in a comma. The raised 1
    // after banko is the number that tells homonyms apart.
    for (const char* record : {"hond,dog,hundo,noun,informal: pooch\r\n", "hond,hound,hundo,noun,\r\n",
                               "oever,shore,banko\u00b9,noun,[of a river]\r\n", "ding,go,iri,intransitive verb,\r\n"})
        EXPECT_NE(csv.find(record), std::string::npos) << record << csv;
    EXPECT_EQ(csv.find("source word"), std::string::npos); // no header line

    // Into Esperanto the translation is the Esperanto headword, not the source word again.
    ASSERT_EQ(Run({"NL", "ES", "--format", "csv", f.Dir.Path() + "nl-es.csv"}), 0) << err;
    EXPECT_NE(ReadTextFile(f.Dir.Path() + "nl-es.csv").find("hond,hundo,hundo,noun,\r\n"), std::string::npos)
        << ReadTextFile(f.Dir.Path() + "nl-es.csv");
}

// From Esperanto: the headwords of the target's entries, the homonyms under one word, and the
// forms of the regular tables in the .syn.
TEST_F(PairExport, StarDictHasItsFourFilesAndTheEsperantoFormsAsSynonyms) {
    // Neither of the two directory levels exists yet, so the command has to create both.
    const std::string dir = f.Dir.Path() + "new/stardict";
    ASSERT_EQ(Run({"ES", "EN", "--format", "stardict", dir}), 0) << err;
    for (const char* ext : {".ifo", ".idx", ".dict.dz", ".syn"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/wendra-es-en" + ext)) << ext;
    const std::string ifo = ReadTextFile(dir + "/wendra-es-en.ifo");
    EXPECT_NE(ifo.find("bookname=Wendra ES-EN\n"), std::string::npos) << ifo;
    EXPECT_NE(ifo.find("sametypesequence=m\n"), std::string::npos);
    const std::string idx = ReadTextFile(dir + "/wendra-es-en.idx");
    // The length of 6 takes in the zero byte that ends a headword in the index, so a longer word
    // that merely starts with banko does not match.
    EXPECT_NE(idx.find(std::string("banko\0", 6)), std::string::npos);
    EXPECT_EQ(idx.find("banko\u00b9"), std::string::npos); // the homonyms are one word
    const std::string syn = ReadTextFile(dir + "/wendra-es-en.syn");
    // Inflected forms that are no headwords themselves: hundojn is the plural accusative of hundo,
    // faris the past tense of fari. The zero byte added in the search ties the match to the end of
    // the form.
    for (const char* form : {"hundojn", "faris", "grandajn"})
        EXPECT_NE(syn.find(std::string(form) + '\0'), std::string::npos) << form;
}

TEST_F(PairExport, DictdWritesItsIndexAndTextAndRefusesADirectoryThatIsAFile) {
    ASSERT_EQ(Run({"NL", "EN", "--format", "dictd", f.Dir.Path() + "dictd"}), 0) << err;
    const std::string index = ReadTextFile(f.Dir.Path() + "dictd/wendra-nl-en.index");
    EXPECT_EQ(index.rfind("00databaseinfo\t", 0), 0u) << index;
    // The line break and the tab enclose the whole headword. This can rely on a preceding line
    // because the index opens with the database entry checked above.
    EXPECT_NE(index.find("\nhond\t"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(f.Dir.Path() + "dictd/wendra-nl-en.dict.dz"));

    f.Dir.Write("plain", "not a directory");
    EXPECT_EQ(Run({"NL", "EN", "--format", "dictd", f.Dir.Path() + "plain"}), 1);
    EXPECT_NE(err.find("is not a directory"), std::string::npos) << err;
    // The refusal must leave the file that stands in the way as it was.
    EXPECT_EQ(ReadTextFile(f.Dir.Path() + "plain"), "not a directory");
}

TEST_F(PairExport, UnknownLanguagesAndOneLanguageAloneFailWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"NL", "QQ", "--format", "csv", "x.csv"}, "no language with the code \"QQ\""},
        {{"NL", "-", "--format", "csv", "x.csv"}, "takes two different languages"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), 2) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

} // namespace
} // namespace wendra
