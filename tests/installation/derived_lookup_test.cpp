// The dictionaries derived through English as the command-line lookup finds them in the
// installation the build put beside the program: both ways, with their remark.

#include "app/lookup_command.h"

#include "platform/environment.h"

#include "support/json_schema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wendra {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(DerivedLookup, GermanDutchAndGreekWordsLeadIntoEsperantoAndBack) {
    MapEnvironment env;
    env.Vars["WDR"] = WENDRA_BIN_DIR;
    env.Vars["LANG"] = "C";
    struct Case {
        std::string Code, Word;
    } cases[] = {{"DU", "Tulpe"}, {"NL", "tulp"}, {"NG", "τουλίπα"}};
    for (const Case& c : cases) {
        std::string out, err;
        EXPECT_EQ(RunLookupCommand({c.Code, "ES", c.Word}, env, out, err), 0) << c.Code << ": " << err;
        EXPECT_EQ(out, "tulipo\t" + c.Word + "\n");
        out.clear();
        EXPECT_EQ(RunLookupCommand({"ES", c.Code, "tulipo"}, env, out, err), 0) << c.Code << ": " << err;
        EXPECT_EQ(out, "tulipo\t" + c.Word + "\n");
        out.clear();
        EXPECT_EQ(RunLookupCommand({"--json", "ES", c.Code, "tulipo"}, env, out, err), 0) << c.Code << ": " << err;
        EXPECT_THAT(out, HasSubstr("\"translations\": [\"" + c.Word + "\"], \"remarks\": [\"via English\"]"));
        test::ExpectFitsSchema({out}, "lookup.schema.json");
    }
}

// Dutch words that English does not confirm come through French; the endings that decide a
// plural give the derived nouns their table.
TEST(DerivedLookup, DutchThroughFrenchWithTheTableItsEndingGives) {
    MapEnvironment env;
    env.Vars["WDR"] = WENDRA_BIN_DIR;
    env.Vars["LANG"] = "C";
    std::string out, err;
    EXPECT_EQ(RunLookupCommand({"--json", "--forms", "ES", "NL", "nacio"}, env, out, err), 0) << err;
    EXPECT_THAT(out, HasSubstr("\"translations\": [\"natie\"], \"remarks\": [\"via French\"]"));
    EXPECT_THAT(out, HasSubstr("{\"word\": \"natie\", \"language\": \"NL\", \"lines\": [\"natie\", \"naties\"]}"));
    test::ExpectFitsSchema({out}, "lookup.schema.json");
}

// The spellings users type for derived words lead to the words the dictionary writes.
TEST(DerivedLookup, TypedSpellingsOfDerivedWords) {
    MapEnvironment env;
    env.Vars["WDR"] = WENDRA_BIN_DIR;
    env.Vars["LANG"] = "C";
    struct Case {
        std::string Code, Typed, Line;
    } cases[] = {{"JA", "mitsubachi no su", "abelujo\tmitubati no su"}, // a curated word, typed in Hepburn
                 {"JA", "meepurushiroppu", "acersiropo\tmēpurusiroppu"},
                 {"DU", "Scheusslichkeit", "abomenaĵo\tScheußlichkeit"}};
    for (const Case& c : cases) {
        std::string out, err;
        EXPECT_EQ(RunLookupCommand({c.Code, "ES", c.Typed}, env, out, err), 0) << c.Typed << ": " << err;
        EXPECT_THAT(out, StartsWith(c.Line)) << c.Typed; // the entry's other words may follow
    }
}

// Senses through a pivot, both ways: a slur only beside a neutral word and with its label, a
// name never with a common word, a compound never with the sense of its simple word.
TEST(DerivedLookup, SlursNamesAndCompoundsThroughAPivot) {
    MapEnvironment env;
    env.Vars["WDR"] = WENDRA_BIN_DIR;
    env.Vars["LANG"] = "C";
    struct Case {
        std::vector<std::string> Args;
        std::vector<std::string> Has, HasNot;
    } cases[] = {
        // flikker is derogatory: labelled, and never the only Dutch word of geja or gejo.
        {{"--remarks", "ES", "NL", "geja"}, {"flikker (via English; derogatory)", "homofiel"}, {}},
        {{"--remarks", "NL", "ES", "flikker"}, {"geja\t", "derogatory"}, {"flikker (via English);"}},
        // Words the German dictionaries label vulgar stand only beside a neutral word.
        {{"ES", "DU", "piĉo"}, {}, {"Möse"}},
        {{"ES", "DU", "kokaino"}, {"Kokain"}, {}},
        // The names keep their capitals; arkianĝelo is not the town Архангельск.
        {{"ES", "NL", "Saturno"}, {"Saturnus"}, {}},
        {{"ES", "RU", "Saturno"}, {"Сатурн"}, {}},
        {{"ES", "RU", "arkianĝelo"}, {}, {"Архангельск"}},
        {{"RU", "ES", "Архангельск"}, {}, {"arkianĝelo"}},
        // papilikraŭlo is the butterfly stroke; the insect belongs to papilio.
        {{"ES", "RU", "papilikraŭlo"}, {}, {"бабочка"}},
        {{"RU", "ES", "бабочка"}, {"papilio\t"}, {"papilikraŭlo"}},
        {{"ES", "IG", "papilikraŭlo"}, {}, {"féileacán"}},
    };
    for (const Case& c : cases) {
        std::string out, err;
        RunLookupCommand(c.Args, env, out, err);
        std::string name = c.Args[c.Args.size() - 3] + " " + c.Args[c.Args.size() - 2] + " " + c.Args.back();
        for (const std::string& h : c.Has) EXPECT_THAT(out, HasSubstr(h)) << name;
        for (const std::string& h : c.HasNot) EXPECT_THAT(out, ::testing::Not(HasSubstr(h))) << name;
    }
}

} // namespace
} // namespace wendra
