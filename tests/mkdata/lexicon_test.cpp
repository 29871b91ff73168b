#include "mkdata/lexicon.h"

#include <gtest/gtest.h>

namespace mkdata {
namespace {

TEST(Lexicon, MergeKeepsTheFirstSourcesValuesAndFillsItsGaps) {
    Lexicon first;
    first.EsperantoFor("kuri").Type = 3; // a verb, kind unknown
    EsperantoEntry& hundo = first.EsperantoFor("hundo");
    hundo.Type = 0;
    hundo.SubType = 1;
    Translation dog;
    dog.Word = "dog";
    first.Language("EN").AddTranslation("hundo", dog);

    Lexicon second;
    EsperantoEntry& kuri = second.EsperantoFor("kuri");
    kuri.Type = 3;
    kuri.SubType = 1;
    EsperantoEntry& other = second.EsperantoFor("hundo");
    other.Type = 7;
    other.SubType = 0;
    other.Descr = "besto";
    second.EsperantoFor("bela").Type = 1;
    Translation typed;
    typed.Word = "dog";
    typed.Type = 10;
    typed.Opm = "animal";
    second.Language("EN").AddTranslation("hundo", typed);
    Translation hound;
    hound.Word = "hound";
    second.Language("EN").AddTranslation("hundo", hound);

    // A subtype of another type is not taken.
    Lexicon third;
    EsperantoEntry& verb = third.EsperantoFor("bela");
    verb.Type = 3;
    verb.SubType = 2;

    first.Merge(std::move(second));
    first.Merge(std::move(third));
    auto esp = [&](const char* w) { return first.Esperanto.at(first.EsperantoIndex.at(w)); };
    EXPECT_EQ(esp("kuri").SubType, 1);
    EXPECT_EQ(esp("hundo").Type, 0);
    EXPECT_EQ(esp("hundo").SubType, 1);
    EXPECT_EQ(esp("hundo").Descr, "besto");
    EXPECT_EQ(esp("bela").Type, 1);
    EXPECT_FALSE(esp("bela").SubType.has_value());

    const LanguageEntry& e = first.Languages.at("EN").Entries.at(0);
    ASSERT_EQ(e.Translations.size(), 2u);
    EXPECT_EQ(e.Translations[0].Type, 10); // filled from the second source
    EXPECT_EQ(e.Translations[0].Opm, "animal");
    EXPECT_EQ(e.Translations[1].Word, "hound");
}

} // namespace
} // namespace mkdata
