// The windows used with the keyboard alone and in the order people open them: Escape, the
// character table of the keyboard window, the help's search field, Alt accelerators under a
// Cyrillic desktop layout, the history of looked-up words across dictionary windows, and the
// main window staying hidden behind the windows opened from the language information.

#include "app/main_win.h"
#include "app/program.h"
#include "browse/lang_info.h"
#include "lookup/dict_win.h"
#include "qt/desktop.h"
#include "qt/dict_win_view.h"
#include "qt/help_viewer.h"
#include "qt/key_config_view.h"
#include "qt/latin_accelerators.h"
#include "qt/picture_view.h"
#include "script/key_config.h"
#include "script/unicode_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

// The stack is read from index 1, element 0 being skipped: with a CharCount of 4 the text is
// elements 1 to 4, and with 0 it is empty.
std::string FieldText(Program& prog) {
    const TextField& f = prog.Script.Field();
    return Utf8Of(prog.Script, CharText(f.CharStack.begin() + 1, f.CharStack.begin() + 1 + f.CharCount));
}

// Escape where the keyboard focus is in the window, or on the window itself.
void PressEscape(QWidget* view) {
    QApplication::setActiveWindow(view);
    // The focus widget is null when no child has taken the focus, hence the fallback to the
    // window.
    QWidget* target = view->focusWidget() ? view->focusWidget() : view;
    QTest::keyClick(target, Qt::Key_Escape);
}

TEST(KeyboardOnly, EscapeClosesEveryWindowThatHasACloseButton) {
    // Open receives the desktop and its main window, so each case can reach its window through the
    // main window's own method, run inside the host's Dispatch.
    struct Case {
        WindowKind Kind;
        std::function<void(Desktop&, MainWin&)> Open;
    };
    const std::vector<Case> cases = {
        {WindowKind::DictWin, [](Desktop& d, MainWin& m) { d.host.Dispatch([&] { m.OpenDictionary(); }); }},
        {WindowKind::WordTest, [](Desktop& d, MainWin& m) { d.host.Dispatch([&] { m.OpenPractice(); }); }},
        {WindowKind::ExportList, [](Desktop& d, MainWin& m) { d.host.Dispatch([&] { m.OpenExport(); }); }},
        {WindowKind::KeyConfig, [](Desktop& d, MainWin& m) { d.host.Dispatch([&] { m.OpenKeyboardConfig(); }); }},
        {WindowKind::LangInfo, [](Desktop& d, MainWin& m) { d.host.Dispatch([&] { m.ShowLanguageInfo(0); }); }},
    };
    for (const Case& c : cases) {
        // Names the window in failure messages, as the checks below are the same for every case. A
        // failed ASSERT ends the whole test, so the later cases would not run.
        SCOPED_TRACE(WindowName(c.Kind));
        // A fresh desktop for each case, so no window or focus is left over from the one before.
        Desktop d;
        MainWin* main = d.ChoosePair("NL", "EN");
        ASSERT_NE(main, nullptr);
        c.Open(d, *main);
        Window* w = d.prog.Windows.Find(c.Kind);
        ASSERT_NE(w, nullptr) << d.shell.LastMessage();
        ModelView* view = d.host.ViewOf(*w);
        ASSERT_NE(view, nullptr);
        PressEscape(view);
        // The window is looked up again by its kind, because w and view may no longer be used once
        // Escape has closed it. There is no wait before this check: the closing has to be done
        // when the key click returns.
        EXPECT_EQ(d.prog.Windows.Find(c.Kind), nullptr);
        EXPECT_TRUE(main->Visible) << "back to the main window";
    }
}

