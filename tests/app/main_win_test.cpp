/*
 * Runs the main window against an installation written to a temporary directory, with a recording
 * shell in place of the desktop, so that messages, pointer changes and help requests can be read
 * back as data. Showing the main window starts the session: it fills the language lists and the
 * settings that the tests then read from the program object. The installation must be written and
 * the windows registered before that first show. Windows opened by a command are stubs registered
 * under the same kind, and tests that need a damaged installation or their own environment build a
 * separate fixture.
 */
#include "app/main_win.h"

#include "app/window_registry.h"
#include "platform/errors.h"
#include "support/program_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace wendra {
namespace {

using test::ProgramFixture;

// A stand-in for a window that another module provides; records that it was shown.
class StubWindow : public Window {
public:
    explicit StubWindow(WindowKind kind) : Window(kind) {}
};

// The constructor stops short of showing the window. A test can therefore still set environment
// variables, the screen size or further windows, all of which have to be in place before Start()
// for the session to see them.
class MainWinTest : public ::testing::Test {
protected:
    MainWinTest() {
        f.WriteInstallation();
        RegisterWindows(f.Prog);
    }
    // Show returns the base type. The downcast relies on RegisterWindows having registered a
    // MainWin for this kind, and the registry keeps ownership of the window behind the returned
    // reference.
    MainWin& Start() {
        Window* w = f.Prog.Windows.Show(WindowKind::MainWin);
        EXPECT_NE(w, nullptr);
        return *static_cast<MainWin*>(w);
    }
    // The kind is captured by value because the factory runs later, when the window is shown, and
    // by then this parameter is gone.
    void Provide(WindowKind kind) {
        f.Prog.Windows.Register(kind, [kind] { return std::make_unique<StubWindow>(kind); });
    }
    // False both for a window that does not exist, because it was not opened or was unloaded, and
    // for one that exists but is hidden.
    bool Shown(WindowKind kind) {
        Window* w = f.Prog.Windows.Find(kind);
        return w && w->Visible;
    }
    ProgramFixture f;
};

TEST_F(MainWinTest, StartSessionFillsBothListsAndSetsTheRunWideSettings) {
    MainWin& m = Start();
    EXPECT_EQ(m.Caption, "Wendra 4.2");
    EXPECT_EQ(f.Prog.ProgramTitle, "Wendra 4.2");
    EXPECT_EQ(m.VanTaal.Items.size(), 5u);
    EXPECT_EQ(m.NaarTaal.Items, m.VanTaal.Items);
    EXPECT_EQ(m.VanTaal.ListIndex, 2); // English from en_GB
    EXPECT_EQ(f.Prog.DataDir, f.Dir.Path());
    // The file name is appended without a separator, so this also relies on the data directory
    // ending in one.
    EXPECT_EQ(f.Prog.HelpFile, f.Dir.Path() + "WENDRA.HLP");
    EXPECT_EQ(f.Prog.LineHeight, f.Prog.PixelSize * 21);
    EXPECT_TRUE(f.Prog.Script.GlyphFile);
    EXPECT_TRUE(m.AA_Conversie.Checked && m.RR_Conversie.Checked);
    EXPECT_EQ(f.Shell.CurrentPointer, Pointer::Normal);
    // Together with the line above this checks the order: the hourglass is the first pointer set,
    // and the normal one is back by the time the window is shown.
    EXPECT_EQ(f.Shell.PointerHistory.front(), Pointer::Hourglass);
    EXPECT_TRUE(f.Shell.Messages.empty());
    EXPECT_EQ(m.VanTaal.FontName, "Arial");
    EXPECT_EQ(m.BackColor, MakeRgb(224, 224, 224));
}

TEST_F(MainWinTest, ControlCaptionsAndMenuItems) {
    MainWin& m = Start();
    EXPECT_EQ(m.VanTaalLabel.Caption, "From");
    EXPECT_EQ(m.NaarTaalLabel.Caption, "To");
    EXPECT_EQ(m.OpenWoordenboek.Caption, "&Dictionary");
    EXPECT_EQ(m.Practise.Caption, "&Practise");
    EXPECT_EQ(m.Export.Caption, "&Export");
    EXPECT_EQ(m.ConfigKeyBoard.Caption, "&Keyboard config.");
    EXPECT_EQ(m.Einde.Caption, "E&xit");
    EXPECT_EQ(m.OpsPar.Caption, "&Substitutions");
    // Indexed by the enum value in the loop below, so the captions must keep the order of the
    // Substitution values from kAA to kRR. The ampersand stands before the access key: the second
    // item marks E because A is already taken by the first.
    const char* items[] = {"&AA substitution", "A&E substitution", "&IJ substitution",
                           "&OE substitution", "&UE substitution", "&RR substitution"};
    for (int s = MainWin::kAA; s <= MainWin::kRR; ++s)
        EXPECT_EQ(m.SubstitutionItem(static_cast<MainWin::Substitution>(s)).Caption, items[s]);
    EXPECT_EQ(m.Help.Caption, "&Help");
    EXPECT_EQ(m.Contents.Caption, "&Contents");
    EXPECT_EQ(m.SearchForHelp.Caption, "&Search for help on ...");
}

TEST_F(MainWinTest, AMissingLanguageListOrGlyphFileEndsTheProgramAfterTheMessage) {
    for (const char* missing : {"VORTARO.GEG", "UTEXT.TEK"}) {
        // Each missing file gets a fixture of its own, since the failed start ends that program
        // and leaves its message in that shell.
        ProgramFixture g;
        g.WriteInstallation();
        std::filesystem::remove(g.Dir.File(missing));
        RegisterWindows(g.Prog);
        // The end of the program travels as an exception out of Show. The checks after it make
        // sure that the unwinding leaves no half-loaded main window in the registry and does not
        // leave the hourglass standing.
        EXPECT_THROW(g.Prog.Windows.Show(WindowKind::MainWin), ProgramEnd) << missing;
        EXPECT_TRUE(g.Shell.Ended);
        ASSERT_EQ(g.Shell.Messages.size(), 1u);
        EXPECT_EQ(g.Shell.Messages[0].Text, "The file " + g.Dir.Path() + missing + " could not be opened.");
        EXPECT_EQ(g.Shell.Messages[0].Icon, MsgIcon::Exclamation);
        EXPECT_EQ(g.Prog.Windows.Find(WindowKind::MainWin), nullptr);
        EXPECT_EQ(g.Shell.CurrentPointer, Pointer::Normal);
        EXPECT_TRUE(g.Prog.EndedOnError) << missing; // the desktop then exits with a non-zero status
    }
}

TEST(StartSessionDirectories, DataAndPracticeDirectoryRules) {
    struct Case {
        std::string Env, ProgramDir, Want;
    } cases[] = {
        {"/data", "/prog", "/data/"},
        {"/data/", "/prog", "/data//"}, // the separator is appended even after one
        {"", "/prog", "/prog/"},
        {"", "/", "/"},
    };
    for (const auto& c : cases) {
        ProgramFixture f;
        f.WriteInstallation();
        f.Env.ProgramDirectory = c.ProgramDir;
        // The data directory must hold the installation, so WDR points at the fixture for
        // the practice directory cases and the practice rule is checked through PRAK.
        f.Env.Vars["WDR"] = f.Dir.Path().substr(0, f.Dir.Path().size() - 1);
        // An empty value leaves PRAK unset, which makes the practice directory fall back on the
        // program's directory.
        if (!c.Env.empty()) f.Env.Vars["PRAK"] = c.Env;
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin);
        EXPECT_EQ(f.Prog.PracticeDir, c.Want) << c.Env << " " << c.ProgramDir;
        // The same table is put to the function directly, since the data and practice directories
        // follow one rule.
        EXPECT_EQ(DataDirFrom(c.Env, c.ProgramDir), c.Want);
    }
}

