/*
 * Starts a DICT server over the installed dictionaries and keeps it running until a signal ends
 * it. The options are checked first, then the folders are chosen and the dictionaries opened, and
 * only then is a socket taken from systemd or opened. The dictionaries are shared by the backends
 * the server asks for and must outlive it. The signal handler reaches the server through one
 * atomic pointer, which is set only around Run.
 */
#include "app/serve_command.h"

#include "app/command_options.h"
#include "app/console_shell.h"
#include "app/main_win.h"
#include "app/user_data.h"
#include "platform/environment.h"
#include "platform/session.h"
#include "server/dict_server.h"
#include "server/lookup_backend.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace wendra {

namespace {

const char* kUsage =
    "usage: wendra serve [--listen ADDR:PORT] [--port N] [--workers N] [--max-connections N] [--idle-timeout S]\n"
    "                    [--open-pairs N] [--data-dir DIR]\n"
    "       a DICT server (RFC 2229) on 127.0.0.1:2628; databases FROM-TO by language code in small letters\n"
    "       (nl-en, es-en, en-es ...) and places; SIGTERM ends it\n";

// The server a signal stops; set while it runs.
std::atomic<DictServer*> gRunning{nullptr};

// Runs in signal context, so Stop must keep to what is allowed in a signal handler. A null pointer
// means no server is running, and the signal then does nothing.
void OnStopSignal(int) {
    if (DictServer* server = gRunning.load()) server->Stop();
}

bool ReadNumber(const std::string& text, long low, long high, long& value) {
    // Nine digits at most keep the number within a 32-bit long, so stol cannot throw; signs and
    // blanks are refused. A number out of range is still stored in `value`, so callers must look
    // at the result before using it.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stol(text);
    return value >= low && value <= high;
}

// The listening socket systemd passed (socket activation: LISTEN_PID is this process and
// LISTEN_FDS counts the sockets from descriptor 3), or -1.
int SocketFromSystemd(const Environment& env) {
    const std::string pid = env.Get("LISTEN_PID"), fds = env.Get("LISTEN_FDS");
    long p = 0, n = 0;
    if (!ReadNumber(pid, 1, 999999999, p) || !ReadNumber(fds, 1, 64, n)) return -1;
    // The variables may be inherited from a parent process; then the descriptors they describe
    // were not meant for this one.
    if (p != static_cast<long>(getpid())) return -1;
    // Removed so that a child process does not take the same sockets for its own.
    unsetenv("LISTEN_PID");
    unsetenv("LISTEN_FDS");
    unsetenv("LISTEN_FDNAMES");
    // Descriptor 3 is the first one passed. When LISTEN_FDS is greater than 1, the others are not
    // used.
    return 3;
}

} // namespace

int RunServeCommand(const std::vector<std::string>& args, Environment& env, std::string& out, std::string& err) {
    enum { kListen = 1000, kPort, kWorkers, kMaxConnections, kIdle, kOpenPairs };
    const option longOptions[] = {{"listen", required_argument, nullptr, kListen},
                                  {"port", required_argument, nullptr, kPort},
                                  {"workers", required_argument, nullptr, kWorkers},
                                  {"max-connections", required_argument, nullptr, kMaxConnections},
                                  {"idle-timeout", required_argument, nullptr, kIdle},
                                  {"open-pairs", required_argument, nullptr, kOpenPairs},
                                  kDataDirLongOption,
                                  {"help", no_argument, nullptr, 'h'},
                                  {nullptr, 0, nullptr, 0}};
    const CommandOptions read = ReadCommandOptions("serve", args, "h", longOptions);
    if (!read.Error.empty() || !read.Operands.empty()) {
        err += (read.Error.empty() ? "wendra serve: takes no operands" : read.Error) + "\n" + kUsage;
        return 2;
    }
    std::string address = "127.0.0.1";
    int port = 2628;
    DictServerOptions options;
    long openPairs = 12;
    for (const auto& [code, value] : read.Options) {
        long n = 0;
        bool ok = true;
        switch (code) {
        case 'h': out += kUsage; return 0;
        // Sets both address and port, and --port sets the port again, so the later of the two
        // options decides it.
        case kListen: ok = ParseListenAddress(value, address, port); break;
        case kPort:
            // Port 0 is allowed and lets the system pick a free port; the message below therefore
            // asks the server for its port.
            ok = ReadNumber(value, 0, 65535, n);
            port = static_cast<int>(n);
            break;
        case kWorkers:
            ok = ReadNumber(value, 1, 64, n);
            options.Workers = static_cast<int>(n);
            break;
        case kMaxConnections:
            ok = ReadNumber(value, 1, 100000, n);
            options.MaxConnections = static_cast<int>(n);
            break;
        case kIdle:
            ok = ReadNumber(value, 1, 86400, n);
            options.IdleTimeoutSeconds = static_cast<int>(n);
            break;
        case kOpenPairs: ok = ReadNumber(value, 1, 1000, openPairs); break;
        }
        if (!ok) {
            err += "wendra serve: \"" + value + "\" is not a valid value here\n" + kUsage;
            return 2;
        }
    }
    ConsoleShell shell;
    shell.Quiet = true;
    // This session exists only to work out the folders; the server itself does not use it.
    Session folders(shell, env);
    folders.DataDir = CommandDataDir(read, env);
    ChooseUserFolders(folders); // the user dictionaries of an installed program are in the user's folder
    std::unique_ptr<LookupDictionaries> dictionaries;
    try {
        dictionaries = std::make_unique<LookupDictionaries>(folders.DataDir, env);
        // UserDir is empty when the data directory can be written, since the user's files are then
        // kept there.
        dictionaries->SetUserDir(folders.UserDir);
    } catch (const std::exception& e) {
        err += std::string("wendra serve: ") + e.what() + "\n";
        return 2;
    }
    // The factory captures `dictionaries` and `openPairs` by reference. Both are declared before
    // the server and so are destroyed after it; keep that order.
    DictServer server(
        options, [&] { return std::make_unique<LookupBackend>(*dictionaries, static_cast<std::size_t>(openPairs)); });
    // A socket from systemd takes precedence, and --listen and --port then have no effect.
    const int passed = SocketFromSystemd(env);
    std::string where;
    if (passed >= 0) {
        server.Adopt(passed);
        where = "the socket from systemd, port " + std::to_string(server.Port());
    } else if (const std::string why = server.Listen(address, port); !why.empty()) {
        err += "wendra serve: " + why + "\n";
        return 2;
    } else {
        // An IPv6 address has colons of its own, so it is put in brackets: "::1" is shown as
        // "[::1]:2628".
        const bool v6 = address.find(':') != std::string::npos;
        where = (v6 ? "[" + address + "]" : address) + ":" + std::to_string(server.Port());
    }
    // Goes straight to stderr, because `err` reaches the caller only when this function returns,
    // after the server has ended.
    std::fprintf(stderr, "wendra serve: listening on %s with %zu databases\n", where.c_str(),
                 dictionaries->Databases().size());
    std::fflush(stderr);
    // Set before the handlers are installed, so that the first signal they catch already finds the
    // server.
    gRunning.store(&server);
    struct sigaction stop {};
    // The flags stay zero, without SA_RESTART, so a blocking call can return with EINTR when the
    // signal comes.
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);
    // A write to a connection the client has closed then fails with EPIPE instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string why = server.Run();
    // Cleared while the server still exists, so a signal that comes later finds null and not a
    // destroyed object.
    gRunning.store(nullptr);
    if (!why.empty()) {
        err += "wendra serve: " + why + "\n";
        return 2;
    }
    return 0;
}

} // namespace wendra
