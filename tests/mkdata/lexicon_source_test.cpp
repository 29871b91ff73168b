/*
 * Feeds small word lists to the lexicon reader and checks the structure that comes out, or the
 * message thrown for a malformed line. Single texts go through Parse, which gives them the file
 * name "test.lex", so expected places and messages can be written as "test.lex:LINE". Folder tests
 * write real files to a temporary directory, because the order of reading and the "core/" prefix
 * arise only in ReadLexiconFolder. In both ways the reader fills a Lexicon owned by the caller,
 * where national entries are kept by language code and Esperanto entries stand in a list of their
 * own.
 */
#include "mkdata/lexicon_source.h"

#include "mkdata/steps.h"

#include "platform/files.h"

#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::HasSubstr;

// An MkdataError passes through to the caller, which the test of mistakes relies on.
Lexicon Parse(const std::string& text) {
    Lexicon lex;
    ParseLexiconSource(text, "test.lex", lex);
    return lex;
}

TEST(LexiconSource, ReadsTranslationsWithAllTheirParts) {
    Lexicon lex = Parse("# comment\n"
                        "@language NL\n"
                        "\n"
                        "banko = bank {Type=0 GType=F} ; oever (van een rivier) {type=0, gtype=M KeyNo=7}\n"
                        "hundo = hond {Omschr=\"een \\\"trouw\\\" dier\" Opm=\"let op\"}\n"
                        "banko = bank ; wal\n"
                        "akvo = น้ำ  [nám]\n"
                        "sin   lavi =  zich   wassen {Type=40 GType=r}\r\n");
    const LanguageLexicon& nl = lex.Languages.at("NL");
    // Five entry lines give four entries, since the second "banko" line adds to the entry that the
    // first one opened.
    ASSERT_EQ(nl.Entries.size(), 4u);
    const LanguageEntry& banko = nl.Entries[0];
    EXPECT_EQ(banko.Headword, "banko");
    ASSERT_EQ(banko.Translations.size(), 3u); // the repeated "bank" is not added twice
    EXPECT_EQ(banko.Translations[0].Word, "bank");
    EXPECT_EQ(banko.Translations[0].Type, 0);
    EXPECT_EQ(banko.Translations[0].GType, "F");
    EXPECT_EQ(banko.Translations[1].Word, "oever");
    // The remark comes from the round brackets here and from an Opm field in braces for "hond"
    // below; both ways fill the same member.
    EXPECT_EQ(banko.Translations[1].Opm, "van een rivier");
    EXPECT_EQ(banko.Translations[1].KeyNo, 7);
    // A translation remembers the line it was read from, so later messages can point at the
    // source.
    EXPECT_EQ(banko.Translations[1].Place.Text(), "test.lex:4");
    EXPECT_EQ(banko.Translations[2].Word, "wal");
    EXPECT_EQ(nl.Entries[1].Translations[0].Omschr, "een \"trouw\" dier");
    EXPECT_EQ(nl.Entries[1].Translations[0].Opm, "let op");
    EXPECT_EQ(nl.Entries[2].Translations[0].Word, "น้ำ");
    EXPECT_EQ(nl.Entries[2].Translations[0].Transcription, "nám");
    // Runs of blanks shrink to one, in the headword as well as in the translation.
    EXPECT_EQ(nl.Entries[3].Headword, "sin lavi");
    EXPECT_EQ(nl.Entries[3].Translations[0].Word, "zich wassen");
}

TEST(LexiconSource, EscapedCharactersBelongToTheWord) {
    // After the C++ escapes the parser sees \( \) and \; in the line. The escaped semicolon does
    // not split the translation and the escaped brackets open no remark, so the one plain pair
    // still counts as the first "()" part.
    Lexicon lex = Parse("@language FR\nsen = \\(sans\\) \\; rien (remarque)\n");
    const Translation& t = lex.Languages.at("FR").Entries[0].Translations.at(0);
    EXPECT_EQ(t.Word, "(sans) ; rien");
    EXPECT_EQ(t.Opm, "remarque");
}

