// The examples of README.md, run as a reader would run them: each "$ wendra ..." line of an
// example block in a shell beside the built program and its installation, its output (standard
// output, then standard error) against the lines the README shows under it ("..." ends a shown
// output that goes on; a command sent to the background is passed over); each picture of the render table against the
// command its row gives.

#include "support/temp_dir.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace wendra {
namespace {

std::vector<std::string> ReadmeLines() {
    std::ifstream in(std::string(WENDRA_SOURCE_DIR) + "/README.md");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Example {
    std::string Command;
    std::vector<std::string> Output;
    bool OutputGoesOn = false; // the README cut it with "..."
};

// Each "$ " line of an indented block and the lines under it with its indentation, up to the
// next "$ " line, a blank line or a line indented less.
std::vector<Example> ReadmeExamples() {
    const std::vector<std::string> lines = ReadmeLines();
    std::vector<Example> examples;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t indent = lines[i].find("$ wendra ");
        if (indent == std::string::npos || indent < 4 || lines[i].find_first_not_of(' ') != indent) continue;
        Example e{lines[i].substr(indent + 2), {}, false};
        // A command sent to the background (the server) prints nothing to compare and never ends.
        if (e.Command.ends_with("&")) continue;
        const std::string margin(indent, ' ');
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const std::string& l = lines[j];
            if (l.size() <= indent || l.rfind(margin, 0) != 0) break;
            const std::string text = l.substr(indent);
            if (text.rfind("$ ", 0) == 0) break;
            if (text.find_first_not_of(' ') != std::string::npos && text.substr(text.find_first_not_of(' ')) == "...") {
                e.OutputGoesOn = true;
                break;
            }
            e.Output.push_back(text);
        }
        examples.push_back(std::move(e));
    }
    return examples;
}

// Runs `command` with bash in `dir`, the built programs first on the path and the installation
// beside them; standard output then standard error, and the exit status.
std::string RunInShell(const std::string& command, const std::string& dir, int& status) {
    const std::string line = "cd '" + dir + "' && env -u WDR LC_ALL=C.UTF-8 PATH='" WENDRA_BIN_DIR "':\"$PATH\" " +
                             "bash -c '" + std::regex_replace(command, std::regex("'"), "'\\''") + "' 2>&1";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(::popen(line.c_str(), "r"), ::pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
    const int s = ::pclose(pipe.release());
    status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return out;
}

TEST(ReadmeExamples, EveryCommandPrintsWhatTheReadmeShows) {
    const std::vector<Example> examples = ReadmeExamples();
    ASSERT_GE(examples.size(), 10u) << "the README's examples were not found";
    test::TempDir dir;
    for (const Example& e : examples) {
        SCOPED_TRACE(e.Command);
        int status = -1;
        const std::string out = RunInShell(e.Command, dir.Path(), status);
        EXPECT_EQ(status, 0) << out;
        std::string shown;
        for (const std::string& line : e.Output) shown += line + "\n";
        if (e.OutputGoesOn)
            EXPECT_EQ(out.substr(0, shown.size()), shown);
        else
            EXPECT_EQ(out, shown);
    }
}

// The text of a table cell's code span: `x` or ``x `with` backticks``.
std::string CodeSpan(const std::string& cell) {
    const std::size_t open = cell.find('`');
    if (open == std::string::npos) return "";
    if (cell.compare(open, 2, "``") == 0) {
        std::string text = cell.substr(open + 2, cell.rfind("``") - open - 2);
        if (text.size() >= 2 && text.front() == ' ' && text.back() == ' ') text = text.substr(1, text.size() - 2);
        return text;
    }
    return cell.substr(open + 1, cell.find('`', open + 1) - open - 1);
}

TEST(ReadmeExamples, EveryPictureIsWhatItsMarkupDraws) {
    test::TempDir dir;
    int rows = 0;
    const std::regex row(R"(^\| (\w+) \| !\[\w+\]\((docs/render/\w+\.png)\) \|([^|]*)\|(.*)\|\s*$)");
    const std::regex colours(R"(^!\[Colours\]\((docs/render/\w+\.png)\) \((.*)\)\.$)");
    for (const std::string& line : ReadmeLines()) {
        std::smatch m;
        std::string picture, script, markup;
        if (std::regex_match(line, m, row)) {
            picture = m[2];
            script = CodeSpan(m[3]);
            markup = CodeSpan(m[4]);
        } else if (std::regex_match(line, m, colours)) {
            picture = m[1];
            markup = CodeSpan(m[2]);
        } else {
            continue;
        }
        SCOPED_TRACE(picture);
        ++rows;
        const std::string command = "wendra render --zoom 2 --width 300 " +
                                    (script.empty() ? std::string() : "--script " + script + " ") + "-- '" +
                                    std::regex_replace(markup, std::regex("'"), "'\\''") + "' drawn.png";
        int status = -1;
        EXPECT_EQ(RunInShell(command, dir.Path(), status), "");
        ASSERT_EQ(status, 0) << command;
        // The pictures were written by this program: the same pixels are the same bytes.
        EXPECT_TRUE(test::ReadFile(dir.File("drawn.png")) ==
                    test::ReadFile(std::string(WENDRA_SOURCE_DIR) + "/" + picture))
            << command;
    }
    EXPECT_EQ(rows, 12);
}

} // namespace
} // namespace wendra
