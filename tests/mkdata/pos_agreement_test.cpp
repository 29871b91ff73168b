// Derived pairs whose X word is by its form another part of speech than the Esperanto word.

#include "mkdata/pos_agreement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

TEST(PosAgreement, RussianInfinitives) {
    // Covers the endings -ть, -ти and -чь and the reflexive -ться and -тись. In a phrase the first
    // word decides, as in "объявить амнистию".
    for (const char* w : {"любить", "идти", "мочь", "бороться", "учиться", "объявить амнистию", "нестись"})
        EXPECT_TRUE(IsRussianInfinitive(w)) << w;
    // "они" ends in -и without the т, "наложитьарест" has its -ть inside the word, and the empty
    // string must be handled without a match.
    for (const char* w : {"будильник", "бомба", "они", "наложитьарест на", "радость ", ""})
        EXPECT_FALSE(IsRussianInfinitive(w)) << w;
}

TEST(PosAgreement, RussianPairsOfAnotherPartOfSpeechAreDropped) {
    Lexicon lex;
    // Without this recorded type the ending -i would make "ili" look like a verb, and its pair
    // with "они" would be dropped.
    lex.EsperantoFor("ili").Type = 7; // a pronoun, whatever its ending
    auto pair = [](const char* eo, const char* x) {
        DerivedPair p;
        p.Esperanto = eo;
        p.X.Word = x;
        return p;
    };
    std::vector<DerivedPair> pairs = {pair("konsterniĝi", "будильник"),
                                      pair("ami", "любить"),
                                      pair("amo", "любить"),
                                      pair("ili", "они"),
                                      pair("hundo", "собака"),
                                      pair("bone", "хорошо"),
                                      pair("afrika", "африканец"),
                                      pair("blanka", "белый"),
                                      pair("asketo", "аскетический"),
                                      pair("geniulo", "гений"),
                                      pair("duona", "половина"),
                                      pair("mezmara", "Средиземное море"),
                                      pair("graveda", "беременная"),
                                      pair("ruso", "русский")};
    // The six are konsterniĝi (verb with a noun), amo (noun with an infinitive), afrika and duona
    // (adjectives with nouns), asketo (noun with an adjective) and mezmara.
    EXPECT_EQ(DropClassClashes("RU", lex, pairs), 6u); // mezmara: a common word, a name
    std::vector<std::string> kept;
    for (const DerivedPair& p : pairs) kept.push_back(p.Esperanto);
    // The remaining pairs keep their order. An adjective form is not always a clash: ruso keeps
    // "русский", though asketo lost "аскетический".
    EXPECT_THAT(kept, ::testing::ElementsAre("ami", "ili", "hundo", "bone", "blanka", "geniulo", "graveda", "ruso"));
    std::vector<DerivedPair> names = {pair("arkanĝelo", "Архангельск"), pair("Arĥangelsko", "Архангельск"),
                                      pair("Ĉinio", "Китай"), pair("Esperanto", "эсперанто")};
    // Only the small "arkanĝelo" loses the town. The reverse is allowed: "Esperanto" keeps its
    // capital beside the small "эсперанто".
    EXPECT_EQ(DropClassClashes("RU", lex, names), 1u);
    EXPECT_EQ(names.front().Esperanto, "Arĥangelsko");
    // Ĉ takes two bytes in UTF-8, so a test of the first byte as an ASCII letter would miss it.
    EXPECT_TRUE(StartsWithCapital("Ĉinio"));
    EXPECT_FALSE(StartsWithCapital("ĉinio"));
    std::vector<DerivedPair> german = {pair("konsterniĝi", "Wecker")};
    // The same kind of clash, a verb with a noun, stays under the code DU: the Russian word forms
    // say nothing about German.
    EXPECT_EQ(DropClassClashes("DU", lex, german), 0u);
}

} // namespace
} // namespace mkdata
