// Fuzz target for the DICT server's command reading: any bytes, as lines, read as commands and
// answered by a session over a small word list in memory, which also runs every match
// strategy on the words the lines carry. Every answer must be whole lines ending in CR LF.

#include "server/dict_command.h"
#include "server/dict_session.h"
#include "server/word_match.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class ListBackend : public wendra::DictBackend {
public:
    ListBackend() {
        for (const char* w : {"huis", "Huis", "huisje", "hond",
                              "\xC4\x89"
                              "evalo",
                              ".punt", "d\xC3\xB6m"})
            words_.Add(w);
    }
    const std::vector<wendra::DictDatabaseInfo>& Databases() const override { return dbs_; }
    std::string Info(std::size_t db) override { return dbs_[db].Name + "\n.\n"; }
    std::vector<wendra::DictDefinition> Define(std::size_t, const std::string& word) override {
        if (wendra::MatchWords(words_, wendra::MatchStrategy::Exact, word, 1).empty()) return {};
        return {{word, word + "\n." + word + "\r\n\t" + word}};
    }
    std::vector<std::string> Match(std::size_t, wendra::MatchStrategy strategy, const std::string& word,
                                   std::size_t limit) override {
        return wendra::MatchWords(words_, strategy, word, limit);
    }

private:
    std::vector<wendra::DictDatabaseInfo> dbs_ = {{"nl-en", "Dutch-English"}, {"places", "Place names"}};
    wendra::WordList words_;
};

// Whole lines: every line feed comes after a carriage return, and the text ends with one.
void CheckLines(const std::string& answer) {
    for (std::size_t i = 0; i < answer.size(); ++i)
        if (answer[i] == '\n' && (i == 0 || answer[i - 1] != '\r')) __builtin_trap();
    if (!answer.empty() && !answer.ends_with("\r\n")) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ListBackend backend;
    wendra::DictServerStats stats;
    wendra::DictSession session(backend, stats, "fuzz", "<1@fuzz>");
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const wendra::DictCommand command = wendra::ParseDictCommand(line);
        std::string answer;
        session.Answer(line, answer);
        CheckLines(answer);
        if (command.Kind != wendra::DictCommandKind::Empty && answer.empty()) __builtin_trap();
        for (const std::string& word : command.Args) {
            if (!wendra::IsValidUtf8(word)) continue;
            wendra::EditDistance(wendra::FoldedCodePoints(word), U"huis", 2);
            wendra::PatternFits(U"huisje", wendra::FoldedCodePoints(word));
        }
        start = end + 1;
    }
    return 0;
}
