// Senses through a pivot: usage labels, names and common words, compounds.

#include "mkdata/derived.h"
#include "mkdata/usage_marks.h"
#include "support/dictd_number.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

using wendra::test::DictNumber;

// A dictionary of the given articles, each indexed by the first word of its first line.
BilingualDict Dict(const std::vector<std::string>& articles, HeadwordForm form = HeadwordForm::AsWritten) {
    std::string index, dict;
    for (const std::string& a : articles) {
        index +=
            a.substr(0, a.find_first_of(" \n")) + "\t" + DictNumber(dict.size()) + "\t" + DictNumber(a.size()) + "\n";
        dict += a;
    }
    return ParseBilingualDict(index, dict, "test", form);
}

Translation Derived(const std::string& word, const std::string& remark = "via English") {
    Translation t;
    t.Word = word;
    t.Opm = remark;
    return t;
}

LanguageLexicon English(const std::vector<std::pair<std::string, std::string>>& pairs) {
    LanguageLexicon en;
    en.Code = "EN";
    for (const auto& [eo, word] : pairs) {
        Translation t;
        t.Word = word;
        en.AddTranslation(eo, t);
    }
    return en;
}

std::vector<std::string> Words(const std::vector<DerivedPair>& pairs) {
    std::vector<std::string> out;
    for (const DerivedPair& p : pairs) out.push_back(p.Esperanto + "=" + p.X.Word);
    return out;
}

