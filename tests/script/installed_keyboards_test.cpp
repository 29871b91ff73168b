// The keyboard maps of the bundled installation, as mkdata builds them.

#include "script/composition.h"
#include "script/key_map.h"

#include "platform/picture.h"
#include "script/keyboard_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace wendra {
namespace {

// Takes its maps from the built installation instead of the test directory, so these tests check
// the delivered data together with the code that reads it. The build has to have produced those
// files first.
class InstalledKeyboards : public ::testing::Test, public test::KeyboardFixture {
protected:
    InstalledKeyboards() { Prog.DataDir = std::string(WENDRA_BIN_DIR) + "/"; }
    // Loads the map of the script on every call, so a case doesn't depend on the one before it.
    // The check is an EXPECT because an ASSERT can't be used in a function that returns a value.
    CharNum Key(int script, unsigned char key) {
        EXPECT_TRUE(LoadKeyMap(Prog.Script, script));
        return Prog.Script.Keyboard.Map.NumberOfKey(key);
    }
};

TEST_F(InstalledKeyboards, EveryScriptHasASoundMapWithTheWildcards) {
    for (int script = 1; script <= kScriptCount; ++script) {
        SCOPED_TRACE(KeyMapFileName(script));
        // A local map is filled here, so the one used for typing stays untouched, and the
        // repertoire comes out of the same read.
        KeyMap map;
        std::vector<RepertoireEntry> repertoire;
        ASSERT_TRUE(ReadKeyMap(Prog, script, map, &repertoire)) << UI.LastMessage();
        EXPECT_GT(map.KeyCount, 20);
        EXPECT_EQ(map.NumberOfKey('?'), kCharAnySingle);
        EXPECT_EQ(map.NumberOfKey('*'), kCharAnySequence);

        // A number has at most one key, and the repertoire shows every bound character that has
        // a glyph (the non-joiners 1501 and 1985 have none).
        std::set<int> shown;
        for (const auto& r : repertoire) shown.insert(r.Number);
        std::map<int, int> keysOf;
        // Entries with number 0 are unbound and are skipped. Without that, all free keys would
        // count as several keys of one character.
        for (int i = 0; i < static_cast<int>(map.Entries.size()); ++i)
            if (CharNum n = map.NumberAt(i)) ++keysOf[n];
        for (const auto& [n, count] : keysOf) {
            EXPECT_EQ(count, 1) << n;
            if (n != 1501 && n != 1985) {
                EXPECT_TRUE(shown.count(n)) << n;
            }
        }
        // The repertoire may also list characters that no key is bound to, so it is only required
        // to be at least as long as the list of bound numbers.
        EXPECT_GE(repertoire.size(), keysOf.size());
    }
    EXPECT_TRUE(UI.Messages.empty());
}

TEST_F(InstalledKeyboards, LayoutsPutTheLettersWhereTheirUsersExpectThem) {
    struct Case {
        int Script;
        unsigned char Key;
        CharNum Number;
    };
    // Keys are single bytes, so accented letters are given by code, such as 0xe9. In Greek, s and
    // w carry 409 and 410 separately, although typing changes one into the other by context. The
    // Arabic B and the Devanagari backslash give 1501 and 1985, the two characters without a
    // glyph.
    const Case cases[] = {
        {kScriptLatin, 'a', 59},        {kScriptLatin, 'Z', 26},        {kScriptLatin, '7', 34},
        {kScriptLatin, 0xe9, 144},      {kScriptLatin, 0xdf, 128},      {kScriptLatin, '"', 353},
        {kScriptLatin, '^', 356},       {kScriptGreek, 's', 409},       {kScriptGreek, 'w', 410},
        {kScriptGreek, 'a', 393},       {kScriptGreek, 'U', 376},       {kScriptGreek, ';', 1023},
        {kScriptGreek, 'q', 40},        {kScriptCyrillic, 'a', 474},    {kScriptCyrillic, 'Q', 473},
        {kScriptCyrillic, 'w', 481},    {kScriptIrish, 'a', 742},       {kScriptIrish, 'U', 741},
        {kScriptRunic, 'f', 1360},      {kScriptThai, 'd', 639},        {kScriptThai, 'g', 685},
        {kScriptLao, 'd', 900},         {kScriptLao, 'g', 909},         {kScriptHebrew, 't', 1085},
        {kScriptHebrew, 'c', 1086},     {kScriptArabic, 'h', 1500},     {kScriptArabic, 'f', 1502},
        {kScriptArabic, 'n', 1510},     {kScriptArabic, 's', 1515},     {kScriptArabic, 'a', 1516},
        {kScriptArabic, 'l', 1528},     {kScriptArabic, 'k', 1529},     {kScriptArabic, 'B', 1501},
        {kScriptDevanagari, 'k', 2000}, {kScriptDevanagari, 'K', 2001}, {kScriptDevanagari, '\\', 1985},
        {kScriptPhonetic, 'S', 1048},   {kScriptPhonetic, '@', 987},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Key(c.Script, c.Key), c.Number) << KeyMapFileName(c.Script) << " key " << c.Key;
}

TEST_F(InstalledKeyboards, EsperantoLettersAreOnTheFunctionKeysOfTheLatinMap) {
    ASSERT_TRUE(LoadKeyMap(Prog.Script, kScriptLatin));
    // The position in both arrays is the function key less one: 176 at index 0 belongs to F1, and
    // 164 at the same index to Shift-F1.
    const CharNum small[] = {176, 178, 179, 181, 183, 224};
    const CharNum capital[] = {164, 166, 167, 169, 171, 220};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(KeyOf(Prog.Script, small[i]), "F" + std::to_string(i + 1));
        EXPECT_EQ(KeyOf(Prog.Script, capital[i]), "Shift-F" + std::to_string(i + 1));
    }
    // A caron letter has no key of its own: its base and the caron key.
    EXPECT_EQ(KeyOf(Prog.Script, 974), "a+CTRL-Q");
    EXPECT_TRUE(UI.Messages.empty());
}

