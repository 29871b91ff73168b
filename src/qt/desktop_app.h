#pragma once
// The Qt desktop program: starts the application with the main window, and the client side
// of the command channel.

#include <string>

namespace wendra::qt {

class QtWindowHost;

// Runs an execute command of another program on the main window once the program waits for
// the user again (after a message box, a file dialog, a pattern search or an export that runs
// when it arrives), then brings the program's windows to the front.
void QueueExecuteCommand(QtWindowHost& host, const std::string& command);

int RunDesktop(int argc, char** argv);
int SendCommand(const std::string& command, int argc, char** argv);

} // namespace wendra::qt
