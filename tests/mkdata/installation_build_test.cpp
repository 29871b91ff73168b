// Builds a small installation from the sample word lists alone (no packaged dictionaries) and
// reads it back the way the program does: binary search on the dictionary files, seeks on the
// database indexes.

// The program fixture comes before the database header, whose FieldDef::Text() would hide the
// text field type of the program state.
#include "support/program_fixture.h"

#include "mkdata/char_map.h"
#include "mkdata/dictionaries_step.h"
#include "mkdata/steps.h"
#include "mkdata/text_forms.h"
#include "mkdata/typed_forms.h"
#include "script/shaping.h"

#include "data/dictionary_files.h"
#include "data/dictionary_lookups.h"
#include "data/dictionary_set.h"
#include "platform/database.h"
#include "platform/record_file.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace mkdata {
namespace {

using wendra::BinarySearch;
using wendra::ByteFile;
using wendra::CharText;
using wendra::FieldValue;
using wendra::SearchedFile;

// The source tree is only read; the tests copy what they need into a temporary directory and build
// there.
const std::string kSource = WENDRA_SOURCE_DIR "/installation/";

// The build runs once for the whole suite and its output is shared by all tests of this fixture.
// They must therefore only read it: a test that changed a file would affect those that run after
// it.
class InstallationBuild : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new wendra::test::TempDir;
        // Each line holds the name, the code and the base of the file names, so Dutch leads to
        // Dutch.VO0 and Dutch.MDB. A sample list for a language missing here would have no files
        // to go to.
        dir_->Write("src/languages.txt", "Esperanto|ES|Esperant\nDutch|NL|Dutch\nThai|TH|Thai\nRussian|RU|Russian\n"
                                         "Hebrew|HE|Hebrew\nPersian|PE|Persian\n");
        for (const char* f : {"sample.lex", "esperanto.lex", "russian.lex", "thai.lex", "hebrew.lex", "persian.lex"})
            dir_->Write(std::string("src/lexicon/") + f, wendra::test::ReadFile(kSource + "lexicon/sample/" + f));
        dir_->Write("src/chars/chars.txt", wendra::test::ReadFile(kSource + "chars/chars.txt"));
        Context ctx;
        // Both directories end in a slash because file names are appended to them.
        ctx.SourceDir = dir_->File("src/");
        ctx.OutDir = dir_->MakeDir("out") + "/";
        // Empty sources leave out all packaged dictionaries, so each expected word below comes
        // from the sample lists. The files must all be written before this call.
        BuildDictionaries(ctx, DictionarySources{});
        // The expected texts are converted with the same character table the build has read, so
        // the comparisons are between numbers of one numbering.
        map_ = new CharMap(CharMap::Load(kSource + "chars/chars.txt"));
        // Adds the isolated letter shapes, which the Persian test needs: its words must map to
        // numbers and not to question marks.
        map_->AddIsolatedForms(wendra::test::ReadFile(kUnicodeDataFile));
    }
    static void TearDownTestSuite() {
        delete map_;
        delete dir_;
    }

    static std::string Out(const std::string& name) { return dir_->File("out/" + name); }
    static CharText Numbers(const std::string& utf8) { return map_->ToNumbers(utf8); }
    // Needed for headwords in place of Numbers, because a final homonym digit gets a number of its
    // own kind: banko1 ends in 101.
    static CharText Esperanto(const std::string& utf8) { return EsperantoNumbers(*map_, utf8); }

    // The VO files lead from Esperanto: VO0 has the entry records, VO1 the headword texts, VO2 the
    // translation lines. The ES files lead back: ES0 has the index records, ES1 the texts they are
    // sorted by, ES2 the pointers to entries in VO0.
    struct Set {
        std::unique_ptr<ByteFile> VO0, VO1, VO2, ES0, ES1, ES2;
    };
    static Set Open(const std::string& base) {
        Set s;
        s.VO0 = ByteFile::Open(Out(base + ".VO0"));
        s.VO1 = ByteFile::Open(Out(base + ".VO1"));
        s.VO2 = ByteFile::Open(Out(base + ".VO2"));
        s.ES0 = ByteFile::Open(Out(base + ".ES0"));
        s.ES1 = ByteFile::Open(Out(base + ".ES1"));
        s.ES2 = ByteFile::Open(Out(base + ".ES2"));
        return s;
    }
    // The translation line of an Esperanto headword, or nullopt.
    static std::optional<CharText> Translation(const Set& s, const CharText& headword) {
        auto p = BinarySearch(*s.VO0, *s.VO1, SearchedFile::Entries, wendra::MakeSearchKey(headword));
        // Record numbers start at 1, so 0 is free to mean that nothing was found.
        if (p == 0) return std::nullopt;
        auto rec = wendra::ReadEntryRecord(*s.VO0, p);
        return wendra::StoredToNumbers(wendra::ReadStoredText(*s.VO2, rec.TranslationPos, rec.TranslationLen));
    }
    // The Esperanto headwords a word of the language leads to.
    static std::vector<CharText> Headwords(const Set& s, const CharText& word) {
        std::vector<CharText> out;
        auto p = BinarySearch(*s.ES0, *s.ES1, SearchedFile::Index, wendra::MakeSearchKey(word));
        if (p == 0) return out;
        auto rec = wendra::ReadIndexRecord(*s.ES0, p);
        // The pointers of one word stand next to each other in ES2, so the first position and a
        // count are enough to reach them all.
        for (int k = 0; k < rec.PointerCount; ++k) {
            auto entry = wendra::ReadPointerRecord(*s.ES2, rec.FirstPointer + k);
            // Stored pointers count entries from 0 while ReadEntryRecord counts from 1: a pointer
            // of 4 leads to record 5. Without the + 1 each word would lead to the entry before its
            // own.
            auto e = wendra::ReadEntryRecord(*s.VO0, entry + 1);
            out.push_back(wendra::StoredToNumbers(wendra::ReadStoredText(*s.VO1, e.HeadwordPos, e.HeadwordLen)));
        }
        return out;
    }
    // Builds the line expected for a headword with several translations: the numbers of each word,
    // with the separator 40 between them and none at either end.
    static CharText Joined(std::initializer_list<const char*> words) {
        CharText out;
        for (const char* w : words) {
            if (!out.empty()) out.push_back(40);
            CharText n = Numbers(w);
            out.insert(out.end(), n.begin(), n.end());
        }
        return out;
    }

    static wendra::test::TempDir* dir_;
    static CharMap* map_;
};