TEST(LexiconSource, ReadsDirectivesAndEsperantoEntries) {
    // With the code ES the entry lines have no "=", only a headword and optional fields. The digit
    // that ends "banko2" is accepted, while one inside a word is refused, as "ban1ko" shows in the
    // test of mistakes.
    Lexicon lex = Parse("@language ES\n"
                        "hundo {Type=0 SubType=1 Descr=\"besto\"}\n"
                        "banko2\n"
                        "@ambig Esperanto = *la lingvo\n"
                        "@alt Ewropo = Eŭropo\n"
                        "@place Parizo = Parizo\n");
    ASSERT_EQ(lex.Esperanto.size(), 2u);
    EXPECT_EQ(lex.Esperanto[0].Headword, "hundo");
    EXPECT_EQ(lex.Esperanto[0].Type, 0);
    EXPECT_EQ(lex.Esperanto[0].SubType, 1);
    EXPECT_EQ(lex.Esperanto[0].Descr, "besto");
    // A missing Type stays distinct from Type=0, which is a value of its own.
    EXPECT_FALSE(lex.Esperanto[1].Type.has_value());
    ASSERT_EQ(lex.Ambig.size(), 1u);
    EXPECT_EQ(lex.Ambig[0].Word, "Esperanto");
    EXPECT_EQ(lex.Ambig[0].Def, "*la lingvo");
    ASSERT_EQ(lex.EsperantoAltSpellings.size(), 1u);
    EXPECT_EQ(lex.EsperantoAltSpellings[0].Standard, "Eŭropo");
    // Reading the Esperanto file must not create a national language called ES.
    EXPECT_TRUE(lex.Languages.empty());

    Lexicon nl = Parse("@language NL\n"
                       "@edition 02-12-2026\n"
                       "@place Nederlando = Nederland ; Holland\n"
                       "@row IrregularNouns keyno=1 Meervoud=\"kinderen\" Verkleinvorm=\"/\"\n"
                       "@row Prefixes Prefix=\"aan\"\n");
    EXPECT_EQ(nl.Languages.at("NL").Edition, "02-12-2026");
    // One @place line gives a place name for each alternative: "Nederland ; Holland" makes two.
    ASSERT_EQ(nl.PlaceNames.size(), 2u);
    EXPECT_EQ(nl.PlaceNames[1].Name, "Holland");
    const auto& rows = nl.Languages.at("NL").Rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Table, "IrregularNouns");
    // Field names are matched without regard to case and stored in the table's spelling, so
    // "keyno" becomes "KeyNo". Values stay text, and the fields keep the order of the line, which
    // is why index 2 is Verkleinvorm.
    EXPECT_EQ(rows[0].Fields[0], (std::pair<std::string, std::string>{"KeyNo", "1"}));
    EXPECT_EQ(rows[0].Fields[2].second, "/");
}

