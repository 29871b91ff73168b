/*
 * Runs the dictionary server in the test process and talks to it over loopback TCP, mostly through
 * a raw socket client and once through the dict program. The fixture writes an installation to a
 * temporary directory; StartServer loads it, listens on a free port and runs the server on its own
 * thread. A test therefore changes files and options before StartServer and connects afterwards.
 * The client gathers what it receives in one buffer, which its reading methods search, hand out
 * and partly clear. StopServer ends the thread before the objects it uses go away.
 */
#include "server/dict_server.h"

#include "platform/installation_files.h"
#include "server/lookup_backend.h"
#include "support/dict_fixture.h"
#include "support/dictionary_fixture.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace wendra {
namespace {

using namespace std::chrono_literals;

// A client over a raw socket.
class Client {
public:
    // A failed connection is only recorded here; a test that depends on it asks Connected().
    explicit Client(int port) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~Client() { Close(); }
    bool Connected() const { return connected_; }
    // MSG_NOSIGNAL turns a write to a closed connection into an error result, where a SIGPIPE
    // would end the whole test process. A failed assertion leaves Send only, and the caller
    // carries on.
    void Send(const std::string& text) {
        ASSERT_EQ(send(fd_, text.data(), text.size(), MSG_NOSIGNAL), (ssize_t)text.size());
    }
    // Resetting fd_ lets the destructor call this again after an explicit Close. The server shares
    // the process, so closing the same number twice could hit a descriptor that has since been
    // given to the server.
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    int Fd() const { return fd_; }
    // Reads until `done` holds for what was read, the server closes, or `wait` passes.
    std::string ReadUntil(const std::function<bool(const std::string&)>& done,
                          std::chrono::milliseconds wait = 5000ms) {
        // The deadline covers the whole call, so a server that sends a few bytes at a time cannot
        // stretch the wait.
        const auto end = std::chrono::steady_clock::now() + wait;
        // The condition is tested before anything is read, so text left by an earlier call can
        // satisfy it at once. After the server has closed, the call returns the collected text
        // without waiting.
        while (!done(in_) && !closed_) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{fd_, POLLIN, 0};
            // A timeout or an interrupted poll goes back to the top, where the time left is worked
            // out again.
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[8192];
            const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
            // Zero means the server ended the stream, a negative result an error such as a reset;
            // both count as closed.
            if (n <= 0) {
                closed_ = true;
                break;
            }
            in_.append(buffer, static_cast<std::size_t>(n));
        }
        return in_;
    }
    // The next whole answer of one command: up to its final status line.
    std::string Answer(const std::string& line) {
        // Banner has to be read first: its 220 line would otherwise pass for the end of the first
        // answer.
        Send(line + "\r\n");
        auto finalLine = [](const std::string& s) {
            // A status line that ends an answer: 2xx, 4xx, 5xx at a line start.
            for (std::size_t at = 0; at < s.size();) {
                const std::size_t end = s.find("\r\n", at);
                // The last line has not arrived whole, so reading goes on; a status split over two
                // packets is not misjudged.
                if (end == std::string::npos) return false;
                // Lines of the 1xx group open an answer and do not end it. For a definition, "150
                // 1 definitions retrieved" and "151 ..." are passed over and "250 ok" stops the
                // search.
                if (end - at >= 4 && s[at + 3] == ' ' && (s[at] == '2' || s[at] == '4' || s[at] == '5')) return true;
                at = end + 2;
            }
            return false;
        };
        const std::string got = ReadUntil(finalLine);
        // The whole buffer is dropped, including anything after the final line. Send one command
        // at a time through Answer, and use Send with ReadUntil for several.
        in_.clear();
        return got;
    }
    // Returns after the first line end, so it also serves for the 420 line that a client gets in
    // place of the greeting.
    std::string Banner() {
        const std::string got = ReadUntil([](const std::string& s) { return s.find("\r\n") != std::string::npos; });
        in_.clear();
        return got;
    }
    // The condition never holds, so this reads until the server closes or three seconds pass. What
    // arrives stays in the buffer, and a later ReadUntil with a wait of 0 ms fetches it.
    bool ClosedByServer() {
        ReadUntil([](const std::string&) { return false; }, 3000ms);
        return closed_;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    // Once set it stays set; ReadUntil then no longer touches the socket.
    bool closed_ = false;
    std::string in_;
};

// The server's factory refers to the dictionaries, which are declared before the server and so
// outlive it when the members are destroyed.
class DictServerTest : public ::testing::Test {
protected:
    DictServerTest() { test::WriteDictionaryInstallation(f); }
    // Needed also when an assertion ends a test early: destroying a thread that is still joinable
    // would terminate the program.
    ~DictServerTest() override { StopServer(); }

