#include "qt/desktop_app.h"

#include "app/desktop_launch.h"
#include "app/main_win.h"
#include "app/program.h"
#include "app/user_data.h"
#include "app/window_registry.h"
#include "lookup/dict_win.h"
#include "platform/database.h"
#include "qt/command_channel.h"
#include "qt/latin_accelerators.h"
#include "qt/qt_shell.h"
#include "qt/window_host.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace wendra::qt {

namespace {

// With WENDRA_EXIT_WHEN_SHOWN=1 the program quits once the main window has been painted for
// the first time, printing how long that took: the start-up benchmark runs it so.
class ExitWhenShown : public QObject {
public:
    explicit ExitWhenShown(const QElapsedTimer& started) : started_(started) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // The paint itself runs after this filter: quit on the next turn of the loop.
            QTimer::singleShot(0, [this] {
                std::printf("main window shown after %.1f ms\n", static_cast<double>(started_.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& started_;
    bool done_ = false;
};

} // namespace

void QueueExecuteCommand(QtWindowHost& host, const std::string& command) {
    // The windows that belong to the dictionary window are closed by the command itself: their
    // being open is no reason to wait.
    host.SetClosableWhileModal([](const Window& w) { return DictWin::IsDependentWindow(w.Kind()); });
    Program& program = host.Prog();
    host.WhenIdle([&program, &host, command] {
        if (auto* main = program.Windows.FindAs<MainWin>(WindowKind::MainWin)) main->ExecuteCommand(command);
        host.BringToFront();
    });
}

int RunDesktop(int argc, char** argv) {
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    app.setApplicationName("Wendra");
    app.setDesktopFileName("org.wendra.Wendra"); // the desktop entry the windows belong to
    app.setQuitOnLastWindowClosed(false);

    SystemEnvironment env(argc > 0 ? argv[0] : "");
    QtShell shell;
    Program program(shell, env);
    RegisterWindows(program);
    QtWindowHost host(program);
    LatinAccelerators accelerators;
    app.installEventFilter(&accelerators);
    RegisterViews(host);
    program.Windows.SetHost(&host);

    // One program serves a user's session: the one that holds the lock beside the command
    // socket. Another one started meanwhile wakes it and ends.
    QString why;
    const QString channelDir = ChannelDir(&why);
    if (channelDir.isEmpty()) {
        std::fprintf(stderr, "wendra: no folder for the command channel: %s\n", why.toLocal8Bit().constData());
        return 1;
    }
    const QString socketPath = channelDir + "/wendra.sock";
    InstanceLock instance(InstanceLockPath(socketPath));
    if (!instance.Held()) {
        if (instance.HeldByAnother()) {
            SendToRunningProgram("Run", socketPath, 2000);
            return 0;
        }
        std::fprintf(stderr, "wendra: cannot make the instance lock %s\n",
                     InstanceLockPath(socketPath).toLocal8Bit().constData());
        return 1;
    }

    // The data directory: WDR or the program's own directory, read as it is. What the program
    // writes goes there when it may be written, else to the user's XDG folders.
    program.DataDir = DataDirFrom(env.Get("WDR"), env.ProgramDir());
    ChooseUserFolders(program);
    const std::string note = PrepareUserFolders(program);
    if (!note.empty()) std::fprintf(stderr, "wendra: %s\n", note.c_str());

    // The answer goes back at once; the command then runs as the next event, so that a message
    // it shows does not keep the other program waiting.
    CommandServer server([&](const std::string& command) {
        bool accepted = MainWin::IsAcceptedCommand(command);
        if (accepted) QTimer::singleShot(0, &app, [&host, command] { QueueExecuteCommand(host, command); });
        return accepted;
    });

    // A start that ended on a fatal report exits with a non-zero status.
    if (!server.Listen(socketPath)) {
        std::fprintf(stderr, "wendra: cannot listen for commands on %s\n", socketPath.toLocal8Bit().constData());
        return 1;
    }
    if (!host.Dispatch([&] { program.Windows.Show(WindowKind::MainWin); }) || shell.Ended())
        return program.EndedOnError ? 1 : 0;
    ExitWhenShown exitWhenShown(started);
    if (env.Get("WENDRA_EXIT_WHEN_SHOWN") == "1") {
        if (Window* main = program.Windows.Find(WindowKind::MainWin))
            if (ModelView* view = host.ViewOf(*main)) view->installEventFilter(&exitWhenShown);
    }
    // The databases keep their read locks while the program works; whenever it waits for the
    // user they give them up, so that other programs can change the files meanwhile.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [] { ReleaseDatabaseLocks(); });
    int status = app.exec();
    program.Windows.SetHost(nullptr);
    return program.EndedOnError ? 1 : status;
}

int SendCommand(const std::string& command, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString why;
    const QString dir = ChannelDir(&why);
    if (dir.isEmpty()) {
        std::fprintf(stderr, "wendra: no folder for the command channel: %s\n", why.toLocal8Bit().constData());
        return 2;
    }
    const QString path = dir + "/wendra.sock";
    bool foreign = false;
    std::string answer = SendToRunningProgram(command, path, 2000, &foreign);
    if (answer.empty() && !foreign) {
        // No program runs: start one and wait until it listens.
        char exe[4096];
        ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        const std::string program = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string(argv[0]);
        if (StartDetached(program) < 0) {
            std::fprintf(stderr, "wendra: could not start the program\n");
            return 2;
        }
        QElapsedTimer timer;
        timer.start();
        while (answer.empty() && !foreign && timer.elapsed() < 20000) {
            QThread::msleep(100);
            answer = SendToRunningProgram(command, path, 1000, &foreign);
        }
    }
    if (foreign) {
        std::fprintf(stderr, "wendra: the program on %s belongs to another user; nothing sent\n",
                     path.toLocal8Bit().constData());
        return 2;
    }
    if (answer.empty()) {
        std::fprintf(stderr, "wendra: the program did not answer\n");
        return 2;
    }
    std::printf("%s\n", answer.c_str());
    return answer == "accepted" ? 0 : 1;
}

} // namespace wendra::qt
