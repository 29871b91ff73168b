/*
 * Checks how several Lexicon sources become one and how missing classes are then supplied. The
 * first test fills three lexicons by hand and merges the second and third into the first, so the
 * order of the Merge calls decides whose values win. The second asks EsperantoClassFromForm about
 * single headwords, then completes a small lexicon, Esperanto side first, and reads the national
 * types back.
 */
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
    // Type 7 and SubType 0 contradict the 0 and 1 that the first source gives, so both must lose.
    // Descr is a gap there and is taken.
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

    // The second source goes in first and gives "bela" its Type 1. The third then offers Type 3
    // with SubType 2, and as 3 is not 1 the SubType stays empty, whereas "kuri" has Type 3 on both
    // sides and gets its 1.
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
    // "dog" comes from both sources and is matched by its word, so it stays one translation, and
    // "hound" is appended after it.
    ASSERT_EQ(e.Translations.size(), 2u);
    EXPECT_EQ(e.Translations[0].Type, 10); // filled from the second source
    EXPECT_EQ(e.Translations[0].Opm, "animal");
    EXPECT_EQ(e.Translations[1].Word, "hound");
}

} // namespace
} // namespace mkdata

#include "mkdata/assembly.h"

namespace mkdata {
namespace {

TEST(Lexicon, EsperantoClassesFromTheFormAndNationalClassesFromEsperanto) {
    struct Case {
        const char* Headword;
        int Type, SubType;
    };
    // Whole words go before endings: "nia" ends like "bela" but gives 7/3, not 1/0. The digit of
    // "banko1" is ignored, so it equals "hundo", and the capital of "Parizo" changes only the
    // subtype.
    for (const Case& c : std::vector<Case>{{"hundo", 0, 1},
                                           {"hundoj", 0, 2},
                                           {"Parizo", 0, 0},
                                           {"bela", 1, 0},
                                           {"rapide", 2, 0},
                                           {"kuri", 3, 0},
                                           {"banko1", 0, 1},
                                           {"la", 11, 0},
                                           {"mi", 7, 0},
                                           {"nia", 7, 3},
                                           {"si", 7, 4},
                                           {"tri", 4, 0},
                                           {"bonan tagon", 9, 0},
                                           {"-ej-", 10, 0},
                                           {"ankaŭ", 10, 0}}) {
        EsperantoClass k = EsperantoClassFromForm(c.Headword);
        EXPECT_EQ(k.Type, c.Type) << c.Headword;
        EXPECT_EQ(k.SubType, c.SubType) << c.Headword;
    }

    Lexicon lex;
    Translation dog, phrase, typed;
    dog.Word = "dog";
    phrase.Word = "domestic dog";
    typed.Word = "hound";
    typed.Type = 19;
    lex.Language("EN").AddTranslation("hundo", dog);
    lex.Language("EN").AddTranslation("hundo", phrase);
    lex.Language("EN").AddTranslation("hundo", typed);
    lex.Language("EN").AddTranslation("kuri", Translation{"run", {}, {}, {}, {}, {}, {}, {}});
    lex.Language("NL").AddTranslation("hundo", Translation{"hond", {}, {}, {}, {}, {}, {}, {}});
    // No Esperanto entry was given above, so the national types can only be drawn from what this
    // call supplies.
    CompleteEsperanto(lex);
    CompleteNationalTypes(lex);
    const auto& en = lex.Languages.at("EN");
    const auto& hundo = en.Entries[en.EntryIndex.at("hundo")].Translations;
    EXPECT_EQ(hundo[0].Type, 10);
    EXPECT_FALSE(hundo[1].Type.has_value()); // a phrase keeps no class
    EXPECT_EQ(hundo[2].Type, 19);            // a given class stays
    EXPECT_EQ(en.Entries[en.EntryIndex.at("kuri")].Translations[0].Type, 42);
    EXPECT_FALSE(lex.Languages.at("NL").Entries[0].Translations[0].Type.has_value());
}

} // namespace
} // namespace mkdata
