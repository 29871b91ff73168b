// The curated word lists as the program meets them: the installation the build put beside the
// program, searched with the dictionary lookups in each of their modes.

// The program fixture comes before the database header, whose FieldDef::Text() would hide the
// text field type of the program state.
#include "support/program_fixture.h"

#include "mkdata/char_map.h"
#include "mkdata/text_forms.h"

#include "data/dictionary_lookups.h"
#include "data/dictionary_set.h"
#include "platform/database.h"
#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wendra {
namespace {

using ::testing::UnorderedElementsAre;

class CuratedLookup : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        map_ = new mkdata::CharMap(
            mkdata::CharMap::Load(std::string(WENDRA_SOURCE_DIR) + "/installation/chars/chars.txt"));
    }
    static void TearDownTestSuite() { delete map_; }

    void SetUp() override {
        F.Prog.DataDir = std::string(WENDRA_BIN_DIR) + "/";
        F.Prog.Data.Lang.LanguageTable = {{"Esperanto", "ES", "Esperant"}, {"Dutch", "NL", "Dutch"},
                                          {"German", "DU", "German"},      {"Japanese", "JA", "Japanese"},
                                          {"Irish", "IG", "Irish"},        {"Russian", "RU", "Russian"},
                                          {"English", "EN", "English"}};
    }

    void Open(DictionarySet& set, const char* source, const char* target) {
        F.Prog.SourceCode = source;
        F.Prog.TargetCode = target;
        OpenDictionarySet(F.Prog.Data, set, false);
    }
    static CharText Numbers(const std::string& utf8, const char* code = "") {
        return map_->ToNumbers(utf8, mkdata::CharMap::PreferredRanges(code));
    }
    static CharText Esperanto(const std::string& utf8) { return mkdata::EsperantoNumbers(*map_, utf8); }
    static std::vector<CharText> Headwords(const ResultRows& rows) {
        std::vector<CharText> out;
        for (const ResultRow& row : rows) out.push_back(row.Headword);
        return out;
    }

    test::ProgramFixture F;
    static mkdata::CharMap* map_;
};

mkdata::CharMap* CuratedLookup::map_ = nullptr;

TEST_F(CuratedLookup, HomonymsLeadIntoEsperantoAndBack) {
    DictionarySet into; // Dutch to Esperanto
    Open(into, "NL", "ES");
    EXPECT_THAT(Headwords(LookupNationalWord(F.Prog.Data.Lookup, into, Numbers("bank"))),
                UnorderedElementsAre(Esperanto("banko"), Esperanto("banko1")));

    DictionarySet from; // Esperanto to Dutch
    Open(from, "ES", "NL");
    auto row = LookupEsperantoWord(F.Prog.Data.Lookup, from, Esperanto("banko2"));
    ASSERT_TRUE(row);
    CharText line = Numbers("oever");
    line.push_back(40);
    CharText wal = Numbers("wal");
    line.insert(line.end(), wal.begin(), wal.end());
    EXPECT_EQ(row->Translation, line);
}

TEST_F(CuratedLookup, TheAmbiguityFilterLeavesOutTheAmbiguousHeadword) {
    // Dutch "watt" is both vato (wadding or watt, listed as ambiguous) and vato1 (the unit).
    auto esperanto = Database::Open(F.Prog.DataDir + "ESPERANT.MDB", false, true);
    Table ambig = esperanto.OpenTable("Ambig", true);
    ambig.SetIndex("PrimaryKey");
    DictionarySet into;
    Open(into, "NL", "ES");
    into.Tables.Ambig = &ambig;
    ResultRows rows = LookupNationalWord(F.Prog.Data.Lookup, into, Numbers("watt"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Headword, Esperanto("vato1"));
    // A single result stays even when it is ambiguous.
    rows = LookupNationalWord(F.Prog.Data.Lookup, into, Numbers("watten"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Headword, Esperanto("vato"));
}

TEST_F(CuratedLookup, TwoNationalLanguagesMeetThroughEsperanto) {
    DictionarySet between; // German to Japanese through hundo
    Open(between, "DU", "JA");
    ResultRows rows = LookupViaEsperanto(F.Prog.Data.Lookup, between, Numbers("Hund"));
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0].Headword, Esperanto("hundo"));
    EXPECT_EQ(rows[0].Translation, Numbers("inu"));

    DictionarySet irish; // Russian to Irish: the Irish letters of the Irish script
    Open(irish, "RU", "IG");
    rows = LookupViaEsperanto(F.Prog.Data.Lookup, irish, Numbers("вода"));
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0].Translation, Numbers("uisce", "IG"));
}

TEST_F(CuratedLookup, PlaceNamesOfTheCuratedLists) {
    DictionarySet into;
    Open(into, "NL", "ES");
    ResultRows rows = LookupPlaceName(F.Prog.Data.Lookup, F.Prog.DataDir, Numbers("Parijs"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Headword, Esperanto("Parizo"));
}

// The places the Apertium pairs name, and those of the dictionaries derived through English.
TEST_F(CuratedLookup, PlaceNamesOfApertiumAndTheDerivedDictionaries) {
    struct Case {
        const char* Code;
        const char* Name;
        const char* Esperanto;
    } cases[] = {{"EN", "London", "Londono"}, {"IG", "Páras", "Parizo"}, {"IG", "An Afraic", "Afriko"}};
    for (const Case& c : cases) {
        DictionarySet into;
        Open(into, c.Code, "ES");
        ResultRows rows = LookupPlaceName(F.Prog.Data.Lookup, F.Prog.DataDir, Numbers(c.Name, c.Code));
        ASSERT_GE(rows.size(), 1u) << c.Name;
        EXPECT_EQ(rows[0].Headword, Esperanto(c.Esperanto)) << c.Name;
    }
}

} // namespace
} // namespace wendra
