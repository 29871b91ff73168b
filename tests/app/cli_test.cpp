#include "app/cli.h"

#include "platform/version.h"

#include "support/dict_fixture.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace wendra {
namespace {

// What one run of the command line printed and whether it started the desktop program.
struct CliRun {
    int Status = -1;
    std::string Out, Err;
    int DesktopStarts = 0;
    int Sends = 0;
};

CliRun RunCli(std::vector<std::string> args) {
    args.insert(args.begin(), "wendra");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    CliRun run;
    CommandLineHooks hooks;
    hooks.RunDesktop = [&](int, char**) { return ++run.DesktopStarts, 0; };
    hooks.SendCommand = [&](const std::string&, int, char**) { return ++run.Sends, 0; };
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    run.Status = RunCommandLine(static_cast<int>(args.size()), argv.data(), hooks);
    run.Out = ::testing::internal::GetCapturedStdout();
    run.Err = ::testing::internal::GetCapturedStderr();
    return run;
}

TEST(CommandLine, VersionAndHelpPrintOnStandardOutputWithoutTheDesktop) {
    for (const char* option : {"--version", "-V"}) {
        SCOPED_TRACE(option);
        const CliRun run = RunCli({option});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Out, std::string("wendra ") + kProgramVersion + "\n");
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.DesktopStarts, 0);
    }
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const CliRun run = RunCli({option});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Out.rfind("usage: wendra", 0), 0u);
        for (const char* part : {"--version", "--data-dir", "lookup", "export", "render", "languages", "Exit status"})
            EXPECT_NE(run.Out.find(part), std::string::npos) << part;
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.DesktopStarts, 0);
    }
}

// Only no command at all and --send reach the desktop program; anything unknown is a usage
// error on standard error.
TEST(CommandLine, UnknownOptionsAndCommandsAreUsageErrors) {
    struct Case {
        std::vector<std::string> Args;
        int Status;
        int DesktopStarts;
        const char* Err;
    };
    const Case cases[] = {
        {{}, 0, 1, ""},
        {{"--"}, 0, 1, ""},
        {{"--send", "Run"}, 0, 0, ""},
        {{"--verbose"}, 2, 0, "wendra: unknown option \"--verbose\"\n"},
        {{"-x", "lookup"}, 2, 0, "wendra: unknown option \"-x\"\n"},
        {{"translate", "NL"}, 2, 0, "wendra: unknown command \"translate\"\n"},
        {{"--", "--version"}, 2, 0, "wendra: unknown command \"--version\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args.empty() ? "(none)" : c.Args[0]);
        const CliRun run = RunCli(c.Args);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.DesktopStarts, c.DesktopStarts);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err.substr(0, std::string(c.Err).size()), c.Err);
        if (c.Status == 2) {
            EXPECT_NE(run.Err.find("usage: wendra"), std::string::npos);
        }
    }
    EXPECT_EQ(RunCli({"--send", "Run"}).Sends, 1);
}

// Each command reads its options the same way: --help and -h on standard output, an unknown
// option or a missing value named on standard error with the usage.
TEST(CommandLine, EveryCommandHasItsHelpAndNamesAWrongOption) {
    struct Case {
        const char* Command;
        const char* ValueOption;
    };
    for (const Case c : {Case{"lookup", "--output"}, Case{"export", "--format"}, Case{"render", "--width"},
                         Case{"languages", "--data-dir"}}) {
        SCOPED_TRACE(c.Command);
        const std::string usage = std::string("usage: wendra ") + c.Command + " ";
        for (const char* help : {"--help", "-h"}) {
            const CliRun run = RunCli({c.Command, "NL", help});
            EXPECT_EQ(run.Status, 0);
            EXPECT_EQ(run.Out.rfind(usage, 0), 0u) << run.Out;
            EXPECT_EQ(run.Err, "");
        }
        const std::string name = std::string("wendra ") + c.Command + ": ";
        const struct {
            std::vector<std::string> Args;
            std::string Err;
        } wrong[] = {{{c.Command, "--bogus", "NL", "EN", "x"}, name + "unknown option \"--bogus\"\n"},
                     {{c.Command, "-q", "NL", "EN", "x"}, name + "unknown option \"-q\"\n"},
                     {{c.Command, "NL", "EN", "x", c.ValueOption}, name + c.ValueOption + " needs a value\n"}};
        for (const auto& w : wrong) {
            const CliRun run = RunCli(w.Args);
            EXPECT_EQ(run.Status, 2);
            EXPECT_EQ(run.Out, "");
            EXPECT_EQ(run.Err.substr(0, w.Err.size()), w.Err);
            EXPECT_NE(run.Err.find(usage), std::string::npos);
            EXPECT_EQ(run.DesktopStarts, 0);
        }
    }
}

