#include "script/marks.h"

#include "script/composition.h"
#include "script/script_field_fixture.h"
#include "script/script_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wendra {
namespace {

using test::KeyStep;

constexpr CharNum kKoKai = 639;
constexpr CharNum kThoThahan = 652; // a consonant with a tail below: lower signs sit lower
constexpr CharNum kSaraI = 690;
constexpr CharNum kSaraU = 695;
constexpr CharNum kSaraAm = 694;
constexpr CharNum kMaiEk = 697;
constexpr CharNum kSaraA = 683;
constexpr CharNum kLaoKo = 900;
constexpr CharNum kLaoSaraAm = 951;
constexpr CharNum kLaoMaiEk = 921;

class MarksTest : public test::ScriptFieldTest {
protected:
    void Steps(const std::vector<KeyStep>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Key(steps[i].Key);
            EXPECT_EQ(Stack(), steps[i].Stack) << "after key " << i + 1 << " ('" << steps[i].Key << "')";
        }
    }
    // The one glyph pixel set on the surface (the caret is blue).
    std::pair<int, int> OnlyPixel() const {
        std::vector<std::pair<int, int>> set;
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x)
                if (surface.Point(x, y) == PaletteColour(0)) set.emplace_back(x, y);
        EXPECT_EQ(set.size(), 1u);
        if (set.size() != 1) return {-1, -1};
        return set.empty() ? std::pair<int, int>{-1, -1} : set.front();
    }
    int GlyphPixels() const {
        int n = 0;
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x) n += surface.Point(x, y) == PaletteColour(0);
        return n;
    }
    int PenPixelX() const { return static_cast<int>(std::lround(Prog.Script.Field().PenX / Prog.PixelSize)); }
    int PenPixelY() const { return static_cast<int>(std::lround(Prog.Script.Field().PenY / Prog.PixelSize)); }
    // Every glyph is one pixel at column 2, row 1.
    void OnePixelGlyphs(std::initializer_list<CharNum> chars) {
        for (CharNum c : chars) font.Add(c, {".#"});
    }
};

// Thai signs land on the consonant before them: x left of the pen, y above (negative) or below
// it; the pen does not move for a sign.
TEST_F(MarksTest, ThaiSignsSitOnTheirConsonant) {
    OnePixelGlyphs({kKoKai, kThoThahan, kSaraI, kSaraU, kSaraAm, kMaiEk});
    Start("TH", kScriptThai,
          {{'k', kKoKai}, {'t', kThoThahan}, {'i', kSaraI}, {'u', kSaraU}, {'m', kSaraAm}, {'1', kMaiEk}});
    struct Case {
        const char* Keys;
        int X, Y;
        const char* Why;
    };
    const Case cases[] = {
        {"ki", 10, -20, "an upper vowel"},
        {"k1", 5, -22, "a tone mark on the consonant"},
        {"ki1", 5, -30, "a tone mark over an upper vowel, 30 pixels up"},
        {"ku", 9, 3, "a lower vowel"},
        {"tu", 9, 5, "a lower vowel under a consonant with a tail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        Clear();
        const std::string keys = c.Keys;
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) Key(keys[i]);
        surface.Clear();
        const int penX = PenPixelX();
        Key(keys.back());
        EXPECT_EQ(Stack().size(), keys.size());
        EXPECT_EQ(OnlyPixel(), std::make_pair(penX - c.X + 2, PenPixelY() + c.Y + 1));
        EXPECT_EQ(PenPixelX(), penX) << "a sign does not move the pen";
    }
}

