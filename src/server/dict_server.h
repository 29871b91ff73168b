#pragma once
// The DICT server's network side: a fixed pool of worker threads, each with an event loop
// (epoll) of its own and a backend of its own, taking connections from one listening socket.
// No thread or process is started per connection. Each connection has a bounded command line,
// a bounded answer waiting to be sent (its commands wait while it is full), and an idle
// timeout; past the connection limit a client gets status 420 and is closed.

#include "server/dict_backend.h"
#include "server/dict_session.h"

#include <functional>
#include <memory>
#include <string>

namespace wendra {

struct DictServerOptions {
    int Workers = 4;
    int MaxConnections = 256;
    int IdleTimeoutSeconds = 600;
    std::size_t MaxLine = 1024;                // bytes of a command line with its line end, as RFC 2229
    std::size_t MaxPendingOutput = 256 * 1024; // bytes of answers waiting for one client
};

using DictBackendFactory = std::function<std::unique_ptr<DictBackend>()>;

// "ADDR:PORT", "[ADDR]:PORT", "ADDR" or ":PORT" into its parts (an empty part keeps what
// `address` and `port` hold). False when the text is none of those or the port is not 0..65535.
bool ParseListenAddress(const std::string& text, std::string& address, int& port);

class DictServer {
public:
    DictServer(DictServerOptions options, DictBackendFactory factory);
    ~DictServer();
    DictServer(const DictServer&) = delete;
    DictServer& operator=(const DictServer&) = delete;

    // Binds a listening socket to `address` (IPv4 or IPv6 numbers, or "localhost") and `port`
    // (0 picks a free one). An empty text when it listens, else what failed.
    std::string Listen(const std::string& address, int port);
    // Serves on a listening socket handed over by the caller (systemd's socket activation).
    void Adopt(int listeningSocket);
    int Port() const; // the port listened on

    // Serves until Stop(); returns an empty text, or why the workers could not start.
    std::string Run();
    // Ends Run() from any thread or a signal handler: the connections are closed.
    void Stop();

    const DictServerStats& Stats() const { return stats_; }

private:
    struct Worker;
    void Work(Worker& worker);

    DictServerOptions options_;
    DictBackendFactory factory_;
    DictServerStats stats_;
    int listen_ = -1;
    int stop_ = -1; // an eventfd, readable once Stop() was called
};

} // namespace wendra
