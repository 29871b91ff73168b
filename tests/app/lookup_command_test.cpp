#include "app/lookup_command.h"

#include "platform/database.h"
#include "support/dict_fixture.h"
#include "support/json_schema.h"
#include "support/output_targets.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace wendra {
namespace {

class LookupCommand : public ::testing::Test {
protected:
    LookupCommand() {
        test::WriteDictionaryInstallation(f);
        env.Vars["WDR"] = f.Dir.Path().substr(0, f.Dir.Path().size() - 1);
        env.Vars["LANG"] = "C";
    }
    int Run(std::vector<std::string> args) {
        out.clear();
        err.clear();
        const int status = RunLookupCommand(args, env, out, err);
        json.AddIfJson(args, out);
        return status;
    }
    test::ProgramFixture f;
    MapEnvironment env;
    std::string out, err;
    test::SchemaCheckedOutputs json{"lookup.schema.json"};
};

TEST_F(LookupCommand, PrintsEachResultAsHeadwordAndTranslations) {
    EXPECT_EQ(Run({"NL", "EN", "huis", "ding"}), 0);
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), "domo\thouse\n");
    // "ding" has seven results, each on its line; akvo has no English.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 8);
    EXPECT_NE(out.find("akvo\t?"), std::string::npos);
    EXPECT_EQ(err, "");
}

// Each numbered homonym is printed under its own headword (with the homonym digit).
TEST_F(LookupCommand, EsperantoWordsAndTheirBaseForms) {
    EXPECT_EQ(Run({"ES", "EN", "hundojn", "banko"}), 0);
    EXPECT_EQ(out, "hundo\tdog; hound\nbanko\tbank\nbanko\u00b9\tshore\nbanko\u00b2\tsandbank\n");
}

// The details of a homonym line are those of its own headword: banko1 has a remark on
// "shore", and banko2 is given another word class here.
TEST_F(LookupCommand, JsonGivesEachHomonymItsOwnRemarksAndPartOfSpeech) {
    {
        Database esp = Database::Open(f.Dir.File("ESPERANT.MDB"));
        Table t = esp.OpenTable("Esperanto");
        t.SetIndex("Entry");
        t.Seek("=", FieldValue("banko2"));
        ASSERT_FALSE(t.NoMatch());
        t.Edit();
        t.SetField("Type", FieldValue(3));
        t.SetField("SubType", FieldValue(1));
        t.Update();
    }
    EXPECT_EQ(Run({"--json", "ES", "EN", "banko"}), 0);
    EXPECT_EQ(
        out,
        "[\n"
        R"(  {"word": "banko", "found": true, "results": [)"
        R"({"headword": "banko", "translations": ["bank"], "remarks": [""], "partOfSpeech": "noun", "inTarget": true}, )"
        "{\"headword\": \"banko\u00b9\", "
        R"("translations": ["shore"], "remarks": ["[of a river]"], "partOfSpeech": "noun", "inTarget": true}, )"
        "{\"headword\": \"banko\u00b2\", "
        R"("translations": ["sandbank"], "remarks": [""], "partOfSpeech": "intransitive verb", "inTarget": true}]})"
        "\n]\n");
}

// The program that exits when the output is complete is told so once, with the status and
// all the output, while the dictionary is still open; usage errors have nothing open.
TEST_F(LookupCommand, TellsWhenTheOutputIsCompleteBeforeClosing) {
    struct Case {
        std::vector<std::string> Args;
        int Status;
        int Calls;
    };
    const Case cases[] = {{{"ES", "EN", "hundo", "kato"}, 0, 1}, {{"ES", "EN", "xyzzy"}, 1, 1}, {{"ES", "EN"}, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args.size() > 2 ? c.Args[2] : "usage");
        out.clear();
        err.clear();
        int calls = 0;
        std::string outThen, errThen;
        int status = RunLookupCommand(c.Args, env, out, err, [&](int done) {
            ++calls;
            EXPECT_EQ(done, c.Status);
            outThen = out;
            errThen = err;
        });
        EXPECT_EQ(status, c.Status);
        EXPECT_EQ(calls, c.Calls);
        if (calls) {
            EXPECT_EQ(outThen, out);
            EXPECT_EQ(errThen, err);
        }
    }
}