// Sara am is drawn as its two parts: the nikhahit on the consonant where an upper vowel sits,
// and sara aa after it, which moves the pen; a tone mark after it stands above the nikhahit.
// Typed in either order (tone mark first, as the desktop's layout sends it), the field holds
// consonant, sara am, tone mark.
TEST_F(MarksTest, SaraAmDrawsTheNikhahitOnTheConsonantAndSpacesAsSaraAa) {
    constexpr CharNum kNikhahit = 1249;
    OnePixelGlyphs({kKoKai, kSaraAm, kMaiEk, kNikhahit});
    Start("TH", kScriptThai, {{'k', kKoKai}, {'m', kSaraAm}, {'1', kMaiEk}});
    auto inkAt = [&](int x, int y) { return surface.Point(x, y) == PaletteColour(0); };
    Key('k');
    surface.Clear();
    const int penX = PenPixelX(), penY = PenPixelY();
    Key('m');
    EXPECT_EQ(GlyphPixels(), 2);
    EXPECT_TRUE(inkAt(penX - 10 + 2, penY - 20 + 1)) << "the nikhahit on the consonant";
    EXPECT_TRUE(inkAt(penX + 2, penY + 1)) << "sara aa at the pen";
    EXPECT_EQ(PenPixelX(), penX + 3) << "sara aa's width and two";
    surface.Clear();
    Key('1');
    EXPECT_EQ(OnlyPixel(), std::make_pair(penX + 3 - 12 + 2, penY - 26 + 1));
    EXPECT_EQ(Stack(), (CharText{kKoKai, kSaraAm, kMaiEk}));

    for (const char* keys : {"km1", "k1m"}) {
        SCOPED_TRACE(keys);
        Clear();
        for (const char* k = keys; *k; ++k) Key(*k);
        EXPECT_EQ(Stack(), (CharText{kKoKai, kSaraAm, kMaiEk}));
        EXPECT_EQ(UI.Beeps, 0);
        const int drawn = GlyphPixels();
        EXPECT_EQ(drawn, 4);
        // Backspace takes the tone mark, then sara am with its nikhahit; the consonant stays.
        Key('\b');
        EXPECT_EQ(GlyphPixels(), 3);
        Key('\b');
        EXPECT_EQ(GlyphPixels(), 1);
        EXPECT_EQ(Stack(), (CharText{kKoKai}));
    }
}

// Signs that cannot follow the character before them beep and are not stacked.
TEST_F(MarksTest, InvalidThaiSignsBeepAndAreNotStacked) {
    Start("TH", kScriptThai, {{'k', kKoKai}, {'i', kSaraI}, {'a', kSaraA}, {'e', 685}, {'o', 686}, {'1', kMaiEk}});
    struct Case {
        const char* Keys;
        CharText Stack;
        int Beeps;
    };
    const Case cases[] = {
        {"i", {}, 1},                         // an upper vowel with nothing before it
        {" i", {722}, 1},                     // after a blank
        {"kia", {kKoKai, kSaraI}, 1},         // sara a after an upper vowel
        {"eo", {685}, 1},                     // two leading vowels
        {"ee", {1009}, 0},                    // two sara e are sara ae
        {"k1a", {kKoKai, kMaiEk, kSaraA}, 0}, // sara a after a tone mark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        Clear();
        const int before = UI.Beeps;
        for (const char* k = c.Keys; *k; ++k) Key(*k);
        EXPECT_EQ(Stack(), c.Stack);
        EXPECT_EQ(UI.Beeps - before, c.Beeps);
    }
}

TEST_F(MarksTest, LaoTopMarks) {
    OnePixelGlyphs({kLaoKo, kLaoSaraAm, kLaoMaiEk, 939});
    Start("LO", kScriptLao, {{'k', kLaoKo}, {'m', kLaoSaraAm}, {'1', kLaoMaiEk}, {'a', 939}});
    Key('1');
    EXPECT_EQ(Stack(), CharText{});
    EXPECT_EQ(UI.Beeps, 1) << "a top mark as the first character";
    // After a character of none of the listed kinds (the vowel sara aa, a blank) the mark sits
    // as over a consonant, not at the top edge of the field.
    const std::pair<const char*, int> cases[] = {{"k", -22}, {"km", -28}, {"a", -22}, {" ", -22}};
    for (auto [keys, y] : cases) {
        Clear();
        for (const char* k = keys; *k; ++k) Key(*k);
        surface.Clear();
        const int penX = PenPixelX();
        Key('1');
        EXPECT_EQ(OnlyPixel(), std::make_pair(penX - 8 + 2, PenPixelY() + y + 1)) << keys;
    }
}

// Erasing a sign clears the pixels it shares with its consonant; the consonant is drawn again.
TEST_F(MarksTest, DeletingASignRedrawsItsConsonant) {
    // The sign's pixel lands on the consonant's: 10 left and 20 up from the pen, at column 9 and
    // row 21 of its cell, is the consonant's column 2, row 1 three pixels back.
    std::vector<std::string> sign(20, "");
    sign.push_back("........#");
    font.Add(kSaraI, sign);
    font.Add(kKoKai, {".#"});
    font.Add(kLaoKo, {".#"});
    font.Add(912, sign);
    Start("TH", kScriptThai, {{'k', kKoKai}, {'i', kSaraI}, {'l', kLaoKo}, {'j', 912}});
    Key('k');
    const auto consonant = OnlyPixel();
    Key('i');
    Key('\b');
    EXPECT_EQ(Stack(), CharText{kKoKai});
    EXPECT_EQ(OnlyPixel(), consonant);
    Key('\b');
    EXPECT_EQ(GlyphPixels(), 0);
    EXPECT_EQ(Prog.Script.Field().PenX, 30 * Prog.PixelSize) << "the pen is back where the word began";
}

