#include "qt/command_channel.h"

#include "qt/qt_app.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wendra::qt {
namespace {

namespace fs = std::filesystem;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A temporary folder for one test, removed with what is in it.
struct TempDir {
    QTemporaryDir Dir;
    std::string Path() const { return Dir.path().toStdString() + "/"; }
    std::string File(const std::string& name) const { return Path() + name; }
    std::string MakeDir(const std::string& name) const {
        fs::create_directory(File(name));
        return File(name);
    }
};

// The socket's folder is the runtime folder only when it is private; else a private folder of
// this user's own in the user's cache folder (made when missing), which is never one that
// someone else made or opened.
TEST(CommandChannel, SocketFolderIsPrivateToTheUser) {
    TempDir home;
    const std::string cache = home.File("cache");
    const std::string own = cache + "/wendra-" + std::to_string(::getuid());
    const std::string runtime = home.MakeDir("run");
    ::chmod(runtime.c_str(), 0700);
    QString why;
    EXPECT_EQ(ChannelDir(Q(runtime), Q(cache), &why), Q(runtime));
    EXPECT_FALSE(fs::exists(own));

    // No runtime folder, or one that others may enter: the folder of our own is made.
    for (const std::string& r : {std::string(), runtime}) {
        if (!r.empty()) ::chmod(r.c_str(), 0755);
        EXPECT_EQ(ChannelDir(Q(r), Q(cache), &why), Q(own));
        struct stat st {};
        ASSERT_EQ(::lstat(own.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }

    // A folder of that name that others may enter, or a link in its place, is refused.
    ::chmod(own.c_str(), 0777);
    EXPECT_EQ(ChannelDir(QString(), Q(cache), &why), QString());
    EXPECT_TRUE(why.contains("not a private folder")) << why.toStdString();
    fs::remove(own);
    fs::create_directory_symlink(runtime, own);
    EXPECT_EQ(ChannelDir(QString(), Q(cache), &why), QString());
    // Without a runtime folder and a home there is no folder no one else could take.
    EXPECT_EQ(ChannelDir(QString(), QString(), &why), QString());
    EXPECT_FALSE(why.isEmpty());
}

// Two programs started together: the one that takes the lock first serves, the other sees it
// held; once the first ends, the next one takes it.
TEST(CommandChannel, OneInstanceHoldsTheLockBesideTheSocket) {
    TempDir dir;
    const QString lockPath = InstanceLockPath(Q(dir.File("wendra.sock")));
    auto first = std::make_unique<InstanceLock>(lockPath);
    EXPECT_TRUE(first->Held());
    InstanceLock second(lockPath);
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.HeldByAnother());
    first.reset();
    InstanceLock third(lockPath);
    EXPECT_TRUE(third.Held());
    // A lock that cannot be made is not held, and not by another program either.
    InstanceLock nowhere(Q(dir.File("no/such/folder/wendra.sock.lock")));
    EXPECT_FALSE(nowhere.Held());
    EXPECT_FALSE(nowhere.HeldByAnother());
}

void RunEventsFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Clients that connect and never finish a command are closed after the idle time, and no more
// than the cap are served at once.
TEST(CommandChannel, HalfSentCommandsAreClosedAfterTheIdleTimeAndCapped) {
    App();
    TempDir dir;
    const QString path = Q(dir.File("wendra.sock"));
    CommandServer server([](const std::string&) { return true; });
    server.SetIdleTimeout(300);
    ASSERT_TRUE(server.Listen(path));
    std::vector<std::unique_ptr<QLocalSocket>> clients;
    for (int i = 0; i < CommandServer::kMaxConnections + 4; ++i) {
        clients.push_back(std::make_unique<QLocalSocket>());
        clients.back()->connectToServer(path);
        clients.back()->write("Run"); // no line end
    }
    RunEventsFor(150);
    EXPECT_EQ(server.OpenConnections(), CommandServer::kMaxConnections);
    RunEventsFor(500);
    EXPECT_EQ(server.OpenConnections(), 0);
    for (auto& c : clients) EXPECT_EQ(c->state(), QLocalSocket::UnconnectedState);
}

} // namespace
} // namespace wendra::qt
