/*
 * Tests the text field from glyph records up to wrapped markup, by comparing pixels, pen position
 * and character stack. LoadGlyph fetches a glyph through the cache and sets GlyphWidth, and
 * DrawGlyph then draws or erases the glyph loaded last, so the order of the two calls matters.
 * TypeChar and DeleteLast build on them and keep picture, pen and stack in step; RenderMarkup does
 * the same for whole texts, word by word. The state lives in one TextField that the tests set and
 * read directly, with the pen in twips and the pictures in pixels.
 */
#include "script/text_field.h"

#include "platform/environment.h"
#include "platform/picture.h"
#include "platform/record_file.h"
#include "platform/session.h"
#include "support/fake_shell.h"
#include "support/glyph_font.h"
#include "support/pixel_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wendra {
namespace {

using test::PixelText;
using test::Rows;

constexpr CharNum kA = 59; // a
constexpr CharNum kB = 60; // b
constexpr CharNum kAlpha = 393;
constexpr CharNum kSigma = 409;
constexpr CharNum kFinalSigma = 410;
constexpr CharNum kHebrewLetter = 1097;
constexpr CharNum kHebrewLetter2 = 1098;
// The three Arabic letters share one glyph picture, so a difference in spacing or height between
// them comes from the character number alone.
constexpr CharNum kArabicJoining = 1116;
constexpr CharNum kArabicNonJoining = 1114;
constexpr CharNum kArabicLowered = 1350;

const Rgb kBlack = MakeRgb(0, 0, 0);
const Rgb kPureRed = MakeRgb(255, 0, 0);
const Rgb kPureBlue = MakeRgb(0, 0, 255);

// The field on its own: a session, a glyph font and the script being written, as any window
// hands them over. PixelSize is 15 twips, so twips / 15 is the pixel.
class TextFieldTest : public ::testing::Test {
protected:
    // The pictures begin with a dot because the first column of a glyph is never drawn; ".###" is
    // therefore a glyph of width 3.
    TextFieldTest() {
        // A three-pixel-wide one-row 'a', a one-pixel 'b', and small marks for the other scripts.
        font.Add(kA, {".###"});
        font.Add(kB, {".#", ".#"});
        font.Add(kAlpha, {".##", ".##"});
        font.Add(kSigma, {".#.#"});
        font.Add(kFinalSigma, {".##.#"});
        font.Add(kHebrewLetter, {".###", ".#"});
        font.Add(kHebrewLetter2, {".#", ".#", ".#"});
        font.Add(kArabicJoining, {".###"});
        font.Add(kArabicNonJoining, {".###"});
        font.Add(kArabicLowered, {".###"});
    }

    // Writes the font as it stands and opens the file, so a glyph has to be added before this call
    // to be found.
    void OpenFont() { glyphs = font.WriteAndOpen(dir.File("UTEXT.TEK")); }
    // Built anew for each call, so that it picks up the glyph file opened by OpenFont and the
    // script a test has just set.
    FieldContext Ctx() { return {session, glyphs.get(), script, field}; }
    void TypeAll(const std::vector<CharNum>& chars, Picture& surface) {
        for (CharNum c : chars) TypeChar(Ctx(), c, surface);
    }
    // Characters stand in slots 1 to CharCount. Slot 0 is not part of the text, hence the offset
    // of one at both ends.
    std::vector<CharNum> Stack() const {
        return {field.CharStack.begin() + 1, field.CharStack.begin() + 1 + field.CharCount};
    }
    // Clears the field and the surface, pen at the top left.
    void Restart(Picture& surface) {
        // Only picture, count and pen are reset. Script, SourceScript, colours and the glyph cache
        // stay as the test left them.
        surface.Clear();
        field.CharCount = 0;
        field.PenX = 0;
        field.PenY = 0;
    }

