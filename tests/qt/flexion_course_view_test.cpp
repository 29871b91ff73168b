// The inflection forms of Dutch, French and English entries and the course reader, shown as
// real windows and driven through their widgets.

#include "app/main_win.h"
#include "app/program.h"
#include "app/window_registry.h"
#include "browse/course_form.h"
#include "entry/en_flexion.h"
#include "entry/entry_forms.h"
#include "entry/fr_flexion.h"
#include "entry/nl_flexion.h"
#include "lookup/dict_win.h"
#include "qt/course_form_view.h"
#include "qt/desktop.h"
#include "qt/dict_win_view.h"
#include "qt/entry_views.h"
#include "qt/picture_box.h"
#include "qt/qt_app.h"
#include "support/fake_shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

void Save(QWidget* w, const char* name) {
    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    w->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/" + name);
}

struct EntryDesktop : Desktop {
    // Looks `word` up from Esperanto into `to` and opens the entry of its first translation.
    EntryFormView* OpenEntry(const std::string& to, const QString& word, WindowKind kind) {
        DictWinView* view = OpenDictionary("ES", to);
        if (!view) return nullptr;
        LookUp(view, word);
        if (!host.Dispatch([&] { dict->SelectTranslation(0, dict->Slots[1].TransStart[1] + 10); })) return nullptr;
        auto* entry = prog.Windows.FindAs<EntryForm>(kind);
        return entry ? dynamic_cast<EntryFormView*>(host.ViewOf(*entry)) : nullptr;
    }
};

TEST(FlexionView, ADutchVerbTableOpensFromItsEntryAndNamesTheLineUnderThePointer) {
    EntryDesktop d;
    EntryFormView* entry = d.OpenEntry("NL", "labori", WindowKind::NLForm);
    ASSERT_NE(entry, nullptr) << d.shell.LastMessage();
    EXPECT_EQ(entry->WordType->text(), "intransitive verb");
    ASSERT_TRUE(entry->Fleksioj->isEnabled());
    // The button has the focus after the entry is filled, and Enter presses it.
    QApplication::setActiveWindow(entry);
    ASSERT_TRUE(d.host.Dispatch([&] { entry->Model().Activate(); }));
    EXPECT_TRUE(entry->Fleksioj->hasFocus());
    QTest::keyClick(entry->Fleksioj, Qt::Key_Return);
    auto* flex = d.prog.Windows.FindAs<NLFlexion>(WindowKind::NLFlexion);
    ASSERT_NE(flex, nullptr);
    auto* view = dynamic_cast<FlexionView*>(d.host.ViewOf(*flex));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Flexion");
    EXPECT_EQ(flex->NLTableKind, kNLVerb);
    EXPECT_EQ(flex->FlexTable.Lines[5], "hebben gewerkt");
    EXPECT_EQ(flex->FlexTable.Lines[18], "ik werkte");
    EXPECT_FALSE(flex->NLParadigmas.Pic.IsBlank());
    // The whole table is in view: the box is as tall as the picture.
    EXPECT_GE(view->Paradigmas->height(), flex->NLParadigmas.Pic.Height());
    // The pointer over the past participle (line 6) names it.
    const auto& tops = d.prog.Script.Field().LineTops;
    ASSERT_GT(tops.size(), 7u);
    const int twips = d.prog.PixelSize > 0 ? d.prog.PixelSize : 15;
    QTest::mouseMove(view->Paradigmas, QPoint(20, static_cast<int>((tops[6] + tops[7]) / 2 / twips)));
    QTest::qWait(10);
    EXPECT_EQ(view->ItemDescr->text(), " past participle");
    Save(view, "dutch-verb-table.png");
    QTest::keyClick(view, Qt::Key_Escape);
    QTest::qWait(10);
    EXPECT_EQ(d.prog.Windows.Find(WindowKind::NLFlexion), nullptr);
}

