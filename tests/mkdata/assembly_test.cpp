// What the assembly step writes, read back the way the program reads it: the order of the
// headwords of a national word, and remarks with every character they were written with.

// The program fixture comes before the database header, whose FieldDef::Text() would hide the
// text field type of the program state.
#include "support/program_fixture.h"

#include "mkdata/char_map.h"
#include "mkdata/dictionaries_step.h"
#include "mkdata/steps.h"
#include "mkdata/text_forms.h"

#include "data/dictionary_lookups.h"
#include "data/dictionary_set.h"
#include "data/esperanto_db.h"
#include "data/translation_key.h"
#include "lookup/dict_tables.h"
#include "platform/database.h"
#include "script/unicode_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mkdata {
namespace {

using wendra::CharText;

const std::string kSource = WENDRA_SOURCE_DIR "/installation/";

class Assembly : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new wendra::test::TempDir;
        dir_->Write("src/languages.txt", "Esperanto|ES|Esperant\nDutch|NL|Dutch\nGerman|DU|German\n"
                                         "Russian|RU|Russian\n");
        dir_->Write("src/chars/chars.txt", wendra::test::ReadFile(kSource + "chars/chars.txt"));
        // Dutch "huis" in six lines, in an order that neither the sources' nor the alphabet's
        // nor the headwords' lengths get right: domo is the commonest of the lines that begin
        // with the word (German has it too), then come the shorter ones; azilo and loĝigi have
        // it as a later sense, azilo earlier in its line.
        dir_->Write("src/lexicon/dutch.lex", "@language NL\n"
                                             "loĝigi     = huisvesten ; onderdak geven ; huis\n"
                                             "azilo      = toevluchtsoord ; huis\n"
                                             "enremizigi = huis ; stallen\n"
                                             "endomigi   = huis\n"
                                             "ejo        = huis\n"
                                             "domo       = huis ; woning\n"
                                             "akvo       = water {Opm=\"[Ocean] (zie ook: maro, ĉu?)\"}\n"
                                             "vorto      = woord {Opm=\"Grieks: λόγος\"}\n");
        dir_->Write("src/lexicon/german.lex", "@language DU\ndomo = Haus\n");
        dir_->Write("src/lexicon/russian.lex", "@language RU\nkato = кошка (женский род) ; кот\n");
        Context ctx;
        ctx.SourceDir = dir_->File("src/");
        ctx.OutDir = dir_->MakeDir("out") + "/";
        BuildDictionaries(ctx, DictionarySources{});
        // The master list of the build, for the Unicode values of the characters.
        std::filesystem::copy_file(WENDRA_BIN_DIR "/ALLCHAR.GEG", ctx.OutDir + "ALLCHAR.GEG");
        map_ = new CharMap(CharMap::Load(kSource + "chars/chars.txt"));
    }
    static void TearDownTestSuite() {
        delete map_;
        delete dir_;
    }

    Assembly() {
        f.Prog.DataDir = dir_->File("out/");
        f.Prog.Data.Lang.LanguageTable = {
            {"Esperanto", "ES", "Esperant"}, {"Dutch", "NL", "Dutch"}, {"Russian", "RU", "Russian"}};
    }

    // The Esperanto headwords of a Dutch word, in the order of the results.
    std::vector<std::string> HeadwordsOf(const std::string& dutch) {
        wendra::DictionarySet set;
        f.Prog.SourceCode = "NL";
        f.Prog.TargetCode = "ES";
        wendra::OpenDictionarySet(f.Prog.Data, set, false);
        std::vector<std::string> out;
        for (const wendra::ResultRow& row : wendra::LookupNationalWord(f.Prog.Data.Lookup, set, map_->ToNumbers(dutch)))
            out.push_back(wendra::Utf8Of(f.Prog.Script, row.Headword));
        return out;
    }

    // The remark of a translation as the program shows it; nullopt when the row has none.
    std::optional<std::string> RemarkOf(const std::string& base, const std::string& esperanto, const std::string& word,
                                        const std::string& code) {
        auto esp = wendra::Database::Open(dir_->File("out/ESPERANT.MDB"), false, true);
        wendra::Table entries = esp.OpenTable(wendra::db::kEsperanto, true);
        entries.SetIndex(wendra::db::kEntry);
        if (!wendra::SeekEsperantoEntry(entries, DatabaseLetters(EsperantoNumbers(*map_, esperanto))))
            return std::nullopt;
        auto db = wendra::Database::Open(dir_->File("out/" + base + ".MDB"), false, true);
        wendra::Table t = db.OpenTable(base, true);
        t.SetIndex(wendra::db::kIndex1);
        const std::string letters = wendra::TranslationKey(code, map_->ToNumbers(word));
        if (!wendra::SeekTranslation(t, entries.Field(wendra::db::kNummer).AsLong(), letters)) return std::nullopt;
        const wendra::FieldValue opm = t.Field(wendra::db::kOpm);
        if (opm.IsNull()) return std::nullopt;
        return wendra::RemarkText(f.Prog.Script, opm.Text());
    }

    wendra::test::ProgramFixture f;
    static wendra::test::TempDir* dir_;
    static CharMap* map_;
};

wendra::test::TempDir* Assembly::dir_ = nullptr;
CharMap* Assembly::map_ = nullptr;

TEST_F(Assembly, TheHeadwordWhoseLineBeginsWithTheWordAndTheCommonerOneComeFirst) {
    EXPECT_EQ(HeadwordsOf("huis"),
              (std::vector<std::string>{"domo", "ejo", "endomigi", "enremizigi", "azilo", "loĝigi"}));
    EXPECT_EQ(HeadwordsOf("woning"), (std::vector<std::string>{"domo"}));
}

TEST_F(Assembly, RemarksKeepEveryCharacterTheyHaveANumberFor) {
    struct Case {
        const char* Base;
        const char* Code;
        const char* Esperanto;
        const char* Word;
        std::optional<std::string> Remark;
    } cases[] = {
        {"Dutch", "NL", "akvo", "water", "[Ocean] (zie ook: maro, ĉu?)"},
        {"Dutch", "NL", "vorto", "woord", "Grieks: λόγος"},
        {"Russian", "RU", "kato", "кошка", "женский род"}, // "(...)" in a word list is the remark itself
        {"Russian", "RU", "kato", "кот", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        EXPECT_EQ(RemarkOf(c.Base, c.Esperanto, c.Word, c.Code), c.Remark);
    }
}

} // namespace
} // namespace mkdata
