/*
 * Checks for four languages that a word's type code, with its sub-code or letter where there is
 * one, gives the expected part-of-speech label and the expected answer to whether the word
 * inflects. Label and answer come from separate functions, so two codes with the same label may
 * still differ in inflection. Esperanto and Dutch run through tables of rows, French and English
 * through single calls.
 */
#include "data/pos_labels.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// Sub refines Type for both results: 7/0 and 7/30 are both "personal pronoun", yet just the first
// inflects. An unknown Sub falls back to the general label of its type, as 3/9 does to "verb".
TEST(EsperantoLabels, LabelAndInflectionRule) {
    struct Case {
        int Type, Sub;
        const char* Label;
        bool Inflects;
    } cases[] = {
        {0, 1, "noun", true},
        {0, 0, "proper name", true},
        {0, 7, "unknown", true},
        {1, 9, "adjective", true},
        {2, 1, "adverbial expression", false},
        {3, 2, "transitive verb", true},
        {3, 9, "verb", true},
        {4, 0, "cardinal number", false},
        {4, 2, "ordinal number", true},
        {4, 5, "numeral", false},
        {7, 0, "personal pronoun", true},
        {7, 30, "personal pronoun", false},
        {7, 31, "interrogative pronoun", false},
        {7, 32, "relative pronoun", false},
        {7, 35, "demonstrative pronoun", false},
        {7, 3, "possesive pronoun", true},
        {7, 12, "pronoun", true},
        {11, 0, "article", false},
        {12, 0, "unknown", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EspLabelOf(c.Type, c.Sub), c.Label) << c.Type << "/" << c.Sub;
        EXPECT_EQ(EspInflectable(c.Type, c.Sub), c.Inflects) << c.Type << "/" << c.Sub;
    }
}

TEST(DutchLabels, LabelAndInflectionRule) {
    struct Case {
        // Optional, so that the last row can stand for a word without a type; its "M" must not
        // turn it into a noun.
        std::optional<int> Type;
        const char* G;
        const char* Label;
        bool Inflects;
    } cases[] = {
        {1, "M", "masculine noun", true},
        {4, "N", "neuter noun", false},
        {8, "A", "feminine (masculine) or neuter noun", false},
        {2, "x", "noun", true},
        {31, "", "adjective", true},
        {141, "r", "reflexive verb", true},
        {45, "t", "transitive verb", true},
        {50, "b", "definite article", false},
        {60, "", "preposition", false},
        {70, "", "unknown", false},
        {std::nullopt, "M", "unknown", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DutchLabelOf(c.Type, c.G), c.Label);
        // The flag is true for each row, so a false result comes from the type alone.
        EXPECT_EQ(DutchInflectable(c.Type, true), c.Inflects) << c.Label;
    }
}

TEST(FrenchLabels, LabelAndInflectionRule) {
    EXPECT_EQ(FrenchLabelOf(45, ""), "verb");
    EXPECT_TRUE(FrenchInflectable(45, true));
    // 45 is the last verb code: one higher gives neither a label nor inflection.
    EXPECT_EQ(FrenchLabelOf(46, ""), "unknown");
    EXPECT_FALSE(FrenchInflectable(46, true));
    EXPECT_EQ(FrenchLabelOf(3, "p"), "feminine plural noun");
    EXPECT_EQ(FrenchLabelOf(3, "x"), "masculine or feminine noun");
    EXPECT_FALSE(FrenchInflectable(5, true));
    EXPECT_FALSE(FrenchInflectable(std::nullopt, true));
    // The French rule only ever disables: a closed table keeps the button off.
    EXPECT_FALSE(FrenchInflectable(1, false));
    EXPECT_TRUE(FrenchInflectable(1, true));
}

TEST(EnglishLabels, LabelAndInflectionRule) {
    EXPECT_EQ(EnglishLabelOf(0), "noun");
    EXPECT_FALSE(EnglishInflectable(0, true));
    // 0 and 10 share the label "noun", but just 10 inflects, so the label can't stand in for the
    // inflection check.
    EXPECT_EQ(EnglishLabelOf(10), "noun");
    EXPECT_TRUE(EnglishInflectable(10, true));
    EXPECT_EQ(EnglishLabelOf(46), "transitive verb");
    EXPECT_TRUE(EnglishInflectable(46, true));
    EXPECT_EQ(EnglishLabelOf(62), "definite article");
    EXPECT_FALSE(EnglishInflectable(62, true));
    EXPECT_EQ(EnglishLabelOf(std::nullopt), "unknown");
    EXPECT_FALSE(EnglishInflectable(std::nullopt, true));
}

} // namespace
} // namespace wendra
