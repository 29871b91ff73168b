#include "platform/text_order.h"

#include <gtest/gtest.h>

#include <string>

namespace wendra {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(CompareIndexText, OrdersAsTheSortKeysRequire) {
    struct Case {
        std::string A;
        std::string B;
        int Expected;
    } cases[] = {
        {"word", "WORD", 0},           // case is ignored
        {"\xC9t\xE9", "\xE9T\xC9", 0}, // also for accented letters (É/é)
        {"word", "word!", -1},         // a capitalised key follows its lower-case twin ...
        {"word!", "worda", -1},        // ... and "!" comes before every letter
        {"word!", "word#", -1},
        {"ice#", "icea", -1}, // punctuation before letters
        {"a1", "aa", -1},     // digits before letters
        {"a-", "a1", -1},     // punctuation and digits in code order
        {"a ", "a!", -1},
        {"\xC0", "B", -1},    // À sorts with A, before B
        {"a", "\xC0", -1},    // and after plain A at the second level
        {"\xC0z", "ab", 1},   // the first level decides before accents count
        {"\xC0", "\xC1", -1}, // À Á Â Ã in that sequence
        {"\xC1", "\xC2", -1},
        {"\xC2", "\xE3", -1},
        {"\xDE", "Z", 1}, // Þ (the marker) after Z
        {"\xFE", "zz", 1},
        {"z\xDE", "za", 1},
        {"\xD1", "NA", -1}, // Ñ is an N at the first level
        {"\xD1"
         "a",
         "nb", -1},
        {"", "a", -1},
        {"!", "", 1},
        {"zz", "\x80", 1}, // non-letters of the upper half still before letters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.A + " vs " + c.B);
        EXPECT_EQ(Sign(CompareIndexText(c.A, c.B)), c.Expected);
        EXPECT_EQ(Sign(CompareIndexText(c.B, c.A)), -c.Expected);
    }
}

} // namespace
} // namespace wendra
