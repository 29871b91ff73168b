// The dictionary window's line of suggestions for a word that nothing matched, on the real
// widgets: a click on a suggestion, or Alt and its number, looks it up.

#include "lookup/dict_win.h"
#include "qt/desktop.h"
#include "script/unicode_text.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

// The word in the input field.
std::string WordInField(Program& prog) {
    const TextField& f = prog.Script.Field();
    return Utf8Of(prog.Script, CharText(f.CharStack.begin() + 1, f.CharStack.begin() + 1 + f.CharCount));
}

TEST(SuggestionLineView, AClickOnASuggestionOrAltAndItsNumberLooksItUp) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "hiuis");
    // No message box: the message and the suggestions are lines of the page.
    EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    EXPECT_EQ(d.dict->LastMessage, "Unable to translate this word into the destination language.");
    ASSERT_GE(d.dict->ShownSuggestions.size(), 2u);
    EXPECT_EQ(Utf8Of(d.prog.Script, d.dict->ShownSuggestions[0]), "huis");
    EXPECT_FALSE(d.dict->NTaalDisp.Pic.IsBlank());
    // The message wraps at the page's width instead of running off its right edge.
    const Picture& page = d.dict->NTaalDisp.Pic;
    int inkAtTheEdge = 0;
    for (int y = 0; y < page.Height(); ++y)
        for (int x = page.Width() - 6; x < page.Width(); ++x) inkAtTheEdge += page.Point(x, y) != page.Background();
    EXPECT_EQ(inkAtTheEdge, 0);
    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/dictionary-suggestions.png");

    // The middle of the first suggestion on its line, below the message's lines, in pixels.
    const int px = d.prog.PixelSize;
    const auto [start, end] = d.dict->SuggestionSpans[0];
    const QPoint onFirst((start + end) / 2 / px, d.dict->SuggestionLineTop / px + 20);
    const QPoint beforeAll(start / 2 / px, onFirst.y());
    const QPoint onTheMessage(onFirst.x(), onFirst.y() - DictWin::kSlotPixels / 2);
    QTest::mouseMove(view->NTaalDisp, beforeAll);
    EXPECT_EQ(d.dict->CurrentPointer, Pointer::Normal);
    QTest::mouseMove(view->NTaalDisp, onTheMessage);
    EXPECT_EQ(d.dict->CurrentPointer, Pointer::Normal);
    QTest::mouseMove(view->NTaalDisp, onFirst);
    EXPECT_EQ(d.dict->CurrentPointer, Pointer::Hand);
    // A click beside the suggestions does nothing.
    QTest::mouseClick(view->NTaalDisp, Qt::LeftButton, Qt::NoModifier, beforeAll);
    QTest::mouseClick(view->NTaalDisp, Qt::LeftButton, Qt::NoModifier, onTheMessage);
    EXPECT_FALSE(d.dict->Answer.Found());
    QTest::mouseClick(view->NTaalDisp, Qt::LeftButton, Qt::NoModifier, onFirst);
    ASSERT_TRUE(d.dict->Answer.Found()) << d.shell.LastMessage();
    EXPECT_EQ(WordInField(d.prog), "huis");
    EXPECT_EQ(Utf8Of(d.prog.Script, d.dict->Answer.Results[0].Headword), "domo");
    EXPECT_TRUE(d.dict->ShownSuggestions.empty());

    // From the keyboard: Alt+2 looks the second suggestion up.
    ASSERT_TRUE(d.host.Dispatch([&] { d.dict->NewWordClick(); }));
    view->VTaalInv->setFocus();
    d.LookUp(view, "hiuis");
    ASSERT_GE(d.dict->ShownSuggestions.size(), 2u);
    const std::string second = Utf8Of(d.prog.Script, d.dict->ShownSuggestions[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(d.dict->Answer.Found()) << d.shell.LastMessage();
    EXPECT_EQ(WordInField(d.prog), second);
    EXPECT_EQ(d.shell.Beeps, 0);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

TEST(SuggestionLineView, AnInflectedWordIsRetypedAsItsBaseForm) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "huizen");
    EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    ASSERT_TRUE(d.dict->Answer.Found());
    EXPECT_EQ(WordInField(d.prog), "huis");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

} // namespace
} // namespace wendra::qt
