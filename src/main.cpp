// The wendra program: the command-line commands, run by the core alone. The desktop program
// and "--send" are the Qt program wendra-desktop beside it, which takes over this process.
#include "app/cli.h"
#include "app/desktop_launch.h"

int main(int argc, char** argv) {
    wendra::CommandLineHooks hooks;
    hooks.RunDesktop = [](int, char** args) { return wendra::ExecDesktopProgram(args); };
    hooks.SendCommand = [](const std::string&, int, char** args) { return wendra::ExecDesktopProgram(args); };
    return wendra::RunCommandLine(argc, argv, hooks);
}
