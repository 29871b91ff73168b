#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "lookup/dict_win.h"
#include "qt/dict_win_view.h"
#include "qt/picture_box.h"
#include "qt/qt_app.h"
#include "script/output_conversion.h"
#include "script/scripts.h"
#include "support/fake_shell.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

// Works for the letters a to z only: the key is found by its distance from 'A', so 'h' becomes
// Key_A + 7, which is Key_H. sendEvent returns after the widget has handled the event, so no event
// loop is needed between letters. The Return at the end completes the word.
void Type(QWidget* target, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c.toUpper().unicode() - 'A'), Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(target, &enter);
}

// The Russian translation of hundo, chosen in Latin letters from the output script menu: the
// page draws the converted letters and keeps them for the underlines.
TEST(OutputScriptView, TheMenuChoiceConvertsTheDrawnTranslations) {
    App();
    InstallationCopy data;
    test::FakeShell shell;
    MapEnvironment env;
    Program prog(shell, env);
    QtWindowHost host(prog);
    prog.DataDir = data.DataDir();
    RegisterWindows(prog);
    RegisterViews(host);
    prog.Windows.SetHost(&host);
    ASSERT_TRUE(host.Dispatch([&] { prog.Windows.Show(WindowKind::MainWin); }));
    auto* main = prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
    main->VanTaal.ListIndex = LanguageRowOf(prog.Data, "ES") - 1;
    main->NaarTaal.ListIndex = LanguageRowOf(prog.Data, "RU") - 1;
    ASSERT_TRUE(host.Dispatch([&] { main->OpenDictionary(); }));
    auto* dict = prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
    ASSERT_NE(dict, nullptr) << shell.LastMessage();
    auto* view = dynamic_cast<DictWinView*>(host.ViewOf(*dict));
    QApplication::setActiveWindow(view);
    view->VTaalInv->setFocus();

    Type(view->VTaalInv, "hundo");
    ASSERT_GE(static_cast<int>(dict->Answer.Results.size()), 1) << shell.LastMessage();
    const QImage cyrillic = view->NTaalDisp->grab().toImage();
    ASSERT_NE(view->OutputItems[kScriptLatin], nullptr);
    ASSERT_TRUE(view->OutputItems[kScriptLatin]->isEnabled());
    view->OutputItems[kScriptLatin]->trigger();
    EXPECT_EQ(dict->OutputConversion, kConvertCyrillicToLatin);
    // Back into the field with Tab and Enter on the same word: the page shows the Latin letters
    // alone, not drawn over the Cyrillic ones.
    view->VTaalInv->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(dict->Focus, DictFocus::Input);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(view->VTaalInv, &enter);
    const QImage again = view->NTaalDisp->grab().toImage();
    EXPECT_NE(cyrillic, again);
    // The copy gives what the page shows.
    view->CopyMen->trigger();
    EXPECT_EQ(shell.Clipboard, "hundo\tsobaka; pës\n");
    QTest::keyClick(view->VTaalInv, Qt::Key_W, Qt::AltModifier);
    view->VTaalInv->setFocus();
    Type(view->VTaalInv, "hundo");
    const QImage latin = view->NTaalDisp->grab().toImage();
    EXPECT_EQ(again, latin);
    // The letters kept for the underlines are the converted ones: "sobaka" and "pës".
    const ResultSlot& slot = dict->Slots[1];
    EXPECT_EQ(dict->TranslationKeyOf(slot, 1), "sobaka");
    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/dictionary-russian-latin.png");
    ASSERT_TRUE(host.Dispatch([&] { prog.Windows.Unload(WindowKind::DictWin); }));
    prog.Windows.SetHost(nullptr);
}

} // namespace
} // namespace wendra::qt
