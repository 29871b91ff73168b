/*
 * Drives the dictionary window as a user would, with typed keys, clicks, resizes and input method
 * events, and then checks both sides of it: the model's fields and the widgets that mirror them. A
 * test builds its own Desktop, which holds the program, the window host, the data folder and a
 * fake shell; that shell records messages, beeps, help calls and the clipboard, and hands out
 * dialog answers queued beforehand. Keys and mouse go to the view, while direct calls on the model
 * run inside Dispatch, whose result is asserted. Window pointers are good only until the window is
 * unloaded, so they are fetched again after a reopening.
 */
#include "qt/dict_win_view.h"

#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "browse/lang_info.h"
#include "entry/entry_forms.h"
#include "entry/esp_flexion.h"
#include "export/export_list.h"
#include "lookup/dict_win.h"
#include "platform/window_positions.h"
#include "qt/desktop.h"
#include "qt/entry_views.h"
#include "qt/picture_box.h"
#include "qt/qt_app.h"
#include "script/unicode_text.h"
#include "support/fake_shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace wendra::qt {
namespace {

// Waits until the window has stopped changing its size: each resize widens the result page,
// which widens the window again, until the two agree (each step is an event of its own).
void WaitUntilSettled(QWidget* window) {
    // Three unchanged waits in a row count as settled, since one quiet wait may merely fall
    // between two steps of the exchange. A change sets the count back to zero. After 300 rounds of
    // 20 ms, about six seconds, the function returns without reporting anything, so a window that
    // never settles shows up in the caller's own checks.
    int stable = 0;
    for (int i = 0; i < 300 && stable < 3; ++i) {
        const QSize before = window->size();
        QTest::qWait(20);
        stable = window->size() == before ? stable + 1 : 0;
    }
}

TEST(DictWinView, LooksUpATypedWordAndDrawsTheResultPage) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("ES", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    Program& prog = d.prog;
    DictWin* dict = d.dict;
    EXPECT_EQ(view->windowTitle(), "Dictionary Esperanto / English");

    // Typing alone fills the field with five characters and leaves the result page blank; the
    // lookup waits for Enter. Checking the blank page first gives the check after Enter its
    // meaning.
    Type(view->VTaalInv, "hundo");
    EXPECT_EQ(prog.Script.Field().CharCount, 5);
    EXPECT_TRUE(dict->NTaalDisp.Pic.IsBlank());
    // The event carries the text of the Return key as a real key press does. sendEvent delivers it
    // before returning, so the results can be checked on the following lines without waiting.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(view->VTaalInv, &enter);
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    EXPECT_GE(static_cast<int>(dict->Answer.Results.size()), 1);
    EXPECT_FALSE(dict->NTaalDisp.Pic.IsBlank());

    // The folder must exist before the first picture is saved, because saving does not create it.
    // Calling this again for an existing folder does no harm, so tests that save pictures can
    // repeat it in whatever order they run.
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
    // The entry's own method is called here instead of its button, so the test depends on what
    // opens and not on where the button stands. The button itself is clicked in the keyboard test
    // further down.
    ASSERT_TRUE(d.host.Dispatch([&] { entry->OpenFlexion(); }));
    auto* flex = prog.Windows.FindAs<EspFlexion>(WindowKind::EspFlexion);
    ASSERT_NE(flex, nullptr);
    EXPECT_FALSE(flex->ShowFlex.Pic.IsBlank());
    d.host.ViewOf(*flex)->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/esperanto-flexion.png");
    // The inflection table goes before the entry it was opened from. After this block the pointers
    // entry and flex must not be used.
    ASSERT_TRUE(d.host.Dispatch([&] {
        prog.Windows.Unload(WindowKind::EspFlexion);
        prog.Windows.Unload(WindowKind::EspDefFrm);
    }));

    // The main window is looked up before the dictionary is unloaded, and the same pointer is
    // asked afterwards: closing the dictionary has to leave the main window loaded and visible.
    auto* main = prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
    ASSERT_TRUE(d.host.Dispatch([&] { prog.Windows.Unload(WindowKind::DictWin); }));
    EXPECT_TRUE(main->Visible);
}

// The table of a transitive verb holds every participle, the adverbial ones last, and the
// whole of it fits the window.
TEST(DictWinView, TheVerbTableShowsEveryParticiple) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("ES", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "ami");
    ASSERT_TRUE(d.host.Dispatch([&] { d.dict->ClickInputField(); }));
    auto* entry = d.prog.Windows.FindAs<EntryForm>(WindowKind::EspDefFrm);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(d.host.Dispatch([&] { entry->OpenFlexion(); }));
    auto* flex = d.prog.Windows.FindAs<EspFlexion>(WindowKind::EspFlexion);
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(flex->FlexTable.Lines.size(), 24u);
    const std::string copied = flex->CopyText();
    // The newline belongs to the search text so that a form matches only at the end of its line:
    // "amata" alone would also be found inside "amatan", and a missing nominative would go
    // unnoticed.
    for (const char* form : {"amata\n", "amante\n", "amote\n"}) EXPECT_NE(copied.find(form), std::string::npos) << form;
    // The last line is drawn inside the picture.
    const TextField& f = d.prog.Script.Field();
    // The number of lines doubles as the number of the last line, 24 for this verb. LineTop
    // answers in the field's units, so it is divided by PixelSize before it is compared with a
    // height in picture pixels.
    EXPECT_LT(f.LineTop(static_cast<int>(flex->FlexTable.Lines.size())) / d.prog.PixelSize + 21,
              flex->ShowFlex.Pic.Height());
    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    d.host.ViewOf(*flex)->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/esperanto-verb-flexion.png");
    ASSERT_TRUE(d.host.Dispatch([&] {
        d.prog.Windows.Unload(WindowKind::EspFlexion);
        d.prog.Windows.Unload(WindowKind::EspDefFrm);
        d.prog.Windows.Unload(WindowKind::DictWin);
    }));
}

TEST(DictWinView, AClickOnAHeadwordOfTheResultPageOpensItsEntry) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "water");
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    // Slots are numbered from 1 and Answer.Results from 0, so this is the slot of the first result
    // on the page. It is held by reference, and the comparison with the opened entry's word reads
    // it again after the click.
    const ResultSlot& slot = d.dict->Slots[1];
    ASSERT_TRUE(slot.HeadwordClickable) << "akvo has an entry";
    EXPECT_EQ(d.prog.Windows.Find(WindowKind::EspDefFrm), nullptr);

    // The middle of the headword, in the lower half of its line: pixels of the picture box.
    const int px = d.prog.PixelSize;
    // The slot's positions are in the field's units and mouse positions in pixels. If HeadwordEnd
    // were 700 and PixelSize 10, x would be (100 + 700) / 2 / 10 = 40.
    const QPoint onHeadword((100 + slot.HeadwordEnd) / 2 / px, 400 / px);
    // The rounded pixel position is multiplied back, so the hit test is asked about the very point
    // the mouse will touch. Asking it first separates a wrong hit area from a click that is
    // handled wrongly.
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
    // The click has effects on both sides: the entry opens for the slot's word, and the model's
    // focus rests on "New word". The beep count stays at zero because the click hit something.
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