// An installed program lies in bin/ and finds its data in their own directory beside it
// (share/wendra/); a program whose own directory holds the data (a build) keeps using that.
TEST(StartSessionDirectories, AnInstalledProgramFindsItsDataBesideItsDirectory) {
    test::TempDir d;
    d.MakeDir("bin");
    const std::string bin = d.Path() + "bin"; // as the program's directory is given: no separator
    // The installed directory is given relative to the program's own, so the joined path is
    // normalised as text to compare equal to the result. This works before the directory exists.
    std::string installed = std::filesystem::path(bin + "/" WENDRA_INSTALLED_DATA_DIR).lexically_normal().string();
    if (installed.back() != '/') installed += '/';
    EXPECT_EQ(DataDirFrom("", bin), bin + "/") << "no data anywhere: the program's directory";
    std::filesystem::create_directories(installed);
    // The language list is what marks a directory as holding data. The expectations depend on the
    // order of these steps: nothing there gives bin, a list in the installed directory gives that
    // one, and a list in bin as well gives bin again.
    std::ofstream(installed + "VORTARO.GEG") << "1\r\n";
    EXPECT_EQ(DataDirFrom("", bin), installed);
    // The variable wins although "/data" is not checked for a language list and the installed
    // directory has one.
    EXPECT_EQ(DataDirFrom("/data", bin), "/data/");
    d.Write("bin/VORTARO.GEG", "1\r\n");
    EXPECT_EQ(DataDirFrom("", bin), bin + "/");
}

