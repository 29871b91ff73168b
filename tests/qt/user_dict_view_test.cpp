/*
 * Runs the user dictionary window on a fresh copy of the installation, from creating the
 * dictionary to storing and importing entries. Both tests build the same chain by hand: program,
 * window host, registered windows and views, then the main window and the form. Actions go in
 * through the view, while results are checked on both the view and its model. Dialog and message
 * box answers are queued in the fake shell before the action that asks for them.
 */
#include "qt/user_dict_views.h"

#include "app/program.h"
#include "app/window_registry.h"
#include "data/languages.h"
#include "qt/desktop.h"
#include "qt/picture_box.h"
#include "qt/qt_app.h"
#include "support/fake_shell.h"
#include "userdict/user_dict_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace wendra::qt {
namespace {

TEST(UserDictFormView, AGreekWordTypedWithTheKeyboardIsStoredAndShownAgain) {
    // The QApplication must exist before any widget is made.
    App();
    InstallationCopy data;
    test::FakeShell shell;
    MapEnvironment env;
    Program prog(shell, env);
    // Declared after prog and so destroyed before it; prog must let go of the host before the test
    // ends.
    QtWindowHost host(prog);
    prog.DataDir = data.DataDir();
    RegisterWindows(prog);
    RegisterViews(host);
    prog.Windows.SetHost(&host);
    ASSERT_TRUE(host.Dispatch([&] { prog.Windows.Show(WindowKind::MainWin); }));
    // Set before the form is shown, because its label and the letters typed as translation follow
    // this language.
    prog.InfoLanguage = LanguageRowOf(prog.Data, "NG");
    ASSERT_TRUE(host.Dispatch([&] { prog.Windows.Show(WindowKind::UserDictForm); }));
    auto* model = prog.Windows.FindAs<UserDictForm>(WindowKind::UserDictForm);
    ASSERT_NE(model, nullptr);
    auto* view = dynamic_cast<UserDictFormView*>(host.ViewOf(*model));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TaalLabel->text(), "Modern Greek:");
    EXPECT_FALSE(view->StoreBut->isEnabled());
    // Before Create the fields say why they take no typing.
    EXPECT_FALSE(view->UIn->isEnabled());
    EXPECT_FALSE(view->lblNoDict->isHidden());
    EXPECT_NE(view->lblNoDict->text().indexOf("Create"), -1);
    // Disabled, the field is still drawn as a field and does not melt into the window.
    const QRgb base = view->palette().color(QPalette::Active, QPalette::Base).rgb() & 0xffffffu;
    // Pixel (2, 2) lies just inside the field's corner, away from any text. The mask drops the
    // alpha byte, so only red, green and blue are compared.
    EXPECT_EQ(view->UIn->grab().toImage().pixel(2, 2) & 0xffffffu, base);

    // Answers the question that creating a dictionary asks.
    shell.Answers.push_back(MsgResult::Yes);
    view->mnuCreate->trigger();
    ASSERT_TRUE(model->UserDictExists);
    EXPECT_TRUE(view->lblNoDict->isHidden());
    EXPECT_TRUE(view->StoreBut->isEnabled());
    QApplication::setActiveWindow(view);
    view->UIn->setFocus();
    QApplication::processEvents();
    Type(view->UIn, "domo");
    PressEnter(view->UIn);
    QApplication::processEvents();
    // Enter in the Esperanto field has to move the model on to the translation before the next
    // word is typed.
    ASSERT_EQ(model->Focus, UserDictFocus::Translation) << (shell.Messages.empty() ? "" : shell.LastMessage());
    Type(view->XWord, "spiti");
    PressEnter(view->XWord);
    QApplication::processEvents();
    PressEnter(view->StoreBut);
    QApplication::processEvents();
    EXPECT_EQ(view->txtEntries->text(), "1");
    // The key is "domo" in the program's own character numbers: d = 62, o = 73, m = 71.
    auto stored = model->Dictionary().Find(CharText{62, 73, 71, 73});
    ASSERT_TRUE(stored.has_value());
    // The five keys of "spiti" give five characters; the loop then checks that none of them was
    // stored as a Latin letter.
    ASSERT_EQ(stored->size(), 5u);
    for (CharNum c : *stored) EXPECT_GT(c, 300) << "a Greek letter, not a Latin one";
    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/user-dictionary.png");