// A derived Greek translation carries its source in the remark: the pointer over the word
// shows the label below it, leaving the page shows it no more, and a press opens no window.
TEST(DictWinView, TheRemarkOfADerivedGreekWordShowsUnderThePointer) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("ES", "NG");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "tulipo");
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    const ResultSlot& slot = d.dict->Slots[1];
    ASSERT_TRUE(slot.TransClickable[1]) << "the translation has a remark";
    const int px = d.prog.PixelSize;
    // Halfway between the start and the end of the first translation, on the line below the
    // headword: 1000 units down, where the headword test uses 400. Both values are divided by
    // PixelSize to give a mouse position.
    const QPoint onWord((slot.TransStart[1] + slot.TransEnd[1]) / 2 / px, 1000 / px);
    QTest::mouseMove(view->NTaalDisp, QPoint(onWord.x(), 0));
    EXPECT_FALSE(view->lblOpm->isVisible());
    QTest::mouseMove(view->NTaalDisp, onWord);
    ASSERT_TRUE(view->lblOpm->isVisible());
    EXPECT_EQ(view->lblOpm->text(), "via English");
    EXPECT_GT(view->lblOpm->y(), onWord.y()) << "below the word";
    // The test's mouse moves stay inside the page, so the leave event is sent by hand. The wait of
    // zero then lets events already queued run before the label is checked.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view->NTaalDisp, &leave);
    QTest::qWait(0);
    EXPECT_FALSE(view->lblOpm->isVisible());
    QTest::mouseClick(view->NTaalDisp, Qt::LeftButton, Qt::NoModifier, onWord);
    // The remark makes the word clickable in its slot although there is no window behind it.
    // Looking through the loaded windows catches one of an unexpected kind, which a search for the
    // entry window alone would miss.
    for (Window* w : d.prog.Windows.Loaded())
        EXPECT_TRUE(w->Kind() == WindowKind::DictWin || w->Kind() == WindowKind::MainWin);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, TheCaretTickRunsAsAnEventAndMirrorsTheWindow) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    // The model enables Enter at a tick once a character is typed.
    Type(view->VTaalInv, "a");
    ASSERT_EQ(d.prog.Script.Field().CharCount, 1);
    // With the resizes over, a late change of size cannot be what mirrors the window below, and
    // the tick remains as the cause being tested.
    WaitUntilSettled(view);
    // A change the model makes outside an event shows with the next tick, which mirrors the
    // whole window again (Enter, disabled here, shows that a tick has run).
    d.dict->NewWord.Caption = "Another word";
    view->EnterWord->setEnabled(false);
    // Waits at most 40 times 25 ms, one second, and stops as soon as the button is enabled. The
    // loop itself does not fail; the checks after it do if no tick came.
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
    // The lookup leaves the model's focus on "New word". That is the starting point the test
    // needs, because the user's move must then differ from what the model holds.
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

// The word typed into the field, as text.
std::string FieldWord(Program& prog) {
    // The field's characters stand at positions 1 to CharCount of the stack, and position 0 is
    // left out. For "huis" CharCount is 4, so the range runs from begin + 1 up to, but not
    // including, begin + 5. An empty field gives an empty range and an empty string.
    const TextField& f = prog.Script.Field();
    return Utf8Of(prog.Script, CharText(f.CharStack.begin() + 1, f.CharStack.begin() + 1 + f.CharCount));
}

// The leftmost column of the picture with a pixel that is not the background, or -1.
int LeftmostInk(const Picture& pic) {
    // Columns are the outer loop, so the first differing pixel met is in the leftmost inked column
    // whatever its height. A blank picture runs through to -1, which callers must rule out before
    // they compare the result with an upper limit.
    for (int x = 0; x < pic.Width(); ++x)
        for (int y = 0; y < pic.Height(); ++y)
            if (pic.Point(x, y) != pic.Background()) return x;
    return -1;
}

void PressKey(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    // The event goes straight to the given widget, without a release and without the search for
    // shortcuts that QTest::keyClick makes first. Use it for keys the widget handles itself, and
    // keyClick where a shortcut or an Alt key is meant to act.
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
}

