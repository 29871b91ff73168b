/*
 * Checks how window positions are kept in WENDRA.WCR: records of 8 bytes, numbered from 1, so that
 * record n starts at byte (n - 1) * 8. Sizes lie in a second table after the positions. Reading
 * filters what is stored against the screen set up by the fixture, while writing must leave the
 * other records alone. Several tests build the file by hand with Record and compare its raw bytes,
 * so they hold the file format fixed as well as the calls.
 */
#include "platform/window_positions.h"

#include "support/program_fixture.h"

#include <cstring>
#include <gtest/gtest.h>

namespace wendra {
namespace {

using test::ProgramFixture;

// Builds one record as the file holds it, left and then top, each a 4-byte float in the machine's
// own byte order.
std::string Record(float left, float top) {
    std::string r(8, '\0');
    std::memcpy(&r[0], &left, 4);
    std::memcpy(&r[4], &top, 4);
    return r;
}

class WindowPositions : public ::testing::Test {
protected:
    WindowPositions() {
        f.Prog.DataDir = f.Dir.Path();
        // The screen is 15000 wide and 12000 high; the edge cases and sizes below are chosen
        // against these two numbers.
        f.Shell.ScreenSize = {1000 * 15, 800 * 15, 15};
    }
    ProgramFixture f;
};

TEST_F(WindowPositions, EdgesOutsideTheScreenReadAsZero) {
    struct Case {
        float Left, Top;
        // Each edge is judged by itself and must lie below the screen size: with {-300, 900} only
        // the left is lost and the top stays 900.
        int WantLeft, WantTop;
    } cases[] = {
        {1200.4f, 900.6f, 1200, 901}, // inside: rounded
        {-300, 900, 0, 900},          // dragged past the left border
        {15000, 900, 0, 900},         // left equal to the screen width
        {0, 12000, 0, 0},             // top equal to the screen height
        {16000, -1, 0, 0},
    };
    for (const auto& c : cases) {
        // Record 1 only fills the place before; the case lies in record 2, at bytes 8 to 15.
        f.Dir.Write("WENDRA.WCR", Record(1, 1) + Record(c.Left, c.Top));
        WindowPosition p = ReadWindowPosition(f.Prog, 2);
        EXPECT_EQ(p.Left, c.WantLeft) << c.Left;
        EXPECT_EQ(p.Top, c.WantTop) << c.Top;
    }
}

TEST_F(WindowPositions, MissingOrShortFileReadsAsZero) {
    WindowPosition p = ReadWindowPosition(f.Prog, 5);
    EXPECT_EQ(p.Left, 0);
    EXPECT_EQ(p.Top, 0);
    // Ten bytes: record 1 is whole, but record 2 has just two of its eight and must count as
    // missing.
    f.Dir.Write("WENDRA.WCR", Record(100, 100) + "\x01\x02");
    p = ReadWindowPosition(f.Prog, 2);
    EXPECT_EQ(p.Left, 0);
    EXPECT_EQ(p.Top, 0);
}

TEST_F(WindowPositions, WritingOneRecordKeepsEveryOtherRecordsBytes) {
    std::string before;
    for (int n = 1; n <= kWindowPositionRecords; ++n) before += Record(static_cast<float>(n * 10), 0.5f);
    f.Dir.Write("WENDRA.WCR", before);
    ASSERT_TRUE(WriteWindowPosition(f.Prog, 7, 1234, 567));
    std::string after = test::ReadFile(f.Dir.File("WENDRA.WCR"));
    ASSERT_EQ(after.size(), before.size());
    // Record 7 covers bytes 48 to 55, as (7 - 1) * 8 = 48. The rest is compared as bytes, so even
    // the tops of 0.5, which reading would round, must come through unchanged.
    EXPECT_EQ(after.substr(0, 48), before.substr(0, 48));
    EXPECT_EQ(after.substr(56), before.substr(56));
    EXPECT_EQ(after.substr(48, 8), Record(1234, 567));
    WindowPosition p = ReadWindowPosition(f.Prog, 7);
    EXPECT_EQ(p.Left, 1234);
    EXPECT_EQ(p.Top, 567);
}

TEST_F(WindowPositions, WritingBeyondTheEndCreatesTheFile) {
    ASSERT_TRUE(WriteWindowPosition(f.Prog, 3, 300, 400));
    // Three records of 8 bytes: the gap before record 3 is filled, and no size table is added as
    // no size was given.
    EXPECT_EQ(test::ReadFile(f.Dir.File("WENDRA.WCR")).size(), 24u);
    EXPECT_EQ(ReadWindowPosition(f.Prog, 3).Left, 300);
    EXPECT_EQ(ReadWindowPosition(f.Prog, 1).Left, 0);
}

TEST_F(WindowPositions, ASizeIsKeptAfterThePositionsAndReadOnlyWhenItFitsTheScreen) {
    ASSERT_TRUE(WriteWindowPosition(f.Prog, kRecDictWin, 1500, 3000));
    EXPECT_EQ(ReadWindowPosition(f.Prog, kRecDictWin).Width, 0) << "no size given, none stored";
    ASSERT_TRUE(WriteWindowPosition(f.Prog, kRecDictWin, 1500, 3000, 9000, 6000));
    WindowPosition pos = ReadWindowPosition(f.Prog, kRecDictWin);
    EXPECT_EQ(pos.Left, 1500);
    EXPECT_EQ(pos.Top, 3000);
    EXPECT_EQ(pos.Width, 9000);
    EXPECT_EQ(pos.Height, 6000);
    // The position records keep their places: window 1 is untouched, the file holds both tables.
    EXPECT_EQ(ReadWindowPosition(f.Prog, kRecMainWin).Left, 0);
    // A size larger than the screen, or half missing, reads as the window's own size.
    ASSERT_TRUE(WriteWindowPosition(f.Prog, kRecMainWin, 15, 15, 1001 * 15, 6000));
    // 1001 * 15 is 15015, wider than the screen. The height of 6000 would fit, yet it reads as 0
    // too, for a size counts only as a whole.
    EXPECT_EQ(ReadWindowPosition(f.Prog, kRecMainWin).Width, 0);
    EXPECT_EQ(ReadWindowPosition(f.Prog, kRecMainWin).Height, 0);
    // Writing a position alone keeps the stored size.
    ASSERT_TRUE(WriteWindowPosition(f.Prog, kRecDictWin, 30, 45));
    EXPECT_EQ(ReadWindowPosition(f.Prog, kRecDictWin).Width, 9000);
}

TEST_F(WindowPositions, ANumberThatIsNoWindowsRecordStoresNothingAndReadsAsZero) {
    // Giving the main window a size puts something into the size table that a wrongly accepted
    // number could overwrite.
    ASSERT_TRUE(WriteWindowPosition(f.Prog, kRecMainWin, 150, 300, 9000, 6000));
    ASSERT_TRUE(WriteWindowPosition(f.Prog, kRecFonts, 450, 600));
    const std::string before = test::ReadFile(f.Dir.File("WENDRA.WCR"));
    // 22 lies where the main window's size is kept; 8 is no window's; 0 and -1 lie before the file.
    for (int n : {kWindowPositionRecords + 1, kWindowPositionRecords + 2, 2 * kWindowPositionRecords, 8, 0, -1}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(HasPositionRecord(n));
        EXPECT_FALSE(WriteWindowPosition(f.Prog, n, 3000, 4500, 3000, 4500));
        EXPECT_EQ(test::ReadFile(f.Dir.File("WENDRA.WCR")), before);
        // The main window's size, 9000 by 6000, would pass for a position inside the screen, so 22
        // has to be refused for its number and not by the edge check.
        const WindowPosition p = ReadWindowPosition(f.Prog, n);
        EXPECT_EQ(p.Left, 0);
        EXPECT_EQ(p.Top, 0);
        EXPECT_EQ(p.Width, 0);
    }
    const WindowPosition main = ReadWindowPosition(f.Prog, kRecMainWin);
    EXPECT_EQ(main.Width, 9000);
    EXPECT_EQ(main.Height, 6000);
    EXPECT_TRUE(HasPositionRecord(kRecMainWin));
    EXPECT_TRUE(HasPositionRecord(kRecFonts));
}

} // namespace
} // namespace wendra
