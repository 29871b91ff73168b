/*
 * Turns one line of client input into a DictCommand, keeping no state between calls.
 * ParseDictCommand has SplitDictWords cut the line into words, chooses the kind by the upper-cased
 * first word and checks the number of words before it fills Args. Malformed input is reported
 * through the kind, so the caller has a single result to look at.
 */
#include "server/dict_command.h"

#include <algorithm>
#include <cctype>

namespace wendra {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Upper(std::string_view s) {
    std::string u(s);
    // toupper is undefined for a negative char, so bytes from 0x80 up must go in as unsigned char.
    std::transform(u.begin(), u.end(), u.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return u;
}

DictCommand With(DictCommandKind kind, std::vector<std::string> args = {}) { return {kind, std::move(args)}; }

} // namespace

bool SplitDictWords(std::string_view line, std::vector<std::string>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) break;
        std::string word;
        char quote = 0;
        // A word runs to the next blank outside quotes; quotes may open and close within it.
        while (i < line.size() && (quote || !IsBlank(line[i]))) {
            const char c = line[i++];
            // Tested before the quotes, so an escaped quote neither opens nor closes one and an
            // escaped blank stays in the word. A backslash that ends the line is dropped.
            if (c == '\\') {
                if (i < line.size()) word += line[i++];
            } else if (quote && c == quote) {
                quote = 0;
            } else if (!quote && (c == '"' || c == '\'')) {
                quote = c;
            } else {
                word += c;
            }
        }
        if (quote) return false;
        // An empty pair of quotes still makes a word: DEFINE x "" counts three words and passes
        // with an empty second argument.
        words.push_back(std::move(word));
    }
    return true;
}

DictCommand ParseDictCommand(std::string_view line) {
    std::vector<std::string> w;
    // An open quote gives BadParams even when the first word names no command.
    if (!SplitDictWords(line, w)) return With(DictCommandKind::BadParams);
    if (w.empty()) return With(DictCommandKind::Empty);
    const std::string name = Upper(w[0]);
    const std::size_t n = w.size();
    // The count includes the command name: DEFINE wants 3, which leaves 2 in Args.
    auto exactly = [&](std::size_t count, DictCommandKind kind) {
        if (n != count) return With(DictCommandKind::BadParams);
        return With(kind, std::vector<std::string>(w.begin() + 1, w.end()));
    };
    if (name == "DEFINE") return exactly(3, DictCommandKind::Define);
    if (name == "MATCH") return exactly(4, DictCommandKind::Match);
    if (name == "SHOW") {
        if (n < 2) return With(DictCommandKind::BadParams);
        const std::string what = Upper(w[1]);
        auto bare = [&](DictCommandKind kind) { return With(n == 2 ? kind : DictCommandKind::BadParams); };
        if (what == "DB" || what == "DATABASES") return bare(DictCommandKind::ShowDatabases);
        if (what == "STRAT" || what == "STRATEGIES") return bare(DictCommandKind::ShowStrategies);
        if (what == "SERVER") return bare(DictCommandKind::ShowServer);
        if (what == "INFO") {
            if (n != 3) return With(DictCommandKind::BadParams);
            return With(DictCommandKind::ShowInfo, {w[2]});
        }
        return With(DictCommandKind::BadParams);
    }
    if (name == "CLIENT") {
        if (n < 2) return With(DictCommandKind::BadParams);
        std::string text;
        // The words are joined by one blank each, so quotes and runs of blanks between words are
        // lost.
        for (std::size_t i = 1; i < n; ++i) text += (i > 1 ? " " : "") + w[i];
        return With(DictCommandKind::Client, {text});
    }
    if (name == "STATUS") return exactly(1, DictCommandKind::Status);
    if (name == "HELP") return exactly(1, DictCommandKind::Help);
    if (name == "QUIT") return exactly(1, DictCommandKind::Quit);
    if (name == "OPTION") {
        if (n == 2 && Upper(w[1]) == "MIME") return With(DictCommandKind::OptionMime);
        return With(DictCommandKind::BadParams);
    }
    // The parameters are not counted here, so these give Auth whatever follows the name.
    if (name == "AUTH" || name == "SASLAUTH" || name == "SASLRESP") return With(DictCommandKind::Auth);
    return With(DictCommandKind::Unknown);
}

} // namespace wendra
