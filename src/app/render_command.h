#pragma once
// "wendra render": draws a markup text with the program's own glyph font and writes it as a
// PNG image, for users who want a picture of a text and for anyone checking glyphs.

#include "app/cli_command.h"
#include "data/languages.h"
#include "platform/picture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace wendra {

struct Program;
class Environment;

struct RenderRequest {
    std::string Markup;        // 8-bit markup text
    int Script = kScriptLatin; // the script the text starts in
    int Width = 600;           // pixels
    int Zoom = 1;              // the enlargement the picture is written with
};

// The largest picture drawn, in pixels each way after the enlargement.
inline constexpr int kMaxPicturePixels = 16384;

// A text whose picture would be larger than kMaxPicturePixels either way. Thrown before the
// picture is made; the message gives the size it would have had.
class PictureTooLarge : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Renders the markup onto a white picture of the requested width, as high as the lines drawn
// (whole lines of 21 pixels), at the size before the enlargement. Uses the program's glyph
// font; the caret is kept out. Throws PictureTooLarge.
Picture RenderToPicture(Program& program, const RenderRequest& request);

// Markup from a command line: UTF-8 text whose characters all lie in Latin-1 becomes Latin-1
// (so "é" is the 8-bit letter the markup tables know), and line ends become carriage returns.
std::string MarkupFromCommandLine(const std::string& text);

// The script named by a number (1 to 11) or an English name ("greek"); 0 when unknown.
int ScriptFromName(const std::string& name);
// The English name of a script number ("greek"), as ScriptFromName reads it; "" when unknown.
std::string ScriptName(int script);

// Runs "render" with its arguments (after the command name); returns the exit status.
int RunRenderCommand(const std::vector<std::string>& args, Environment& env);

CliCommand RenderCommand();

} // namespace wendra
