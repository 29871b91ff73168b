#include "script/shaping.h"

#include "script/script_field_fixture.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using test::KeyStep;

class ShapingTest : public test::ScriptFieldTest {
protected:
    void Steps(const std::vector<KeyStep>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Key(steps[i].Key);
            EXPECT_EQ(Stack(), steps[i].Stack) << "after key " << i + 1 << " ('" << steps[i].Key << "')";
        }
    }
};

// Hebrew: ש ל ו ם, typed and deleted; mem ends the word in its final form, and a letter before
// which the word now ends takes its final form again.
TEST_F(ShapingTest, HebrewFinalFormsAppearAndRevert) {
    Start("HE", kScriptHebrew, {{'s', 1110}, {'l', 1097}, {'w', 1090}, {'m', 1098}, {'k', 1095}});
    Steps({{'s', {1110}},
           {'l', {1110, 1097}},
           {'w', {1110, 1097, 1090}},
           {'m', {1110, 1097, 1090, 1099}},
           {' ', {1110, 1097, 1090, 1099, 722}},
           {'\b', {1110, 1097, 1090, 1099}},
           {'k', {1110, 1097, 1090, 1098, 1096}},
           {'\b', {1110, 1097, 1090, 1099}},
           {'\b', {1110, 1097, 1090}},
           {'\b', {1110, 1097}},
           {'\b', {1110}},
           {'\b', {}}});
    // A word of kaf and lamed loses the lamed: the kaf that now ends it is final, as typed.
    Clear();
    Steps({{'k', {1096}}, {'l', {1095, 1097}}, {'\b', {1096}}, {'\b', {}}});
    EXPECT_EQ(Prog.Script.Field().PenX, RightToLeftStart(Prog.Script, surface)) << "the pen is back at the start";
}

// Persian keys (the map's codes 1502, 1504, 1505 are beh, teh, theh) give initial, medial and
// final forms while typing, and the neighbour is re-formed on each backspace.
TEST_F(ShapingTest, PersianLettersTakeInitialMedialAndFinalForms) {
    Start("PE", kScriptArabic, {{'f', 1502}, {'j', 1504}, {'e', 1505}, {'v', 1512}, {'n', 1510}, {'B', 1501}});
    Steps({{'f', {1116}},
           {'j', {1119, 1121}},
           {'e', {1119, 1122, 1125}},
           {'\b', {1119, 1121}},
           {'\b', {1116}},
           {'\b', {}}});
    Clear();
    // Dal does not join the letter after it; reh joins the one before it; the non-joiner keeps
    // the next letter apart.
    Steps({{'n', {1142}}, {'f', {1142, 1116}}, {'v', {1142, 1119, 1140}}});
    Clear();
    Steps({{'f', {1116}}, {'B', {1116, 1501}}, {'j', {1116, 1501, 1120}}});
}

// Ligatures are made while typing and split by a backspace into their first letter.
TEST_F(ShapingTest, LigaturesAreMadeAndSplit) {
    Start("PE", kScriptArabic, {{'f', 1502}, {'g', 1527}, {'h', 1500}, {'l', 1528}, {'a', 1516}});
    Steps({{'g', {1186}}, {'h', {1243}}, {'\b', {1186}}, {'\b', {}}});
    Clear();
    Steps({{'f', {1116}}, {'g', {1119, 1187}}, {'h', {1119, 1244}}, {'\b', {1119, 1187}}, {'\b', {1116}}});
    Clear();
    Steps({{'f', {1116}}, {'l', {1348}}, {'f', {1351, 1117}}, {'\b', {1348}}, {'\b', {1116}}});
    Clear();
    Steps({{'a', {1150}}, {'l', {1350}}, {'\b', {1150}}});
    Clear();
    // Meem between two letters and alef: the meem-alef ligature; its backspace keeps the meem.
    Steps({{'f', {1116}}, {'l', {1348}}, {'l', {1351, 1191}}, {'h', {1351, 1347}}, {'\b', {1351, 1191}}});
}

