#pragma once
// The options of a command, read with getopt_long as every Unix tool reads them: options and
// operands in any order, "--option=value" or "--option value", and "--" ending the options.

#include <getopt.h>
#include <string>
#include <utility>
#include <vector>

namespace wendra {

class Environment;

// The option every command takes: --data-dir DIR, the data directory instead of WDR's. Its
// code lies apart from the commands' own codes (1000 on) and letters.
inline constexpr int kDataDirOption = 900;
inline constexpr option kDataDirLongOption = {"data-dir", required_argument, nullptr, kDataDirOption};

struct CommandOptions {
    // Each option found, in order: its code (the short letter or the code of the long option)
    // and its value ("" for an option without one).
    std::vector<std::pair<int, std::string>> Options;
    std::vector<std::string> Operands;
    std::string Error; // "wendra lookup: unknown option "--x"" and the like; empty when all was read
};

// Reads `args` (the words after the command's name) for `command` with getopt_long;
// `shortOptions` and `longOptions` as getopt_long takes them (the table ends with a zero row).
CommandOptions ReadCommandOptions(const std::string& command, const std::vector<std::string>& args,
                                  const char* shortOptions, const option* longOptions);

// The data directory of a command: the last --data-dir among `read`'s options, else WDR, else
// the installation the program finds beside itself (DataDirFrom).
std::string CommandDataDir(const CommandOptions& read, const Environment& env);

} // namespace wendra
