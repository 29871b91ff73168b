/*
 * Drives typed keys through InputKeys and compares the character numbers left in the input field.
 * A key goes through KeyDown, where function and control keys act, and then KeyPress, which brings
 * the typed character. The map turns it into a number, and the rules of the language may then
 * merge it with, or change, what stands before it. The fixture keeps one Latin map loaded
 * throughout and changes only language and script. The last two tests call the key translation and
 * the map lookup directly, without a field.
 */
#include "script/composition.h"

#include "platform/picture.h"
#include "script/keyboard_fixture.h"
#include "support/glyph_font.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// Letters by their character numbers.
constexpr CharNum S(char c) { return static_cast<CharNum>(c - 'a' + 59); }
// 'A' gives 1 and 'Z' 26, while S runs from 59 for 'a' to 84 for 'z'.
constexpr CharNum C(char c) { return static_cast<CharNum>(c - 'A' + 1); }

// A Latin field with the map a-z, A-Z, digits, the raise key ^, the double-acute key ", and a
// few keys for the scripts the language rules look at; every character has a glyph.
class CompositionTest : public ::testing::Test, public test::KeyboardFixture {
protected:
    // The font, the map and the accent table are written first, since LoadKeyMap reads the map
    // from disk. Clear comes last and gives the field its starting state.
    CompositionTest() : surface(600, 40) {
        test::TestGlyphFont font;
        for (int n = 1; n <= 2100; ++n) font.Add(static_cast<CharNum>(n), {".#", ".#"});
        font.Open(Prog, Dir.File("UTEXT.TEK"));

        std::vector<std::string> keys;
        // A map entry is the key followed by its number in four digits, so 'a' becomes a0059 and
        // '7' becomes 70034.
        for (char c = 'a'; c <= 'z'; ++c) keys.push_back(std::string(1, c) + FourDigits(S(c)));
        for (char c = 'A'; c <= 'Z'; ++c) keys.push_back(std::string(1, c) + FourDigits(C(c)));
        for (char c = '0'; c <= '9'; ++c) keys.push_back(std::string(1, c) + FourDigits(27 + c - '0'));
        for (const char* k : {"^0356", "\"0353", ",0038", ";0040", "[0409", "]0393", "{0369", "}1023", "<0375", "=0685",
                              "-0909", "_1097", "|1116", ">2000"})
            keys.push_back(k);
        // Function key entries stand in groups of twelve: plain keys from index 0, Shift from 12,
        // Ctrl from 24. F0000 leaves a key unbound.
        std::vector<std::string> fkeys(48, "F0000");
        fkeys[0] = "F0176";  // F1 ĉ
        fkeys[3] = "F0181";  // F4 ĵ
        fkeys[12] = "F0164"; // Shift-F1 Ĉ
        Dir.Write("LATINS.KMP", MapText(keys, fkeys));
        // Only e (63) and A (1) have accent records, so other Latin letters can be used to test a
        // missing accented form.
        Dir.Write("LATINS.DIA", "63,144,159,177,117,281,0,0,236,0,0,0\r\n"
                                "1,131,153,163,110,273,217,0,965,0,0,207\r\n");
        EXPECT_TRUE(LoadKeyMap(Prog.Script, kScriptLatin));
        Prog.Script.CurrentScript = kScriptLatin;
        Prog.Script.Field().SourceScript = kScriptLatin;
        Clear();
    }

