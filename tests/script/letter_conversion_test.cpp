/*
 * Checks the conversions between single-byte letters, character numbers and the stored two-byte
 * form. Plain and Esperanto conversions differ on the same byte: Q is 17 in the first and 164 in
 * the second. What has no counterpart becomes a question mark, number 41, so not every value
 * survives the way there and back.
 */
#include "script/letter_conversion.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

TEST(LetterToNumber, LettersAndTheFewSignsGiveTheirSmallestNumberAllElseTheQuestionMark) {
    struct Case {
        unsigned char Letter;
        CharNum Number;
    } cases[] = {
        {'A', 1},  {'Z', 26},  {'a', 59},   {'z', 84},  {'Q', 17},  {'q', 75},  {'W', 23}, {'w', 81}, {'X', 24},
        {'x', 82}, {' ', 722}, {'\'', 351}, {'-', 788}, {'.', 37},  {'<', 89},  {'>', 90}, {156, 98}, {221, 94},
        {253, 97}, {233, 144}, {192, 153},  {208, 790}, {240, 789}, {254, 130}, {215, 41}, {247, 41}, {255, 41},
        {'7', 41}, {',', 41},  {'!', 41},   {'#', 41},  {'@', 41},  {'?', 41},  {0, 41},   {140, 41},
    };
    // The code is printed as an integer, because several of the letters are not printable.
    for (const auto& c : cases) EXPECT_EQ(LetterToNumber(c.Letter), c.Number) << int(c.Letter);
}

TEST(NumberToLetter, GivesTheWesternCodeAndTheEsperantoCodeLetters) {
    // Besides unknown numbers, 0, negative and far too large ones are tried; they too must give
    // "?".
    struct Case {
        CharNum Number;
        const char* Letter;
    } cases[] = {
        {1, "A"},   {84, "z"},  {176, "q"},   {164, "Q"}, {171, "X"}, {183, "x"}, {220, "W"},   {224, "w"},
        {166, "#"}, {178, "@"}, {167, "}"},   {179, "{"}, {169, "]"}, {181, "["}, {33, "6"},    {144, "\xE9"},
        {722, " "}, {788, "-"}, {94, "\xDD"}, {0, "?"},   {-1, "?"},  {441, "?"}, {30000, "?"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberToLetter(c.Number), c.Letter) << c.Number;
    // A digit becomes its letter but does not come back as the digit.
    EXPECT_EQ(LetterToNumber(static_cast<unsigned char>(NumberToLetter(33)[0])), 41);
}

TEST(LettersToStored, TwoBytesPerLetterLowByteFirst) {
    EXPECT_EQ(LettersToStored(""), "");
    // The space is 722, or 0x02D2, so it is stored as D2 02. The length 6 is passed because the
    // text contains zero bytes.
    EXPECT_EQ(LettersToStored("Ab "), std::string("\x01\x00\x3c\x00\xd2\x02", 6));
    EXPECT_EQ(LettersToStored("7"), std::string("\x29\x00", 2));
}

TEST(EsperantoLetters, CodeLettersReadBackAsTheLettersWithDiacritics) {
    // Ŝ stored as "X" reads back as Ŝ, not ŝ; ŭ stored as "w" as ŭ.
    EXPECT_EQ(EsperantoLettersToNumbers("Xipo"), (CharText{171, 67, 74, 73}));
    // The colon is no letter and becomes 41, while the w after it still reads as 224.
    EXPECT_EQ(EsperantoLettersToNumbers("bazo:aw"), (CharText{60, 59, 84, 73, 41, 59, 224}));
    const CharText all = {164, 176, 166, 178, 167, 179, 169, 181, 171, 183, 220, 224};
    EXPECT_EQ(NumbersToEsperantoLetters(all), "Qq#@}{][XxWw");
    EXPECT_EQ(EsperantoLettersToNumbers("Qq#@}{][XxWw"), all);
    // 17 is the plain Q, which has no code letter, and a is not a code letter; both directions
    // answer 0.
    EXPECT_EQ(EsperantoCodeLetter(17), 0);
    EXPECT_EQ(EsperantoLetterOfCode('a'), 0);
    EXPECT_EQ(LettersToNumbers("Bona"), (CharText{2, 73, 72, 59}));
    EXPECT_EQ(NumbersToLetters(CharText{2, 73, 72, 59}), "Bona");
}

} // namespace
} // namespace wendra
