/*
 * Takes the program's command line apart and sends it one of three ways: help and version are
 * answered here, --send and a line without a command go to the hooks passed in by the caller, and
 * other words are looked up in a table of commands. Leading --data-dir options are removed first;
 * their value reaches a command as an extra first argument and a hook through the environment
 * variable WDR. The same table supplies the usage text. A status returned by a command passes
 * through a last check of standard output, which can replace it with 3.
 */
#include "app/cli.h"

#include "app/export_command.h"
#include "app/languages_command.h"
#include "app/lookup_command.h"
#include "app/render_command.h"
#include "app/serve_command.h"
#include "app/userdict_command.h"
#include "platform/environment.h"
#include "platform/version.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <optional>

namespace wendra {

namespace {

// The status of a run that wrote to standard output: 3 when the output could not be written.
int WithOutputStatus(int status) {
    // The flush brings out a failure on text still in the buffer, such as a full disk; ferror
    // remembers one from an earlier write. Either replaces the command's own status, even an error
    // status.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "wendra: could not write the output: %s\n", std::strerror(errno));
        return 3;
    }
    return status;
}

} // namespace

// A Name is the whole synopsis. Up to its first space it is the word that selects the command,
// "export" in "export FROM TO [...] OUT"; in full it is the usage line. The first match runs, so
// these words must differ, and the order here is the order in the help.
std::vector<CliCommand> CliCommands() {
    std::vector<CliCommand> commands;
    commands.push_back(RenderCommand());
    commands.push_back({"lookup [--json] [--forms] [--remarks] [--output latin|phonetic] [--limit N] FROM TO WORD...",
                        "look words up; a WORD with ? or * is a pattern, - reads words from standard input\n"
                        "           (exit 0 when a word got a translation)",
                        [](const std::vector<std::string>& args) {
                            SystemEnvironment env;
                            std::string out, err;
                            // The results first, then what was said about them, also where both
                            // streams go to one pipe.
                            auto print = [&] {
                                // Errors wait until standard output has been flushed, which keeps
                                // the order on a shared pipe. Clearing both strings lets print run
                                // repeatedly without showing any text twice.
                                std::fwrite(out.data(), 1, out.size(), stdout);
                                std::fflush(stdout);
                                std::fwrite(err.data(), 1, err.size(), stderr);
                                out.clear();
                                err.clear();
                            };
                            // The process ends with the lookup: the open dictionary is left
                            // for the system to close. The output goes out word by word.
                            int status = RunLookupCommand(
                                args, env, out, err,
                                [&](int done) {
                                    // _Exit runs no destructors and flushes no stdio buffers, so
                                    // whatever is pending must go out first: print writes the
                                    // remaining text, WithOutputStatus flushes standard output and
                                    // settles the status, and standard error is flushed last.
                                    print();
                                    done = WithOutputStatus(done);
                                    std::fflush(stderr);
                                    std::_Exit(done);
                                },
                                [&](std::string&, std::string&) { print(); });
                            // Reached when RunLookupCommand returns instead of ending the process
                            // through the callback above; writes what is still gathered, or
                            // nothing if both strings are empty.
                            print();
                            return status;
                        }});
    commands.push_back(LanguagesCommand());
    commands.push_back({"export FROM TO [...] OUT",
                        "write a word list, or a StarDict, dictd or CSV dictionary (wendra export --help)",
                        [](const std::vector<std::string>& args) {
                            SystemEnvironment env;
                            std::string out, err;
                            // The help text goes to out because a pointer to it is passed; with a
                            // null pointer it would land in err. Flushing and checking standard
                            // output is left to RunGuarded.
                            int status = RunExportCommand(args, env, err, &out);
                            std::fwrite(out.data(), 1, out.size(), stdout);
                            std::fwrite(err.data(), 1, err.size(), stderr);
                            return status;
                        }});
    commands.push_back({"serve [--listen ADDR:PORT] [--port N]", "a DICT server over the dictionaries (RFC 2229)",
                        [](const std::vector<std::string>& args) {
                            SystemEnvironment env;
                            std::string out, err;
                            // Text placed in out and err appears only after RunServeCommand has
                            // returned.
                            const int status = RunServeCommand(args, env, out, err);
                            std::fwrite(out.data(), 1, out.size(), stdout);
                            std::fwrite(err.data(), 1, err.size(), stderr);
                            return status;
                        }});
    commands.push_back({"userdict import|export LANG FILE",
                        "bring words into a user dictionary, or write it out (wendra userdict --help)",
                        [](const std::vector<std::string>& args) {
                            SystemEnvironment env;
                            std::string out, err;
                            int status = RunUserDictCommand(args, env, out, err);
                            std::fwrite(out.data(), 1, out.size(), stdout);
                            std::fwrite(err.data(), 1, err.size(), stderr);
                            return status;
                        }});
    return commands;
}