// Devanagari conjuncts compose from the consonants typed one after the other; a backspace gives
// back the consonant the conjunct was made from; the no-join key keeps two consonants apart.
TEST_F(MarksTest, DevanagariConjunctsComposeAndDecompose) {
    Start("SA", kScriptDevanagari,
          {{'k', 2000}, {'G', 2004}, {'s', 2030}, {'t', 2015}, {'r', 2026}, {'y', 2025}, {'/', 1985}});
    struct Row {
        const char* Name;
        std::vector<KeyStep> Steps;
    };
    const Row rows[] = {
        {"ksa", {{'k', {2000}}, {'s', {2052}}, {'\b', {2000}}, {'\b', {}}}},
        {"ka and sa kept apart", {{'k', {2000}}, {'/', {2000}}, {'s', {2000, 2030}}, {'\b', {2000}}}},
        {"ka ka kept apart", {{'k', {2000}}, {'/', {2000}}, {'k', {2000, 2000}}, {'k', {2000, 2033}}}},
        {"ktra", {{'k', {2000}}, {'t', {2038}}, {'r', {2040}}, {'\b', {2038}}, {'\b', {2000}}, {'\b', {}}}},
        {"nka", {{'G', {2004}}, {'k', {2066}}, {'\b', {2004}}, {'\b', {}}}},
        {"nkya", {{'G', {2004}}, {'k', {2066}}, {'y', {2073}}, {'\b', {2066}}, {'\b', {2004}}}},
        {"nkta", {{'G', {2004}}, {'k', {2066}}, {'t', {2068}}, {'y', {2070}}, {'\b', {2068}}, {'\b', {2066}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Clear();
        Steps(row.Steps);
    }
    Clear();
    EXPECT_EQ(Prog.Script.Field().CharCount, 0);
    DeleteDevanagari(Prog.Script, 2066, false, surface);
    EXPECT_EQ(Prog.Script.Field().CharCount, 0) << "never below zero";
}

// Letters that arrive as themselves (a desktop layout, an input method) write a conjunct with a
// virama between its consonants; the field composes it as typing the consonants does, and keeps
// a virama that joins nothing.
TEST_F(MarksTest, ConjunctsWrittenWithAViramaComposeInTheField) {
    Start("SA", kScriptDevanagari, {});
    struct Case {
        const char* Name;
        CharText Letters, Stack;
    } cases[] = {
        {"ksa", {2000, 1999, 2030}, {2052}},
        {"naksatra", {2019, 2000, 1999, 2030, 2015, 1999, 2026}, {2019, 2052, 2015, 1999, 2026}},
        {"ktra", {2000, 1999, 2015, 1999, 2026}, {2040}},
        {"a virama at the start", {1999, 2000}, {1999, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Clear();
        for (CharNum n : c.Letters) ComposeChar(Prog.Script, n, surface);
        EXPECT_EQ(Stack(), c.Stack);
    }
}

// ṅa then ka: the ka sits 16 pixels back and 15 lower under the ṅa, and the pen stays where the
// ṅa left it.
TEST_F(MarksTest, DevanagariPartsAreDrawnUnderTheLetterBefore) {
    font.Add(2004, {"", "", "", "", ".#"}, 5);
    font.Add(2067, {".#"});
    Start("SA", kScriptDevanagari, {{'k', 2000}, {'G', 2004}});
    Key('G');
    const double pen = Prog.Script.Field().PenX;
    const int penX = PenPixelX();
    surface.Clear();
    Key('k');
    EXPECT_EQ(Prog.Script.Field().PenX, pen);
    const int cellX = penX - 7; // the ṅa's cell: its width 5 + 2 back
    EXPECT_EQ(surface.Point(cellX + 2, PenPixelY() + 5), PaletteColour(0)) << "the ṅa";
    EXPECT_EQ(surface.Point(penX - 16 + 2, PenPixelY() + 15 + 1), PaletteColour(0)) << "the ka under it";
}

// The no-join key belongs to the field it was typed in.
TEST_F(MarksTest, TheNoJoinKeyHoldsForItsOwnFieldOnly) {
    Start("SA", kScriptDevanagari, {{'k', 2000}, {'/', 1985}});
    Picture other(400, 60);
    Key('/');
    EXPECT_EQ(Stack(), CharText{});
    EXPECT_EQ(UI.Beeps, 0) << "the key is no character, not even in an empty field";
    Key('k');
    Key('/');
    Clear();
    Key('k', &other);
    Key('k', &other);
    EXPECT_EQ(Stack(), CharText{2033});
}

// Deleting the only letter of a word leaves an empty field, in every script.
TEST_F(MarksTest, DeletingTheOnlyLetterLeavesAnEmptyField) {
    struct Case {
        const char* Language;
        int Script;
        CharNum Letter;
    };
    const Case cases[] = {
        {"EN", kScriptLatin, 59},    {"NG", kScriptGreek, 409},       {"HE", kScriptHebrew, 1095},
        {"PE", kScriptArabic, 1502}, {"PE", kScriptArabic, 1500},     {"TH", kScriptThai, kKoKai},
        {"LO", kScriptLao, kLaoKo},  {"SA", kScriptDevanagari, 2000}, {"SA", kScriptDevanagari, 2052},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Language) + " " + std::to_string(c.Letter));
        Start(c.Language, c.Script, {{'x', c.Letter}});
        Key('x');
        EXPECT_EQ(Prog.Script.Field().CharCount, 1);
        Key('\b');
        EXPECT_EQ(Prog.Script.Field().CharCount, 0);
        EXPECT_EQ(GlyphPixels(), 0);
    }
}

TEST(Marks, ConjunctsAreWrittenAsTheirLetters) {
    const std::pair<CharNum, CharText> cases[] = {
        {2052, {2000, 1999, 2030}},
        {2040, {2000, 1999, 2015, 1999, 2026}},
        {2070, {2004, 1999, 2000, 1999, 2015, 1999, 2025}},
        {2034, {2000, 1999}},
        {2000, {2000}},
    };
    for (const auto& [c, letters] : cases) {
        CharText out;
        AppendDevanagariLetters(c, out);
        EXPECT_EQ(out, letters) << c;
        EXPECT_EQ(DevanagariTypedForms(out), (c == 2034 ? letters : CharText{c})) << "and back";
    }
}

} // namespace
} // namespace wendra

namespace wendra {
namespace {

// A result line draws its characters without stacking them: a sign still sits on the letter
// drawn just before it, and is refused where nothing was drawn before it.
TEST_F(MarksTest, SignsOnALineDrawnWithoutTypingSitOnTheLetterBefore) {
    font.Add(kKoKai, {".#"});
    font.Add(kMaiEk, {".#"});
    Start("EN", kScriptThai, {});
    AppendChar(Prog.Script, kKoKai, surface);
    surface.Clear();
    const int penX = PenPixelX();
    AppendChar(Prog.Script, kMaiEk, surface);
    EXPECT_FALSE(Prog.Script.Field().NotDrawn);
    EXPECT_EQ(OnlyPixel(), std::make_pair(penX - 5 + 2, PenPixelY() - 22 + 1));
    Clear();
    AppendChar(Prog.Script, kMaiEk, surface);
    EXPECT_TRUE(Prog.Script.Field().NotDrawn) << "a new line starts without a letter";
}

} // namespace
} // namespace wendra

namespace wendra {
namespace {

// A marked-up text is drawn with the placement typing uses: the tone mark over its consonant,
// a conjunct from its parts.
TEST_F(MarksTest, MarkupIsDrawnWithTheSamePlacement) {
    font.Add(kKoKai, {".#"});
    font.Add(kMaiEk, {".#"});
    Start("EN", kScriptThai, {});
    const int penX = PenPixelX();
    const int penY = PenPixelY();
    RenderMarkup(Prog.Script, "\\T#00639#00697\r", surface);
    // The consonant at the pen; the tone mark 5 back from the pen after the consonant (its width
    // 1 + 2) and 22 up.
    EXPECT_EQ(surface.Point(penX + 2, penY + 1), PaletteColour(0)) << "the consonant";
    EXPECT_EQ(surface.Point(penX + 3 - 5 + 2, penY + 1 - 22), PaletteColour(0)) << "the tone mark";
    EXPECT_EQ(GlyphPixels(), 2);
}

} // namespace
} // namespace wendra
