/*
 * Tests the main window, the command socket and the help index with real Qt objects. The window
 * test shows the model through the host, finds the widget that belongs to it, and compares the two
 * in both directions: start-up values in the view, then choices made in the view arriving in the
 * model. The socket test runs client and server in one thread, which works only because Ask keeps
 * the event loop turning. The help test needs no window and parses a piece of HTML.
 */
#include "qt/main_win_view.h"

#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "qt/command_channel.h"
#include "qt/desktop.h"
#include "qt/help_viewer.h"
#include "qt/qt_app.h"
#include "support/fake_shell.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QLocalSocket>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

struct DutchDesktop : Desktop {
    // LANG has to be in place before the main window is shown, since the test expects the language
    // of the locale to be selected in both lists from the start.
    DutchDesktop() { env.Vars["LANG"] = "nl_NL.UTF-8"; }
};

TEST(MainWinView, ShowsBothListsFilledAndTheTitleOnTheBundledInstallation) {
    DutchDesktop d;
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Show(WindowKind::MainWin); }));
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    auto* model = d.prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
    ASSERT_NE(model, nullptr);
    // The host maps a model to its widget; the cast gives null when there is no view or one of
    // another class, which the next check catches before the view is used.
    auto* view = dynamic_cast<MainWinView*>(d.host.ViewOf(*model));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "Wendra 4.2");
    EXPECT_GE(view->VanTaal->count(), 16);
    EXPECT_EQ(view->VanTaal->count(), view->NaarTaal->count());
    EXPECT_EQ(view->VanTaal->item(0)->text(), "Esperanto");
    // The Dutch locale preselects Dutch in both lists.
    EXPECT_EQ(view->VanTaal->currentItem()->text(), "Dutch");
    EXPECT_EQ(view->NaarTaal->currentItem()->text(), "Dutch");
    EXPECT_EQ(view->OpenWoordenboek->text(), "&Dictionary");

    // A selection in the view reaches the model, and a button press runs its handler.
    view->NaarTaal->setCurrentRow(0);
    // List rows and ListIndex both count from 0, so row 0 must arrive unchanged.
    EXPECT_EQ(model->NaarTaal.ListIndex, 0);
    view->Substitution[MainWin::kIJ]->trigger();
    // One trigger has to switch off the flag in the script settings and the check mark together.
    EXPECT_FALSE(d.prog.Script.Subst.SubstIJ);
    EXPECT_FALSE(view->Substitution[MainWin::kIJ]->isChecked());

    // QPixmap::save does not create missing directories, so the directory comes first. The result
    // of saving is not checked: the picture does not decide the test.
    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/main-window.png");
}

// One command sent the way SendToRunningProgram sends it, but without blocking, so that the
// server in the same thread can answer.
std::string Ask(const QString& path, const std::string& command) {
    QLocalSocket socket;
    socket.connectToServer(path);
    QElapsedTimer timer;
    // One timer covers connecting and answering, so the whole exchange gets about 3 seconds, not 3
    // for each step.
    timer.start();
    while (socket.state() != QLocalSocket::ConnectedState && timer.elapsed() < 3000) {
        // A socket back in the unconnected state has failed, so the loop ends at once and does not
        // wait for the time to run out.
        if (socket.state() == QLocalSocket::UnconnectedState) return "";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The newline ends the command, and the reply is read as a line too. If no full line comes in
    // time, whatever has arrived is returned, which is an empty string when nothing has.
    socket.write(QByteArray::fromStdString(command) + "\n");
    while (!socket.canReadLine() && timer.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return socket.readLine().trimmed().toStdString();
}

TEST(CommandChannel, AnswersAcceptedOrRefusedOverTheUsersSocket) {
    App();
    // The process id in the name keeps two test runs at the same time from sharing a socket.
    QString path = QDir::tempPath() + "/wendra-test-" + QString::number(QCoreApplication::applicationPid()) + ".sock";
    std::vector<std::string> received;
    CommandServer server([&](const std::string& c) {
        received.push_back(c);
        // Searching backwards from position 0 is a test for a prefix: "Run;x" gives true and is
        // answered "accepted", "opendict;NL;EN" gives false and is answered "refused".
        return c.rfind("Run", 0) == 0;
    });
    ASSERT_TRUE(server.Listen(path));
    EXPECT_EQ(Ask(path, "Run;x"), "accepted");
    EXPECT_EQ(Ask(path, "opendict;NL;EN"), "refused");
    // The refused command has reached the handler as well, in the order of sending.
    EXPECT_EQ(received, (std::vector<std::string>{"Run;x", "opendict;NL;EN"}));
    // Nobody listens on another path.
    EXPECT_EQ(SendToRunningProgram("Run", path + ".none", 200), "");
}

TEST(HelpViewer, ReadsTopicsAndTheKeywordIndex) {
    App();
    auto keywords = HelpKeywords(R"(<h2 id="start">Starting <b>Wendra</b></h2><p>x</p>
        <dl class="index"><dt><a href="#lookup">looking up a word</a></dt><dt><a href="#start">WDR</a></dt></dl>)");
    ASSERT_EQ(keywords.size(), 3);
    // Headings and index entries form one list, sorted without regard to capitals: by plain
    // character codes "looking" would come after "Starting" and "WDR". The second value is the
    // anchor without its #, and tags inside a heading are dropped.
    EXPECT_EQ(keywords[0].first, "looking up a word");
    EXPECT_EQ(keywords[0].second, "lookup");
    EXPECT_EQ(keywords[1].first, "Starting Wendra");
    EXPECT_EQ(keywords[2].first, "WDR");
}

} // namespace
} // namespace wendra::qt
