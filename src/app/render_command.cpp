/*
 * Draws a markup text into a PNG image and holds the helpers that read the text and the script
 * name. RunRenderCommand fills a RenderRequest from the arguments, turns the text into markup
 * bytes, opens the glyph font in a fresh Program and saves what RenderToPicture returns, enlarged.
 * Drawing runs twice over the same markup, once to find the height and once for the picture. Both
 * passes share the pen and the current script kept in the Program, so StartText has to set them
 * before each pass.
 */
#include "app/render_command.h"

#include "app/command_options.h"
#include "app/console_shell.h"
#include "app/installation_check.h"
#include "app/locale_text.h"
#include "app/main_win.h"
#include "app/program.h"
#include "platform/environment.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "script/glyph_record.h"
#include "script/text_field.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace wendra {

namespace {

// All of standard input, read with the C streams (the C++ ones would be set up at every start
// of the program for this alone).
std::string ReadStandardInput() {
    // Zero from fread means end of input or a read error; either way the text read so far is
    // returned.
    std::string text;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) text.append(buf, n);
    return text;
}

constexpr int kLinePixels = 21;

// The index is the script number, so the order is fixed; slot 0 stays empty because numbering
// starts at 1.
const char* const kScriptNames[] = {"",     "cyrillic", "irish",    "greek",  "latin",  "runic",
                                    "thai", "lao",      "phonetic", "hebrew", "arabic", "devanagari"};

// The whole number in `text`, or nullopt.
std::optional<int> WholeNumber(const std::string& text) {
    // Both tests are needed: from_chars reports an error for "" and "abc", but for "12x" it
    // succeeds and stops at the "x", which only the end pointer shows. A minus sign is accepted,
    // so callers check the range themselves.
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Thai and Lao tone marks are drawn up to 11 pixels above the cell of their line.
constexpr int kMarkRoomPixels = 12;

bool HasMarksAbove(const RenderRequest& request) {
    // The start script alone is not enough, since the markup may contain "\T" or "\t" further on.
    // The search is on the raw text, and a needless hit costs only some empty rows at the bottom
    // or top.
    return request.Script == kScriptThai || request.Script == kScriptLao ||
           request.Markup.find("\\T") != std::string::npos || request.Markup.find("\\t") != std::string::npos;
}

// Sets the pen where a text in `script` starts on `surface`, leaving `top` pixels above it.
void StartText(Program& program, int script, const Picture& surface, int top = 0) {
    // The text field keeps its pen between calls, so everything a pass depends on is set here.
    // PenY counts in units of PixelSize: a top of 12 at a pixel size of 2 puts the pen at 24.
    // Hebrew and Arabic start at a place worked out from the surface, so the measuring picture
    // must be as wide as the final one.
    TextField& f = program.Script.Field();
    program.Script.CurrentScript = script;
    f.CharCount = 0;
    f.PenY = top * std::max(1, program.PixelSize);
    f.PenX = script == kScriptHebrew || script == kScriptArabic ? RightToLeftStart(program.Script, surface) : 0;
}

int LastInkedRow(const Picture& pic) {
    // Searches upwards, so the first point that differs from the background decides; -1 means the
    // picture is blank.
    for (int y = pic.Height() - 1; y >= 0; --y)
        for (int x = 0; x < pic.Width(); ++x)
            if (pic.Point(x, y) != pic.Background()) return y;
    return -1;
}

// Throws PictureTooLarge when a picture of width x height pixels, enlarged by `zoom`, would
// pass the limit.
void CheckPictureSize(std::int64_t width, std::int64_t height, int zoom) {
    // The products are taken in 64 bits, as the height grows with the length of the text. A width
    // of 600 passes at zoom 27 (16200) and is refused at zoom 28 (16800).
    const std::int64_t w = width * zoom, h = height * zoom;
    if (w <= kMaxPicturePixels && h <= kMaxPicturePixels) return;
    throw PictureTooLarge("the picture would be " + std::to_string(w) + " x " + std::to_string(h) +
                          " pixels; at most " + std::to_string(kMaxPicturePixels) + " x " +
                          std::to_string(kMaxPicturePixels) + " are drawn");
}

void PrintRenderUsage(std::FILE* to) {
    std::fprintf(to, "usage: wendra render [--script S] [--width W] [--zoom Z] [--data-dir DIR] MARKUP OUT.png\n"
                     "  S: a script name (latin, greek, cyrillic, irish, thai, lao, phonetic, hebrew,\n"
                     "     arabic, devanagari, runic) or its number 1-11; W: width in pixels (default 600);\n"
                     "  Z: whole-number enlargement (default 1); MARKUP \"-\" reads the text from standard input\n"
                     "  (a MARKUP that starts with \"-\" follows \"--\")\n");
}

} // namespace

