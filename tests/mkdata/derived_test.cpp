#include "mkdata/derived.h"

#include "mkdata/freedict.h"

#include "support/dictd_number.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

Translation Word(const std::string& word, const std::string& gender = "") {
    Translation t;
    t.Word = word;
    t.GType = gender;
    return t;
}

DerivedPair Pair(const std::string& esperanto, const std::string& x) {
    DerivedPair p;
    p.Esperanto = esperanto;
    p.X.Word = x;
    return p;
}

using wendra::test::DictNumber;

// Writes `base`.index and `base`.dict (uncompressed) with one article per text; the index
// names each article by the first word of its first line.
std::string WriteDictd(const wendra::test::TempDir& dir, const std::string& base,
                       const std::vector<std::string>& articles) {
    std::string index, dict = "00-database-info\nthis is a test\n";
    index += "00-database-info\tA\t" + DictNumber(dict.size()) + "\n";
    for (const std::string& a : articles) {
        std::string head = a.substr(0, a.find_first_of(" \n"));
        index += head + "\t" + DictNumber(dict.size()) + "\t" + DictNumber(a.size()) + "\n";
        dict += a;
    }
    dir.Write(base + ".index", index);
    dir.Write(base + ".dict", dict);
    return dir.File(base);
}

TEST(BilingualDict, ArticlesLoseTheirPronunciationsTagsNotesAndCrossReferences) {
    std::string dict = "Aalleiter /ˈaːl/ <fem, n, sg>\n1. eel ladder <n>, fish ladder [water.]\n"
                       "         Note: Wasserbau\n see: {Aalleitern}\n   Synonyms: {Aaltreppe}\n"
                       "abeam /ɐbˈiːm/\n\nεγκάρσια\n"
                       "run /rʌn/ <v>\nlaufen, rennen\n";
    std::string index = "Aalleiter\tA\t" + DictNumber(dict.find("abeam")) + "\n";
    index +=
        "abeam\t" + DictNumber(dict.find("abeam")) + "\t" + DictNumber(dict.find("run") - dict.find("abeam")) + "\n";
    index += "run\t" + DictNumber(dict.find("run")) + "\t" + DictNumber(dict.size() - dict.find("run")) + "\n";
    index += "broken\tA\t////\n";
    BilingualDict d = ParseBilingualDict(index, dict, "test");
    ASSERT_EQ(d.Entries.count("Aalleiter"), 1u);
    const auto& aal = d.Entries.at("Aalleiter");
    ASSERT_EQ(aal.size(), 2u);
    EXPECT_EQ(aal[0].Word, "eel ladder");
    EXPECT_EQ(aal[0].Class, PartOfSpeech::Noun);
    EXPECT_EQ(aal[1].Word, "fish ladder");
    EXPECT_EQ(d.Heads.at("Aalleiter").Gender, "F");
    ASSERT_EQ(d.Entries.count("abeam"), 1u); // an empty line after the headword
    EXPECT_EQ(d.Entries.at("abeam")[0].Word, "εγκάρσια");
    ASSERT_EQ(d.Entries.at("run").size(), 2u);
    EXPECT_EQ(d.Entries.at("run")[1].Class, PartOfSpeech::Verb); // from the headword's tag
    EXPECT_EQ(d.BadLines, 1u);
}

TEST(BilingualDict, TagsAndEsperantoEndingsGiveThePartOfSpeech) {
    struct Case {
        std::string_view Tag;
        PartOfSpeech Class;
    } cases[] = {{"n", PartOfSpeech::Noun},     {"masc, n, sg", PartOfSpeech::Noun}, {"neut", PartOfSpeech::Noun},
                 {"vt", PartOfSpeech::Verb},    {"adj", PartOfSpeech::Adjective},    {"adv", PartOfSpeech::Adverb},
                 {"pl", PartOfSpeech::Unknown}, {"pn", PartOfSpeech::Unknown},       {"", PartOfSpeech::Unknown}};
    for (const Case& c : cases) EXPECT_EQ(PartOfSpeechOfTag(c.Tag), c.Class) << c.Tag;
    EXPECT_EQ(EsperantoPartOfSpeech("hundoj"), PartOfSpeech::Noun);
    EXPECT_EQ(EsperantoPartOfSpeech("kuri"), PartOfSpeech::Verb);
    EXPECT_EQ(EsperantoPartOfSpeech("bela"), PartOfSpeech::Adjective);
    EXPECT_EQ(EsperantoPartOfSpeech("rapide"), PartOfSpeech::Adverb);
    EXPECT_EQ(EsperantoPartOfSpeech("la"), PartOfSpeech::Unknown);
    EXPECT_EQ(EsperantoPartOfSpeech("bona tago"), PartOfSpeech::Unknown);
    EXPECT_EQ(EnglishKey(" To Run "), "run");
}

