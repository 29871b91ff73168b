#pragma once
// `wendra serve`: the DICT protocol server (RFC 2229) over the installation, on
// 127.0.0.1:2628 unless told otherwise, or on the socket systemd hands over (LISTEN_FDS).
// It serves until SIGTERM or SIGINT.

#include <string>
#include <vector>

namespace wendra {

class Environment;

// Runs the command; the exit status (0 after a clean stop, 2 for a usage or installation
// error or a socket that cannot be listened on). Messages go to `err`, --help to `out`, and
// the address listened on to `err` once the server is ready.
int RunServeCommand(const std::vector<std::string>& args, Environment& env, std::string& out, std::string& err);

} // namespace wendra
