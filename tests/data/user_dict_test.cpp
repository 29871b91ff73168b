#include "data/user_dict.h"

#include "data/dictionary_set.h"
#include "data/esperanto_db.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace wendra::test {
namespace {

// "λόγος" and "σπίτι" in character numbers of the Greek script (any numbers beyond the
// Western letters do: the store keeps the numbers themselves).
const CharText kGreekWord = {389, 420, 379, 420, 398};
const CharText kLatinWord = {kCharSmallA + 7, kCharSmallA + 20, kCharSmallA + 8, kCharSmallA + 18};

TEST(UserDictText, KeepsEveryCharacterAndPlainLettersReadable) {
    EXPECT_EQ(UserDictText(kLatinWord), "huis");
    for (const CharText& text : {kGreekWord, kLatinWord, CharText{kCharDigit0 + 1, kCharCapitalGCircumflex, 1350}}) {
        SCOPED_TRACE(UserDictText(text));
        EXPECT_EQ(UserDictNumbers(UserDictText(text)), text);
    }
    // A "#" that starts no number is a letter like any other.
    EXPECT_EQ(UserDictNumbers("#12").size(), 3u);
}

TEST(UserDictionaryStore, AGreekTranslationIsStoredAndFoundAgainByALookup) {
    TempDir dir;
    const std::string path = dir.Path() + "NG00.MDB";
    const CharText esperanto = {kCharSmallA + 21, kCharSmallA + 14, kCharSmallA + 17, kCharSmallA + 19,
                                kCharSmallA + 14};
    {
        UserDictionary d;
        d.Create(path);
        EXPECT_TRUE(d.Store(esperanto, kGreekWord));
        EXPECT_FALSE(d.Store(esperanto, kGreekWord)); // the same word is replaced, not added
        EXPECT_EQ(d.Count(), 1);
        ASSERT_TRUE(d.Find(esperanto).has_value());
        EXPECT_EQ(*d.Find(esperanto), kGreekWord);
    }
    // U2: the lookup from Esperanto adds the user dictionary's translation of the headword.
    Database db = Database::Open(path, false, true);
    Table table = db.OpenTable(db::kUserDict, true);
    table.SetIndex(db::kUserEsperanto);
    ProgramFixture f;
    DictionarySet set;
    set.Tables.TargetUserDict = &table;
    set.Results.ResultCount = 1;
    set.Results.ResultHeadwords[1] = esperanto;
    AddUserDictTranslation(set, 1);
    ASSERT_EQ(set.Results.ResultCount, 2);
    EXPECT_EQ(set.Results.ResultTranslations[2], kGreekWord);
    // U1: the Greek word typed finds its Esperanto word.
    table.SetIndex(db::kVertaling);
    DictionarySet reverse;
    reverse.Tables.SourceUserDict = &table;
    AddUserDictMatches(f.Prog.Data, reverse, kGreekWord);
    ASSERT_EQ(reverse.Results.ResultCount, 1);
    EXPECT_EQ(reverse.Results.ResultHeadwords[1], esperanto);
}

TEST(UserDictionaryStore, DeleteAndPurgeTouchOnlyTheirEntries) {
    TempDir dir;
    UserDictionary d;
    d.Create(dir.Path() + "EN00.MDB");
    const CharText a = {kCharSmallA, kCharSmallA + 1}, b = {kCharSmallA + 1, kCharSmallA + 2};
    d.Store(a, kLatinWord);
    d.Store(b, kLatinWord);
    EXPECT_FALSE(d.Delete(CharText{kCharSmallA + 5}));
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Purge([](const std::string& word) { return word == "ab"; }), 1);
    ASSERT_EQ(d.Entries().size(), 1u);
    EXPECT_EQ(d.Entries()[0].first, a);
    EXPECT_TRUE(d.Delete(a));
    EXPECT_EQ(d.Count(), 0);
}

} // namespace
} // namespace wendra::test