TEST(UsageLabel, TheLabelsOfTheDictionariesAndNotTheirLookalikes) {
    struct Case {
        std::string Text, Label;
    } cases[] = {
        {"[vulg.]", "vulgar"},
        {"[pej.]  [relig.]", "derogatory"},
        {"(slightly pejorative)", "derogatory"},
        {"(derogatory)", "derogatory"},
        {"(scheldwoord)", "derogatory"},
        {"(offensive)", "derogatory"},
        {"[slang]", "slang"},
        {"[sl.]", "slang"},
        {"(vulgar, slang)", "vulgar"},
        {" derogatoryespada", "derogatory"}, // a note run into the next line
        {"[coll.]", ""},
        {"[ugs.]", ""},
        {"(sloping)", ""},
        {"(slightly)", ""},
        {"[obs.]", ""},
        {"(swimming stroke)", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UsageLabel(c.Text), c.Label) << c.Text;
}

// Where each dictionary writes its labels: after the X word of an English-X line, before the
// English words of an X-English line (then the line's), in a note, in a gloss or on a sense
// line of the article; a word with an unlabelled sense is not marked.
TEST(UsageMarks, ALabelMarksAWordOnlyWhereNoSenseOfItIsPlain) {
    BilingualDict engDeu = Dict({"idol /i/\nAbgott <masc>, Götze <masc> [pej.]  [relig.]\n",
                                 "pig /p/\nSchwein <neut>\n", "cow /c/\nKuh <fem> [pej.], Rind <neut>\n"});
    BilingualDict deuEng = Dict({"Götze /g/ <masc, n, sg>\n [pej.]  [relig.] idol <n>, false god\n",
                                 "Schwein /s/ <neut, n, sg>\npig <n>\n", "Schweinehund /s/ <masc>\n [pej.] swine\n"});
    BilingualDict nldSpa =
        Dict({"flikker /f/ <n>\nmarica, culero\n4.  (scheldwoord)  man met een voorkeur voor mannen\n",
              "homo /h/ <n>\nhomosexual\n"});
    BilingualDict jpnEng = Dict({"すべた /s/\n1. (noun (common) (futsuumeishi))\n\n         Note: derogatory\nbitch\n"},
                                HeadwordForm::JapaneseKana);
    EXPECT_EQ(engDeu.Entries.at("idol")[1].Mark, "derogatory");
    EXPECT_EQ(engDeu.Entries.at("idol")[0].Mark, ""); // a label after a word is that word's
    UsageMarks de;
    de.AddToX(engDeu);
    de.AddFromX(deuEng);
    EXPECT_EQ(de.LabelOf("Götze"), "derogatory");
    EXPECT_EQ(de.LabelOf("Schweinehund"), "derogatory");
    EXPECT_EQ(de.LabelOf("Abgott"), "");
    EXPECT_EQ(de.LabelOf("Schwein"), "");
    EXPECT_EQ(de.LabelOf("Kuh"), "derogatory");
    EXPECT_EQ(de.LabelOf("Rind"), "");
    UsageMarks nl, ja;
    nl.AddFromX(nldSpa);
    ja.AddFromX(jpnEng);
    EXPECT_EQ(nl.LabelOf("flikker"), "derogatory");
    EXPECT_EQ(nl.LabelOf("homo"), "");
    EXPECT_EQ(ja.LabelOf("subeta"), "derogatory");
    // A dictionary that labels nothing says nothing: its plain "flikker" does not unmark it.
    nl.AddToX(Dict({"gay /g/\nflikker, homo\n"}));
    EXPECT_EQ(nl.LabelOf("flikker"), "derogatory");
    // The dictionary that has the word as a headword decides; for the other words the
    // English-X dictionaries do, by the greater number.
    nl.AddToX(Dict({"queer /q/\nflikker, mietje [pej.]\n", "sod /s/\nklootzak [vulg.]\n", "cocaine /c/\nsneeuw\n",
                    "coke /c/\ncoke [sl.]\n"}));
    EXPECT_EQ(nl.LabelOf("flikker"), "derogatory");
    EXPECT_EQ(nl.LabelOf("klootzak"), "vulgar");
    EXPECT_EQ(nl.LabelOf("mietje"), "derogatory");
    EXPECT_EQ(nl.LabelOf("sneeuw"), "");
    UsageMarks bare = nl;
    bare.AddToX(Dict({"snow /s/\nmietje\n", "pansy /p/\nmietje\n", "jerk /j/\nzak [vulg.]\n"}));
    EXPECT_EQ(bare.LabelOf("mietje"), "");
}

// A marked word keeps its label beside a plain one and is left out where it would stand alone;
// the curated list is not touched.
TEST(UsageMarks, AMarkedWordIsLabelledBesideAPlainOneAndNeverAlone) {
    UsageMarks marks;
    marks.AddFromX(Dict({"flikker /f/ <n>\n(scheldwoord) homosexual\n"}));
    LanguageLexicon nl;
    nl.Code = "NL";
    nl.AddTranslation("geja", Derived("flikker"));
    nl.AddTranslation("geja", Derived("homofiel", "via English and Spanish"));
    nl.AddTranslation("gejo", Derived("flikker"));
    Translation curated;
    curated.Word = "flikker";
    nl.AddTranslation("samseksemulo", curated);
    UsageCounts n = ApplyUsageMarks(marks, nl);
    EXPECT_EQ(n.Labelled, 1u);
    EXPECT_EQ(n.Dropped, 1u);
    const auto& geja = nl.Entries[nl.EntryIndex.at("geja")].Translations;
    ASSERT_EQ(geja.size(), 2u);
    EXPECT_EQ(geja[0].Opm, "via English; derogatory");
    EXPECT_TRUE(IsDerived(geja[0]));
    EXPECT_TRUE(nl.Entries[nl.EntryIndex.at("gejo")].Translations.empty());
    EXPECT_EQ(nl.Entries[nl.EntryIndex.at("samseksemulo")].Translations.at(0).Opm, "");
}

// A name and a common word that share a pivot word in small letters are kept apart: Saturno
// takes the planet, not Saturday; arkianĝelo the angel, not the town Archangel.
TEST(NamesThroughAPivot, ANameNeverTakesACommonWordNorACommonWordAPlace) {
    LanguageLexicon en = English({{"Saturno", "Saturn"}, {"arkianĝelo", "archangel"}, {"Marso", "Mars"}});
    BilingualDict engNld = Dict({"Saturn /s/\nSaturnus, zaterdag\n", "Archangel /a/\nArchangelsk\n",
                                 "archangel /a/\naartsengel\n", "Mars /m/\nmars\n"});
    BilingualDict nldEng = Dict({"Saturnus /s/\nSaturn\n", "zaterdag /z/\nSaturn\n", "aartsengel /a/\narchangel\n"});
    DerivationCounts n;
    EXPECT_THAT(Words(DerivePairs(en, &engNld, &nldEng, ConfirmationRule{}, &n)),
                UnorderedElementsAre("Saturno=Saturnus", "arkianĝelo=aartsengel"));
    EXPECT_GE(n.NameClash, 1u); // Marso=mars

    // Without capitals (Japanese in Latin letters) the case says nothing.
    ConfirmationRule caseless;
    caseless.Case = NameCase::None;
    EXPECT_THAT(Words(DerivePairs(en, &engNld, nullptr, caseless)), ::testing::Contains("Marso=mars"));

    struct Case {
        std::string Esperanto, X;
        NameCase Rule;
        bool Clash;
    } cases[] = {
        {"Saturno", "satān", NameCase::None, false},
        {"Saturno", "ад", NameCase::CommonSmall, true},
        {"Saturno", "Saturn", NameCase::NamesOnly, false},
        {"Irlanda Maro", "mer d'Irlande", NameCase::CommonSmall, false},
        {"Decembro", "décembre", NameCase::CommonSmall, false},
        {"PC", "pc", NameCase::CommonSmall, false},
        {"Parizano", "parisien", NameCase::CommonSmall, false},
        {"Biblia", "biblisch", NameCase::NamesOnly, false},
        {"melono", "Melone", NameCase::NamesOnly, false},
        {"Ŝeolo", "ifreann", NameCase::CommonSmall, true},
    };
    for (const Case& c : cases) EXPECT_EQ(NamesClash(c.Rule, c.Esperanto, c.X), c.Clash) << c.Esperanto << " " << c.X;

    // A small Esperanto word loses a place name of its language that reached it.
    Lexicon lex;
    lex.PlaceNames.push_back(PlaceName{"Arĥangelsko", "Архангельск", "RU", {}});
    LanguageLexicon& ru = lex.Language("RU");
    ru.AddTranslation("arkianĝelo", Derived("Архангельск"));
    ru.AddTranslation("arkianĝelo", Derived("архангел"));
    ru.AddTranslation("Arĥangelsko", Derived("Архангельск"));
    EXPECT_EQ(DropPlacesOfCommonWords(lex, ru), 1u);
    EXPECT_EQ(ru.Entries[ru.EntryIndex.at("arkianĝelo")].Translations.size(), 1u);
    EXPECT_EQ(ru.Entries[ru.EntryIndex.at("Arĥangelsko")].Translations.size(), 1u);
}

// papilikraŭlo (butterfly stroke) is "butterfly" in English too, but the dictionaries translate
// "butterfly" as the insect: the compound leaves that word to papilio. A derivation (astronomo,
// astronomiisto: astronomer) is not a compound and keeps its pair.
TEST(CompoundsThroughAPivot, ACompoundLeavesTheSenseOfItsPivotWordToItsSimpleWord) {
    LanguageLexicon en = English({{"papilio", "butterfly"},
                                  {"papilikraŭlo", "butterfly"},
                                  {"kraŭlo", "crawl"},
                                  {"astronomo", "astronomer"},
                                  {"astronomiisto", "astronomer"}});
    BilingualDict engRus = Dict({"butterfly /b/\nбабочка\n", "astronomer /a/\nастроном\n"});
    DerivationCounts n;
    EXPECT_THAT(Words(DerivePairs(en, &engRus, nullptr, ConfirmationRule{}, &n)),
                UnorderedElementsAre("papilio=бабочка", "astronomo=астроном", "astronomiisto=астроном"));
    EXPECT_EQ(n.Narrower, 1u);
    ConfirmationRule plain;
    plain.NarrowerWins = false;
    EXPECT_THAT(Words(DerivePairs(en, &engRus, nullptr, plain)), ::testing::Contains("papilikraŭlo=бабочка"));
}

} // namespace
} // namespace mkdata
