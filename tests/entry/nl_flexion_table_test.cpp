/*
 * Checks the Dutch inflection tables, built from a word, its type number, its gender or verb code
 * and a set of records. The type decides between rules applied to the spelling and forms taken
 * from a noun, strong-verb or auxiliary record. The result carries a kind, which fixes the layout
 * and the line descriptions. Verb tables have 24 lines whatever their source, so the tests can
 * pick a form by its index.
 */
#include "entry/nl_flexion_table.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using Lines = std::vector<std::string>;

NLRecords WithPrefixes() {
    NLRecords r;
    // Both "op" and "opper" begin "opperzetten", and the shorter one stands first, so a search
    // that stopped at the first match would split the verb wrongly.
    r.Prefixes = {"aan", "af", "op", "opper", "terug", "uit"};
    return r;
}

// Type is the word class passed in, Kind the table layout expected back; several types share one
// kind.
struct NounCase {
    const char* Word;
    int Type;
    int Kind;
    Lines Expected;
};

TEST(BuildNLTable, NounsAndNames) {
    // Types 0 to 3 form the plural with en, s, 's and n, and types 10 to 13 do the same without
    // diminutives. With en the spelling shifts to keep the vowel: "boom" loses an o in "bomen",
    // "bal" doubles its l in "ballen", and a final s or f may become z or v, as in "huizen" and
    // "brieven". In "caf%e" the plural keeps the % sign, while the diminutive drops it and doubles
    // the e.
    const NounCase cases[] = {
        {"huis", 0, kNLNoun, {"huis", "huizen", "", "huisje", "huisjes"}},
        {"boek", 0, kNLNoun, {"boek", "boeken", "", "boekje", "boekjes"}},
        {"koning", 0, kNLNoun, {"koning", "koningen", "", "koningetje", "koningetjes"}},
        {"bal", 0, kNLNoun, {"bal", "ballen", "", "balletje", "balletjes"}},
        {"boom", 0, kNLNoun, {"boom", "bomen", "", "boompje", "boompjes"}},
        {"stoel", 0, kNLNoun, {"stoel", "stoelen", "", "stoeltje", "stoeltjes"}},
        {"brief", 0, kNLNoun, {"brief", "brieven", "", "briefje", "briefjes"}},
        {"wolf", 0, kNLNoun, {"wolf", "wolven", "", "wolfje", "wolfjes"}},
        {"ding", 0, kNLNoun, {"ding", "dingen", "", "dingetje", "dingetjes"}},
        {"kaas", 0, kNLNoun, {"kaas", "kazen", "", "kaasje", "kaasjes"}},
        {"zee", 0, kNLNoun, {"zee", "zeeen", "", "zeetje", "zeetjes"}},
        {"os", 0, kNLNoun, {"os", "ossen", "", "osje", "osjes"}}, // two letters: as if after a consonant
        // A letter the rules do not expect before the vowel: the plain plural, never an empty line.
        {"yak", 0, kNLNoun, {"yak", "yaken", "", "yakje", "yakjes"}},
        {"r%el", 0, kNLNoun, {"r%el", "r%elen", "", "r%eltje", "r%eltjes"}},
        {"bed", 10, kNLPluralOnly, {"bed", "bedden"}},
        {"vader", 1, kNLNoun, {"vader", "vaders", "", "vadertje", "vadertjes"}},
        {"caf%e", 1, kNLNoun, {"caf%e", "caf%es", "", "cafeetje", "cafeetjes"}},
        {"id%ee", 1, kNLNoun, {"id%ee", "id%ees", "", "ideetje", "ideetjes"}},
        {"pluim", 11, kNLPluralOnly, {"pluim", "pluims"}},
        {"winter", 12, kNLPluralOnly, {"winter", "winters"}},
        {"oma", 2, kNLNoun, {"oma", "oma's", "", "omaatje", "omaatjes"}},
        {"baby", 2, kNLNoun, {"baby", "baby's", "", "baby'tje", "baby'tjes"}},
        {"bode", 3, kNLNoun, {"bode", "boden", "", "bodetje", "bodetjes"}},
        {"gedachte", 13, kNLPluralOnly, {"gedachte", "gedachten"}},
        {"Jan", 5, kNLName, {"Jan", "Jans"}},
        {"Pieter", 20, kNLName, {"Pieter", "Pieters"}},
        {"Anna", 6, kNLName, {"Anna", "Anna's"}},
        {"Klaas", 7, kNLName, {"Klaas", "Klaas'"}},
        {"Thomas", 22, kNLName, {"Thomas", "Thomas'"}},
        {"melk", 4, kNLWordOnly, {"melk"}},
        {"groot", 30, kNLWordOnly, {"groot"}},
    };
    for (const NounCase& c : cases) {
        // The records are empty for all these rows, so none of their types may depend on a lookup.
        InflectionTable t = BuildNLTable(c.Word, c.Type, "M", {});
        EXPECT_EQ(t.Kind, c.Kind) << c.Word;
        EXPECT_EQ(t.Lines, c.Expected) << c.Word;
    }
    // A word without a type is shown alone.
    EXPECT_EQ(BuildNLTable("x", std::nullopt, "", {}).Lines, Lines{"x"});
}

