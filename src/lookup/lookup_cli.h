#pragma once
// The command-line lookup: `wendra lookup FROM TO WORD...` looks every word up through the
// dictionary window's own model and prints the results in Unicode, one per line, or as JSON.

#include <string>
#include <vector>

namespace wendra {

class Environment;

// Runs the command; returns the exit status (0 something found, 1 nothing found, 2 usage or
// installation error). `out` and `err` receive the output.
int RunLookupCommand(const std::vector<std::string>& args, Environment& env, std::string& out, std::string& err);

} // namespace wendra
