// Execute commands of other programs ("OpenDict;ES;EN" with the word on the clipboard) that
// arrive while the windows are busy: a message box, the practice file dialog, a pattern search
// or an export running, or an entry window with its inflection table open.

#include "app/main_win.h"
#include "app/program.h"
#include "entry/entry_forms.h"
#include "export/export_list.h"
#include "lookup/dict_win.h"
#include "qt/desktop.h"
#include "qt/desktop_app.h"
#include "qt/dict_win_view.h"
#include "qt/export_list_view.h"
#include "support/fake_shell.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

constexpr const char* kCommand = "OpenDict;ES;NL";

// What the user is doing when the command arrives, and how to start it. `arrive` is called
// from inside the busy state (a dialog open, a long operation letting events run).
struct BusyState {
    const char* Name;
    bool Waits;     // the command waits until the state ends; else it closes the windows itself
    const char* To; // the dictionary window open before: from Esperanto to this language
    std::function<void(Desktop& d, DictWinView* view, const std::function<void()>& arrive)> Start;
};

// The command arrives: it is queued as the command channel does, and the events that a modal
// loop would run meanwhile run; it must not have run yet.
void Arrive(Desktop& d, bool& sent, DictWin*& before, bool waits) {
    if (sent) return;
    sent = true;
    before = d.prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
    QueueExecuteCommand(d.host, kCommand);
    QCoreApplication::processEvents();
    QTest::qWait(150);
    if (waits) {
        EXPECT_EQ(d.prog.Windows.FindAs<DictWin>(WindowKind::DictWin), before) << "ran under the busy window";
    }
}

TEST(ExecuteCommandView, ACommandThatArrivesWhileTheWindowsAreBusyRunsAfterwardsOnFreshWindows) {
    const std::vector<BusyState> states = {
        {"the no-translations message box", true, "EN",
         [](Desktop& d, DictWinView* view, const std::function<void()>& arrive) {
             d.shell.OnDialog = arrive;
             d.LookUp(view, "xyzzy");
         }},
        {"the practice file dialog", true, "EN",
         [](Desktop& d, DictWinView*, const std::function<void()>& arrive) {
             d.shell.OnDialog = arrive;
             d.host.Dispatch([&] { d.dict->OpenPracticeFile(); });
         }},
        {"a pattern search", true, "ES",
         [](Desktop& d, DictWinView* view, const std::function<void()>& arrive) {
             d.shell.OnDoEvents = arrive;
             d.LookUp(view, "*er");
         }},
        {"an export", true, "EN",
         [](Desktop& d, DictWinView*, const std::function<void()>& arrive) {
             d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); });
             d.host.Dispatch([&] { d.prog.Windows.FindAs<MainWin>(WindowKind::MainWin)->OpenExport(); });
             auto* model = d.prog.Windows.FindAs<ExportList>(WindowKind::ExportList);
             ASSERT_NE(model, nullptr);
             auto* exportView = dynamic_cast<ExportListView*>(d.host.ViewOf(*model));
             ASSERT_NE(exportView, nullptr);
             exportView->CharSets->setCurrentRow(0);
             d.shell.Answers.assign(4, MsgResult::Ok);
             d.shell.DialogAnswers.push_back(d.data.DataDir() + "ES-EN.TXT");
             d.shell.OnDoEvents = arrive;
             QTest::mouseClick(exportView->Export, Qt::LeftButton);
         }},
        {"an entry window with its inflection table", false, "EN",
         [](Desktop& d, DictWinView* view, const std::function<void()>& arrive) {
             d.LookUp(view, "hundo");
             d.host.Dispatch([&] { d.dict->ClickInputField(); });
             auto* entry = d.prog.Windows.FindAs<EntryForm>(WindowKind::EspDefFrm);
             ASSERT_NE(entry, nullptr);
             d.host.Dispatch([&] { entry->OpenFlexion(); });
             ASSERT_NE(d.prog.Windows.Find(WindowKind::EspFlexion), nullptr);
             arrive();
         }},
    };
    for (const BusyState& state : states) {
        SCOPED_TRACE(state.Name);
        Desktop d;
        // A pattern searches the words of a language into Esperanto.
        const bool intoEsperanto = std::string(state.To) == "ES";
        DictWinView* view = intoEsperanto ? d.OpenDictionary("EN", "ES") : d.OpenDictionary("ES", state.To);
        ASSERT_NE(view, nullptr) << d.shell.LastMessage();
        d.shell.Clipboard = "kato";
        bool sent = false;
        DictWin* before = nullptr;
        state.Start(d, view, [&] { Arrive(d, sent, before, state.Waits); });
        ASSERT_TRUE(sent);
        d.shell.OnDialog = nullptr;
        d.shell.OnDoEvents = nullptr;
        // Once the user interface waits again, the command runs.
        QTest::qWait(250);

        for (const test::ShownMessage& m : d.shell.Messages)
            EXPECT_EQ(m.Text.find("Unexpected"), std::string::npos) << m.Text;
        auto* dict = d.prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
        ASSERT_NE(dict, nullptr);
        EXPECT_EQ(d.prog.TargetCode, "NL");
        EXPECT_TRUE(dict->Visible);
        EXPECT_FALSE(d.prog.Data.Lookup.PendingDdeLookup);
        EXPECT_TRUE(dict->Answer.Found()) << dict->LastMessage;
        // No window of the old lookup is left over it.
        for (WindowKind kind : {WindowKind::EspDefFrm, WindowKind::EspFlexion, WindowKind::ShProg})
            EXPECT_EQ(d.prog.Windows.Find(kind), nullptr) << WindowName(kind);
        EXPECT_FALSE(d.prog.Windows.Find(WindowKind::MainWin)->Visible);
        d.host.Dispatch([&] { d.prog.Windows.UnloadAll(); });
    }
}

TEST(ExecuteCommandView, ACommandLookupUnderlinesTheTypedEsperantoWordWhenTheWindowIsActivated) {
    Desktop d;
    ASSERT_NE(d.ChoosePair("ES", "EN"), nullptr);
    d.shell.Clipboard = "hundo";
    QueueExecuteCommand(d.host, "OpenDict;ES;EN");
    QTest::qWait(50);
    auto* dict = d.prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
    ASSERT_NE(dict, nullptr);
    ASSERT_TRUE(dict->InputFound);
    // The window manager activates the window after the lookup has run.
    d.host.Dispatch([&] { dict->Activate(); });
    const Picture& field = dict->VTaalInv.Pic;
    const int y = 220 / d.prog.PixelSize + 26;
    const int x = 100 / d.prog.PixelSize + 2;
    EXPECT_EQ(field.Point(x, y), PaletteColour(13)) << "the underline of the word's entry";
}

TEST(ExecuteCommandView, RunRestoresAMinimisedWindow) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("ES", "EN");
    ASSERT_NE(view, nullptr);
    view->showMinimized();
    QTest::qWait(20);
    QueueExecuteCommand(d.host, "Run");
    QTest::qWait(50);
    EXPECT_FALSE(view->isMinimized());
    EXPECT_TRUE(view->isVisible());
}

} // namespace
} // namespace wendra::qt