TEST_F(LookupCommand, EveryModeInOneCallKeepsTheOrderOfTheWords) {
    struct Case {
        std::vector<std::string> Args;
        int Status;
        std::string Out, Err;
    };
    const Case cases[] = {
        // The standard spelling of the Dutch word first.
        {{"NL", "EN", "hondt"}, 0, "hundo\tdog; hound\n", ""},
        // Into Esperanto: the headword and the line of the source language.
        {{"EN", "ES", "dog"}, 0, "hundo\tdog; hound\n", ""},
        // One word found is enough for status 0; the others say why they were not.
        {{"ES", "EN", "xyzzy", "kato", "akvo", "domo"},
         0,
         "kato\tcat\ndomo\thouse\n",
         "No translations found.\nNo translations found.\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.Args), c.Status) << c.Args[2];
        EXPECT_EQ(out, c.Out) << c.Args[2];
        EXPECT_EQ(err, c.Err) << c.Args[2];
    }
}

TEST_F(LookupCommand, NothingFoundGivesStatusOneAndTheMessageOnTheErrorStream) {
    EXPECT_EQ(Run({"ES", "EN", "xyzzy"}), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "No translations found.\n");
    EXPECT_EQ(Run({"NL", "EN", "qqq"}), 1);
    EXPECT_EQ(err, "Unable to translate this word into the destination language.\n");
    // An empty word is said to be so.
    EXPECT_EQ(Run({"NL", "EN", ""}), 1);
    EXPECT_EQ(err, "There is no word to look up in \"\".\n");
}

// A headword the target lacks ("?") is no translation: alone it gives status 1, and JSON gives
// it no translations and says it is not in the target.
TEST_F(LookupCommand, AHeadwordWithoutATranslationInTheTargetIsNoSuccess) {
    EXPECT_EQ(Run({"NL", "EN", "water"}), 1);
    EXPECT_EQ(out, "akvo\t?\n");
    EXPECT_EQ(err, "");
    EXPECT_EQ(Run({"--json", "NL", "EN", "water"}), 1);
    EXPECT_EQ(out, "[\n"
                   R"(  {"word": "water", "found": true, "results": [)"
                   R"({"headword": "akvo", "translations": [], "remarks": [""], "partOfSpeech": "noun", )"
                   R"("inTarget": false}]})"
                   "\n]\n");
    EXPECT_EQ(Run({"NL", "EN", "water", "huis"}), 0);
    EXPECT_EQ(out, "akvo\t?\ndomo\thouse\n");
}

TEST_F(LookupCommand, JsonCarriesTranslationsRemarksAndPartOfSpeech) {
    EXPECT_EQ(Run({"--json", "ES", "EN", "hundo", "xyzzy"}), 0);
    EXPECT_NE(
        out.find(
            R"({"word": "hundo", "found": true, "results": [{"headword": "hundo", "translations": ["dog", "hound"], "remarks": ["informal: pooch", ""], "partOfSpeech": "noun", "inTarget": true}]})"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find(R"({"word": "xyzzy", "found": false, "message": "No translations found.", "results": []})"),
              std::string::npos)
        << out;
}

// The whole output: an array with each word's object on a line of its own, the fields in the
// order and with the spacing that callers read.
TEST_F(LookupCommand, JsonIsAnArrayOfOneObjectPerLine) {
    const std::string hundo = R"({"headword": "hundo", "translations": ["dog", "hound"], )"
                              R"("remarks": ["informal: pooch", ""], "partOfSpeech": "noun", "inTarget": true})";
    EXPECT_EQ(Run({"--json", "ES", "EN", "hundojn", "xyzzy", "domo"}), 0);
    EXPECT_EQ(out,
              "[\n"
              R"(  {"word": "hundojn", "found": true, "results": [)" +
                  hundo + "]},\n" +
                  R"(  {"word": "xyzzy", "found": false, "message": "No translations found.", "results": []},)"
                  "\n"
                  R"(  {"word": "domo", "found": true, "results": [{"headword": "domo", "translations": ["house"], )"
                  R"("remarks": [""], "partOfSpeech": "noun", "inTarget": true}]})"
                  "\n"
                  "]\n");
    EXPECT_EQ(Run({"--json", "EN", "ES", "dog"}), 0);
    EXPECT_EQ(out, "[\n"
                   R"(  {"word": "dog", "found": true, "results": [)" +
                       hundo + "]}\n]\n");
}

// Words come from the command line as any bytes: they are written back escaped, and bytes
// that are not UTF-8 become U+FFFD, so that every line stays valid JSON.
TEST_F(LookupCommand, JsonEscapesTheWordsAsGiven) {
    struct Case {
        std::string Word;
        std::string Json;
        std::string Suggestions = ""; // the words near it, as JSON gives them
    } cases[] = {
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"tab\there", R"("tab\there")"},
        {"bell\x07", R"("bell\u0007")", R"("suggestions": ["bela"], )"},
        {"\xC4\x89"
         "evalo \xF0\x9F\x98\x80",
         "\"\xC4\x89"
         "evalo \xF0\x9F\x98\x80\""},
        {"Niccol\xF2", "\"Niccol\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        EXPECT_EQ(Run({"--json", "ES", "EN", c.Word}), 1);
        EXPECT_EQ(out, "[\n  {\"word\": " + c.Json + R"(, "found": false, "message": "No translations found.", )" +
                           c.Suggestions +
                           R"("results": []})"
                           "\n]\n");
    }
}

// Options may stand anywhere, with their value after "=" or as the next word; after "--"
// every word is a word to look up.
TEST_F(LookupCommand, OptionsAnywhereAndTheEndOfTheOptions) {
    EXPECT_EQ(Run({"ES", "EN", "hundo", "--json"}), 0);
    EXPECT_EQ(out.rfind("[\n", 0), 0u);
    const std::string json = out;
    EXPECT_EQ(Run({"--json", "ES", "--output", "latin", "EN", "hundo"}), 0);
    EXPECT_EQ(out, json);
    EXPECT_EQ(Run({"--output=phonetic", "--json", "ES", "EN", "hundo"}), 0);
    EXPECT_EQ(out, json);
    ::setenv("POSIXLY_CORRECT", "1", 1); // the order stays free
    EXPECT_EQ(Run({"ES", "EN", "hundo", "--json"}), 0);
    ::unsetenv("POSIXLY_CORRECT");
    EXPECT_EQ(out, json);
    EXPECT_EQ(Run({"ES", "EN", "--", "--json"}), 1);
    EXPECT_EQ(out.find('['), std::string::npos);
    EXPECT_EQ(Run({"--json", "ES", "EN", "hundo", "--output=greek"}), 2);
    EXPECT_EQ(err.rfind("wendra: --output takes latin or phonetic\n", 0), 0u);
}

TEST_F(LookupCommand, UsageAndUnknownCodes) {
    EXPECT_EQ(Run({"NL", "EN"}), 2);
    EXPECT_NE(err.find("usage"), std::string::npos);
    EXPECT_EQ(Run({"NL", "XX", "huis"}), 2);
    EXPECT_NE(err.find("\"XX\""), std::string::npos);
    // Esperanto twice is refused before any file is opened.
    EXPECT_EQ(Run({"ES", "ES", "hundo"}), 2);
    EXPECT_EQ(err, "wendra: You cannot select Esperanto here.\n");
    EXPECT_EQ(out, "");
}

// A national language twice looks up into Esperanto within it, as the dictionary window does.
TEST_F(LookupCommand, OneLanguageTwiceLooksUpIntoEsperanto) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"NL", "huis", "hond"}, std::vector<std::string>{"EN", "dog", "house"}}) {
        SCOPED_TRACE(words[0]);
        for (const bool json : {false, true}) {
            std::vector<std::string> into{words[0], "ES", words[1], words[2]};
            if (json) into.insert(into.begin(), "--json");
            ASSERT_EQ(Run(into), 0) << err;
            const std::string expected = out;
            EXPECT_NE(expected.find("domo"), std::string::npos);
            into[json ? 2 : 1] = words[0];
            EXPECT_EQ(Run(into), 0) << err;
            EXPECT_EQ(out, expected);
            EXPECT_EQ(err, "");
        }
    }
}