TEST_F(MainWinTest, CommandOptionsComeFromWdrcom) {
    f.Env.Vars["WDRCOM"] = "/R";
    Start();
    EXPECT_EQ(f.Prog.CommandOptions, "/R");
}

// The first case breaks both rules but must give only the message about the source language, which
// fixes the order of the checks. Index 0 is Esperanto and -1 means that nothing is chosen.
TEST_F(MainWinTest, OpenDictionaryValidatesTheChoicesInOrder) {
    Provide(WindowKind::DictWin);
    MainWin& m = Start();
    struct Case {
        int From, To;
        std::string Message;
    } cases[] = {
        {-1, -1, "Please choose the language from which you want to translate words."},
        {1, -1, "Please choose the language to which you want to translate words."},
        {0, 0, "You cannot select Esperanto here."},
    };
    for (const auto& c : cases) {
        // Emptied for each case so that the count of one below covers this call alone.
        f.Shell.Messages.clear();
        m.VanTaal.ListIndex = c.From;
        m.NaarTaal.ListIndex = c.To;
        m.OpenDictionary();
        ASSERT_EQ(f.Shell.Messages.size(), 1u);
        EXPECT_EQ(f.Shell.Messages[0].Text, c.Message);
        EXPECT_EQ(f.Shell.Messages[0].Icon, MsgIcon::Information);
        EXPECT_TRUE(m.Visible);
        EXPECT_EQ(f.Prog.Windows.Find(WindowKind::DictWin), nullptr);
    }
    // The same non-Esperanto language on both sides, and Esperanto on one side, are allowed.
    for (auto [from, to] : {std::pair{1, 1}, std::pair{0, 2}}) {
        m.VanTaal.ListIndex = from;
        m.NaarTaal.ListIndex = to;
        m.OpenDictionary();
        EXPECT_FALSE(m.Visible);
        EXPECT_TRUE(Shown(WindowKind::DictWin));
        // Puts the state back for the next pair: the stub goes and the main window is shown again.
        // The reference m stays usable because opening the dictionary only hides the main window.
        f.Prog.Windows.Unload(WindowKind::DictWin);
        f.Prog.Windows.Show(WindowKind::MainWin);
    }
}

TEST_F(MainWinTest, OpenPracticeValidatesTheChoicesInOrder) {
    Provide(WindowKind::WordTest);
    MainWin& m = Start();
    struct Case {
        int From, To;
        std::string Message;
    } cases[] = {
        {-1, 1, "Please select the language in which words will be shown."},
        {1, -1, "Please select the language for which you want to practise your vocabulary."},
        {1, 1, "You must select two different languages."},
        {1, 0, "You cannot select Esperanto here."},
    };
    for (const auto& c : cases) {
        f.Shell.Messages.clear();
        m.VanTaal.ListIndex = c.From;
        m.NaarTaal.ListIndex = c.To;
        m.OpenPractice();
        ASSERT_EQ(f.Shell.Messages.size(), 1u);
        EXPECT_EQ(f.Shell.Messages[0].Text, c.Message);
    }
    m.VanTaal.ListIndex = 0;
    m.NaarTaal.ListIndex = 1;
    m.OpenPractice();
    EXPECT_FALSE(m.Visible);
    EXPECT_TRUE(Shown(WindowKind::WordTest));
}

