#pragma once
// The command channel: other programs send execute commands ("OpenDict;NL;EN", "Run") to the
// running program over a local socket that only the same user can reach. One command per
// connection: the client writes the text and a line feed, the program answers "accepted" or
// "refused". Beside the socket lies the instance lock: the program that holds it is the one
// that serves the user's session.

#include <QObject>
#include <functional>
#include <string>

class QLocalServer;

namespace wendra::qt {

// The folder of the socket and the lock: `runtimeDir` ($XDG_RUNTIME_DIR) when it is a folder
// of this user's that no one else may enter and this program may write in, else
// `ownBase`/wendra-<uid>, made so when it is not there. `ownBase` is the user's cache folder,
// which no other user can write in: the shared temporary folder would let anyone take the name
// first. "" (and `why` set) when neither can be used: a folder of that name that another user
// owns, that others may enter, or that is a link, is never taken.
QString ChannelDir(const QString& runtimeDir, const QString& ownBase, QString* why = nullptr);
// The folder for this run, from XDG_RUNTIME_DIR, else XDG_CACHE_HOME or ~/.cache.
QString ChannelDir(QString* why = nullptr);
// The socket path of this user: <ChannelDir>/wendra.sock, "" without a folder.
QString CommandSocketPath();

// The lock that makes one program the instance of a user's session: a flock on `path`, held
// as long as the object lives (and released by the system when the program ends).
class InstanceLock {
public:
    explicit InstanceLock(const QString& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    // True when this object holds the lock; false when another program does, or the file
    // could not be made.
    bool Held() const { return fd_ >= 0; }
    // True when the lock was not had because another program holds it.
    bool HeldByAnother() const { return heldByAnother_; }

private:
    int fd_ = -1;
    bool heldByAnother_ = false;
};
// The lock's path beside the socket.
QString InstanceLockPath(const QString& socketPath);

class CommandServer : public QObject {
public:
    using Handler = std::function<bool(const std::string& command)>;
    explicit CommandServer(Handler handler, QObject* parent = nullptr);
    // Starts listening; false when another program already listens on the path or it cannot
    // be made.
    bool Listen(const QString& path = CommandSocketPath());
    QString Path() const { return path_; }

    // A connection that has not sent its whole command within this many milliseconds is
    // closed, and no more than kMaxConnections are served at a time.
    static constexpr int kIdleTimeoutMs = 3000;
    static constexpr int kMaxConnections = 16;
    void SetIdleTimeout(int ms) { idleTimeoutMs_ = ms; }
    int OpenConnections() const { return open_; }

private:
    void Accept();
    Handler handler_;
    QLocalServer* server_;
    QString path_;
    int idleTimeoutMs_ = kIdleTimeoutMs;
    int open_ = 0;
};

// Sends one command; returns the answer ("accepted" / "refused"), or "" when no program
// answered within `timeoutMs`. A program of another user on the path gets no command:
// `foreign`, when given, is then set.
std::string SendToRunningProgram(const std::string& command, const QString& path = CommandSocketPath(),
                                 int timeoutMs = 5000, bool* foreign = nullptr);

} // namespace wendra::qt
