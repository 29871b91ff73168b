#pragma once
// A command of the command line, as the modules that add one describe it (cli.h runs them).

#include <functional>
#include <string>
#include <vector>

namespace wendra {

// A command of the command line: its name, a one-line summary and its entry point.
struct CliCommand {
    std::string Name;
    std::string Summary;
    std::function<int(const std::vector<std::string>& args)> Run;
};

} // namespace wendra
