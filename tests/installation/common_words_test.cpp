// The common words of the derived languages in the installation the build put beside the
// program: both ways, the curated entries before the derived ones, and the pairs that two
// pivot languages confirm.

#include "app/lookup_command.h"

#include "platform/environment.h"

#include "support/json_schema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wendra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class CommonWords : public ::testing::Test {
protected:
    CommonWords() {
        env_.Vars["WDR"] = WENDRA_BIN_DIR;
        env_.Vars["LANG"] = "C";
    }
    std::string Lookup(const std::vector<std::string>& args) {
        std::string out, err;
        RunLookupCommand(args, env_, out, err);
        json_.AddIfJson(args, out);
        return out;
    }
    MapEnvironment env_;
    test::SchemaCheckedOutputs json_{"lookup.schema.json"};
};

TEST_F(CommonWords, CommonWordsLeadIntoEsperantoAndBack) {
    struct Case {
        std::string Code, Esperanto, Word;
    } cases[] = {{"DU", "laboro", "Arbeit"}, {"DU", "milito", "Krieg"}, {"DU", "paco", "Frieden"},
                 {"NL", "strato", "straat"}, {"NL", "reĝo", "koning"},  {"NG", "milito", "πόλεμος"},
                 {"NG", "amo", "αγάπη"},     {"RU", "strato", "улица"}, {"RU", "laboro", "работа"},
                 {"JA", "milito", "sensō"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code + " " + c.Word);
        EXPECT_THAT(Lookup({"ES", c.Code, c.Esperanto}), HasSubstr(c.Esperanto + "\t"));
        EXPECT_THAT(Lookup({"ES", c.Code, c.Esperanto}), HasSubstr(c.Word));
        EXPECT_THAT(Lookup({c.Code, "ES", c.Word}), HasSubstr(c.Esperanto + "\t"));
    }
}

// A derived pair that the English and the French or Spanish pivots lead to says through which
// ("abdication" and "abdication"/"abdicación" each lead to "Abdankung"), and a curated entry
// of the core vocabulary wins over the derived ones and says nothing ("laboro" is "Arbeit").
TEST_F(CommonWords, APairConfirmedByTwoPivotsSaysThroughWhich) {
    EXPECT_THAT(Lookup({"--json", "ES", "DU", "abdiko"}),
                HasSubstr("\"translations\": [\"Abdankung\"], \"remarks\": [\"via English, French and Spanish\"]"));
    EXPECT_THAT(Lookup({"--json", "ES", "DU", "laboro"}),
                HasSubstr("\"translations\": [\"Arbeit\"], \"remarks\": [\"\"]"));
}

// The curated German entries keep their own words and no remark of a pivot, although the
// pivots reach these Esperanto words too.
TEST_F(CommonWords, CuratedEntriesWinOverDerivedOnes) {
    for (const char* word : {"hundo", "domo", "akvo", "tero", "banko"}) {
        SCOPED_TRACE(word);
        std::string out = Lookup({"--json", "ES", "DU", word});
        EXPECT_THAT(out, HasSubstr("\"found\": true"));
        EXPECT_THAT(out, Not(HasSubstr("via ")));
    }
}

// Months, weekdays, numbers and countries come from CLDR in every language, Esperanto included.
TEST_F(CommonWords, CldrNamesInEveryLanguage) {
    struct Case {
        std::string Code, Esperanto, Word;
    } cases[] = {{"DU", "januaro", "Januar"},    {"NG", "januaro", "Ιανουάριος"},
                 {"RU", "lundo", "понедельник"}, {"HE", "januaro", "ינואר"},
                 {"TH", "lundo", "วันจันทร์"},      {"IG", "Francujo", "an Fhrainc"},
                 {"JA", "Francujo", "huransu"},  {"PE", "sep", "هفت"},
                 {"LO", "januaro", "ມັງກອນ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code + " " + c.Word);
        EXPECT_THAT(Lookup({"ES", c.Code, c.Esperanto}), HasSubstr(c.Word));
        EXPECT_THAT(Lookup({c.Code, "ES", c.Word}), HasSubstr(c.Esperanto + "\t"));
    }
}

} // namespace
} // namespace wendra

namespace wendra {
namespace {

// Each translation of a line keeps its own remark in every script: two Thai, Lao, Hebrew,
// Persian or Greek words of the same length once shared one key, so that the second showed
// the first's remark or none.
TEST(CuratedRemarks, EachTranslationShowsItsOwnRemarkInEveryScript) {
    MapEnvironment env;
    env.Vars["WDR"] = WENDRA_BIN_DIR;
    env.Vars["LANG"] = "C";
    struct Case {
        std::string Code, Esperanto, Line;
    } cases[] = {
        {"TH", "de", "de\tของ (แสดงความเป็นเจ้าของ); จาก (จากที่ใด)\n"},
        {"TH", "al", "al\tถึง; แก่ (ให้แก่ผู้ใด); ไปยัง (ทิศทาง)\n"},
        {"HE", "ludi", "ludi\tלשחק; לנגן (בכלי נגינה)\n"},
        {"PE", "kara", "kara\tعزیز; گران (قیمت)\n"},
        {"NG", "tulipo", "tulipo\tτουλίπα (via English)\n"},
    };
    for (const Case& c : cases) {
        std::string out, err;
        EXPECT_EQ(RunLookupCommand({"--remarks", "ES", c.Code, c.Esperanto}, env, out, err), 0) << err;
        EXPECT_EQ(out, c.Line) << c.Code;
    }
}

} // namespace
} // namespace wendra
