// wendra lookup on the installation beside the program with words typed as people type them:
// in capitals, capitalised, without the marks of their letters, and Esperanto in the x-system
// and the h-system.

#include "app/lookup_command.h"
#include "platform/environment.h"

#include "support/json_schema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wendra {
namespace {

using ::testing::HasSubstr;

class ForgivingLookup : public ::testing::Test {
protected:
    ForgivingLookup() {
        env.Vars["WDR"] = WENDRA_BIN_DIR;
        env.Vars["LANG"] = "C";
    }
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

TEST_F(ForgivingLookup, AWordInAnotherCaseOrWithItsMarksWrittenOutIsShownForTheStoredWord) {
    struct Case {
        const char* From;
        const char* To;
        const char* Word;
        const char* Shown;  // the stored word it is shown for
        const char* Result; // a line of the output
    };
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
    EXPECT_EQ(err, "");
    EXPECT_EQ(Run({"--json", "ES", "EN", "cxevalo", "hundo"}), 0);
    EXPECT_THAT(out, HasSubstr(R"({"word": "cxevalo", "found": true, "matchedAs": "ĉevalo", )"));
    EXPECT_THAT(out, HasSubstr(R"({"word": "hundo", "found": true, "results")"));
}

} // namespace
} // namespace wendra
