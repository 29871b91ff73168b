// The curated word lists as the program meets them: the installation the build put beside the
// program, searched with the dictionary lookups in each of their modes.

// The program fixture comes before the database header, whose FieldDef::Text() would hide the
// text field type of the program state.
#include "support/program_fixture.h"

#include "mkdata/char_map.h"
#include "mkdata/text_forms.h"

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
    static std::vector<CharText> Headwords(const DictionarySet& set) {
        std::vector<CharText> out;
        for (int k = 1; k <= set.Results.ResultCount; ++k) out.push_back(set.Results.ResultHeadwords[k]);
        return out;
    }
    static CharText Translation(const DictionarySet& set, int k) {
        const CharText& t = set.Results.ResultTranslations[k];
        return CharText(t.begin(), t.begin() + set.Results.TranslationLengths[k] / 2);
    }

    test::ProgramFixture F;
    static mkdata::CharMap* map_;
};

mkdata::CharMap* CuratedLookup::map_ = nullptr;

TEST_F(CuratedLookup, HomonymsLeadIntoEsperantoAndBack) {
    DictionarySet into; // Dutch to Esperanto
    Open(into, "NL", "ES");
    LookupNationalWord(F.Prog.Data, into, Numbers("bank"));
    EXPECT_THAT(Headwords(into), UnorderedElementsAre(Esperanto("banko"), Esperanto("banko1")));

    DictionarySet from; // Esperanto to Dutch
    Open(from, "ES", "NL");
    ASSERT_TRUE(LookupEsperantoWord(F.Prog.Data, from, Esperanto("banko2")));
    from.Results.ResultCount = 1;
    CharText line = Numbers("oever");
    line.push_back(40);
    CharText wal = Numbers("wal");
    line.insert(line.end(), wal.begin(), wal.end());
    EXPECT_EQ(Translation(from, 1), line);
}

TEST_F(CuratedLookup, TheAmbiguityFilterLeavesOutTheAmbiguousHeadword) {
    // Dutch "watt" is both vato (wadding or watt, listed as ambiguous) and vato1 (the unit).
    auto esperanto = Database::Open(F.Prog.DataDir + "ESPERANT.MDB", false, true);
    Table ambig = esperanto.OpenTable("Ambig", true);
    ambig.SetIndex("PrimaryKey");
    DictionarySet into;
    Open(into, "NL", "ES");
    into.Tables.Ambig = &ambig;
    LookupNationalWord(F.Prog.Data, into, Numbers("watt"));
    ASSERT_EQ(into.Results.ResultCount, 1);
    EXPECT_EQ(into.Results.ResultHeadwords[1], Esperanto("vato1"));
    // A single result stays even when it is ambiguous.
    LookupNationalWord(F.Prog.Data, into, Numbers("watten"));
    ASSERT_EQ(into.Results.ResultCount, 1);
    EXPECT_EQ(into.Results.ResultHeadwords[1], Esperanto("vato"));
}

TEST_F(CuratedLookup, TwoNationalLanguagesMeetThroughEsperanto) {
    DictionarySet between; // German to Japanese through hundo
    Open(between, "DU", "JA");
    LookupViaEsperanto(F.Prog.Data, between, Numbers("Hund"));
    ASSERT_GE(between.Results.ResultCount, 1);
    EXPECT_EQ(between.Results.ResultHeadwords[1], Esperanto("hundo"));
    EXPECT_EQ(Translation(between, 1), Numbers("inu"));

    DictionarySet irish; // Russian to Irish: the Irish letters of the Irish script
    Open(irish, "RU", "IG");
    LookupViaEsperanto(F.Prog.Data, irish, Numbers("вода"));
    ASSERT_GE(irish.Results.ResultCount, 1);
    EXPECT_EQ(Translation(irish, 1), Numbers("uisce", "IG"));
}

TEST_F(CuratedLookup, PlaceNamesOfTheCuratedLists) {
    DictionarySet into;
    Open(into, "NL", "ES");
    LookupPlaceName(F.Prog.Data, into, Numbers("Parijs"));
    ASSERT_EQ(into.Results.ResultCount, 1);
    EXPECT_EQ(into.Results.ResultHeadwords[1], Esperanto("Parizo"));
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
        LookupPlaceName(F.Prog.Data, into, Numbers(c.Name, c.Code));
        ASSERT_GE(into.Results.ResultCount, 1) << c.Name;
        EXPECT_EQ(into.Results.ResultHeadwords[1], Esperanto(c.Esperanto)) << c.Name;
    }
}

} // namespace
} // namespace wendra
