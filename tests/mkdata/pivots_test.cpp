// Richter's German-English file, the merged and WikDict dictionaries, and the pairs two pivots
// confirm.

#include "mkdata/pivots.h"

#include "mkdata/dict_sources.h"
#include "mkdata/trans_de_en.h"

#include "support/dictd_number.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An unknown head gives an empty list instead of an exception, so a test can check that a word is
// absent. A head with no words left looks the same here.
std::vector<std::string> Words(const BilingualDict& d, const std::string& head) {
    std::vector<std::string> out;
    auto it = d.Entries.find(head);
    if (it != d.Entries.end())
        for (const DictWord& w : it->second) out.push_back(w.Word);
    return out;
}

TEST(TransDeEn, TheFirstSensesArePairedBothWaysWithTheirTags) {
    // "::" parts German from English, "|" parts the senses and ";" the synonyms. From the first
    // line only "Arbeit; Werk" and "work; labour" are paired, each word with each, giving four
    // pairs.
    const std::string text = "# Version :: test\n"
                             "Arbeit {f}; Werk {n} [ugs.] | Arbeiten {pl} :: work; labour [Br.] | works\n"
                             "arbeiten {vi} (an etw.) :: to work (on)\n"
                             "das A und O [ugs.] :: the nuts and bolts\n"
                             "a line without a separator\n";
    BilingualDict toGerman = ParseTransDeEn(text, true);
    EXPECT_THAT(Words(toGerman, "work"), ElementsAre("Arbeit", "Werk"));
    EXPECT_THAT(Words(toGerman, "labour"), ElementsAre("Arbeit", "Werk"));
    // The bracketed "(on)" is removed from the head but the "to" of the infinitive stays.
    EXPECT_THAT(Words(toGerman, "to work"), ElementsAre("arbeiten"));
    EXPECT_TRUE(Words(toGerman, "works").empty()); // a plural of the second sense
    EXPECT_EQ(toGerman.Entries.at("work")[0].Gender, "F");
    EXPECT_EQ(toGerman.Entries.at("work")[1].Gender, "N");
    EXPECT_EQ(toGerman.Entries.at("to work")[0].Class, PartOfSpeech::Verb);
    // The line without "::" is the one counted; the comment line at the top is not a bad line.
    EXPECT_EQ(toGerman.BadLines, 1u);

    // The flag turns the direction round: the same text now gives German heads with English words,
    // in the order of the line.
    BilingualDict toEnglish = ParseTransDeEn(text, false);
    EXPECT_THAT(Words(toEnglish, "Werk"), ElementsAre("work", "labour"));
    EXPECT_THAT(Words(toEnglish, "das A und O"), ElementsAre("the nuts and bolts"));
    EXPECT_EQ(toEnglish.Heads.at("Arbeit").Class, PartOfSpeech::Noun);
}

using wendra::test::DictNumber;

// Writes a dictd pair, BASE.index and BASE.dict, and returns the path without extension, the form
// in which ReadDictSource takes it. The headword of an article ends at its first blank or line
// break, so this helper cannot index a headword of several words.
std::string WriteDictd(const wendra::test::TempDir& dir, const std::string& base, const std::string& info,
                       const std::vector<std::string>& articles) {
    std::string index, dict = "00-database-info\n" + info + "\n";
    index += "00-database-info\tA\t" + DictNumber(dict.size()) + "\n";
    // The offset is the size of the text before the article is appended, so the index line must be
    // made first. With the info "test" the opening block has 22 bytes: "work\nArbeit\n" gets
    // offset 22 and size 12, and the next article starts at 34.
    for (const std::string& a : articles) {
        index +=
            a.substr(0, a.find_first_of(" \n")) + "\t" + DictNumber(dict.size()) + "\t" + DictNumber(a.size()) + "\n";
        dict += a;
    }
    dir.Write(base + ".index", index);
    dir.Write(base + ".dict", dict);
    return dir.File(base);
}

TEST(DictSources, PartsAreMergedAndAMissingOneIsNamedAndLeftOut) {
    wendra::test::TempDir dir;
    std::string a = WriteDictd(dir, "freedict-eng-deu", "test", {"work\nArbeit\n", "dog\nHund\n"});
    std::string trans = dir.Write("de-en", "Arbeit {f}; Werk {n} :: work\nKatze {f} :: cat\n");
    std::string missing = dir.File("freedict-eng-xxx");
    std::string warning;
    // "+" joins the parts of a source. Words are merged in the order of the parts without repeats:
    // "Arbeit" is in both dictionaries but listed once, and "Werk" follows from the second. The
    // missing third part costs a warning, not the result.
    auto d = ReadDictSource(a + "+" + TransDeEnSource(true, trans) + "+" + missing, &warning);
    ASSERT_TRUE(d);
    EXPECT_THAT(Words(*d, "work"), ElementsAre("Arbeit", "Werk"));
    EXPECT_THAT(Words(*d, "dog"), ElementsAre("Hund"));
    EXPECT_THAT(Words(*d, "cat"), ElementsAre("Katze"));
    EXPECT_THAT(warning, HasSubstr("FreeDict " + missing + ".index not found, left out"));

    // With every part missing there is no dictionary at all, which the caller can tell from an
    // empty one.
    auto none = ReadDictSource(missing + "+" + TransDeEnSource(false, dir.File("nothing")), &warning);
    EXPECT_FALSE(none);
    EXPECT_THAT(warning, HasSubstr("trans-de-en " + dir.File("nothing") + " not found, left out"));

    // Both files exist here but the index line has no columns, so the source fails on its content
    // and the warning must still name it.
    dir.Write("broken.index", "garbage without tabs\n");
    dir.Write("broken.dict", "x");
    EXPECT_FALSE(ReadDictSource(dir.File("broken"), &warning));
    EXPECT_THAT(warning, HasSubstr("broken"));
}

