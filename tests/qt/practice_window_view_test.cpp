/*
 * Plays a short practice session on the real window: a practice file is chosen, then one question
 * is answered rightly, one wrongly and one is given up by a click on the answer box. The score
 * labels build up over these steps, so each expected number depends on the questions before it.
 * The expected answer is not fixed in the test but taken from the model's own translations of the
 * word asked. A separate test covers the conversion of file dialog filters to Qt's form.
 */
#include "qt/practice_window_view.h"

#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "lookup/dict_win.h"
#include "practice/practice_window.h"
#include "qt/desktop.h"
#include "qt/picture_box.h"
#include "qt/qt_app.h"
#include "qt/qt_shell.h"
#include "script/unicode_text.h"
#include "support/fake_shell.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

struct PracticeDesktop : Desktop {
    // Chooses the language pair, opens the practice window from the main window and sets test to
    // its model on the way. Returns null as soon as a step fails, so callers must check the view
    // before they touch test.
    WordTestView* OpenPractice(const std::string& from, const std::string& to) {
        MainWin* main = ChoosePair(from, to);
        if (!main || !host.Dispatch([&] { main->OpenPractice(); })) return nullptr;
        test = prog.Windows.FindAs<WordTest>(WindowKind::WordTest);
        if (!test) return nullptr;
        auto* view = dynamic_cast<WordTestView*>(host.ViewOf(*test));
        // Qt reports hasFocus() only for widgets in the active window, and the test relies on it
        // to follow the focus.
        if (view) QApplication::setActiveWindow(view);
        return view;
    }

    // A translation of the question made of plain letters, as a learner would type it.
    QString RightAnswer() {
        // Takes the first translation made wholly of the letters a to z. One with a space, a
        // capital or an accent, such as "ice cream", is passed over, because it could not be typed
        // as simple key presses with one character each. An empty result means that no translation
        // qualified.
        for (const CharText& t : SplitTranslations(test->TransText)) {
            const QString word = QString::fromStdString(Utf8Of(prog.Script, t));
            bool plain = !word.isEmpty();
            for (QChar c : word) plain = plain && c >= 'a' && c <= 'z';
            if (plain) return word;
        }
        return {};
    }

    // Borrowed from the window registry; not to be used once the window has been closed.
    WordTest* test = nullptr;
};

