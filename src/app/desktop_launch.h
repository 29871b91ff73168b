#pragma once
// The desktop program is a separate executable, wendra-desktop, beside the wendra program:
// the command-line commands then start without loading the GUI libraries.

#include <string>

namespace wendra {

// The path of the desktop program: wendra-desktop in the directory `programDir`.
std::string DesktopProgramPath(const std::string& programDir);

// Replaces this process with the desktop program beside it, with the same arguments (argv[0]
// included). Returns only when that fails: then it prints why and returns 2.
int ExecDesktopProgram(char** argv);

} // namespace wendra