    // The options come by value, so setting Workers here leaves the test's own copy alone; a
    // Workers value chosen by a test is overwritten.
    void StartServer(DictServerOptions options = {}) {
        // Loaded here and not in the constructor, so that a test can first add, remove or cut
        // files.
        dictionaries = std::make_unique<LookupDictionaries>(f.Dir.Path(), env);
        options.Workers = 2; // more than one, so that the workers share the listening socket
        server =
            std::make_unique<DictServer>(options, [this] { return std::make_unique<LookupBackend>(*dictionaries); });
        // Port 0 lets the system pick a free port, which keeps parallel runs apart; an empty
        // string means that listening succeeded. The port is read back afterwards for the clients.
        ASSERT_EQ(server->Listen("127.0.0.1", 0), "");
        port = server->Port();
        ASSERT_GT(port, 0);
        runner = std::thread([this] { runError = server->Run(); });
    }
    // Stop makes Run return, join waits for that, and only then is the server destroyed. With no
    // server it does nothing, so a test may call it before the destructor does.
    void StopServer() {
        if (!server) return;
        server->Stop();
        runner.join();
        server.reset();
    }

    test::ProgramFixture f;
    MapEnvironment env;
    std::unique_ptr<LookupDictionaries> dictionaries;
    std::unique_ptr<DictServer> server;
    std::thread runner;
    // Written by the runner thread, so read it only after StopServer has joined that thread.
    std::string runError;
    int port = 0;
};

TEST_F(DictServerTest, AnswersEachCommandWithItsStatus) {
    StartServer();
    Client c(port);
    ASSERT_TRUE(c.Connected());
    EXPECT_EQ(c.Banner().substr(0, 4), "220 ");
    // Each text in Holds has to occur somewhere in the answer; their order is not checked.
    struct Case {
        const char* Line;
        std::vector<const char*> Holds;
    };
    // All rows share one connection, so a command that is refused must leave it usable for the
    // next. STATUS accordingly reports one open connection.
    const Case cases[] = {
        {"DEFINE nl-en huis",
         {"150 1 definitions retrieved\r\n151 \"huis\" nl-en \"Dutch-English\"\r\nhuis\r\n", "domo", "    house",
          "\r\n.\r\n250 ok"}},
        {"DEFINE es-en hundo",
         {"151 \"hundo\" es-en \"Esperanto-English\"", "hundo (noun)", "dog (informal: pooch); hound", "250 ok"}},
        {"DEFINE en-es dog", {"151 \"dog\" en-es \"English-Esperanto\"", "hundo", "250 ok"}},
        {"DEFINE ! hond", {"150 1 definitions retrieved", " nl-"}},
        {"DEFINE * hond", {"150 ", "nl-en", "nl-fr", "nl-du", "250 ok"}},
        {"DEFINE nl-en \"h?is\"", {"552 No match"}},
        {"DEFINE nl-en zzzz", {"552 No match"}},
        {"DEFINE places nowhere", {"552 No match"}},
        {"DEFINE xx-nl huis", {"550 Invalid database"}},
        {"MATCH nl-en prefix hu", {"152 ", "nl-en \"huis\"", "250 ok"}},
        {"MATCH nl-en exact HUIS", {"152 1 matches found\r\nnl-en \"huis\"\r\n.\r\n250 ok"}},
        {"MATCH nl-en lev huiz", {"nl-en \"huis\""}},
        {"MATCH nl-en . hnod", {"nl-en \"hond\""}},
        {"MATCH nl-en pattern \"h??s\"", {"nl-en \"huis\""}},
        {"MATCH es-en suffix ndo", {"es-en \"hundo\""}},
        {"MATCH es-en substring und", {"es-en \"hundo\""}},
        {"MATCH nl-en soundex huis", {"551 Invalid strategy"}},
        {"MATCH nl-en exact qqqq", {"552 No match"}},
        {"SHOW DB",
         {"110 21 databases present", "nl-en \"Dutch-English\"", "en-nl \"English-Dutch\"", "es-nl", "nl-es",
          "places \"Place names in Esperanto\"", "250 ok"}},
        {"SHOW STRAT", {"111 6 strategies present", "250 ok"}},
        {"SHOW INFO nl-en", {"112 ", "Dutch into English through Esperanto", "250 ok"}},
        {"SHOW SERVER", {"114 ", "250 ok"}},
        {"CLIENT raw test", {"250 ok"}},
        {"STATUS", {"210 status: up ", "1 connections open"}},
        {"HELP", {"113 ", "250 ok"}},
        {"FROB", {"500 Syntax error, command not recognized"}},
        {"DEFINE nl-en", {"501 Syntax error, illegal parameters"}},
        {"SHOW INFO", {"501 "}},
    };
    for (const Case& k : cases) {
        const std::string answer = c.Answer(k.Line);
        for (const char* h : k.Holds)
            EXPECT_NE(answer.find(h), std::string::npos) << k.Line << " lacks " << h << "\n" << answer;
    }
    EXPECT_EQ(c.Answer("QUIT"), "221 bye\r\n");
    EXPECT_TRUE(c.ClosedByServer());
}

// Commands sent in one piece, with both kinds of line end and a blank line that gets no answer.
// The first DEFINE gives 150, 151, 250; STATUS 210; the unknown word 552; MATCH 152 and 250; QUIT
// 221.
TEST_F(DictServerTest, PipelinedCommandsAreAnsweredInOrder) {
    StartServer();
    Client c(port);
    c.Banner();
    c.Send("DEFINE nl-en huis\r\nSTATUS\nDEFINE nl-en zzzz\r\n\r\nMATCH nl-en exact hond\r\nQUIT\r\nSTATUS\r\n");
    ASSERT_TRUE(c.ClosedByServer());
    // The stream has already ended, so this only hands out what ClosedByServer collected.
    const std::string all = c.ReadUntil([](const std::string&) { return false; }, 0ms);
    std::vector<std::string> statuses;
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = all.find("\r\n", at);
        const std::string line = all.substr(at, end - at);
        // Body lines are skipped by their shape: a status has a digit first and a space after
        // three characters.
        if (line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) && line[3] == ' ')
            statuses.push_back(line.substr(0, 3));
        at = end + 2;
    }
    // Nothing after QUIT is answered.
    EXPECT_EQ(statuses, (std::vector<std::string>{"150", "151", "250", "210", "552", "152", "250", "221"}));
}

