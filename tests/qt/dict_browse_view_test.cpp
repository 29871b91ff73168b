/*
 * Drives the browser, its font dialog and the pattern search's progress window through their Qt
 * widgets, then compares the widgets with the models behind them. Both tests open a dictionary
 * window, type into its input field and press Return; a plain word enables the browse button, a
 * pattern starts a search. Models are found in the program's window registry and their views
 * through the host. A window that has closed is gone from the registry, so its model and view must
 * be looked up anew once it reopens.
 */
#include "qt/dict_browse_view.h"

#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "browse/dict_browse.h"
#include "browse/fonts.h"
#include "lookup/dict_win.h"
#include "lookup/sh_prog.h"
#include "qt/desktop.h"
#include "qt/dict_win_view.h"
#include "qt/picture_box.h"
#include "qt/qt_app.h"
#include "qt/sh_prog_view.h"
#include "support/fake_shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

// The event carries no text, so this suits keys such as Return, PageDown and Escape, while letters
// go through Type. sendEvent delivers it before returning, so results can be checked on the next
// line.
void Key(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

struct BrowseDesktop : Desktop {
    // The base part is built first, so the shell already exists here, and the families are in
    // place before a test opens any window.
    BrowseDesktop() {
        for (const QString& family : QFontDatabase::families()) shell.InstalledFonts.push_back(family.toStdString());
    }
};

TEST(DictBrowseView, BrowsesFromTheLookedUpWordAndChangesTheListFont) {
    BrowseDesktop d;
    DictWinView* dictView = d.OpenDictionary("ES", "EN");
    ASSERT_NE(dictView, nullptr) << d.shell.LastMessage();
    Type(dictView->VTaalInv, "hundo");
    Key(dictView->VTaalInv, Qt::Key_Return);
    // A disabled button ignores clicks, so stopping here shows that the lookup failed rather than
    // the browser.
    ASSERT_TRUE(dictView->BrowseBut->isEnabled());
    QTest::mouseClick(dictView->BrowseBut, Qt::LeftButton);
    auto* model = d.prog.Windows.FindAs<DictBrowse>(WindowKind::DictBrowse);
    ASSERT_NE(model, nullptr) << d.shell.LastMessage();
    auto* view = dynamic_cast<DictBrowseView*>(d.host.ViewOf(*model));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Browse");
    QApplication::setActiveWindow(view);
    view->WBegin->setFocus(Qt::MouseFocusReason);
    // Lets pending focus events run before the model is asked whether its field has the focus.
    QTest::qWait(20);
    ASSERT_TRUE(model->WBeginFocused);
    // The page starts at the word looked up, twenty headwords.
    QStringList lines = view->BrowseVenster->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.front().trimmed(), "hundo");
    // The whole page is in view.
    QTest::qWait(20);
    // A maximum of 0 means there is nothing to scroll: all twenty lines fit.
    EXPECT_EQ(view->BrowseVenster->verticalScrollBar()->maximum(), 0)
        << view->BrowseVenster->minimumHeight() << " " << view->BrowseVenster->height() << " "
        << view->BrowseVenster->fontMetrics().lineSpacing();
    // The buttons count from 0 in the order of the Esperanto alphabet: a, b, c, ĉ puts Ĉ at 3. Its
    // 28 letters fill 0 to 27, so button 28 has none and stays hidden.
    EXPECT_EQ(view->LetterKnop[3]->text(), "Ĉ");
    EXPECT_EQ(view->LetterKnop[25]->text(), "Ŭ");
    EXPECT_FALSE(view->LetterKnop[28]->isVisible());

    // PageDown turns the page; the letter button for Ĉ jumps to the words with ĉ.
    Key(view->WBegin, Qt::Key_PageDown);
    EXPECT_NE(view->BrowseVenster->toPlainText().split('\n').front().trimmed(), "hundo");
    QTest::mouseClick(view->LetterKnop[3], Qt::LeftButton);
    EXPECT_TRUE(view->BrowseVenster->toPlainText().startsWith("ĉ")) << view->BrowseVenster->toPlainText().toStdString();

    // Typing in the field moves the page at every key.
    view->WBegin->setFocus(Qt::MouseFocusReason);
    // One Backspace for each of the five letters of "hundo". The field must be empty before "kat"
    // is typed, or the page would follow a longer text.
    for (int i = 0; i < 5; ++i) Key(view->WBegin, Qt::Key_Backspace);
    EXPECT_EQ(d.prog.Script.Field().CharCount, 0);
    Type(view->WBegin, "kat");
    EXPECT_TRUE(view->BrowseVenster->toPlainText().startsWith("kat"))
        << view->BrowseVenster->toPlainText().toStdString();
    EXPECT_FALSE(model->WBegin.Pic.IsBlank());

    // The list font: the Fonts dialog lists the desktop's fonts; a bold 14 point one is applied.
    ASSERT_TRUE(d.host.Dispatch([&] { model->ListBoxSettingsClick(); }));
    auto* fonts = d.prog.Windows.FindAs<Fonts>(WindowKind::Fonts);
    ASSERT_NE(fonts, nullptr);
    auto* fontsView = dynamic_cast<FontsView*>(d.host.ViewOf(*fonts));
    ASSERT_NE(fontsView, nullptr);
    EXPECT_EQ(fontsView->windowTitle(), "Fonts");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fontsView));
    ASSERT_GT(fontsView->cmbTypeface->count(), 0);
    QSet<QString> families;
    for (int i = 0; i < fontsView->cmbTypeface->count(); ++i) families.insert(fontsView->cmbTypeface->itemText(i));
    // The set drops repeats, so the sizes agree just when no name occurs twice; three rows with
    // one repeated would give 2 against 3.
    EXPECT_EQ(families.size(), fontsView->cmbTypeface->count()) << "a family listed twice";
    const int last = fontsView->cmbTypeface->count() - 1;
    fontsView->cmbTypeface->setCurrentIndex(last);
    const QString family = fontsView->cmbTypeface->currentText();
    const int fourteen = fontsView->cmbSize->findText("14");
    // findText gives -1 when the size is not listed, and setting that index would clear the
    // choice.
    ASSERT_GE(fourteen, 0);
    fontsView->cmbSize->setCurrentIndex(fourteen);
    // On the box itself: a check box reaching across the dialog is not pressed at its middle.
    QTest::mouseClick(fontsView->chkBold, Qt::LeftButton, {}, QPoint(6, fontsView->chkBold->height() / 2));
    // Read before the OK click, because the dialog is unregistered after it and neither fonts nor
    // fontsView is used again.
    EXPECT_TRUE(fonts->chkBold.Value);
    QTest::mouseClick(fontsView->btnOkay, Qt::LeftButton);
    EXPECT_EQ(d.prog.Windows.Find(WindowKind::Fonts), nullptr);
    EXPECT_EQ(model->ListFont.Name, family.toStdString());
    EXPECT_TRUE(view->BrowseVenster->font().bold());
    EXPECT_DOUBLE_EQ(view->BrowseVenster->font().pointSizeF(), 14);

    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    // The picture is a by-product: the result of saving is not checked.
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/browser.png");

    // Closed by its frame and opened again, the browser comes back where it was.
    const QPoint at = view->pos();
    view->close();
    QTest::qWait(20);
    ASSERT_EQ(d.prog.Windows.Find(WindowKind::DictBrowse), nullptr) << d.shell.LastMessage();
    QTest::mouseClick(dictView->BrowseBut, Qt::LeftButton);
    model = d.prog.Windows.FindAs<DictBrowse>(WindowKind::DictBrowse);
    ASSERT_NE(model, nullptr) << d.shell.LastMessage();
    view = dynamic_cast<DictBrowseView*>(d.host.ViewOf(*model));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->pos(), at);
    QApplication::setActiveWindow(view);

    // Esc in the field closes the browser; the dictionary window stays.
    view->WBegin->setFocus(Qt::MouseFocusReason);
    Key(view->WBegin, Qt::Key_Escape);
    EXPECT_EQ(d.prog.Windows.Find(WindowKind::DictBrowse), nullptr);
    EXPECT_NE(d.prog.Windows.Find(WindowKind::DictWin), nullptr);
}

