/*
 * Checks that WithIjLetters spells the one-character ligature as two letters of the same case, and
 * reports whether it changed the word.
 */
#include "mkdata/dutch_spelling.h"

#include <gtest/gtest.h>

namespace mkdata {
namespace {

TEST(DutchSpelling, TheLigatureIsWrittenAsTwoLetters) {
    struct Case {
        const char *In, *Out;
        bool Changed;
    } cases[] = {{"ĳsvogel", "ijsvogel", true},
                 {"dichtbĳ", "dichtbij", true},
                 {"Ĳsland", "IJsland", true},
                 {"makkelijk", "makkelijk", false},
                 {"Äĳ", "Äij", true}, // the letter before shares the lead byte's range
                 {"", "", false}};
    for (const Case& c : cases) {
        // Starts as the opposite of the expected result, so the test fails if the function leaves
        // the flag unset.
        bool changed = !c.Changed;
        EXPECT_EQ(WithIjLetters(c.In, &changed), c.Out) << c.In;
        EXPECT_EQ(changed, c.Changed) << c.In;
    }
}

} // namespace
} // namespace mkdata
