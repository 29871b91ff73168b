#include "lookup/lookup_rules.h"

#include "support/dict_fixture.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

TEST(OtherCase, PairsLettersWithTheirOtherCase) {
    struct Case {
        CharNum From;
        std::optional<CharNum> To;
    } cases[] = {
        {1, 59},
        {84, 26},
        {197, 9},
        {201, 67},
        {202, 206},
        {206, 202},
        {243, 244},
        {337, 338},
        {342, 341},
        {789, 790},
        {27, std::nullopt},
        {722, std::nullopt},
        // Greek follows its alphabet: Α α, Θ θ, Ι ι, Σ σ, ς to Σ, Τ τ, Ω ω.
        {369, 393},
        {376, 400},
        {377, 431},
        {431, 377},
        {386, 409},
        {409, 386},
        {410, 386},
        {387, 411},
        {411, 387},
        {392, 416},
        {416, 392},
        {401, 378},
    };
    // The mapping is not its own inverse: 409 and 410 both give 386, while 386 gives 409. Plain
    // Latin pairs lie 58 apart, as 1 and 59 do.
    for (const auto& c : cases) EXPECT_EQ(OtherCase(c.From), c.To) << c.From;
}

TEST(WordCase, LowersAndCapitalisesWholeWordsInEveryScriptWithCases) {
    struct Case {
        CharText Word, Lower, Capitalised;
    } cases[] = {
        // Latin: HUIS, with É (133) and é (144).
        {{8, 21, 9, 19}, {66, 79, 67, 77}, {8, 79, 67, 77}},
        {{133, 3, 15, 12, 5}, {144, 61, 73, 70, 63}, {133, 61, 73, 70, 63}},
        // Cyrillic: СОБАКА and собака.
        {{459, 456, 442, 441, 452, 441}, {492, 489, 475, 474, 485, 474}, {459, 489, 475, 474, 485, 474}},
        // Greek: ΣΚΎΛΟΣ, whose last sigma becomes the final one; Ϋ (1033) and its small ϋ (865).
        {{386, 378, 618, 379, 383, 386}, {409, 401, 1031, 402, 406, 410}, {386, 401, 1031, 402, 406, 410}},
        {{1033}, {865}, {1033}},
        // The Irish script: BÁD in its own letters.
        {{725, 778, 727}, {743, 783, 745}, {725, 783, 745}},
        // Letters without a case stay as they are.
        {{27, 722}, {27, 722}, {27, 722}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LowerCaseWord(c.Word), c.Lower);
        EXPECT_EQ(CapitalisedWord(c.Word), c.Capitalised);
    }
    EXPECT_TRUE(IsCapitalLetter(201));
    EXPECT_FALSE(IsCapitalLetter(197));
    EXPECT_TRUE(IsCapitalLetter(790));
    EXPECT_FALSE(IsCapitalLetter(789));
}

TEST(EsperantoBaseForm, DerivesInfinitivesAndNominatives) {
    using test::Latin;
    using test::LatinText;
    struct Case {
        const char* Word;
        const char* Base; // nullptr: no rule applies
    } cases[] = {
        {"hundojn", "hundo"}, {"domoj", "domo"},   {"belan", "bela"},  {"faris", "fari"},   {"faras", "fari"},
        {"faros", "fari"},    {"farus", "fari"},   {"faru", "fari"},   {"faranta", "fari"}, {"faronta", "fari"},
        {"farinta", "fari"},  {"farata", "fari"},  {"farota", "fari"}, {"farita", "fari"},  {"fari", nullptr},
        {"hundo", nullptr},   {"HUNDOJ", nullptr},
    };
    for (const auto& c : cases) {
        auto base = EsperantoBaseForm(Latin(c.Word));
        // No result means that no ending was removed. "fari" and "hundo" are base forms already,
        // and "HUNDOJ" shows that capital endings do not count.
        if (!c.Base) {
            EXPECT_FALSE(base) << c.Word;
            continue;
        }
        // ASSERT ends the test here, because the next line dereferences the optional.
        ASSERT_TRUE(base) << c.Word;
        EXPECT_EQ(LatinText(*base), c.Base) << c.Word;
    }
}

TEST(JapaneseLetters, StandardSpellingLetters) {
    EXPECT_EQ(JapaneseLetterToNumber('A'), 1);
    EXPECT_EQ(JapaneseLetterToNumber('z'), 84);
    EXPECT_EQ(JapaneseLetterToNumber(0xC2), 273); // Â gives the macron A
    EXPECT_EQ(JapaneseLetterToNumber(0xFB), 284);
    EXPECT_EQ(JapaneseLetterToNumber('-'), 788);
    EXPECT_EQ(JapaneseLetterToNumber('7'), 41);
}

} // namespace
} // namespace wendra