TEST_F(DictServerTest, ALineTooLongEndsTheConnection) {
    StartServer();
    // The second text has no line end at all: the server must refuse it by its length, without
    // waiting for the line to finish.
    for (const std::string& text : {std::string(1100, 'a') + "\r\n", std::string(5000, 'b')}) {
        Client c(port);
        c.Banner();
        c.Send(text);
        EXPECT_EQ(c.ReadUntil([](const std::string& s) { return s.find("\r\n") != std::string::npos; }),
                  "500 Line too long\r\n");
        EXPECT_TRUE(c.ClosedByServer());
    }
    // A line of 1,024 bytes with its line end is taken.
    Client c(port);
    c.Banner();
    // The 9 is the 7 bytes of "CLIENT " and the 2 of the line end that Answer adds, so 7 + 1015 +
    // 2 = 1024.
    EXPECT_EQ(c.Answer("CLIENT " + std::string(1024 - 9, 'c')), "250 ok\r\n");
}

TEST_F(DictServerTest, AClientThatSendsNothingIsClosedWhenIdle) {
    DictServerOptions options;
    options.IdleTimeoutSeconds = 1;
    StartServer(options);
    Client c(port);
    c.Banner();
    // ReadUntil waits up to five seconds by default, well past the timeout of one second.
    EXPECT_EQ(c.ReadUntil([](const std::string& s) { return s.find("\r\n") != std::string::npos; }),
              "421 Idle timeout, closing the connection\r\n");
    EXPECT_TRUE(c.ClosedByServer());
}

