/*
 * Checks the table of language traits and the lookups over it. Some tests walk all the rows for
 * rules that must hold between their fields, and others pin the values of chosen codes. TraitsOf
 * answers with a row of the table or, for a code that has none, with a default row, and
 * HasOwnTraits tells the two apart. The tests only read, so they depend on no order among
 * themselves.
 */
#include "script/language_traits.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>

namespace wendra {
namespace {

TEST(LanguageTraits, RowsAreInByteOrderOnceEachSoEveryRowIsFound) {
    const auto rows = LanguageTraitsTable();
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Code.size(), 2u) << rows[i].Code;
        if (i > 0) {
            // Strictly less, so a repeated code fails as well as a misplaced one. Capitals come
            // before small letters in byte order, which puts "Bv" after "BU".
            EXPECT_LT(rows[i - 1].Code, rows[i].Code) << "row " << i;
        }
        // Compares addresses: the lookup must return this very row, not a copy, an equal row or
        // the default.
        EXPECT_EQ(&TraitsOf(rows[i].Code), &rows[i]) << rows[i].Code;
        EXPECT_TRUE(HasOwnTraits(rows[i].Code));
    }
}

TEST(LanguageTraits, ACodeWithoutARowGetsTheDefaultRow) {
    // Codes are case-sensitive: "Bv" has a row, "BV" and "bv" do not.
    for (const char* code : {"CY", "BV", "bv", "", "E", "ESP"}) {
        SCOPED_TRACE(code);
        const LanguageTraits& t = TraitsOf(code);
        EXPECT_FALSE(HasOwnTraits(code));
        // The empty code marks the default row, since every row of the table has a code of two
        // bytes.
        EXPECT_TRUE(t.Code.empty());
        EXPECT_EQ(t.Script, kScriptLatin);
        EXPECT_EQ(t.UserDictScript, kScriptLatin);
        EXPECT_EQ(t.DatabaseText, DisplayEncoding::Western);
        EXPECT_EQ(t.FontText, DisplayEncoding::Western);
        EXPECT_EQ(t.Digraphs, DigraphSystem::None);
        EXPECT_FALSE(t.JoinsIJ);
        EXPECT_EQ(t.Typing, TypingRule::None);
        EXPECT_EQ(t.Forms, TypedFormsRule::None);
        EXPECT_EQ(t.Output, OutputRule::Plain);
        EXPECT_EQ(t.Inflection, InflectionKind::None);
        EXPECT_EQ(t.TranscriptionKind, 0);
        // Unlike JoinsIJ, this flag is on by default, so a language needs a row of its own to turn
        // it off.
        EXPECT_TRUE(t.HeadwordKeys);
        EXPECT_TRUE(t.SortedTable.empty());
    }
    // The counterpart of "BV" and "bv" above: the same letters in the right case do find a row.
    EXPECT_TRUE(HasOwnTraits("Bv"));
}

TEST(LanguageTraits, SortedTablesHaveAPlainNameAndAValidOldestEdition) {
    int sorted = 0;
    for (const LanguageTraits& row : LanguageTraitsTable()) {
        // A row without a sorted table must leave the two fields that go with one at their
        // defaults.
        if (row.SortedTable.empty()) {
            EXPECT_TRUE(row.OldestEdition.empty()) << row.Code;
            EXPECT_EQ(row.Sort, SortRule::Default) << row.Code;
            continue;
        }
        ++sorted;
        EXPECT_LE(row.SortedTable.size(), 8u) << row.Code;
        // ASSERT stops here on a wrong length, because the substr and stoi calls below would throw
        // on a text that is too short.
        ASSERT_EQ(row.OldestEdition.size(), 8u) << row.Code;
        // The cast matters because isdigit is undefined for a negative char.
        for (char c : row.OldestEdition) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << row.Code;
        // Two digits of day, then two of month: "05111998" would give day 5 and month 11. The last
        // four are only checked to be digits.
        const int day = std::stoi(std::string(row.OldestEdition.substr(0, 2)));
        const int month = std::stoi(std::string(row.OldestEdition.substr(2, 2)));
        EXPECT_TRUE(day >= 1 && day <= 31 && month >= 1 && month <= 12) << row.Code;
    }
    // A fixed count, so that a table lost or added by accident shows up; it has to change together
    // with the rows.
    EXPECT_EQ(sorted, 34);
}

