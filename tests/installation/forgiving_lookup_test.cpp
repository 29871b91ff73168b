// wendra lookup on the installation beside the program with words typed as people type them:
// in capitals, capitalised, without the marks of their letters, Esperanto in the x-system and
// the h-system, inflected, and misspelt.

#include "app/lookup_command.h"
#include "platform/environment.h"

#include "support/json_schema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wendra {
namespace {

using ::testing::HasSubstr;

// Each test gets its own fixture. out and err hold only what the latest Run wrote, so the
// assertions after a call must come before the next one.
class ForgivingLookup : public ::testing::Test {
protected:
    ForgivingLookup() {
        env.Vars["WDR"] = WENDRA_BIN_DIR;
        env.Vars["LANG"] = "C";
    }
    // Both strings are emptied first because the tests compare err as a whole, and text left from
    // an earlier call would break that. The arguments go to json along with the output, as they
    // tell whether JSON was asked for.
    int Run(std::vector<std::string> args) {
        out.clear();
        err.clear();
        const int status = RunLookupCommand(args, env, out, err);
        json.AddIfJson(args, out);
        return status;
    }
    MapEnvironment env;
    std::string out, err;
    test::SchemaCheckedOutputs json{"lookup.schema.json"};
};

// Every case must succeed with status 0 although the typed spelling is not the stored one. The
// result goes to out, while the notice naming the stored word goes to err.
TEST_F(ForgivingLookup, AWordInAnotherCaseOrWithItsMarksWrittenOutIsShownForTheStoredWord) {
    struct Case {
        const char* From;
        const char* To;
        const char* Word;
        const char* Shown;  // the stored word it is shown for
        const char* Result; // a line of the output
    };
    // Some rows need two steps at once: "madchen" lacks both the capital and the umlaut of
    // Mädchen, and "CXEVALO" is capitals on top of the x-system. ΣΚΎΛΟΣ ends in a capital sigma
    // that must become the final ς, not σ. A result that stops at the tab fixes only the Esperanto
    // headword and leaves its translations open.
    const Case cases[] = {
        {"NL", "EN", "HUIS", "huis", "domo\t"},
        {"EN", "NL", "HOUSE", "house", "domo\thuis"},
        {"ES", "EN", "HUNDO", "hundo", "hundo\tdog"},
        {"FR", "ES", "ÉCOLE", "école", "lernejo\t"},
        {"RU", "ES", "Собака", "собака", "hundo\t"},
        {"NG", "ES", "ΣΚΎΛΟΣ", "σκύλος", "hundo\t"},
        {"IG", "ES", "BÁD", "bád", "boato\t"},
        {"NG", "ES", "σκυλος", "σκύλος", "hundo\t"},
        {"IG", "ES", "bad", "bád", "boato\t"},
        {"FR", "ES", "ecole", "école", "lernejo\t"},
        {"FR", "ES", "ECOLE", "école", "lernejo\t"},
        {"SP", "ES", "nino", "niño", "knabo\t"},
        {"CA", "ES", "cami", "camí", "vojo\t"},
        {"DU", "ES", "madchen", "Mädchen", "knabino\t"},
        {"ES", "EN", "cxevalo", "ĉevalo", "ĉevalo\thorse"},
        {"ES", "EN", "chevalo", "ĉevalo", "ĉevalo\thorse"},
        {"ES", "EN", "CXEVALO", "ĉevalo", "ĉevalo\thorse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        EXPECT_EQ(Run({c.From, c.To, c.Word}), 0) << err;
        EXPECT_THAT(out, HasSubstr(c.Result));
        // The whole of err is compared, so HUIS must give exactly "HUIS: shown for huis" and a
        // newline, with no second message.
        EXPECT_EQ(err, std::string(c.Word) + ": shown for " + c.Shown + "\n");
    }
}

TEST_F(ForgivingLookup, AWordFoundAsTypedSaysNothingAndJsonGivesTheMatchedWord) {
    EXPECT_EQ(Run({"ES", "EN", "ĉevalo"}), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(Run({"FR", "ES", "école"}), 0);
    EXPECT_EQ(err, "");
    // An h of its own stays when the word is found as typed.
    EXPECT_EQ(Run({"ES", "EN", "flughaveno"}), 0);
    // The gh in flughaveno could be read as ĝ in the h-system. An empty err shows that the word
    // was not reported as a respelling.
    EXPECT_EQ(err, "");
    EXPECT_EQ(Run({"--json", "ES", "EN", "cxevalo", "hundo"}), 0);
    EXPECT_THAT(out, HasSubstr(R"({"word": "cxevalo", "found": true, "matchedAs": "ĉevalo", )"));
    // "results" directly after "found" shows that hundo has no matchedAs, even though cxevalo in
    // the same run has one.
    EXPECT_THAT(out, HasSubstr(R"({"word": "hundo", "found": true, "results")"));
}

// Here the typed word is a form of the stored one, not another spelling of it. The notice has the
// same wording as for spellings, but JSON names the stored word under baseForm instead of
// matchedAs.
TEST_F(ForgivingLookup, AnInflectedWordIsShownForItsBaseForm) {
    struct Case {
        const char* From;
        const char* Word;
        const char* Base;
        const char* Result;
    };
    // Cutting off an ending is not enough for several of these: went leads to go, chevaux to
    // cheval and Häuser to Haus.
    const Case cases[] = {
        // Through the Apertium analysers.
        {"EN", "houses", "house", "domo\t"},
        {"EN", "went", "go", "iri\t"},
        {"FR", "maisons", "maison", "domo\t"},
        {"FR", "chevaux", "cheval", "ĉevalo\t"},
        {"SP", "casas", "casa", "domo\t"},
        {"CA", "cases", "casa", "domo\t"},
        // Through Hunspell's stems.
        {"DU", "Häuser", "Haus", "domo\t"},
        {"NL", "huizen", "huis", "domo\t"},
        {"RU", "собаки", "собака", "hundo\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        EXPECT_EQ(Run({c.From, "ES", c.Word}), 0) << err;
        EXPECT_THAT(out, HasSubstr(c.Result));
        EXPECT_EQ(err, std::string(c.Word) + ": shown for " + c.Base + "\n");
    }
    EXPECT_EQ(Run({"--json", "NL", "EN", "huizen"}), 0);
    EXPECT_THAT(out, HasSubstr(R"({"word": "huizen", "found": true, "baseForm": "huis", "results": [)"));
    // A word found as typed is not taken for a form of another.
    EXPECT_EQ(Run({"EN", "ES", "dogs"}), 0);
    EXPECT_EQ(err, "");
}

// With no match the status is 1, with or without --json. Suggestions go to err in plain output and
// into the JSON on out otherwise.
TEST_F(ForgivingLookup, AWordThatNothingMatchesGetsSuggestionsFromTheDictionary) {
    EXPECT_EQ(Run({"NL", "EN", "hiuis"}), 1);
    // The newline before the text puts the suggestions on a line of their own after an earlier
    // message. The comma after huis means that it comes first and that at least one more word
    // follows.
    EXPECT_THAT(err, HasSubstr("\nDid you mean: huis, "));
    EXPECT_EQ(Run({"ES", "EN", "hundp"}), 1);
    EXPECT_THAT(err, HasSubstr("\nDid you mean: hundo, "));
    EXPECT_EQ(Run({"--json", "ES", "EN", "hundp"}), 1);
    EXPECT_THAT(out, HasSubstr(R"("suggestions": ["hundo", )"));
    // Nothing near: no line of suggestions.
    EXPECT_EQ(Run({"NL", "EN", "xyzzyq"}), 1);
    EXPECT_EQ(err, "Unable to translate this word into the destination language.\n");
    EXPECT_EQ(Run({"--json", "NL", "EN", "xyzzyq"}), 1);
    // The key is left out altogether when nothing is near, rather than given with an empty list.
    EXPECT_THAT(out, ::testing::Not(HasSubstr("suggestions")));
}

} // namespace
} // namespace wendra