    test::FakeShell shell;
    MapEnvironment env;
    // Takes the shell and the environment, so both have to stay declared above it: members are
    // constructed in the order of their declaration.
    Session session{shell, env};
    TextField field;
    std::unique_ptr<RecordFile> glyphs;
    int script = kScriptLatin;
    test::TempDir dir;
    test::TestGlyphFont font;
    Picture pic{40, 30};
};

TEST_F(TextFieldTest, DrawsColumnsTwoToWidthPlusOneOfTheGlyph) {
    // The explicit width 3 is narrower than the five columns given, so columns 2 to 4 are drawn
    // and the outer two are dropped. Counted from 1, a dot in row r and column c lands r pixels
    // below and c pixels right of the drawing position, which leaves picture row 0 and columns 0
    // and 1 blank.
    font.Add(kA, {"#####", "##.##", "#####", "", "#####"}, 3);
    OpenFont();
    ASSERT_TRUE(LoadGlyph(Ctx(), kA));
    EXPECT_EQ(field.GlyphWidth, 3);
    DrawGlyph(Ctx(), kDraw, 0, 0, pic);
    // clang-format off
    EXPECT_EQ(PixelText(pic, 0, 0, 7, 6), Rows({".......",
                                                "..###..",
                                                "..#.#..",
                                                "..###..",
                                                ".......",
                                                "..###.."}));
    // clang-format on
    DrawGlyph(Ctx(), kErase, 0, 0, pic);
    EXPECT_TRUE(pic.IsBlank());
}

TEST_F(TextFieldTest, ReadsPixelBitsInTheGlyphFileLayout) {
    // Width 17; pixel 2 (row 1, column 3) is bit 1 of byte 0 of the bit field, pixel 19 (row 2,
    // column 2) bit 2 of byte 2, pixel 377 (row 21, column 18) bit 0 of byte 47.
    std::vector<std::uint8_t> record(49, 0);
    // Byte 0 is the width and the bit field follows, hence the 1 + in the offsets below. A row
    // takes 18 pixel numbers: row 21, column 18 is 20 * 18 + 17 = 377. Pixel p is bit (p - 1) % 8
    // of byte (p - 1) / 8, so 377 gives byte 47, bit 0. Width 17 makes column 18 the last one
    // drawn.
    record[0] = 17;
    record[1 + 0] = 0x02;
    record[1 + 2] = 0x04;
    record[1 + 47] = 0x01;
    font.AddRaw(5, record);
    OpenFont();
    // Just large enough for column 18 and row 21. The scan below covers the whole cell, so a stray
    // dot fails the test as well, and it runs row by row, which fixes the order of the expected
    // pairs.
    Picture cell(19, 22);
    ASSERT_TRUE(LoadGlyph(Ctx(), 5));
    DrawGlyph(Ctx(), kDraw, 0, 0, cell);
    std::vector<std::pair<int, int>> set;
    for (int y = 0; y < cell.Height(); ++y)
        for (int x = 0; x < cell.Width(); ++x)
            if (cell.Point(x, y) != cell.Background()) set.emplace_back(x, y);
    EXPECT_EQ(set, (std::vector<std::pair<int, int>>{{3, 1}, {2, 2}, {18, 21}}));
}

TEST_F(TextFieldTest, GlyphCacheReplacesTheLeastRecentlyUsedGlyph) {
    // Replaces the glyphs of a and b from the constructor too, so all of these characters have
    // width 1.
    for (CharNum c = 1; c <= 101; ++c) font.Add(c, {".#"});
    OpenFont();
    for (CharNum c = 1; c <= 100; ++c) LoadGlyph(Ctx(), c);
    EXPECT_EQ(field.Cache.RecordsRead, 100u);
    LoadGlyph(Ctx(), 1); // 1 is now the most recent; 2 the least recent
    EXPECT_EQ(field.Cache.RecordsRead, 100u);
    LoadGlyph(Ctx(), 101); // replaces 2
    EXPECT_EQ(field.Cache.RecordsRead, 101u);
    // These three are hits and leave the count at 101: 1 was refreshed, 101 has just been read,
    // and 3 shows that only one glyph was given up. Character 2 comes last, since reading it again
    // displaces another glyph.
    LoadGlyph(Ctx(), 1);
    LoadGlyph(Ctx(), 3);
    LoadGlyph(Ctx(), 101);
    EXPECT_EQ(field.Cache.RecordsRead, 101u);
    LoadGlyph(Ctx(), 2);
    EXPECT_EQ(field.Cache.RecordsRead, 102u);
    EXPECT_EQ(field.GlyphWidth, 1);
}

TEST_F(TextFieldTest, CachedGlyphIsTheGlyphOfItsCharacter) {
    font.Add(7, {".#####"});
    OpenFont();
    LoadGlyph(Ctx(), kA);
    LoadGlyph(Ctx(), 7);
    LoadGlyph(Ctx(), kA);
    // The width has to be right after a cache hit as well, because the pen moves by it; a hit that
    // only found the dots would leave the 5 of character 7 here.
    EXPECT_EQ(field.GlyphWidth, 3);
    LoadGlyph(Ctx(), 7);
    EXPECT_EQ(field.GlyphWidth, 5);
    EXPECT_EQ(field.Cache.RecordsRead, 2u);
}

struct BadFontCase {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* Name;
    int FileBytes; // -1: no glyph font at all
    CharNum Char;
};

// Takes WithParamInterface instead of TestWithParam, which would bring in a second testing::Test
// base beside the one of TextFieldTest.
class TextFieldBadFontTest : public TextFieldTest, public ::testing::WithParamInterface<BadFontCase> {};

TEST_P(TextFieldBadFontTest, DrawsNothingAndStacksNothing) {
    const BadFontCase& c = GetParam();
    if (c.FileBytes >= 0) {
        auto bytes = font.Bytes();
        // Cuts the font to the length of the case, or fills it up with 0xff if it is shorter.
        bytes.resize(static_cast<std::size_t>(c.FileBytes), 0xff);
        dir.WriteBytes("UTEXT.TEK", bytes);
        glyphs = RecordFile::Open(dir.File("UTEXT.TEK"), 49, RecordFile::Mode::Read);
    }
    // A leftover width that the failed load has to clear; otherwise the pen could move for a glyph
    // that was not drawn.
    field.GlyphWidth = 9;
    EXPECT_FALSE(LoadGlyph(Ctx(), c.Char));
    EXPECT_EQ(field.GlyphWidth, 0);
    field.FieldBusy = true; // no caret, so the picture shows only glyphs
    TypeChar(Ctx(), c.Char, pic);
    EXPECT_TRUE(field.NotDrawn);
    EXPECT_EQ(field.CharCount, 0);
    EXPECT_EQ(field.PenX, 0);
    EXPECT_TRUE(pic.IsBlank());
}

// Records are 49 bytes and numbered from 1, so kA = 59 takes the last 49 of 59 * 49 = 2891 bytes.
// Ten bytes fewer cut into that record, and a partial record must count as no glyph. Number 500
// lies past the end, while record 3 lies inside the file but was given no glyph.
INSTANTIATE_TEST_SUITE_P(, TextFieldBadFontTest,
                         ::testing::Values(BadFontCase{"NoFont", -1, kA}, BadFontCase{"EmptyFile", 0, 1},
                                           BadFontCase{"ShorterThanOneRecord", 30, 1},
                                           BadFontCase{"LastRecordCut", 59 * 49 - 10, kA},
                                           BadFontCase{"BeyondTheEnd", 59 * 49, 500},
                                           BadFontCase{"EmptyRecord", 59 * 49, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TextFieldTest, NothingToLoadForZeroOrNegativeNumbers) {
    OpenFont();
    LoadGlyph(Ctx(), kA);
    EXPECT_FALSE(LoadGlyph(Ctx(), 0));
    EXPECT_FALSE(LoadGlyph(Ctx(), -1));
    // Unlike a missing glyph, a number below 1 leaves the loaded glyph and its width alone and
    // reads nothing from the file.
    EXPECT_EQ(field.GlyphWidth, 3);
    EXPECT_EQ(field.Cache.RecordsRead, 1u);
}

struct ColourCase {
    const char* Name;
    const char* Tag;
    int Script;
    bool Marked;
    int TextColour;
    Rgb Expected;
};

class TextFieldColourTest : public TextFieldTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(TextFieldColourTest, DrawsInTheColourOfScriptRunAndSurface) {
    const ColourCase& c = GetParam();
    OpenFont();
    pic.Tag = c.Tag;
    script = c.Script;
    field.MarkedRun = c.Marked;
    field.TextColour = c.TextColour;
    LoadGlyph(Ctx(), kA);
    DrawGlyph(Ctx(), kDraw, 0, 0, pic);
    // The first drawn dot of a: column 2, row 1.
    EXPECT_EQ(pic.Point(2, 1), c.Expected);
    DrawGlyph(Ctx(), kErase, 0, 0, pic);
    // Erasing has to restore the background whichever colour the glyph was drawn in.
    EXPECT_TRUE(pic.IsBlank());
}

// The cases fix an order of precedence. On a surface tagged "d" TextColour wins over everything;
// elsewhere a marked run is red, even in phonetic script, then phonetic script is blue, and
// TextColour applies only to what remains.
INSTANTIATE_TEST_SUITE_P(, TextFieldColourTest,
                         ::testing::Values(ColourCase{"Plain", "", kScriptLatin, false, 0, kBlack},
                                           ColourCase{"TextColour", "A", kScriptLatin, false, 12, PaletteColour(12)},
                                           ColourCase{"MarkedRunIsRed", "", kScriptLatin, true, 2, kPureRed},
                                           ColourCase{"PhoneticIsBlue", "", kScriptPhonetic, false, 2, kPureBlue},
                                           ColourCase{"MarkedPhoneticIsRed", "", kScriptPhonetic, true, 0, kPureRed},
                                           ColourCase{"DefinitionMarked", "d", kScriptLatin, true, 2, PaletteColour(2)},
                                           ColourCase{"DefinitionPhonetic", "d", kScriptPhonetic, false, 2,
                                                      PaletteColour(2)}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TextFieldTest, LeftToRightPenAdvancesGlyphWidthPlusTwoAndEightForABlank) {
    OpenFont();
    field.FieldBusy = true;
    TypeAll({kA, kCharBlank, kA, kB}, pic);
    // Glyph width plus two for letters, eight for the blank: the pen goes 5, 13, 18, 21. The
    // second a therefore has its dots in columns 15 to 17, and b has its dot in column 20.
    EXPECT_EQ(field.PenX, (5 + 8 + 5 + 3) * 15);
    EXPECT_EQ(field.Cache.RecordsRead, 2u); // the blank loads no glyph
    EXPECT_EQ(Stack(), (std::vector<CharNum>{kA, kCharBlank, kA, kB}));
    // clang-format off
    EXPECT_EQ(PixelText(pic, 0, 1, 22, 2), Rows({"..###..........###..#.",
                                                 "....................#."}));
    // clang-format on
    AppendChar(Ctx(), kCharLineBreak, pic);
    EXPECT_EQ(field.PenX, 0);
    EXPECT_EQ(field.PenY, session.LineHeight);
}

TEST_F(TextFieldTest, HebrewIsDrawnBackwardFromThePen) {
    OpenFont();
    field.FieldBusy = true;
    script = kScriptHebrew;
    // Right to left a glyph is placed at the pen less its width. The first letter goes to 20 - 3 =
    // 17 with dots in columns 19 to 21; after it and the blank the pen is at 7, and the one-pixel
    // letter goes to 6 with its dot in column 8.
    field.PenX = 20 * 15;
    TypeAll({kHebrewLetter, kCharBlank, kHebrewLetter2}, pic);
    // The first glyph ends one pixel right of the pen at 20; the pen moves left by 5, then 8.
    EXPECT_EQ(field.PenX, (20 - 5 - 8 - 3) * 15);
    // clang-format off
    EXPECT_EQ(PixelText(pic, 0, 1, 24, 3), Rows({"........#..........###..",
                                                 "........#..........#....",
                                                 "........#..............."}));
    // clang-format on
    AppendChar(Ctx(), kCharLineBreak, pic);
    EXPECT_EQ(field.PenX, RightToLeftStart(Ctx(), pic));
    EXPECT_EQ(field.PenY, session.LineHeight);
}

TEST_F(TextFieldTest, ArabicJoiningLettersTouch) {
    OpenFont();
    field.FieldBusy = true;
    script = kScriptArabic;
    field.PenX = 30 * 15;
    TypeAll({kArabicJoining, kArabicNonJoining, kArabicLowered}, pic);
    // The first letter moves the pen by its bare width, 30 to 27, so the next one fills columns 26
    // to 28 against 29 to 31. The non-joining letter adds the gap of two, 27 to 22, and the third
    // again moves by width only. That third letter is drawn four pixels lower, in row 5 instead of
    // row 1.
    EXPECT_EQ(field.PenX, (30 - 3 - 5 - 3) * 15);
    // clang-format off
    EXPECT_EQ(PixelText(pic, 14, 1, 18, 5), Rows({"............######",
                                                 "..................",
                                                 "..................",
                                                 "..................",
                                                 ".......###........"}));
    // clang-format on
}

TEST_F(TextFieldTest, RightToLeftCharacterWithoutGlyphBeeps) {
    OpenFont();
    script = kScriptHebrew;
    TypeChar(Ctx(), 1200, pic);
    EXPECT_TRUE(field.NotDrawn);
    EXPECT_EQ(field.CharCount, 0);
    EXPECT_EQ(shell.Beeps, 1);
    script = kScriptLatin;
    TypeChar(Ctx(), 1200, pic);
    // Still one: the count adds up over the test, so the Latin attempt was silent.
    EXPECT_EQ(shell.Beeps, 1);
}

TEST_F(TextFieldTest, RightToLeftStartIsInnerWidthLessAHundredTwipsAndSixPixels) {
    // Gives 410 twips, which is not a whole number of pixels. Tests that start here have the pen a
    // third of a pixel past column 27.
    EXPECT_EQ(RightToLeftStart(Ctx(), pic), 40 * 15 - 100 - 6 * 15);
}

// Left to right the caret stands one pixel right of the pen: a blank column separates it from
// the last glyph's last column, and the next glyph's first column is never drawn.
TEST_F(TextFieldTest, CaretIsAColumnOfFourteenDotsJustRightOfThePen) {
    field.PenX = 3 * 15;
    field.PenY = 15;
    DrawCaret(Ctx(), kDraw, pic, kSideLeftToRight);
    std::map<Rgb, char> legend{{PaletteColour(1), 'c'}};
    std::vector<std::string> expected(20, "...");
    // The pen is at pixel 3 across and 1 down. The caret covers rows 6 to 19, five pixels below
    // the pen's row and on, and stands in column 4, the third of the columns compared.
    for (int r = 6; r <= 19; ++r) expected[static_cast<std::size_t>(r)] = "..c";
    EXPECT_EQ(PixelText(pic, 2, 0, 3, 20, legend), Rows(expected));
    DrawCaret(Ctx(), kErase, pic, kSideLeftToRight);
    EXPECT_TRUE(pic.IsBlank());
    // A busy field shows no caret. Other tests set this flag to compare glyphs without it.
    field.FieldBusy = true;
    DrawCaret(Ctx(), kDraw, pic, kSideLeftToRight);
    EXPECT_TRUE(pic.IsBlank());
}

TEST_F(TextFieldTest, BlinkCaretTogglesTheCaretOfTheFieldTaggedA) {
    Picture other(40, 30), active(40, 30);
    active.Tag = "A";
    field.PenX = 10 * 15;
    std::vector<Picture*> surfaces{&other, &active};
    // Each call flips BlinkState and then draws or erases accordingly, so the three calls draw,
    // erase and draw. Only the surface tagged "A" is touched, wherever it stands in the list.
    BlinkCaret(Ctx(), surfaces, kScriptLatin);
    EXPECT_EQ(field.BlinkState, kDraw);
    EXPECT_TRUE(other.IsBlank());
    EXPECT_EQ(active.Point(11, 10), PaletteColour(1));
    BlinkCaret(Ctx(), surfaces, kScriptLatin);
    EXPECT_EQ(field.BlinkState, kErase);
    EXPECT_TRUE(active.IsBlank());
    BlinkCaret(Ctx(), surfaces, kScriptHebrew); // right to left: one twip left of the pen
    EXPECT_EQ(active.Point(10, 10), PaletteColour(1));
}

TEST_F(TextFieldTest, DeleteLastInAnEmptyFieldOnlyBeeps) {
    DeleteLast(Ctx(), pic);
    EXPECT_EQ(shell.Beeps, 1);
    EXPECT_EQ(pic.Point(1, 10), PaletteColour(1)); // the caret is shown again
    EXPECT_EQ(field.CharCount, 0);
}

TEST_F(TextFieldTest, DeleteLastInAnEmptyRightToLeftFieldBeepsAndShowsNoCaret) {
    for (int rightToLeft : {kScriptHebrew, kScriptArabic}) {
        // Only SourceScript is set and script stays Latin, so it is SourceScript that tells
        // DeleteLast the direction here.
        field.SourceScript = rightToLeft;
        field.PenX = RightToLeftStart(Ctx(), pic);
        DeleteLast(Ctx(), pic);
        EXPECT_TRUE(pic.IsBlank());
        EXPECT_EQ(field.CharCount, 0);
        EXPECT_EQ(field.PenX, RightToLeftStart(Ctx(), pic));
    }
    EXPECT_EQ(shell.Beeps, 2);
}

TEST_F(TextFieldTest, DeleteLastErasesTheLastCharacterAndMovesThePenBack) {
    OpenFont();
    TypeAll({kA, kCharBlank}, pic);
    // Taken with the caret showing, as FieldBusy is not set. The comparison after the delete thus
    // also proves that the caret went back to its old place and left no trace at the other.
    const std::string before = PixelText(pic, 0, 0, 40, 30);
    const double penBefore = field.PenX;
    TypeChar(Ctx(), kB, pic);
    DeleteLast(Ctx(), pic);
    EXPECT_EQ(Stack(), (std::vector<CharNum>{kA, kCharBlank}));
    EXPECT_EQ(field.PenX, penBefore);
    EXPECT_EQ(PixelText(pic, 0, 0, 40, 30), before);
    DeleteLast(Ctx(), pic);
    DeleteLast(Ctx(), pic);
    // The way back undoes exactly what typing added: 8 pixels for the blank, then 5 for a.
    EXPECT_EQ(field.PenX, 0);
    EXPECT_EQ(field.CharCount, 0);
}

TEST_F(TextFieldTest, DeleteLastInARightToLeftFieldMovesThePenRight) {
    OpenFont();
    for (int rightToLeft : {kScriptHebrew, kScriptArabic}) {
        Restart(pic);
        field.SourceScript = rightToLeft;
        // Both are needed: script directs how TypeChar draws, SourceScript how DeleteLast goes
        // back. In Hebrew the pen runs 30, 25, 22 and returns to 25; in Arabic the joining letter
        // moves it by 3 only, so it runs 30, 27, 24 and returns to 27.
        script = rightToLeft;
        field.PenX = 30 * 15;
        TypeChar(Ctx(), rightToLeft == kScriptHebrew ? kHebrewLetter : kArabicJoining, pic);
        const std::string before = PixelText(pic, 0, 0, 40, 30);
        const double penBefore = field.PenX;
        TypeChar(Ctx(), rightToLeft == kScriptHebrew ? kHebrewLetter2 : kArabicJoining, pic);
        DeleteLast(Ctx(), pic);
        EXPECT_EQ(field.CharCount, 1);
        EXPECT_EQ(field.PenX, penBefore);
        EXPECT_EQ(PixelText(pic, 0, 0, 40, 30), before);
    }
}

struct SigmaCase {
    const char* Name;
    std::vector<CharNum> Typed;
    std::vector<CharNum> AfterDelete;
};

class TextFieldSigmaTest : public TextFieldTest, public ::testing::WithParamInterface<SigmaCase> {};

TEST_P(TextFieldSigmaTest, DeletingTheLetterAfterSigmaLeavesAFinalSigma) {
    const SigmaCase& c = GetParam();
    OpenFont();
    field.SourceScript = kScriptGreek;
    script = kScriptGreek;
    TypeAll(c.Typed, pic);
    DeleteLast(Ctx(), pic);
    EXPECT_EQ(Stack(), c.AfterDelete);
    // The picture is the one of the remaining letters typed afresh.
    const std::string after = PixelText(pic, 0, 0, 40, 30);
    // The final sigma is one pixel wider than the other, so after alpha and sigma the pen must
    // stand at 4 + 6 = 10 pixels, not 9. A changed stack without a redrawn glyph and a moved pen
    // would fail here.
    const double pen = field.PenX;
    Restart(pic);
    TypeAll(c.AfterDelete, pic);
    EXPECT_EQ(PixelText(pic, 0, 0, 40, 30), after);
    EXPECT_EQ(field.PenX, pen);
}

// A sigma turns final only when a letter stands before it; alone in the field it keeps its form.
INSTANTIATE_TEST_SUITE_P(
    , TextFieldSigmaTest,
    ::testing::Values(SigmaCase{"SigmaBecomesFinal", {kAlpha, kSigma, kAlpha}, {kAlpha, kFinalSigma}},
                      SigmaCase{"LoneSigmaStays", {kSigma, kAlpha}, {kSigma}},
                      SigmaCase{"OtherLetterStays", {kAlpha, kAlpha, kAlpha}, {kAlpha, kAlpha}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TextFieldTest, SigmaRuleBelongsToGreekFields) {
    OpenFont();
    script = kScriptGreek;
    TypeAll({kAlpha, kSigma, kAlpha}, pic);
    DeleteLast(Ctx(), pic); // SourceScript is Latin
    EXPECT_EQ(Stack(), (std::vector<CharNum>{kAlpha, kSigma}));
}

TEST_F(TextFieldTest, RemoveLastPlainTakesTheLastCharacterBack) {
    OpenFont();
    field.FieldBusy = true;
    TypeAll({kA, kB}, pic);
    RemoveLastPlain(Ctx(), pic);
    EXPECT_EQ(Stack(), (std::vector<CharNum>{kA}));
    EXPECT_EQ(field.PenX, 5 * 15);
    // clang-format off
    EXPECT_EQ(PixelText(pic, 0, 1, 9, 2), Rows({"..###....",
                                                "........."}));
    // clang-format on
}

TEST_F(TextFieldTest, StackToStoredWritesTwoBytesPerCharacterLowByteFirst) {
    for (CharNum c : {CharNum{164}, kCharBlank, CharNum{2001}}) PushChar(field, c);
    // The blank, 722 or 0x02D2, becomes D2 02. The length 6 is given because the second byte is
    // zero and would otherwise end the string.
    EXPECT_EQ(StackToStored(field), std::string("\xa4\x00\xd2\x02\xd1\x07", 6));
}

TEST_F(TextFieldTest, PushCharGrowsTheStackPastTheInputLimit) {
    for (int i = 0; i < 200; ++i) PushChar(field, kA);
    EXPECT_EQ(field.CharCount, 200);
    EXPECT_EQ(field.LastChar(), kA);
    // Reading past the last character gives kNoChar rather than whatever the slot holds.
    EXPECT_EQ(field.CharAt(201), kNoChar);
}

// RenderMarkup: 'a' is 3 pixels wide (a word "aa " measures 5 + 5 + 6), the blank advances 8.
class RenderMarkupTest : public TextFieldTest {
protected:
    RenderMarkupTest() {
        OpenFont();
        pic.Resize(30, 70);
    }
    // Row y of the picture as text.
    std::string Line(int y) { return PixelText(pic, 0, y, 30, 1); }
    std::vector<double> Tops() { return {field.LineTops.begin() + 1, field.LineTops.begin() + 1 + field.LineCount}; }
};

TEST_F(RenderMarkupTest, WrapsAWordThatDoesNotFitTheRestOfTheLine) {
    // The first word and its blank leave the pen at 5 + 5 + 8 = 18. The second measures 16, and 18
    // + 16 exceeds the width of 30, so it moves down. The third has no blank to measure, needs 10
    // and fits after it, 18 + 10 = 28.
    RenderMarkup(Ctx(), "aa aa aa\r", pic);
    EXPECT_EQ(Line(1), Rows({"..###..###...................."}));
    EXPECT_EQ(Line(22), Rows({"..###..###..........###..###.."}));
    EXPECT_EQ(Line(43), Rows({".............................."}));
    EXPECT_EQ(Tops(), (std::vector<double>{21 * 15, 21 * 15, 42 * 15}));
    EXPECT_EQ(field.PenX, 0);
    EXPECT_EQ(field.CharCount, 3); // the last word's characters
}

TEST_F(RenderMarkupTest, WordWiderThanTheLineIsDrawnPastTheRightEdge) {
    RenderMarkup(Ctx(), "a aaaaaaa\r", pic);
    EXPECT_EQ(Line(1), Rows({"..###........................."}));
    EXPECT_EQ(Line(22), Rows({"..###..###..###..###..###..###"}));
    // One wrap and one line break, so two lines of 21 pixels. A word that is still too wide on its
    // fresh line must not wrap again.
    EXPECT_EQ(field.PenY, 42 * 15);
}

TEST_F(RenderMarkupTest, WordWiderThanAWholeLineStaysOnTheFirstLine) {
    // Seven letters need 35 of 30 pixels, but the pen is already at the start of a line and a new
    // one would offer no more room. The next test has a narrower word that does move, as its line
    // is partly used: 21 + 10 = 31.
    RenderMarkup(Ctx(), "aaaaaaa\r", pic);
    EXPECT_EQ(Line(1), Rows({"..###..###..###..###..###..###"}));
    EXPECT_EQ(Tops(), (std::vector<double>{0, 21 * 15}));
}

TEST_F(RenderMarkupTest, FirstWordMovesWhenTheTextStartsInsideALine) {
    field.PenX = 21 * 15; // after something the window drew before; "aa" needs 10 pixels
    RenderMarkup(Ctx(), "aa\r", pic);
    EXPECT_EQ(Line(1), Rows({".............................."}));
    EXPECT_EQ(Line(22), Rows({"..###..###...................."}));
    EXPECT_EQ(Tops(), (std::vector<double>{21 * 15, 42 * 15}));
}

// Right to left a text starts at the right and a word moves to a new line when it does not fit
// before the left edge: the first word stays on the first line. The Hebrew letter is 3 pixels
// wide (a word of two and its blank measures 5 + 5 + 6); the pen starts 17 pixels in.
TEST_F(RenderMarkupTest, RightToLeftTextStartsOnTheFirstLine) {
    script = kScriptHebrew;
    field.PenX = RightToLeftStart(Ctx(), pic);
    // The pen starts at 260 twips, enough for the 16 pixels the first word measures. Two letters
    // and the blank then take 18 pixels, or 270 twips, which leaves the pen beyond the left edge
    // and sends the second word to the next line.
    RenderMarkup(Ctx(), "#01097#01097 #01097#01097\r", pic);
    EXPECT_EQ(Line(1), Rows({"...........###..###..........."}));
    EXPECT_EQ(Line(22), Rows({"...........###..###..........."}));
    EXPECT_EQ(Tops(), (std::vector<double>{21 * 15, 42 * 15}));
}

TEST_F(RenderMarkupTest, TextWithoutAFinalLineBreakKeepsItsLastWord) {
    RenderMarkup(Ctx(), "aa aa", pic);
    EXPECT_EQ(Line(1), Rows({"..###..###..........###..###.."}));
    EXPECT_EQ(Tops(), (std::vector<double>{0}));
    RenderMarkup(Ctx(), "", pic);
    EXPECT_EQ(field.LineCount, 1);
}

TEST_F(RenderMarkupTest, LineTopsRecordEachLineAndTheEnd) {
    // A start that is neither zero nor a whole pixel: the tops count on from the pen in steps of
    // 315 twips. Three breaks give four tops, the empty line included.
    field.PenY = 50;
    RenderMarkup(Ctx(), "a\ra a\r\ra", pic);
    EXPECT_EQ(Tops(), (std::vector<double>{50, 50 + 315, 50 + 630, 50 + 945}));
}

TEST_F(RenderMarkupTest, MarkedRunsAndPhoneticTextHaveTheirColours) {
    // black a, then a marked run (small script letter), then phonetic script
    const std::string markup = "#00059 \\l#00059 \\P#00059\r";
    std::map<Rgb, char> legend{{kBlack, 'k'}, {kPureRed, 'r'}, {kPureBlue, 'b'}, {PaletteColour(2), 'g'}};
    // Widened because the three letters with their blanks need 13 + 13 + 5 = 31 pixels, and at the
    // fixture's 30 the last would wrap. The letter is written as a number since a plain a could
    // mean another character once the script changes.
    pic.Resize(40, 70);
    RenderMarkup(Ctx(), markup, pic);
    EXPECT_EQ(PixelText(pic, 0, 1, 33, 1, legend), Rows({"..kkk..........rrr..........bbb.."}));
    EXPECT_FALSE(field.MarkedRun);

    Restart(pic);
    pic.Tag = "d";
    field.TextColour = 2;
    script = kScriptLatin;
    RenderMarkup(Ctx(), markup, pic);
    EXPECT_EQ(PixelText(pic, 0, 1, 33, 1, legend), Rows({"..ggg..........ggg..........ggg.."}));
}

TEST_F(RenderMarkupTest, SkipsUndefinedCharactersAndLetsEventsRunAfterEachWord) {
    shell.CurrentPointer = Pointer::Hourglass;
    RenderMarkup(Ctx(), "a\x01\n a\r", pic);
    // The undefined character and the line feed take no room: the second a stands where it would
    // after "a " alone, in columns 15 to 17.
    EXPECT_EQ(Line(1), Rows({"..###..........###............"}));
    EXPECT_EQ(shell.EventsLet, 2);
    EXPECT_EQ(shell.CurrentPointer, Pointer::Normal);
}

} // namespace
} // namespace wendra