// The rules that go together: a language whose typing gives Hebrew or Arabic letter forms
// stores its words in them, and the Dutch digraph gives the ligature the lookups split again.
TEST(LanguageTraits, TypingRulesAndTypedFormsAgree) {
    for (const LanguageTraits& row : LanguageTraitsTable()) {
        SCOPED_TRACE(std::string(row.Code));
        // Comparing the two results checks both directions: neither the typing rule nor the forms
        // may occur without the other.
        EXPECT_EQ(row.Typing == TypingRule::Hebrew, row.Forms == TypedFormsRule::Hebrew);
        EXPECT_EQ(row.Typing == TypingRule::Arabic, row.Forms == TypedFormsRule::Arabic);
        EXPECT_EQ(row.Typing == TypingRule::Devanagari, row.Forms == TypedFormsRule::Devanagari);
        EXPECT_EQ(row.Digraphs == DigraphSystem::Dutch, row.JoinsIJ);
        // This holds in one direction only: the forms require the script, but a row may have the
        // script without the forms. Arabic has no such check, as the AR row's Script is
        // kScriptLatin.
        if (row.Forms == TypedFormsRule::Hebrew) {
            EXPECT_EQ(row.Script, kScriptHebrew);
        }
        if (row.Forms == TypedFormsRule::Thai) {
            EXPECT_EQ(row.Script, kScriptThai);
        }
        if (row.Forms == TypedFormsRule::Lao) {
            EXPECT_EQ(row.Script, kScriptLao);
        }
    }
    // The default row has no sorted table either, so the next check says something about Esperanto
    // only once it is known to have its own row.
    EXPECT_TRUE(HasOwnTraits(kEsperantoCode));
    EXPECT_TRUE(TraitsOf(kEsperantoCode).SortedTable.empty());
}

TEST(LanguageTraits, OnlyLanguagesWithInflectionTablesOpenAnInflectionForm) {
    // MainWin is the answer for a code without an inflection form. That covers "CY", which has no
    // row at all, and "nl", because case counts here too.
    const std::pair<const char*, WindowKind> kCases[] = {
        {"NL", WindowKind::NLForm},  {"EN", WindowKind::ENForm},  {"FR", WindowKind::FRForm},
        {"DU", WindowKind::MainWin}, {"ES", WindowKind::MainWin}, {"CY", WindowKind::MainWin},
        {"nl", WindowKind::MainWin},
    };
    for (const auto& [code, form] : kCases) EXPECT_EQ(InflectionFormOf(code), form) << code;
}

// The rows where one trait differs from another that usually goes with it: the user dictionary
// writes Bulgarian and Yiddish translations in Latin letters and Arabic ones in Arabic script;
// Lithuanian has a Baltic font but a Western database; Russian alone has Cyrillic database texts.
TEST(LanguageTraits, ScriptsAndCodePagesWhereTheyDiffer) {
    struct Case {
        const char* Code;
        // YI and HE show why these are two fields: both have Hebrew as Script, but only HE keeps
        // it for the user dictionary.
        int Script, UserDictScript;
        DisplayEncoding DatabaseText, FontText;
    } cases[] = {
        {"BU", kScriptCyrillic, kScriptLatin, DisplayEncoding::Western, DisplayEncoding::Western},
        {"RU", kScriptCyrillic, kScriptCyrillic, DisplayEncoding::Cyrillic, DisplayEncoding::Cyrillic},
        {"SK", kScriptCyrillic, kScriptCyrillic, DisplayEncoding::Western, DisplayEncoding::Western},
        {"YI", kScriptHebrew, kScriptLatin, DisplayEncoding::Western, DisplayEncoding::Western},
        {"HE", kScriptHebrew, kScriptHebrew, DisplayEncoding::Western, DisplayEncoding::Western},
        {"AR", kScriptLatin, kScriptArabic, DisplayEncoding::Western, DisplayEncoding::Western},
        {"LI", kScriptLatin, kScriptLatin, DisplayEncoding::Western, DisplayEncoding::Baltic},
        {"JA", kScriptLatin, kScriptLatin, DisplayEncoding::Baltic, DisplayEncoding::Baltic},
        {"TS", kScriptLatin, kScriptLatin, DisplayEncoding::CentralEuropean, DisplayEncoding::CentralEuropean},
    };
    for (const Case& c : cases) {
        // TraitsOf gives the default row for an unknown code without any error. Each case differs
        // from that row in at least one field, so a row that went missing would still fail here.
        const LanguageTraits& t = TraitsOf(c.Code);
        EXPECT_EQ(t.Script, c.Script) << c.Code;
        EXPECT_EQ(t.UserDictScript, c.UserDictScript) << c.Code;
        EXPECT_EQ(t.DatabaseText, c.DatabaseText) << c.Code;
        EXPECT_EQ(t.FontText, c.FontText) << c.Code;
    }
}

} // namespace
} // namespace wendra
