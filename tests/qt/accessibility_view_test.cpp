// The drawn widgets as a screen reader sees them: their roles, their text in Unicode and the
// caret of the word field. (The events that tell readers of changes need a platform with
// accessibility: the end-to-end check reads them through AT-SPI.)
#include "app/program.h"
#include "entry/entry_forms.h"
#include "lookup/dict_win.h"
#include "qt/desktop.h"
#include "qt/dict_win_view.h"
#include "qt/entry_views.h"
#include "qt/picture_box.h"
#include "qt/qt_app.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

TEST(AccessibilityView, TheFieldThePageAndTheEntryHaveTheirTextForScreenReaders) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("ES", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();

    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(view->VTaalInv);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), "Word");
    Type(view->VTaalInv, "hundo");
    EXPECT_EQ(field->text(QAccessible::Value), "hundo");
    ASSERT_NE(field->textInterface(), nullptr);
    EXPECT_EQ(field->textInterface()->cursorPosition(), 5);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(view->VTaalInv, &left);
    EXPECT_EQ(field->textInterface()->cursorPosition(), 4);

    PressEnter(view->VTaalInv);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(view->NTaalDisp);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::StaticText);
    // The page as lines: the headword, then its translations.
    EXPECT_TRUE(page->text(QAccessible::Name).startsWith("hundo\ndog; hound"))
        << page->text(QAccessible::Name).toStdString();
    EXPECT_EQ(page->textInterface()->text(0, 5), "hundo");

    // The entry of the word: its headword and description boxes.
    ASSERT_TRUE(d.host.Dispatch([&] { d.dict->ClickInputField(); }));
    auto* entry = d.prog.Windows.FindAs<EntryForm>(WindowKind::EspDefFrm);
    ASSERT_NE(entry, nullptr);
    auto* entryView = dynamic_cast<EntryFormView*>(d.host.ViewOf(*entry));
    ASSERT_NE(entryView, nullptr);
    QAccessibleInterface* headword = QAccessible::queryAccessibleInterface(entryView->WordBox);
    ASSERT_NE(headword, nullptr);
    EXPECT_EQ(headword->text(QAccessible::Name), "hundo");
    QAccessibleInterface* description = QAccessible::queryAccessibleInterface(entryView->DefKader);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->text(QAccessible::Name), QString::fromStdString(entry->DescriptionText()).trimmed());
    EXPECT_EQ(description->text(QAccessible::Description), "Description");

    ASSERT_TRUE(d.host.Dispatch([&] {
        d.prog.Windows.Unload(WindowKind::EspDefFrm);
        d.prog.Windows.Unload(WindowKind::DictWin);
    }));
}

} // namespace
} // namespace wendra::qt
