#pragma once
// The Qt desktop program: starts the application with the main window, and the client side
// of the command channel.

#include <string>

namespace wendra::qt {

int RunDesktop(int argc, char** argv);
int SendCommand(const std::string& command, int argc, char** argv);

} // namespace wendra::qt