TEST(DictSources, TheGlossesOfAWikDictDictionaryAreNoTranslations) {
    wendra::test::TempDir dir;
    std::string base =
        WriteDictd(dir, "freedict-fra-rus", "Russian dictionary from WikDict",
                   {"loup /lu/ <n, masc>\nволк\nMammifère canidé\n",
                    "vivre /vivʁ/ <v>\n1. жить, здравствовать\n2. жить 2.\nÊtre doué de vie\n 3.\nDérouler sa vie\n"});
    std::string warning;
    auto d = ReadDictSource(base, &warning);
    ASSERT_TRUE(d) << warning;
    // The French gloss under the Russian word is dropped; taken as a translation, it would pair
    // French with French.
    EXPECT_THAT(Words(*d, "loup"), ElementsAre("волк"));
    // "жить" occurs under two senses and is listed once. The sense numbers that stand at the end
    // of a line, with their gloss on the next, must not leave words behind either.
    EXPECT_THAT(Words(*d, "vivre"), ElementsAre("жить", "здравствовать"));
}

TEST(DictSources, PiecesOfMarkupAndPronunciationAreNoWords) {
    BilingualDict d;
    d.Entries["cuaderno"] = {{"Heft <n", PartOfSpeech::Noun, ""}, {"Schreibheft", PartOfSpeech::Noun, ""}};
    d.Entries["oral"] = {{"/ˌɛmdˌiːˈɛl/", PartOfSpeech::Unknown, ""}};
    d.Entries["el_extranjero"] = {{"Ausland", PartOfSpeech::Noun, ""}};
    d.Entries["multimedia"] = {{"Multimedia…", PartOfSpeech::Noun, ""}, {"Multimedia", PartOfSpeech::Noun, ""}};
    // The four are the cut-off tag "Heft <n", the pronunciation under "oral", the word under the
    // head with an underscore, and "Multimedia…" with its ellipsis. A head whose words are all
    // gone is removed too, as the two counts of zero below show.
    EXPECT_EQ(DropDebris(d), 4u);
    EXPECT_THAT(Words(d, "cuaderno"), ElementsAre("Schreibheft"));
    EXPECT_THAT(Words(d, "multimedia"), ElementsAre("Multimedia"));
    EXPECT_EQ(d.Entries.count("oral"), 0u);
    EXPECT_EQ(d.Entries.count("el_extranjero"), 0u);
}

// Pairs with the same Esperanto word join one entry. The remark stays empty, so IsDerived is false
// for these translations and they stand for the curated list.
LanguageLexicon Lexicon(const std::string& code, const std::vector<std::pair<std::string, std::string>>& pairs) {
    LanguageLexicon l;
    l.Code = code;
    for (const auto& [eo, x] : pairs) {
        Translation t;
        t.Word = x;
        l.AddTranslation(eo, t);
    }
    return l;
}

// Words under the same head keep the order of the pairs; the gender is left empty.
BilingualDict Dict(const std::vector<std::tuple<std::string, std::string, PartOfSpeech>>& pairs) {
    BilingualDict d;
    for (const auto& [head, word, cls] : pairs) d.Entries[head].push_back(DictWord{word, cls, ""});
    return d;
}

