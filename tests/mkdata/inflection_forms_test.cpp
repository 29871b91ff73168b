/*
 * Feeds pairs of a surface form and its analysis through ReadAnalyserForms or GeneratedForms and
 * checks what AddInflectionForms then does to English and French lexicon words. An irregular word
 * gets another Type and a KeyNo, and the row with that key in the language's table holds its
 * forms; FieldOf follows this link. Regular and unknown words keep their Type, and words that are
 * just forms of other words lose it. The last two tests check the French rules for false plurals
 * and for elision by themselves.
 */
#include "mkdata/inflection_forms.h"

#include <gtest/gtest.h>

namespace mkdata {
namespace {

// The type is the inflection class the word has before the step runs, so a test can tell a changed
// class from one left alone.
Translation Word(const std::string& w, int type, const std::string& gType = "") {
    Translation t;
    t.Word = w;
    t.Type = type;
    t.GType = gType;
    return t;
}

// The key may stand before or after the wanted field, so a whole row is read before deciding. The
// two fallback texts tell a row that lacks the field from a key that has no row in this table.
std::string FieldOf(const LanguageLexicon& lang, const std::string& table, int key, const std::string& field) {
    for (const TableRow& r : lang.Rows) {
        if (r.Table != table) continue;
        bool mine = false;
        std::string value = "(none)";
        for (const auto& [f, v] : r.Fields) {
            if (f == "KeyNo") mine = v == std::to_string(key);
            if (f == field) value = v;
        }
        if (mine) return value;
    }
    return "(no row)";
}

TEST(AddInflectionForms, IrregularWordsGetTheirClassKeyAndRow) {
    // Walk and dog have just the forms the rules would make, so they must stay regular. Take and
    // ox have a regular variant beside the irregular one, and the irregular one has to win whether
    // it comes second, as here, or not.
    AnalyserForms en = ReadAnalyserForms({{"went", "go<vblex><past>"},
                                          {"gone", "go<vblex><pp>"},
                                          {"going", "go<vblex><ger>"},
                                          {"goes", "go<vblex><pres><p3><sg>"},
                                          {"walked", "walk<vblex><past>"},
                                          {"walked", "walk<vblex><pp>"},
                                          {"walking", "walk<vblex><ger>"},
                                          {"walks", "walk<vblex><pres><p3><sg>"},
                                          {"taked", "take<vblex><past>"},
                                          {"took", "take<vblex><past>"},
                                          {"taken", "take<vblex><pp>"},
                                          {"children", "child<n><pl>"},
                                          {"oxes", "ox<n><pl>"},
                                          {"oxen", "ox<n><pl>"},
                                          {"dogs", "dog<n><pl>"},
                                          {"go on", "go<vblex><inf># on"},
                                          {"don't", "do<vbdo><pres>+not<adv>"}});
    // The forms œils and oeils are regular variants that must give way to yeux. Chattes is a
    // plural of the same lemma chat but feminine, and prix has one form for both numbers, so
    // neither makes its noun irregular.
    AnalyserForms fr = ReadAnalyserForms({{"chevaux", "cheval<n><m><pl>"},
                                          {"œils", "œil<n><m><pl>"},
                                          {"oeils", "œil<n><m><pl>"},
                                          {"yeux", "œil<n><m><pl>"},
                                          {"chats", "chat<n><m><pl>"},
                                          {"chattes", "chat<n><f><pl>"},
                                          {"prix", "prix<n><m><sp>"},
                                          {"arbres", "arbre<n><m><pl>"}});
    EXPECT_EQ(en.Of("go<vblex><inf># on"), nullptr); // multi-word and joined entries are left out
    EXPECT_EQ(en.Of("do<vbdo><pres>+not<adv>"), nullptr);

    Lexicon lex;
    // This reference is used again after the French lexicon has been created below, so adding a
    // language must leave it valid.
    LanguageLexicon& english = lex.Language("EN");
    for (Translation t : {Word("go", 42), Word("walk", 42), Word("take", 41), Word("be", 42), Word("child", 10),
                          Word("ox", 0), Word("dog", 10), Word("run", 42)})
        english.AddTranslation("x" + t.Word, t);
    LanguageLexicon& french = lex.Language("FR");
    for (Translation t : {Word("cheval", 0, "M"), Word("œil", 0, "M"), Word("chat", 0, "M"), Word("prix", 0, "M"),
                          Word("arbre", 0, "M"), Word("heure", 0, "F"), Word("manger", 40)})
        french.AddTranslation("x" + t.Word, t);
    InflectionCounts n = AddInflectionForms(lex, en, fr);
    // These are go and take. Be changes class as well but is not in this count.
    EXPECT_EQ(n.EnglishVerbs, 2);
    EXPECT_EQ(n.EnglishNouns, 2);
    EXPECT_EQ(n.FrenchNouns, 2);

    // Returns a reference into the lexicon, so the checks see the stored word itself and not a
    // copy.
    auto find = [](LanguageLexicon& lang, const std::string& word) -> Translation& {
        return lang.EntryFor("x" + word).Translations.front();
    };
    Translation& go = find(english, "go");
    EXPECT_EQ(go.Type, 46);
    // An ASSERT, because the next lines dereference the key; without one the test has to stop
    // here.
    ASSERT_TRUE(go.KeyNo);
    EXPECT_EQ(FieldOf(english, "IrregVerbs", *go.KeyNo, "SingPast"), "went");
    EXPECT_EQ(FieldOf(english, "IrregVerbs", *go.KeyNo, "PastPart"), "gone");
    // The analyser list has no such form: the old second person is made by adding -est, go to
    // goest and went to wentest.
    EXPECT_EQ(FieldOf(english, "IrregVerbs", *go.KeyNo, "2ndSingPresent"), "goest");
    EXPECT_EQ(FieldOf(english, "IrregVerbs", *go.KeyNo, "2ndSingPast"), "wentest");
    Translation& take = find(english, "take");
    ASSERT_TRUE(take.KeyNo);
    EXPECT_EQ(FieldOf(english, "IrregVerbs", *take.KeyNo, "SingPast"), "took"); // not the regular variant
    EXPECT_EQ(find(english, "walk").Type, 42);
    EXPECT_FALSE(find(english, "walk").KeyNo);
    // No form of be was fed in, yet it still moves to the irregular class.
    EXPECT_EQ(find(english, "be").Type, 46);
    EXPECT_EQ(find(english, "run").Type, 42); // the analyser does not know it: the rules stand
    // The new class depends on the old one: child goes from 10 to 19, ox from 0 to 9.
    Translation& child = find(english, "child");
    EXPECT_EQ(child.Type, 19);
    EXPECT_EQ(FieldOf(english, "IrregularNouns", *child.KeyNo, "Meervoud"), "children");
    EXPECT_EQ(find(english, "ox").Type, 9);
    EXPECT_EQ(FieldOf(english, "IrregularNouns", *find(english, "ox").KeyNo, "Meervoud"), "oxen");
    EXPECT_EQ(find(english, "dog").Type, 10);

    Translation& cheval = find(french, "cheval");
    EXPECT_EQ(cheval.Type, 9);
    EXPECT_EQ(FieldOf(french, "IrregularNouns", *cheval.KeyNo, "Meervoud"), "chevaux");
    Translation& oeil = find(french, "œil");
    EXPECT_EQ(oeil.Type, 9);
    // A small gender letter marks a noun before which the article elides. It is independent of the
    // plural: arbre and heure get it too, though their class is not irregular.
    EXPECT_EQ(oeil.GType, "m");
    EXPECT_EQ(FieldOf(french, "IrregularNouns", *oeil.KeyNo, "Meervoud"), "yeux");
    EXPECT_EQ(find(french, "chat").Type, 0); // chattes is the feminine's
    EXPECT_EQ(find(french, "prix").Type, 0);
    EXPECT_EQ(find(french, "arbre").GType, "m");
    EXPECT_EQ(find(french, "heure").GType, "f");
    EXPECT_EQ(find(french, "manger").GType, "");
    // Each irregular noun has its own row; a shared key would give both the same plural.
    EXPECT_NE(cheval.KeyNo, oeil.KeyNo);
}

TEST(AddInflectionForms, FormsOfOtherWordsLoseTheirTable) {
    // The two lists are parallel, analysis and generated form. An empty form means the generator
    // does not know the word under that lemma, so been is no verb and children no singular noun.
    AnalyserForms generated =
        GeneratedForms({"go<vblex><past>", "been<vblex><past>", "children<n><pl>"}, {"went", "", ""});
    AnalyserForms analyser = ReadAnalyserForms(
        {{"been", "be<vbser><pp>"}, {"children", "child<n><pl>"}, {"saw", "see<vblex><past>"}, {"saw", "saw<n><sg>"}});
    Lexicon lex;
    LanguageLexicon& english = lex.Language("EN");
    for (Translation t : {Word("been", 42), Word("children", 10), Word("saw", 10), Word("walk", 42)})
        english.AddTranslation("x" + t.Word, t);
    InflectionCounts n = AddInflectionForms(lex, generated, {}, analyser);
    // Been is found as a form of be, children as a form of child. Saw is the past of see but also
    // a singular noun, so it keeps its class, and walk is unknown to both lists and keeps its own.
    EXPECT_EQ(n.EnglishForms, 2);
    EXPECT_FALSE(english.EntryFor("xbeen").Translations[0].Type);
    EXPECT_FALSE(english.EntryFor("xchildren").Translations[0].Type);
    EXPECT_EQ(english.EntryFor("xsaw").Translations[0].Type, 10); // a word of its own too
    EXPECT_EQ(english.EntryFor("xwalk").Translations[0].Type, 42);
}

// A made-up plural adds -s to a word that already ends in -s or -z, or gives -x to a noun in -ou
// outside the small group that takes it: bamboux is false, bijoux is real.
TEST(FrenchPlurals, MadeUpPluralsOfTheAnalyser) {
    struct Case {
        const char *Word, *Plural;
        bool MadeUp;
    } cases[] = {{"atlas", "atlass", true},   {"autobus", "autobuss", true}, {"nez", "nezs", true},
                 {"bambou", "bamboux", true}, {"bijou", "bijoux", false},    {"cheval", "chevaux", false},
                 {"œil", "yeux", false},      {"prix", "prix", false},       {"trou", "trous", false}};
    for (const Case& c : cases) EXPECT_EQ(FrenchPluralMadeUp(c.Word, c.Plural), c.MadeUp) << c.Word;
}

// The letters œ, é and î take more than one byte in UTF-8, so looking at the first byte is not
// enough. The h of héros and hibou blocks elision though that of heure and homme does not, so
// spelling alone cannot decide it. An empty word gives false.
TEST(FrenchElides, VowelsAndMuteH) {
    for (const char* w : {"arbre", "œil", "école", "heure", "homme", "île"}) EXPECT_TRUE(FrenchElides(w)) << w;
    for (const char* w : {"chat", "héros", "hibou", "", "yaourt"}) EXPECT_FALSE(FrenchElides(w)) << w;
}

} // namespace
} // namespace mkdata
