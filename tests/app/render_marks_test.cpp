// Drawing the scripts whose signs sit over and under their letters with `wendra render`.

#include "app/render_command.h"

#include "app/program.h"
#include "platform/environment.h"
#include "support/fake_shell.h"
#include "support/glyph_font.h"
#include "support/pixel_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using test::PixelText;
using test::Rows;

// A Thai consonant with a tone mark: the mark, drawn 22 pixels up and 5 left of the pen after
// the consonant, lies inside the picture above the consonant.
TEST(RenderMarks, AThaiToneMarkIsDrawnOverItsConsonant) {
    test::TempDir dir;
    test::TestGlyphFont font;
    test::FakeShell shell;
    MapEnvironment env;
    Program program{shell, env};
    font.Add(639, {".###"});               // ko kai, three pixels wide
    std::vector<std::string> mark(20, ""); // mai ek at the bottom row of its cell
    mark.push_back(".#");
    font.Add(697, mark);
    font.Open(program, dir.File("UTEXT.TEK"));
    RenderRequest request;
    request.Width = 12;
    request.Markup = "\\T#00639#00697\r";
    Picture pic = RenderToPicture(program, request);
    // The line starts 12 rows down, its consonant on row 12 + 1; the mark at the pen after the
    // consonant (5) - 5 + column 2, row 12 - 22 + 21.
    // clang-format off
    EXPECT_EQ(PixelText(pic, 0, 11, 12, 3), Rows({"..#.........",
                                                 "............",
                                                 "..###......."}));
    // clang-format on
}

} // namespace
} // namespace wendra
