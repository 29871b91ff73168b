#pragma once
// The commands of the DICT protocol (RFC 2229) as a client sends them: one line of words
// separated by spaces or tabs, each word bare or in double or single quotes, a backslash
// taking the next character literally. Command names are case-insensitive.

#include <string>
#include <string_view>
#include <vector>

namespace wendra {

enum class DictCommandKind {
    Empty, // a blank line: no answer
    Define,
    Match,
    ShowDatabases,
    ShowStrategies,
    ShowInfo,
    ShowServer,
    Client,
    Status,
    Help,
    OptionMime,
    Quit,
    Auth,     // known to the protocol, not offered here (502)
    Unknown,  // 500
    BadParams // a known command with the wrong parameters (501)
};

struct DictCommand {
    DictCommandKind Kind = DictCommandKind::Unknown;
    // DEFINE: database, word. MATCH: database, strategy, word. SHOW INFO: database.
    // CLIENT: the client's text.
    std::vector<std::string> Args;
};

// The words of a command line (without its line end). False when a quote is left open.
bool SplitDictWords(std::string_view line, std::vector<std::string>& words);

// Reads one command line (without its line end).
DictCommand ParseDictCommand(std::string_view line);

} // namespace wendra
