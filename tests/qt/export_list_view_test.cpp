/*
 * Drives the export window, its code chart and the language notes as real Qt widgets with
 * simulated mouse clicks, then checks the widgets and the models behind them. Each test builds its
 * own ExportDesktop, sets the program fields that choose the languages, shows the window through
 * Dispatch and finds its view with ViewOf. Questions raised during an export are answered from
 * queues in the fake shell, which must be filled before the click that starts it.
 */
#include "qt/export_list_view.h"

#include "app/program.h"
#include "app/window_registry.h"
#include "browse/sh_char_sets.h"
#include "data/languages.h"
#include "export/export_list.h"
#include "qt/desktop.h"
#include "qt/info_views.h"
#include "qt/picture_view.h"
#include "qt/qt_app.h"
#include "support/fake_shell.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

struct ExportDesktop : Desktop {
    ExportDesktop() {
        // The tests compare English captions, so the locale is set before the first window is
        // shown.
        env.Vars["LANG"] = "en_GB.UTF-8";
        host.Dispatch([&] { prog.Windows.Show(WindowKind::MainWin); });
    }
};

// Gives the first row whose text matches exactly, or -1; callers must rule out -1 before passing
// the row to ClickRow.
int RowOf(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return i;
    return -1;
}

void ClickRow(QListWidget* list, int row, bool twice = false) {
    // visualItemRect is relative to the viewport, so a row scrolled out of sight would give a
    // point outside it and the click would miss.
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

TEST(ExportListView, ExportsAListChosenWithTheMouseAndOpensTheChartOfASet) {
    ExportDesktop d;
    // ExportSource and ExportTarget are one lower than the row LanguageRowOf returns, while
    // InfoLanguage in the next test takes that row unchanged.
    d.prog.ExportSource = LanguageRowOf(d.prog.Data, "ES") - 1;
    d.prog.ExportTarget = LanguageRowOf(d.prog.Data, "EN") - 1;
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Show(WindowKind::ExportList); }));
    auto* model = d.prog.Windows.FindAs<ExportList>(WindowKind::ExportList);
    ASSERT_NE(model, nullptr);
    auto* view = dynamic_cast<ExportListView*>(d.host.ViewOf(*model));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Exporting wordlists");
    EXPECT_FALSE(view->Break->isEnabled());
    const int latin1 = RowOf(view->CharSets, "Latin-1 (ISO 8859-1)");
    ASSERT_GE(latin1, 0);
    ClickRow(view->CharSets, latin1);
    EXPECT_EQ(model->CharSets.ListIndex, latin1);

    const std::string out = d.data.DataDir() + "ES-EN.TXT";
    d.shell.Answers.push_back(MsgResult::Ok); // Latin-1 is not quite suitable for Esperanto
    d.shell.DialogAnswers.push_back(out);
    // The outcome is read straight after this click with no wait, so the whole export has to run
    // before mouseClick returns.
    QTest::mouseClick(view->Export, Qt::LeftButton);
    EXPECT_EQ(model->LastOutcome, ExportOutcome::Written);
    EXPECT_TRUE(std::filesystem::exists(out));
    EXPECT_GT(std::filesystem::file_size(out), 100000u);
    EXPECT_EQ(view->DonePerc->text(), "100 %");
    EXPECT_TRUE(view->Export->isEnabled());
    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/export-list.png");

    // A double-click on the set opens its code chart in place of the export window.
    ClickRow(view->CharSets, latin1, true);
    auto* chart = d.prog.Windows.FindAs<ShCharSets>(WindowKind::ShCharSets);
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(model->Visible);
    auto* chartView = dynamic_cast<ShCharSetsView*>(d.host.ViewOf(*chart));
    ASSERT_NE(chartView, nullptr);
    EXPECT_EQ(chartView->XNummer->text(), "Latin-1 value:");
    ASSERT_GT(chart->Cells().size(), 192u);
    // The index equals the character value: 192 is C0 in hexadecimal, where Latin-1 and Unicode
    // agree, hence 00C0h below.
    const auto& cell = chart->Cells()[192];
    const int ps = d.prog.PixelSize;
    // Dividing by PixelSize turns the cell position into widget pixels. With a PixelSize of 15, an
    // X of 3000 gives 200, and the click lands at 198.
    QTest::mouseClick(chartView->CharTable, Qt::LeftButton, {},
                      QPoint(static_cast<int>(cell.X) / ps - 2, static_cast<int>(cell.Y) / ps + 8));
    EXPECT_EQ(chartView->SelectedChar->text(), "LATIN CAPITAL LETTER A WITH GRAVE");
    EXPECT_EQ(chartView->XValue->text(), "192");
    EXPECT_EQ(chartView->UniNo->text(), "00C0h");
    chartView->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/char-set-latin1.png");
    QTest::mouseClick(chartView->SluitConfig, Qt::LeftButton);
    // Closing the chart unloads it, so chart and chartView must not be used from here on; the
    // export window was only hidden and comes back.
    EXPECT_EQ(d.prog.Windows.Find(WindowKind::ShCharSets), nullptr);
    EXPECT_TRUE(model->Visible);
}

TEST(LangInfoView, ShowsTheNotesOfTheLanguageDoubleClicked) {
    ExportDesktop d;
    d.prog.InfoLanguage = LanguageRowOf(d.prog.Data, "NG");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Show(WindowKind::LangInfo); }));
    auto* view = dynamic_cast<LangInfoView*>(d.host.ViewOf(*d.prog.Windows.Find(WindowKind::LangInfo)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Taal->text(), "Modern Greek");
    EXPECT_EQ(view->Charsets->item(0)->text(), "Unicode");
    EXPECT_EQ(view->Charsets->item(1)->text(), "Greek (ISO 8859-7)");
    // The name is padded to a column: 6 letters and 24 spaces put the status at offset 30.
    EXPECT_TRUE(view->Regios->item(0)->text().startsWith("Greece" + QString(24, ' ') + "Official language"));
    EXPECT_TRUE(view->VocSize->isEnabled());
    QTest::mouseClick(view->VocSize, Qt::LeftButton);
    ASSERT_FALSE(d.shell.Messages.empty());
    EXPECT_EQ(d.shell.Messages.back().Title, "Number of entries for Modern Greek");
    QTest::mouseClick(view->CloseInfo, Qt::LeftButton);
    EXPECT_EQ(d.prog.Windows.Find(WindowKind::LangInfo), nullptr);
}

} // namespace
} // namespace wendra::qt
