#include "app/command_options.h"

#include "app/main_win.h"
#include "platform/environment.h"

namespace wendra {

namespace {

// The name of option `code` for a message: "--output" or "-o".
std::string OptionName(int code, const option* longOptions) {
    for (const option* o = longOptions; o->name; ++o)
        if (!o->flag && o->val == code) return std::string("--") + o->name;
    return std::string("-") + static_cast<char>(code);
}

} // namespace

CommandOptions ReadCommandOptions(const std::string& command, const std::vector<std::string>& args,
                                  const char* shortOptions, const option* longOptions) {
    CommandOptions result;
    std::vector<std::string> words;
    words.reserve(args.size() + 1);
    words.push_back("wendra " + command);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // A leading '-' hands the operands over in order (code 1), so that options may follow them
    // even with POSIXLY_CORRECT set; ':' tells a missing value from an unknown option.
    const std::string optstring = std::string("-:") + shortOptions;
    const int argc = static_cast<int>(words.size());
    opterr = 0;
    optind = 0; // starts over: the commands may be read more than once in one process
    int code;
    while ((code = getopt_long(argc, argv.data(), optstring.c_str(), longOptions, nullptr)) != -1) {
        if (code == '?' || code == ':') {
            const std::string word = optind >= 1 && optind <= argc ? argv[static_cast<std::size_t>(optind - 1)] : "";
            if (code == ':')
                result.Error =
                    "wendra " + command + ": " + (optopt ? OptionName(optopt, longOptions) : word) + " needs a value";
            else if (optopt && !word.starts_with("--"))
                result.Error = "wendra " + command + ": unknown option \"-" + static_cast<char>(optopt) + "\"";
            else
                result.Error = "wendra " + command + ": unknown option \"" + word + "\"";
            break;
        }
        if (code == 1)
            result.Operands.push_back(optarg);
        else
            result.Options.emplace_back(code, optarg ? optarg : "");
    }
    if (result.Error.empty())
        for (int i = optind; i < argc; ++i) result.Operands.push_back(argv[static_cast<std::size_t>(i)]);
    return result;
}

std::string CommandDataDir(const CommandOptions& read, const Environment& env) {
    std::string dir = env.Get("WDR");
    for (const auto& [code, value] : read.Options)
        if (code == kDataDirOption) dir = value;
    return DataDirFrom(dir, env.ProgramDir());
}

} // namespace wendra
