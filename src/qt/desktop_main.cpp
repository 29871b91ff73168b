// The wendra-desktop program: the desktop dictionary and the client of its command channel.
// The wendra program hands these over to it; the command-line commands work here as well.
#include "app/cli.h"
#include "qt/desktop_app.h"

int main(int argc, char** argv) {
    wendra::CommandLineHooks hooks;
    hooks.RunDesktop = wendra::qt::RunDesktop;
    hooks.SendCommand = wendra::qt::SendCommand;
    return wendra::RunCommandLine(argc, argv, hooks);
}