// The exit status of the wendra program run by the shell with `command` after it.
int ProgramStatus(const std::string& command) {
    const int status = std::system((std::string(WENDRA_BIN_DIR) + "/wendra " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Output that cannot be written is status 3, whatever the command had to say.
TEST(CommandLine, AnOutputThatCannotBeWrittenIsStatusThree) {
    test::ProgramFixture f;
    test::WriteDictionaryInstallation(f);
    const std::string wdr = "WDR='" + f.Dir.Path().substr(0, f.Dir.Path().size() - 1) + "' ";
    ASSERT_EQ(ProgramStatus("--version >/dev/null"), 0);
    ASSERT_EQ(std::system((wdr + WENDRA_BIN_DIR + "/wendra lookup NL EN huis >/dev/null").c_str()), 0);
    for (const std::string command : {"--version", "--help", "lookup --help", "export --help", "render -h"}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(ProgramStatus(command + " >/dev/full 2>/dev/null"), 3);
    }
    const std::string lookup = wdr + WENDRA_BIN_DIR + "/wendra lookup NL EN huis";
    for (const std::string& command : {lookup, lookup + " --json"}) {
        SCOPED_TRACE(command);
        const int status = std::system((command + " >/dev/full 2>/dev/null").c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    }
}

// A --data-dir before the command counts for every command, and for the desktop program through
// WDR; the command's own --data-dir comes after it and so counts before it.
TEST(CommandLine, ADataDirectoryBeforeTheCommandCountsForIt) {
    test::ProgramFixture f;
    test::WriteDictionaryInstallation(f);
    const std::string dir = f.Dir.Path().substr(0, f.Dir.Path().size() - 1);
    ::unsetenv("WDR");
    // The lookup ends its process when its output is out: the program itself runs it.
    for (const std::string& args :
         {"--data-dir '" + dir + "' lookup ES EN kato", "--data-dir='" + dir + "' lookup ES EN kato",
          "--data-dir /nonexistent lookup ES EN kato --data-dir '" + dir + "'"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(ProgramStatus(args + " >/dev/null"), 0);
    }
    EXPECT_EQ(ProgramStatus("--data-dir /nonexistent lookup ES EN kato 2>/dev/null"), 2);
    // The export reads the installation it is given as well.
    const std::string list = f.Dir.File("es-en.tsv");
    EXPECT_EQ(ProgramStatus("--data-dir '" + dir + "' export ES EN --format tsv '" + list + "' 2>/dev/null"), 0);
    EXPECT_NE(test::ReadFile(list).find("kato\tcat"), std::string::npos);
    EXPECT_EQ(ProgramStatus("--data-dir /nonexistent export ES EN --format tsv '" + list + "' 2>/dev/null"), 2);
    EXPECT_EQ(RunCli({"--data-dir", dir, "languages"}).Out.rfind("ES\tEsperanto\tlatin\t", 0), 0u);
    const CliRun missing = RunCli({"--data-dir"});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_EQ(missing.Err, "wendra: --data-dir needs a value\n");
    EXPECT_EQ(missing.DesktopStarts, 0);
    EXPECT_EQ(std::getenv("WDR"), nullptr);
    const CliRun desktop = RunCli({"--data-dir", dir});
    EXPECT_EQ(desktop.DesktopStarts, 1);
    ASSERT_NE(std::getenv("WDR"), nullptr);
    EXPECT_EQ(std::string(std::getenv("WDR")), dir);
    ::unsetenv("WDR");
}

} // namespace
} // namespace wendra