TEST(KeyboardOnly, TheCharacterTableOfTheKeyboardWindowIsReachedAndMovedInByKeys) {
    Desktop d;
    MainWin* main = d.ChoosePair("NL", "EN");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(d.host.Dispatch([&] { main->OpenKeyboardConfig(); }));
    auto* config = d.prog.Windows.FindAs<KeyConfig>(WindowKind::KeyConfig);
    ASSERT_NE(config, nullptr) << d.shell.LastMessage();
    auto* view = dynamic_cast<KeyConfigView*>(d.host.ViewOf(*config));
    ASSERT_NE(view, nullptr);
    ASSERT_GT(config->Repertoire().size(), 40u);
    // Tab reaches the table.
    QApplication::setActiveWindow(view);
    bool reached = false;
    // Each Tab goes to whichever widget has the focus at that moment, so the focus walks through
    // the window. Ten steps are the limit, which keeps a table outside the tab order from looping
    // forever.
    for (int i = 0; i < 10 && !reached; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : view, Qt::Key_Tab);
        reached = view->CharTable->hasFocus();
    }
    ASSERT_TRUE(reached);
    QTest::keyClick(view->CharTable, Qt::Key_Right);
    // Selected() counts from 1, while the cells are indexed from 0: selection 1 is cells[0].
    EXPECT_EQ(config->Selected(), 1);
    EXPECT_FALSE(view->SelectedChar->text().isEmpty());
    QTest::keyClick(view->CharTable, Qt::Key_Right);
    EXPECT_EQ(config->Selected(), 2);
    QTest::keyClick(view->CharTable, Qt::Key_Left);
    EXPECT_EQ(config->Selected(), 1);
    // Down goes to the next row, near the same place; Up comes back.
    const auto& cells = config->Repertoire();
    QTest::keyClick(view->CharTable, Qt::Key_Down);
    const int below = config->Selected();
    // Must hold before the indexing below: with a selection of 1, below - 2 would be negative and
    // turn into a huge index.
    ASSERT_GT(below, 1);
    EXPECT_GT(cells[static_cast<std::size_t>(below - 1)].Y, cells[0].Y);
    // The cell just before the selected one is still in the first row. If that row held 16 cells,
    // Down would select 17: cells[16] lies lower and cells[15] is level with cells[0].
    EXPECT_EQ(cells[static_cast<std::size_t>(below - 2)].Y, cells[0].Y) << "the first cell of the row below";
    QTest::keyClick(view->CharTable, Qt::Key_Up);
    EXPECT_EQ(config->Selected(), 1);
    QTest::keyClick(view->CharTable, Qt::Key_End);
    // The last selection equals the number of cells, again because counting starts at 1.
    EXPECT_EQ(config->Selected(), static_cast<int>(cells.size()));
    QTest::keyClick(view->CharTable, Qt::Key_Home);
    EXPECT_EQ(config->Selected(), 1);
}

TEST(KeyboardOnly, TheHelpOpensWithTheFocusInItsSearchField) {
    App();
    HelpViewer help;
    help.Open(QString(WENDRA_BIN_DIR) + "/WENDRA.HLP", true);
    auto* search = help.findChild<QLineEdit*>();
    ASSERT_NE(search, nullptr);
    // focusWidget() gives the child that holds the focus within this window, so the check does not
    // depend on the window being the active one.
    EXPECT_EQ(help.focusWidget(), search);
    // The same viewer is opened again, so the focus must leave the search field it was in, not
    // merely fail to be put there.
    help.Open(QString(WENDRA_BIN_DIR) + "/WENDRA.HLP", false);
    EXPECT_NE(help.focusWidget(), search) << "the contents open with the focus in the text";
}

TEST(KeyboardOnly, AltAcceleratorsWorkUnderACyrillicLayoutByTheKeysPosition) {
    // The numbers are X11 key codes, which name a key's position whatever the layout prints on it.
    // Zero means that the key has no Latin letter.
    EXPECT_EQ(LatinLetterOfKeyCode(24), 'q');
    EXPECT_EQ(LatinLetterOfKeyCode(40), 'd');
    EXPECT_EQ(LatinLetterOfKeyCode(53), 'x');
    EXPECT_EQ(LatinLetterOfKeyCode(10), 0) << "a digit key";

    Desktop d;
    MainWin* main = d.ChoosePair("NL", "EN");
    ASSERT_NE(main, nullptr);
    LatinAccelerators accelerators;
    // Installed on the application, the filter sees the key event before the widget it is sent to.
    qApp->installEventFilter(&accelerators);
    ModelView* view = d.host.ViewOf(*main);
    QApplication::setActiveWindow(view);
    // Alt+D on a Russian layout: the key of D gives "в".
    QKeyEvent press(QEvent::KeyPress, 0x432, Qt::AltModifier, 40, 0x6d7, 0, QString::fromUtf8("в"));
    QApplication::sendEvent(view->focusWidget() ? view->focusWidget() : view, &press);
    // Runs the event loop for a while, so that work the key press leaves pending is done before
    // the window is looked for.
    QTest::qWait(300);
    qApp->removeEventFilter(&accelerators);
    EXPECT_NE(d.prog.Windows.Find(WindowKind::DictWin), nullptr) << "&Dictionary was pressed";
    // A Latin letter typed with Alt is left to the usual accelerators.
    QKeyEvent latin(QEvent::KeyPress, Qt::Key_D, Qt::AltModifier, 40, 'd', 0, "d");
    // The filter has been removed from the application by now, so it is called directly. False
    // means that the event is passed on to its widget.
    EXPECT_FALSE(accelerators.eventFilter(view, &latin));
}