// Both stay null until SetUpTestSuite runs, so the helpers must not be used before it, for
// instance in a static initialiser.
wendra::test::TempDir* InstallationBuild::dir_ = nullptr;
CharMap* InstallationBuild::map_ = nullptr;

TEST_F(InstallationBuild, DictionaryFilesLeadBothWaysThroughEsperanto) {
    Set nl = Open("Dutch");
    EXPECT_EQ(Translation(nl, Esperanto("hundo")), Numbers("hond"));
    EXPECT_EQ(Translation(nl, Esperanto("banko2")), Joined({"oever", "wal"}));
    EXPECT_EQ(Translation(nl, Esperanto("ĉambro")), Numbers("kamer"));
    // Nullopt means that there is no entry at all. Russian has kato, as checked below, so one
    // language's words do not leave empty entries in another.
    EXPECT_EQ(Translation(nl, Esperanto("kato")), std::nullopt);
    // The homonym digit is the second series of digits.
    CharText banko1 = Esperanto("banko1");
    EXPECT_EQ(banko1.back(), 101);
    EXPECT_EQ(Translation(nl, banko1), Numbers("bank"));
    // One Dutch word leads to two headwords, which takes two pointers in ES2. Their order is left
    // open here.
    EXPECT_THAT(Headwords(nl, Numbers("bank")), ::testing::UnorderedElementsAre(Esperanto("banko"), banko1));
    EXPECT_THAT(Headwords(nl, Numbers("zich wassen")), ::testing::ElementsAre(Esperanto("sin lavi")));
    EXPECT_TRUE(Headwords(nl, Numbers("kat")).empty());

    Set ru = Open("Russian");
    EXPECT_EQ(Translation(ru, Esperanto("kato")), Joined({"кошка", "кот"}));
    EXPECT_THAT(Headwords(ru, Numbers("кот")), ::testing::ElementsAre(Esperanto("kato")));
}