TEST_F(DictServerTest, ClientsThatLeaveMidAnswerDoNotDisturbTheOthers) {
    DictServerOptions options;
    options.MaxPendingOutput = 4096; // the answers outgrow the buffer at once
    StartServer(options);
    // Each of the five sends 300 commands of 15 bytes, 4,500 bytes in all, and leaves without
    // reading any answer.
    for (int i = 0; i < 5; ++i) {
        Client quitter(port);
        std::string many;
        for (int k = 0; k < 300; ++k) many += "DEFINE * hond\r\n";
        quitter.Send(many);
        // Reset the connection instead of closing it politely.
        linger l{1, 0};
        // With lingering on and a time of zero, close sends a reset and discards unsent data. The
        // option has to be set before Close.
        setsockopt(quitter.Fd(), SOL_SOCKET, SO_LINGER, &l, sizeof l);
        quitter.Close();
    }
    Client c(port);
    c.Banner();
    EXPECT_NE(c.Answer("DEFINE nl-en huis").find("    house"), std::string::npos);
    // The server lets go of the connections that left.
    for (int i = 0; i < 50 && server->Stats().Connections.load() > 1; ++i) std::this_thread::sleep_for(50ms);
    // The one left is c itself. The loop above gives the server up to 2.5 seconds, since it
    // notices the resets in its own time.
    EXPECT_EQ(server->Stats().Connections.load(), 1);
}

// The 200 answers are far larger than the 2,048 bytes allowed to wait, so the server has to pause
// and resume without losing or cutting any.
TEST_F(DictServerTest, ASlowReaderGetsEveryAnswerWhole) {
    DictServerOptions options;
    options.MaxPendingOutput = 2048;
    StartServer(options);
    Client c(port);
    c.Banner();
    std::string many;
    for (int k = 0; k < 200; ++k) many += "DEFINE nl-en huis\r\n";
    many += "QUIT\r\n";
    c.Send(many);
    std::this_thread::sleep_for(200ms); // the answers wait while the client reads nothing
    ASSERT_TRUE(c.ClosedByServer());
    const std::string all = c.ReadUntil([](const std::string&) { return false; }, 0ms);
    std::size_t count = 0;
    // The word has one definition, so this line occurs once in each answer and the count equals
    // the number of commands.
    for (std::size_t at = all.find("151 \"huis\""); at != std::string::npos; at = all.find("151 \"huis\"", at + 1))
        ++count;
    EXPECT_EQ(count, 200u);
    EXPECT_TRUE(all.ends_with("250 ok\r\n221 bye\r\n"));
}

TEST_F(DictServerTest, PastTheConnectionLimitClientsAreTurnedAway) {
    DictServerOptions options;
    options.MaxConnections = 2;
    StartServer(options);
    // Both banners are read before the third client connects, so that both places are certainly
    // taken by then.
    Client a(port), b(port);
    EXPECT_EQ(a.Banner().substr(0, 4), "220 ");
    EXPECT_EQ(b.Banner().substr(0, 4), "220 ");
    Client c(port);
    EXPECT_EQ(c.Banner(), "420 Server temporarily unavailable\r\n");
    EXPECT_TRUE(c.ClosedByServer());
    a.Answer("QUIT");
    EXPECT_TRUE(a.ClosedByServer());
    // The client can see its connection close before the server's count drops, so the test waits
    // up to a second for the free place.
    for (int i = 0; i < 50 && server->Stats().Connections.load() > 1; ++i) std::this_thread::sleep_for(20ms);
    Client d(port);
    EXPECT_EQ(d.Banner().substr(0, 4), "220 ");
}

TEST_F(DictServerTest, StopEndsTheServerWithClientsConnected) {
    StartServer();
    Client a(port);
    a.Banner();
    StopServer();
    // Safe to read here because StopServer has joined the thread; an empty text means that Run
    // ended without an error.
    EXPECT_EQ(runError, "");
    EXPECT_TRUE(a.ClosedByServer());
}

// The place names are written before the server starts. A place is found by its Esperanto name or
// by a translation, and a prefix match lists each name that fits: "lon" gives Londen, London and
// Londono.
TEST_F(DictServerTest, PlaceNamesByAnyOfTheirNames) {
    test::WriteFixtureSet(
        f.Dir.Path(), kPlaceNameBase,
        {{"Parizo", "Paris;Parijs", {"Paris", "Parijs"}}, {"Londono", "London;Londen", {"London", "Londen"}}});
    StartServer();
    Client c(port);
    c.Banner();
    EXPECT_EQ(c.Answer("DEFINE places Londen"), "150 1 definitions retrieved\r\n"
                                                "151 \"Londen\" places \"Place names in Esperanto\"\r\n"
                                                "Londen\r\nLondono\r\n    London; Londen\r\n.\r\n250 ok\r\n");
    EXPECT_NE(c.Answer("DEFINE places Parizo").find("Parizo (Esperanto)\r\n    Paris; Parijs\r\n"), std::string::npos);
    EXPECT_EQ(c.Answer("MATCH places prefix lon"),
              "152 3 matches found\r\nplaces \"Londen\"\r\nplaces \"London\"\r\nplaces \"Londono\"\r\n.\r\n250 ok\r\n");
    EXPECT_EQ(c.Answer("DEFINE places Romo"), "552 No match\r\n");
}