TEST_F(LookupCommand, PatternsPrintTheirMatchesInEveryDirection) {
    // From Esperanto the headwords are matched; "Hundo" sorts before hundo.
    EXPECT_EQ(Run({"ES", "EN", "hund*"}), 0);
    EXPECT_EQ(out, "hundo\tdog; hound\n");
    EXPECT_EQ(Run({"ES", "EN", "?ato", "b*o?"}), 0);
    EXPECT_EQ(out, "kato\tcat\nbanko\u00b9\tshore\nbanko\u00b2\tsandbank\n");
    // A capital that nothing fits is tried in small letters.
    EXPECT_EQ(Run({"ES", "EN", "Kat*"}), 0);
    EXPECT_EQ(out, "kato\tcat\n");
    // Into Esperanto the language's words are matched, through the dictionary window.
    EXPECT_EQ(Run({"NL", "ES", "h*"}), 0);
    EXPECT_EQ(out, "hundo\thond\ndomo\thuis\n");
    EXPECT_EQ(Run({"ES", "EN", "zzz*"}), 1);
    EXPECT_EQ(err, "There were no words found with this pattern.\n");
    EXPECT_EQ(Run({"--json", "NL", "ES", "*ui?"}), 0);
    EXPECT_NE(out.find(R"({"word": "*ui?", "found": true, "results": [{"headword": "domo", "translations": ["huis"])"),
              std::string::npos)
        << out;
}

