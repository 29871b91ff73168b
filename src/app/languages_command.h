#pragma once
// "wendra languages": the languages of the installation, one a line, with their code, name,
// script and number of headwords, or as JSON, for scripts that want to know which codes
// they may pass to the other commands.

#include "app/cli_command.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wendra {

class Environment;

// One language of the list as the command shows it.
struct LanguageListing {
    std::string Code;
    std::string Name;   // UTF-8
    std::string Script; // the script it is written in, as render --script names it ("latin")
    // Esperanto: the rows of the Esperanto table; another language: the words of its index;
    // 0 when its files are missing.
    std::int64_t Headwords = 0;
};

// Runs the command with its arguments; `out` and `err` receive the output. The exit status:
// 0, or 2 for a usage or installation error.
int RunLanguagesCommand(const std::vector<std::string>& args, Environment& env, std::string& out, std::string& err);

CliCommand LanguagesCommand();

} // namespace wendra
