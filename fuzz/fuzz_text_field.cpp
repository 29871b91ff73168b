// Fuzz target: the input is both the glyph font and the markup text. Glyph records of any
// content, a font cut anywhere, and markup of any bytes must draw without reading past a
// buffer or writing outside the picture.
#include "app/console_shell.h"
#include "app/program.h"
#include "platform/environment.h"
#include "platform/picture.h"
#include "script/text_field.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("wendra-fuzz-font-" + std::to_string(::getpid()))).string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    wendra::ConsoleShell shell;
    shell.Quiet = true;
    wendra::MapEnvironment env;
    wendra::Program program(shell, env);
    program.Script.GlyphFile = wendra::RecordFile::Open(path, 49, wendra::RecordFile::Mode::Read);
    const std::string markup(reinterpret_cast<const char*>(data), size);
    for (int script : {wendra::kScriptLatin, wendra::kScriptHebrew, wendra::kScriptArabic}) {
        wendra::Picture pic(120, 60);
        program.Script.CurrentScript = script;
        program.Script.Field().SourceScript = script;
        program.Script.Field().PenX =
            script == wendra::kScriptLatin ? 0 : wendra::RightToLeftStart(program.Script, pic);
        program.Script.Field().PenY = 0;
        wendra::RenderMarkup(program.Script, markup, pic);
        for (std::size_t i = 0; i + 1 < size && i < 64; i += 2)
            wendra::TypeChar(program.Script, static_cast<wendra::CharNum>(data[i] | (data[i + 1] << 8)), pic);
        while (program.Script.Field().CharCount > 0) wendra::DeleteLast(program.Script, pic);
        wendra::DeleteLast(program.Script, pic);
    }
    return 0;
}
