/*
 * Presses cells of the character set chart and checks the captions it fills in for the chosen
 * code. The fixture opens the glyph file and registers the chart with its set before showing it,
 * and the cells are laid out once it is shown. The selection carries over from one press to the
 * next within a test. The last test builds its own program around a set that has no table.
 */
#include "browse/sh_char_sets.h"

#include "app/program.h"
#include "platform/record_file.h"
#include "support/fake_shell.h"

#include <gtest/gtest.h>

namespace wendra::test {
namespace {

// The code chart of the installation's Latin-1 set, as mkdata built it from the system's
// definition of the set.
class Latin1Chart : public ::testing::Test {
protected:
    void SetUp() override {
        prog.DataDir = std::string(WENDRA_BIN_DIR) + "/";
        prog.Script.GlyphFile = RecordFile::Open(prog.DataDir + "UTEXT.TEK", 49, RecordFile::Mode::Read);
        chosen = {"Latin-1 (ISO 8859-1)", "LATIN1"};
        RegisterShCharSets(prog.Data, chosen);
        chart = static_cast<ShCharSets*>(prog.Windows.Show(WindowKind::ShCharSets));
    }
    // Presses the left button on the middle of the cell of `code`.
    void Press(int code) {
        // Cells are indexed by code from 0. X is a cell's right edge and Y its top, so half a
        // width is subtracted and half a line added; PixelSize scales the width to the units of X.
        const auto& c = chart->Cells()[static_cast<std::size_t>(code)];
        chart->SelectCell(1, c.X - c.Width * prog.PixelSize / 2.0, c.Y + prog.LineHeight / 2.0);
    }
    FakeShell shell;
    MapEnvironment env;
    // Has to stay below shell and env: members are built in order of declaration, and prog takes
    // both in its constructor.
    Program prog{shell, env};
    CharSetChoice chosen;
    ShCharSets* chart = nullptr;
};

TEST_F(Latin1Chart, ShowsTheNameAndValuesOfTheCellPressed) {
    ASSERT_EQ(chart->Cells().size(), 256u);
    EXPECT_EQ(chart->XNummer.Caption, "Latin-1 value:");
    Press(192);
    // Selected counts from 1, so code 192 gives 193 and 0 is left to mean no selection.
    EXPECT_EQ(chart->Selected(), 193);
    EXPECT_EQ(chart->SelectedChar.Caption, "LATIN CAPITAL LETTER A WITH GRAVE");
    EXPECT_EQ(chart->XValue.Caption, "192");
    EXPECT_EQ(chart->UniNo.Caption, "00C0h");
    EXPECT_EQ(chart->ShCharCode.Caption.size(), 5u);
}

TEST_F(Latin1Chart, ControlCodesSpacesAndPressesOutsideTheCells) {
    struct Case {
        int Code;
        std::string Name, Unicode, XValue;
    } cases[] = {
        {0, "NON-PRINTABLE CHARACTER WITH CODE 0", "", ""},
        {7, "NON-PRINTABLE CHARACTER WITH CODE 7", "", "7"},
        {32, "SPACE", "0020h", "32"},
        {160, "NO-BREAK SPACE", "00A0h", "160"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Press(c.Code);
        EXPECT_EQ(chart->SelectedChar.Caption, c.Name);
        EXPECT_EQ(chart->UniNo.Caption, c.Unicode);
        EXPECT_EQ(chart->XValue.Caption, c.XValue);
        // Spaces have a Unicode value but, like control codes, leave this caption empty.
        EXPECT_TRUE(chart->ShCharCode.Caption.empty());
    }
    const int beeps = shell.Beeps;
    // Three lines below the top of the last cell lies outside the chart, which clears the
    // selection and beeps once.
    chart->SelectCell(1, 10, chart->Cells().back().Y + 3 * prog.LineHeight);
    EXPECT_EQ(chart->Selected(), 0);
    EXPECT_EQ(shell.Beeps, beeps + 1);
    chart->SelectCell(2, 10, 10); // the right button does nothing
    EXPECT_EQ(chart->Selected(), 0);
}

TEST(CharChart, AMissingTableGivesItsMessageAndAnEmptyChart) {
    FakeShell shell;
    MapEnvironment env;
    Program prog{shell, env};
    prog.DataDir = std::string(WENDRA_BIN_DIR) + "/";
    CharSetChoice chosen{"Gone", "NOSUCHSET"};
    RegisterShCharSets(prog.Data, chosen);
    auto* chart = static_cast<ShCharSets*>(prog.Windows.Show(WindowKind::ShCharSets));
    ASSERT_FALSE(shell.Messages.empty());
    EXPECT_NE(shell.Messages.back().Text.find("NOSUCHSET.NTT could not be opened."), std::string::npos);
    EXPECT_TRUE(chart->Cells().empty());
}

} // namespace
} // namespace wendra::test
