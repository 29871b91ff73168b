/*
 * Checks the Esperanto inflection tables: which table a word's type and sub-type select, which
 * forms it holds, and how its lines are described. Descriptions are found by table kind and line
 * number, so the order of the lines and the blank ones between groups are part of the contract. A
 * separate test covers turning letter codes into markup for accented letters.
 */
#include "entry/esp_flexion_table.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using Lines = std::vector<std::string>;

TEST(BuildFlexionTable, NounsGetCaseAndNumberLinesEndingInOneBlank) {
    FlexionTable t = BuildFlexionTable("domo", 0, 1);
    EXPECT_EQ(t.Kind, kFlexCaseAndNumber);
    // The first line is the word as given; the inflected forms carry a trailing blank. The empty
    // line separates singular from plural.
    EXPECT_EQ(t.Lines, (Lines{"domo", "domon ", "", "domoj ", "domojn "}));
    // Each line is followed by a carriage return, the last and the empty one included.
    EXPECT_EQ(t.Text(), "domo\rdomon \r\rdomoj \rdomojn \r");
}

TEST(BuildFlexionTable, EveryWordOfAPhraseTakesTheEnding) {
    FlexionTable t = BuildFlexionTable("granda domo", 0, 1);
    EXPECT_EQ(t.Lines[1], "grandan domon ");
    EXPECT_EQ(t.Lines[4], "grandajn domojn ");
    // More than five words are inflected too.
    t = BuildFlexionTable("a b c d e f", 1, 0);
    EXPECT_EQ(t.Lines[3], "aj bj cj dj ej fj ");
}

TEST(BuildFlexionTable, ProperNamesAndSomePronounsGetOnlyTheCases) {
    for (auto [type, sub] : {std::pair{0, 0}, std::pair{0, 2}, std::pair{7, 0}, std::pair{7, 4}}) {
        FlexionTable t = BuildFlexionTable("Londono", type, sub);
        EXPECT_EQ(t.Kind, kFlexCase);
        EXPECT_EQ(t.Lines, (Lines{"Londono", "Londonon "}));
    }
    // Type 7 is split by its sub-type: 0 and 4 get the two case lines, 3 gets the plural as well.
    EXPECT_EQ(BuildFlexionTable("mia", 7, 3).Kind, kFlexCaseAndNumber);
    EXPECT_EQ(BuildFlexionTable("dua", 4, 2).Kind, kFlexCaseAndNumber);
}

TEST(BuildFlexionTable, VerbsShowTensesMoodsAndEveryParticiple) {
    FlexionTable ami = BuildFlexionTable("ami", 3, 2);
    EXPECT_EQ(ami.Kind, kFlexVerb);
    // The final "i" gives way to each ending. The 24 lines keep the active participles before the
    // passive ones, in both the adjectival and the adverbial group.
    EXPECT_EQ(ami.Lines, (Lines{"ami",   "", "amas",   "amis",   "amos",   "",      "amu",   "",
                                "amus",  "", "amanta", "aminta", "amonta", "",      "amata", "amita",
                                "amota", "", "amante", "aminte", "amonte", "amate", "amite", "amote"}));
    // A verb of no stated transitivity and a reflexive one take the passive too.
    for (int sub : {0, 3}) EXPECT_EQ(BuildFlexionTable("lavi", 3, sub).Lines, BuildFlexionTable("lavi", 3, 2).Lines);
    // An intransitive verb has no passive: its adverbial participles follow the active ones.
    FlexionTable iri = BuildFlexionTable("iri", 3, 1);
    EXPECT_EQ(iri.Kind, kFlexIntransitiveVerb);
    // Skips the ten lines up to the conditional "irus" and its blank. Without the passive forms
    // the table has 17 lines.
    EXPECT_EQ(std::vector<std::string>(iri.Lines.begin() + 10, iri.Lines.end()),
              (Lines{"iranta", "irinta", "ironta", "", "irante", "irinte", "ironte"}));
}

TEST(BuildFlexionTable, OtherTypesGiveAnEmptyTable) {
    EXPECT_TRUE(BuildFlexionTable("kaj", 8, 0).Lines.empty());
    EXPECT_EQ(BuildFlexionTable("kaj", 8, 0).Text(), "");
}

TEST(EsperantoLetterCodeToMarkup, CircumflexAndBreveLettersAndHomonymDigits) {
    EXPECT_EQ(EsperantoLetterCodeToMarkup("qevalo"), "^cevalo");
    EXPECT_EQ(EsperantoLetterCodeToMarkup("Q@#[]{}xXwW"), "^C^g^G^j^J^h^H^s^S*u*U");
    // The closing digit is dropped after "banko" but kept in "a7", so not every digit at the end
    // is removed.
    EXPECT_EQ(EsperantoLetterCodeToMarkup("banko2"), "banko");
    EXPECT_EQ(EsperantoLetterCodeToMarkup("a7"), "a7");
}

TEST(FlexionLineDescription, NamesTheLinesOfEachTable) {
    EXPECT_EQ(FlexionLineDescription(kFlexCase, 2), "accusative");
    EXPECT_EQ(FlexionLineDescription(kFlexCaseAndNumber, 3), "");
    EXPECT_EQ(FlexionLineDescription(kFlexCaseAndNumber, 5), "plural, accusative");
    EXPECT_EQ(FlexionLineDescription(kFlexVerb, 9), "subjunctive");
    EXPECT_EQ(FlexionLineDescription(kFlexVerb, 17), "passive future participle");
    // Numbers outside the table and those of blank lines both give an empty text: 0 lies before
    // the first line, 18 is the blank before the adverbial participles.
    EXPECT_EQ(FlexionLineDescription(kFlexVerb, 0), "");
    EXPECT_EQ(FlexionLineDescription(kFlexVerb, 18), "");
    EXPECT_EQ(FlexionLineDescription(kFlexVerb, 19), "active imperfect adverbial participle");
    EXPECT_EQ(FlexionLineDescription(kFlexVerb, 24), "passive future adverbial participle");
    EXPECT_EQ(FlexionLineDescription(kFlexIntransitiveVerb, 12), "active perfect participle");
    EXPECT_EQ(FlexionLineDescription(kFlexIntransitiveVerb, 14), "");
    EXPECT_EQ(FlexionLineDescription(kFlexIntransitiveVerb, 15), "active imperfect adverbial participle");
    // One past the 17 lines of this table.
    EXPECT_EQ(FlexionLineDescription(kFlexIntransitiveVerb, 18), "");
}

} // namespace
} // namespace wendra