TEST(WordTestView, AsksAWordFromAPracticeFileAndScoresTheTypedAnswer) {
    PracticeDesktop d;
    WordTestView* view = d.OpenPractice("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    ASSERT_TRUE(d.shell.Messages.empty()) << d.shell.LastMessage();
    EXPECT_EQ(view->windowTitle(), "Vocabulary practising");
    EXPECT_EQ(view->Source->text(), " English dictionary");
    // Choosing a file is possible only after the practice file option has been clicked, which
    // happens below.
    EXPECT_FALSE(view->SelPra->isEnabled());
    // The window fits a screen of 1280 by 800 pixels at a scale factor of 2.
    QApplication::processEvents();
    // 1280 / 2 = 640 and 800 / 2 = 400 in Qt's device-independent pixels.
    EXPECT_LE(view->width(), 640);
    EXPECT_LE(view->height(), 400);

    // The sample practice file of the installation.
    // On the option's circle: a click beside its caption is no click on it.
    QTest::mouseClick(view->SPrac, Qt::LeftButton, {}, QPoint(8, view->SPrac->height() / 2));
    ASSERT_TRUE(view->SelPra->isEnabled());
    d.shell.DialogAnswers.push_back(d.data.DataDir() + "ENGLISH-TRAVEL.PRA");
    QTest::mouseClick(view->SelPra, Qt::LeftButton);
    ASSERT_EQ(d.test->PracSource, kFromPracticeFile) << d.shell.LastMessage();
    EXPECT_EQ(view->Source->text(), " ENGLISH-TRAVEL.PRA");

    QTest::mouseClick(view->NewWord, Qt::LeftButton);
    ASSERT_TRUE(d.test->HasQuestion);
    EXPECT_TRUE(view->AnsPict->hasFocus());
    EXPECT_FALSE(d.test->EDisp.Pic.IsBlank());
    EXPECT_FALSE(d.test->VTaalDisp.Pic.IsBlank());
    // A screen reader reads the question: the Esperanto word and the source's translations.
    QAccessibleInterface* esperanto = QAccessible::queryAccessibleInterface(view->EDisp);
    ASSERT_NE(esperanto, nullptr);
    EXPECT_EQ(esperanto->role(), QAccessible::StaticText);
    const std::string word = Utf8Of(d.prog.Script, d.test->EspWord);
    EXPECT_FALSE(esperanto->text(QAccessible::Name).isEmpty());
    // The accessible name may be shorter than the model's word, so only a common beginning is
    // asked for; the check above rules out an empty name, which would match anything.
    EXPECT_TRUE(QString::fromStdString(word).startsWith(esperanto->text(QAccessible::Name)))
        << esperanto->text(QAccessible::Name).toStdString() << " / " << word;
    QAccessibleInterface* source = QAccessible::queryAccessibleInterface(view->VTaalDisp);
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->text(QAccessible::Name).isEmpty());
    const QString answer = d.RightAnswer();
    ASSERT_FALSE(answer.isEmpty());
    Type(view->AnsPict, answer);
    // Holds because RightAnswer() returns plain letters only, each stored as one character.
    EXPECT_EQ(d.prog.Script.Field().CharCount, answer.size());
    PressEnter(view->AnsPict);
    EXPECT_EQ(d.test->Asked, 1);
    EXPECT_EQ(d.test->Wrong, 0);
    EXPECT_EQ(view->ScoreVeld->text(), "100.0 %");
    EXPECT_EQ(view->VWords->text(), "1");
    EXPECT_TRUE(view->NewWord->hasFocus());
    EXPECT_FALSE(d.test->AnsPict.Pic.IsBlank()); // the solution
    // The part of speech is shown whole.
    QApplication::processEvents();
    EXPECT_EQ(view->WType->text(), "noun");
    EXPECT_GE(view->WType->width(), view->WType->sizeHint().width());

    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/practice-window.png");

    // Enter on "&Next word" asks the next word; a wrong answer beeps and counts.
    PressEnter(view->NewWord);
    ASSERT_TRUE(view->AnsPict->hasFocus());
    Type(view->AnsPict, "qqq");
    PressEnter(view->AnsPict);
    EXPECT_EQ(view->AantalFouten->text(), "1");
    // One right answer out of two asked gives 50.0 %.
    EXPECT_EQ(view->ScoreVeld->text(), "50.0 %");
    EXPECT_EQ(d.shell.Beeps, 1);
    EXPECT_TRUE(view->ErrWords->isEnabled());

    // A click on the answer box shows the solution without counting.
    PressEnter(view->NewWord);
    QTest::mouseClick(view->AnsPict, Qt::LeftButton);
    // Still 2 after a third question: giving up marks it as answered but leaves the count alone.
    EXPECT_EQ(d.test->Asked, 2);
    EXPECT_TRUE(d.test->Answered);

    QTest::mouseClick(view->SluitTestForm, Qt::LeftButton);
    // Looked up in the registry rather than through d.test, which belonged to the closed window.
    EXPECT_EQ(d.prog.Windows.Find(WindowKind::WordTest), nullptr);
    EXPECT_TRUE(d.prog.Windows.Find(WindowKind::MainWin)->Visible);
}

TEST(FileDialogNameFilters, ShowFilesOfEveryPatternInCapitalsAndSmallLetters) {
    // Each pattern is listed as written and again in small letters, since file names may be
    // case-sensitive. "*.*" has no letters and therefore stays single, as the second case shows.
    EXPECT_EQ(FileDialogNameFilters("Practice files (*.PRA;*.BVF)|*.PRA;*.BVF"),
              QStringList{"Practice files (*.PRA *.pra *.BVF *.bvf)"});
    EXPECT_EQ(FileDialogNameFilters("Bitmap pictures (*.BMP)|*.BMP|All files (*.*)|*.*"),
              (QStringList{"Bitmap pictures (*.BMP *.bmp)", "All files (*.*)"}));
}

} // namespace
} // namespace wendra::qt