TEST_F(LookupCommand, TheOutputChoiceIsCheckedAndNamedWhenNotOffered) {
    EXPECT_EQ(Run({"--output", "greek", "ES", "EN", "hundo"}), 2);
    EXPECT_NE(err.find("--output takes latin or phonetic"), std::string::npos);
    EXPECT_EQ(Run({"--output=phonetic", "ES", "EN", "hundo"}), 0);
    EXPECT_EQ(out, "hundo\tdog; hound\n");
    EXPECT_NE(err.find("not offered in phonetic letters"), std::string::npos);
}

// The output is handed on word by word: what each flush takes, put together, is the output
// of a run without flushes, and the first word's output is out before the last word is looked up.
TEST_F(LookupCommand, TheOutputGoesOutWordByWord) {
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "text");
        std::vector<std::string> args = {"NL", "EN", "huis", "ding", "boom"};
        if (json) args.insert(args.begin(), "--json");
        ASSERT_EQ(Run(args), 0);
        const std::string whole = out;
        std::vector<std::string> pieces;
        out.clear();
        RunLookupCommand(args, env, out, err, {}, [&](std::string& o, std::string& e) {
            pieces.push_back(o);
            o.clear();
            e.clear();
        });
        ASSERT_EQ(pieces.size(), 3u);
        EXPECT_NE(pieces[0].find("house"), std::string::npos) << pieces[0];
        std::string joined;
        for (const auto& p : pieces) joined += p;
        EXPECT_EQ(joined + out, whole);
    }
}

// A damaged installation file is named in its own message instead of a word not found, and a
// user dictionary that is no file is said and left out while the lookup goes on.
TEST_F(LookupCommand, DamagedFilesAreNamedAndAUserDictionaryThatIsNoFileIsLeftOut) {
    namespace fs = std::filesystem;
    auto empty = [](const std::string& path) { std::ofstream(path, std::ios::trunc); };
    struct Case {
        const char* Name;
        std::function<void(const std::string& dir)> Damage;
        int Status;
        const char* Said;
    } cases[] = {
        {"an empty index file", [&](const std::string& d) { empty(d + "Dutch.ES0"); }, 2, "Dutch.ES0"},
        {"an empty language database", [&](const std::string& d) { empty(d + "Dutch.MDB"); }, 2, "Dutch.MDB is empty"},
        {"a user dictionary that is a folder", [](const std::string& d) { fs::create_directory(d + "NL00.MDB"); }, 0,
         "NL00.MDB is not a file"},
        {"a user dictionary that is a FIFO", [](const std::string& d) { ::mkfifo((d + "NL00.MDB").c_str(), 0600); }, 0,
         "NL00.MDB is not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ProgramFixture g;
        test::WriteDictionaryInstallation(g);
        env.Vars["WDR"] = g.Dir.Path();
        c.Damage(g.Dir.Path());
        EXPECT_EQ(Run({"NL", "EN", "huis"}), c.Status) << err;
        EXPECT_NE(err.find(c.Said), std::string::npos) << err;
        if (c.Status == 0) {
            EXPECT_EQ(out.substr(0, out.find('\n') + 1), "domo\thouse\n");
        }
    }
}

// An installed program (its data directory not writable by the user) reads the user
// dictionaries from the user's data folder, not from the installation.
TEST_F(LookupCommand, AnInstalledProgramReadsTheUserDictionaryFromTheUsersFolder) {
    namespace fs = std::filesystem;
    test::TempDir home;
    env.Vars["HOME"] = home.Path();
    fs::create_directories(home.Path() + ".local/share/wendra/NL00.MDB"); // a folder: it is said
    fs::permissions(f.Dir.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const int result = test::RunAsOtherUser(
        [&] {
            const int status = Run({"NL", "EN", "huis"});
            return status == 0 &&
                           err.find(home.Path() + ".local/share/wendra/NL00.MDB is not a file") != std::string::npos
                       ? 0
                       : 1;
        },
        home.Path());
    fs::permissions(f.Dir.Path(), fs::perms::owner_all);
    EXPECT_EQ(result, 0);
}

} // namespace
} // namespace wendra