Picture RenderToPicture(Program& program, const RenderRequest& request) {
    TextField& f = program.Script.Field();
    const int ps = std::max(1, program.PixelSize);
    const int zoom = std::max(1, request.Zoom);
    // The height is not known yet, so 1 stands in for it; a picture that is too wide is refused
    // before any drawing.
    CheckPictureSize(request.Width, 1, zoom);
    Picture pic;
    {
        // The scope covers both passes and ends before the ink is searched for.
        FieldBusyScope busy(f);
        // First measure on a picture without rows, then draw on one as high as the text needs.
        Picture measure(request.Width, 0);
        // On a picture without rows only the movement of the pen matters; where it ends gives the
        // height.
        StartText(program, request.Script, measure);
        RenderMarkup(program.Script, request.Markup, measure);
        // The pen ends at the top of the last line, so that line's 21 pixels are added, and one
        // more for the margin row. A pen at 42 pixels gives 42 + 21 + 1 = 64, or 76 with room for
        // marks.
        const std::int64_t height = static_cast<std::int64_t>(std::llround(f.PenY / ps)) + kLinePixels + 1 +
                                    (HasMarksAbove(request) ? kMarkRoomPixels : 0);
        // Checked again with the real height, before memory for the rows is taken.
        CheckPictureSize(request.Width, height, zoom);
        pic = Picture(request.Width, static_cast<int>(height));
        // Without this reset the second pass would go on where the measuring pass left the pen.
        StartText(program, request.Script, pic, HasMarksAbove(request) ? kMarkRoomPixels : 0);
        RenderMarkup(program.Script, request.Markup, pic);
    }
    // Whole lines down to the last one with ink; row 0 stays as the top margin.
    const int lastInk = LastInkedRow(pic);
    // Row 0 is margin, so rows 1 to 21 are the first line and row 22 starts the second: ink down
    // to 21 gives one line and 22 rows, ink at 22 gives two lines and 43 rows. A blank picture
    // keeps one line.
    const int lines = lastInk < 1 ? 1 : (lastInk - 1) / kLinePixels + 1;
    return pic.TopRows(lines * kLinePixels + 1);
}

// Works in two steps: first the choice between Latin-1 and UTF-8 for the whole text, then the line
// ends.
std::string MarkupFromCommandLine(const std::string& text) {
    std::string latin1;
    bool allLatin1 = true;
    for (std::size_t i = 0; i < text.size() && allLatin1; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            latin1 += static_cast<char>(c);
        } else if ((c == 0xc2 || c == 0xc3) && i + 1 < text.size() &&
                   (static_cast<unsigned char>(text[i + 1]) & 0xc0) == 0x80) {
            // The lead byte gives the top two bits and the next byte the low six: c3 a9 becomes c0
            // | 29 = e9, the letter é.
            latin1 += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3f));
            ++i;
        } else {
            // One character beyond Latin-1, or a broken sequence, drops the converted copy and
            // keeps the text as it came, so the two encodings are never mixed in one markup.
            allLatin1 = false;
        }
    }
    std::string markup = allLatin1 ? latin1 : text;
    std::string out;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        // Only the carriage return of a pair is skipped; the newline after it then becomes the
        // single "\r". A lone "\r" stays as it is.
        if (markup[i] == '\r' && i + 1 < markup.size() && markup[i + 1] == '\n') continue;
        out += markup[i] == '\n' ? '\r' : markup[i];
    }
    return out;
}

