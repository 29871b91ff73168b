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
#include <QTest>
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

// Waits until the window has stopped changing its size: each resize widens the result page,
// which widens the window again, until the two agree (each step is an event of its own).
void WaitUntilSettled(QWidget* window) {
    int stable = 0;
    for (int i = 0; i < 300 && stable < 3; ++i) {
        const QSize before = window->size();
        QTest::qWait(20);
        stable = window->size() == before ? stable + 1 : 0;
    }
}

// The program on the bundled installation, with its views, and the dictionary window of a
// pair opened from the main window.
struct Desktop {
    Desktop() : prog(shell, env), host(prog) {
        App();
        prog.DataDir = std::string(WENDRA_BIN_DIR) + "/";
        RegisterWindows(prog);
        RegisterViews(host);
        prog.Windows.SetHost(&host);
    }
    ~Desktop() { prog.Windows.SetHost(nullptr); }

    DictWinView* OpenDictionary(const std::string& from, const std::string& to) {
        if (!host.Dispatch([&] { prog.Windows.Show(WindowKind::MainWin); })) return nullptr;
        auto* main = prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
        if (!main) return nullptr;
        main->VanTaal.ListIndex = LanguageRowOf(prog.Data, from) - 1;
        main->NaarTaal.ListIndex = LanguageRowOf(prog.Data, to) - 1;
        if (!host.Dispatch([&] { main->OpenDictionary(); })) return nullptr;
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
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(view->VTaalInv, &enter);
    }

    test::FakeShell shell;
    MapEnvironment env;
    Program prog;
    QtWindowHost host;
    DictWin* dict = nullptr;
};

TEST(DictWinView, LooksUpATypedWordAndDrawsTheResultPage) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("ES", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    Program& prog = d.prog;
    DictWin* dict = d.dict;
    EXPECT_EQ(view->windowTitle(), "Dictionary Esperanto / English");

    Type(view->VTaalInv, "hundo");
    EXPECT_EQ(prog.Script.Field.CharCount, 5);
    EXPECT_TRUE(dict->NTaalDisp.Pic.IsBlank());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(view->VTaalInv, &enter);
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    EXPECT_GE(dict->Set.Results.Stored(), 1);
    EXPECT_FALSE(dict->NTaalDisp.Pic.IsBlank());

    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/dictionary-window.png");

    // The typed word was found: a click on it opens its entry, whose button opens the table.
    ASSERT_TRUE(d.host.Dispatch([&] { dict->ClickInputField(); }));
    auto* entry = prog.Windows.FindAs<EntryForm>(WindowKind::EspDefFrm);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->WordType.Caption, "noun");
    auto* entryView = d.host.ViewOf(*entry);
    ASSERT_NE(entryView, nullptr);
    entryView->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/esperanto-entry.png");
    ASSERT_TRUE(d.host.Dispatch([&] { entry->OpenFlexion(); }));
    auto* flex = prog.Windows.FindAs<EspFlexion>(WindowKind::EspFlexion);
    ASSERT_NE(flex, nullptr);
    EXPECT_FALSE(flex->ShowFlex.Pic.IsBlank());
    d.host.ViewOf(*flex)->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/esperanto-flexion.png");
    ASSERT_TRUE(d.host.Dispatch([&] {
        prog.Windows.Unload(WindowKind::EspFlexion);
        prog.Windows.Unload(WindowKind::EspDefFrm);
    }));

    auto* main = prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
    ASSERT_TRUE(d.host.Dispatch([&] { prog.Windows.Unload(WindowKind::DictWin); }));
    EXPECT_TRUE(main->Visible);
}

