/*
 * Tests the two byte forms of character numbers: one display code per character in a chosen
 * encoding, and the stored form of two bytes per number. Display is one-way, since a number the
 * encoding lacks becomes a question mark, while packing and unpacking give the same text back. The
 * last test joins the two by reading stored text straight into display codes.
 */
#include "script/display_codes.h"

#include "data/languages.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

TEST(DisplayChar, LooksNumbersUpInTheChosenEncoding) {
    struct Case {
        DisplayEncoding Encoding;
        CharNum Number;
        unsigned char Code;
    };
    // The encoding decides: number 1 is A in Western but has no code in Cyrillic. Zero and
    // negative numbers also give a question mark.
    for (auto [encoding, number, code] : std::vector<Case>{{DisplayEncoding::Western, 1, 'A'},
                                                           {DisplayEncoding::Western, 164, 'Q'},
                                                           {DisplayEncoding::Western, 224, 'w'},
                                                           {DisplayEncoding::Western, 105, '5'},
                                                           {DisplayEncoding::Western, 1250, 175},
                                                           {DisplayEncoding::Western, 441, '?'},
                                                           {DisplayEncoding::Cyrillic, 453, 'L'},
                                                           {DisplayEncoding::Cyrillic, 506, 224},
                                                           {DisplayEncoding::Cyrillic, 1, '?'},
                                                           {DisplayEncoding::Baltic, 17, '?'},
                                                           {DisplayEncoding::Baltic, 284, 251},
                                                           {DisplayEncoding::CentralEuropean, 233, 165},
                                                           {DisplayEncoding::Turkish, 67, 237},
                                                           {DisplayEncoding::Turkish, 197, 'i'},
                                                           {DisplayEncoding::Western, 0, '?'},
                                                           {DisplayEncoding::Western, -1, '?'}}) {
        // Without the cast, codes above 127 would compare as negative where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(DisplayChar(encoding, number)), code) << number;
    }
}

TEST(NumbersToText, UsesTheCyrillicCodesOnlyInCyrillicScript) {
    CharText text = {441, 475, 722, 1};
    // Under the Cyrillic script 441 and 475 have codes and 1 has none; under Latin it is the
    // reverse. The blank, 722, comes out in both.
    EXPECT_EQ(NumbersToText(text, kScriptCyrillic), "Ab ?");
    EXPECT_EQ(NumbersToText(text, kScriptLatin), "?? A");
    EXPECT_EQ(NumbersToText({}, kScriptLatin), "");
}

TEST(StoredForm, PacksTwoBytesLowFirstAndSkipsEmptyNumbers) {
    // 723 is 2 * 256 + 211, stored as d3 and then 02.
    EXPECT_EQ(PackChar(723), std::string("\xd3\x02", 2));
    EXPECT_EQ(PackChar(0), "");
    EXPECT_EQ(PackChar(-1), "");
    EXPECT_EQ(UnpackChar(std::string("\xd3\x02", 2)), 723);
    EXPECT_EQ(UnpackChar(""), 0);
    // A lone byte counts as the low one.
    EXPECT_EQ(UnpackChar("\x05"), 5);
    CharText text = {164, 73, 723};
    EXPECT_EQ(UnpackText(PackText(text)), text);
}

TEST(StoredToText, GivesOneWesternCodePerStoredNumberAndIgnoresAnOddByte) {
    std::string stored = PackText(CharText{176, 73, 722, 97}) + "\x01";
    // Four numbers give four codes; the single byte left over adds nothing.
    EXPECT_EQ(StoredToText(stored), "qo \xfd");
    EXPECT_EQ(StoredToText(""), "");
}

} // namespace
} // namespace wendra