namespace wendra {
namespace {

// A pattern with more results than its limit shows them in index order and says on standard
// error how many it has in all; JSON says it as "total". A pattern within its limit says
// nothing.
TEST_F(LookupCommand, APatternCutByItsLimitSaysHowManyItHas) {
    struct Case {
        std::vector<std::string> Args;
        std::string Out, Err;
    };
    const Case cases[] = {
        {{"--limit", "2", "ES", "EN", "b*"},
         "banko\tbank\nbanko\u00b9\tshore\n",
         "b*: 2 of 4 shown (--limit N shows more)\n"},
        {{"--limit=4", "ES", "EN", "b*"},
         "banko\tbank\nbanko\u00b9\tshore\nbanko\u00b2\tsandbank\nbela\tbeautiful\n",
         ""},
        // Into Esperanto each word's headwords count.
        {{"NL", "ES", "h*", "--limit", "1"}, "hundo\thond\n", "h*: 1 of 2 shown (--limit N shows more)\n"},
        // A word that is no pattern is not cut.
        {{"--limit", "1", "ES", "EN", "banko"}, "banko\tbank\nbanko\u00b9\tshore\nbanko\u00b2\tsandbank\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args[c.Args.size() - 1]);
        EXPECT_EQ(Run(c.Args), 0);
        EXPECT_EQ(out, c.Out);
        EXPECT_EQ(err, c.Err);
    }
    EXPECT_EQ(Run({"--json", "--limit", "1", "ES", "EN", "b*"}), 0);
    EXPECT_NE(out.find(R"({"word": "b*", "found": true, "total": 4, "results": [{"headword": "banko", )"),
              std::string::npos)
        << out;
    EXPECT_EQ(Run({"--json", "ES", "EN", "b*"}), 0);
    EXPECT_EQ(out.find("\"total\""), std::string::npos);
}

TEST_F(LookupCommand, TheLimitIsAWholeNumberOfOneOrMore) {
    for (const char* value : {"0", "-3", "ten", "2x", "", "1000001"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Run({"--limit", value, "ES", "EN", "b*"}), 2);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err.rfind("wendra: --limit takes a whole number from 1 to 1000000\n", 0), 0u) << err;
    }
}

// "-" stands for the lines of standard input, in its place among the other words; blank lines
// and the carriage returns of DOS line ends are left out.
TEST_F(LookupCommand, ADashReadsTheWordsFromStandardInput) {
    struct Case {
        std::string Input;
        std::vector<std::string> Words;
        int Status;
        std::string Out, Err;
    };
    const Case cases[] = {
        {"hundo\nkato\n", {"-"}, 0, "hundo\tdog; hound\nkato\tcat\n", ""},
        {"kato\r\n\r\n\ndomo", {"-"}, 0, "kato\tcat\ndomo\thouse\n", ""},
        {"kato\n", {"domo", "-", "arbo"}, 0, "domo\thouse\nkato\tcat\narbo\ttree\n", ""},
        {"xyzzy\n", {"-"}, 1, "", "No translations found.\n"},
        {"", {"-"}, 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Input);
        std::FILE* in = std::tmpfile();
        ASSERT_NE(in, nullptr);
        std::fputs(c.Input.c_str(), in);
        std::rewind(in);
        std::vector<std::string> args{"ES", "EN"};
        args.insert(args.end(), c.Words.begin(), c.Words.end());
        out.clear();
        err.clear();
        EXPECT_EQ(RunLookupCommand(args, env, out, err, {}, {}, in), c.Status);
        std::fclose(in);
        EXPECT_EQ(out, c.Out);
        EXPECT_EQ(err, c.Err);
    }
}

// --data-dir names the installation; it counts before WDR.
TEST_F(LookupCommand, TheDataDirectoryOptionComesBeforeWdr) {
    const std::string dir = env.Vars["WDR"];
    env.Vars["WDR"] = "/nonexistent/wendra";
    EXPECT_EQ(Run({"ES", "EN", "kato"}), 2);
    EXPECT_NE(err.find("/nonexistent/wendra/"), std::string::npos) << err;
    EXPECT_EQ(Run({"--data-dir", dir, "ES", "EN", "kato"}), 0);
    EXPECT_EQ(out, "kato\tcat\n");
    EXPECT_EQ(Run({"ES", "EN", "kato", "--data-dir=" + dir}), 0);
    EXPECT_EQ(out, "kato\tcat\n");
}

} // namespace
} // namespace wendra