TEST(DictWinView, AResizeRedrawsThePageAndTheWindowKeepsTheWidthItIsGiven) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    WaitUntilSettled(view);
    // Measured after the opening resizes have ended. Taken earlier, it could be a width on the way
    // to the final one, and the comparison after three seconds would fail for no reason.
    const int opened = view->width();
    d.LookUp(view, "huis");
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    ASSERT_FALSE(d.dict->NTaalDisp.Pic.IsBlank());
    // Three seconds of events (the caret ticks, the layout) leave the width alone.
    QTest::qWait(3000);
    EXPECT_EQ(view->width(), opened);
    EXPECT_FALSE(d.dict->NTaalDisp.Pic.IsBlank()) << "the results are still drawn";

    // Widened and narrowed by hand: the window takes the width, the page follows the box.
    for (int width : {opened + 300, opened + 40, opened}) {
        view->resize(width, view->height());
        QTest::qWait(100);
        EXPECT_EQ(view->width(), width);
        // The picture has to be redrawn at the new width of its box, not just stretched or cut.
        // The results must outlive that redrawing, so they are checked in each round as well.
        EXPECT_EQ(d.dict->NTaalDisp.Pic.Width(), view->NTaalDisp->width()) << width;
        EXPECT_FALSE(d.dict->NTaalDisp.Pic.IsBlank()) << width;
        EXPECT_GE(static_cast<int>(d.dict->Answer.Results.size()), 1);
    }
    // The page drawn again is the same page, and the field's word goes on where it stood.
    EXPECT_EQ(d.dict->PageNumber, 0);
    EXPECT_EQ(FieldWord(d.prog), "huis");
    // Enter goes to whatever widget has the focus after the resizes. The word still has to be
    // whole in the field for this to find "domo" again.
    PressKey(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    EXPECT_EQ(Utf8Of(d.prog.Script, d.dict->Answer.Results[0].Headword), "domo");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

// What the lookup service gives for a word typed into the real field: an inflected Esperanto
// word is shown as its base form with the underline of its entry, a word typed in Hepburn as the
// dictionary's spelling; Enter then looks the word shown up again, not the one typed.
TEST(DictWinView, TheFieldShowsTheWordTheLookupTook) {
    struct Case {
        const char *From, *To, *Typed, *Shown, *Headword;
    };
    // A new Desktop is built in each round, so nothing of the first lookup, its focus or its
    // answer reaches the second.
    for (const Case& c :
         {Case{"ES", "EN", "hundojn", "hundo", "hundo"}, Case{"JA", "ES", "tomodachi", "tomodati", "amiko"}}) {
        SCOPED_TRACE(c.Typed);
        Desktop d;
        DictWinView* view = d.OpenDictionary(c.From, c.To);
        ASSERT_NE(view, nullptr) << d.shell.LastMessage();
        d.LookUp(view, c.Typed);
        ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
        EXPECT_EQ(FieldWord(d.prog), c.Shown);
        ASSERT_GE(d.dict->Answer.Results.size(), 1u);
        // The two directions show the word taken in different places. From Esperanto the
        // translation is compared, its meanings joined by semicolons, and the word has an entry
        // number; from Japanese the Esperanto headword is compared.
        if (std::string(c.From) == "ES") {
            EXPECT_NE(d.dict->InputEntryNumber, 0);
            EXPECT_EQ(Utf8Of(d.prog.Script, d.dict->Answer.Results[0].Translation), "dog;hound");
        } else {
            EXPECT_EQ(Utf8Of(d.prog.Script, d.dict->Answer.Results[0].Headword), c.Headword);
        }
        EXPECT_FALSE(d.dict->VTaalInv.Pic.IsBlank());
        // Tabs until the field has the focus, asking for the focused widget anew before each key.
        // The limit of 20 ends the loop if the field cannot be reached by Tab.
        for (int i = 0; i < 20 && !view->VTaalInv->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        PressKey(view->VTaalInv, Qt::Key_Return, Qt::NoModifier, "\r");
        // The second lookup starts from the word shown: "hundojn" became "hundo", and now "hundo"
        // is what was typed. It is already a base form in standard spelling, so neither flag may
        // be set again.
        EXPECT_EQ(Utf8Of(d.prog.Script, d.dict->Answer.Typed), c.Shown);
        EXPECT_FALSE(d.dict->Answer.BaseForm || d.dict->Answer.StandardSpelling);
        ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
    }
}

TEST(DictWinView, NewWordClearsTheFieldAlsoWhileTheFieldHasTheFocus) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("EN", "ES");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    // By the button and by its Alt key, the focus staying in the field each time.
    for (int how = 0; how < 2; ++how) {
        Type(view->VTaalInv, "house");
        ASSERT_TRUE(view->VTaalInv->hasFocus());
        if (how == 0)
            QTest::mouseClick(view->NewWord, Qt::LeftButton);
        else
            QTest::keyClick(view, Qt::Key_W, Qt::AltModifier);
        QTest::qWait(200); // a button's Alt key clicks it after a moment
        EXPECT_EQ(d.prog.Script.Field().CharCount, 0) << how;
        // The new word goes to the focused widget and not to the field by name. If the clearing
        // had left something behind, or had sent the focus where letters are not passed on, the
        // field would not read "dog".
        Type(QApplication::focusWidget(), "dog");
        EXPECT_EQ(FieldWord(d.prog), "dog") << how;
        PressKey(view->VTaalInv, Qt::Key_Return, Qt::NoModifier, "\r");
        EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
        EXPECT_GE(static_cast<int>(d.dict->Answer.Results.size()), 1);
        // Puts the window back to an empty field with the focus in it, so that the second round
        // starts as the first did.
        QTest::mouseClick(view->NewWord, Qt::LeftButton);
        view->VTaalInv->setFocus();
    }
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, TypingAfterALookupStartsANewWordAndTabbingBackKeepsTheResults) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "huis");
    WaitUntilSettled(view);
    ASSERT_TRUE(view->NewWord->hasFocus());
    // The letters go to the field although the focus rested on "New word".
    Type(QApplication::focusWidget(), "water");
    EXPECT_TRUE(view->VTaalInv->hasFocus());
    EXPECT_EQ(FieldWord(d.prog), "water");
    PressKey(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, "\r");
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    EXPECT_EQ(Utf8Of(d.prog.Script, d.dict->Answer.Results[0].Headword), "akvo");
    WaitUntilSettled(view);

    // Tab round the window back into the field: word and results stay, Enter looks up again.
    for (int i = 0; i < 20 && !view->VTaalInv->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(view->VTaalInv->hasFocus());
    EXPECT_EQ(FieldWord(d.prog), "water");
    EXPECT_FALSE(d.dict->NTaalDisp.Pic.IsBlank());
    // Arriving by Tab must bring the model's focus along with the widget's, but must not clear
    // anything as starting a new word would.
    EXPECT_EQ(d.dict->Focus, DictFocus::Input);
    PressKey(view->VTaalInv, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    EXPECT_EQ(Utf8Of(d.prog.Script, d.dict->Answer.Results[0].Headword), "akvo");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, EntriesOpenFromTheKeyboardAndEscapeClosesThemAndTheTable) {
    // The two languages reach the entry in different ways: from Dutch it belongs to a result, from
    // Esperanto to the typed word. That is why the field holds different things once the entry has
    // closed.
    for (const char* from : {"NL", "ES"}) {
        SCOPED_TRACE(from);
        Desktop d;
        DictWinView* view = d.OpenDictionary(from, "EN");
        ASSERT_NE(view, nullptr) << d.shell.LastMessage();
        const bool esperanto = std::string(from) == "ES";
        d.LookUp(view, esperanto ? "hundo" : "water");
        ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::AltModifier);
        auto* entry = d.prog.Windows.FindAs<EntryForm>(WindowKind::EspDefFrm);
        ASSERT_NE(entry, nullptr) << d.shell.LastMessage();
        auto* entryView = dynamic_cast<EntryFormView*>(d.host.ViewOf(*entry));
        ASSERT_NE(entryView, nullptr);
        // Qt matches a window's shortcuts against the active window, so the entry is made active
        // before keys are sent to it. The same is done below for the table and for the dictionary.
        QApplication::setActiveWindow(entryView);
        QTest::keyClick(entryView, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(d.shell.Clipboard, esperanto ? "hundo\tnoun\n" : "akvo\tnoun\n");
        // Emptied between the two copies, since both give the same text: without this the second
        // check would pass on what the first key had left.
        d.shell.Clipboard.clear();
        QTest::keyClick(entryView, Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(d.shell.Clipboard, esperanto ? "hundo\tnoun\n" : "akvo\tnoun\n");
        QTest::mouseClick(entryView->Fleksioj, Qt::LeftButton);
        auto* flex = d.prog.Windows.FindAs<EspFlexion>(WindowKind::EspFlexion);
        ASSERT_NE(flex, nullptr);
        auto* flexView = dynamic_cast<EspFlexionView*>(d.host.ViewOf(*flex));
        ASSERT_NE(flexView, nullptr);
        // The table copies as its lines, the empty line between the numbers kept.
        QApplication::setActiveWindow(flexView);
        QTest::keyClick(flexView, Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(d.shell.Clipboard,
                  esperanto ? "hundo\nhundon\n\nhundoj\nhundojn\n" : "akvo\nakvon\n\nakvoj\nakvojn\n");
        d.shell.Clipboard.clear();
        QTest::keyClick(flexView, Qt::Key_C, Qt::ControlModifier);
        EXPECT_FALSE(d.shell.Clipboard.empty());
        QTest::keyClick(flexView, Qt::Key_Escape);
        // Gives queued events a turn before the window is looked up. The same short wait follows
        // the other ways of closing.
        QTest::qWait(10);
        EXPECT_EQ(d.prog.Windows.Find(WindowKind::EspFlexion), nullptr);
        // Opened a second time so that the table's own button can be tried as well as Escape. The
        // earlier flex and flexView belong to the closed window, so both are fetched again before
        // use.
        QTest::mouseClick(entryView->Fleksioj, Qt::LeftButton);
        flex = d.prog.Windows.FindAs<EspFlexion>(WindowKind::EspFlexion);
        ASSERT_NE(flex, nullptr);
        flexView = dynamic_cast<EspFlexionView*>(d.host.ViewOf(*flex));
        QTest::mouseClick(flexView->CloseButton, Qt::LeftButton);
        QTest::qWait(10);
        EXPECT_EQ(d.prog.Windows.Find(WindowKind::EspFlexion), nullptr);
        QTest::keyClick(entryView, Qt::Key_Escape);
        QTest::qWait(10);
        EXPECT_EQ(d.prog.Windows.Find(WindowKind::EspDefFrm), nullptr);

        // Back in the dictionary window Enter looks the shown word up again.
        QApplication::setActiveWindow(view);
        QTest::qWait(10);
        if (!esperanto) {
            EXPECT_EQ(FieldWord(d.prog), "water");
            // No widget may have the focus just after a window is made active, and focusWidget is
            // then null. The key goes to the window itself in that case.
            PressKey(QApplication::focusWidget() ? QApplication::focusWidget() : view, Qt::Key_Return, Qt::NoModifier,
                     "\r");
            EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
            EXPECT_GE(static_cast<int>(d.dict->Answer.Results.size()), 1);
        } else {
            // The typed word's entry was opened from the field, which it emptied.
            EXPECT_EQ(FieldWord(d.prog), "");
        }
        // The next word is drawn from the field's start.
        Type(QApplication::focusWidget(), "kato");
        EXPECT_EQ(FieldWord(d.prog), "kato");
        // After an entry has been opened and closed the drawing position must be back at the
        // start. Ink beginning within the first 20 pixels shows that; the check against zero comes
        // first because a blank picture gives -1.
        const int ink = LeftmostInk(d.dict->VTaalInv.Pic);
        EXPECT_GE(ink, 0);
        EXPECT_LT(ink, 20);
        ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
    }
}

TEST(DictWinView, TheResultPageTakesTheRoomItIsGivenAndEnterStillWorksAfterPaging) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("EN", "ES");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    // "water" has seven results: three to a page at the window's first size.
    d.LookUp(view, "water");
    ASSERT_EQ(static_cast<int>(d.dict->Answer.Results.size()), 7);
    EXPECT_EQ(d.dict->PageLines, 3);
    EXPECT_TRUE(d.dict->NewVocPage.Enabled);

    // Enter after paging looks the shown word up again, from its first page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    // PageStart is the index of the first result shown, counted from 0. With seven results, three
    // to a page, the pages start at 0, 3 and 6, so one step down gives 3.
    EXPECT_EQ(d.dict->PageStart, 3);
    PressKey(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    EXPECT_EQ(FieldWord(d.prog), "water");
    EXPECT_EQ(static_cast<int>(d.dict->Answer.Results.size()), 7);
    EXPECT_EQ(d.dict->PageStart, 0);

    // Taller, the page shows more results at once and the picture is the box's size.
    view->resize(900, 600);
    WaitUntilSettled(view);
    EXPECT_EQ(d.dict->NTaalDisp.Pic.Height(), view->NTaalDisp->height());
    EXPECT_EQ(d.dict->NTaalDisp.Pic.Width(), view->NTaalDisp->width());
    EXPECT_GT(d.dict->PageCapacity, 3);
    // A page shows what fits but no more than there is: a capacity of 5 shows 5 of the seven
    // results, a capacity of 9 shows all 7.
    EXPECT_EQ(d.dict->PageLines, std::min(7, d.dict->PageCapacity));
    EXPECT_FALSE(d.dict->NTaalDisp.Pic.IsBlank());
    // A click on the last result shown opens its entry: the hit areas follow the page.
    const int last = d.dict->PageLines;
    const int px = d.prog.PixelSize;
    // A result takes two lines of 40 pixels, so the last slot lies (last - 1) * 80 pixels below
    // the first, and 30 pixels more reach into its headword line. With PixelSize 10 and five
    // results shown, y is 170 - 100 + 3200 + 300 = 3570 in the field's units.
    const PageHit hit = d.dict->HitTestResultPage(200, 170 - 10 * px + (last - 1) * 2 * 40 * px + 30 * px);
    EXPECT_EQ(hit.What, PageHit::Line::Headword);
    EXPECT_EQ(hit.Slot, last);
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/dictionary-900x600.png");

    // Back at its least height, the page shows at least two results.
    view->resize(view->minimumSizeHint());
    WaitUntilSettled(view);
    EXPECT_GE(d.dict->PageCapacity, 2);
    // Equal here means that at least as many results exist as fit, so no room on the page is left
    // unused. At the least height the seven results are more than enough if the capacity is small.
    EXPECT_EQ(d.dict->PageLines, d.dict->PageCapacity);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, TheExcludeBoxesOfAPracticeFileDoNotWidenTheWindow) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    WaitUntilSettled(view);
    // Size and least width are taken before the practice file is opened. The least width matters
    // too: a window may keep its size for now and yet no longer be able to shrink as far as
    // before.
    const QSize before = view->size();
    const int leastWidth = view->minimumSizeHint().width();
    // Both answers are queued before the command that uses them, because the dialog and the
    // question are answered while OpenPracticeFile is still running.
    d.shell.DialogAnswers.push_back(d.data.DataDir() + "NEW.PRA");
    d.shell.Answers.push_back(MsgResult::Yes);
    ASSERT_TRUE(d.host.Dispatch([&] { d.dict->OpenPracticeFile(); }));
    ASSERT_TRUE(d.dict->PracticeOpen) << d.shell.LastMessage();
    d.LookUp(view, "water");
    WaitUntilSettled(view);
    ASSERT_TRUE(view->Exclude[0]->isVisible());
    EXPECT_EQ(view->size(), before);
    EXPECT_EQ(view->minimumSizeHint().width(), leastWidth);
    // Each box stands beside its result's translation line, inside the page's height.
    const int pageTop = view->NTaalDisp->mapTo(view, QPoint(0, 0)).y();
    // Holds the bottom of the box before. A box must begin below it, so two boxes may neither
    // overlap nor change order; -1 lets the first one begin at 0.
    int above = -1;
    for (int i = 0; i < d.dict->PageLines; ++i) {
        const QRect box(view->Exclude[static_cast<std::size_t>(i)]->mapTo(view, QPoint(0, 0)),
                        view->Exclude[static_cast<std::size_t>(i)]->size());
        EXPECT_GT(box.top(), above);
        EXPECT_LE(box.bottom(), pageTop + view->NTaalDisp->height());
        above = box.bottom();
    }
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

// Shift+Insert and Ctrl+Shift+V paste into the field, Ctrl+Insert copies; Ctrl with a letter
// stays an accent key (Ctrl+V is no paste).
TEST(DictWinView, PasteAndCopyWithTheInsertKeys) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("ES", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    QApplication::setActiveWindow(view);
    view->VTaalInv->setFocus();
    struct Case {
        QKeyCombination keys;
        const char* field;
    };
    for (const Case& c : {Case{Qt::SHIFT | Qt::Key_Insert, "hundo"}, Case{Qt::CTRL | Qt::SHIFT | Qt::Key_V, "hundo"},
                          Case{Qt::CTRL | Qt::Key_V, ""}}) {
        SCOPED_TRACE(QKeySequence(c.keys).toString().toStdString());
        // Alt+W empties the field before each key is tried. Without it the third case would still
        // hold the word pasted by the second, and an empty field could not show that Ctrl+V pastes
        // nothing.
        QTest::keyClick(view->VTaalInv, Qt::Key_W, Qt::AltModifier);
        view->VTaalInv->setFocus();
        // Filled again in each round, for the last one too, so that the missing paste cannot be
        // put down to an empty clipboard.
        d.shell.Clipboard = "hundo";
        QTest::keyClick(view->VTaalInv, c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_EQ(FieldWord(d.prog), c.field);
    }
    QTest::keyClick(view->VTaalInv, Qt::Key_W, Qt::AltModifier);
    d.LookUp(view, "kato");
    d.shell.Clipboard.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ControlModifier);
    // Only the headword and the tab after it are compared, which leaves the translations of the
    // test data free to change. If nothing was copied, substr gives an empty string and the check
    // fails normally.
    EXPECT_EQ(d.shell.Clipboard.substr(0, 5), "kato\t");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, CopyPagingAndHistoryFromTheKeyboard) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("EN", "ES");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "house");
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Every result of the lookup, not only the three of the page.
    EXPECT_EQ(d.shell.Clipboard, "domo\thouse; villa; building; home\nendomigi\thouse\nentenigi\thouse\n"
                                 "enremizigi\thouse\nlo\xC4\x9Digi\taccommodate; give a home to; house; install\n");

    // "water" has seven results: three pages down and back up, the whole lookup copied from each.
    Type(QApplication::focusWidget(), "water");
    PressKey(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, "\r");
    ASSERT_EQ(static_cast<int>(d.dict->Answer.Results.size()), 7);
    std::vector<std::string> pages;
    // Copies on each of the three pages but turns only twice, so the loop ends on the last page,
    // where "next page" is disabled.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        pages.push_back(d.shell.Clipboard);
        if (i < 2) QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    }
    EXPECT_EQ(std::count(pages[2].begin(), pages[2].end(), '\n'), 7);
    EXPECT_EQ(pages[0], pages[2]);
    EXPECT_FALSE(d.dict->NewVocPage.Enabled);
    // Goes back up through pages 1 and 0 and compares each copy with the one taken there on the
    // way down. Together with the comparison of the first and the last page this covers all three
    // copies.
    for (int i = 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(d.shell.Clipboard, pages[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_TRUE(d.dict->NewVocPage.Enabled);
    // Beeps are counted from here, so any heard earlier do not matter. The page key on the first
    // page adds one, and stepping past the newest word of the history adds the second.
    const int beeps = d.shell.Beeps;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(d.shell.Beeps, beeps + 1) << "the first page has none before it";

    // The context menu of the page offers the same copy.
    ASSERT_NE(view->PageMenu, nullptr);
    EXPECT_TRUE(view->PageMenu->actions().contains(view->CopyMen));

    // History: back to "house", forward to "water", nothing beyond.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(FieldWord(d.prog), "house");
    EXPECT_EQ(static_cast<int>(d.dict->Answer.Results.size()), 5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(FieldWord(d.prog), "water");
    EXPECT_EQ(static_cast<int>(d.dict->Answer.Results.size()), 7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(d.shell.Beeps, beeps + 2);
    EXPECT_EQ(d.dict->History.size(), 2u) << "going through the history adds nothing to it";
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, TheHistoryKeepsTheLastFiftyWords) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("EN", "ES");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    // Two lookups more than the history holds, so the oldest words have to make way. Dog and cat
    // take turns so that neighbouring words differ, and a history that skipped an immediate repeat
    // would still fill up.
    for (int i = 0; i < 52; ++i) {
        ASSERT_TRUE(d.host.Dispatch([&] {
            d.dict->NewWordClick();
            d.dict->TypeCharacters(NumbersOfUtf8(d.prog.Script, i % 2 ? "dog" : "cat"));
            d.dict->LookUpWord();
        }));
    }
    EXPECT_EQ(d.dict->History.size(), DictWin::kHistoryLength);
    d.shell.Messages.clear();
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, LettersOfTheDesktopLayoutAreTakenAsTheyAre) {
    struct Case {
        const char* From;
        QString Word;
        const char* Headword;
    };
    // Hebrew, Persian, Thai and Lao letters take their final, positional and placed forms in the
    // field, Devanagari letters join into conjuncts, and all still read back as the letters typed.
    for (const Case& c :
         {Case{"ES", QString::fromUtf8("ĉevalo"), "ĉevalo"}, Case{"RU", QString::fromUtf8("вода"), "akvo"},
          Case{"HE", QString::fromUtf8("מים"), "akvo"}, Case{"PE", QString::fromUtf8("خانه"), "domo"},
          Case{"TH", QString::fromUtf8("บ้าน"), "domo"}, Case{"LO", QString::fromUtf8("ເຮືອນ"), "domo"},
          Case{"SA", QString::fromUtf8("अग्नि"), "fajro"}, Case{"SA", QString::fromUtf8("नक्षत्र"), "stelo"}}) {
        SCOPED_TRACE(c.From);
        Desktop d;
        DictWinView* view = d.OpenDictionary(c.From, "EN");
        ASSERT_NE(view, nullptr) << d.shell.LastMessage();
        // Each key as a layout delivers it: a key code Qt has no letter for and the character.
        for (QChar ch : c.Word) {
            // For an ASCII letter the key code is counted from Key_A: v becomes V, 21 places after
            // A, which gives Key_V. Other letters use the code of their capital, or their own code
            // where there is no capital.
            const int key = ch.unicode() < 128 ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : ch.toUpper().unicode();
            PressKey(view->VTaalInv, key, Qt::NoModifier, QString(ch));
        }
        EXPECT_EQ(QString::fromStdString(FieldWord(d.prog)), c.Word);
        // The field holds the forms the word has in the dictionary (a conjunct as one character).
        const TextField& f = d.prog.Script.Field();
        // The comparison above goes through text, and different forms of a letter can read back as
        // the same text. Comparing the stored characters as well shows that typing made the same
        // forms as converting the whole word at once.
        EXPECT_EQ(CharText(f.CharStack.begin() + 1, f.CharStack.begin() + 1 + f.CharCount),
                  NumbersOfUtf8(d.prog.Script, c.Word.toStdString()));
        PressKey(view->VTaalInv, Qt::Key_Return, Qt::NoModifier, "\r");
        EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
        EXPECT_GE(static_cast<int>(d.dict->Answer.Results.size()), 1);
        // The same word committed by an input method at once.
        QTest::mouseClick(view->NewWord, Qt::LeftButton);
        view->VTaalInv->setFocus();
        EXPECT_TRUE(view->VTaalInv->inputMethodQuery(Qt::ImEnabled).toBool());
        // An input method hands over the whole word in one event without key presses. The field
        // has to shape the letters just as it does when they come one at a time.
        QInputMethodEvent commit;
        commit.setCommitString(c.Word);
        QApplication::sendEvent(view->VTaalInv, &commit);
        EXPECT_EQ(QString::fromStdString(FieldWord(d.prog)), c.Word);
        PressKey(view->VTaalInv, Qt::Key_Return, Qt::NoModifier, "\r");
        EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
        EXPECT_GE(static_cast<int>(d.dict->Answer.Results.size()), 1);
        ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
    }
}

// Typing "ij" in Dutch makes the ligature in the field, as the spelling rules say; the Dutch
// dictionary writes the two letters, and the word is found either way.
TEST(DictWinView, ADutchWordWithIjIsFoundWhenTypedAsTheLigature) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    // The letters are sent singly because the ligature can only form when the j meets the i
    // already in the field. Four keys leave three characters: w, the ligature and n.
    for (QChar ch : QString("wijn"))
        PressKey(view->VTaalInv, Qt::Key_A + (ch.toUpper().unicode() - 'A'), Qt::NoModifier, QString(ch));
    EXPECT_EQ(FieldWord(d.prog), "w\u0133n");
    PressKey(view->VTaalInv, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    ASSERT_GE(static_cast<int>(d.dict->Answer.Results.size()), 1);
    EXPECT_EQ(Utf8Of(d.prog.Script, d.dict->Answer.Results[0].Headword), "vino");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, EveryAltKeyIsClaimedOnceAndF1OpensHelp) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    // A multiset keeps repeated letters, which a plain set would drop, and the repeats are what
    // the check below counts.
    std::multiset<QChar> keys;
    auto add = [&](const QString& text) {
        // The letter after the first ampersand is the Alt key; it is put in lower case because Alt
        // keys do not distinguish capitals. "&Close" adds c, and a text without an ampersand, or
        // with one at its very end, adds nothing.
        const qsizetype amp = text.indexOf('&');
        if (amp >= 0 && amp + 1 < text.size()) keys.insert(text.at(amp + 1).toLower());
    };
    for (QPushButton* b : view->findChildren<QPushButton*>()) add(b->text());
    for (QCheckBox* c : view->findChildren<QCheckBox*>()) add(c->text());
    // Only the titles in the menu bar are taken. Keys inside an opened menu act there alone and do
    // not compete with the window's buttons.
    for (QAction* a : view->Menu->actions()) add(a->text());
    for (QChar k : keys) EXPECT_EQ(keys.count(k), 1u) << "Alt+" << k.toLatin1() << " is claimed twice";

    PressKey(view->VTaalInv, Qt::Key_F1);
    ASSERT_EQ(d.shell.HelpShown.size(), 1u);
    EXPECT_EQ(d.shell.HelpShown[0].second, HelpCommand::Contents);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, TheFieldPictureIsSavedOnlyByTheMenuCommand) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    Type(view->VTaalInv, "huis");

    // The caret blinks in the field; the saved picture has the word alone.
    const TextField& f = d.prog.Script.Field();
    // The caret may be in either phase after typing, so up to two ticks bring it to the drawn one.
    // The ticks are made by hand, which avoids waiting for the timer and missing the phase.
    for (int i = 0; i < 2 && f.BlinkState != kDraw; ++i) ASSERT_TRUE(d.host.Dispatch([&] { d.dict->TimerTick(); }));
    ASSERT_EQ(f.BlinkState, kDraw);
    const Picture& pic = d.dict->VTaalInv.Pic;
    const int px = d.prog.PixelSize;
    // The caret's column, one pixel right of the pen.
    const QPoint caret(static_cast<int>(std::lround(f.PenX / px)) + 1, static_cast<int>(std::lround(f.PenY / px)) + 10);
    // Makes sure that the caret really is drawn at this point. Without that, finding background
    // there in the saved file would prove nothing.
    ASSERT_NE(pic.Point(caret.x(), caret.y()), pic.Background());
    const std::string saved = (d.data.Path() / "field.bmp").string();
    d.shell.DialogAnswers.push_back(saved);
    view->SavePicture->trigger();
    ASSERT_EQ(d.shell.Dialogs.size(), 1u);
    EXPECT_TRUE(d.shell.Dialogs[0].Save);
    const QImage image(QString::fromStdString(saved));
    ASSERT_EQ(image.width(), pic.Width());
    // The mask drops the top byte, where QImage keeps the opacity, so that only the colours are
    // compared: 0xffffffff and 0x00ffffff then count as the same white.
    EXPECT_EQ(image.pixel(caret) & 0xffffffu, pic.Background() & 0xffffffu);
    EXPECT_NE(pic.Point(caret.x(), caret.y()), pic.Background()) << "the caret stays on the screen";

    // A click near the lower right corner, away from the field, must not write a picture by
    // itself. The file looked for is not the one saved above.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(view->width() - 5, view->height() - 5));
    EXPECT_FALSE(std::filesystem::exists(d.data.Path() / "IMAGE.BMP"));
    view->SavePicture->trigger(); // cancelled: nothing written, nothing said
    EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, WindowsOpenWithTheirFrameInsideTheScreen) {
    // The application has to exist before the primary screen can be asked for its area, and this
    // happens before the first Desktop is built.
    App();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        int Left, Top; // stored, twips
    };
    // The three stored places stand for none, one far outside the screen, and an ordinary one. At
    // 15 twips to a pixel the last is 50 pixels across and 40 down, which the frame must match
    // exactly.
    for (const Case& c : {Case{0, 0}, Case{100000, 100000}, Case{50 * 15, 40 * 15}}) {
        SCOPED_TRACE(c.Left);
        Desktop d;
        // Written before the dictionary is opened, because the stored place is read while the
        // window opens.
        ASSERT_TRUE(WriteWindowPosition(d.prog, kRecDictWin, c.Left, c.Top));
        DictWinView* view = d.OpenDictionary("NL", "EN");
        ASSERT_NE(view, nullptr) << d.shell.LastMessage();
        const QRect frame = view->frameGeometry();
        EXPECT_TRUE(area.contains(frame.topLeft())) << frame.x() << "," << frame.y();
        EXPECT_LE(frame.width(), area.width());
        if (c.Left == 50 * 15) {
            EXPECT_EQ(frame.topLeft(), QPoint(50, 40));
        }
        if (c.Left == 0) {
            EXPECT_NE(frame.topLeft(), area.topLeft()) << "without a place the window is centred";
        }
        for (QPushButton* b : view->findChildren<QPushButton*>()) {
            // A hidden button has no meaningful place on the screen, so only those the user can
            // see have to lie inside it.
            if (!b->isVisible()) continue;
            const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
            EXPECT_TRUE(area.contains(r)) << b->text().toStdString();
        }
        // Closed and opened again, it comes back where it was.
        const QPoint at = view->pos();
        ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
        view = d.OpenDictionary("NL", "EN");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->pos(), at);
        ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
    }
}