// Joined letters touch: the pen moves by the glyph's width only after a letter that joins the
// next, and by width + 2 after one that does not.
TEST_F(ShapingTest, JoinedLettersTouchOnTheSurface) {
    font.Add(1119, {".####"});
    font.Add(1121, {".####"});
    font.Add(1142, {".####"});
    font.Add(1120, {".####"});
    Start("PE", kScriptArabic, {{'f', 1502}, {'j', 1504}, {'n', 1510}});
    const int ps = Prog.PixelSize;
    const double start = Prog.Script.Field().PenX;
    Key('f');
    Key('j');
    EXPECT_EQ(Prog.Script.Field().PenX, start - 8 * ps) << "two joined letters of width 4";
    Clear();
    Key('n');
    Key('j');
    EXPECT_EQ(Prog.Script.Field().PenX, start - 4 * ps - 6 * ps) << "dal keeps the gap after it";
}

// The shaping rules on a text and on the field give the same forms (mkdata stores the first).
TEST_F(ShapingTest, TypedFormsOfATextAreThoseTheFieldGives) {
    Start("PE", kScriptArabic,
          {{'f', 1116}, {'j', 1120}, {'g', 1186}, {'h', 1114}, {'l', 1190}, {'k', 1182}, {' ', kCharBlank}});
    const std::string keys = "kfjhl gh lf kgl";
    CharText letters;
    for (char k : keys) {
        Key(k);
        letters.push_back(KeyToChar(Prog.Script, static_cast<unsigned char>(k), KeySource::Typed));
    }
    EXPECT_EQ(Stack(), ArabicTypedForms(letters));
}

// The rules after a backspace work on a plain text as on the field: each case is a text after
// its last letter was taken off, that letter, and the text the rules leave.
TEST(Shaping, TheRulesAfterADeleteReformAPlainText) {
    struct Case {
        bool Arabic;
        CharText Text;
        CharNum Removed;
        CharText Expected;
    };
    const Case cases[] = {
        {false, {1110, 1097, 1090, 1098}, 1096, {1110, 1097, 1090, 1099}}, // mem ends the word: final
        {false, {1110}, 1097, {1110}},                                     // shin has no final form
        {false, {}, 1110, {}},
        {true, {1119, 1122}, 1125, {1119, 1121}}, // medial teh ends the word: final
        {true, {1119}, 1121, {1116}},             // initial beh alone again
        {true, {}, 1243, {1186}},                 // lam-alef gives back its lam
        {true, {1119}, 1244, {1119, 1187}},       // final lam-alef gives back a final lam
        {true, {1351}, 1347, {1351, 1191}},       // meem-alef keeps the meem
        {true, {1351}, 1117, {1348}},             // joined beh-meem no longer joins
        {true, {1142}, 1116, {1142}},             // dal does not join: nothing to undo
    };
    for (const Case& c : cases) {
        CharText text = c.Text;
        TextFormStack stack(text);
        if (c.Arabic)
            ShapeArabicAfterDelete(stack, c.Removed);
        else
            ShapeHebrewAfterDelete(stack);
        EXPECT_EQ(text, c.Expected) << "removed " << c.Removed;
    }
}

TEST(Shaping, PersianKeysAndLettersAndTheirUnicodeLetters) {
    EXPECT_EQ(FromPersianKey(1503), 1221) << "peh";
    EXPECT_EQ(FromPersianKey(1501), 1501) << "the non-joiner stays";
    EXPECT_EQ(FromPersianKey(1116), 1116);
    EXPECT_EQ(ArabicBaseOfLetter(U'\u06A9'), 1231) << "keheh";
    EXPECT_EQ(ArabicLettersOf(1125), U"\u062B") << "theh in its final form";
    EXPECT_EQ(ArabicLettersOf(1243), U"\u0644\u0627") << "lam-alef";
    EXPECT_EQ(ArabicLettersOf(1097), U"") << "not Arabic script";
}

} // namespace
} // namespace wendra