// A build without the practice window (only the main window registered) says so and keeps
// the main window.
TEST(MainWinWithoutWindows, AWindowThisBuildLacksSaysSoAndKeepsTheMainWindow) {
    ProgramFixture g;
    g.WriteInstallation();
    // Only this kind is registered, which is why the test does not use MainWinTest, whose
    // constructor registers the full set. The factory holds the fixture by reference, so g has to
    // outlive the window.
    g.Prog.Windows.Register(WindowKind::MainWin, [&g] { return std::make_unique<MainWin>(g.Prog); });
    auto* m = static_cast<MainWin*>(g.Prog.Windows.Show(WindowKind::MainWin));
    ASSERT_NE(m, nullptr);
    m->VanTaal.ListIndex = 0;
    m->NaarTaal.ListIndex = 1;
    // These two preconditions make sure that the choice passes the language checks. Otherwise the
    // single message counted below could be a refusal of the languages and not the one about the
    // window.
    ASSERT_NE(m->VanTaal.Text(), m->NaarTaal.Text());
    ASSERT_NE(m->NaarTaal.Text(), "Esperanto");
    m->OpenPractice();
    ASSERT_EQ(g.Shell.Messages.size(), 1u);
    EXPECT_EQ(g.Shell.LastMessage(), "The vocabulary practice window is not available yet.");
    EXPECT_TRUE(m->Visible);
}

TEST_F(MainWinTest, ExportAndLanguageInformationTakeTheListIndexes) {
    Provide(WindowKind::ExportList);
    Provide(WindowKind::LangInfo);
    MainWin& m = Start();
    m.VanTaal.ListIndex = 3;
    // An empty choice is no error here: -1 is handed on as it is, and the export window opens all
    // the same.
    m.NaarTaal.ListIndex = -1;
    m.OpenExport();
    EXPECT_EQ(f.Prog.ExportSource, 3);
    EXPECT_EQ(f.Prog.ExportTarget, -1);
    EXPECT_TRUE(Shown(WindowKind::ExportList));
    f.Prog.Windows.Unload(WindowKind::ExportList);
    // A double-click shows the clicked row regardless of the other list.
    m.ShowLanguageInfo(4);
    // The row passed in counts from 0 and InfoLanguage from 1, so row 4 becomes 5. ExportSource
    // and ExportTarget above keep the list index unshifted.
    EXPECT_EQ(f.Prog.InfoLanguage, 5);
    EXPECT_TRUE(Shown(WindowKind::LangInfo));
}

// A toggle has to change two things together, the setting used by the script and the check mark in
// the menu. All six start switched on, so the first toggle switches off.
TEST_F(MainWinTest, TogglingASubstitutionTwiceRestoresItAndLeavesTheOthers) {
    MainWin& m = Start();
    m.ToggleSubstitution(MainWin::kAA);
    EXPECT_FALSE(f.Prog.Script.Subst.SubstAA);
    EXPECT_FALSE(m.AA_Conversie.Checked);
    EXPECT_TRUE(f.Prog.Script.Subst.SubstAE && f.Prog.Script.Subst.SubstIJ && f.Prog.Script.Subst.SubstOE &&
                f.Prog.Script.Subst.SubstUE && f.Prog.Script.Subst.SubstRR);
    m.ToggleSubstitution(MainWin::kAA);
    EXPECT_TRUE(f.Prog.Script.Subst.SubstAA);
    EXPECT_TRUE(m.AA_Conversie.Checked);
    m.ToggleSubstitution(MainWin::kRR);
    EXPECT_FALSE(f.Prog.Script.Subst.SubstRR);
    EXPECT_TRUE(f.Prog.Script.Subst.SubstAA && m.AA_Conversie.Checked);
}