// Esperanto-English, English-German and German-English as FreeDict files: "hundo" is
// confirmed; "bordo" shares the English "bank" with "banko", and German "Bank" (the bench, the
// money bank) must not become a translation of "bordo" (the shore), nor, being half "bench", of
// "banko" or "benko" alone; "kuri" is a verb, and the noun "Lauf" that "run" leads to is
// rejected.
class Derivation : public ::testing::Test {
protected:
    Derivation() {
        std::string epo = WriteDictd(dir, "epo-eng",
                                     {"hundo /h/\ndog, hound\n", "banko /b/\nbank\n", "bordo /b/\nbank, shore\n",
                                      "benko /b/\nbench\n", "kuri /k/ <v>\nrun\n"});
        ImportFreeDict(epo, lex);
        std::string w;
        toX = ReadBilingualDict(WriteDictd(dir, "eng-deu",
                                           {"dog /d/\nHund <masc>\n", "hound /h/\nHund <masc>, Jagdhund <masc>\n",
                                            "bank /b/\nBank <fem>, Ufer <neut>\n", "shore /s/\nUfer <neut>\n",
                                            "bench /b/\nBank <fem>\n", "run /r/\nLauf <masc>\n"}),
                                &w);
        fromX = ReadBilingualDict(
            WriteDictd(dir, "deu-eng",
                       {"Hund /h/ <masc, n, sg>\ndog, hound\n", "Ufer /u/ <neut, n, sg>\nbank, shore\n",
                        "Bank /b/ <fem, n, sg>\nbank, bench\n", "Lauf /l/ <masc, n, sg>\nrun\n"}),
            &w);
    }
    std::vector<std::string> Pairs(const ConfirmationRule& rule = {}) {
        std::vector<std::string> out;
        for (const DerivedPair& p : DerivePairs(lex.Language("EN"), &*toX, &*fromX, rule, &counts))
            out.push_back(p.Esperanto + "=" + p.X.Word + (p.X.Gender.empty() ? "" : "/" + p.X.Gender));
        return out;
    }
    wendra::test::TempDir dir;
    Lexicon lex;
    std::optional<BilingualDict> toX, fromX;
    DerivationCounts counts;
};

TEST_F(Derivation, KeepsConfirmedPairsAndRejectsPolysemyAndAnotherPartOfSpeech) {
    ASSERT_TRUE(toX && fromX);
    EXPECT_THAT(Pairs(), UnorderedElementsAre("hundo=Hund/M", "bordo=Ufer/N"));
    EXPECT_EQ(counts.ClassDiffers, 1u);                                 // kuri=Lauf
    EXPECT_GE(counts.OneSense + counts.FewShared + counts.NotBest, 3u); // banko=Bank, bordo=Bank, ...

    // The part of speech is what rejects "Lauf"; without the check it is confirmed.
    ConfirmationRule loose;
    loose.CheckWordClass = false;
    EXPECT_THAT(Pairs(loose), ::testing::Contains("kuri=Lauf/M"));
    // Without the ranking and the share, English polysemy lets "Bank" through for "bordo".
    loose.MutualBest = false;
    loose.MinShare = 0;
    loose.MaxPerEntry = 0;
    loose.SingleNeedsUnambiguous = false;
    EXPECT_THAT(Pairs(loose), ::testing::Contains("bordo=Bank/F"));
}

// A link that only English-German gives is enough when its English word is unambiguous on both
// sides: "cat" translates kato alone and has the one German word Katze; "mouse" has two German
// words, so Maus needs German-English to give the link too.
TEST(DerivationOneWay, AWordUnambiguousOnBothSidesNeedsOneDictionary) {
    wendra::test::TempDir dir;
    Lexicon lex;
    ImportFreeDict(WriteDictd(dir, "epo-eng", {"kato /k/\ncat\n", "muso /m/\nmouse\n"}), lex);
    std::string w;
    auto toX =
        ReadBilingualDict(WriteDictd(dir, "eng-deu", {"cat /k/\nKatze <fem>\n", "mouse /m/\nMaus <fem>, Mausi\n"}), &w);
    auto fromX = ReadBilingualDict(WriteDictd(dir, "deu-eng", {"Hund /h/ <masc>\ndog\n"}), &w);
    ASSERT_TRUE(toX && fromX);
    std::vector<std::string> found;
    for (const DerivedPair& p : DerivePairs(lex.Language("EN"), &*toX, &*fromX, {}))
        found.push_back(p.Esperanto + "=" + p.X.Word);
    EXPECT_THAT(found, ElementsAre("kato=Katze"));
    ConfirmationRule strict;
    strict.OneWayWhenUnambiguous = false;
    EXPECT_TRUE(DerivePairs(lex.Language("EN"), &*toX, &*fromX, strict).empty());
}