int ScriptFromName(const std::string& name) {
    // Anything that reads as a number is settled here, so "12" gives 0 and is not tried as a name.
    if (auto number = WholeNumber(name)) return *number >= 1 && *number <= kScriptCount ? *number : 0;
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Starting at 1 keeps an empty name from matching the empty slot 0.
    for (int s = 1; s <= kScriptCount; ++s)
        if (lower == kScriptNames[s]) return s;
    return 0;
}

std::string ScriptName(int script) { return script >= 1 && script <= kScriptCount ? kScriptNames[script] : ""; }

int RunRenderCommand(const std::vector<std::string>& args, Environment& env) {
    RenderRequest request;
    // The codes start at 1000 to stay clear of the letter 'h', which shares the same code field.
    enum { kScript = 1000, kWidth, kZoom };
    const option longOptions[] = {{"script", required_argument, nullptr, kScript},
                                  {"width", required_argument, nullptr, kWidth},
                                  {"zoom", required_argument, nullptr, kZoom},
                                  kDataDirLongOption,
                                  {"help", no_argument, nullptr, 'h'},
                                  {nullptr, 0, nullptr, 0}};
    const CommandOptions read = ReadCommandOptions("render", args, "h", longOptions);
    if (!read.Error.empty()) {
        std::fprintf(stderr, "%s\n", read.Error.c_str());
        PrintRenderUsage(stderr);
        return 2;
    }
    for (const auto& [code, value] : read.Options) {
        if (code == 'h') {
            PrintRenderUsage(stdout);
            return 0;
        }
        // Its value is taken further down by CommandDataDir; without this line it would be read as
        // a zoom number.
        if (code == kDataDirOption) continue;
        if (code == kScript) {
            request.Script = ScriptFromName(value);
            if (request.Script == 0) {
                std::fprintf(stderr, "wendra render: unknown script \"%s\"\n", value.c_str());
                return 2;
            }
        } else {
            auto number = WholeNumber(value);
            const char* name = code == kWidth ? "--width" : "--zoom";
            // These limits hold for each option alone. A width of 17000 passes here and is refused
            // by CheckPictureSize, with status 1 instead of 2.
            const int limit = code == kWidth ? 20000 : 32;
            if (!number || *number < 1 || *number > limit) {
                std::fprintf(stderr, "wendra render: %s needs a whole number from 1 to %d\n", name, limit);
                return 2;
            }
            (code == kWidth ? request.Width : request.Zoom) = *number;
        }
    }
    const std::vector<std::string>& positional = read.Operands;
    if (positional.size() != 2) {
        PrintRenderUsage(stderr);
        return 2;
    }
    const std::string& outPath = positional[1];
    // The picture goes through the output writer: "-" is standard output, a link's target, a
    // pipe or a device is written as it is; a folder, a file that may not be written and an
    // empty name are refused there with the reason.
    std::string text = positional[0];
    if (text == "-") text = ReadStandardInput();
    // The conversion from the locale's character set comes first, because MarkupFromCommandLine
    // expects UTF-8.
    request.Markup = MarkupFromCommandLine(LocaleText(LocaleCodeset(env)).ToUtf8(text));

    ConsoleShell shell;
    Program program(shell, env);
    // The data directory must be set before OpenGlyphFont, which needs the installation.
    program.DataDir = CommandDataDir(read, env);
    try {
        OpenGlyphFont(program);
    } catch (const ProgramEnd&) {
        return 2; // an installation error; the message is out
    }
    try {
        // The enlargement is applied to the finished picture, so line breaks and layout are the
        // same at every zoom.
        RenderToPicture(program, request).Scaled(request.Zoom).SavePng(outPath);
    } catch (const PictureTooLarge& e) {
        std::fprintf(stderr, "wendra render: %s\n", e.what());
        return 1;
    } catch (const WendraError& e) {
        std::fprintf(stderr, "wendra render: %s\n", e.what());
        return 1;
    }
    return 0;
}

CliCommand RenderCommand() {
    return {"render", "[--script S] [--width W] [--zoom Z] MARKUP OUT.png: draw a markup text into a PNG image",
            [](const std::vector<std::string>& args) {
                SystemEnvironment env;
                return RunRenderCommand(args, env);
            }};
}

} // namespace wendra
