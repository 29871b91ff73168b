/*
 * Checks how keyboard map files are read, refused, searched and rewritten. Each KeyMapTest case
 * writes small map files into a temporary directory, runs the loader, KeyOf or the binding
 * functions on the fixture's program, and then looks at the map in memory, the bytes on disk or
 * the messages the fake shell collected. Loading fills the program's current map, which KeyOf
 * searches together with an accent table, while binding a key works on the file and needs no map
 * loaded first. The last test covers the fixed Esperanto key table and uses no files.
 */
#include "script/key_map.h"

#include "platform/output_file.h"
#include "script/keyboard_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace wendra {
namespace {

using test::KeyboardFixture;
using test::ReadFile;

// Splits at CRLF and adds no empty line after a final CRLF, so back() on a map's lines is its last
// repertoire entry. Empty lines in between are kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        // Text without a final CRLF still gives its last line; start then becomes size + 2, which
        // ends the loop.
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

// gtest builds a new object for each test, so the directory, the messages and the loaded map start
// empty every time.
class KeyMapTest : public ::testing::Test, public KeyboardFixture {};

TEST_F(KeyMapTest, LoadsKeyAndFunctionEntriesAndKeepsTheRepertoireApart) {
    Dir.Write("LATINS.KMP", MapText({"a0059", "b0060", "q0176"}, {"F0164", "F0000", "F0183"},
                                    {"59,\"LATIN SMALL LETTER A\"", "60,\"LATIN SMALL LETTER B\""}));
    ASSERT_TRUE(LoadKeyMap(Prog.Script, kScriptLatin));
    const KeyMap& m = Prog.Script.Keyboard.Map;
    EXPECT_EQ(m.Script, kScriptLatin);
    EXPECT_EQ(m.KeyCount, 3);
    // 3 key entries and the 48 function-key lines MapText writes; the two repertoire lines are not
    // counted.
    EXPECT_EQ(m.Entries.size(), 51u);
    EXPECT_EQ(m.NumberOfKey('q'), 176);
    // A key without an entry gives 0, the same number an unbound entry such as F0000 holds.
    EXPECT_EQ(m.NumberOfKey('z'), 0);
    EXPECT_EQ(m.NumberOfFunctionKey(1), 164);
    EXPECT_EQ(m.NumberOfFunctionKey(3), 183);

    std::vector<RepertoireEntry> rep;
    KeyMap other;
    // The repertoire comes back only through the optional last argument, and the map goes into the
    // caller's object instead of the program's.
    ASSERT_TRUE(ReadKeyMap(Prog, kScriptLatin, other, &rep));
    ASSERT_EQ(rep.size(), 2u);
    EXPECT_EQ(rep[1].Number, 60);
    EXPECT_EQ(rep[1].Text, "LATIN SMALL LETTER B");
    EXPECT_TRUE(UI.Messages.empty());
}

TEST_F(KeyMapTest, AMissingOrCorruptMapIsReportedAndThePreviousMapKept) {
    Dir.Write("LATINS.KMP", MapText({"a0059"}));
    // This Latin map is the "previous" one that every failed Greek load below must leave in place.
    ASSERT_TRUE(LoadKeyMap(Prog.Script, kScriptLatin));

    struct Case {
        const char* What;
        std::string Text; // "" = no file
        std::string Message;
    };
    // Records are counted from 1 and the count line is the first. Here the count promises records
    // 2 to 5, the text ends after record 3, and so record 4 is the one reported.
    std::string fourKeysTwoThere = "4\r\na0059\r\nb0060\r\n";
    std::string shortEntry = MapText({"a0059", "b06"});
    std::string notDigits = MapText({"a00x9"});
    // One key entry makes record 3 the first function-key line. Only that one of the 48 is there,
    // so reading fails at record 4.
    std::string fewFunctionKeys = "1\r\na0059\r\nF0000\r\n";
    std::string countNotNumber = "many\r\n";
    const Case cases[] = {
        {"missing", "", "The file " + Dir.File("GREEKS.KMP") + " could not be opened."},
        {"count larger than entries", fourKeysTwoThere, "is corrupted at record 4."},
        {"short key entry", shortEntry, "is corrupted at record 3."},
        {"number not digits", notDigits, "is corrupted at record 2."},
        {"too few function keys", fewFunctionKeys, "is corrupted at record 4."},
        {"count not a number", countNotNumber, "is corrupted at record 1."},
        {"empty file", "\r\n", "is corrupted at record 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Takes away the file of the case before, so that a case without text really has no file.
        // Removing a file that does not exist is no error here.
        std::filesystem::remove(Dir.File("GREEKS.KMP"));
        if (!c.Text.empty()) Dir.Write("GREEKS.KMP", c.Text);
        UI.Messages.clear();
        EXPECT_FALSE(LoadKeyMap(Prog.Script, kScriptGreek));
        ASSERT_EQ(UI.Messages.size(), 1u);
        EXPECT_NE(UI.LastMessage().find(c.Message), std::string::npos) << UI.LastMessage();
        EXPECT_EQ(UI.Messages[0].Icon, MsgIcon::Exclamation);
        EXPECT_FALSE(UI.Ended);
        // A failed load must change neither the script nor the entries, so the Latin 'a' still
        // gives 59.
        EXPECT_EQ(Prog.Script.Keyboard.Map.Script, kScriptLatin);
        EXPECT_EQ(Prog.Script.Keyboard.Map.NumberOfKey('a'), 59);
    }
}

TEST_F(KeyMapTest, MapFilesAreFoundWhateverTheirLetterCase) {
    Dir.Write("latins.kmp", MapText({"a0059"}));
    EXPECT_TRUE(LoadKeyMap(Prog.Script, kScriptLatin));
}

TEST_F(KeyMapTest, KeyOfNamesKeysFunctionKeysAndComposedLetters) {
    Dir.Write("LATINS.KMP",
              MapText({"a0059", "e0063", "q0176", "&0095"},
                      {"F0000", "F0183", "F0000", "F0000", "F0000", "F0000", "F0000", "F0000", "F0000", "F0000",
                       "F0000", "F0000", "F0000", "F0164", "F0000", "F0000", "F0000", "F0000", "F0000", "F0000",
                       "F0000", "F0000", "F0000", "F0000", "F0000", "F0000", "F0000", "F0000", "F0000", "F0000",
                       "F0000", "F0000", "F0000", "F0000", "F0000", "F0000", "F0000", "F0000", "F0000", "F0166"}));
    // Base, acute, grave, circumflex, diaeresis, macron, breve, cedilla, caron, dot, mark, tilde.
    Dir.Write("LATINS.DIA", "59,142,158,175,116,280,221,0,974,0,0,212\r\n"
                            "63,144,159,177,117,281,0,0,236,0,0,0\r\n"
                            "116,0,0,0,0,9116,0,0,0,0,0,0\r\n");
    ASSERT_TRUE(LoadKeyMap(Prog.Script, kScriptLatin));
    struct Case {
        CharNum Number;
        std::string Key;
    };
    // A number on no key is looked up in the accent table, if need be more than once: 9116 is the
    // macron of 116, and 116 is the diaeresis of 59, which is on 'a', giving a+CTRL-D+CTRL-L. 0
    // must give nothing although unbound keys and empty accent columns hold it.
    const Case cases[] = {
        {59, "a"},
        {95, "&"},
        {183, "F2"},
        {164, "Shift-F2"},
        {166, "Alt-F4"},
        {144, "e+CTRL-A"},
        {159, "e+CTRL-G"},
        {221, "a+CTRL-B"},
        {212, "a+CTRL-T"},
        {974, "a+CTRL-Q"},
        {9116, "a+CTRL-D+CTRL-L"},
        {300, ""},
        {0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyOf(Prog.Script, c.Number), c.Key) << c.Number;
    EXPECT_TRUE(UI.Messages.empty());
}

TEST_F(KeyMapTest, KeyOfWithoutAnAccentTableReportsItAndGivesNothing) {
    Dir.Write("CYRILLIC.KMP", MapText({"a0474"}));
    ASSERT_TRUE(LoadKeyMap(Prog.Script, kScriptCyrillic));
    // 474 is on a key of its own, so its name is found without the accent table; 480 is not, and
    // looking for it needs the file that does not exist.
    EXPECT_EQ(KeyOf(Prog.Script, 474), "a");
    EXPECT_EQ(KeyOf(Prog.Script, 480), "");
    EXPECT_EQ(UI.LastMessage(), "The file " + Dir.File("CYRILLIC.DIA") + " could not be opened.");
}

TEST_F(KeyMapTest, CyrillicAccentColumnsFollowTheirKinds) {
    // The eighth column after the base holds the phonetic mark, added with Ctrl+U.
    Dir.Write("CYRILLIC.KMP", MapText({"e0478"}));
    // 480 stands in the fourth column after the base, the diaeresis, as in the Latin table. The
    // eighth is where the two differ: there the Latin table has the caron, typed with CTRL-Q.
    Dir.Write("CYRILLIC.DIA", "478,0,0,0,480,0,0,0,1999\r\n");
    ASSERT_TRUE(LoadKeyMap(Prog.Script, kScriptCyrillic));
    EXPECT_EQ(KeyOf(Prog.Script, 480), "e+CTRL-D");
    EXPECT_EQ(KeyOf(Prog.Script, 1999), "e+CTRL-U");
}

TEST_F(KeyMapTest, BindingAKeyMovesItFromItsOldCharacter) {
    // x gives 82 and k gives 70; binding x to 70 takes x from 82 and k loses 70.
    std::string path = Dir.Write("LATINS.KMP", MapText({"k0070", "x0082"}, {}, {"70,\"k\""}));
    ASSERT_TRUE(BindKeyInFile(Prog, kScriptLatin, "x", 70));
    auto lines = Lines(ReadFile(path));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "2");
    // A key that loses its character keeps its line with the number 0, so the count in the first
    // line stays 2.
    EXPECT_EQ(lines[1], "k0000");
    EXPECT_EQ(lines[2], "x0070");
    EXPECT_EQ(lines[3], "F0000");
    EXPECT_EQ(lines.back(), "70,\"k\"");
    EXPECT_EQ(lines.size(), 1u + 2 + 48 + 1);
    EXPECT_FALSE(std::filesystem::exists(Dir.File("LATINS.NEW")));
}

// A map whose repertoire does not read is not rewritten, by either binding, and the file stays
// as it was.
TEST_F(KeyMapTest, AMapWithABadRepertoireIsNotRewritten) {
    const std::string text = MapText({"k0070"}, {}, {"70,\"k\"", "x,\"not a number\""});
    // Makes sure the text is bad before the refusals below are tested; otherwise they could pass
    // or fail for another reason.
    ASSERT_NE(ParseKeyMap(text).BadLine, 0);
    EXPECT_EQ(BindPrintableKeyInText(text, 'x', 70), std::nullopt);
    EXPECT_EQ(BindFunctionKeyInText(text, 3, 70), std::nullopt);
    std::string path = Dir.Write("LATINS.KMP", text);
    EXPECT_FALSE(BindKeyInFile(Prog, kScriptLatin, "x", 70));
    EXPECT_EQ(ReadFile(path), text);
}

TEST_F(KeyMapTest, BindingANewKeyAppendsAnEntry) {
    std::string path = Dir.Write("LATINS.KMP", MapText({"a0059", "%0142"}, {"F0142"}, {"142,\"a\""}));
    ASSERT_TRUE(BindKeyInFile(Prog, kScriptLatin, "\xe9", 142)); // the key é
    auto lines = Lines(ReadFile(path));
    EXPECT_EQ(lines[0], "3");
    EXPECT_EQ(lines[1], "a0059");
    EXPECT_EQ(lines[2], "%0000");
    // The literal is split because a hex escape takes in every hex digit after it: "\xe90142"
    // would be read as one oversized character.
    EXPECT_EQ(lines[3], "\xe9"
                        "0142");
    // The number keeps one key: its function key is freed as well.
    EXPECT_EQ(lines[4], "F0000");
    EXPECT_EQ(lines.back(), "142,\"a\"");
    // Binding changed the file; loading it here shows that the rewritten text reads back and gives
    // KeyOf its entries.
    ASSERT_TRUE(LoadKeyMap(Prog.Script, kScriptLatin));
    EXPECT_EQ(Prog.Script.Keyboard.Map.KeyCount, 3);
    EXPECT_EQ(KeyOf(Prog.Script, 142), "\xe9");
}

TEST_F(KeyMapTest, BindingShiftF2WritesTheFourteenthFunctionLine) {
    std::vector<std::string> fkeys(48, "F0000");
    fkeys[0] = "F0176";  // F1 had the number
    fkeys[4] = "F0059";  // F5 keeps its own
    fkeys[30] = "F0176"; // so had Ctrl-F7
    std::string path = Dir.Write("LATINS.KMP", MapText({"a0059", "q0176"}, fkeys, {"176,\"c\""}));
    ASSERT_TRUE(BindKeyInFile(Prog, kScriptLatin, "Shift-F2", 176));
    auto lines = Lines(ReadFile(path));
    ASSERT_EQ(lines.size(), 1u + 2 + 48 + 1);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[1], "a0059"); // other key entries are copied unchanged
    EXPECT_EQ(lines[2], "q0000"); // the printable key of the number is freed
    EXPECT_EQ(lines[3 + 0], "F0000");
    EXPECT_EQ(lines[3 + 4], "F0059");
    EXPECT_EQ(lines[3 + 13], "F0176");
    EXPECT_EQ(lines[3 + 30], "F0000");
    EXPECT_EQ(lines.back(), "176,\"c\"");
}

TEST_F(KeyMapTest, AFailedRewriteLeavesTheOldMapIntact) {
    std::string original = MapText({"a0059"});
    std::string path = Dir.Write("LATINS.KMP", original);
    // The hook makes each output call named "write" fail with ENOSPC; 0 lets the other calls go
    // ahead.
    SetOutputFaultHook([](const char* call) { return std::string_view(call) == "write" ? ENOSPC : 0; });
    // EXPECT and not ASSERT: a failed ASSERT would leave the test before the hook is taken off
    // again, and the hook is not part of the fixture.
    EXPECT_FALSE(BindKeyInFile(Prog, kScriptLatin, "b", 60));
    SetOutputFaultHook({});
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_NE(UI.LastMessage().find("unchanged"), std::string::npos);

    // A corrupt map is not rewritten at all.
    std::string corrupt = "5\r\na0059\r\n";
    Dir.Write("GREEKS.KMP", corrupt);
    EXPECT_FALSE(BindKeyInFile(Prog, kScriptGreek, "b", 60));
    EXPECT_EQ(ReadFile(Dir.File("GREEKS.KMP")), corrupt);
    // The Latin map is intact and the hook is off, so the refusal is due to the key name: each run
    // of function lines ends at F12.
    EXPECT_FALSE(BindKeyInFile(Prog, kScriptLatin, "Shift-F13", 60));
}

// An installed program keeps a changed map in the settings folder and reads it from there; the
// installation's map stays as it was, and a ".NEW" file an earlier version left is removed.
TEST_F(KeyMapTest, AnInstalledProgramKeepsAChangedMapInTheSettingsFolder) {
    const std::string original = MapText({"a0059"});
    const std::string installed = Dir.Write("LATINS.KMP", original);
    test::TempDir config;
    config.Write("LATINS.NEW", "left by a killed save");
    // Setting ConfigDir is what makes the program count as installed here; the other tests leave
    // it alone and have their maps rewritten in the data directory.
    Prog.ConfigDir = config.Path();
    ASSERT_TRUE(BindKeyInFile(Prog, kScriptLatin, "b", 60));
    EXPECT_EQ(ReadFile(installed), original);
    EXPECT_FALSE(std::filesystem::exists(config.File("LATINS.NEW")));
    EXPECT_EQ(KeyMapPath(Prog, kScriptLatin), config.File("LATINS.KMP"));
    KeyMap map;
    ASSERT_TRUE(ReadKeyMap(Prog, kScriptLatin, map));
    // This binding starts from the copy in the settings folder, and the installed file must stay
    // untouched the second time too.
    ASSERT_TRUE(BindKeyInFile(Prog, kScriptLatin, "c", 61)); // the changed map, changed again
    EXPECT_EQ(ReadFile(installed), original);
}

TEST(EsperantoKeyToNumber, CoversLettersEsperantoCodesDigitsAndSigns) {
    struct Case {
        char Key;
        CharNum Number;
    };
    // Most letters count on from 'A' = 1 and 'a' = 59, so 'P' is 1 + 15 = 16 and 'p' is 59 + 15 =
    // 74. Some leave the run: 'Q' would be 17 but gives 164. A key without a character gives 0, as
    // 'Y' and '0' do.
    const Case cases[] = {
        {'A', 1},   {'P', 16},  {'R', 18},  {'V', 22},  {'Z', 26},  {'a', 59},  {'p', 74},  {'z', 84},
        {'q', 176}, {'w', 224}, {'x', 183}, {'@', 178}, {'[', 181}, {'{', 179}, {'Q', 164}, {'W', 220},
        {'X', 171}, {'#', 166}, {']', 169}, {'}', 167}, {'&', 95},  {'1', 101}, {'9', 109}, {' ', 722},
        {'.', 37},  {'-', 788}, {'?', 41},  {'0', 0},   {'Y', 0},   {'y', 0},   {',', 0},
    };
    for (const Case& c : cases) EXPECT_EQ(EsperantoKeyToNumber(static_cast<unsigned char>(c.Key)), c.Number) << c.Key;
}

} // namespace
} // namespace wendra