// With English-German alone (as Russian is derived) a single English word suffices when it
// is unambiguous: "dog" leads to Hund alone; "bank" has two German words and two Esperanto
// words, so "bordo" gets nothing from it.
TEST_F(Derivation, OneDictionaryOnlyTakesTheUnambiguousEnglishWords) {
    std::vector<std::string> found;
    DerivationCounts n;
    for (const DerivedPair& p : DerivePairs(lex.Language("EN"), &*toX, nullptr, {}, &n))
        found.push_back(p.Esperanto + "=" + p.X.Word);
    EXPECT_THAT(found, ::testing::Contains("hundo=Hund"));
    EXPECT_THAT(found, ::testing::Not(::testing::Contains("bordo=Bank")));
    EXPECT_THAT(found, ::testing::Not(::testing::Contains("banko=Bank")));
    // English-Russian tags no classes: the forms give the verbs and adjectives, for the check
    // of the parts of speech.
    EXPECT_EQ(RussianPartOfSpeech("бежать"), PartOfSpeech::Verb);
    EXPECT_EQ(RussianPartOfSpeech("учиться"), PartOfSpeech::Verb);
    EXPECT_EQ(RussianPartOfSpeech("мочь"), PartOfSpeech::Verb);
    EXPECT_EQ(RussianPartOfSpeech("радость"), PartOfSpeech::Unknown); // a noun in -ость
    EXPECT_EQ(RussianPartOfSpeech("красный"), PartOfSpeech::Adjective);
    EXPECT_EQ(RussianPartOfSpeech("вода"), PartOfSpeech::Unknown);
    EXPECT_EQ(RussianPartOfSpeech("пить чай"), PartOfSpeech::Unknown);
    BilingualDict russian;
    russian.Entries["run"] = {DictWord{"бег", PartOfSpeech::Unknown, ""},
                              DictWord{"бегать", PartOfSpeech::Unknown, ""}};
    AddClassesFromForm(russian, RussianPartOfSpeech);
    EXPECT_EQ(russian.Entries["run"][0].Class, PartOfSpeech::Unknown);
    EXPECT_EQ(russian.Entries["run"][1].Class, PartOfSpeech::Verb);
}

TEST_F(Derivation, DerivedLinesSayViaEnglishAndTheCuratedEntryWins) {
    LanguageLexicon german;
    german.Code = "DU";
    german.AddTranslation("hundo", Word("Köter", "M"));
    std::vector<CharEntry> chars;
    for (char32_t c : std::u32string(U"BUferank")) {
        CharEntry e;
        e.Number = 100 + static_cast<int>(chars.size());
        e.Value = {c};
        chars.push_back(e);
    }
    CharMap map = CharMap::FromEntries(chars);
    std::vector<DerivedPair> pairs = DerivePairs(lex.Language("EN"), &*toX, &*fromX, {});
    pairs.push_back(Pair("kuri", "Läufer"));   // no number for ä
    pairs.push_back(Pair("hundaĉo", "Köter")); // a word of the curated list
    DerivationCounts n;
    AddDerivedPairs(pairs, map, german, n);
    ASSERT_EQ(german.Entries.size(), 2u);
    EXPECT_EQ(german.Entries[0].Translations.size(), 1u); // hundo keeps its own word only
    EXPECT_EQ(german.Entries[0].Translations[0].Word, "Köter");
    EXPECT_EQ(n.Curated, 2u);
    EXPECT_EQ(n.Unwritable, 1u); // dropped, never written with "?"
    const Translation& t = german.Entries[1].Translations.at(0);
    EXPECT_EQ(german.Entries[1].Headword, "bordo");
    EXPECT_EQ(t.Word, "Ufer");
    EXPECT_EQ(t.Opm, "via English");
    EXPECT_EQ(t.GType, "N");
}

