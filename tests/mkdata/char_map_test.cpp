/*
 * Checks how UTF-8 text becomes character numbers through a small table in which some Unicode
 * values have several numbers. Preferred ranges decide between those numbers, and characters the
 * table lacks are collected in an optional list.
 */
#include "mkdata/char_map.h"

#include "mkdata/steps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::ElementsAre;

const char* kTable = "# number value tokens ; comment\n"
                     "1 0041 ; A\n"
                     "37 002E\n"
                     "59 0061\n"
                     "60 0062\n"
                     "176 0109\n"
                     "351 2019\n"
                     "705 002E ; Thai full stop\n"
                     "722 0020 empty\n"
                     "724 0041 ; Irish A\n"
                     "1999 094D\n"
                     "2000 0915\n"
                     "2040 0937\n"
                     "2052 0915+094D+0937 ; a conjunct\n";

CharMap Map() { return CharMap::FromEntries(ParseCharTable(kTable, "chars.txt")); }

TEST(CharMap, MapsTextPreferringTheLanguagesRanges) {
    CharMap map = Map();
    EXPECT_THAT(map.ToNumbers("Aĉ ba."), ElementsAre(1, 176, 722, 60, 59, 37));
    // U+0041 has the numbers 1 and 724, and "IG" selects 724; the full stop has no number in that
    // range and falls back to 37.
    EXPECT_THAT(map.ToNumbers("A.", CharMap::PreferredRanges("IG")), ElementsAre(724, 37));
    EXPECT_THAT(map.ToNumbers("A.", CharMap::PreferredRanges("TH")), ElementsAre(1, 705));
    // The apostrophe is the closing quote; the longest sequence wins.
    EXPECT_THAT(map.ToNumbers("a'"), ElementsAre(59, 351));
    // The first three values match the entry 2052 as a whole, not 2000, 1999 and 2040; the last
    // one stands alone.
    EXPECT_THAT(map.ToNumbers("\u0915\u094D\u0937\u0915"), ElementsAre(2052, 2000));
    EXPECT_TRUE(map.ValuesOf(900).empty());
    EXPECT_EQ(map.ValuesOf(176), U"\u0109");
}

TEST(CharMap, ReportsCharactersWithoutNumbers) {
    CharMap map = Map();
    std::vector<std::string> missing;
    // Both "ž" become 41, which kTable does not list, yet the character is reported once.
    EXPECT_THAT(map.ToNumbers("aža ž", {}, &missing), ElementsAre(59, 41, 59, 722, 41));
    EXPECT_THAT(missing, ElementsAre("ž"));
    missing.clear();
    // Invalid UTF-8 discards the whole result, even the valid "a" before it.
    EXPECT_TRUE(map.ToNumbers("a\xff", {}, &missing).empty());
    EXPECT_THAT(missing, ElementsAre("invalid UTF-8"));
}

} // namespace
} // namespace mkdata
