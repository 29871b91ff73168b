// The personal pronouns and the internal lemmas of the Apertium pairs.

#include "mkdata/apertium.h"
#include "mkdata/pronouns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::ElementsAre;

// Gives an empty list both for a headword without an entry and for an entry without translations.
std::vector<std::string> Words(const LanguageLexicon& lang, const std::string& headword) {
    std::vector<std::string> out;
    auto it = lang.EntryIndex.find(headword);
    if (it != lang.EntryIndex.end())
        for (const Translation& t : lang.Entries[it->second].Translations) out.push_back(t.Word);
    return out;
}

TEST(Pronouns, EsperantoPronounOfPersonNumberAndGender) {
    struct Case {
        const char *Tags, *Pronoun;
    } cases[] = {{"prpers<prn><subj><p1><mf><sg>", "mi"},  {"prpers<prn><obj><p1><mf><pl>", "ni"},
                 {"prpers<prn><subj><p2><mf><sp>", "vi"},  {"prpers<prn><subj><p3><m><sg>", "li"},
                 {"prpers<prn><subj><p3><f><sg>", "ŝi"},   {"prpers<prn><p3><nt><sg>", "ĝi"},
                 {"prpers<prn><subj><p3><mf><pl>", "ili"}, {"prpers<prn><p3><mf><sg>", "oni"},
                 {"prpers<prn><subj><p3><m>", "li"},       {"prpers<prn><subj>", ""}};
    // Person comes first, then number, and gender matters in the third person singular. "sp"
    // serves for either number of "vi", a missing number is read as singular ("li"), and without a
    // person there is no pronoun, hence the empty string.
    for (const Case& c : cases) EXPECT_EQ(EsperantoPronoun(SplitLemma(c.Tags)), c.Pronoun) << c.Tags;
}

// The generator writes the national pronoun of "prpers" and of a lemma with its tags; the
// analyser gives the person of a lemma without tags.
TEST(Pronouns, GeneratorAndAnalyserGiveTheWords) {
    std::vector<TransducerPath> paths = {
        {"prpers<prn><tn><p1><mf><sg>", "prpers<prn><subj><p1><mf><sg>"}, // yo
        {"prpers<prn><pro><p1><mf><sg>", "prpers<prn><obj><p1><mf><sg>"}, // me
        {"elle<prn><tn>", "prpers<prn><subj>"},                           // the analyser: p3 f sg
        {"le<prn><pro><p3><f><sg>", "prpers<prn><obj><p3><f><sg>"},       // generated: la
        {"prpers<prn><tn><p2><mf><sg>", "prpers<prn><subj><p2><mf><sp>"}, // the generator knows none
    };
    // Records every batch, so the test can check both the lemmas asked for and the number of
    // calls.
    std::vector<std::vector<std::string>> asked;
    // The answers stand in the order of the questions, one for each; the empty last one means that
    // no form is known.
    GenerateFunction generate = [&](const std::vector<std::string>& a) {
        asked.push_back(a);
        return std::vector<std::string>{"yo", "me", "la", ""};
    };
    // Only the lemma without person tags comes here. The analysis names "il", but just its tags
    // are used: p3, f and sg lead to "ŝi", and the word entered is "elle" itself.
    AnalyseFunction analyse = [&](const std::vector<std::string>& w) {
        EXPECT_THAT(w, ElementsAre("elle"));
        return std::vector<std::vector<std::string>>{{"il<prn><tn><p3><f><sg>"}};
    };
    LanguageLexicon lang;
    ApertiumPair pair{"SP", "es-eo.autobil.bin", false};
    PronounCounts n = AddPronouns(pair, paths, generate, analyse, lang);
    // All lemmas go to the generator in a single call, not one call each.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_THAT(asked[0], ElementsAre("prpers<prn><tn><p1><mf><sg>", "prpers<prn><pro><p1><mf><sg>",
                                      "le<prn><pro><p3><f><sg>", "prpers<prn><tn><p2><mf><sg>"));
    EXPECT_THAT(Words(lang, "mi"), ElementsAre("yo", "me"));
    EXPECT_THAT(Words(lang, "ŝi"), ElementsAre("elle", "la"));
    // The generator's empty answer must not become an empty translation of "vi".
    EXPECT_TRUE(Words(lang, "vi").empty());
    // Five paths split into four added words and one dropped for want of a form.
    EXPECT_EQ(n.Pairs, 5u);
    EXPECT_EQ(n.Added, 4u);
    EXPECT_EQ(n.Dropped, 1u);
}

TEST(ApertiumImport, InternalLemmasAreDroppedAndMultiwordLemmasKeepTheirBlanks) {
    std::vector<TransducerPath> paths = {
        {"eau#de javel<n><f>", "lesivo<n>"}, // the "#" parts two words
        {"convoi_ens<n><m>", "konvojo<n>"},  // a lemma of the transfer rules
        {"a_de<pr>", "de<pr>"},              //
        {"mi<n><m>", "mi<n>"},               // a note under a pronoun's headword
        {"prpers<prn><tn><p1><mf><sg>", "prpers<prn><subj><p1><mf><sg>"},
        {"croisée# des chemins<n><f>", "vojkruciĝo<n>"},
    };
    Lexicon lex;
    ApertiumHeld held;
    // Pronoun paths are not entered here but handed back in held, since their words still have to
    // be generated.
    AddApertiumPaths({"FR", "fr-eo.autobil.bin", false}, paths, lex, &held);
    const LanguageLexicon& fr = lex.Languages.at("FR");
    // The "#" becomes a blank in "eau#de javel", while "croisée# des chemins" already has one
    // after it and must not end up with two.
    EXPECT_THAT(Words(fr, "lesivo"), ElementsAre("eau de javel"));
    EXPECT_THAT(Words(fr, "vojkruciĝo"), ElementsAre("croisée des chemins"));
    EXPECT_TRUE(Words(fr, "konvojo").empty());
    EXPECT_TRUE(Words(fr, "de").empty());
    EXPECT_TRUE(Words(fr, "mi").empty());
    EXPECT_FALSE(fr.EntryIndex.count("prpers"));
    // The three are "convoi_ens" and "a_de", with their underscores, and "mi" under the headword
    // of a pronoun. With two words kept and one pronoun held back, that accounts for all six
    // paths.
    EXPECT_EQ(held.InternalLemmas, 3u);
    ASSERT_EQ(held.Pronouns.size(), 1u);
}

} // namespace
} // namespace mkdata
