#include "app/serve_command.h"

#include "server/dict_server.h"

#include "support/dict_fixture.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace wendra {
namespace {

TEST(ServeCommand, RefusesBadOptions) {
    MapEnvironment env;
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

// The program started as systemd starts it for a socket unit: the listening socket as
// descriptor 3, LISTEN_PID and LISTEN_FDS set; SIGTERM ends it with status 0.
TEST(ServeCommand, ServesTheSocketSystemdPassesAndEndsOnSigterm) {
    test::ProgramFixture f;
    test::WriteDictionaryInstallation(f);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(listener, 16), 0);
    socklen_t length = sizeof a;
    getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length);
    const std::string program = std::string(WENDRA_BIN_DIR) + "/wendra";
    const std::string wdr = "WDR=" + f.Dir.Path();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(listener, 3);
        const std::string pid = "LISTEN_PID=" + std::to_string(getpid());
        char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("serve"), nullptr};
        char* const envp[] = {const_cast<char*>(wdr.c_str()), const_cast<char*>(pid.c_str()),
                              const_cast<char*>("LISTEN_FDS=1"), nullptr};
        execve(program.c_str(), argv, envp);
        _exit(127);
    }
    close(listener);
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const std::string ask = "DEFINE nl-en huis\r\nQUIT\r\n";
    send(fd, ask.data(), ask.size(), MSG_NOSIGNAL);
    std::string got;
    char buffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0) break;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    EXPECT_EQ(got.substr(0, 4), "220 ");
    EXPECT_NE(got.find("    house"), std::string::npos) << got;
    EXPECT_TRUE(got.ends_with("250 ok\r\n221 bye\r\n")) << got;
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace wendra
