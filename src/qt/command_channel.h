#pragma once
// The command channel: other programs send execute commands ("OpenDict;NL;EN", "Run") to the
// running program over a local socket that only the same user can reach. One command per
// connection: the client writes the text and a line feed, the program answers "accepted" or
// "refused".

#include <QObject>
#include <functional>
#include <string>

class QLocalServer;

namespace wendra::qt {

// The socket path of this user: $XDG_RUNTIME_DIR/wendra.sock, else /tmp/wendra-<uid>.sock.
QString CommandSocketPath();

class CommandServer : public QObject {
public:
    using Handler = std::function<bool(const std::string& command)>;
    explicit CommandServer(Handler handler, QObject* parent = nullptr);
    // Starts listening; false when another program already listens on the path.
    bool Listen(const QString& path = CommandSocketPath());
    QString Path() const { return path_; }

private:
    void Accept();
    Handler handler_;
    QLocalServer* server_;
    QString path_;
};

// Sends one command; returns the answer ("accepted" / "refused"), or "" when no program
// answered within `timeoutMs`.
std::string SendToRunningProgram(const std::string& command, const QString& path = CommandSocketPath(),
                                 int timeoutMs = 5000);

} // namespace wendra::qt