TEST(BuildNLTable, IrregularNounsComeFromTheirRecord) {
    NLRecords r;
    // With "/" as the diminutive, the singular is formed by rule, "kindje", and the plural line
    // offers two forms, one of them built on the plural "kinderen".
    r.Noun = NLIrregularNoun{"kinderen", "/"};
    EXPECT_EQ(BuildNLTable("kind", 9, "N", r).Lines, (Lines{"kind", "kinderen", "", "kindje", "kindertjes, kindjes"}));
    // A diminutive given in the record is used as it stands, and its plural adds s.
    r.Noun = NLIrregularNoun{"steden", "stadje"};
    EXPECT_EQ(BuildNLTable("stad", 9, "F", r).Lines, (Lines{"stad", "steden", "", "stadje", "stadjes"}));
    // The table keeps its five lines, with the last two empty, so the line descriptions still fit.
    r.Noun = NLIrregularNoun{"koeien", ""}; // no diminutive
    EXPECT_EQ(BuildNLTable("koe", 9, "F", r).Lines, (Lines{"koe", "koeien", "", "", ""}));
    // A key not found: the word alone.
    InflectionTable missing = BuildNLTable("kind", 9, "N", {});
    EXPECT_EQ(missing.Kind, kNLWordOnly);
    EXPECT_EQ(missing.Lines, Lines{"kind"});
}

TEST(BuildNLTable, WeakVerbsFollowTheStemAndDentalRules) {
    InflectionTable werken = BuildNLTable("werken", 40, "i", {});
    EXPECT_EQ(werken.Kind, kNLVerb);
    // The order is shared by the other verb tables: index 0 infinitive, 2 subjunctive, 4 and 5
    // participles, 7 to 9 imperative, 11 to 16 present, 18 to 23 past, with blanks between the
    // groups. The form in parentheses at index 12 is the inverted one, where the t falls away
    // before "jij".
    EXPECT_EQ(werken.Lines, (Lines{"werken",
                                   "",
                                   "werke",
                                   "",
                                   "werkend",
                                   "hebben gewerkt",
                                   "",
                                   "werk",
                                   "werkt",
                                   "werkt u",
                                   "",
                                   "ik werk",
                                   "jij werkt (werk jij), gij werkt",
                                   "hij werkt",
                                   "wij werken",
                                   "jullie werken",
                                   "zij werken",
                                   "",
                                   "ik werkte",
                                   "jij werkte, gij werkte",
                                   "hij werkte",
                                   "wij werkten",
                                   "jullie werkten",
                                   "zij werkten"}));
    struct Case {
        const char* Word;
        int Type;
        const char *Ik, *Past, *Participle, *PresentParticiple, *Subjunctive;
    };
    // The past ending follows the consonant of the infinitive, not the one written in the stem:
    // "leven" gives "leef" but "leefde", since v calls for d, while k in "maken" calls for t.
    // "praten" gives "praatte", but its participle adds no second t. Types 45 and 46 take "zijn",
    // and 41 and 46 leave out "ge". In "erven" a } is put between "ge" and the e of the stem.
    const Case cases[] = {
        {"leven", 40, "ik leef", "ik leefde", "hebben geleefd", "levend", "leve"},
        {"maken", 40, "ik maak", "ik maakte", "hebben gemaakt", "makend", "make"},
        {"leggen", 40, "ik leg", "ik legde", "hebben gelegd", "leggend", "legge"},
        {"praten", 40, "ik praat", "ik praatte", "hebben gepraat", "pratend", "prate"},
        {"reizen", 45, "ik reis", "ik reisde", "zijn gereisd", "reizend", "reize"},
        {"betalen", 41, "ik betaal", "ik betaalde", "hebben betaald", "betalend", "betale"},
        {"wandelen", 140, "ik wandel", "ik wandelde", "hebben gewandeld", "wandelend", "wandele"},
        {"verhuizen", 46, "ik verhuis", "ik verhuisde", "zijn verhuisd", "verhuizend", "verhuize"},
        {"erven", 40, "ik erf", "ik erfde", "hebben ge}erfd", "ervend", "erve"},
    };
    for (const Case& c : cases) {
        InflectionTable t = BuildNLTable(c.Word, c.Type, "t", {});
        // The size is asserted first because the lines below index the vector without a bounds
        // check.
        ASSERT_EQ(t.Lines.size(), 24u) << c.Word;
        EXPECT_EQ(t.Lines[11], c.Ik) << c.Word;
        EXPECT_EQ(t.Lines[18], c.Past) << c.Word;
        EXPECT_EQ(t.Lines[5], c.Participle) << c.Word;
        EXPECT_EQ(t.Lines[4], c.PresentParticiple) << c.Word;
        EXPECT_EQ(t.Lines[2], c.Subjunctive) << c.Word;
    }
}

