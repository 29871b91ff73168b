/*
 * Exercises the lookups that start from a character number: composing a letter with an accent from
 * the .DIA table of a script, and finding value and name, or 16-bit text, through the master list
 * ALLCHAR.GEG. The tests write small tables into the fixture's directory, so the numbers expected
 * can be read off the file contents beside them. Messages collect in Shell, which separates a
 * silent empty result from a reported one. The conversion to 16-bit text remembers values between
 * calls, so the order of steps in its tests matters.
 */
#include "script/char_info.h"

#include "script/display_codes.h"
#include "script/unicode_text.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wendra {
namespace {

// The program reads its tables from DataDir, so the constructor points it at the test directory
// before a test asks for a character.
class CharTablesTest : public testing::Test, public test::ProgramFixture {
protected:
    CharTablesTest() { Prog.DataDir = Dir.Path(); }

    // ComposeAccent changes the number in place. Working on the parameter copy lets a test compare
    // the result directly and leaves its own value alone.
    CharNum Compose(CharNum n, int kind, int script = kScriptLatin) {
        ComposeAccent(Prog, script, n, kind);
        return n;
    }
    void WriteLatins() {
        // A Latin record is a base number and eleven columns, and kind k takes the k-th number
        // after the base. For base 59, kind 9 gives 124 and kind 11 gives 212.
        Dir.Write("LATINS.DIA", "1,131,153,163,110,273,217,0,965,122,263,207\r\n"
                                "59,142,158,175,116,280,221,0,974,124,268,212\r\n");
    }
};

TEST_F(CharTablesTest, ComposeAccentTakesTheColumnOfTheKindFromTheFirstMatchingRecord) {
    WriteLatins();
    EXPECT_EQ(Compose(1, 1), 131);
    EXPECT_EQ(Compose(59, 11), 212);
    EXPECT_EQ(Compose(59, 9), 124);
    EXPECT_EQ(Compose(1, 7), 0) << "a zero column gives 0";
    EXPECT_EQ(Compose(2, 1), 0) << "a base without a record gives 0";
    EXPECT_EQ(Compose(1, 12), 0) << "a kind without a column gives 0";
    EXPECT_TRUE(Shell.Messages.empty());
}

TEST_F(CharTablesTest, ComposeAccentUsesTheTableOfTheCurrentScriptAndItsColumns) {
    Dir.Write("cyrillic.dia", "446,0,0,0,447,0,0,0,9999\n");
    Dir.Write("GREEKS.DIA", "393,807,808,809,0,435,418,417,1025\n");
    Dir.Write("IRISHS.DIA", "724,778,0\n725\n0\n760\n");
    // Outside Latin the kind is not simply the column position: Cyrillic kind 10 reads the eighth
    // column, while kind 8 has none and gives 0. Greek kind 11 reads its eighth column, and Irish
    // kind 9 its second and last.
    EXPECT_EQ(Compose(446, 4, kScriptCyrillic), 447);
    EXPECT_EQ(Compose(446, 10, kScriptCyrillic), 9999) << "the eighth column is the phonetic mark";
    EXPECT_EQ(Compose(446, 8, kScriptCyrillic), 0);
    EXPECT_EQ(Compose(393, 11, kScriptGreek), 1025);
    EXPECT_EQ(Compose(393, 10, kScriptGreek), 417);
    EXPECT_EQ(Compose(725, 9, kScriptIrish), 760) << "records run on over line ends";
}

TEST_F(CharTablesTest, ComposeAccentLeavesOtherScriptsAlone) {
    // No table exists in the directory, so the empty message list shows that none is even looked
    // for with these scripts.
    EXPECT_EQ(Compose(1095, 1, kScriptHebrew), 1095);
    EXPECT_EQ(Compose(639, 1, kScriptThai), 639);
    EXPECT_TRUE(Shell.Messages.empty());
}

TEST_F(CharTablesTest, ComposeAccentReportsAMissingTableAndKeepsTheLetter) {
    EXPECT_EQ(Compose(1, 1), 1);
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Text, "The file " + Dir.Path() + "LATINS.DIA could not be opened.");
}

TEST_F(CharTablesTest, ComposeAccentStopsAtARecordCutShort) {
    Dir.Write("LATINS.DIA", "1,131,153,163,110,273,217,0,965,122,263,207\r\n59,142,158");
    EXPECT_EQ(Compose(1, 1), 131);
    // The cut record does hold 142 for kind 1, yet it gives 0: a record counts only when all its
    // columns could be read.
    EXPECT_EQ(Compose(59, 1), 0);
    Dir.Write("LATINS.DIA", "");
    EXPECT_EQ(Compose(1, 1), 0);
    Dir.Write("LATINS.DIA", "1,x,y\n");
    EXPECT_EQ(Compose(1, 1), 0);
    EXPECT_TRUE(Shell.Messages.empty());
}