TEST(LexiconSource, MistakesNameFileAndLine) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {"hundo = hond\n", "test.lex:1: the file must start with \"@language CODE\""},
        {"@language N\n", "test.lex:1: a language code has two letters"},
        {"@language NL\n\nhundo hond\n", "test.lex:3: missing \"=\" in entry line"},
        {"@language NL\nhundo =\n", "test.lex:2: no translation after \"=\""},
        {"@language NL\nhundo = hond ;; reu\n", "test.lex:2: empty translation"},
        {"@language NL\nhundo = hond {Gender=M}\n", "test.lex:2: unknown field \"Gender\""},
        {"@language NL\nhundo = hond {Type=x}\n", "test.lex:2: field \"Type\" needs a number"},
        {"@language NL\nhundo = hond {GType=MF}\n", "test.lex:2: field \"GType\" needs one letter"},
        {"@language NL\nhundo = hond (a\n", "test.lex:2: missing \")\""},
        {"@language NL\nhundo = hond) \n", "test.lex:2: \")\" without its opening bracket"},
        {"@language NL\nhundo = hond (a) (b)\n", "test.lex:2: a translation has at most one \"()\" part"},
        {"@language NL\nhundo = hond (a) reu\n", "test.lex:2: text after the bracketed parts"},
        {"@language NL\nhundo = hond {Omschr=\"x}\n", "test.lex:2: unterminated quoted text"},
        {"@language NL\nhundo = {Type=0}\n", "test.lex:2: a translation needs a word"},
        {"@language NL\nhundxo = hond\n", "test.lex:2: \"hundxo\" is not an Esperanto headword: \"x\""},
        {"@language NL\nban1ko = bank\n", "test.lex:2: \"ban1ko\" is not an Esperanto headword: a homonym digit"},
        {"@language NL\n@ambig banko = x\n", "test.lex:2: @ambig belongs in the Esperanto file"},
        {"@language NL\n@frobnicate\n", "test.lex:2: unknown directive \"@frobnicate\""},
        {"@language NL\n@edition 2026-12-01\n", "test.lex:2: an edition is written DD-MM-YYYY"},
        {"@language NL\n@row Verbs KeyNo=1\n", "test.lex:2: unknown table \"Verbs\""},
        {"@language NL\n@row StrongVerbs SPastForm=\"liep\"\n", "test.lex:2: a row of StrongVerbs needs KeyNo"},
        {"@language NL\n@row IrregularNouns KeyNo=1 Plural=\"x\"\n", "test.lex:2: table IrregularNouns has no field"},
        {"@language NL\n@row IrregularNouns KeyNo=1\n@row IrregularNouns KeyNo=1\n",
         "test.lex:3: KeyNo 1 of IrregularNouns is used twice"},
        {"@language ES\nhundo = dog\n", "test.lex:2: \"hundo = dog\" is not an Esperanto headword"},
        {"@language ES\nhundo {Type=0}\nhundo {Type=1}\n", "test.lex:3: \"hundo\" is described twice"},
        {"@language NL\nhundo = hond \xff\n", "test.lex:2: the line is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        try {
            Parse(c.Text);
            // Reached only when Parse returned normally. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.Text;
        } catch (const MkdataError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.Message)) << c.Text;
        }
    }
}

// The core vocabulary in core/ is read after the files of the folder itself; its entries join
// those of the same language, and its mistakes name the file with its folder.
TEST(LexiconSource, TheFolderReadsItsCoreVocabularyToo) {
    wendra::test::TempDir dir;
    dir.Write("german.lex", "@language DU\nhundo = Hund {Type=0 GType=M}\n");
    dir.Write("core/german.lex", "@language DU\nlaboro = Arbeit {Type=0 GType=F}\nhundo = Köter\n");
    // This text has no @language line and would raise an error if it were read, so the test passes
    // only while files of another extension are skipped.
    dir.Write("core/notes.txt", "not a word list\n");
    Lexicon lex;
    ReadLexiconFolder(dir.Path(), lex);
    const LanguageLexicon& de = lex.Languages.at("DU");
    ASSERT_EQ(de.Entries.size(), 2u);
    // "Hund" from the folder and "Köter" from core/ share one entry; "Hund" stands first because
    // the folder's own file is read first.
    EXPECT_EQ(de.Entries[0].Translations.size(), 2u);
    EXPECT_EQ(de.Entries[0].Translations[0].Word, "Hund");
    EXPECT_EQ(de.Entries[1].Headword, "laboro");
    EXPECT_EQ(de.Entries[1].Translations[0].Place.Text(), "core/german.lex:2");

    // The third line lacks "=", and the message has to give the file with its folder, not just
    // "greek.lex".
    dir.Write("core/greek.lex", "@language NG\nakvo = νερό\nmalbona linio\n");
    Lexicon broken;
    try {
        ReadLexiconFolder(dir.Path(), broken);
        ADD_FAILURE() << "the malformed line was read";
    } catch (const MkdataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("core/greek.lex:3:"));
    }
}

TEST(LexiconSource, TheSampleFilesAreValid) {
    Lexicon lex;
    ReadLexiconFolder(std::string(WENDRA_SOURCE_DIR) + "/installation/lexicon/sample", lex);
    // An assertion rather than an expectation, since at("NL") on the next line would throw if the
    // language were missing.
    ASSERT_TRUE(lex.Languages.count("NL"));
    EXPECT_GE(lex.Languages.at("NL").Entries.size(), 10u);
    EXPECT_TRUE(lex.Languages.count("TH"));
    EXPECT_FALSE(lex.Esperanto.empty());
}

} // namespace
} // namespace mkdata