TEST(BuildNLTable, SeparableVerbsPutThePrefixAfterTheFiniteForms) {
    // The prefix is cut off, "bellen" is conjugated, and "op" is put back: behind the finite
    // forms, but in front of both participles, where "ge" lands between prefix and stem in
    // "opgebeld".
    InflectionTable t = BuildNLTable("opbellen", 42, "t", WithPrefixes());
    EXPECT_EQ(t.Lines[2], "belle op");
    EXPECT_EQ(t.Lines[4], "opbellend");
    EXPECT_EQ(t.Lines[5], "hebben opgebeld");
    EXPECT_EQ(t.Lines[7], "bel op");
    EXPECT_EQ(t.Lines[9], "belt u op");
    EXPECT_EQ(t.Lines[11], "ik bel op");
    EXPECT_EQ(t.Lines[12], "jij belt op (bel jij op), gij belt op");
    EXPECT_EQ(t.Lines[14], "wij bellen op");
    EXPECT_EQ(t.Lines[18], "ik belde op");
    EXPECT_EQ(t.Lines[23], "zij belden op");
    // The longest prefix that begins the word wins, wherever it stands in the table.
    EXPECT_EQ(BuildNLTable("opperzetten", 42, "t", WithPrefixes()).Lines[11], "ik zet opper");
    // A verb no prefix begins keeps its whole stem.
    EXPECT_EQ(BuildNLTable("bellen", 42, "t", WithPrefixes()).Lines[11], "ik bel");
}

TEST(BuildNLTable, StrongVerbsTakeTheirRecord) {
    NLRecords r = WithPrefixes();
    // The fields are the present stem, present plural, past singular, past plural and participle.
    // Type 145 puts "(hebben/zijn)" before the participle, 44 and 144 "(zijn)", and 43 "(hebben)".
    r.Strong = NLStrongVerb{"loop", "lopen", "liep", "liepen", "gelopen"};
    InflectionTable lopen = BuildNLTable("lopen", 145, "i", r);
    EXPECT_EQ(lopen.Kind, kNLVerb);
    EXPECT_EQ(lopen.Lines[5], "(hebben/zijn) gelopen");
    EXPECT_EQ(lopen.Lines[11], "ik loop");
    EXPECT_EQ(lopen.Lines[12], "jij loopt (loop jij), gij loopt");
    EXPECT_EQ(lopen.Lines[14], "wij lopen");
    EXPECT_EQ(lopen.Lines[18], "ik liep");
    EXPECT_EQ(lopen.Lines[21], "wij liepen");
    EXPECT_EQ(lopen.Lines[9], "loopt u");

    r.Strong = NLStrongVerb{"ga", "gaan", "ging", "gingen", "gegaan"};
    InflectionTable gaan = BuildNLTable("gaan", 44, "i", r);
    // A stem ending in a single a doubles it before the t: "ga" becomes "gaat".
    EXPECT_EQ(gaan.Lines[13], "hij gaat");
    EXPECT_EQ(gaan.Lines[2], "ga"); // the subjunctive is the stem
    EXPECT_EQ(gaan.Lines[5], "(zijn) gegaan");
    r.Strong = NLStrongVerb{"eet", "eten", "at", "aten", "gegeten"};
    // "eet" already ends in t, so no second one is added.
    EXPECT_EQ(BuildNLTable("eten", 43, "t", r).Lines[13], "hij eet");

    // The record holds the forms of "staan" without the prefix. The builder finds "op" in the
    // prefix list and adds it, giving "opgestaan" and "ik sta op".
    r.Strong = NLStrongVerb{"sta", "staan", "stond", "stonden", "gestaan"};
    InflectionTable opstaan = BuildNLTable("opstaan", 144, "i", r);
    EXPECT_EQ(opstaan.Lines[5], "(zijn) opgestaan");
    EXPECT_EQ(opstaan.Lines[11], "ik sta op");
    EXPECT_EQ(opstaan.Lines[18], "ik stond op");

    // A key not found: the table stands, with the strong forms empty.
    InflectionTable missing = BuildNLTable("lopen", 43, "i", {});
    // Unlike an irregular noun, a strong verb without its record keeps the verb layout. The
    // pronouns and the auxiliary remain, each followed by a blank and nothing else.
    EXPECT_EQ(missing.Kind, kNLVerb);
    ASSERT_EQ(missing.Lines.size(), 24u);
    EXPECT_EQ(missing.Lines[5], "(hebben) ");
    EXPECT_EQ(missing.Lines[11], "ik ");
}

