/*
 * Runs the languages command in-process against a small dictionary installation and compares its
 * exit status, standard output and error text with exact expectations. The fixture builds the
 * installation and points WDR at it; a test may then rewrite the language list before calling Run,
 * which leaves the results in out and err for the checks that follow.
 */
#include "app/languages_command.h"

#include "platform/environment.h"
#include "support/dict_fixture.h"
#include "support/json_schema.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// GoogleTest builds a new fixture for each test, so a language list rewritten in one does not
// reach the next.
class LanguagesCommand : public ::testing::Test {
protected:
    LanguagesCommand() {
        test::WriteDictionaryInstallation(f);
        // Path() ends in a slash; WDR is given the folder without it.
        env.Vars["WDR"] = f.Dir.Path().substr(0, f.Dir.Path().size() - 1);
    }
    int Run(std::vector<std::string> args) {
        // Emptied first, so the checks after a call see the output of that call alone.
        out.clear();
        err.clear();
        const int status = RunLanguagesCommand(args, env, out, err);
        json.AddIfJson(args, out);
        return status;
    }
    test::ProgramFixture f;
    MapEnvironment env;
    std::string out, err;
    test::SchemaCheckedOutputs json{"languages.schema.json"};
};

// Esperanto counts the rows of its table, another language the words of its index; a language
// of the list without files has none, and each shows the script it is written in.
TEST_F(LanguagesCommand, ListsEachLanguageWithItsScriptAndHeadwords) {
    auto languages = test::DefaultLanguages();
    languages.push_back({"Russian", "RU", "Russian"});
    languages.push_back({"Modern Greek", "NG", "Greek"});
    // Russian and Greek get a line in the list but no dictionary files, hence their count of 0
    // below.
    f.WriteLanguageList(languages);
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(out, "ES\tEsperanto\tlatin\t18\n"
                   "NL\tDutch\tlatin\t17\n"
                   "EN\tEnglish\tlatin\t19\n"
                   "DU\tGerman\tlatin\t3\n"
                   "FR\tFrench\tlatin\t4\n"
                   "RU\tRussian\tcyrillic\t0\n"
                   "NG\tModern Greek\tgreek\t0\n");
    EXPECT_EQ(Run({"--json"}), 0);
    EXPECT_EQ(out, "[\n"
                   R"(  {"code": "ES", "name": "Esperanto", "script": "latin", "headwords": 18},)"
                   "\n"
                   R"(  {"code": "NL", "name": "Dutch", "script": "latin", "headwords": 17},)"
                   "\n"
                   R"(  {"code": "EN", "name": "English", "script": "latin", "headwords": 19},)"
                   "\n"
                   R"(  {"code": "DU", "name": "German", "script": "latin", "headwords": 3},)"
                   "\n"
                   R"(  {"code": "FR", "name": "French", "script": "latin", "headwords": 4},)"
                   "\n"
                   R"(  {"code": "RU", "name": "Russian", "script": "cyrillic", "headwords": 0},)"
                   "\n"
                   R"(  {"code": "NG", "name": "Modern Greek", "script": "greek", "headwords": 0})"
                   "\n]\n");
}

// A name of the list is 8-bit Western text; it is printed in UTF-8.
TEST_F(LanguagesCommand, AnEightBitNameIsPrintedInUtf8) {
    // The literal is split because a hex escape takes in every hex digit after it, and the "a" of
    // "ais" is one. French still counts 4 headwords under the changed name, so its files are not
    // found by that name.
    f.WriteLanguageList({{"Esperanto", "ES", "Esperant"},
                         {"Fran\xe7"
                          "ais",
                          "FR", "French"}});
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(out, "ES\tEsperanto\tlatin\t18\nFR\tFran\xc3\xa7"
                   "ais\tlatin\t4\n");
}

TEST_F(LanguagesCommand, UsageAndAMissingInstallation) {
    EXPECT_EQ(Run({"--help"}), 0);
    // rfind with position 0 matches only at the start of the text.
    EXPECT_EQ(out.rfind("usage: wendra languages", 0), 0u);
    EXPECT_EQ(Run({"NL"}), 2);
    EXPECT_EQ(err.rfind("wendra languages: unexpected argument \"NL\"\n", 0), 0u) << err;
    EXPECT_EQ(Run({"--bogus"}), 2);
    EXPECT_EQ(err.rfind("wendra languages: unknown option \"--bogus\"\n", 0), 0u) << err;
    // WDR still names a good installation here, so the error shows that --data-dir goes before it.
    EXPECT_EQ(Run({"--data-dir", "/nonexistent/wendra"}), 2);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("/nonexistent/wendra/VORTARO.GEG"), std::string::npos) << err;
}

} // namespace
} // namespace wendra
