/*
 * Renders small pieces of markup with a font of two hand-drawn glyphs and compares the picture
 * pixel by pixel, then runs the same work as a command and checks its exit code and its PNG. Tests
 * that call RenderToPicture open the font in the fixture's Program first, while those that call
 * RunRenderCommand hand over the environment, whose WDR names the temporary folder holding the
 * font. The last two tests check the helpers that read markup and script names and need no
 * fixture.
 */
#include "app/render_command.h"

#include "app/program.h"
#include "platform/environment.h"
#include "support/fake_shell.h"
#include "support/glyph_font.h"
#include "support/pixel_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace wendra {
namespace {

using test::PixelText;
using test::Rows;

// The members are built in the order they are declared, and program takes shell and env, so it has
// to stay below both.
class RenderCommandTest : public ::testing::Test {
protected:
    RenderCommandTest() {
        font.Add(59, {".###"}); // a
        font.Add(1097, {".#"});
        env.Vars["WDR"] = dir.Path();
    }
    test::TempDir dir;
    test::TestGlyphFont font;
    test::FakeShell shell;
    MapEnvironment env;
    Program program{shell, env};
};

TEST_F(RenderCommandTest, PictureHasTheWidthAskedAndWholeLinesDownToTheLastInk) {
    font.Open(program, dir.File("UTEXT.TEK"));
    RenderRequest request;
    request.Width = 20;
    request.Markup = "aa aa aa\r\r\r";
    Picture pic = RenderToPicture(program, request);
    EXPECT_EQ(pic.Width(), 20);
    // Each word "aa" (16 pixels with its blank) fills a line of its own.
    EXPECT_EQ(pic.Height(), 3 * 21 + 1);
    // The three lines have their ink on rows 1, 22 and 43. The last one ends at 43 + 21 = 64, the
    // height checked above, so the trailing returns add no rows.
    for (int line = 0; line < 3; ++line)
        // clang-format off
        EXPECT_EQ(PixelText(pic, 0, 1 + 21 * line, 20, 1), Rows({"..###..###.........."})) << line;
    // clang-format on
    EXPECT_FALSE(program.Script.Field().FieldBusy);
}

TEST_F(RenderCommandTest, RightToLeftTextStartsAtTheRightEdge) {
    font.Open(program, dir.File("UTEXT.TEK"));
    RenderRequest request;
    request.Width = 20;
    request.Script = kScriptHebrew;
    request.Markup = "#01097";
    Picture pic = RenderToPicture(program, request);
    // RightToLeftStart: 20 pixels - 100 twips - 6 pixels = 110 twips; the glyph of width 1
    // starts one pixel left of it, and its column 2 is drawn.
    EXPECT_EQ(PixelText(pic, 0, 1, 20, 1), Rows({"........#..........."}));
}

TEST_F(RenderCommandTest, WritesThePngIntoTheNamedFile) {
    font.Write(dir.File("UTEXT.TEK"));
    EXPECT_EQ(RunRenderCommand({"--width", "30", "--zoom", "2", "aa", dir.File("out.png")}, env), 0);
    std::string png = test::ReadFile(dir.File("out.png"));
    // A PNG begins with 8 signature bytes, then the length and name of the header chunk, 4 bytes
    // each, so width and height lie in bytes 16 to 23, high byte first.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // The explicit length keeps the zero bytes, at which the string would otherwise end. One line
    // is 22 rows high, doubled by the zoom to 44.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x3c\0\0\0\x2c", 8)); // 60 x 44
}

TEST_F(RenderCommandTest, RefusesBadArgumentsAndAMissingFont) {
    const std::string out = dir.File("out.png");
    // Has to run before the font is written, as the same arguments would be good afterwards.
    EXPECT_EQ(RunRenderCommand({"aa", out}, env), 2); // no glyph font: an installation error
    font.Write(dir.File("UTEXT.TEK"));
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"aa"},
                                               {"--script", "klingon", "aa", out},
                                               {"--width", "0", "aa", out},
                                               {"--width", "x", "aa", out},
                                               {"--zoom", "99", "aa", out},
                                               {"--colour", "aa", out},
                                               {"a", "b", out}})
        EXPECT_EQ(RunRenderCommand(args, env), 2) << args[0];
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(RenderCommandTest, RefusesAPictureLargerThanTheLimitBeforeMakingIt) {
    font.Open(program, dir.File("UTEXT.TEK"));
    RenderRequest request;
    request.Markup = "a";
    request.Width = 20000;
    request.Zoom = 32;
    EXPECT_THROW(RenderToPicture(program, request), PictureTooLarge);
    // Too many lines for the limit, though each is narrow.
    request.Width = 100;
    request.Zoom = 1;
    // The division rounds down, so one more return makes the lines together taller than the limit.
    // The closing "a" puts ink on the last line, without which the blank lines would not count in
    // the height.
    request.Markup = std::string(kMaxPicturePixels / 21 + 1, '\r') + "a";
    EXPECT_THROW(RenderToPicture(program, request), PictureTooLarge);
    request.Markup = "a";
    request.Width = kMaxPicturePixels / 4;
    request.Zoom = 4;
    // The zoomed width just reaches the limit and passes, though the picture is 22 rows high: the
    // limit holds for a side, not for the area. The width returned is the one before zooming.
    EXPECT_EQ(RenderToPicture(program, request).Width(), kMaxPicturePixels / 4);

    const std::string out = dir.File("big.png");
    // A picture too large gives 1, where wrong arguments give 2.
    EXPECT_EQ(RunRenderCommand({"--width", "20000", "--zoom", "32", "a", out}, env), 1);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(RenderCommand, MarkupFromCommandLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"caf\xc3\xa9", "caf\xe9"},                 // UTF-8 e acute becomes the 8-bit letter
        {"\xc2\xb6", "\xb6"},                       // the pilcrow line break
        {"a\nb\r\nc", "a\rb\rc"},                   // line ends become carriage returns
        {"\xd0\xb6 \xc3\xa9", "\xd0\xb6 \xc3\xa9"}, // not all Latin-1: left as it is
        {"\xc3", "\xc3"},                           // a cut sequence too
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(MarkupFromCommandLine(in), out) << in;
}

// Capitals do not matter and a script may be given by number. The result 0 stands for a name or
// number that is not accepted.
TEST(RenderCommand, ScriptFromName) {
    EXPECT_EQ(ScriptFromName("greek"), kScriptGreek);
    EXPECT_EQ(ScriptFromName("Hebrew"), kScriptHebrew);
    EXPECT_EQ(ScriptFromName("11"), kScriptDevanagari);
    EXPECT_EQ(ScriptFromName("12"), 0);
    EXPECT_EQ(ScriptFromName("0"), 0);
    EXPECT_EQ(ScriptFromName(""), 0);
    EXPECT_EQ(ScriptFromName("latinx"), 0);
}

} // namespace
} // namespace wendra
