/*
 * Tests the serve command in two ways: inside the test process for options and addresses, and as a
 * child process started like a systemd socket service. For the latter the test opens the listening
 * socket, forks the built program with it as descriptor 3, talks to it over loopback and ends it
 * with SIGTERM. The socket listens before the fork, so a client may connect at once and wait in
 * the kernel's queue until the child accepts it. The program must have been built into
 * WENDRA_BIN_DIR, and the CPU measurement needs Linux's /proc.
 */
#include "app/serve_command.h"

#include "server/dict_server.h"

#include "support/dict_fixture.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace wendra {
namespace {

TEST(ServeCommand, RefusesBadOptions) {
    MapEnvironment env;
    // Each call runs in this process, so a wrongly accepted option would start serving and the
    // test would not return. "::1:80" is refused because an IPv6 address needs brackets to set its
    // port apart.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"--port", "70000"},
                                                                                      {"--port", "x"},
                                                                                      {"--listen", "1.2.3.4:"},
                                                                                      {"--listen", "::1:80"},
                                                                                      {"--workers", "0"},
                                                                                      {"extra"},
                                                                                      {"--frob"}}) {
        std::string out, err;
        EXPECT_EQ(RunServeCommand(args, env, out, err), 2) << args[0];
        EXPECT_NE(err.find("usage: wendra serve"), std::string::npos) << args[0];
    }
    std::string out, err;
    EXPECT_EQ(RunServeCommand({"--help"}, env, out, err), 0);
    EXPECT_NE(out.find("usage: wendra serve"), std::string::npos);
}

TEST(ServeCommand, AMissingInstallationIsAUsageError) {
    test::ProgramFixture f; // holds no language list
    MapEnvironment env;
    env.Vars["WDR"] = f.Dir.Path();
    std::string out, err;
    // The option is valid, so the error can only come from the directory that WDR names.
    EXPECT_EQ(RunServeCommand({"--port", "0"}, env, out, err), 2);
    EXPECT_NE(err.find("wendra serve: "), std::string::npos);
}

TEST(ListenAddress, TakesAddressAndPortInEachForm) {
    struct Case {
        const char* Text;
        bool Ok;
        const char* Address;
        int Port;
    };
    const Case cases[] = {
        {"0.0.0.0:2629", true, "0.0.0.0", 2629},
        {"192.168.1.2", true, "192.168.1.2", 2628},
        {":7000", true, "127.0.0.1", 7000},
        {"[::1]:2630", true, "::1", 2630},
        {"[::]", true, "::", 2628},
        {"host:65536", false, "", 0},
        {"::1", false, "", 0},
        {"1.2.3.4:-1", false, "", 0},
        {"[::1", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string address = "127.0.0.1";
        int port = 2628;
        EXPECT_EQ(ParseListenAddress(c.Text, address, port), c.Ok) << c.Text;
        if (!c.Ok) continue;
        EXPECT_EQ(address, c.Address) << c.Text;
        EXPECT_EQ(port, c.Port) << c.Text;
    }
}

TEST(ListenAddress, NumbersAndLocalhostOnly) {
    // The factory yields a null backend, which will do because this test listens but serves no
    // client.
    DictServer server({}, [] { return std::unique_ptr<DictBackend>(); });
    // An empty string means success. Port 0 lets the system choose, and Port then reports the
    // number it chose.
    EXPECT_EQ(server.Listen("localhost", 0), "");
    EXPECT_GT(server.Port(), 0);
    EXPECT_EQ(server.Listen("example.org", 0), "\"example.org\" is not an IPv4 or IPv6 address");
}

// A listening socket on 127.0.0.1 and a free port.
int ListeningSocket(sockaddr_in& a) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Clearing the structure leaves the port at 0, which asks the kernel for a free one.
    a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The queue of 64 has room for the 60 connections that the descriptor test opens.
    if (bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(listener, 64) != 0) return -1;
    socklen_t length = sizeof a;
    // Writes the chosen port back into `a`, which the callers then connect to.
    getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length);
    return listener;
}

// Starts the program as systemd starts it for a socket unit: the listening socket as
// descriptor 3, LISTEN_PID and LISTEN_FDS set; `files` limits its descriptors when not 0.
pid_t StartServe(const std::string& dataDir, int listener, rlim_t files = 0) {
    const std::string program = std::string(WENDRA_BIN_DIR) + "/wendra";
    const std::string wdr = "WDR=" + dataDir;
    const pid_t child = fork();
    // The parent gives up its copy so that the child alone keeps the socket open. A failed fork
    // also comes through here, and its -1 is caught by the caller's assertion.
    if (child != 0) {
        close(listener);
        return child;
    }
    // A descriptor made by dup2 stays open across execve. If the listener already is 3 the call
    // changes nothing, and it stays open too because it was created without the close-on-exec
    // flag.
    dup2(listener, 3);
    if (files != 0) {
        // Resource limits survive execve, so the program runs under this one from its start.
        const rlimit limit{files, files};
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    // Has to be computed in the child: execve keeps the process id, so this is the one the program
    // will find to be its own.
    const std::string pid = "LISTEN_PID=" + std::to_string(getpid());
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("serve"),
                          const_cast<char*>("--workers"), const_cast<char*>("2"), nullptr};
    // The complete environment of the program; nothing is inherited from the test run.
    char* const envp[] = {const_cast<char*>(wdr.c_str()), const_cast<char*>(pid.c_str()),
                          const_cast<char*>("LISTEN_FDS=1"), nullptr};
    execve(program.c_str(), argv, envp);
    // Reached only when execve fails. _exit skips the exit handlers and the buffered output copied
    // from the test process.
    _exit(127);
}