TEST(DictWinView, TheSizeTheUserGivesIsKeptForTheNextOpening) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    QTest::qWait(300); // framed and placed
    // Taken from the size the window has after placing itself and enlarged in both directions, so
    // the remembered size cannot be mistaken for the one it opens with by default.
    const QSize given = view->size() + QSize(120, 60);
    view->resize(given);
    QTest::qWait(50);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
    view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), given);
    // The restored size must also reach the page picture and not just the frame.
    EXPECT_EQ(d.dict->NTaalDisp.Pic.Width(), view->NTaalDisp->width());
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(DictWinView, OpenDictFromAnotherProgramLooksUpTheClipboardWordWithoutActivation) {
    Desktop d;
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Show(WindowKind::MainWin); }));
    auto* main = d.prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
    ASSERT_NE(main, nullptr);
    // The space at the end is deliberate input: a word copied from another program often brings
    // one along, and the lookup must still find "domo".
    d.shell.Clipboard = "huis ";
    bool accepted = false;
    // Dispatch tells whether the call ran and ExecuteCommand whether it took the command, so the
    // second answer is kept in a variable. The command names the source language first and the
    // target second.
    ASSERT_TRUE(d.host.Dispatch([&] { accepted = main->ExecuteCommand("OpenDict;NL;EN"); }));
    ASSERT_TRUE(accepted);
    auto* dict = d.prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
    ASSERT_NE(dict, nullptr);
    EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    ASSERT_GE(static_cast<int>(dict->Answer.Results.size()), 1);
    EXPECT_EQ(Utf8Of(d.prog.Script, dict->Answer.Results[0].Headword), "domo");
    EXPECT_FALSE(dict->NTaalDisp.Pic.IsBlank());
    // Activated later, the window does not look the word up a second time; Enter does.
    auto* view = dynamic_cast<DictWinView*>(d.host.ViewOf(*dict));
    ASSERT_NE(view, nullptr);
    // Until here the window has not been made active by the test, yet the results were already
    // drawn. Activating it must leave them as they are.
    QApplication::setActiveWindow(view);
    QTest::qWait(10);
    EXPECT_FALSE(dict->NTaalDisp.Pic.IsBlank());
    PressKey(QApplication::focusWidget() ? QApplication::focusWidget() : view, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    EXPECT_EQ(Utf8Of(d.prog.Script, dict->Answer.Results[0].Headword), "domo");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

} // namespace
} // namespace wendra::qt

