#include "app/cli.h"

#include "platform/version.h"

#include <gtest/gtest.h>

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
        for (const char* part : {"--version", "lookup", "export", "render", "Exit status"})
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
    for (const Case c : {Case{"lookup", "--output"}, Case{"export", "--format"}, Case{"render", "--width"}}) {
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

} // namespace
} // namespace wendra
