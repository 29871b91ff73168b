#pragma once
// The command-line export: `wendra export FROM TO [--charset BASE] [--format F] [--sorted] OUT`
// writes a word list through the export window's own model, for scripts.

#include <string>
#include <vector>

namespace wendra {

class Environment;

// Runs the command; returns the exit status (0 the list was written, 1 it was not, 2 usage or
// installation error). The program's messages go to `err`; the help that --help asks for to
// `out` when given.
int RunExportCommand(const std::vector<std::string>& args, Environment& env, std::string& err,
                     std::string* out = nullptr);

} // namespace wendra