TEST_F(InstallationBuild, TheLookupsFindTheWordsInEveryMode) {
    wendra::test::ProgramFixture f;
    // An empty name gives the output directory with its closing slash, the form in which the
    // program appends its file names.
    f.Prog.DataDir = Out("");
    f.Prog.Data.Lang.LanguageTable = {
        {"Esperanto", "ES", "Esperant"}, {"Dutch", "NL", "Dutch"}, {"Thai", "TH", "Thai"}};
    // The two codes have to be set before the set is opened, since OpenDictionarySet is not given
    // them as arguments. Each direction gets its own set, so an earlier one is not reused for
    // another pair.
    auto open = [&](wendra::DictionarySet& set, const char* source, const char* target) {
        f.Prog.SourceCode = source;
        f.Prog.TargetCode = target;
        wendra::OpenDictionarySet(f.Prog.Data, set, false);
    };

    wendra::DictionarySet fromEsperanto; // mode 1
    open(fromEsperanto, "ES", "NL");
    auto row = wendra::LookupEsperantoWord(f.Prog.Data.Lookup, fromEsperanto, Esperanto("banko1"));
    // The row is dereferenced next, so a missing word has to stop the test here.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Translation, Numbers("bank"));

    wendra::DictionarySet intoEsperanto; // mode 2
    open(intoEsperanto, "NL", "ES");
    wendra::ResultRows rows = wendra::LookupNationalWord(f.Prog.Data.Lookup, intoEsperanto, Numbers("bank"));
    // A row stands for one Esperanto headword, so the two meanings of bank give two rows.
    ASSERT_EQ(rows.size(), 2u);
    std::vector<CharText> heads{rows[0].Headword, rows[1].Headword};
    EXPECT_THAT(heads, ::testing::UnorderedElementsAre(Esperanto("banko"), Esperanto("banko1")));

    wendra::DictionarySet between; // mode 3: Dutch to Thai through hundo
    open(between, "NL", "TH");
    rows = wendra::LookupViaEsperanto(f.Prog.Data.Lookup, between, Numbers("hond"));
    ASSERT_EQ(rows.size(), 1u);
    // Both Thai words share one row because they are translations of the same headword, hundo.
    EXPECT_EQ(rows[0].Translation, Joined({"สุนัข", "หมา"}));
    rows = wendra::LookupViaEsperanto(f.Prog.Data.Lookup, between, Numbers("kamer")); // ĉambro has no Thai translation
    // A missing second half does not remove the row: the user still gets a result, with a question
    // mark where the translation would be.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Translation, CharText{wendra::kCharQuestionMark});

    // Place names need no open language pair, just the directory. Holland is the second name under
    // Nederlando, so this also shows that later names in a line are indexed.
    rows = wendra::LookupPlaceName(f.Prog.Data.Lookup, f.Prog.DataDir, Numbers("Holland"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Headword, Esperanto("Nederlando"));
}

TEST_F(InstallationBuild, RightToLeftWordsHaveTheirTypedForms) {
    Set he = Open("Hebrew");
    auto tago = Translation(he, Esperanto("tago"));
    ASSERT_TRUE(tago.has_value());
    EXPECT_EQ(*tago, Numbers("יום"));
    // The final shape has its own number, so a search key must end in it too or the word would not
    // be found.
    EXPECT_EQ(tago->back(), 1099); // final mem
    // Its display text would be question marks, which match any word of that length.
    auto hebrew = wendra::Database::Open(Out("Hebrew.MDB"), false, true);
    EXPECT_EQ(hebrew.OpenTable("AltSpellings", true).RecordCount(), 0);

    Set pe = Open("Persian");
    auto libro = Translation(pe, Esperanto("libro"));
    ASSERT_TRUE(libro.has_value());
    // This is the word with its letters in their isolated shapes, before any joining.
    CharText alone = Numbers("کتاب");
    // Guards the comparison after it: if letters were missing from the table, both sides could be
    // equal rows of question marks and the test would pass without showing anything.
    EXPECT_EQ(std::count(alone.begin(), alone.end(), wendra::kCharQuestionMark), 0);
    EXPECT_EQ(*libro, wendra::ArabicTypedForms(alone));
    EXPECT_NE(*libro, alone); // kaf and teh are joined
    // The index holds the joined shapes, so the search word has to go through the same conversion
    // first.
    EXPECT_THAT(Headwords(pe, wendra::ArabicTypedForms(Numbers("سگ"))), ::testing::ElementsAre(Esperanto("hundo")));
}

TEST_F(InstallationBuild, TranscriptionsAndPlaceNames) {
    Set th = Open("Thai");
    auto p = BinarySearch(*th.VO0, *th.VO1, SearchedFile::Entries, wendra::MakeSearchKey(Esperanto("hundo")));
    // 0 is no record, and the same number is used below to read from another file.
    ASSERT_NE(p, 0);
    auto tr0 = ByteFile::Open(Out("Thai.TR0"));
    auto tr1 = ByteFile::Open(Out("Thai.TR1"));
    // TR0 runs parallel to VO0: the record number found for the headword also finds its
    // transcription, so both files must keep the same order and number of records. TR1 holds the
    // texts.
    auto rec = wendra::ReadTranscriptionRecord(*tr0, p);
    EXPECT_EQ(wendra::StoredToNumbers(wendra::ReadStoredText(*tr1, rec.TextPos, rec.TextLen)),
              Joined({"sù-nák", "mǎa"}));
    // A language without transcriptions gets no such file, not an empty one.
    EXPECT_FALSE(std::filesystem::exists(Out("Dutch.TR0")));

    // The place names use the same six-file layout as a language, so the same helpers read them.
    Set places = Open("TOPONYMS");
    EXPECT_EQ(Translation(places, Esperanto("Nederlando")), Joined({"Nederland", "Holland"}));
    EXPECT_THAT(Headwords(places, Numbers("Parijs")), ::testing::ElementsAre(Esperanto("Parizo")));
}

TEST_F(InstallationBuild, EsperantoDatabase) {
    auto db = wendra::Database::Open(Out("ESPERANT.MDB"), false, true);
    auto esp = db.OpenTable("Esperanto", true);
    esp.SetIndex("Entry");
    // Seek moves to the matching record or sets NoMatch. That has to be checked before any field
    // is read, which is why each search is followed by an ASSERT.
    esp.Seek("=", "hundo");
    ASSERT_FALSE(esp.NoMatch());
    EXPECT_EQ(esp.Field("Type").AsLong(), 0);
    EXPECT_EQ(esp.Field("SubType").AsLong(), 1);
    EXPECT_EQ(esp.Field("Descr").AsText(), "hejma besto, kiu bojas");
    long hundo = esp.Field("Nummer").AsLong();
    // The number links this word to the language databases, where it is the first part of a key.
    EXPECT_GT(hundo, 0);
    esp.Seek("=", "qambro"); // ĉambro in the letter code
    ASSERT_FALSE(esp.NoMatch());
    EXPECT_EQ(esp.Field("Type").AsLong(), 0); // from its ending
    esp.Seek("=", "sin lavi");
    ASSERT_FALSE(esp.NoMatch());
    EXPECT_EQ(esp.Field("SubType").AsLong(), 3);
    // An entry of several words gets its sort key as well.
    EXPECT_FALSE(esp.Field("CWoord").IsNull());

    auto ambig = db.OpenTable("Ambig", true);
    ambig.SetIndex("PrimaryKey");
    // The key has two parts, the word and a letter, so Esperanto with j and esperanto with n are
    // separate records with their own definitions.
    ambig.Seek("=", "Esperanto", "j");
    ASSERT_FALSE(ambig.NoMatch());
    EXPECT_EQ(ambig.Field("Def").AsText(), "*la lingvo");
    ambig.Seek("=", "esperanto", "n");
    ASSERT_FALSE(ambig.NoMatch());
    EXPECT_EQ(ambig.Field("Def").AsText(), "persono, kiu esperas");

    auto alt = db.OpenTable("AltSpellings", true);
    alt.SetIndex("PrimaryKey");
    // The x spelling is the key and leads to the standard spelling, which is itself stored in the
    // letter code and not in UTF-8.
    alt.Seek("=", "Euxropo");
    ASSERT_FALSE(alt.NoMatch());
    EXPECT_EQ(alt.Field("StandaardSpelling").AsText(), "Ewropo"); // Eŭropo in the letter code
    EXPECT_TRUE(db.HasTable("LangConfig"));
}

TEST_F(InstallationBuild, LanguageDatabaseWithSortIndexAndExtraTables) {
    auto esperanto = wendra::Database::Open(Out("ESPERANT.MDB"), false, true);
    auto esp = esperanto.OpenTable("Esperanto", true);
    esp.SetIndex("Entry");
    esp.Seek("=", "hundo");
    ASSERT_FALSE(esp.NoMatch());
    // The number is read from the Esperanto database and not written here as a constant, since it
    // depends on the build. The Dutch table can be searched with it because both databases come
    // from the same run.
    long hundo = esp.Field("Nummer").AsLong();

    auto db = wendra::Database::Open(Out("Dutch.MDB"), false, true);
    auto t = db.OpenTable("Dutch", true);
    t.SetIndex("Index1");
    // Index1 combines the Esperanto number with the Dutch word, so a match proves both the link
    // and the text.
    t.Seek("=", FieldValue(hundo), FieldValue("hond"));
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.Field("Type").AsLong(), 0);
    EXPECT_EQ(t.Field("GType").AsText(), "M");
    EXPECT_EQ(t.Field("Omschr").AsText(), "huisdier dat blaft");
    // A field the word list does not fill is stored as null, not as an empty text.
    EXPECT_TRUE(t.Field("Opm").IsNull());
    EXPECT_FALSE(t.Field("CWoord").IsNull()); // the sort index was built
    t.SetIndex("XEntry");
    t.Seek("=", "bank");
    ASSERT_FALSE(t.NoMatch());
    t.SetIndex("XEntry");
    // Database text has one byte per character, so é is the single byte E9. The two bytes it takes
    // in UTF-8 would not match.
    t.Seek("=", "caf\xE9");
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.Field("Type").AsLong(), 2);

    auto versie = db.OpenTable("Versie", true);
    versie.MoveFirst();
    // The flag records that the sort index checked above exists.
    EXPECT_TRUE(versie.Field("Index").AsBool());
    ASSERT_TRUE(versie.Field("Versie").AsDate().has_value());
    EXPECT_EQ(versie.Field("Versie").AsDate()->Year, 2026);

    auto nouns = db.OpenTable("IrregularNouns", true);
    nouns.SetIndex("PrimaryKey");
    // The key 1 is the number a noun's KeyNo would hold to reach this row.
    nouns.Seek("=", 1);
    ASSERT_FALSE(nouns.NoMatch());
    EXPECT_EQ(nouns.Field("Meervoud").AsText(), "kinderen");
    EXPECT_EQ(nouns.Field("Verkleinvorm").AsText(), "/");
    auto prefixes = db.OpenTable("Prefixes", true);
    prefixes.SetIndex("PrimaryKey");
    // MoveFirst follows the index chosen on the line before, so this is the first prefix in key
    // order and not the first one written.
    prefixes.MoveFirst();
    EXPECT_EQ(prefixes.Field("Prefix").AsText(), "aan");
    auto alt = db.OpenTable("AltSpellings", true);
    alt.SetIndex("PrimaryKey");
    // The spelling without the accent is the key, and the accented headword is what it leads to.
    alt.Seek("=", "cafe");
    ASSERT_FALSE(alt.NoMatch());
    EXPECT_EQ(alt.Field("StandaardSpelling").AsText(), "caf\xE9");

    // A language without a sorted database still has its version table.
    auto thai = wendra::Database::Open(Out("Thai.MDB"), false, true);
    EXPECT_TRUE(thai.HasTable("Versie"));
    EXPECT_TRUE(thai.HasTable("Thai"));
}

} // namespace
} // namespace mkdata