TEST(ShProgView, APatternShowsTheProgressWindowAndThenItsResults) {
    BrowseDesktop d;
    DictWinView* dictView = d.OpenDictionary("EN", "ES");
    ASSERT_NE(dictView, nullptr) << d.shell.LastMessage();
    bool seen = false;
    // The search runs inside the Return key press below, so the progress window can be inspected
    // just while it lasts, from this hook. Calls before the window exists, or after the first
    // inspection, do nothing.
    d.shell.OnDoEvents = [&] {
        auto* prog = d.prog.Windows.FindAs<ShProg>(WindowKind::ShProg);
        if (!prog || seen) return;
        auto* view = dynamic_cast<ShProgView*>(d.host.ViewOf(*prog));
        // A failed ASSERT leaves the lambda alone, not the test; seen then stays false and the
        // check after the search fails too.
        ASSERT_NE(view, nullptr);
        seen = true;
        EXPECT_TRUE(view->isVisible());
        EXPECT_FALSE(dictView->isVisible());
        EXPECT_EQ(view->windowTitle(), "Pattern searching");
        EXPECT_EQ(view->ReadCaption->text(), "Read:");
        EXPECT_EQ(view->MatchedCaption->text(), "Matched:");
        EXPECT_EQ(view->SelBreak->text(), "&Break");
        EXPECT_EQ(view->cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(view->SelBreak->cursor().shape(), Qt::ArrowCursor);
        std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
        view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/pattern-progress.png");
    };
    Type(dictView->VTaalInv, "ab*");
    Key(dictView->VTaalInv, Qt::Key_Return);
    // Without this, a search that never called the hook with its window open would pass with none
    // of the hook's checks made.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    EXPECT_GT(static_cast<int>(d.dict->Answer.Results.size()), 3);
    EXPECT_TRUE(dictView->isVisible());
    EXPECT_EQ(d.prog.Windows.Find(WindowKind::ShProg), nullptr);
    EXPECT_FALSE(d.dict->NTaalDisp.Pic.IsBlank());
}

} // namespace
} // namespace wendra::qt
