#include "mkdata/spelling_variants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(SpellingVariants, TheSpellingsTheWordsAreTypedIn) {
    struct Case {
        const char* Code;
        const char* Word;
        std::vector<std::string> Variants;
    } cases[] = {
        {"DU", "Straße", {"Strasse"}},
        {"DU", "Schlußfolgerung", {"Schlussfolgerung"}},
        {"DU", "Hund", {}},
        {"RU", "ёлка", {"елка"}},
        {"RU", "Ёж", {"Еж"}},
        {"RU", "вода", {}},
        // Hepburn without macrons, Hepburn with the long vowels as the kana write them, and the
        // program's own letters without macrons.
        {"JA", "tōkyō", {"tokyo", "toukyou"}},
        {"JA", "hatinosu", {"hachinosu"}},
        {"JA", "susi", {"sushi"}},
        {"JA", "tyotto", {"chotto"}}, // a doubled t before chi, cha, cho
        {"JA", "zissai", {"jissai"}},
        {"JA", "teikizyōsyaken", {"teikijoshaken", "teikijoushaken", "teikizyousyaken"}},
        {"JA", "mēpurusiroppu", {"mepurushiroppu", "meepurushiroppu", "meepurusiroppu"}},
        {"JA", "hon'ya", {}},
        {"JA", "inu", {}},
        {"NL", "Straße", {}}, // the other languages have none
    };
    for (const Case& c : cases) EXPECT_EQ(SpellingVariants(c.Code, c.Word), c.Variants) << c.Word;
}

Translation Derived(const std::string& word) {
    Translation t;
    t.Word = word;
    t.Opm = "via English";
    return t;
}

TEST(SpellingVariants, OnlyUnambiguousVariantsThatAreNoWordsThemselves) {
    LanguageLexicon german;
    german.Code = "DU";
    german.AddTranslation("vojo", Derived("Straße"));
    german.AddTranslation("maso", Derived("Masse"));  // a word of its own ...
    german.AddTranslation("mezuro", Derived("Maße")); // ... so "Masse" is no variant of "Maße"
    german.AddTranslation("piedo", Derived("Fuß"));
    german.AddTranslation("fluo", Derived("Fluß"));
    Translation curated;
    curated.Word = "Gruß"; // curated words are typed the same way
    german.AddTranslation("saluto", curated);
    german.AltSpellings.push_back({"Fluss", "Fluß", {}});
    EXPECT_EQ(AddSpellingVariants(german), 3u);
    ASSERT_EQ(german.AltSpellings.size(), 4u);
    EXPECT_EQ(german.AltSpellings[1].Variant, "Strasse");
    EXPECT_EQ(german.AltSpellings[1].Standard, "Straße");
    EXPECT_EQ(german.AltSpellings[2].Variant, "Fuss");
    EXPECT_EQ(german.AltSpellings[3].Variant, "Gruss");

    // Two Japanese words that one variant stands for: neither gets it.
    LanguageLexicon japanese;
    japanese.Code = "JA";
    japanese.AddTranslation("urbo", Derived("tosi"));
    japanese.AddTranslation("jaro", Derived("tosī"));
    AddSpellingVariants(japanese);
    std::vector<std::string> variants;
    for (const AltSpelling& a : japanese.AltSpellings) variants.push_back(a.Variant + "=" + a.Standard);
    EXPECT_THAT(variants, ElementsAre("toshii=tosī", "tosii=tosī"));
    LanguageLexicon none;
    none.Code = "NG";
    none.AddTranslation("akvo", Derived("νερό"));
    EXPECT_EQ(AddSpellingVariants(none), 0u);
    EXPECT_THAT(none.AltSpellings, IsEmpty());
}

} // namespace
} // namespace mkdata
