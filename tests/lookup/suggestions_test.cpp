#include "lookup/suggestions.h"

#include "lookup/base_forms.h"
#include "support/dict_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace wendra {
namespace {

using test::Latin;
using test::LatinText;

// Plain letters on the keys of the same letters, as the Latin keyboard map binds them.
KeyboardLayout PlainLayout() {
    std::vector<std::pair<CharNum, char>> keys;
    for (char c = 'a'; c <= 'z'; ++c) keys.emplace_back(Latin(std::string(1, c))[0], c);
    return KeyboardLayout::OfKeys(keys);
}

TEST(KeyboardLayout, KeysTouchInTheirRowAndTheRowsAboveAndBelow) {
    const KeyboardLayout layout = PlainLayout();
    auto near = [&](char a, char b) {
        return layout.Neighbours(Latin(std::string(1, a))[0], Latin(std::string(1, b))[0]);
    };
    EXPECT_TRUE(near('o', 'p'));
    EXPECT_TRUE(near('p', 'o'));
    EXPECT_TRUE(near('s', 'w')); // the row above
    EXPECT_TRUE(near('s', 'e'));
    EXPECT_TRUE(near('s', 'x')); // the row below
    EXPECT_TRUE(near('s', 'z'));
    EXPECT_FALSE(near('s', 'q')); // two keys apart in the row above
    EXPECT_FALSE(near('s', 'c'));
    EXPECT_FALSE(near('a', 'l'));
    EXPECT_FALSE(near('o', 'o'));
    // A letter on no key has no neighbours.
    EXPECT_FALSE(layout.Neighbours(999, Latin("a")[0]));
}

TEST(WeightedDistance, NeighbouringKeysCostLessThanOtherEdits) {
    const KeyboardLayout layout = PlainLayout();
    struct Case {
        const char* A;
        const char* B;
        double Distance;
    };
    const Case cases[] = {
        {"hundo", "hundo", 0}, {"hundp", "hundo", 0.5}, // p beside o
        {"hundq", "hundo", 1},                          // q far from o
        {"hudno", "hundo", 1},                          // two letters swapped
        {"hund", "hundo", 1},  {"hunddo", "hundo", 1},  {"hnd", "hundo", 2}, {"", "abc", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.A) + " " + c.B);
        EXPECT_DOUBLE_EQ(WeightedDistance(Latin(c.A), Latin(c.B), layout, 10), c.Distance);
        EXPECT_DOUBLE_EQ(WeightedDistance(Latin(c.B), Latin(c.A), layout, 10), c.Distance);
    }
    // Past the limit the computation stops with a value above it.
    EXPECT_GT(WeightedDistance(Latin("abcdef"), Latin("uvwxyz"), layout, 2), 2);
    EXPECT_GT(WeightedDistance(Latin("a"), Latin("abcd"), layout, 2), 2);
}

TEST(NearestWords, TakesTheNearestFirstEachOnceAndAtMostTheMaximum) {
    const KeyboardLayout layout = PlainLayout();
    NearestWords nearest(Latin("hundp"), layout, 3);
    // Offered in dictionary order: at the same distance the first offered comes first.
    for (const char* w : {"hando", "hund", "hundo", "hundo", "hunde", "katoj", "hundoj"})
        nearest.Offer(Latin(w), Latin(w));
    std::vector<std::string> got;
    for (const CharText& w : nearest.Take()) got.push_back(LatinText(w));
    EXPECT_EQ(got, (std::vector<std::string>{"hundo", "hund", "hunde"}));

    // A short word takes only words one edit away.
    NearestWords shortWord(Latin("kat"), layout);
    for (const char* w : {"kato", "katoj", "bat", "kot"}) shortWord.Offer(Latin(w), Latin(w));
    got.clear();
    for (const CharText& w : shortWord.Take()) got.push_back(LatinText(w));
    EXPECT_EQ(got, (std::vector<std::string>{"kato", "bat", "kot"}));
}

TEST(FormTable, GivesTheLemmasOfAWrittenForm) {
    const std::string table = "cases\tcasa\ncats\tcat\nhouses\thouse\nmaisons\tmaison\nsaw\tsaw\tsee\n";
    struct Case {
        const char* Form;
        std::vector<std::string> Lemmas;
    };
    const Case cases[] = {
        {"cases", {"casa"}},
        {"houses", {"house"}},
        {"maisons", {"maison"}},
        {"saw", {"saw", "see"}},
        {"house", {}},
        {"a", {}},
        {"zzz", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Form);
        EXPECT_EQ(LemmasInFormTable(table, c.Form), c.Lemmas);
    }
    EXPECT_TRUE(LemmasInFormTable("", "houses").empty());
    // A damaged table gives wrong answers at worst, and every search ends.
    for (const char* damaged : {"zzz\tq\naaa\tb\n", "\n\n\t\t\n", "\t", "no tab at all", "a\tb"})
        for (const char* form : {"aaa", "zzz", "a", "", "\t"}) LemmasInFormTable(damaged, form);
    // A table cut short in its last line still answers for the lines before.
    EXPECT_EQ(LemmasInFormTable("cats\tcat\nhouses\thou", "cats"), std::vector<std::string>{"cat"});
}

} // namespace
} // namespace wendra