TEST(TwoPivots, APairTwoPivotsReachIsKeptWhereEachPivotIsAmbiguous) {
    const auto N = PartOfSpeech::Noun;
    // "work" and "travail" each lead to several German words; only one is reached by both.
    LanguageLexicon english = Lexicon("EN", {{"laboro", "work"}, {"verko", "work"}, {"bona", "good"}});
    LanguageLexicon french = Lexicon("FR", {{"laboro", "travail"}, {"verko", "œuvre"}, {"bona", "bon"}});
    BilingualDict engDeu = Dict({{"work", "Arbeit", N}, {"work", "Werk", N}, {"good", "Gut", N}});
    BilingualDict fraDeu = Dict({{"travail", "Arbeit", N}, {"travail", "Mühe", N}, {"œuvre", "Werk", N}});
    // "bon" has no entry in the French-German dictionary above, so French reaches "Gut" only by
    // reading this German-French one backwards.
    BilingualDict deuFra = Dict({{"Gut", "bon", N}});
    std::vector<PivotLinks> links = {LinksThrough(english, &engDeu, nullptr, EnglishKey, "EN"),
                                     LinksThrough(french, &fraDeu, &deuFra, PivotKey, "FR")};
    TwoPivotCounts counts;
    // laboro reaches Arbeit and Werk through English, Arbeit and Mühe through French, and only
    // Arbeit is in both. verko reaches the same two through English but only Werk through French.
    // bona reaches Gut both ways and is then refused for its class.
    std::vector<ConfirmedPair> pairs = ConfirmByTwoPivots(links, &counts);
    std::vector<std::string> got;
    for (const ConfirmedPair& p : pairs) got.push_back(p.Pair.Esperanto + "=" + p.Pair.X.Word);
    EXPECT_THAT(got, ElementsAre("laboro=Arbeit", "verko=Werk"));
    EXPECT_EQ(counts.ClassDiffers, 1u); // bona, an adjective, is not the noun Gut
    EXPECT_THAT(pairs[0].Pivots, ElementsAre("EN", "FR"));

    // The curated entries win; the rest is added with the pivots in its remark.
    LanguageLexicon german = Lexicon("DU", {{"verko", "Opus"}});
    CharMap map = CharMap::Load(std::string(WENDRA_SOURCE_DIR) + "/installation/chars/chars.txt");
    // The same counts object goes on from the confirming step, so Added and Curated join the
    // figures already in it.
    AddConfirmedPairs(pairs, map, german, counts);
    EXPECT_EQ(counts.Added, 1u);
    // verko already has "Opus", so the confirmed "Werk" is not added, and the entry keeps its
    // single translation.
    EXPECT_EQ(counts.Curated, 1u);
    const LanguageEntry& laboro = german.Entries[german.EntryIndex.at("laboro")];
    ASSERT_EQ(laboro.Translations.size(), 1u);
    EXPECT_EQ(laboro.Translations[0].Opm, "via English and French");
    EXPECT_EQ(german.Entries[german.EntryIndex.at("verko")].Translations.size(), 1u);
}

// French and Spanish share false friends, so they confirm nothing without English; a name is
// sought with its capital, apart from the common word of the same letters.
TEST(TwoPivots, RelatedPivotsCountOnceAndNamesKeepTheirCapital) {
    const auto N = PartOfSpeech::Noun;
    const auto V = PartOfSpeech::Verb;
    // For kunĵuri English leads to "verschwören" while French and Spanish both lead to "bannen".
    // That is two pivots in agreement, but related ones, so no pair results.
    LanguageLexicon english = Lexicon("EN", {{"kunĵuri", "conspire"}, {"Merkuro", "Mercury"}, {"hidrargo", "mercury"}});
    LanguageLexicon french = Lexicon("FR", {{"kunĵuri", "conjurer"}, {"Merkuro", "Mercure"}, {"hidrargo", "mercure"}});
    LanguageLexicon spanish = Lexicon("SP", {{"kunĵuri", "conjurar"}});
    BilingualDict engDeu =
        Dict({{"conspire", "verschwören", V}, {"Mercury", "Merkur", N}, {"mercury", "Quecksilber", N}});
    BilingualDict fraDeu = Dict({{"conjurer", "bannen", V}, {"Mercure", "Merkur", N}, {"mercure", "Quecksilber", N}});
    BilingualDict spaDeu = Dict({{"conjurar", "bannen", V}});
    std::vector<PivotLinks> links = {LinksThrough(english, &engDeu, nullptr, EnglishKey, "EN"),
                                     LinksThrough(french, &fraDeu, nullptr, PivotKey, "FR"),
                                     LinksThrough(spanish, &spaDeu, nullptr, PivotKey, "SP")};
    std::vector<std::string> got;
    for (const ConfirmedPair& p : ConfirmByTwoPivots(links)) got.push_back(p.Pair.Esperanto + "=" + p.Pair.X.Word);
    // If the keys were folded to small letters, "Mercury" and "mercury" would meet, and both
    // pivots would lead Merkuro to Quecksilber as well.
    EXPECT_THAT(got, ElementsAre("Merkuro=Merkur", "hidrargo=Quecksilber"));
}

TEST(TwoPivots, RemarksNameThePivotsAndMarkTheLineDerived) {
    // The function takes a list of codes or a single one, and writes commas between the names with
    // "and" before the last.
    EXPECT_EQ(DerivedRemark(std::vector<std::string>{"EN", "FR", "SP"}), "via English, French and Spanish");
    EXPECT_EQ(DerivedRemark("DU"), "via German");
    struct Case {
        std::string Remark;
        bool Derived;
    } cases[] = {{"via English", true},   {"via English and French", true},
                 {"via German", true},    {"via English, French and Spanish", true},
                 {"via Latin", false},    {"via English and", false},
                 {"Geldinstitut", false}, {"", false}};
    // Only the remark is filled in, so its wording alone decides. It has to be a complete list of
    // known language names: "via Latin" and the unfinished "via English and" do not count. A
    // change to the wording of DerivedRemark therefore has to be matched in IsDerived.
    for (const Case& c : cases) {
        Translation t;
        t.Opm = c.Remark;
        EXPECT_EQ(IsDerived(t), c.Derived) << c.Remark;
    }
}

} // namespace
} // namespace mkdata
