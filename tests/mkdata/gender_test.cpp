// Feminine nouns of the Apertium pairs: the national word goes under the Esperanto -ino word,
// written as the language's generator gives the feminine, and is dropped where the Esperanto
// dictionary has no -ino word.

#include "mkdata/apertium.h"
#include "mkdata/gender.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::ElementsAre;

// The -in- goes before the ending -o or -oj of the first noun: "meza avanulo" skips the adjective,
// and "filo de la ĉielo" changes in its first word alone. The result is empty when there is
// nothing to form: the word already has -in- (virino, kuzinoj), no word ends as a noun (bela, la
// tuta), or no stem is left (o).
TEST(Gender, FeminineEsperantoWords) {
    struct Case {
        const char *Base, *Feminine;
    } cases[] = {{"patro", "patrino"}, {"reĝoj", "reĝinoj"}, {"filo de la ĉielo", "filino de la ĉielo"},
                 {"virino", ""},       {"bela", ""},         {"o", ""},
                 {"kuzinoj", ""},      {"knabo", "knabino"}, {"meza avanulo", "meza avanulino"},
                 {"la tuta", ""}};
    for (const Case& c : cases) EXPECT_EQ(FeminineEsperanto(c.Base), c.Feminine) << c.Base;
    // The analysis is what the generator is asked for, so it must name the singular: <sg> is added
    // when no number is given and takes the place of <pl>. In a multi-word entry the tags move in
    // front of the "#" part.
    EXPECT_EQ(FeminineAnalysis("époux<n><f>"), "époux<n><f><sg>");
    EXPECT_EQ(FeminineAnalysis("fils# du ciel<n><f>"), "fils<n><f><sg># du ciel");
    EXPECT_EQ(FeminineAnalysis("niño<n><f><pl>"), "niño<n><f><sg>");
}

// Returns a copy, so the result does not depend on later changes to the lexicon. Both at() calls
// throw on an unknown headword or a missing translation, which fails the test.
Translation Word(const LanguageLexicon& lang, const std::string& headword, std::size_t i = 0) {
    return lang.Entries[lang.EntryIndex.at(headword)].Translations.at(i);
}

TEST(Gender, FeminineTagsLeadToTheInoWord) {
    std::vector<TransducerPath> paths = {
        {"père<n><m>", "patro<n><m>"},   {"mère<n><f>", "patro<n><f>"}, // the feminine of patro
        {"époux<n><f>", "edzo<n><f>"}, // a masculine lemma: the generator writes épouse
        {"époux<n><m>", "edzo<n><m>"},   {"Nantais<n><f>", "nantano<n><f>"}, // no nantanino in the Esperanto dictionary
        {"femme<n><f>", "virino<n><f>"},                                     // already the -ino word
        {"chienne<n><f>", "hundo<n>"},                                       // the Esperanto side names no feminine
    };
    Lexicon lex;
    ApertiumHeld held;
    // Ordinary pairs go straight into the lexicon. Feminine ones that still need an -ino word are
    // set aside in held, because that word can be judged only against the headwords known later.
    AddApertiumPaths({"FR", "fr-eo.autobil.bin", false}, paths, lex, &held);
    std::vector<FeminineNoun>& feminine = held.Feminine;
    const LanguageLexicon& fr = lex.Languages.at("FR");
    EXPECT_EQ(fr.Entries[fr.EntryIndex.at("patro")].Translations.size(), 1u);
    EXPECT_EQ(Word(fr, "patro").Word, "père");
    EXPECT_EQ(Word(fr, "edzo").Word, "époux");
    EXPECT_EQ(Word(fr, "virino").Word, "femme");
    EXPECT_EQ(Word(fr, "hundo").Word, "chienne");
    // Held in the order of the paths: mère, époux, Nantais. Femme and chienne went into the
    // lexicon directly.
    ASSERT_EQ(feminine.size(), 3u);
    EXPECT_EQ(feminine[1].Analysis, "époux<n><f><sg>");

    // The -ino words become known through another language, which shows that headwords of the
    // whole lexicon count. Leaving out nantanino makes the third noun fail.
    for (const char* w : {"patrino", "edzino"}) {
        Translation t;
        t.Word = "x";
        lex.Language("EN").AddTranslation(w, t);
    }
    // The list of generated forms runs parallel to feminine: the second string answers
    // feminine[1]. The empty third string is a form the generator could not give.
    FeminineCounts n = AddFeminineNouns("FR", feminine, {"mère", "épouse", ""}, KnownHeadwords(lex), lex);
    EXPECT_EQ(n.Pairs, 3u);
    EXPECT_EQ(n.Added, 2u);
    // This is épouse, which differs from its lemma époux; mère is the same as its lemma.
    EXPECT_EQ(n.Generated, 1u);
    EXPECT_EQ(n.NoWord, 1u);
    const LanguageLexicon& after = lex.Languages.at("FR");
    EXPECT_EQ(Word(after, "patrino").Word, "mère");
    EXPECT_EQ(Word(after, "patrino").GType, "F");
    EXPECT_EQ(Word(after, "edzino").Word, "épouse");
    EXPECT_FALSE(after.EntryIndex.count("nantanino"));
    // A feminine without an -ino word does not fall back to the masculine headword either.
    EXPECT_FALSE(after.EntryIndex.count("nantano"));
}

TEST(Gender, DerivedGermanFemininesGoToTheInoWord) {
    BilingualDict deu;
    // The heads supply the evidence: Expertin and Begleiterin are not listed, but their masculine
    // bases Experte and Begleiter are. Medizin ends in -in as well, yet is a head itself and so no
    // derived feminine.
    for (auto [word, gender] : {std::pair{"Experte", "M"}, std::pair{"Begleiter", "M"}, std::pair{"Medizin", "F"},
                                std::pair{"Klassiker", "M"}})
        deu.Heads[word] = DictWord{word, PartOfSpeech::Noun, gender};
    auto pair = [](const char* eo, const char* x, const char* gender) {
        DerivedPair p;
        p.Esperanto = eo;
        p.X.Word = x;
        p.X.Gender = gender;
        return p;
    };
    std::vector<DerivedPair> pairs = {pair("eksperto", "Expertin", "F"),      pair("akompananto", "Begleiterin", "F"),
                                      pair("klasikisto", "Klassikerin", "F"), pair("medicino", "Medizin", "F"),
                                      pair("eksperto", "Experte", "M"),       pair("amikino", "Freundin", "F")};
    // The set holds the known -ino words. Expertin moves from eksperto to ekspertino, while
    // Klassikerin would need klasikistino and is removed. Freundin already stands under an -ino
    // word and stays.
    DerivedFeminineCounts n = MoveDerivedFeminines("DU", &deu, {"ekspertino", "akompanantino"}, pairs);
    EXPECT_EQ(n.Moved, 2u);
    EXPECT_EQ(n.Dropped, 1u); // no klasikistino
    std::vector<std::string> got;
    for (const DerivedPair& p : pairs) got.push_back(p.Esperanto + "=" + p.X.Word);
    // Five of the six pairs remain, in their old order.
    EXPECT_THAT(got, ElementsAre("ekspertino=Expertin", "akompanantino=Begleiterin", "medicino=Medizin",
                                 "eksperto=Experte", "amikino=Freundin"));
    std::vector<DerivedPair> dutch = {pair("eksperto", "Expertin", "F")};
    // The same pair under NL is kept although no -ino word is known, so the rule does not reach
    // beyond German.
    EXPECT_EQ(MoveDerivedFeminines("NL", &deu, {}, dutch).Dropped, 0u);
}

} // namespace
} // namespace mkdata
