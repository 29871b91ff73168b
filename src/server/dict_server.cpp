#include "server/dict_server.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string_view>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace wendra {

namespace {

std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

std::string HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == 0) return "localhost";
    return name;
}

constexpr std::string_view kBusy = "420 Server temporarily unavailable\r\n";

// One client: its conversation, the bytes of commands not yet answered and of answers not
// yet sent.
struct Connection {
    Connection(DictBackend& backend, DictServerStats& stats, const std::string& host, const std::string& id)
        : Session(backend, stats, host, id) {}
    DictSession Session;
    std::string In;
    std::string Out;
    std::size_t OutSent = 0; // bytes of Out already sent
    std::int64_t LastActive = 0;
    bool Closing = false;    // close once Out is sent
    bool Writing = false;    // EPOLLOUT is asked for
    bool Reading = true;     // EPOLLIN is asked for
    bool PeerClosed = false; // the client sent its last byte

    std::size_t Pending() const { return Out.size() - OutSent; }
};

// Sends without waiting and without SIGPIPE; what could not be sent stays.
void SendSome(int fd, Connection& c, bool& failed) {
    while (c.Pending() > 0) {
        const ssize_t n = send(fd, c.Out.data() + c.OutSent, c.Pending(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            c.OutSent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        failed = true; // the client went away mid-answer
        return;
    }
    if (c.OutSent == c.Out.size()) {
        c.Out.clear();
        c.OutSent = 0;
    } else if (c.OutSent > (1u << 16)) {
        c.Out.erase(0, c.OutSent);
        c.OutSent = 0;
    }
}

} // namespace

bool ParseListenAddress(const std::string& text, std::string& address, int& port) {
    std::string host = text, portText;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string::npos) return false;
        host = text.substr(1, close - 1);
        const std::string rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            portText = rest.substr(1);
            if (portText.empty()) return false;
        }
    } else if (const std::size_t colon = text.rfind(':'); colon != std::string::npos) {
        if (text.find(':') != colon) return false; // a bare IPv6 number needs brackets
        host = text.substr(0, colon);
        portText = text.substr(colon + 1);
        if (portText.empty()) return false;
    }
    if (!portText.empty()) {
        if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos) return false;
        const int p = std::stoi(portText);
        if (p > 65535) return false;
        port = p;
    }
    if (!host.empty()) address = host;
    return !(host.empty() && portText.empty());
}

struct DictServer::Worker {
    std::unique_ptr<DictBackend> Backend;
    std::thread Thread;
    std::string Error;
};

DictServer::DictServer(DictServerOptions options, DictBackendFactory factory)
    : options_(options), factory_(std::move(factory)) {
    stop_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

DictServer::~DictServer() {
    if (listen_ >= 0) close(listen_);
    if (stop_ >= 0) close(stop_);
}

std::string DictServer::Listen(const std::string& text, int port) {
    // Numbers only, so that no name service is asked; "localhost" is the loopback address.
    const std::string address = text == "localhost" ? "127.0.0.1" : text;
    sockaddr_storage storage{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(port));
        length = sizeof *v4;
    } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(port));
        length = sizeof *v6;
    } else {
        return "\"" + address + "\" is not an IPv4 or IPv6 address";
    }
    const int fd = socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::string("cannot open a socket: ") + std::strerror(errno);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || listen(fd, 1024) != 0) {
        const std::string why = std::strerror(errno);
        close(fd);
        return "cannot listen on " + address + ":" + std::to_string(port) + ": " + why;
    }
    Adopt(fd);
    return {};
}

void DictServer::Adopt(int listeningSocket) {
    if (listen_ >= 0) close(listen_);
    listen_ = listeningSocket;
    const int flags = fcntl(listen_, F_GETFL);
    if (flags >= 0) fcntl(listen_, F_SETFL, flags | O_NONBLOCK);
    fcntl(listen_, F_SETFD, FD_CLOEXEC);
}

