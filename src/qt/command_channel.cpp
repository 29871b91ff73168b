#include "qt/command_channel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace wendra::qt {

QString CommandSocketPath() {
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists())
        return QString::fromLocal8Bit(runtime) + "/wendra.sock";
    return QDir::tempPath() + "/wendra-" + QString::number(::getuid()) + ".sock";
}

CommandServer::CommandServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QLocalServer(this)) {
    // Only the owner may connect; peers are checked again on every connection.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] { Accept(); });
}

bool CommandServer::Listen(const QString& path) {
    path_ = path;
    // Another program that answers on the path keeps it. A socket left behind by a program
    // that ended without closing it is taken over.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(300)) return false;
    QLocalServer::removeServer(path);
    return server_->listen(path);
}

namespace {

bool PeerIsThisUser(QLocalSocket* socket) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::getuid();
}

} // namespace

void CommandServer::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(socket)) {
            socket->disconnectFromServer();
            continue;
        }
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

std::string SendToRunningProgram(const std::string& command, const QString& path, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs)) return "";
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