TEST(FlexionView, FrenchAndEnglishTablesOpenFromTheirEntries) {
    {
        EntryDesktop d;
        EntryFormView* entry = d.OpenEntry("FR", "okulo", WindowKind::FRForm);
        ASSERT_NE(entry, nullptr) << d.shell.LastMessage();
        QTest::mouseClick(entry->Fleksioj, Qt::LeftButton);
        auto* flex = d.prog.Windows.FindAs<FRFlexion>(WindowKind::FRFlexion);
        ASSERT_NE(flex, nullptr);
        EXPECT_EQ(flex->FlexTable.Lines, (std::vector<std::string>{"l'oeil", "les yeux"}));
        Save(d.host.ViewOf(*flex), "french-noun-table.png");
    }
    EntryDesktop d;
    EntryFormView* entry = d.OpenEntry("EN", "iri", WindowKind::ENForm);
    ASSERT_NE(entry, nullptr) << d.shell.LastMessage();
    QTest::mouseClick(entry->Fleksioj, Qt::LeftButton);
    auto* flex = d.prog.Windows.FindAs<ENFlexion>(WindowKind::ENFlexion);
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(flex->ENTableKind, kENIrregularVerb);
    EXPECT_EQ(flex->FlexTable.Lines[11], "I went");
    Save(d.host.ViewOf(*flex), "english-verb-table.png");
}

TEST(CourseFormView, ACoursePageIsReadAndTurnedWithTheButtonsAndKeys) {
    EntryDesktop d;

    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Show(WindowKind::MainWin); }));
    d.prog.InfoLanguage = LanguageRowOf(d.prog.Data, "NL");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Show(WindowKind::CourseForm); }));
    auto* course = d.prog.Windows.FindAs<CourseForm>(WindowKind::CourseForm);
    ASSERT_NE(course, nullptr) << d.shell.LastMessage();
    auto* view = dynamic_cast<CourseFormView*>(d.host.ViewOf(*course));
    ASSERT_NE(view, nullptr);
    QApplication::setActiveWindow(view);
    view->resize(760, 520);
    QTest::qWait(300); // the layout follows the window's size after a pause
    EXPECT_EQ(view->windowTitle(), "MORE ABOUT DUTCH");
    EXPECT_EQ(course->LeesVenster.Pic.Width(), view->LeesVenster->width());
    EXPECT_GT(course->PageCount, 1);
    EXPECT_EQ(view->PageNum->text(), "1");
    ASSERT_GT(view->Contents->count(), 2);
    EXPECT_EQ(view->Contents->item(0)->text(), "Dutch in brief");
    EXPECT_FALSE(course->LeesVenster.Pic.IsBlank());
    Save(view, "course-page.png");

    // The next page button has the focus, so PageDown turns the page (and does not move the
    // contents list's selection).
    EXPECT_TRUE(view->NPage->hasFocus());
    QTest::keyClick(view->NPage, Qt::Key_PageDown);
    EXPECT_EQ(view->PageNum->text(), "2");
    EXPECT_EQ(view->Contents->currentRow(), -1);
    QTest::mouseClick(view->NPage, Qt::LeftButton);
    EXPECT_EQ(view->PageNum->text(), "3");
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(course->PageNo, course->PageCount);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(course->PageNo, 1);
    // A heading of the contents opens its page.
    const int last = view->Contents->count() - 1;
    const QPoint at = view->Contents->visualItemRect(view->Contents->item(last)).center();
    QTest::mouseClick(view->Contents->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->Contents->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(course->PageNo, course->PageHeads.back());

    // A lower window lays the text out again into more pages.
    const int pages = course->PageCount;
    view->resize(760, 380);
    QTest::qWait(300);
    EXPECT_GT(course->PageCount, pages);
    Save(view, "course-page-low.png");
    QTest::mouseClick(view->CloseDoc, Qt::LeftButton);
    QTest::qWait(10);
    EXPECT_EQ(d.prog.Windows.Find(WindowKind::CourseForm), nullptr);
    EXPECT_TRUE(std::filesystem::exists(d.data.Path() / "Dutch.IND"));
}

} // namespace
} // namespace wendra::qt