    // A count of 0 is enough to empty the field, as Stack reads no further than the count.
    // Language, the digraph switches and the raw input state are left as they are.
    void Clear() {
        surface.Clear();
        Prog.Script.Field().CharCount = 0;
        Prog.Script.Field().InputFull = false;
        Prog.Script.Field().PenX = 100;
        Prog.Script.Field().PenY = 0;
    }
    // Sets the language and script without loading a map. The Latin map stays in use, which is why
    // it also holds keys for Greek, Thai, Lao and other characters.
    void Language(const std::string& code, int script = kScriptLatin) {
        Prog.SourceCode = code;
        Prog.Script.CurrentScript = script;
        Prog.Script.Field().SourceScript = script;
    }
    // Ordinary keys: a key-down that is not special, then the key press with the character.
    void Type(const std::string& keys) {
        for (char k : keys) {
            // Key-down codes: letters and digits as themselves, other keys none of the special ones.
            int code = k >= 'a' && k <= 'z' ? k - 32 : (k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9') ? k : 0;
            // The cast keeps bytes above 127 positive. A negative value would look to Press like
            // the absence of a key press.
            Press(code, k >= 'A' && k <= 'Z' ? kShiftMask : 0, static_cast<unsigned char>(k));
        }
    }
    // A key-down with its key press, as the front end delivers a real key.
    void Press(int keyCode, int shift = 0, int charCode = -1) {
        // With charCode left at -1 only the key-down is sent, which is how the tests deliver
        // function and control keys.
        Keys.KeyDown(Prog.Script, keyCode, shift, surface);
        if (charCode >= 0) Keys.KeyPress(Prog.Script, charCode, surface);
    }
    void Ctrl(char letter) { Press(letter, kCtrlMask); }
    std::vector<CharNum> Stack() const {
        // The stack counts its characters from 1, so slot 0 is skipped and the last one stands at
        // index CharCount.
        return {Prog.Script.Field().CharStack.begin() + 1,
                Prog.Script.Field().CharStack.begin() + 1 + Prog.Script.Field().CharCount};
    }

    Picture surface;
    InputKeys Keys;
};

TEST_F(CompositionTest, KeysBecomeCharactersOfTheMapAndAreDrawn) {
    Language("EN");
    Type("Huis 7");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{C('H'), S('u'), S('i'), S('s'), kCharBlank, 34}));
    EXPECT_FALSE(surface.IsBlank());
    EXPECT_EQ(UI.Beeps, 0);

    // A key without an entry beeps and adds nothing; Enter is the window's and adds nothing.
    Type("!\r");
    // Only one of the two keys beeps: '!' has no map entry, while Enter is passed over in silence.
    EXPECT_EQ(Prog.Script.Field().CharCount, 6);
    EXPECT_EQ(UI.Beeps, 1);
    // Backspace takes the last character back.
    Press(kKeyBackspace, 0, kKeyBackspace);
    EXPECT_EQ(Prog.Script.Field().CharCount, 5);
}

TEST_F(CompositionTest, FunctionKeysGiveTheirEntriesAtKeyDown) {
    Language("ES");
    // F1 takes entry 0 of the function keys and Shift-F1 entry 12, giving 176 and 164. F2 holds
    // 0000, so it beeps and adds nothing.
    Press(kKeyF1);
    Press(kKeyF1, kShiftMask);
    Press(kKeyF1 + 1); // F2 is unbound
    EXPECT_EQ(Stack(), (std::vector<CharNum>{176, 164}));
    EXPECT_EQ(UI.Beeps, 1);
    // A typed £ (163) shares its code with F4 but is a key of its own: the map has none.
    Press(0, kShiftMask, 163);
    EXPECT_EQ(Stack(), (std::vector<CharNum>{176, 164}));
    EXPECT_EQ(UI.Beeps, 2);
}

TEST_F(CompositionTest, DigraphsCombineWhileTyping) {
    struct Case {
        const char* Language;
        const char* Keys;
        std::vector<CharNum> Result;
    };
    // A pair leaves one character, and which one depends on the language: ae gives 96 under DE but
    // 116 under DU. In neue and aue the u follows another vowel, so under DU the u and e stay
    // apart. The EN cases show that the pairs are left alone there.
    const Case cases[] = {
        {"NL", "ij", {97}},
        {"NL", "IJ", {94}},
        {"NL", "wijn", {S('w'), 97, S('n')}},
        {"DE", "ae", {96}},
        {"DE", "oe", {127}},
        {"DE", "aa", {124}},
        {"DE", "Aa", {122}},
        {"DU", "ae", {116}},
        {"DU", "ue", {120}},
        {"DU", "neue", {S('n'), S('e'), S('u'), S('e')}},
        {"DU", "aue", {S('a'), S('u'), S('e')}},
        {"FR", "OE", {95}},
        {"FR", "coeur", {S('c'), 98, S('u'), S('r')}},
        {"EN", "ij", {S('i'), S('j')}},
        {"EN", "oe", {S('o'), S('e')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Language) + " " + c.Keys);
        Clear();
        Language(c.Language);
        Type(c.Keys);
        EXPECT_EQ(Stack(), c.Result);
    }
}

