#include "mkdata/typed_forms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::ElementsAre;

TEST(TypedForms, HebrewFinalLettersBeforeABlankAndAtTheEnd) {
    EXPECT_THAT(HebrewTypedForms({1095}), ElementsAre(1096));
    EXPECT_THAT(HebrewTypedForms({1096, 1085}), ElementsAre(1095, 1085));
    EXPECT_THAT(HebrewTypedForms({1085, 1095, 722, 1098}), ElementsAre(1085, 1096, 722, 1099));
    EXPECT_THAT(TypedForms("YI", {1100}), ElementsAre(1101));
}

TEST(TypedForms, ArabicLettersJoinAndFuse) {
    // beh then a four-form letter: initial beh, final second letter.
    EXPECT_THAT(ArabicTypedForms({1116, 1120}), ElementsAre(1119, 1121));
    // Three letters: initial, medial, final.
    EXPECT_THAT(ArabicTypedForms({1116, 1120, 1124}), ElementsAre(1119, 1122, 1125));
    // Dal does not join the letter after it.
    EXPECT_THAT(ArabicTypedForms({1142, 1120}), ElementsAre(1142, 1120));
    // Alef takes its final form after a joining letter and does not join the next one.
    EXPECT_THAT(ArabicTypedForms({1116, 1114, 1116}), ElementsAre(1119, 1115, 1116));
    // Beh and meem fuse into one ligature.
    EXPECT_THAT(ArabicTypedForms({1116, 1190}), ElementsAre(1348));
    // A blank and the non-joiner break the joining.
    EXPECT_THAT(ArabicTypedForms({1116, 722, 1116}), ElementsAre(1116, 722, 1116));
    EXPECT_THAT(ArabicTypedForms({1116, 1501, 1116}), ElementsAre(1116, 1501, 1116));
    EXPECT_THAT(TypedForms("NL", {1116, 1120}), ElementsAre(1116, 1120));
}

} // namespace
} // namespace mkdata
