#pragma once
// The command line of the wendra program: with no command it starts the desktop program;
// "--send TEXT" hands an execute command to the running program; further commands (render,
// lookup) run the core without windows.

#include "app/cli_command.h"

#include <functional>
#include <string>
#include <vector>

namespace wendra {

struct CommandLineHooks {
    // Starts the desktop program; returns the exit status.
    std::function<int(int argc, char** argv)> RunDesktop;
    // Sends an execute command to the running program (starting one when none runs);
    // returns 0 for "accepted", 1 for "refused", 2 when no program could be reached.
    std::function<int(const std::string& command, int argc, char** argv)> SendCommand;
};

// Commands other modules add (render, lookup ...). Called by RunCommandLine.
std::vector<CliCommand> CliCommands();

int RunCommandLine(int argc, char** argv, const CommandLineHooks& hooks);

} // namespace wendra