namespace wendra::qt {
namespace {

// Run with QT_SCALE_FACTOR=2 on a screen of 1280 x 800 pixels (see the test's registration):
// every window fits the screen's available area and the result page is enlarged by whole pixels.
TEST(ScaledDesktop, TheWindowsFitTheScreenAndTheGlyphsStayCrisp) {
    App();
    // Skips on an ordinary screen, where a picture pixel is not enlarged and the block comparison
    // below would have nothing to test.
    if (qApp->devicePixelRatio() < 2) GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Gives a result with the measured sizes, so a failure names the window and shows what did not
    // fit. The least size is checked along with the frame, because a window that fits only by
    // being squeezed below it would grow past the screen later.
    auto inside = [&](QWidget* w) {
        WaitUntilSettled(w);
        const QRect frame = w->frameGeometry();
        const QSize least = w->minimumSizeHint();
        return area.contains(frame) && least.width() <= area.width() && least.height() <= area.height()
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << w->windowTitle().toStdString() << " at " << frame.x() << ","
                                                   << frame.y() << " " << frame.width() << "x" << frame.height()
                                                   << ", at least " << least.width() << "x" << least.height();
    };
    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    auto keep = [](QWidget* w, const char* name) {
        w->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/scale2-" + name + ".png");
    };
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "huis");
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    EXPECT_TRUE(inside(view));