int DictServer::Port() const {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (listen_ < 0 || getsockname(listen_, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return 0;
    if (storage.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
}

void DictServer::Stop() {
    const std::uint64_t one = 1;
    // write() is async-signal-safe; a full counter is already a stop.
    [[maybe_unused]] const ssize_t n = write(stop_, &one, sizeof one);
}

std::string DictServer::Run() {
    if (listen_ < 0) return "no listening socket";
    if (stop_ < 0) return std::string("cannot make an event: ") + std::strerror(errno);
    stats_.StartTime = static_cast<std::int64_t>(std::time(nullptr));
    const int count = options_.Workers < 1 ? 1 : options_.Workers;
    std::vector<Worker> workers(static_cast<std::size_t>(count));
    // The backends are made first, so that a broken installation stops the start.
    for (Worker& w : workers) {
        try {
            w.Backend = factory_();
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "the dictionaries could not be opened";
        }
        if (!w.Backend) return "the dictionaries could not be opened";
    }
    for (Worker& w : workers) w.Thread = std::thread([this, &w] { Work(w); });
    std::string error;
    for (Worker& w : workers) {
        w.Thread.join();
        if (error.empty()) error = w.Error;
    }
    return error;
}

namespace {

// The event loop of one worker: its connections, each served as its socket allows.
class EventLoop {
public:
    EventLoop(const DictServerOptions& options, DictServerStats& stats, DictBackend& backend, int listen, int stop)
        : options_(options), stats_(stats), backend_(backend), listen_(listen), stop_(stop), host_(HostName()),
          spare_(open("/dev/null", O_RDONLY | O_CLOEXEC)) {}
    ~EventLoop() {
        while (!connections_.empty()) CloseConnection(connections_.begin()->first);
        if (ep_ >= 0) close(ep_);
        if (spare_ >= 0) close(spare_);
    }

    // Serves until the stop event; an empty text, or why it could not.
    std::string Run();

private:
    void CloseConnection(int fd);
    void Watch(int fd, Connection& c);
    void AnswerLines(Connection& c);
    void Pump(int fd, Connection& c);
    void AcceptAll();
    bool TurnAwayWithSpare();
    void PauseListening();
    void ResumeListeningWhenDue();
    void ReadFrom(int fd, Connection& c);
    void CloseIdle();

    const DictServerOptions& options_;
    DictServerStats& stats_;
    DictBackend& backend_;
    const int listen_, stop_;
    const std::string host_;
    int spare_; // a descriptor kept for TurnAwayWithSpare
    int ep_ = -1;
    // Out of descriptors with no spare, the loop stops watching the listening socket a while.
    bool listenPaused_ = false;
    std::chrono::steady_clock::time_point resumeAt_;
    std::unordered_map<int, std::unique_ptr<Connection>> connections_;
    std::uint64_t served_ = 0;
};

void EventLoop::CloseConnection(int fd) {
    epoll_ctl(ep_, EPOLL_CTL_DEL, fd, nullptr);
    close(fd);
    connections_.erase(fd);
    stats_.Connections.fetch_sub(1);
}

// Asks for the events the connection waits for: input while its answers fit, output while
// some wait.
void EventLoop::Watch(int fd, Connection& c) {
    const bool reading = !c.Closing && c.Pending() < options_.MaxPendingOutput;
    const bool writing = c.Pending() > 0;
    if (reading == c.Reading && writing == c.Writing) return;
    c.Reading = reading;
    c.Writing = writing;
    epoll_event e{};
    e.events = (reading ? EPOLLIN | EPOLLRDHUP : 0u) | (writing ? EPOLLOUT : 0u);
    e.data.fd = fd;
    epoll_ctl(ep_, EPOLL_CTL_MOD, fd, &e);
}

// Answers the complete command lines read, while the answers waiting fit.
void EventLoop::AnswerLines(Connection& c) {
    std::size_t start = 0;
    while (!c.Closing && c.Pending() < options_.MaxPendingOutput) {
        const std::size_t end = c.In.find('\n', start);
        if (end == std::string::npos) break;
        if (end + 1 - start > options_.MaxLine) {
            c.Out += "500 Line too long\r\n";
            c.Closing = true;
            break;
        }
        std::string_view line(c.In.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        try {
            c.Session.Answer(line, c.Out);
        } catch (...) {
            // Memory running out while the answer of a failure was written: this client ends,
            // not the server.
            c.Out += "420 Server temporarily unavailable\r\n";
            c.Closing = true;
        }
        if (c.Session.Quitting()) c.Closing = true;
        start = end + 1;
    }
    c.In.erase(0, start);
    // A line that has not ended within the limit never will.
    if (!c.Closing && c.In.size() > options_.MaxLine && c.In.find('\n') == std::string::npos) {
        c.Out += "500 Line too long\r\n";
        c.Closing = true;
    }
    // A client that closed its side gets the answers to what it sent, then the connection ends.
    if (c.PeerClosed && c.In.find('\n') == std::string::npos) c.Closing = true;
}

// Sends what waits and answers what came in meanwhile; closes the connection when it is done.
void EventLoop::Pump(int fd, Connection& c) {
    bool failed = false;
    for (;;) {
        SendSome(fd, c, failed);
        if (failed || c.Closing || c.Pending() >= options_.MaxPendingOutput) break;
        const std::size_t before = c.Out.size();
        AnswerLines(c);
        if (c.Out.size() == before && !c.Closing) break;
    }
    if (failed || (c.Closing && c.Pending() == 0)) return CloseConnection(fd);
    Watch(fd, c);
}

void EventLoop::AcceptAll() {
    for (;;) {
        const int fd = accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE) {
                if (spare_ < 0) spare_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
                // The other workers share the descriptors: one may take the spare's as soon as it
                // is closed, and the client then still waits.
                if (spare_ < 0 || !TurnAwayWithSpare()) PauseListening();
            }
            return; // EAGAIN: another worker took it
        }
        if (stats_.Connections.fetch_add(1) >= options_.MaxConnections) {
            stats_.Connections.fetch_sub(1);
            [[maybe_unused]] const ssize_t n = send(fd, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            close(fd);
            continue;
        }
        stats_.TotalConnections.fetch_add(1);
        // Each answer is sent whole at once; none waits for the client's acknowledgement of the last.
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const std::string id = "<" + std::to_string(getpid()) + "." + std::to_string(fd) + "." +
                               std::to_string(++served_) + "@" + host_ + ">";
        auto c = std::make_unique<Connection>(backend_, stats_, host_, id);
        c->LastActive = NowSeconds();
        c->Out = c->Session.Banner();
        epoll_event e{};
        e.events = EPOLLIN | EPOLLRDHUP;
        e.data.fd = fd;
        if (epoll_ctl(ep_, EPOLL_CTL_ADD, fd, &e) != 0) {
            close(fd);
            stats_.Connections.fetch_sub(1);
            continue;
        }
        Connection& ref = *c;
        connections_.emplace(fd, std::move(c));
        Pump(fd, ref);
    }
}

// Out of file descriptors, the waiting client would keep the listening socket readable and the
// loop spinning: the spare descriptor makes room to accept it and turn it away.
// True when a client was turned away.
bool EventLoop::TurnAwayWithSpare() {
    close(spare_);
    const int fd = accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t n = send(fd, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        close(fd);
    }
    spare_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
    return fd >= 0;
}

void EventLoop::PauseListening() {
    if (listenPaused_) return;
    epoll_ctl(ep_, EPOLL_CTL_DEL, listen_, nullptr);
    listenPaused_ = true;
    resumeAt_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
}

void EventLoop::ResumeListeningWhenDue() {
    if (!listenPaused_ || std::chrono::steady_clock::now() < resumeAt_) return;
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLEXCLUSIVE;
    ev.data.fd = listen_;
    if (epoll_ctl(ep_, EPOLL_CTL_ADD, listen_, &ev) == 0)
        listenPaused_ = false;
    else
        resumeAt_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
}

void EventLoop::ReadFrom(int fd, Connection& c) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            c.In.append(buffer, static_cast<std::size_t>(n));
            c.LastActive = NowSeconds();
            // Reading stops past a line's worth: the rest waits in the socket until this is answered.
            if (c.In.size() > options_.MaxLine + sizeof buffer) break;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        c.PeerClosed = true;
        break;
    }
}

void EventLoop::CloseIdle() {
    const std::int64_t now = NowSeconds();
    std::vector<int> idle;
    for (const auto& [fd, c] : connections_)
        if (now - c->LastActive >= options_.IdleTimeoutSeconds) idle.push_back(fd);
    for (int fd : idle) {
        static constexpr std::string_view kIdle = "421 Idle timeout, closing the connection\r\n";
        [[maybe_unused]] const ssize_t s = send(fd, kIdle.data(), kIdle.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        CloseConnection(fd);
    }
}

std::string EventLoop::Run() {
    ep_ = epoll_create1(EPOLL_CLOEXEC);
    if (ep_ < 0) return std::string("cannot make an event loop: ") + std::strerror(errno);
    // Every worker waits on the one listening socket; EPOLLEXCLUSIVE wakes one of them.
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLEXCLUSIVE;
    ev.data.fd = listen_;
    if (epoll_ctl(ep_, EPOLL_CTL_ADD, listen_, &ev) != 0) return std::string("cannot wait: ") + std::strerror(errno);
    ev.events = EPOLLIN;
    ev.data.fd = stop_;
    epoll_ctl(ep_, EPOLL_CTL_ADD, stop_, &ev);
    std::vector<epoll_event> events(64);
    std::int64_t lastSweep = NowSeconds();
    for (;;) {
        const int n = epoll_wait(ep_, events.data(), static_cast<int>(events.size()), listenPaused_ ? 50 : 1000);
        if (n < 0 && errno != EINTR) return std::string("the event loop failed: ") + std::strerror(errno);
        for (int i = 0; i < n; ++i) {
            const int fd = events[static_cast<std::size_t>(i)].data.fd;
            const std::uint32_t what = events[static_cast<std::size_t>(i)].events;
            if (fd == stop_) return {};
            if (fd == listen_) {
                AcceptAll();
                continue;
            }
            auto it = connections_.find(fd);
            if (it == connections_.end()) continue;
            Connection& c = *it->second;
            if (what & EPOLLERR) {
                CloseConnection(fd);
                continue;
            }
            if (what & (EPOLLIN | EPOLLRDHUP | EPOLLHUP)) ReadFrom(fd, c);
            if (what & EPOLLOUT) c.LastActive = NowSeconds();
            Pump(fd, c);
        }
        ResumeListeningWhenDue();
        if (const std::int64_t now = NowSeconds(); now != lastSweep) {
            lastSweep = now;
            CloseIdle();
        }
    }
}

} // namespace

void DictServer::Work(Worker& worker) {
    EventLoop loop(options_, stats_, *worker.Backend, listen_, stop_);
    worker.Error = loop.Run();
    // A worker that cannot serve stops the others too.
    if (!worker.Error.empty()) Stop();
}

} // namespace wendra
