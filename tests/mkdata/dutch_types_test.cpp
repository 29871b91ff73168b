#include "mkdata/dutch_types.h"

#include "entry/nl_flexion_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::Contains;

// The class given from the form must make the inflection rules write the right forms: each
// case names a form of the table that the class builds.
TEST(DutchClassOfForm, TheEndingsThatDecideAPluralOrAConjugation) {
    struct Case {
        const char* Word;
        bool Noun;
        int Type;
        const char* GType;
        const char* Form; // a line of the table
    } cases[] = {
        {"regering", true, 10, "", "regeringen"},
        {"universiteit", true, 10, "F", "universiteiten"},
        {"kwaliteit", true, 10, "F", "kwaliteiten"},
        {"organisme", true, 13, "N", "organismen"},
        {"pianist", true, 10, "", "pianisten"},
        {"wetenschap", true, 10, "", "wetenschappen"},
        {"gebeurtenis", true, 10, "", "gebeurtenissen"},
        {"parlement", true, 10, "", "parlementen"},
        {"muziek", true, 10, "", "muzieken"},
        {"archief", true, 10, "", "archieven"},
        {"natuur", true, 10, "", "naturen"},
        {"leraar", true, 10, "", "leraren"},
        {"bakkerij", true, 10, "F", "bakkerijen"},
        {"natie", true, 11, "F", "naties"},
        {"versie", true, 11, "F", "versies"},
        {"meisje", true, 11, "N", "meisjes"},
        {"kamer", true, 11, "", "kamers"},
        {"computer", true, 11, "", "computers"},
        {"organiseren", false, 40, "", "hebben georganiseerd"},
        {"analyseren", false, 40, "", "ik analyseerde"},
        {"classificeren", false, 40, "", "hebben geclassificeerd"},
        {"combineren", false, 40, "", "ik combineerde"},
        {"formuleren", false, 40, "", "hebben geformuleerd"},
        {"controleren", false, 40, "", "ik controleerde"},
        {"produceren", false, 40, "", "hebben geproduceerd"},
    };
    for (const Case& c : cases) {
        auto got = DutchClassOfForm(c.Word, c.Noun);
        ASSERT_TRUE(got) << c.Word;
        EXPECT_EQ(got->Type, c.Type) << c.Word;
        EXPECT_EQ(got->GType, c.GType) << c.Word;
        wendra::InflectionTable table = wendra::BuildNLTable(c.Word, got->Type, got->GType, {});
        EXPECT_THAT(table.Lines, Contains(c.Form)) << c.Word;
    }
}

// Where the form leaves the plural or the conjugation open the word stays without a class.
TEST(DutchClassOfForm, LeavesEveryOtherWordWithoutAClass) {
    struct Case {
        const char* Word;
        bool Noun;
    } cases[] = {
        {"vrijheid", true},                            // -heden
        {"ster", true},                                // one syllable: sterren
        {"manier", true},                              // stressed -ier: manieren
        {"kasteel", true},                             // -eel
        {"model", true},                               // modellen
        {"huis", true},                                // huizen, by no ending
        {"ring", true},                                // -ing without a syllable before it
        {"Amsterdam", true},                           // a name
        {"eed van trouw", true}, {"coöperatie", true}, // a letter outside a to z
        {"veranderen", false},                         // unstressed -eren: veranderde
        {"scheren", false},                            // strong: schoor
        {"evalueren", false},                          // -ueren: the rules write evaluer
        {"lopen", false},        {"kamer", false},     // a noun's ending says nothing of a verb
    };
    for (const Case& c : cases) EXPECT_FALSE(DutchClassOfForm(c.Word, c.Noun)) << c.Word;
}

} // namespace
} // namespace mkdata
