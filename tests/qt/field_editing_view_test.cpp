// The dictionary window's field edited as a text field, with the keys people use.
#include "app/program.h"
#include "lookup/dict_win.h"
#include "qt/desktop.h"
#include "qt/dict_win_view.h"
#include "qt/picture_box.h"
#include "qt/qt_app.h"
#include "script/unicode_text.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

std::string FieldWord(Program& prog) {
    const TextField& f = prog.Script.Field();
    return Utf8Of(prog.Script, CharText(f.CharStack.begin() + 1, f.CharStack.begin() + 1 + f.CharCount));
}

void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, key == Qt::Key_Backspace ? QString("\b") : QString());
    QApplication::sendEvent(target, &press);
}

// One round of editing: the keys from a fresh field and the word they leave in it.
struct EditCase {
    const char* name;
    std::function<void(QWidget*)> keys;
    const char* word;
};

// Types `word` straight through; ĉ as c with the accent key Ctrl+C.
void TypeStraight(QWidget* field, const QString& word) {
    for (QChar c : word) {
        if (c == QChar(0x0109)) {
            Type(field, "c");
            QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        } else {
            Type(field, QString(c));
        }
    }
}

TEST(FieldEditingView, TheCaretMovesAndEditsActAtIt) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("ES", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    QWidget* field = view->VTaalInv;
    const EditCase cases[] = {
        {"Delete and typing in the middle",
         [](QWidget* f) {
             Type(f, "hnudo");
             Key(f, Qt::Key_Home);
             Key(f, Qt::Key_Right);
             Key(f, Qt::Key_Delete);
             Key(f, Qt::Key_Right);
             Type(f, "n");
         },
         "hundo"},
        {"Backspace before the caret",
         [](QWidget* f) {
             Type(f, "hunddo");
             Key(f, Qt::Key_Left);
             Key(f, Qt::Key_Left);
             Key(f, Qt::Key_Backspace);
         },
         "hundo"},
        // An accent key works at the caret as at the end: Ctrl+C gives c its circumflex before
        // "evalo".
        {"an accent key at the start",
         [](QWidget* f) {
             Type(f, "evalo");
             Key(f, Qt::Key_Home);
             Type(f, "c");
             QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
         },
         "ĉevalo"},
        {"End after moving, and keys that go nowhere",
         [](QWidget* f) {
             Type(f, "kat");
             Key(f, Qt::Key_Right); // already at the end
             Key(f, Qt::Key_Home);
             Key(f, Qt::Key_Left); // already at the start
             Key(f, Qt::Key_End);
             Type(f, "o");
         },
         "kato"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(field, Qt::Key_W, Qt::AltModifier);
        field->setFocus();
        ASSERT_EQ(d.dict->Focus, DictFocus::Input);
        c.keys(field);
        EXPECT_EQ(FieldWord(d.prog), c.word);
        // The field shows the same word as typed straight through.
        const Picture edited = d.dict->VTaalInv.Pic;
        QTest::keyClick(field, Qt::Key_W, Qt::AltModifier);
        TypeStraight(field, QString::fromUtf8(c.word));
        EXPECT_TRUE(d.dict->VTaalInv.Pic.Pixels() == edited.Pixels()) << "the edited field differs";
        // Enter with the caret inside the word looks the whole word up.
        Key(field, Qt::Key_Home);
        PressEnter(field);
        EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
        EXPECT_GE(static_cast<int>(d.dict->Answer.Results.size()), 1);
    }
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

// After "not found" the word stays in the field to be corrected; after results Alt+W starts a
// new word before the next key, so letters typed right after it all arrive.
TEST(FieldEditingView, AWordNotFoundStaysToBeCorrectedAndNewWordTakesEffectAtOnce) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("ES", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "hundoq");
    // Not found: the page offers the near words instead of a message box.
    const std::size_t said = d.shell.Messages.size();
    EXPECT_TRUE(d.dict->Answer.Results.empty());
    EXPECT_FALSE(d.dict->Answer.Suggestions.empty());
    EXPECT_EQ(d.dict->Focus, DictFocus::Input);
    EXPECT_EQ(FieldWord(d.prog), "hundoq");
    Key(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(FieldWord(d.prog), "hundo");
    PressEnter(QApplication::focusWidget());
    EXPECT_EQ(d.shell.Messages.size(), said) << d.shell.LastMessage();
    ASSERT_GE(static_cast<int>(d.dict->Answer.Results.size()), 1);
    EXPECT_EQ(d.dict->Focus, DictFocus::NewWord);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    Type(QApplication::focusWidget(), "kato");
    EXPECT_EQ(FieldWord(d.prog), "kato");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

// The help names the dictionary window's buttons with their Alt keys: each such key is the one
// the button underlines.
TEST(FieldEditingView, TheHelpGivesTheButtonsTheirOwnAltKeys) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("ES", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    QFile help(QString(WENDRA_SOURCE_DIR) + "/installation/help/wendra-help.html");
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(help.readAll());
    const int start = html.indexOf("<p>The buttons of the dictionary window:</p>");
    ASSERT_GE(start, 0);
    const QString table = html.mid(start, html.indexOf("</table>", start) - start);
    int named = 0;
    for (QPushButton* b : view->findChildren<QPushButton*>()) {
        const QString caption = b->text();
        const int amp = caption.indexOf('&');
        if (amp < 0) continue;
        const QString name = QString(caption).remove('&');
        const QRegularExpression row("<b>" + QRegularExpression::escape(name) + R"(</b> \(Alt\+(.)\))");
        const QRegularExpressionMatch m = row.match(table);
        if (!m.hasMatch()) continue;
        ++named;
        EXPECT_EQ(m.captured(1).toUpper(), caption.mid(amp + 1, 1).toUpper()) << name.toStdString();
    }
    EXPECT_GE(named, 4);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

// The blinking caret keeps one blank column between itself and the last glyph.
TEST(FieldEditingView, TheCaretKeepsClearOfTheLastGlyph) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("ES", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    for (const char* word : {"kato", "mi", "domo"}) {
        SCOPED_TRACE(word);
        QTest::keyClick(view->VTaalInv, Qt::Key_W, Qt::AltModifier);
        Type(view->VTaalInv, word);
        const TextField& f = d.prog.Script.Field();
        for (int i = 0; i < 2 && f.BlinkState != kDraw; ++i) ASSERT_TRUE(d.host.Dispatch([&] { d.dict->TimerTick(); }));
        const Picture& pic = d.dict->VTaalInv.Pic;
        auto inkIn = [&](int x, Rgb colour) {
            for (int y = 0; y < pic.Height(); ++y)
                if (pic.Point(x, y) == colour) return true;
            return false;
        };
        int caret = -1;
        for (int x = pic.Width() - 1; x >= 0 && caret < 0; --x)
            if (inkIn(x, PaletteColour(1))) caret = x;
        ASSERT_GT(caret, 2);
        EXPECT_FALSE(inkIn(caret - 1, PaletteColour(0)));
        EXPECT_TRUE(inkIn(caret - 2, PaletteColour(0))) << "the last glyph ends two columns before the caret";
    }
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

// Thai น้ำ as the desktop's Thai layout sends it (consonant, tone mark, sara am) and in the
// other order: the same word in the field, found, and drawn the same; the result page draws
// sara am's aa after the consonant.
TEST(FieldEditingView, ThaiSaraAmIsTypedInEitherOrderFromTheDesktopLayout) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("TH", "ES");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    std::vector<Picture> fields;
    for (const char* order : {"\u0E19\u0E49\u0E33", "\u0E19\u0E33\u0E49"}) {
        SCOPED_TRACE(order);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        view->VTaalInv->setFocus();
        for (QChar c : QString::fromUtf8(order)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(view->VTaalInv, &press);
        }
        EXPECT_EQ(d.shell.Beeps, 0);
        EXPECT_EQ(FieldWord(d.prog), "\u0E19\u0E49\u0E33");
        fields.push_back(d.dict->VTaalInv.Pic);
        PressEnter(view->VTaalInv);
        EXPECT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
        ASSERT_GE(static_cast<int>(d.dict->Answer.Results.size()), 1);
        EXPECT_NE(d.dict->ShownResultsText().find("akvo"), std::string::npos) << d.dict->ShownResultsText();
    }
    EXPECT_TRUE(fields[0].Pixels() == fields[1].Pixels());
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));

    // From Esperanto: น้ำ and ดำ on the page, each as wide as its consonant and sara aa.
    DictWinView* back = d.OpenDictionary("ES", "TH");
    ASSERT_NE(back, nullptr) << d.shell.LastMessage();
    for (const char* word : {"akvo", "nigra"}) {
        SCOPED_TRACE(word);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        d.LookUp(back, word);
        const Picture& page = d.dict->NTaalDisp.Pic;
        int left = page.Width(), right = -1;
        for (int y = 0; y < page.Height(); ++y)
            for (int x = 0; x < page.Width(); ++x)
                if (page.Point(x, y) == PaletteColour(0)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0);
        EXPECT_GE(right - left + 1, 12) << "sara aa stands beside the consonant, not on it";
    }
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
}

} // namespace
} // namespace wendra::qt