    const QImage page = view->NTaalDisp->grab().toImage();
    // The grabbed image counts screen pixels and the model's picture its own, so the image must be
    // exactly twice as wide before blocks of two by two can be compared.
    ASSERT_EQ(page.width(), d.dict->NTaalDisp.Pic.Width() * 2);
    int inked = 0;
    // Visits the upper left corner of each block. Picture pixel (3, 5) covers columns 6 and 7 and
    // rows 10 and 11, and all four must have one colour; smoothing would mix neighbouring colours
    // at the edges of the glyphs.
    for (int y = 0; y + 1 < page.height(); y += 2)
        for (int x = 0; x + 1 < page.width(); x += 2) {
            const QRgb c = page.pixel(x, y);
            ASSERT_TRUE(page.pixel(x + 1, y) == c && page.pixel(x, y + 1) == c && page.pixel(x + 1, y + 1) == c)
                << "the picture pixel at " << x / 2 << "," << y / 2 << " is smoothed";
            inked += (c & 0xffffffu) != 0xffffffu;
        }
    // A blank page would pass the comparison of blocks without a single glyph, so a minimum of
    // non-white blocks is required.
    EXPECT_GT(inked, 50);
    keep(view, "dictionary");

    // The entry of the first result and its inflection table.
    ASSERT_TRUE(d.host.Dispatch([&] { d.dict->OpenResultEntry(0); }));
    // The entry, its table and, further down, the browser are measured only if they open. Whether
    // they open is not what this test decides.
    if (auto* entry = d.prog.Windows.FindAs<EntryForm>(WindowKind::EspDefFrm)) {
        EXPECT_TRUE(inside(d.host.ViewOf(*entry)));
        keep(d.host.ViewOf(*entry), "entry");
        ASSERT_TRUE(d.host.Dispatch([&] { entry->OpenFlexion(); }));
        if (Window* flex = d.prog.Windows.Find(WindowKind::EspFlexion)) {
            EXPECT_TRUE(inside(d.host.ViewOf(*flex)));
        }
    }
    // Closes whatever the steps above left open, the dictionary included. The old view is gone
    // with it, which is why the dictionary is opened again and view assigned anew.
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.UnloadAll(); }));
    // The browser of the source language's dictionary.
    view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr);
    if (d.dict->BrowseBut.Enabled) {
        ASSERT_TRUE(d.host.Dispatch([&] { d.dict->OpenBrowser(); }));
        if (Window* browse = d.prog.Windows.Find(WindowKind::DictBrowse)) {
            EXPECT_TRUE(inside(d.host.ViewOf(*browse)));
            keep(d.host.ViewOf(*browse), "browser");
        }
    }
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));

    // Looked up only after UnloadAll and the reopening, so that the pointer is to the main window
    // now loaded. It has to stay loaded through the loop at the end, whose functions use it.
    auto* main = d.prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(inside(d.host.ViewOf(*main)));
    keep(d.host.ViewOf(*main), "main");
    struct Other {
        WindowKind Kind;
        const char* Name;
        std::function<void()> Open;
    };
    // The functions refer to the local variable main and are called later, one at a time inside
    // Dispatch. That works because the list and the variable live in the same scope.
    const std::vector<Other> others = {
        {WindowKind::KeyConfig, "keyboard", [&] { main->OpenKeyboardConfig(); }},
        {WindowKind::ExportList, "export", [&] { main->OpenExport(); }},
        {WindowKind::WordTest, "practice", [&] { main->OpenPractice(); }},
        {WindowKind::LangInfo, "language-info", [&] { main->ShowLanguageInfo(main->VanTaal.ListIndex); }},
    };
    for (const Other& o : others) {
        SCOPED_TRACE(o.Name);
        ASSERT_TRUE(d.host.Dispatch(o.Open));
        Window* w = d.prog.Windows.Find(o.Kind);
        // Unlike the entry and the browser, these four windows must open. If one does not, the
        // shell's last message is shown as the likely reason.
        ASSERT_NE(w, nullptr) << d.shell.LastMessage();
        EXPECT_TRUE(inside(d.host.ViewOf(*w)));
        keep(d.host.ViewOf(*w), o.Name);
        if (o.Kind == WindowKind::ExportList) {
            auto* list = static_cast<ExportList*>(w);
            // Double-clicks one character set after another until a chart opens, since a given set
            // may not open one. If none does, the loop ends at the last set and the chart is not
            // measured.
            for (int i = 0;
                 i < static_cast<int>(list->CharSets.Items.size()) && !d.prog.Windows.Find(WindowKind::ShCharSets);
                 ++i) {
                list->CharSets.ListIndex = i;
                ASSERT_TRUE(d.host.Dispatch([&] { list->CharSetsDblClick(); }));
            }
            if (Window* chart = d.prog.Windows.Find(WindowKind::ShCharSets)) {
                EXPECT_TRUE(inside(d.host.ViewOf(*chart)));
                keep(d.host.ViewOf(*chart), "chart");
                ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::ShCharSets); }));
            }
        }
        // The kind is tested first, and && stops there for other windows, so the cast is made only
        // when w really is a LangInfo.
        if (o.Kind == WindowKind::LangInfo && static_cast<LangInfo*>(w)->Course.Enabled) {
            ASSERT_TRUE(d.host.Dispatch([&] { static_cast<LangInfo*>(w)->CourseClick(); }));
            if (Window* course = d.prog.Windows.Find(WindowKind::CourseForm)) {
                EXPECT_TRUE(inside(d.host.ViewOf(*course)));
                keep(d.host.ViewOf(*course), "course");
                ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::CourseForm); }));
            }
        }
        if (o.Kind == WindowKind::LangInfo) {
            // Queued before the form is shown, so that a question asked while it opens finds its
            // answer. The form is opened once, in the round for the language information.
            d.shell.Answers.push_back(MsgResult::No);
            ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Show(WindowKind::UserDictForm); }));
            if (Window* u = d.prog.Windows.Find(WindowKind::UserDictForm)) {
                EXPECT_TRUE(inside(d.host.ViewOf(*u)));
                keep(d.host.ViewOf(*u), "user-dictionary");
                ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::UserDictForm); }));
            }
        }
        ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(o.Kind); }));
        // The main window is shown again after each window is closed, so the next one opens from
        // the same state as the first did.
        ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Show(WindowKind::MainWin); }));
    }
}

} // namespace
} // namespace wendra::qt
