// Fuzz target for the readers of the accent tables and the master list: any bytes as
// LATINS.DIA, GREEKS.DIA and ALLCHAR.GEG, looked up the way composition, the character
// information and the Unicode export do.

#include "app/console_shell.h"
#include "app/program.h"
#include "platform/environment.h"
#include "script/char_info.h"
#include "script/unicode_text.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("wendra-fuzz-chars-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string() + "/";
    }();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"LATINS.DIA", "GREEKS.DIA", "ALLCHAR.GEG"})
        std::ofstream(dir + name, std::ios::binary) << bytes;
    wendra::ConsoleShell shell;
    shell.Quiet = true;
    wendra::MapEnvironment env;
    wendra::Program program(shell, env);
    program.DataDir = dir;
    try {
        for (int script : {wendra::kScriptLatin, wendra::kScriptGreek}) {
            program.Script.CurrentScript = script;
            for (int kind = 0; kind <= 12; ++kind) {
                wendra::CharNum n = static_cast<wendra::CharNum>(1 + kind * 37);
                wendra::ComposeAccent(program, program.Script.CurrentScript, n, kind);
            }
        }
        for (wendra::CharNum n : {1, 2, 7, 300, 32767}) wendra::CharInfo(program, n);
        wendra::ToUnicode16(program.Script, bytes.substr(0, 64));
        // The check of the whole master list at start, on a run that has read nothing yet.
        wendra::Program starting(shell, env);
        starting.DataDir = dir;
        wendra::CheckMasterList(starting, 40);
    } catch (const wendra::ProgramEnd&) {}
    return 0;
}
