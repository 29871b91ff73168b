/*
 * Runs the lttoolbox command-line programs and exchanges text with them through files in a scratch
 * folder. Generate and Analyse follow the same course: write one request a line, run lt-proc
 * through RunTool, read the answers back. The line position is the only link between request and
 * answer, so a request that the stream cannot carry is replaced by "-" rather than left out.
 * InvertAnalyser produces a generator file for Generate inside the caller's ScratchDir, which must
 * therefore live until that generator is no longer needed.
 */
#include "mkdata/lttoolbox.h"

#include "mkdata/steps.h"

#include "platform/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX leaves this declaration to the program. RunTool passes it on so that the child runs in the
// same environment.
extern char** environ;

namespace mkdata {

// Waits for the program to end, so its output files are complete on return. argv must not be
// empty, as its first element names the program.
void RunTool(const std::vector<std::string>& argv, const std::string& package) {
    // The spawn call wants writable char pointers, which the const argv cannot give. The pointers
    // in raw point into this copy, so it must stay unchanged until the call is made.
    std::vector<std::string> args = argv;
    std::vector<char*> raw;
    for (std::string& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With /dev/null as input, a program that tries to read sees the end at once instead of
    // waiting at the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Returns the error number itself rather than setting errno, hence strerror(rc) below.
    int rc = posix_spawnp(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw MkdataError("cannot run " + args[0] + " (install the Debian package " + package +
                          "): " + std::strerror(rc));
    int status = 0;
    // A signal can interrupt the wait; trying again keeps the status from being read before the
    // child has ended.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // The exit code has a meaning only after a normal exit, so WIFEXITED is tested first. A
    // program killed by a signal counts as failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw MkdataError(args[0] + " failed on " + args.back());
}

ScratchDir::ScratchDir() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "mkdata-XXXXXX").string();
    if (ec) pattern = "/tmp/mkdata-XXXXXX";
    // mkdtemp replaces the six X in place and creates the folder, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw MkdataError("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error_code form does not report a failed removal by throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> Generate(const std::string& genBin, const std::vector<std::string>& analyses,
                                  const std::string& package) {
    // Starts with "" for each analysis; the skipped cases below simply leave that value standing.
    std::vector<std::string> out(analyses.size());
    // Comes before the test for the file, so an empty list works without the package installed.
    if (analyses.empty()) return out;
    if (!wendra::IsRegularFile(genBin))
        throw MkdataError("the Apertium generator " + genBin + " is missing (install the Debian package " + package +
                          ")");
    ScratchDir dir;
    const std::string in = dir.Path() + "/in.txt", result = dir.Path() + "/out.txt";
    {
        // The enclosing block closes the stream, and so writes out its buffer, before lt-proc
        // opens the file.
        std::ofstream f(in, std::ios::binary);
        // One analysis a line; one that the stream format cannot carry asks for nothing.
        for (const std::string& a : analyses)
            f << '^' << (a.find_first_of("^$/\\\n") == std::string::npos ? a : std::string("-")) << "$\n";
        if (!f) throw MkdataError("cannot write " + in);
    }
    RunTool({"lt-proc", "-g", genBin, in, result}, "lttoolbox");
    std::ifstream f(result, std::ios::binary);
    std::string line;
    for (std::size_t i = 0; i < analyses.size() && std::getline(f, line); ++i) {
        // An unknown analysis comes back marked with "#" (or "*" / "@"); alternatives are split by "/".
        if (line.empty() || line[0] == '#' || line[0] == '*' || line[0] == '@') continue;
        // Here the answer belongs to the "-" written in place of the analysis, so it is dropped.
        if (analyses[i].find_first_of("^$/\\\n") != std::string::npos) continue;
        // Of the alternatives the first that stands alone: "la" rather than the elided "l'".
        std::size_t start = 0;
        // Fallback for when each alternative is elided. For "l'/la" it first gives "l'"; the loop
        // then passes over "l'", finds "la" and replaces it.
        out[i] = line.substr(0, line.find('/'));
        while (start <= line.size()) {
            std::size_t slash = line.find('/', start);
            std::string form = line.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            bool elided = form.ends_with("'") || form.ends_with("´") || form.ends_with("ʼ") || form.ends_with("’");
            if (!form.empty() && !elided) {
                out[i] = form;
                break;
            }
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
    }
    return out;
}

std::string InvertAnalyser(const std::string& morfBin, const ScratchDir& dir, const std::string& package) {
    if (!wendra::IsRegularFile(morfBin))
        throw MkdataError("the Apertium analyser " + morfBin + " is missing (install the Debian package " + package +
                          ")");
    // Shared by all calls, so several generators can lie in one folder without overwriting each
    // other, even when made from different threads.
    static std::atomic<int> counter{0};
    std::string out = dir.Path() + "/inverted" + std::to_string(counter++) + ".bin";
    RunTool({"lt-invert", morfBin, out}, "lttoolbox");
    return out;
}

} // namespace mkdata

namespace mkdata {

std::vector<std::vector<std::string>> Analyse(const std::string& morfBin, const std::vector<std::string>& words,
                                              const std::string& package) {
    std::vector<std::vector<std::string>> out(words.size());
    if (words.empty()) return out;
    if (!wendra::IsRegularFile(morfBin))
        throw MkdataError("the Apertium analyser " + morfBin + " is missing (install the Debian package " + package +
                          ")");
    ScratchDir dir;
    const std::string in = dir.Path() + "/in.txt", result = dir.Path() + "/out.txt";
    {
        std::ofstream f(in, std::ios::binary);
        // Square brackets are excluded here as well, because in the Apertium stream they enclose
        // formatting rather than text.
        for (const std::string& w : words) f << (w.find_first_of("^$/\\\n[]") == std::string::npos ? w : "-") << "\n";
        if (!f) throw MkdataError("cannot write " + in);
    }
    RunTool({"lt-proc", "-a", morfBin, in, result}, "lttoolbox");
    std::ifstream f(result, std::ios::binary);
    std::string line;
    for (std::size_t i = 0; i < words.size() && std::getline(f, line); ++i) {
        // "^vous/vous<prn><tn>.../vous<prn><pro>...$"; an unknown word has "*" as its analysis.
        if (line.size() < 2 || line.front() != '^' || line.back() != '$') continue;
        std::string body = line.substr(1, line.size() - 2);
        std::size_t slash = body.find('/');
        while (slash != std::string::npos) {
            std::size_t next = body.find('/', slash + 1);
            std::string a = body.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
            if (!a.empty() && a[0] != '*') out[i].push_back(a);
            slash = next;
        }
    }
    return out;
}

} // namespace mkdata
