/*
 * Checks how words are compared for matching and for spelling suggestions. Folding to small
 * letters, the edit distance and the wildcard patterns are tested on their own first, then the two
 * searches over a word list. The expected lists also fix the order: matches keep the order of the
 * list and the spelling stored there, while suggestions go by distance first.
 */
#include "server/word_match.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// The order of the arguments matters, since the expected results below follow it.
WordList ListOf(std::initializer_list<const char*> words) {
    WordList list;
    for (const char* w : words) list.Add(w);
    return list;
}

TEST(EditDistance, CountsEditsAndSwapsUpToTheLimit) {
    struct Case {
        const char8_t* A;
        const char8_t* B;
        std::size_t Limit, Distance;
    };
    // A distance beyond the limit is reported as the limit plus one: "abc" and "xyz" differ in
    // three letters but give 2 at limit 1. A swap of neighbours counts as one edit, as in "hosue".
    const Case cases[] = {
        {u8"house", u8"house", 2, 0},   {u8"house", u8"hose", 2, 1},   {u8"house", u8"hosue", 2, 1},
        {u8"house", u8"mouse", 2, 1},   {u8"house", u8"houses", 2, 1}, {u8"", u8"ab", 2, 2},
        {u8"ĉevalo", u8"cevalo", 2, 1}, {u8"abc", u8"xyz", 1, 2},      {u8"a", u8"abcd", 1, 2},
        {u8"domo", u8"dmoo", 1, 1},
    };
    for (const Case& c : cases) {
        // Folding yields code points, so the two bytes of an accented letter count as one edit and
        // not two.
        const auto a = FoldedCodePoints(reinterpret_cast<const char*>(c.A));
        const auto b = FoldedCodePoints(reinterpret_cast<const char*>(c.B));
        EXPECT_EQ(EditDistance(a, b, c.Limit), c.Distance)
            << reinterpret_cast<const char*>(c.A) << " " << reinterpret_cast<const char*>(c.B);
    }
}

TEST(FoldedCodePoints, TakesSmallLettersOfTheInstalledScripts) {
    EXPECT_EQ(FoldedCodePoints("HUIS"), U"huis");
    EXPECT_EQ(FoldedCodePoints("\u0108EVALO \u016C"), U"\u0109evalo \u016D"); // Ĉ, Ŭ
    EXPECT_EQ(FoldedCodePoints("\u0414\u041E\u041C \u0401"), U"\u0434\u043E\u043C \u0451");
    // The accented 0389 moves by 37 to 03AE where the plain letters move by 32, so one fixed
    // offset will not do for Greek.
    EXPECT_EQ(FoldedCodePoints("\u0391\u0398\u0389\u039D\u0391"), U"\u03B1\u03B8\u03AE\u03BD\u03B1");
    // D7 is the multiplication sign, which lies among the capitals and must stay as it is; 0178
    // has its small letter far away at FF.
    EXPECT_EQ(FoldedCodePoints("\u00C9\u00D7\u0178"), U"\u00E9\u00D7\u00FF");
}

TEST(PatternFits, QuestionMarkIsOneLetterAndStarAnyRun) {
    struct Case {
        const char32_t* Word;
        const char32_t* Pattern;
        bool Fits;
    };
    // The whole word has to be used up, so "huiss" fails "h*is". For "abab" the star must give up
    // its first try, at the first "ab", and take more.
    const Case cases[] = {
        {U"huis", U"h?is", true},   {U"huis", U"h*", true},     {U"huis", U"*s", true},    {U"huis", U"*ui*", true},
        {U"huis", U"h?s", false},   {U"huis", U"*x*", false},   {U"huis", U"huis*", true}, {U"huis", U"****", true},
        {U"huisje", U"h*s", false}, {U"abab", U"*ab", true},    {U"", U"*", true},         {U"", U"?", false},
        {U"huis", U"huis", true},   {U"huiss", U"h*is", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PatternFits(c.Word, c.Pattern), c.Fits);
}

TEST(MatchWords, EachStrategyInAnyLetterCase) {
    const WordList words = ListOf({"Huis", "huisje", "thuis", "muis", "huis", "boom", "h\u00FCis"});
    using S = MatchStrategy;
    // Accents are not folded away: the last word of the list, with its umlaut, matches neither
    // here nor in the prefix search for "hui".
    EXPECT_EQ(MatchWords(words, S::Exact, "HUIS", 10), (std::vector<std::string>{"Huis", "huis"}));
    EXPECT_EQ(MatchWords(words, S::Prefix, "hui", 10), (std::vector<std::string>{"Huis", "huisje", "huis"}));
    EXPECT_EQ(MatchWords(words, S::Suffix, "uis", 10), (std::vector<std::string>{"Huis", "thuis", "muis", "huis"}));
    EXPECT_EQ(MatchWords(words, S::Substring, "uisj", 10), (std::vector<std::string>{"huisje"}));
    // "thuis" is missing because two letters stand before its "uis".
    EXPECT_EQ(MatchWords(words, S::Pattern, "?uis", 10), (std::vector<std::string>{"Huis", "muis", "huis"}));
    // More words begin with "h", but the limit keeps the first two in list order.
    EXPECT_EQ(MatchWords(words, S::Prefix, "h", 2), (std::vector<std::string>{"Huis", "huisje"}));
    EXPECT_TRUE(MatchWords(words, S::Exact, "tree", 10).empty());
}

TEST(SpellingSuggestions, NearestFirstAndFartherForLongWords) {
    const WordList words = ListOf({"mouse", "hose", "house", "houses", "horse", "hause", "tree"});
    // "hosue": one swap from "house", one edit from "hose"; "horse" at two is too far for a
    // short word.
    EXPECT_EQ(SpellingSuggestions(words, "hosue", 10), (std::vector<std::string>{"hose", "house"}));
    // "house" is at distance 0; the five others are all at 1 and keep the order of the list.
    EXPECT_EQ(SpellingSuggestions(words, "house", 10),
              (std::vector<std::string>{"house", "mouse", "hose", "houses", "horse", "hause"}));
    EXPECT_EQ(SpellingSuggestions(words, "housess", 1), (std::vector<std::string>{"houses"}));
    // Three letters differ, too far even for a word of eight; in the next case only one does.
    EXPECT_EQ(SpellingSuggestions(ListOf({"housebxx"}), "housesss", 10), (std::vector<std::string>{}));
    EXPECT_EQ(SpellingSuggestions(ListOf({"housebss"}), "housesss", 10), (std::vector<std::string>{"housebss"}));
}

} // namespace
} // namespace wendra
