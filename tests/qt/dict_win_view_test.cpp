#include "qt/dict_win_view.h"

#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "entry/entry_forms.h"
#include "entry/esp_flexion.h"
#include "lookup/dict_win.h"
#include "qt/picture_box.h"
#include "qt/qt_app.h"
#include "support/fake_shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

void Type(QWidget* target, const QString& text) {
    for (QChar c : text) {
        int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

TEST(DictWinView, LooksUpATypedWordAndDrawsTheResultPage) {
    App();
    test::FakeShell shell;
    MapEnvironment env;
    Program prog(shell, env);
    QtWindowHost host(prog);
    prog.DataDir = std::string(WENDRA_BIN_DIR) + "/";
    RegisterWindows(prog);
    RegisterViews(host);
    prog.Windows.SetHost(&host);
    ASSERT_TRUE(host.Dispatch([&] { prog.Windows.Show(WindowKind::MainWin); }));
    auto* main = prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
    ASSERT_NE(main, nullptr);
    main->VanTaal.ListIndex = LanguageRowOf(prog.Data, "ES") - 1;
    main->NaarTaal.ListIndex = LanguageRowOf(prog.Data, "EN") - 1;
    ASSERT_TRUE(host.Dispatch([&] { main->OpenDictionary(); }));
    ASSERT_TRUE(shell.Messages.empty()) << shell.LastMessage();

    auto* dict = prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
    ASSERT_NE(dict, nullptr);
    auto* view = dynamic_cast<DictWinView*>(host.ViewOf(*dict));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Dictionary Esperanto / English");
    QApplication::setActiveWindow(view);
    view->VTaalInv->setFocus();

    Type(view->VTaalInv, "hundo");
    EXPECT_EQ(prog.Script.Field.CharCount, 5);
    EXPECT_TRUE(dict->NTaalDisp.Pic.IsBlank());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(view->VTaalInv, &enter);
    ASSERT_TRUE(shell.Messages.empty()) << shell.LastMessage();
    EXPECT_GE(dict->Set.Results.Stored(), 1);
    EXPECT_FALSE(dict->NTaalDisp.Pic.IsBlank());

    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/dictionary-window.png");

    // The typed word was found: a click on it opens its entry, whose button opens the table.
    ASSERT_TRUE(host.Dispatch([&] { dict->ClickInputField(); }));
    auto* entry = prog.Windows.FindAs<EntryForm>(WindowKind::EspDefFrm);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->WordType.Caption, "noun");
    auto* entryView = host.ViewOf(*entry);
    ASSERT_NE(entryView, nullptr);
    entryView->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/esperanto-entry.png");
    ASSERT_TRUE(host.Dispatch([&] { entry->OpenFlexion(); }));
    auto* flex = prog.Windows.FindAs<EspFlexion>(WindowKind::EspFlexion);
    ASSERT_NE(flex, nullptr);
    EXPECT_FALSE(flex->ShowFlex.Pic.IsBlank());
    host.ViewOf(*flex)->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/esperanto-flexion.png");
    ASSERT_TRUE(host.Dispatch([&] {
        prog.Windows.Unload(WindowKind::EspFlexion);
        prog.Windows.Unload(WindowKind::EspDefFrm);
    }));

    ASSERT_TRUE(host.Dispatch([&] { prog.Windows.Unload(WindowKind::DictWin); }));
    EXPECT_TRUE(main->Visible);
    prog.Windows.SetHost(nullptr);
}

} // namespace
} // namespace wendra::qt