TEST_F(CompositionTest, SwedishWithTheAeSwitchOffKeepsAeButCombinesOe) {
    Language("ZW");
    // The switch covers ae only, so oe still becomes 119 with it off.
    Prog.Script.Subst.SubstAE = false;
    Type("ae");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{S('a'), S('e')}));
    Clear();
    Type("oe");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{119}));
}

TEST_F(CompositionTest, CtrlKSuspendsTheDigraphsUntilPressedAgain) {
    Language("NL");
    Ctrl('K');
    EXPECT_TRUE(Prog.Script.Keyboard.RawInput);
    Type("ij");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{S('i'), S('j')}));
    Ctrl('K');
    EXPECT_FALSE(Prog.Script.Keyboard.RawInput);
    // Characters typed while the digraphs were suspended stay separate. Only the new pair is
    // merged, so the field holds i, j and 97.
    Type("ij");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{S('i'), S('j'), 97}));
}

TEST_F(CompositionTest, JapaneseHepburnBecomesKunrei) {
    Language("JA");
    struct Case {
        const char* Keys;
        const char* Result;
    };
    // The spelling is rewritten as keys arrive: sh loses its h, and m turns into n before b, p or
    // another m, so shimbun ends as sinbun. A capital is kept through the change (Ji gives Zi),
    // and su checks that a spelling already right is left alone.
    const Case cases[] = {
        {"shi", "si"},    {"tsu", "tu"}, {"sho", "syo"},     {"kamba", "kanba"}, {"shimbun", "sinbun"},
        {"cha", "tya"},   {"chi", "ti"}, {"Cha", "Tya"},     {"ja", "zya"},      {"Ji", "Zi"},
        {"fuji", "huzi"}, {"Fu", "Hu"},  {"tempo", "tenpo"}, {"mma", "nma"},     {"su", "su"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        Clear();
        Type(c.Keys);
        std::vector<CharNum> expected;
        // The expected text is turned into numbers letter by letter. Capitals sort before small
        // letters in the character code, so one comparison picks between S and C.
        for (const char* p = c.Result; *p; ++p) expected.push_back(*p >= 'a' ? S(*p) : C(*p));
        EXPECT_EQ(Stack(), expected);
    }
}

TEST_F(CompositionTest, GreekSigmaIsFinalUntilALetterFollows) {
    Language("NG", kScriptGreek);
    // The key is bound to 409, but with nothing after it the field gets 410. The next letter, 393,
    // turns it back to 409, while a blank or a comma leaves 410 standing.
    Type("["); // σ
    EXPECT_EQ(Stack(), (std::vector<CharNum>{410}));
    Type("]"); // α
    EXPECT_EQ(Stack(), (std::vector<CharNum>{409, 393}));
    Clear();
    Type("[ ");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{410, kCharBlank}));
    Clear();
    Type("[,");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{410, 38}));
    // The separate mark before a capital vowel gives the vowel with the mark; 375 loses it.
    Clear();
    // Four keys leave two characters: the mark 1023 with 369 becomes 613, and the mark before 375
    // is dropped.
    Type("}{}<");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{613, 375}));
}

TEST_F(CompositionTest, AccentKeysComposeTheLastLetter) {
    Language("FR");
    // With no letter to compose, the accent key beeps and the field stays empty.
    Ctrl('A');
    EXPECT_EQ(UI.Beeps, 1);
    EXPECT_EQ(Prog.Script.Field().CharCount, 0);

    Type("e");
    Ctrl('A');
    EXPECT_EQ(Stack(), (std::vector<CharNum>{144}));
    Type("b");
    Ctrl('A'); // b has no acute form
    EXPECT_EQ(Stack(), (std::vector<CharNum>{144, S('b')}));
    EXPECT_EQ(UI.Beeps, 2);
    Ctrl('Z'); // a control key without a meaning
    EXPECT_EQ(UI.Beeps, 3);
    EXPECT_EQ(Prog.Script.Field().CharCount, 2);

    Clear();
    Type("A");
    // Ctrl+T takes the eleventh column of the record of A (207), and Ctrl+Q the eighth of the
    // record of e (236).
    Ctrl('T');
    Type("e");
    Ctrl('Q');
    EXPECT_EQ(Stack(), (std::vector<CharNum>{207, 236}));
}