TEST_F(InstalledKeyboards, TypingGreekAndEsperantoThroughTheInstalledMaps) {
    Picture surface(600, 40);
    InputKeys keys;
    // Letters get their upper-case key-down code and other characters 0, so that no typed
    // character is taken for a function key.
    auto type = [&](const std::string& text) {
        for (char k : text) {
            keys.KeyDown(Prog.Script, k >= 'a' && k <= 'z' ? k - 32 : 0, 0, surface);
            keys.KeyPress(Prog.Script, static_cast<unsigned char>(k), surface);
        }
    };
    auto stack = [&] {
        return std::vector<CharNum>(Prog.Script.Field().CharStack.begin() + 1,
                                    Prog.Script.Field().CharStack.begin() + 1 + Prog.Script.Field().CharCount);
    };
    // Typing draws the characters on the surface, so the glyph file is opened before the first
    // key. This test uses the installed font and not the small one other tests build.
    Prog.Script.GlyphFile = RecordFile::Open(Prog.DataDir + "UTEXT.TEK", 49, RecordFile::Mode::Read);

    Prog.SourceCode = "NG";
    // Script and map have to change together: the map gives the numbers, while language and script
    // choose the rules applied to them.
    Prog.Script.CurrentScript = Prog.Script.Field().SourceScript = kScriptGreek;
    ASSERT_TRUE(LoadKeyMap(Prog.Script, kScriptGreek));
    // Both sigmas come from the key s: the first ends as 409 because a letter follows it, the last
    // stays 410.
    type("sas");
    EXPECT_EQ(stack(), (std::vector<CharNum>{409, 393, 410}));

    Prog.Script.Field().CharCount = 0;
    Prog.SourceCode = "ES";
    Prog.Script.CurrentScript = Prog.Script.Field().SourceScript = kScriptLatin;
    ASSERT_TRUE(LoadKeyMap(Prog.Script, kScriptLatin));
    type("e");
    keys.KeyDown(Prog.Script, kKeyF1 + 1, 0, surface); // F2: ĝ
    type("oc");
    // Ctrl+C composes the c just typed (61) into 176, the number F1 gives directly. The field
    // therefore holds e, the F2 character 178, o as 73, and 176.
    keys.KeyDown(Prog.Script, 'C', kCtrlMask, surface); // c with Ctrl+C: ĉ
    EXPECT_EQ(stack(), (std::vector<CharNum>{63, 178, 73, 176}));
    EXPECT_TRUE(UI.Messages.empty());
}

} // namespace
} // namespace wendra