// Sends `ask` on a new connection and reads until the server closes it or 10 s pass.
std::string Converse(const sockaddr_in& a, const std::string& ask) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return "(refused)";
    }
    // With MSG_NOSIGNAL a connection already closed by the server gives an error instead of a
    // SIGPIPE that would end the test run.
    send(fd, ask.data(), ask.size(), MSG_NOSIGNAL);
    std::string got;
    char buffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // The ten seconds start anew with each wait. An `ask` without QUIT therefore costs the
        // full wait if the server keeps the connection open.
        if (poll(&p, 1, 10000) <= 0) break;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return got;
}

int EndWithSigterm(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    // A process killed by the signal itself has not exited normally and gives -1, so a result of 0
    // shows that the program handled SIGTERM and finished on its own.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The CPU time the process has used, in clock ticks.
long CpuTicks(pid_t pid) {
    std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!f) return -1;
    char line[2048] = {};
    const std::size_t n = std::fread(line, 1, sizeof line - 1, f);
    std::fclose(f);
    std::string text(line, n);
    // The fields after the program's name in parentheses: utime and stime are the 12th and 13th.
    std::size_t at = text.rfind(')');
    long values[13] = {};
    // Each round moves to the next blank and reads the number after it. Round 0 meets the state
    // letter, which strtol reads as 0; rounds 11 and 12 give the two times. Searching from the
    // last parenthesis keeps blanks in the program's name from shifting the count.
    for (int k = 0; k < 13 && at != std::string::npos; ++k) {
        at = text.find(' ', at + 1);
        if (at != std::string::npos) values[k] = std::strtol(text.c_str() + at + 1, nullptr, 10);
    }
    return values[11] + values[12];
}

TEST(ServeCommand, ServesTheSocketSystemdPassesAndEndsOnSigterm) {
    test::ProgramFixture f;
    test::WriteDictionaryInstallation(f);
    sockaddr_in a{};
    const int listener = ListeningSocket(a);
    ASSERT_GE(listener, 0);
    const pid_t child = StartServe(f.Dir.Path(), listener);
    ASSERT_GT(child, 0);
    // Both commands go out in one send, so the server has to split them itself and answer them in
    // order.
    const std::string got = Converse(a, "DEFINE nl-en huis\r\nQUIT\r\n");
    EXPECT_EQ(got.substr(0, 4), "220 ");
    EXPECT_NE(got.find("    house"), std::string::npos) << got;
    EXPECT_TRUE(got.ends_with("250 ok\r\n221 bye\r\n")) << got;
    EXPECT_EQ(EndWithSigterm(child), 0);
}

// Out of file descriptors the server turns clients away instead of spinning, and serves
// again once some are free.
TEST(ServeCommand, RunningOutOfDescriptorsTurnsClientsAway) {
    test::ProgramFixture f;
    test::WriteDictionaryInstallation(f);
    sockaddr_in a{};
    const int listener = ListeningSocket(a);
    ASSERT_GE(listener, 0);
    const pid_t child = StartServe(f.Dir.Path(), listener, 40);
    ASSERT_GT(child, 0);
    // A complete exchange first shows that the server runs under its limit of 40 before the
    // connections pile up.
    EXPECT_EQ(Converse(a, "QUIT\r\n").substr(0, 4), "220 ");
    std::vector<int> held;
    int turnedAway = 0;
    for (int i = 0; i < 60; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        // Succeeds even when the server has no descriptor left, since the kernel completes the
        // connection in the listen queue.
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        pollfd p{fd, POLLIN, 0};
        char buffer[64] = {};
        // A served client gets a 220 greeting, so only an answer beginning with 420 counts as
        // turned away.
        if (poll(&p, 1, 500) > 0 && recv(fd, buffer, sizeof buffer - 1, 0) > 0 &&
            std::string(buffer).starts_with("420 "))
            ++turnedAway;
        // Kept open so that the accepted connections go on holding the server's descriptors during
        // the measurement.
        held.push_back(fd);
    }
    EXPECT_GT(turnedAway, 0);
    const long before = CpuTicks(child);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    // A loop retrying without pause would use about a full second of ticks. With 100 ticks a
    // second, fewer than 50 are allowed.
    EXPECT_LT(CpuTicks(child) - before, sysconf(_SC_CLK_TCK) / 2); // far from a second spent
    for (int fd : held) close(fd);
    // Gives the server time to notice the closed connections and release their descriptors.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_NE(Converse(a, "DEFINE nl-en huis\r\nQUIT\r\n").find("    house"), std::string::npos);
    EXPECT_EQ(EndWithSigterm(child), 0);
}

} // namespace
} // namespace wendra