TEST(BuildNLTable, ReflexiveVerbs) {
    NLRecords r;
    r.Strong = NLStrongVerb{"was", "wassen", "waste", "wasten", "gewassen"};
    // "zich" is taken off the word before conjugation, so the first line reads "wassen". The
    // pronoun then follows the finite verb and changes with the person, from "me" to "ons", while
    // the subjunctive and the participles have "zich" in front.
    InflectionTable t = BuildNLTable("zich wassen", 43, "r", r);
    EXPECT_EQ(t.Kind, kNLReflexive);
    EXPECT_EQ(t.Lines, (Lines{"wassen",
                              "",
                              "zich wasse",
                              "",
                              "zich wassend",
                              "zich (hebben) gewassen",
                              "",
                              "was je",
                              "wast je",
                              "wast u, wast u zich",
                              "",
                              "ik was me",
                              "jij wast je (was jij je), gij wast u",
                              "hij wast zich",
                              "wij wassen ons",
                              "jullie wassen je",
                              "zij wassen zich",
                              "",
                              "ik waste me",
                              "jij waste je, gij waste u",
                              "hij waste zich",
                              "wij wasten ons",
                              "jullie wasten je",
                              "zij wasten zich"}));
    // A weak reflexive verb needs no record; its stem comes from the infinitive after "zich".
    EXPECT_EQ(BuildNLTable("zich herinneren", 141, "r", {}).Lines[11], "ik herinner me");
}

TEST(BuildNLTable, AuxiliaryVerbsAreTakenWhole) {
    NLRecords r;
    NLAuxiliaryVerb zijn;
    // An auxiliary has a field for nearly every form, because "ben", "bent", "zijt" and "is"
    // cannot be derived from one stem. Index 12 therefore joins two fields and shows no inverted
    // form.
    zijn.Infinitief = "zijn";
    zijn.Subjunctief = "zij";
    zijn.PresentParticiple = "zijnde";
    zijn.PastParticiple = "geweest";
    zijn.Imperatief1 = "wees";
    zijn.Imperatief2 = "weest";
    zijn.STTIkVorm = "ben";
    zijn.STTJijVorm = "bent";
    zijn.STTGijVorm = "zijt";
    zijn.STTHijVorm = "is";
    zijn.PTTVorm = "zijn";
    zijn.SVTVorm = "was";
    zijn.SVTGijVorm = "waart";
    zijn.PVTVorm = "waren";
    r.Auxiliary = zijn;
    InflectionTable t = BuildNLTable("zijn", 49, "i", r);
    EXPECT_EQ(t.Kind, kNLAuxiliary);
    ASSERT_EQ(t.Lines.size(), 24u);
    EXPECT_EQ(t.Lines[5], "(zijn) geweest");
    EXPECT_EQ(t.Lines[7], "wees");
    EXPECT_EQ(t.Lines[9], "weest u");
    EXPECT_EQ(t.Lines[11], "ik ben");
    EXPECT_EQ(t.Lines[12], "jij bent, gij zijt");
    EXPECT_EQ(t.Lines[13], "hij is");
    // The past has its own field for "gij", while "jij" shares "was" with the other singular
    // persons.
    EXPECT_EQ(t.Lines[19], "jij was, gij waart");
    EXPECT_EQ(t.Lines[23], "zij waren");
    // Without an imperative the three lines stay empty; without the record, the word alone.
    r.Auxiliary->Imperatief1.reset();
    // Type 148 differs from 49 in the auxiliaries named before the participle; the record is used
    // the same way.
    t = BuildNLTable("zijn", 148, "i", r);
    EXPECT_EQ(t.Lines[5], "(hebben/zijn) geweest");
    EXPECT_EQ(t.Lines[7], "");
    EXPECT_EQ(t.Lines[9], "");
    EXPECT_EQ(BuildNLTable("zijn", 49, "i", {}).Kind, kNLWordOnly);
}

TEST(NLLineDescription, NamesTheFormOfEachLine) {
    EXPECT_EQ(NLLineDescription(kNLNoun, 4), "singular diminutive");
    EXPECT_EQ(NLLineDescription(kNLNoun, 3), "");
    EXPECT_EQ(NLLineDescription(kNLName, 2), "genitive");
    EXPECT_EQ(NLLineDescription(kNLPluralOnly, 2), "plural");
    EXPECT_EQ(NLLineDescription(kNLReflexive, 13), "second person singular, present tense");
    EXPECT_EQ(NLLineDescription(kNLVerb, 24), "third person plural, past tense");
    EXPECT_EQ(NLLineDescription(kNLAuxiliary, 25), "");
    EXPECT_EQ(NLLineDescription(kNLWordOnly, 1), "");
}

} // namespace
} // namespace wendra