CharMap MapOf(std::u32string_view letters) {
    std::vector<CharEntry> chars;
    for (char32_t c : letters) {
        CharEntry e;
        e.Number = 100 + static_cast<int>(chars.size());
        e.Value = {c};
        chars.push_back(e);
    }
    return CharMap::FromEntries(chars);
}

// French as a second pivot: its pairs fill the Esperanto words that English left without a
// German word, say "via French", and leave the words English gave alone; French keys compare
// without case and keep a leading "to".
TEST_F(Derivation, ASecondPivotFillsWhatTheFirstLeftOut) {
    LanguageLexicon& french = lex.Language("FR");
    Translation t;
    for (auto [eo, fr] : {std::pair{"hundo", "chien"}, {"kato", "chat"}, {"bordo", "rive"}, {"toni", "tonner"}}) {
        t.Word = fr;
        french.AddTranslation(eo, t);
    }
    std::string w;
    auto fraDeu = ReadBilingualDict(WriteDictd(dir, "fra-deu",
                                               {"Chien /ʃ/\nKöter <masc>\n", "Chat /ʃ/\nKatze <fem>\n",
                                                "rive /r/\nUfer <neut>\n", "tonner /t/\ndonnern\n"}),
                                    &w);
    auto deuFra = ReadBilingualDict(WriteDictd(dir, "deu-fra",
                                               {"Köter /k/ <masc>\nchien\n", "Katze /k/ <fem>\nchat\n",
                                                "Ufer /u/\nrive\n", "donnern /d/\ntonner\n"}),
                                    &w);
    ASSERT_TRUE(fraDeu && deuFra);
    std::vector<DerivedPair> viaFrench = DerivePairs(french, &*fraDeu, &*deuFra, {}, nullptr, PivotKey);
    std::vector<std::string> found;
    for (const DerivedPair& p : viaFrench) found.push_back(p.Esperanto + "=" + p.X.Word);
    EXPECT_THAT(found, UnorderedElementsAre("hundo=Köter", "kato=Katze", "bordo=Ufer", "toni=donnern"));

    LanguageLexicon german;
    german.Code = "DU";
    CharMap map = MapOf(U"BUferankHdKtzöou");
    DerivationCounts english, second;
    AddDerivedPairs(DerivePairs(lex.Language("EN"), &*toX, &*fromX, {}), map, german, english, "via English");
    AddDerivedPairs(viaFrench, map, german, second, DerivedRemark("FR"));
    std::vector<std::string> lines;
    for (const LanguageEntry& e : german.Entries)
        for (const Translation& x : e.Translations) lines.push_back(e.Headword + "=" + x.Word + " " + x.Opm);
    EXPECT_THAT(lines, UnorderedElementsAre("hundo=Hund via English", "bordo=Ufer via English", "kato=Katze via French",
                                            "toni=donnern via French"));
    EXPECT_EQ(second.Earlier, 2u); // hundo and bordo
    EXPECT_EQ(second.Curated, 0u);
}

// A derived pair whose Esperanto word is a place also names the place; a pair the curated
// list overrules does not.
TEST(DerivedPlaceNames, PlacesOfTheKeptPairs) {
    Lexicon lex;
    lex.EsperantoFor("Parizo").Toponym = true;
    lex.EsperantoFor("Berlino").Toponym = true;
    LanguageLexicon irish;
    irish.Code = "IG";
    irish.AddTranslation("Parizo", Word("Páras"));
    Translation curated;
    curated.Word = "Beirlín";
    irish.AddTranslation("Berlino", curated);
    irish.Entries[0].Translations[0].Opm = "via English";
    std::vector<DerivedPair> pairs = {Pair("Parizo", "Páras"), Pair("Berlino", "Berlin"), Pair("hundo", "madra")};
    for (DerivedPair& p : pairs) p.Via = {"x"};
    irish.AddTranslation("hundo", Word("madra"));
    irish.Entries.back().Translations[0].Opm = "via English";
    EXPECT_EQ(AddDerivedPlaceNames(pairs, irish, lex), 1u);
    ASSERT_EQ(lex.PlaceNames.size(), 1u);
    EXPECT_EQ(lex.PlaceNames[0].Esperanto, "Parizo");
    EXPECT_EQ(lex.PlaceNames[0].Name, "Páras");
    EXPECT_EQ(lex.PlaceNames[0].Code, "IG");
}

