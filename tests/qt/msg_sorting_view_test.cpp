/*
 * Shows the sorting progress window through a real host and checks that what the model reports
 * reaches the Qt widgets. The window kind is registered by hand with a factory, and the host is
 * set before Show so that a view is made for the model. Phase text is expected at once, while
 * progress is awaited through the event loop.
 */
#include "qt/msg_sorting_view.h"

#include "app/program.h"
#include "data/msg_sorting.h"
#include "qt/qt_app.h"
#include "support/fake_shell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <filesystem>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

TEST(MsgSortingView, MirrorsTheGaugePhaseAndPercentage) {
    App();
    wendra::test::FakeShell shell;
    MapEnvironment env;
    Program prog(shell, env);
    QtWindowHost host(prog);
    RegisterViews(host);
    prog.Windows.SetHost(&host);
    prog.Windows.Register(WindowKind::MsgSorting,
                          [&prog] { return std::make_unique<MsgSorting>(prog, prog.Data.Lang); });

    auto* model = dynamic_cast<MsgSorting*>(prog.Windows.Show(WindowKind::MsgSorting));
    ASSERT_NE(model, nullptr);
    auto* view = dynamic_cast<MsgSortingView*>(host.ViewOf(*model));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "Wendra 4.2");

    // A new phase shows at once; the records' progress follows within a screen frame.
    model->StartPhase(1);
    EXPECT_EQ(view->Tekst->text(), "Creating a sort index (phase 1 of 2) ...");
    // One of eight is 12.5 percent: the label keeps the fraction, the bar takes whole numbers and
    // shows 13.
    model->ShowProgress(1, 8);
    QElapsedTimer waited;
    waited.start();
    // Ends as soon as the label is filled, or after two seconds, so a missing update fails the
    // checks below instead of hanging.
    while (view->lblPer->text().isEmpty() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(view->Progress->value(), 13);
    EXPECT_EQ(view->Progress->maximum(), 100);
    EXPECT_EQ(view->lblPer->text(), "12.5 %");

    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/msg-sorting.png");

    prog.Windows.Unload(WindowKind::MsgSorting);
    EXPECT_EQ(host.ViewOf(*model), nullptr);
    // host is destroyed before prog, so prog must let go of it first.
    prog.Windows.SetHost(nullptr);
}

} // namespace
} // namespace wendra::qt
