// The bash completion of packaging/completion run in bash, and the manual page and both
// completions held against the options the commands themselves print in their usage.

#include "support/temp_dir.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace wendra {
namespace {

// Standard output of `command` run by the shell, and its status in `status`.
std::string Output(const std::string& command, int* status = nullptr) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
    const int s = ::pclose(pipe.release());
    if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return out;
}

std::string SourceFile(const std::string& name) {
    std::ifstream in(std::string(WENDRA_SOURCE_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The words bash offers for the line `words` (the program first), completing the last word.
std::string BashCompletes(const std::string& words) {
    const std::string script = "source '" WENDRA_SOURCE_DIR "/packaging/completion/wendra.bash'; "
                               "COMP_WORDS=('" WENDRA_BIN_DIR "/wendra' " +
                               words +
                               "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _wendra; "
                               "((${#COMPREPLY[@]})) && printf '%s\\n' \"${COMPREPLY[@]}\" | sort | tr '\\n' ' '";
    test::TempDir dir;
    const std::string file = dir.Write("complete.bash", script);
    return Output("cd '" WENDRA_SOURCE_DIR "' && env -u WDR bash '" + file + "' 2>&1");
}

TEST(BashCompletion, OffersCommandsOptionsValuesAndLanguageCodes) {
    struct Case {
        std::string Words, Offered;
    };
    const Case cases[] = {
        {"''", "--data-dir --help --send --version export languages lookup render serve userdict "},
        {"l", "languages lookup "},
        {"lookup --", "--data-dir --forms --help --json --limit --output --remarks "},
        {"lookup --output ''", "latin phonetic "},
        // The codes come from the installation.
        {"lookup N", "NG NL "},
        {"lookup NL E", "EN ES "},
        {"lookup --output latin NL E", "EN ES "},
        {"--data-dir '" WENDRA_BIN_DIR "' lookup NL E", "EN ES "},
        // Past the codes come the words, which are not completed.
        {"lookup NL EN h", ""},
        {"export - S", "SA SP "},
        {"export ES EN --format ''", "1A 1B 2A 2B csv dictd stardict tsv "},
        {"render --script gr", "greek "},
        {"languages --", "--data-dir --help --json "},
        {"export ES EN README.m", "README.md "},
        {"export ES EN --format s", "stardict "},
        {"userdict i", "import "},
        {"serve --o", "--open-pairs "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Words);
        EXPECT_EQ(BashCompletes(c.Words), c.Offered);
    }
}

// Every long option a command's usage names is in the manual page and in both completions,
// and the manual page documents every exit status.
TEST(CommandLineDocuments, KnowEveryOptionOfTheCommands) {
    const std::string man = SourceFile("packaging/wendra.1.scd");
    const std::string bash = SourceFile("packaging/completion/wendra.bash");
    const std::string zsh = SourceFile("packaging/completion/_wendra");
    std::set<std::string> options;
    const std::regex option("--[a-z][a-z-]*");
    for (const char* command : {"", "lookup ", "languages ", "export ", "render ", "serve ", "userdict "}) {
        const std::string usage = Output(std::string("'" WENDRA_BIN_DIR "/wendra' ") + command + "--help");
        for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it)
            options.insert(it->str());
    }
    EXPECT_GE(options.size(), 15u);
    for (const std::string& o : options) {
        SCOPED_TRACE(o);
        EXPECT_NE(man.find("*" + o + "*"), std::string::npos);
        EXPECT_NE(bash.find(o), std::string::npos);
        // zsh names an option where _arguments describes it: --json[...], --limit=[...], {-h,--help}.
        EXPECT_TRUE(std::regex_search(zsh, std::regex(o + "[=\\[}]")));
    }
    const std::string statuses =
        man.substr(man.find("# EXIT STATUS"), man.find("# ENVIRONMENT") - man.find("# EXIT STATUS"));
    for (const char* status : {"*0*", "*1*", "*2*", "*3*"})
        EXPECT_NE(statuses.find(status), std::string::npos) << status;
}

TEST(ZshCompletion, IsValidZsh) {
    int status = -1;
    Output("zsh -n '" WENDRA_SOURCE_DIR "/packaging/completion/_wendra' 2>&1", &status);
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace wendra