TEST_F(CompositionTest, ModernGreekAccentKeysUseTheTildeColumn) {
    Language("NG", kScriptGreek);
    // The first and last columns hold different numbers, so the result shows which was read:
    // Ctrl+A gives 600 here, not the 500 it would take from the first column.
    Dir.Write("GREEKS.DIA", "393,500,0,0,0,0,0,0,600\r\n");
    Type("]");
    Ctrl('A');
    EXPECT_EQ(Stack(), (std::vector<CharNum>{600}));
}

TEST_F(CompositionTest, RaiseKeyRaisesDigitsAndLowersRaisedOnes) {
    Language("EN");
    // The digit 3 is 30. The first press of the raise key turns it into 103 and the second into
    // the lowered 52, with the count unchanged. A letter without a raised form, such as x, keeps
    // its place and the key's own character 356 follows it.
    Type("3^");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{103}));
    Type("^");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{52}));
    Clear();
    Type("n^x^");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{1250, S('x'), 356}));
    Clear();
    Type("^");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{356}));
}

TEST_F(CompositionTest, DoubleAcuteKeyAfterOAndU) {
    Language("HO");
    // After o, u, O and U the key replaces the letter by its double-acute form. After a it has
    // nothing to combine with and is added as 353.
    Type("o\"u\"O\"U\"a\"");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{335, 336, 332, 333, S('a'), 353}));
}

TEST_F(CompositionTest, ThaiAndLaoDoubledVowelSigns) {
    Language("TH", kScriptThai);
    // Two 685 become the single 1009 under TH, and two 909 become 950 under LO. Under EN the same
    // key typed twice leaves both signs in the field.
    Type("==");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{1009}));
    Clear();
    Language("LO", kScriptLao);
    Type("--");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{950}));
    // Other languages keep both.
    Clear();
    Language("EN");
    Type("==");
    EXPECT_EQ(Stack(), (std::vector<CharNum>{685, 685}));
}

TEST_F(CompositionTest, ShapedScriptsAppendTheTypedCharacterAsItIs) {
    for (auto [code, script, key, number] :
         {std::tuple{"HE", kScriptHebrew, '_', 1097}, std::tuple{"PE", kScriptArabic, '|', 1116},
          std::tuple{"SA", kScriptDevanagari, '>', 2000}}) {
        // The field keeps the number from the map for these scripts too, with no joined or
        // positional form put in its place.
        SCOPED_TRACE(code);
        Clear();
        Language(code, script);
        Type(std::string(1, key));
        EXPECT_EQ(Stack(), (std::vector<CharNum>{static_cast<CharNum>(number)}));
    }
}

TEST_F(CompositionTest, SixtyCharactersFillTheFieldUntilABackspace) {
    Language("EN");
    // Five presses more than the field holds: they must neither raise the count above 60 nor clear
    // InputFull.
    for (int i = 0; i < 65; ++i) Press('A', 0, 'a');
    EXPECT_EQ(Prog.Script.Field().CharCount, 60);
    EXPECT_TRUE(Prog.Script.Field().InputFull);
    Press(kKeyF1); // special keys are refused too
    Ctrl('A');
    EXPECT_EQ(Prog.Script.Field().CharCount, 60);

    // Backspace has to work in a full field and lift InputFull, otherwise no key could follow. One
    // more letter then brings the count back to 60 and sets the flag again.
    Press(kKeyBackspace, 0, kKeyBackspace);
    EXPECT_FALSE(Prog.Script.Field().InputFull);
    EXPECT_EQ(Prog.Script.Field().CharCount, 59);
    Press('B', 0, 'b');
    EXPECT_EQ(Prog.Script.Field().CharCount, 60);
    EXPECT_EQ(Stack().back(), S('b'));
    EXPECT_TRUE(Prog.Script.Field().InputFull);
}

