#include "qt/command_channel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wendra::qt {

namespace {

// True for a folder (not a link to one) of this user that no one else may read, write or enter.
bool IsPrivateFolder(const QByteArray& path, QString* why) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        if (why) *why = QString::fromLocal8Bit(path) + " cannot be made";
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
        if (why) *why = QString::fromLocal8Bit(path) + " is not a private folder of this user";
        return false;
    }
    return true;
}

uid_t PeerUser(int fd, bool* known) {
    ucred cred{};
    socklen_t len = sizeof cred;
    *known = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0;
    return cred.uid;
}

bool PeerIsThisUser(QLocalSocket& socket) {
    bool known = false;
    uid_t uid = PeerUser(static_cast<int>(socket.socketDescriptor()), &known);
    return known && uid == ::getuid();
}

} // namespace

QString ChannelDir(const QString& runtimeDir, const QString& ownBase, QString* why) {
    // A runtime folder this program cannot write in is passed over too: no lock or socket
    // could be made there.
    const QByteArray runtime = QFile::encodeName(runtimeDir);
    if (!runtimeDir.isEmpty() && IsPrivateFolder(runtime, nullptr) && ::access(runtime.constData(), W_OK | X_OK) == 0)
        return runtimeDir;
    if (ownBase.isEmpty()) {
        if (why) *why = "neither XDG_RUNTIME_DIR nor HOME is set";
        return {};
    }
    QDir().mkpath(ownBase);
    const QByteArray own = QFile::encodeName(QDir::cleanPath(ownBase + "/wendra-" + QString::number(::getuid())));
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST) {
        if (why) *why = QString::fromLocal8Bit(own) + " cannot be made";
        return {};
    }
    if (!IsPrivateFolder(own, why)) return {};
    return QFile::decodeName(own);
}

QString ChannelDir(QString* why) {
    QString cache = QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"));
    if (!cache.startsWith('/')) {
        const QString home = QString::fromLocal8Bit(qgetenv("HOME"));
        cache = home.startsWith('/') ? home + "/.cache" : QString();
    }
    return ChannelDir(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")), cache, why);
}

QString CommandSocketPath() {
    const QString dir = ChannelDir();
    return dir.isEmpty() ? QString() : dir + "/wendra.sock";
}

QString InstanceLockPath(const QString& socketPath) { return socketPath + ".lock"; }

InstanceLock::InstanceLock(const QString& path) {
    if (path.isEmpty()) return;
    int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        heldByAnother_ = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    fd_ = fd;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

CommandServer::CommandServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QLocalServer(this)) {
    // Only the owner may connect; peers are checked again on every connection.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] { Accept(); });
}

bool CommandServer::Listen(const QString& path) {
    path_ = path;
    if (path.isEmpty()) return false;
    // Another program that answers on the path keeps it. A socket left behind by a program
    // that ended without closing it is taken over.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(300)) return false;
    QLocalServer::removeServer(path);
    return server_->listen(path);
}

void CommandServer::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (open_ >= kMaxConnections || !PeerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++open_;
        connect(socket, &QObject::destroyed, this, [this] { --open_; });
        // A client that does not finish its command in time is not waited for.
        QTimer::singleShot(idleTimeoutMs_, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // A command longer than any real one is not waited for.
                if (socket->bytesAvailable() > 4096) socket->disconnectFromServer();
                return;
            }
            std::string command = socket->readLine(4096).trimmed().toStdString();
            bool accepted = handler_(command);
            socket->write(accepted ? "accepted\n" : "refused\n");
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

std::string SendToRunningProgram(const std::string& command, const QString& path, int timeoutMs, bool* foreign) {
    if (foreign) *foreign = false;
    if (path.isEmpty()) return "";
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs)) return "";
    // The command goes only to a program of this user.
    if (!PeerIsThisUser(socket)) {
        if (foreign) *foreign = true;
        return "";
    }
    QByteArray line = QByteArray::fromStdString(command);
    line.replace('\n', ' ');
    socket.write(line + "\n");
    if (!socket.waitForBytesWritten(timeoutMs)) return "";
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) break;
    }
    return socket.readLine().trimmed().toStdString();
}

} // namespace wendra::qt