    // Letters with descenders keep their lower part inside the field.
    Type(view->UIn, "gyp");
    const Picture& field = model->UIn.Pic;
    // Ends as the lowest row holding a black pixel, since rows are scanned downwards and later
    // hits overwrite earlier ones. It stays -1 when nothing was drawn, which the first check
    // catches.
    int lowest = -1;
    for (int y = 0; y < field.Height(); ++y)
        for (int x = 0; x < field.Width(); ++x)
            if (field.Point(x, y) == MakeRgb(0, 0, 0)) lowest = y;
    EXPECT_GT(lowest, 0);
    // With a height of 20 the lowest ink may be in row 17 at most, which leaves the last two rows
    // free.
    EXPECT_LT(lowest, field.Height() - 2) << "the descenders reach the field's edge";
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/user-dictionary-descenders.png");

    // Escape closes the window.
    view->UIn->setFocus();
    QTest::keyClick(view->UIn, Qt::Key_Escape);
    QApplication::processEvents();
    // Detaches the host while both objects are alive; otherwise prog would outlive the host it
    // points to.
    prog.Windows.SetHost(nullptr);
    EXPECT_EQ(prog.Windows.Find(WindowKind::UserDictForm), nullptr);
}

// "Import..." in the menu: the file chosen in the dialog goes in, the count and the message
// show it, and the menu item is on only while there is a dictionary to import into.
TEST(UserDictFormView, ImportFromTheMenuBringsTheFileIn) {
    App();
    InstallationCopy data;
    test::FakeShell shell;
    MapEnvironment env;
    Program prog(shell, env);
    QtWindowHost host(prog);
    prog.DataDir = data.DataDir();
    RegisterWindows(prog);
    RegisterViews(host);
    prog.Windows.SetHost(&host);
    ASSERT_TRUE(host.Dispatch([&] { prog.Windows.Show(WindowKind::MainWin); }));
    prog.InfoLanguage = LanguageRowOf(prog.Data, "EN");
    ASSERT_TRUE(host.Dispatch([&] { prog.Windows.Show(WindowKind::UserDictForm); }));
    auto* model = prog.Windows.FindAs<UserDictForm>(WindowKind::UserDictForm);
    ASSERT_NE(model, nullptr);
    auto* view = dynamic_cast<UserDictFormView*>(host.ViewOf(*model));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mnuImport->text(), "&Import...");
    // The copied installation may already hold a dictionary; the question is queued only if one
    // has to be created, so that no answer is left over.
    if (!model->UserDictExists) {
        EXPECT_FALSE(view->mnuImport->isEnabled());
        shell.Answers.push_back(MsgResult::Yes);
        view->mnuCreate->trigger();
    }
    ASSERT_TRUE(view->mnuImport->isEnabled());
    const std::int64_t before = model->UserDictCount;
    const std::string file = data.DataDir() + "mine.csv";
    {
        // Binary mode keeps the \r\n line ends exactly as written. The inner block closes the
        // file, and so flushes it, before the import reads it.
        std::ofstream out(file, std::ios::binary);
        // The first word is expected in the dictionary afterwards; the second is made up so that
        // the message has a skipped line to report.
        out << "hundo,puppy\r\nnenioajxo,thing\r\n";
    }
    shell.DialogAnswers.push_back(file);
    view->mnuImport->trigger();
    QApplication::processEvents();
    ASSERT_EQ(shell.Dialogs.size(), 1u);
    EXPECT_EQ(shell.Dialogs.back().Title, "Import into the user dictionary");
    EXPECT_NE(shell.LastMessage().find("skipped (not in the Esperanto dictionary)"), std::string::npos)
        << shell.LastMessage();
    EXPECT_EQ(view->txtEntries->text(), QString::number(model->UserDictCount));
    // Not a fixed number: the dictionary may have held entries before the import.
    EXPECT_GE(model->UserDictCount, before);
    EXPECT_TRUE(model->Dictionary().Find(CharText{66, 79, 72, 62, 73}).has_value()); // hundo
    prog.Windows.SetHost(nullptr);
}

} // namespace
} // namespace wendra::qt