TEST(TranslateKeyDown, SpecialKeysGetTheirCodes) {
    test::KeyboardFixture f;
    struct Case {
        int Key, Shift;
        bool Ordinary;
        int Code;
    };
    // F1 to F12 (112 to 123) become 160 to 171, and Shift adds 12, up to 183. Ctrl with a letter
    // gives its place in the alphabet, 1 to 26. Other keys are ordinary and keep their code,
    // including Ctrl with a digit or function key and Ctrl with Shift.
    const Case cases[] = {
        {112, 0, false, 160},
        {123, 0, false, 171},
        {112, kShiftMask, false, 172},
        {123, kShiftMask, false, 183},
        {'A', kCtrlMask, false, 1},
        {'Z', kCtrlMask, false, 26},
        {'A', 0, true, 'A'},
        {'A', kShiftMask, true, 'A'},
        {112, kCtrlMask, true, 112},
        {'1', kCtrlMask, true, '1'},
        {'A', kShiftMask | kCtrlMask, true, 'A'},
        {8, 0, true, 8},
        {13, 0, true, 13},
        {124, 0, true, 124},
    };
    for (const Case& c : cases) {
        // The code is changed in place, so the call gets a copy and the case keeps the original
        // key for the failure text.
        int code = c.Key;
        EXPECT_EQ(TranslateKeyDown(f.Prog.Script, code, c.Shift), c.Ordinary) << c.Key << " " << c.Shift;
        EXPECT_EQ(code, c.Code) << c.Key << " " << c.Shift;
    }
    EXPECT_FALSE(f.Prog.Script.Keyboard.RawInput);
    int k = 'K';
    // The translation itself flips RawInput for Ctrl+K, besides returning 11. The Ctrl+A and
    // Ctrl+Z cases above left it off.
    EXPECT_FALSE(TranslateKeyDown(f.Prog.Script, k, kCtrlMask));
    EXPECT_EQ(k, 11);
    EXPECT_TRUE(f.Prog.Script.Keyboard.RawInput);
}

TEST(KeyToChar, BlankEnterFunctionAndOrdinaryKeys) {
    test::KeyboardFixture f;
    std::vector<std::string> fkeys(48, "F0000");
    // The entry index is the code minus 160: 171 reads index 11, 183 index 23 and 195 index 35.
    // The numbers 183 and 171 are crossed on purpose, so returning the code itself would fail.
    fkeys[11] = "F0183";
    fkeys[23] = "F0171";
    fkeys[35] = "F0999"; // Ctrl-F12, the entry of the code 195
    // The literal is split after \xe9 because a hex escape takes in all hex digits that follow,
    // and would swallow the 0144. The key 'a' appears twice to show that the later entry is not
    // used.
    f.Dir.Write("LATINS.KMP", test::KeyboardFixture::MapText({"a0059", "a0060",
                                                              "\xe9"
                                                              "0144"},
                                                             fkeys));
    ASSERT_TRUE(LoadKeyMap(f.Prog.Script, kScriptLatin));
    EXPECT_EQ(KeyToChar(f.Prog.Script, ' '), kCharBlank);
    EXPECT_EQ(KeyToChar(f.Prog.Script, 13), kCharLineBreak);
    EXPECT_EQ(KeyToChar(f.Prog.Script, 'a'), 59); // the first entry of a key counts
    EXPECT_EQ(KeyToChar(f.Prog.Script, 0xe9), 144);
    EXPECT_EQ(KeyToChar(f.Prog.Script, 171), 183);
    EXPECT_EQ(KeyToChar(f.Prog.Script, 183), 171);
    EXPECT_EQ(KeyToChar(f.Prog.Script, 195), 999);
    EXPECT_EQ(KeyToChar(f.Prog.Script, 'b'), 0);
    // Typed characters with those codes are keys of the map (here: none), not function keys.
    EXPECT_EQ(KeyToChar(f.Prog.Script, 171, KeySource::Typed), 0);
    EXPECT_EQ(KeyToChar(f.Prog.Script, 0xe9, KeySource::Typed), 144);
    // A code beyond one byte matches no key and gives 0.
    EXPECT_EQ(KeyToChar(f.Prog.Script, 300), 0);
}

} // namespace
} // namespace wendra