TEST(DerivationMeasure, PrecisionAndCoverageAgainstAReference) {
    LanguageLexicon english, reference;
    for (const char* e : {"hundo", "kato", "domo", "birdo"}) english.AddTranslation(e, Word("x"));
    reference.AddTranslation("hundo", Word("chien"));
    reference.AddTranslation("kato", Word("chat"));
    reference.AddTranslation("domo", Word("maison"));
    reference.AddTranslation("domo", Word("logis"));
    reference.AddTranslation("arbo", Word("arbre")); // no English: not reachable
    std::vector<DerivedPair> derived = {
        Pair("hundo", "Chien"),  // right, whatever the case
        Pair("kato", "maison"),  // wrong
        Pair("kato", "minou"),   // a word the reference does not know: not judged
        Pair("birdo", "oiseau"), // no reference entry: not judged
        Pair("domo", "logis"),   // right
    };
    Measurement m = MeasurePairs(derived, reference, english);
    EXPECT_EQ(m.Judged, 3u);
    EXPECT_EQ(m.Correct, 2u);
    EXPECT_EQ(m.Reference, 4u);
    EXPECT_EQ(m.Found, 2u);
    EXPECT_DOUBLE_EQ(m.Precision(), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(m.Coverage(), 0.5);
    EXPECT_EQ(MeasurePairs({}, reference, english).Precision(), 0.0);
}

TEST(JapaneseReadings, KanaAreWrittenInKunreiWithMacrons) {
    struct Case {
        std::string Kana, Roman;
    } cases[] = {
        {"みず", "mizu"},
        {"しんぶん", "sinbun"},
        {"とうきょう", "tōkyō"},
        {"くうき", "kūki"},
        {"ちゃ", "tya"},
        {"きって", "kitte"},
        {"コーヒー", "kōhī"},
        {"きんえん", "kin'en"},
        {"ほんや", "hon'ya"},
        {"おかあさん", "okāsan"},
        {"いいえ", "iie"},
        {"ファイル", ""}, // small vowel
        {"水", ""},
        {"mizu", ""},
        {"っ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RomaniseKana(c.Kana), c.Roman) << c.Kana;
}

TEST(JapaneseReadings, KanjiTranslationsTakeTheReadingOfTheirHeadwordLine) {
    std::string dict = " [ichi1] 水 /mi/, みず /mizu/\n(noun (common) (futsuumeishi))\nwater\n";
    BilingualDict japanese =
        ParseBilingualDict("水\tA\t" + DictNumber(dict.size()) + "\n", dict, "jpn-eng", HeadwordForm::JapaneseKana);
    ASSERT_EQ(japanese.Entries.count("mizu"), 1u);
    EXPECT_EQ(japanese.Heads.at("mizu").Class, PartOfSpeech::Noun); // from the label line
    EXPECT_EQ(japanese.Entries.at("mizu").size(), 1u);              // the label is no translation
    BilingualDict english;
    english.Entries["water"] = {DictWord{"水", PartOfSpeech::Noun, ""}, DictWord{"ミルク", PartOfSpeech::Noun, ""},
                                DictWord{"湯", PartOfSpeech::Noun, ""}};
    BilingualDict read = WithJapaneseReadings(english, japanese);
    ASSERT_EQ(read.Entries.count("water"), 1u);
    std::vector<std::string> words;
    for (const DictWord& w : read.Entries.at("water")) words.push_back(w.Word);
    EXPECT_THAT(words, ElementsAre("mizu", "miruku")); // 湯 has no reading here
}

TEST(BilingualDict, MissingTruncatedOrForeignFilesAreLeftOutWithTheirName) {
    wendra::test::TempDir dir;
    dir.Write("bad/truncated.index", "Hund\tA\tQ\n");
    dir.Write("bad/truncated.dict.dz", std::string("\x1f\x8b\x08\x00garbage", 12));
    dir.Write("bad/foreign.index", "<html>this is no index</html>\n");
    dir.Write("bad/foreign.dict", "<html></html>\n");
    dir.Write("bad/short.index", "Hund\tA\tz\nKatze\tBA\tz\n");
    dir.Write("bad/short.dict", "Hund\ndog\n");
    struct Case {
        std::string Base, Named;
    } cases[] = {{"no/eng-deu", "no/eng-deu.index"},
                 {"bad/truncated", "bad/truncated.dict.dz"},
                 {"bad/foreign", "bad/foreign.index"},
                 {"bad/short", "bad/short.index"}};
    for (const Case& c : cases) {
        std::string warning;
        EXPECT_FALSE(ReadBilingualDict(dir.File(c.Base), &warning)) << c.Base;
        EXPECT_THAT(warning, HasSubstr(c.Named));
    }
}

} // namespace
} // namespace mkdata
