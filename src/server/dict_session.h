#pragma once
// One client's conversation in the DICT protocol (RFC 2229): the banner, then an answer to each
// command line, with the protocol's status codes, text lines ending in CR LF, and a leading dot
// doubled in the text of an answer. Answers are UTF-8.

#include "server/dict_backend.h"
#include "server/dict_command.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace wendra {

// Figures the whole server shares: shown by STATUS.
struct DictServerStats {
    std::atomic<std::int64_t> Connections{0};      // open now
    std::atomic<std::int64_t> TotalConnections{0}; // since the start
    std::atomic<std::int64_t> Commands{0};
    std::int64_t StartTime = 0; // seconds since the epoch
};

// The most matches a MATCH gives per database and in all, which bounds an answer.
inline constexpr std::size_t kMaxMatchesPerDatabase = 1000;
inline constexpr std::size_t kMaxMatches = 5000;
// The most characters (code points) of a word a DEFINE or MATCH looks at.
inline constexpr std::size_t kMaxWordChars = 60;

// The strategy named `name` ("." the default), or false when there is none of that name.
bool StrategyNamed(std::string_view name, MatchStrategy& strategy);

// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

class DictSession {
public:
    DictSession(DictBackend& backend, DictServerStats& stats, std::string host, std::string messageId)
        : backend_(backend), stats_(stats), host_(std::move(host)), messageId_(std::move(messageId)) {}

    // The banner sent when the client connects (status 220).
    std::string Banner() const;
    // Appends the answer to one command line (without its line end) to `out`. A backend that
    // fails (throws) gets status 420 for that command.
    void Answer(std::string_view line, std::string& out);
    // True once QUIT was answered: the connection closes when the answer is sent.
    bool Quitting() const { return quitting_; }

private:
    void Run(const DictCommand& command, std::string& out);
    void Define(const std::string& database, const std::string& word, std::string& out);
    void Match(const std::string& database, const std::string& strategy, const std::string& word, std::string& out);
    void ShowDatabases(std::string& out);
    void ShowStrategies(std::string& out);
    void ShowInfo(const std::string& database, std::string& out);
    void ShowServer(std::string& out);
    void Status(std::string& out);
    void Help(std::string& out);
    // The index of the database named `name` (compared without regard to case), or -1.
    long DatabaseIndex(const std::string& name) const;

    DictBackend& backend_;
    DictServerStats& stats_;
    std::string host_;
    std::string messageId_;
    std::string client_;
    bool mime_ = false;
    bool quitting_ = false;
};

// Appends `text` as the lines of a text answer: each line ends in CR LF, a line beginning
// with a dot gets a second one, a control character but the tab becomes a blank; then the
// closing line ".".
void AppendTextBody(std::string_view text, std::string& out);
// A word quoted for a status or match line: in double quotes, with '"' and '\' escaped.
std::string QuotedWord(std::string_view word);

} // namespace wendra
