#pragma once
// The desktop program is a separate executable, wendra-desktop, beside the wendra program:
// the command-line commands then start without loading the GUI libraries.

#include <string>
#include <vector>

namespace wendra {

// The path of the desktop program: wendra-desktop in the directory `programDir`.
std::string DesktopProgramPath(const std::string& programDir);

// Replaces this process with the desktop program beside it, with the same arguments (argv[0]
// included). Returns only when that fails: then it prints why and returns 2.
int ExecDesktopProgram(char** argv);

// Starts `program` with `args` (argv[1] on) apart from this one: in a session of its own, with
// standard input, output and error on /dev/null, so that a caller that waits for this program's
// output (x=$(wendra --send Run)) does not wait for the started one too. Returns its process
// id, or -1 when it could not be started.
int StartDetached(const std::string& program, const std::vector<std::string>& args = {});

} // namespace wendra
