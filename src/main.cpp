// The wendra program: the desktop dictionary and its command-line commands.
#include "app/cli.h"
#ifndef WENDRA_NO_GUI
#include "qt/desktop_app.h"
#endif

int main(int argc, char** argv) {
    wendra::CommandLineHooks hooks;
#ifndef WENDRA_NO_GUI
    hooks.RunDesktop = wendra::qt::RunDesktop;
    hooks.SendCommand = wendra::qt::SendCommand;
#endif
    return wendra::RunCommandLine(argc, argv, hooks);
}