// Number 3 has the value 0000 and no name. It stands for an unused number and still needs its
// record, because CharInfo expects the numbers to run on without a gap.
const char* kMasterList = "1,0041,\"LATIN CAPITAL LETTER A\"\r\n"
                          "2,0042,\"LATIN CAPITAL LETTER B\"\r\n"
                          "3,0000,\"\"\r\n"
                          "4,0108,\"LATIN CAPITAL LETTER C WITH CIRCUMFLEX\"\r\n";

TEST_F(CharTablesTest, CharInfoGivesTheValueWithHAndTheName) {
    Dir.Write("ALLCHAR.GEG", kMasterList);
    auto info = CharInfo(Prog, 4);
    EXPECT_EQ(info.Unicode, "0108h");
    EXPECT_EQ(info.Name, "LATIN CAPITAL LETTER C WITH CIRCUMFLEX");
    EXPECT_EQ(CharInfo(Prog, 3).Unicode, "") << "a number without a character";
    EXPECT_EQ(CharInfo(Prog, 5).Name, "") << "past the end";
    EXPECT_EQ(CharInfo(Prog, 0).Name, "");
    EXPECT_TRUE(Shell.Messages.empty());
}

TEST_F(CharTablesTest, CharInfoReportsRecordsOutOfSequence) {
    Dir.Write("ALLCHAR.GEG", "1,0041,\"A\"\r\n3,0043,\"C\"\r\n4,0044,\"D\"\r\n");
    // The second record carries number 3, so the search for 4 meets the break and gives nothing,
    // although a record for 4 follows. Number 1 is found before the break is reached.
    auto info = CharInfo(Prog, 4);
    EXPECT_EQ(info.Unicode, "");
    EXPECT_EQ(info.Name, "");
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Text, "The file " + Dir.Path() + "ALLCHAR.GEG is corrupted at record 2.");
    EXPECT_EQ(Shell.Messages[0].Icon, MsgIcon::None);
    EXPECT_EQ(Shell.Messages[0].Title, Prog.ProgramTitle);
    EXPECT_EQ(CharInfo(Prog, 1).Name, "A") << "records before the fault are read";
}

TEST_F(CharTablesTest, CharInfoOfAMissingOrCutListIsEmpty) {
    EXPECT_EQ(CharInfo(Prog, 1).Name, "");
    ASSERT_EQ(Shell.Messages.size(), 1u);
    EXPECT_EQ(Shell.Messages[0].Text, "The file " + Dir.Path() + "ALLCHAR.GEG could not be opened.");
    // The file now opens but ends inside record 2. That gives an empty result without a message,
    // so the count stays at the one from the missing file.
    Dir.Write("ALLCHAR.GEG", "1,0041,\"A\"\r\n2,00");
    EXPECT_EQ(CharInfo(Prog, 2).Name, "");
    EXPECT_EQ(Shell.Messages.size(), 1u);
}

TEST_F(CharTablesTest, ToUnicode16WritesValuesHighByteFirstAndRemembersThem) {
    Dir.Write("ALLCHAR.GEG", kMasterList);
    std::string stored = PackText(CharText{1, 4, 3, 9}) + "\x07";
    // The explicit length is needed because the bytes begin with a zero, where a plain C string
    // would end. Numbers 3 (value 0000) and 9 (not listed) stay as packed numbers, and the odd
    // last byte is passed through.
    std::string expected = std::string("\x00\x41\x01\x08", 4) + PackChar(3) + PackChar(9) + "\x07";
    EXPECT_EQ(ToUnicode16(Prog.Script, stored), expected);
    std::filesystem::remove(Dir.File("ALLCHAR.GEG"));
    EXPECT_EQ(ToUnicode16(Prog.Script, PackText(CharText{4, 1})), std::string("\x01\x08\x00\x41", 4))
        << "from the cache";
    EXPECT_TRUE(Shell.Messages.empty());
}

TEST_F(CharTablesTest, ToUnicode16TakesTheFirstRecordOfANumberAndStopsAtACutRecord) {
    // Out of order and repeated numbers as an edited list may have them; the cut record ends it.
    Dir.Write("ALLCHAR.GEG", "2,0042,\"B\"\r\n1,0041,\"A\"\r\n2,0062,\"b\"\r\n5,00\r\n6,0046,\"F\"\r\n");
    std::string stored = PackText(CharText{2, 1, 6});
    // Number 2 gives 0042 and not the later 0062. Number 6 keeps its packed form because its
    // record lies behind the cut one for 5.
    EXPECT_EQ(ToUnicode16(Prog.Script, stored), std::string("\x00\x42\x00\x41", 4) + PackChar(6));
    EXPECT_TRUE(Shell.Messages.empty());
}

TEST_F(CharTablesTest, ToUnicode16LeavesTheTextWhenTheListIsMissingAndSaysSoOnce) {
    std::string stored = PackText(CharText{1, 2});
    EXPECT_EQ(ToUnicode16(Prog.Script, stored), stored);
    EXPECT_EQ(ToUnicode16(Prog.Script, stored), stored);
    EXPECT_EQ(Shell.Messages.size(), 1u);
}

} // namespace
} // namespace wendra
