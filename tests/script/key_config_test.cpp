/*
 * Runs the keyboard configuration window without a screen: the tests open it through the window
 * registry, point at characters, choose keys from its list and read back captions, pixels and the
 * map file. Selecting a character fills in its data and its current key. Choosing a list item then
 * binds that key and rewrites the .KMP file. The fixture writes the font, master list, map and
 * accent table before a window is opened, as the window reads them from disk. The map used for
 * typing is held apart from the window's own and has to follow its changes.
 */
#include "script/key_config.h"

#include "app/window_registry.h"
#include "platform/window_positions.h"
#include "script/keyboard_fixture.h"
#include "support/glyph_font.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace wendra {
namespace {

using test::KeyboardFixture;
using test::ReadFile;

// A Latin map over a, b, e, &, with e+acute in the accent table and a master list for them.
class KeyConfigTest : public ::testing::Test, public KeyboardFixture {
protected:
    KeyConfigTest() {
        test::TestGlyphFont font;
        for (int n = 1; n <= 400; ++n) font.Add(static_cast<CharNum>(n), {".##", ".##", ".##"});
        font.Open(Prog, Dir.File("UTEXT.TEK"));
        std::string list;
        for (int n = 1; n <= 400; ++n) {
            char line[64];
            // The value is the number plus hex 1000, so the two can't be mistaken for each other:
            // character 60 (hex 3C) has the value 103C.
            std::snprintf(line, sizeof line, "%d,%04X,\"CHARACTER %d\"\r\n", n, n + 0x1000, n);
            list += line;
        }
        Dir.Write("ALLCHAR.GEG", list);
        std::vector<std::string> fkeys(48, "F0000");
        fkeys[1] = "F0183";  // F2
        fkeys[30] = "F0063"; // Ctrl-F7, not shown here
        std::vector<std::string> repertoire;
        // Tests click by position in this list, counted from 1: position 2 is b (60), 4 the
        // composed 144, 5 the F2 character 183, and 7 is 61, which has no key.
        for (int n : {59, 60, 63, 144, 183, 357, 61}) repertoire.push_back(std::to_string(n) + ",\"c\"");
        Dir.Write("LATINS.KMP", MapText({"a0059", "b0060", "e0063", "&0357"}, fkeys, repertoire));
        Dir.Write("LATINS.DIA", "63,144,0,0,0,0,0,0,0,0,0,0\r\n");
        // A bare window stands in for the main window, which the configuration window shows again
        // when it closes.
        Prog.Windows.Register(WindowKind::MainWin, [] { return std::make_unique<Window>(WindowKind::MainWin); });
        RegisterKeyConfigWindow(Prog.Script);
    }