namespace {

// The caller picks the stream: standard output when help was asked for, standard error after a
// mistake, so that a script reading the output does not take the usage text for results.
void PrintUsage(const std::vector<CliCommand>& commands, std::FILE* to) {
    std::fprintf(to, "usage: wendra                      start the dictionary\n"
                     "       wendra --send COMMAND       send an execute command (\"OpenDict;NL;EN\", \"Run\")\n"
                     "       wendra --version | -V       print the version\n"
                     "       wendra --help | -h          print this help\n"
                     "       wendra --data-dir DIR ...   use the data installation in DIR instead of WDR's\n");
    for (const auto& c : commands)
        std::fprintf(to, "       wendra %s\n           %s\n", c.Name.c_str(), c.Summary.c_str());
    std::fprintf(to, "Each command takes --help; \"--\" ends the options.\n"
                     "Exit status: 0 when at least one word got a translation in the target language (lookup)\n"
                     "or the work was done, 1 when nothing was found or done, 2 for a usage or installation\n"
                     "error or another failure (memory running out), 3 when the output could not be written.\n");
}

// Runs a command; an exception it lets through (memory running out, above all) ends it with a
// message instead of an abort.
// A --data-dir given before the command goes to it as its own first option.
int RunGuarded(const CliCommand& command, int first, int argc, char** argv, const std::optional<std::string>& dataDir) {
    // A Name without a space is taken whole, since find then gives npos.
    const std::string name = command.Name.substr(0, command.Name.find(' '));
    try {
        std::vector<std::string> args(argv + first + 1, argv + argc);
        // In front, the option comes before any "--" among the arguments, and a --data-dir given
        // after the command still wins where the last one counts, as in CommandDataDir. With
        // "wendra --data-dir D export NL EN out", first is 3 and args becomes "--data-dir=D",
        // "NL", "EN", "out".
        if (dataDir) args.insert(args.begin(), "--data-dir=" + *dataDir);
        return WithOutputStatus(command.Run(args));
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so its handler has to stand first.
        std::fprintf(stderr, "wendra %s: not enough memory\n", name.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wendra %s: %s\n", name.c_str(), e.what());
    }
    // A failure, not "nothing found" (1): the status of an error.
    return 2;
}

} // namespace

int RunCommandLine(int argc, char** argv, const CommandLineHooks& hooks) {
    auto commands = CliCommands();
    int first = 1;
    // A --data-dir before the command counts for the command and for the desktop program.
    std::optional<std::string> dataDir;
    // Repeated options are allowed and the last value stays; the first other word ends the loop.
    while (first < argc) {
        const std::string option = argv[first];
        if (option == "--data-dir") {
            if (first + 1 >= argc) {
                std::fprintf(stderr, "wendra: --data-dir needs a value\n");
                return 2;
            }
            // The next word is the value whatever it looks like: "--data-dir --help" names a
            // directory "--help".
            dataDir = argv[first + 1];
            first += 2;
        } else if (option.starts_with("--data-dir=")) {
            dataDir = option.substr(std::strlen("--data-dir="));
            ++first;
        } else {
            break;
        }
    }
    // The desktop program and the one --send starts find their data through WDR.
    auto exportDataDir = [&] {
        // The hooks receive argv unchanged. Without the option, a WDR already set is left alone.
        if (dataDir) ::setenv("WDR", dataDir->c_str(), 1);
    };
    const int leading = first; // where the options end unless "--" ends them
    if (first < argc) {
        const std::string option = argv[first];
        if (option == "--help" || option == "-h") {
            PrintUsage(commands, stdout);
            return WithOutputStatus(0);
        }
        if (option == "--version" || option == "-V") {
            std::printf("wendra %s\n", kProgramVersion);
            return WithOutputStatus(0);
        }
        if (option == "--send") {
            if (first + 1 >= argc) {
                std::fprintf(stderr, "wendra: --send needs a command text\n");
                return 2;
            }
            // Calling an empty std::function would throw, so a missing hook is reported here.
            if (!hooks.SendCommand) {
                std::fprintf(stderr, "wendra: this build has no desktop program to send commands to\n");
                return 2;
            }
            exportDataDir();
            return hooks.SendCommand(argv[first + 1], argc, argv);
        }
        // Moves first past leading, so the next word can only be a command: "wendra -- --help"
        // reports an unknown command, not an option. A lone "--" leaves no word and starts the
        // desktop.
        if (option == "--") ++first;
    }
    if (first < argc) {
        const std::string word = argv[first];
        for (const auto& c : commands) {
            // The whole word must match; abbreviations such as "look" are refused.
            if (c.Name.substr(0, c.Name.find(' ')) == word) return RunGuarded(c, first, argc, argv, dataDir);
        }
        // Anything else is a usage error; it never starts the desktop.
        if (first == leading && word.starts_with('-'))
            std::fprintf(stderr, "wendra: unknown option \"%s\"\n", word.c_str());
        else
            std::fprintf(stderr, "wendra: unknown command \"%s\"\n", word.c_str());
        PrintUsage(commands, stderr);
        return 2;
    }
    // Only --data-dir options and perhaps a "--" were given.
    if (!hooks.RunDesktop) {
        std::fprintf(stderr, "wendra: this build has no desktop program (built without the Qt front end)\n");
        return 2;
    }
    exportDataDir();
    return hooks.RunDesktop(argc, argv);
}

} // namespace wendra
