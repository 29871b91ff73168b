/*
 * Takes a practice file through the dictionary window with real clicks and key events: it is named
 * through a queued dialog answer, filled from a looked-up result and emptied again by deletion.
 * Each step needs the state left by the one before, so the order of the blocks matters. The
 * Entries label is checked after adding and deleting, and the saved file is read back once to show
 * that the word reached the disk.
 */
#include "qt/dict_win_view.h"

#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "data/practice_file.h"
#include "lookup/dict_win.h"
#include "qt/desktop.h"
#include "qt/picture_box.h"
#include "qt/qt_app.h"
#include "support/fake_shell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

struct PracticeDesktop : Desktop {
    // The test expects this directory again as the file dialog's InitialDir.
    PracticeDesktop() { env.Vars["PRAK"] = data.DataDir(); }
};

TEST(PracticeCommandsView, TheButtonsFillAPracticeFileAndPasteTypesTheClipboard) {
    PracticeDesktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    ASSERT_TRUE(view->SelPra->isEnabled());
    EXPECT_FALSE(view->AddWord->isEnabled());

    // A new practice file, named in the dialog.
    const std::string path = d.data.DataDir() + "mine.PRA";
    // Queued before the click, because the dialog takes its answer while the click is being
    // handled.
    d.shell.DialogAnswers.push_back(path);
    QTest::mouseClick(view->SelPra, Qt::LeftButton);
    ASSERT_TRUE(d.dict->PracticeOpen) << d.shell.LastMessage();
    EXPECT_EQ(view->Entries->text(), " 0");
    // InitialDir comes without a closing separator while DataDir() ends in one, hence the added
    // slash.
    EXPECT_EQ(d.shell.Dialogs.back().InitialDir + "/", d.data.DataDir());

    // Paste a word from the clipboard and look it up; add its result.
    d.shell.Clipboard = "huis\n";
    view->PasteMen->trigger();
    // Four letters: the line break at the end of the clipboard text is not typed.
    EXPECT_EQ(d.prog.Script.Field().CharCount, 4);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(view->VTaalInv, &enter);
    ASSERT_GE(static_cast<int>(d.dict->Answer.Results.size()), 1) << d.shell.LastMessage();
    ASSERT_TRUE(view->AddWord->isEnabled());
    EXPECT_TRUE(view->Exclude[0]->isVisible());
    QTest::mouseClick(view->AddWord, Qt::LeftButton);
    EXPECT_EQ(view->Entries->text(), " 1");
    EXPECT_EQ(PracticeItemCount(PracticeRecords::Load(path)), 1);

    // An excluded result is not deleted.
    QTest::mouseClick(view->Exclude[0], Qt::LeftButton, {}, QPoint(6, view->Exclude[0]->height() / 2));
    // The check boxes count from 0 and the flags from 1, so box 0 belongs to flag 1.
    EXPECT_TRUE(d.dict->ExcludeFlags[1]);
    QTest::mouseClick(view->DelWord, Qt::LeftButton);
    EXPECT_EQ(view->Entries->text(), " 1");
    QTest::mouseClick(view->Exclude[0], Qt::LeftButton, {}, QPoint(6, view->Exclude[0]->height() / 2));
    QTest::mouseClick(view->DelWord, Qt::LeftButton);
    EXPECT_EQ(view->Entries->text(), " 0");
    EXPECT_FALSE(view->DelWord->isEnabled());

    // Typing goes on after a paste into the field that has the focus.
    view->NewWord->click();
    view->VTaalInv->setFocus();
    d.shell.Clipboard = "hu";
    view->PasteMen->trigger();
    Type(view->VTaalInv, "is");
    // The pasted "hu" and the typed "is" make four characters in one field.
    EXPECT_EQ(d.prog.Script.Field().CharCount, 4);
}

} // namespace
} // namespace wendra::qt