    KeyConfig& Open() {
        // The registry hands back a base pointer. The cast relies on RegisterKeyConfigWindow
        // having been called for this kind in the constructor.
        Window* w = Prog.Windows.Show(WindowKind::KeyConfig);
        EXPECT_NE(w, nullptr);
        return *static_cast<KeyConfig*>(w);
    }
    // A point inside the glyph of repertoire position i (1-based).
    static void PointAt(KeyConfig& k, int i, double& x, double& y) {
        // The stored X lies to the right of the glyph and Y at its top, so the point is taken back
        // from X and down from Y.
        const auto& p = k.Repertoire()[static_cast<std::size_t>(i - 1)];
        x = p.X - 30;
        y = p.Y + 30;
    }
    void Click(KeyConfig& k, int i) {
        double x, y;
        PointAt(k, i, x, y);
        k.SelectChar(x, y);
    }
    // Compares the key part and not the item text, because character items also show their code,
    // as in "A  (65)". Gives -1 when no item has that key.
    static int ItemOf(const KeyConfig& k, const std::string& keyPart) {
        for (int i = 0; i < static_cast<int>(k.MapKeys.Items.size()); ++i)
            if (k.KeyPartOf(i) == keyPart) return i;
        return -1;
    }
};

TEST_F(KeyConfigTest, OpensOnTheLatinScriptWithTheKeysInTheirOrder) {
    // The position has to be stored before the window opens, since it is read at that moment.
    WriteWindowPosition(Prog, kRecKeyConfig, 1500, 900);
    KeyConfig& k = Open();
    EXPECT_EQ(k.Caption, "Keyboard configuration");
    EXPECT_EQ(k.Left, 1500);
    EXPECT_EQ(k.Top, 900);
    EXPECT_EQ(k.SelScript.Caption, "LATIN");
    EXPECT_TRUE(k.ScriptItems[0].Checked);
    for (std::size_t i = 1; i < k.ScriptItems.size(); ++i) EXPECT_FALSE(k.ScriptItems[i].Checked);
    EXPECT_EQ(k.ScriptItems[7].Caption, "La&o");
    EXPECT_EQ(k.SluitConfig.Caption, "&Close");
    EXPECT_EQ(k.MapKeysLabel.Caption, "Mapped to character/key:");

    // The list holds the byte codes 32 to 255 and then 24 function keys. A character's item is its
    // code less 32, so A (65) is item 33. F1 is item 224 and Shift-F1 item 236; the Ctrl function
    // keys are not listed.
    ASSERT_EQ(k.MapKeys.Items.size(), 224u + 24u);
    EXPECT_EQ(k.MapKeys.Items[65 - 32], "A  (65)");
    EXPECT_EQ(k.MapKeys.Items[233 - 32], "\xc3\xa9  (233)"); // é, shown in UTF-8
    // The item text is UTF-8, but the key part remains the single byte that the map file uses.
    EXPECT_EQ(k.KeyPartOf(233 - 32), "\xe9");
    EXPECT_EQ(k.MapKeys.Items[224], "F1");
    EXPECT_EQ(k.MapKeys.Items[236], "Shift-F1");
    EXPECT_EQ(k.MapKeys.Items.back(), "Shift-F12");
    EXPECT_EQ(k.MapKeys.ListIndex, -1);

    ASSERT_EQ(k.Repertoire().size(), 7u);
    EXPECT_FALSE(k.CharTable.Pic.IsBlank());
    EXPECT_FALSE(Prog.Script.Field().FieldBusy);
    EXPECT_EQ(Prog.Script.Field().TextColour, 0);
    EXPECT_EQ(Prog.Script.CurrentScript, kScriptLatin);
    // The repertoire is drawn in light red; no caret is left in it.
    bool red = false, blue = false;
    // Searches the whole picture, so the test doesn't depend on where glyphs are placed. Colour 12
    // is the light red of the glyphs and colour 1 the caret's.
    for (Rgb px : k.CharTable.Pic.Pixels()) {
        red = red || px == PaletteColour(12);
        blue = blue || px == PaletteColour(1);
    }
    EXPECT_TRUE(red);
    EXPECT_FALSE(blue);
}

TEST_F(KeyConfigTest, PointingAtACharacterShowsItsDataAndKey) {
    KeyConfig& k = Open();
    Click(k, 2); // b
    EXPECT_EQ(k.Selected(), 2);
    EXPECT_EQ(k.SelectedChar.Caption, "CHARACTER 60");
    EXPECT_EQ(k.UniNo.Caption, "103Ch");
    EXPECT_EQ(k.ShCharCode.Caption, "00060");
    EXPECT_EQ(k.ShowCurrKey.Caption, "b");
    EXPECT_EQ(k.MapKeys.ListIndex, 'b' - 32);
    EXPECT_FALSE(k.SelChar.Pic.IsBlank());
    // Selecting the list item from the window binds nothing.
    EXPECT_NE(ReadFile(Dir.File("LATINS.KMP")).find("b0060"), std::string::npos);

    // The selected glyph is black, the one selected before turns light red again.
    const auto& b = k.Repertoire()[1];
    // Turns the stored position into pixels and steps two back and two down. That hits an inked
    // point of the glyph, since the first column of the test font is blank.
    int px = static_cast<int>(b.X / Prog.PixelSize) - 2, py = static_cast<int>(b.Y / Prog.PixelSize) + 2;
    EXPECT_EQ(k.CharTable.Pic.Point(px, py), PaletteColour(0));
    Click(k, 1);
    EXPECT_EQ(k.CharTable.Pic.Point(px, py), PaletteColour(12));

    struct Case {
        int Position;
        std::string Key;
        int Item; // -1: nothing selected in the list
    };
    // Only a character with a directly listed key selects an item. The composed one still gets a
    // label, from the key of e and the accent key, but its list index stays -1.
    const Case cases[] = {
        {4, "e+CTRL-A", -1}, // composed with an accent key
        {5, "F2", 224 + 1},  // a function key
        {6, "&&", '&' - 32}, // a lone & is doubled for the label
        {7, "", -1},         // no key; Ctrl-F7 is not shown here
    };
    for (const Case& c : cases) {
        Click(k, c.Position);
        EXPECT_EQ(k.ShowCurrKey.Caption, c.Key) << c.Position;
        EXPECT_EQ(k.MapKeys.ListIndex, c.Item) << c.Position;
    }

    // Outside every character: a beep and nothing selected.
    int beeps = UI.Beeps;
    k.SelectChar(100000, 100000);
    EXPECT_EQ(UI.Beeps, beeps + 1);
    EXPECT_EQ(k.Selected(), 0);
    EXPECT_EQ(k.ShCharCode.Caption, "");
    EXPECT_TRUE(k.SelChar.Pic.IsBlank());
}

TEST_F(KeyConfigTest, ChoosingAKeyBindsItAndRewritesTheMap) {
    KeyConfig& k = Open();
    Click(k, 1); // a
    // Giving b's key to character 59 changes two entries: b now holds 0059 and the old key a is
    // cleared to 0000. Character 60 is left without a key, so no character has two keys and no key
    // two characters.
    k.MapKeysClicked(ItemOf(k, "b"));
    EXPECT_EQ(k.ShowCurrKey.Caption, "b");
    std::string text = ReadFile(Dir.File("LATINS.KMP"));
    // The line ends on both sides make the search match a whole entry and not part of another one.
    EXPECT_NE(text.find("\r\nb0059\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\na0000\r\n"), std::string::npos);
    EXPECT_EQ(KeyOf(Prog, k.Map(), 59), "b");
    EXPECT_EQ(KeyOf(Prog, k.Map(), 60), "");

    Click(k, 2); // b, now without a key
    k.MapKeysClicked(ItemOf(k, "Shift-F2"));
    EXPECT_EQ(k.ShowCurrKey.Caption, "Shift-F2");
    EXPECT_EQ(KeyOf(Prog, k.Map(), 60), "Shift-F2");

    // Without a selected character a click on the list binds nothing.
    k.SelectChar(100000, 100000);
    // The file is compared as a whole, as a binding without a selected character could otherwise
    // clear or set an entry unnoticed.
    std::string before = ReadFile(Dir.File("LATINS.KMP"));
    k.MapKeysClicked(ItemOf(k, "z"));
    EXPECT_EQ(ReadFile(Dir.File("LATINS.KMP")), before);
}

TEST_F(KeyConfigTest, BindingRefreshesTheMapBeingTypedWithOfTheSameScript) {
    // The typing map is loaded before the window opens, so it holds the old binding. F1 was free
    // in it, and finding 63 there afterwards shows that it was brought up to date.
    ASSERT_TRUE(LoadKeyMap(Prog.Script, kScriptLatin));
    KeyConfig& k = Open();
    Click(k, 3); // e
    k.MapKeysClicked(ItemOf(k, "F1"));
    EXPECT_EQ(Prog.Script.Keyboard.Map.NumberOfFunctionKey(1), 63);
}

TEST_F(KeyConfigTest, AScriptWithoutMapShowsAnEmptyTableAfterTheMessage) {
    KeyConfig& k = Open();
    Click(k, 1);
    // Scripts are counted from 0 here. The missing Greek map must clear the table and the earlier
    // selection, yet the script still changes and the pointer returns to normal.
    k.ChooseScript(1); // &Greek
    EXPECT_EQ(UI.LastMessage(), "The file " + Dir.File("GREEKS.KMP") + " could not be opened.");
    EXPECT_EQ(k.SelScript.Caption, "GREEK");
    EXPECT_TRUE(k.ScriptItems[1].Checked);
    EXPECT_FALSE(k.ScriptItems[0].Checked);
    EXPECT_TRUE(k.Repertoire().empty());
    EXPECT_TRUE(k.CharTable.Pic.IsBlank());
    EXPECT_EQ(k.ShCharCode.Caption, "");
    EXPECT_EQ(Prog.Script.CurrentScript, kScriptGreek);
    EXPECT_EQ(UI.CurrentPointer, Pointer::Normal);
    // Going back to Latin reads its map again, so the failed choice leaves no lasting effect.
    k.ChooseScript(0);
    EXPECT_EQ(k.Repertoire().size(), 7u);
}

TEST_F(KeyConfigTest, DoubleClickSavesTheTableAsAnImage) {
    KeyConfig& k = Open();
    k.CharTableDoubleClicked();
    std::string bmp = ReadFile(Dir.File("IMAGE.BMP"));
    // The headers of a plain BMP file take 54 bytes, so a longer file also holds pixels.
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
}

TEST_F(KeyConfigTest, ClosingStoresThePositionAndShowsTheMainWindow) {
    // The main window has to exist and be hidden first, otherwise its being visible at the end
    // would prove nothing.
    Prog.Windows.Show(WindowKind::MainWin);
    Prog.Windows.Hide(WindowKind::MainWin);
    KeyConfig& k = Open();
    k.Left = 3000;
    k.Top = 450;
    k.Close();
    // The closed window is removed from the registry by Collect. The reference k must not be used
    // after this call.
    Prog.Windows.Collect();
    EXPECT_EQ(Prog.Windows.Find(WindowKind::KeyConfig), nullptr);
    EXPECT_TRUE(Prog.Windows.Find(WindowKind::MainWin)->Visible);
    WindowPosition pos = ReadWindowPosition(Prog, kRecKeyConfig);
    EXPECT_EQ(pos.Left, 3000);
    EXPECT_EQ(pos.Top, 450);
}

TEST(KeyConfigRegistration, TheProgramsWindowsIncludeTheKeyboardConfiguration) {
    KeyboardFixture f;
    // Uses the program's full registration, where the fixture class above registers just the two
    // windows its tests need.
    RegisterWindows(f.Prog);
    EXPECT_TRUE(f.Prog.Windows.IsAvailable(WindowKind::KeyConfig));
}

} // namespace
} // namespace wendra