// Each dictionary window is unloaded before the next opens, so words that come back were kept
// outside the window. The history follows the source language: NL to FR sees the words of NL to
// EN, EN to NL does not.
TEST(DesktopFlow, TheHistoryOfLookedUpWordsLastsBeyondOneDictionaryWindow) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "huis");
    Type(QApplication::focusWidget(), "water");
    PressEnter(QApplication::focusWidget());
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));

    // Another pair from the same language: the words come back with Alt+Left.
    view = d.OpenDictionary("NL", "FR");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    QTest::keyClick(view->VTaalInv, Qt::Key_Left, Qt::AltModifier);
    // The history runs backwards: "huis" was looked up first and "water" last, so the first
    // Alt+Left gives "water" and the second "huis".
    EXPECT_EQ(FieldText(d.prog), "water");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(FieldText(d.prog), "huis");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));

    // Another source language has a history of its own.
    view = d.OpenDictionary("EN", "NL");
    ASSERT_NE(view, nullptr);
    // Beeps are compared with the count so far, since earlier steps may have sounded some. One
    // more beep is the answer to Alt+Left with nothing to go back to.
    const int beeps = d.shell.Beeps;
    QTest::keyClick(view->VTaalInv, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(d.shell.Beeps, beeps + 1);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));

    // At most the last fifty words are kept.
    view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr);
    // The two words alternate, so no lookup in the loop repeats the one just before it. The 55
    // lookups alone exceed the limit.
    for (int i = 0; i < 55; ++i) {
        Type(QApplication::focusWidget(), i % 2 ? "huis" : "water");
        PressEnter(QApplication::focusWidget());
    }
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
    view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr);
    // Read from a newly opened window, so the limit is checked on what was kept and not on the
    // closed window's own list.
    EXPECT_EQ(d.dict->History.size(), DictWin::kHistoryLength);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DesktopFlow, TheMainWindowStaysHiddenWhileTheLanguageInformationIsOpen) {
    Desktop d;
    MainWin* main = d.ChoosePair("NL", "EN");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(d.host.Dispatch([&] { main->ShowLanguageInfo(main->VanTaal.ListIndex); }));
    auto* info = d.prog.Windows.FindAs<LangInfo>(WindowKind::LangInfo);
    ASSERT_NE(info, nullptr) << d.shell.LastMessage();
    EXPECT_FALSE(main->Visible);
    // The answer has to be queued before the click that may ask for it.
    d.shell.Answers.push_back(MsgResult::No);
    ASSERT_TRUE(d.host.Dispatch([&] { info->UserDictClick(); }));
    ASSERT_NE(d.prog.Windows.Find(WindowKind::UserDictForm), nullptr) << d.shell.LastMessage();
    EXPECT_FALSE(main->Visible);
    // The user dictionary closes: back to the language information, not to the main window.
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::UserDictForm); }));
    EXPECT_TRUE(info->Visible);
    EXPECT_FALSE(main->Visible);
    // The model's Visible flag and the Qt window are separate states, so the window itself is
    // checked as well.
    EXPECT_FALSE(d.host.ViewOf(*main)->isVisible());
    ASSERT_TRUE(d.host.Dispatch([&] { info->CloseInfoClick(); }));
    EXPECT_TRUE(main->Visible);
}

} // namespace
} // namespace wendra::qt