TEST(DictWinView, AClickOnAHeadwordOfTheResultPageOpensItsEntry) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "water");
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    const ResultSlot& slot = d.dict->Slots[1];
    ASSERT_TRUE(slot.HeadwordClickable) << "akvo has an entry";
    EXPECT_EQ(d.prog.Windows.Find(WindowKind::EspDefFrm), nullptr);

    // The middle of the headword, in the lower half of its line: pixels of the picture box.
    const int px = d.prog.PixelSize;
    const QPoint onHeadword((100 + slot.HeadwordEnd) / 2 / px, 400 / px);
    const PageHit hit = d.dict->HitTestResultPage(onHeadword.x() * px, onHeadword.y() * px);
    ASSERT_EQ(hit.What, PageHit::Line::Headword);
    ASSERT_EQ(hit.Slot, 1);
    ASSERT_TRUE(hit.OnHeadword);

    // Moving there from above the page shows the hand; the press opens the headword's entry.
    QTest::mouseMove(view->NTaalDisp, QPoint(onHeadword.x(), 0));
    EXPECT_EQ(d.dict->CurrentPointer, Pointer::Normal);
    QTest::mouseMove(view->NTaalDisp, onHeadword);
    EXPECT_EQ(d.dict->CurrentPointer, Pointer::Hand);
    EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(view->NTaalDisp, Qt::LeftButton, Qt::NoModifier, onHeadword);
    auto* entry = d.prog.Windows.FindAs<EntryForm>(WindowKind::EspDefFrm);
    ASSERT_NE(entry, nullptr) << d.shell.LastMessage();
    EXPECT_EQ(d.dict->EspWordIndex, 1);
    EXPECT_EQ(entry->Word(), slot.EspWord);
    EXPECT_EQ(entry->WordType.Caption, "noun");
    EXPECT_NE(d.host.ViewOf(*entry), nullptr);
    EXPECT_EQ(d.dict->Focus, DictFocus::NewWord);
    EXPECT_EQ(d.shell.Beeps, 0);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::EspDefFrm); }));

    // Below the page's slots nothing is hit: no beep, no window.
    QTest::mouseClick(view->NTaalDisp, Qt::LeftButton, Qt::NoModifier, QPoint(onHeadword.x(), 3700 / px));
    EXPECT_EQ(d.prog.Windows.Find(WindowKind::EspDefFrm), nullptr);
    EXPECT_EQ(d.shell.Beeps, 0);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, TheCaretTickRunsAsAnEventAndMirrorsTheWindow) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    // The model enables Enter at a tick once a character is typed.
    Type(view->VTaalInv, "a");
    ASSERT_EQ(d.prog.Script.Field.CharCount, 1);
    WaitUntilSettled(view);
    // A change the model makes outside an event shows with the next tick, which mirrors the
    // whole window again (Enter, disabled here, shows that a tick has run).
    d.dict->NewWord.Caption = "Another word";
    view->EnterWord->setEnabled(false);
    for (int i = 0; i < 40 && !view->EnterWord->isEnabled(); ++i) QTest::qWait(25);
    EXPECT_TRUE(d.dict->EnterWord.Enabled);
    EXPECT_TRUE(view->EnterWord->isEnabled());
    EXPECT_EQ(view->NewWord->text().toStdString(), "Another word");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, TheFocusStaysWhereTheUserMovedItWhileTheCaretTicks) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "water");
    ASSERT_EQ(d.dict->Focus, DictFocus::NewWord);
    WaitUntilSettled(view);
    EXPECT_TRUE(view->NewWord->hasFocus());
    // Tab to another button: the model keeps its focus on "New word", and the ticks that
    // follow mirror the window without taking the focus back.
    view->CloseDictionary->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(view->CloseDictionary->hasFocus());
    d.dict->NewWord.Caption = "Another word"; // shown by the next tick
    for (int i = 0; i < 40 && view->NewWord->text() != "Another word"; ++i) QTest::qWait(25);
    ASSERT_EQ(view->NewWord->text().toStdString(), "Another word") << "a tick has run";
    EXPECT_TRUE(view->CloseDictionary->hasFocus());
    EXPECT_EQ(d.dict->Focus, DictFocus::NewWord);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

} // namespace
} // namespace wendra::qt
