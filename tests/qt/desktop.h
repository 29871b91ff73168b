#pragma once
// The program on a copy of the bundled installation with its Qt views, as the window tests
// drive it: typing into a widget as the keyboard would, and the dictionary window of a pair
// opened from the main window.

#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "lookup/dict_win.h"
#include "platform/environment.h"
#include "qt/dict_win_view.h"
#include "qt/picture_box.h"
#include "qt/qt_app.h"
#include "qt/window_host.h"
#include "support/fake_shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <string>

namespace wendra::qt {

// Key presses of the letters (and other characters) of `text`, sent to `target`.
inline void Type(QWidget* target, const QString& text) {
    for (QChar c : text) {
        int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

inline void PressEnter(QWidget* target) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(target, &enter);
}

struct Desktop {
    Desktop() : prog(shell, env), host(prog) {
        App();
        prog.DataDir = data.DataDir();
        RegisterWindows(prog);
        RegisterViews(host);
        prog.Windows.SetHost(&host);
    }
    ~Desktop() { prog.Windows.SetHost(nullptr); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Shows the main window with the pair chosen in its lists; null when it does not open.
    MainWin* ChoosePair(const std::string& from, const std::string& to) {
        if (!host.Dispatch([&] { prog.Windows.Show(WindowKind::MainWin); })) return nullptr;
        auto* main = prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
        if (!main) return nullptr;
        main->VanTaal.ListIndex = LanguageRowOf(prog.Data, from) - 1;
        main->NaarTaal.ListIndex = LanguageRowOf(prog.Data, to) - 1;
        return main;
    }

    // The dictionary window of the pair, active and with the focus in its input field.
    DictWinView* OpenDictionary(const std::string& from, const std::string& to) {
        MainWin* main = ChoosePair(from, to);
        if (!main || !host.Dispatch([&] { main->OpenDictionary(); })) return nullptr;
        dict = prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
        if (!dict) return nullptr;
        auto* view = dynamic_cast<DictWinView*>(host.ViewOf(*dict));
        if (!view) return nullptr;
        QApplication::setActiveWindow(view);
        view->VTaalInv->setFocus();
        return view;
    }

    // Types a word into the input field and presses Enter, as the keyboard would.
    void LookUp(DictWinView* view, const QString& word) {
        Type(view->VTaalInv, word);
        PressEnter(view->VTaalInv);
    }

    InstallationCopy data;
    test::FakeShell shell;
    MapEnvironment env;
    Program prog;
    QtWindowHost host;
    DictWin* dict = nullptr;
};

} // namespace wendra::qt