namespace mkdata {
namespace {

// The parameter is true for damaged package files and false for missing ones.
class InstallationBuildSources : public ::testing::TestWithParam<bool> {};

TEST_P(InstallationBuildSources, MissingOrDamagedPackagesAndAMisnamedDatabaseAreWarnedAbout) {
    wendra::test::TempDir dir;
    dir.Write("src/languages.txt", "Esperanto|ES|Esperant\nEnglish|EN|English\nFrench|FR|Francais\n");
    dir.Write("src/lexicon/en.lex", "@language EN\nhundo = dog {Type=10}\n");
    dir.Write("src/chars/chars.txt", wendra::test::ReadFile(kSource + "chars/chars.txt"));
    Context ctx;
    ctx.SourceDir = dir.File("src/");
    ctx.OutDir = dir.MakeDir("out") + "/";
    DictionarySources sources;
    // A base without an extension: the build adds .index and .dict.dz itself, as the names of the
    // damaged files below show.
    sources.FreeDictBase = dir.File("no/freedict");
    if (GetParam()) { // damaged files instead of missing ones
        dir.Write("bad/freedict.index", "hundo\tA\tO\n");
        // The length is needed because the text contains a zero byte, at which a plain string
        // would end after three bytes. The 12 bytes are the four escaped ones, the seven letters
        // and the closing zero of the literal. It starts like a gzip file but cannot be unpacked.
        dir.Write("bad/freedict.dict.dz", std::string("\x1f\x8b\x08\x00garbage", 12));
        sources.FreeDictBase = dir.File("bad/freedict");
    }
    sources.Apertium = {{"EN", dir.File("no/eo-en.autobil.bin"), true}};
    // The second dictionary of the pair stays missing in both runs, so its warning is expected
    // whatever the parameter is.
    sources.Derived = {{"DU", dir.File("no/eng-deu"), dir.File("no/deu-eng"), false}};
    if (GetParam()) {
        dir.Write("bad/eng-deu.index", "dog\tA\tO\n");
        dir.Write("bad/eng-deu.dict.dz", std::string("\x1f\x8b\x08\x00garbage", 12));
        sources.Derived[0].ToX = dir.File("bad/eng-deu");
    }
    // Capturing has to start before the build, and fetching the text ends it, so the failure
    // messages below go to the real error stream again.
    testing::internal::CaptureStderr();
    BuildDictionaries(ctx, sources);
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_THAT(warnings, ::testing::HasSubstr("warning: FreeDict"));
    EXPECT_THAT(warnings, ::testing::HasSubstr("warning: Apertium EN"));
    EXPECT_THAT(warnings, ::testing::HasSubstr(GetParam() ? "bad/eng-deu.dict.dz" : "no/eng-deu.index not found"));
    EXPECT_THAT(warnings, ::testing::HasSubstr("no/deu-eng.index not found"));
    // The database is named after the file base, here Francais, while the table in it is called
    // French. The mismatch is reported and the build goes on.
    EXPECT_THAT(warnings, ::testing::HasSubstr("Francais (FR): the file base should be the table name \"French\""));
    // Despite all the warnings the word from the hand-written list has to arrive in the finished
    // files.
    auto vo0 = ByteFile::Open(dir.File("out/English.VO0"));
    EXPECT_EQ(wendra::RecordCountOf(*vo0, wendra::kEntryRecordLength), 2); // the reserved record and hundo
}

// Runs the test twice, with false and then with true.
INSTANTIATE_TEST_SUITE_P(MissingAndDamaged, InstallationBuildSources, ::testing::Bool());

// Without an analyser or generator the installation would have no forms: the build stops and
// names the package to install.
TEST(InstallationBuildForms, AMissingAnalyserOrGeneratorStopsTheBuildNamingThePackage) {
    wendra::test::TempDir dir;
    dir.Write("src/languages.txt", "Esperanto|ES|Esperant\nEnglish|EN|English\n");
    dir.Write("src/lexicon/en.lex", "@language EN\nhundo = dog {Type=10}\n");
    dir.Write("src/chars/chars.txt", wendra::test::ReadFile(kSource + "chars/chars.txt"));
    Context ctx;
    ctx.SourceDir = dir.File("src/");
    ctx.OutDir = dir.MakeDir("out") + "/";
    // Each case names one missing file and leaves the other two empty, which means not asked for.
    // The package is then known from that file alone. The first and third case expect the same
    // package, since the English analyser and generator come together.
    struct Case {
        AnalyserFiles Files;
        const char* Package;
    } cases[] = {{{"", dir.File("no/fr-eo.automorf.bin"), ""}, "apertium-eo-fr"},
                 {{dir.File("no/en-eo.automorf.bin"), "", ""}, "apertium-eo-en"},
                 {{"", "", dir.File("no/eo-en.autogen.bin")}, "apertium-eo-en"}};
    for (const Case& c : cases) {
        DictionarySources sources;
        sources.Analysers = c.Files;
        try {
            BuildDictionaries(ctx, sources);
            // Reached when the build did not throw. It records a failure without ending the test,
            // so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.Package;
        } catch (const MkdataError& e) {
            // The message must hold both the package name and the word missing, so that the user
            // knows what to install.
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.Package));
            EXPECT_THAT(e.what(), ::testing::HasSubstr("missing"));
        }
    }
}

} // namespace
} // namespace mkdata