TEST_F(MainWinTest, CommandMatrix) {
    Provide(WindowKind::DictWin);
    MainWin& m = Start();
    m.VanTaal.ListIndex = 1;
    m.NaarTaal.ListIndex = 2;

    // Accepted without any visible effect, whereas the three commands below are rejected: the name
    // is case-sensitive, both language codes are needed, and an empty text is no command.
    EXPECT_TRUE(m.ExecuteCommand("Run;anything"));
    EXPECT_TRUE(f.Shell.Messages.empty());
    EXPECT_FALSE(m.ExecuteCommand("opendict;NL;EN"));
    EXPECT_FALSE(m.ExecuteCommand("OpenDict;NL"));
    EXPECT_FALSE(m.ExecuteCommand(""));
    EXPECT_TRUE(m.Visible);

    // Esperanto on both sides: accepted, with the dictionary's own message.
    EXPECT_TRUE(m.ExecuteCommand("OpenDict;ES;ES"));
    // The codes are put into the lists before the choice is checked, so both stand on Esperanto
    // although no dictionary opens and no lookup is left pending.
    EXPECT_EQ(m.VanTaal.ListIndex, 0);
    EXPECT_EQ(m.NaarTaal.ListIndex, 0);
    EXPECT_EQ(f.Shell.LastMessage(), "You cannot select Esperanto here.");
    EXPECT_FALSE(f.Prog.Data.Lookup.PendingDdeLookup);

    // An unknown code keeps the list's previous choice.
    m.VanTaal.ListIndex = 3;
    // The command goes on with the kept row: the source stays on row 3, whose code is DU, EN
    // selects row 2, and the dictionary opens for DU to EN.
    EXPECT_TRUE(m.ExecuteCommand("OpenDict;XX;EN"));
    EXPECT_EQ(m.VanTaal.ListIndex, 3);
    EXPECT_EQ(m.NaarTaal.ListIndex, 2);
    EXPECT_TRUE(Shown(WindowKind::DictWin));
    EXPECT_TRUE(f.Prog.Data.Lookup.PendingDdeLookup);
    EXPECT_EQ(f.Prog.SourceCode, "DU");
    EXPECT_EQ(f.Prog.TargetCode, "EN");
}

TEST_F(MainWinTest, HelpOpensTheHelpFileOfTheDataDirectory) {
    MainWin& m = Start();
    m.ShowHelpContents();
    m.SearchHelp();
    ASSERT_EQ(f.Shell.HelpShown.size(), 2u);
    EXPECT_EQ(f.Shell.HelpShown[0].first, f.Dir.Path() + "WENDRA.HLP");
    EXPECT_EQ(f.Shell.HelpShown[0].second, HelpCommand::Contents);
    EXPECT_EQ(f.Shell.HelpShown[1].second, HelpCommand::Search);
}

TEST_F(MainWinTest, ExitSavesThePositionAndEndsTheProgram) {
    // Set before the window is shown and copied to the second shell below, so that both starts
    // place the window on the same screen.
    f.Shell.ScreenSize = {20000, 15000, 15};
    MainWin& m = Start();
    m.Left = 1500;
    m.Top = 900;
    EXPECT_THROW(m.ExitProgram(), ProgramEnd);
    EXPECT_TRUE(f.Shell.Ended);
    EXPECT_EQ(f.Prog.Windows.Find(WindowKind::MainWin), nullptr);
    f.Prog.Windows.Collect();
    // The next start reopens where the window was left.
    test::FakeShell shell;
    shell.ScreenSize = f.Shell.ScreenSize;
    // A second program with a new shell but the same environment finds the same directories. The
    // position can therefore only have come through what the first program saved, not through
    // objects still in memory.
    Program again(shell, f.Env);
    RegisterWindows(again);
    auto* m2 = static_cast<MainWin*>(again.Windows.Show(WindowKind::MainWin));
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->Left, 1500);
    EXPECT_EQ(m2->Top, 900);
}

} // namespace
} // namespace wendra