// A pair whose files are missing or cut short fails alone: its command gets 420 or finds
// nothing, and the connection and the other pairs go on.
TEST_F(DictServerTest, ADamagedOrMissingDictionaryFailsOnlyItsOwnAnswers) {
    // Both files are damaged before the start, which must still succeed.
    std::filesystem::remove(f.Dir.File("French.VO0"));
    std::filesystem::resize_file(f.Dir.File("English.VO2"), 3);
    StartServer();
    Client c(port);
    c.Banner();
    EXPECT_EQ(c.Answer("DEFINE nl-fr hond"), "420 Server temporarily unavailable\r\n");
    const std::string cut = c.Answer("DEFINE es-en hundo");
    // How the cut file shows itself is left open; the test asks only for a proper status line, not
    // for a dropped connection.
    EXPECT_TRUE(cut.starts_with("420 ") || cut.starts_with("552 ") || cut.starts_with("150 ")) << cut;
    EXPECT_NE(c.Answer("DEFINE nl-du hond").find("    Hund"), std::string::npos);
    // Asked a second time, the missing dictionary gives the same answer, and the working pair in
    // between was not affected.
    EXPECT_EQ(c.Answer("DEFINE nl-fr hond"), "420 Server temporarily unavailable\r\n");
    EXPECT_EQ(c.Answer("QUIT"), "221 bye\r\n");
}

// The second fixture gets no dictionary files, so the constructor itself must throw. No server is
// started, and the destructor's StopServer has nothing to do.
TEST_F(DictServerTest, ABrokenInstallationIsRefusedAtTheStart) {
    test::ProgramFixture empty;
    EXPECT_THROW(LookupDictionaries(empty.Dir.Path(), env), std::runtime_error);
}

// Debian's dict client against the server.
TEST_F(DictServerTest, TheDictClientReadsDefinitionsAndMatches) {
    if (std::system("command -v dict >/dev/null 2>&1") != 0) GTEST_SKIP() << "the dict client is not installed";
    StartServer();
    // The client's error stream is joined to its output, so its messages are caught whichever
    // stream they use.
    auto run = [&](const std::string& args) {
        const std::string command = "dict -h 127.0.0.1 -p " + std::to_string(port) + " " + args + " 2>&1";
        std::string out;
        FILE* p = popen(command.c_str(), "r");
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        pclose(p);
        return out;
    };
    const std::string define = run("-d nl-en huis");
    EXPECT_NE(define.find("1 definition found"), std::string::npos) << define;
    EXPECT_NE(define.find("From Dutch-English [nl-en]:"), std::string::npos) << define;
    EXPECT_NE(define.find("house"), std::string::npos) << define;
    // Without -d the client asks all databases, so pairs other than nl-en appear.
    const std::string all = run("hond");
    EXPECT_NE(all.find("definitions found"), std::string::npos) << all;
    EXPECT_NE(all.find("[nl-fr]"), std::string::npos) << all;
    const std::string dbs = run("-D");
    EXPECT_NE(dbs.find("nl-en"), std::string::npos) << dbs;
    EXPECT_NE(dbs.find("places"), std::string::npos) << dbs;
    const std::string strategies = run("-S");
    EXPECT_NE(strategies.find("substring"), std::string::npos) << strategies;
    const std::string match = run("-d nl-en -m -s prefix hu");
    EXPECT_NE(match.find("huis"), std::string::npos) << match;
    // A word without definitions gets the suggestions of the default strategy.
    const std::string suggest = run("-d nl-en huiz");
    EXPECT_NE(suggest.find("No definitions found for \"huiz\""), std::string::npos) << suggest;
    EXPECT_NE(suggest.find("huis"), std::string::npos) << suggest;
    const std::string info = run("-i nl-en");
    EXPECT_NE(info.find("through Esperanto"), std::string::npos) << info;
}

} // namespace
} // namespace wendra
