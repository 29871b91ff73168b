/*
 * Runs the keyboard configuration window on a temporary copy of the data files and compares the Qt
 * widgets with the model behind them. A fixture builds the copy, the program and the window host.
 * The test then drives the widgets with a pointer press, list signals and menu actions, and reads
 * back the model, the labels and the map file on disk. The steps build on each other: the key is
 * bound to the character selected by the earlier press.
 */
#include "qt/key_config_view.h"

#include "app/program.h"
#include "qt/picture_view.h"
#include "qt/qt_app.h"
#include "script/key_config.h"
#include "support/fake_shell.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace wendra::qt {
namespace {

// The bundled installation's keyboard maps, character list, accent tables and font, copied so
// that the window may rewrite them.
struct Installation {
    Installation() : prog(shell, env), host(prog) {
        App();
        std::filesystem::create_directories(dir);
        for (const auto& entry : std::filesystem::directory_iterator(WENDRA_DATA_DIR)) {
            std::string ext = entry.path().extension().string();
            if (ext == ".KMP" || ext == ".DIA" || ext == ".GEG" || ext == ".TEK")
                std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
        }
        // The slash matters because file names are appended directly, as in DataDir + "UTEXT.TEK".
        prog.DataDir = dir.string() + "/";
        prog.Script.GlyphFile = RecordFile::Open(prog.DataDir + "UTEXT.TEK", 49, RecordFile::Mode::Read);
        RegisterKeyConfigWindow(prog.Script);
        RegisterViews(host);
        prog.Windows.SetHost(&host);
    }
    ~Installation() {
        // Members are destroyed in reverse order, so host goes before prog. Detaching it here
        // keeps prog from holding a pointer to a dead host.
        prog.Windows.SetHost(nullptr);
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // The process id keeps parallel test runs apart. Two fixtures alive in one process would share
    // this directory, and copy_file throws when its target exists.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("wendra-keyconfig-" + std::to_string(::getpid()));
    test::FakeShell shell;
    MapEnvironment env;
    Program prog;
    QtWindowHost host;
};

TEST(KeyConfigView, MirrorsTheWindowAndForwardsPointerAndMenu) {
    Installation inst;
    auto* model = dynamic_cast<KeyConfig*>(inst.prog.Windows.Show(WindowKind::KeyConfig));
    ASSERT_NE(model, nullptr);
    auto* view = dynamic_cast<KeyConfigView*>(inst.host.ViewOf(*model));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "Keyboard configuration");
    EXPECT_EQ(view->SelScript->text(), "LATIN");
    EXPECT_EQ(view->MapKeys->count(), 248);
    // The row is the character code minus 32: 0xe9 is 233, so é stands in row 201.
    EXPECT_EQ(view->MapKeys->item(0xe9 - 32)->text(), QString::fromUtf8("é  (233)"));
    EXPECT_TRUE(view->ScriptItems[0]->isChecked());
    EXPECT_TRUE(inst.shell.Messages.empty()) << inst.shell.LastMessage();

    // A press on the first character of the table selects it.
    ASSERT_FALSE(model->Repertoire().empty());
    const auto& first = model->Repertoire().front();
    int ps = inst.prog.PixelSize;
    QPoint at(static_cast<int>(first.X / ps) - 2, static_cast<int>(first.Y / ps) + 5);
    // The offsets above are in picture pixels, so the zoom is applied after them to reach widget
    // coordinates.
    at *= view->CharTable->DeviceZoom();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), view->CharTable->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->CharTable, &press);
    EXPECT_EQ(model->Selected(), 1);
    EXPECT_EQ(view->ShCharCode->text(), QString::fromStdString(model->ShCharCode.Caption));
    EXPECT_FALSE(view->SelectedChar->text().isEmpty());
    EXPECT_EQ(view->ShowCurrKey->text(), QString::fromStdString(model->ShowCurrKey.Caption));

    // Moving through the list binds nothing; a click on an item binds its key.
    std::string map = inst.prog.DataDir + "LATINS.KMP";
    // Time and size are both kept, since a rewrite of equal length would leave the size unchanged.
    auto before = std::filesystem::last_write_time(map);
    std::uintmax_t size = std::filesystem::file_size(map);
    view->MapKeys->setCurrentRow(224 + 11);
    EXPECT_EQ(std::filesystem::file_size(map), size);
    EXPECT_EQ(std::filesystem::last_write_time(map), before);
    // Setting the current row does not emit itemClicked, so the signal is raised by hand. Row 224
    // + 11 = 235 is F12.
    emit view->MapKeys->itemClicked(view->MapKeys->item(224 + 11));
    EXPECT_EQ(view->ShowCurrKey->text().toStdString(), "F12");
    EXPECT_EQ(KeyOf(inst.prog, model->Map(), first.Number), "F12");

    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/key-config-latin.png");

    view->ScriptItems[1]->trigger(); // &Greek
    EXPECT_EQ(view->SelScript->text(), "GREEK");
    EXPECT_TRUE(view->ScriptItems[1]->isChecked());
    EXPECT_FALSE(view->ScriptItems[0]->isChecked());
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/key-config-greek.png");

    inst.prog.Windows.Unload(WindowKind::KeyConfig);
    inst.prog.Windows.Collect();
}

} // namespace
} // namespace wendra::qt
