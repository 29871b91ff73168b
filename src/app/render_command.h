#pragma once
// "wendra render": draws a markup text with the program's own glyph font and writes it as a
// PNG image, for users who want a picture of a text and for anyone checking glyphs.

#include "app/cli.h"
#include "data/languages.h"
#include "platform/picture.h"

#include <string>
#include <vector>

namespace wendra {

struct Program;
class Environment;

struct RenderRequest {
    std::string Markup;        // 8-bit markup text
    int Script = kScriptLatin; // the script the text starts in
    int Width = 600;           // pixels
};

// Renders the markup onto a white picture of the requested width, as high as the lines drawn
// (whole lines of 21 pixels). Uses the program's glyph font; the caret is kept out.
Picture RenderToPicture(Program& program, const RenderRequest& request);

// Markup from a command line: UTF-8 text whose characters all lie in Latin-1 becomes Latin-1
// (so "é" is the 8-bit letter the markup tables know), and line ends become carriage returns.
std::string MarkupFromCommandLine(const std::string& text);

// The script named by a number (1 to 11) or an English name ("greek"); 0 when unknown.
int ScriptFromName(const std::string& name);

// Runs "render" with its arguments (after the command name); returns the exit status.
int RunRenderCommand(const std::vector<std::string>& args, Environment& env);

CliCommand RenderCommand();

} // namespace wendra
