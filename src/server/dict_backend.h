#pragma once
// What the DICT server answers from: its databases, their definitions of a word and the words
// that match one. The server's protocol (dict_session.h) speaks to it alone, so that the
// protocol runs over the lookup (lookup_backend.h) or over a table in a test. Each worker of
// the server has a backend of its own; a backend is used by one thread at a time.

#include <cstddef>
#include <string>
#include <vector>

namespace wendra {

struct DictDatabaseInfo {
    std::string Name;        // "nl-en"
    std::string Description; // "Dutch-English"
};

// The strategies of MATCH.
enum class MatchStrategy { Exact, Prefix, Suffix, Substring, Pattern, Spelling };

struct DictDefinition {
    std::string Word; // the word as found
    std::string Text; // lines separated by '\n', without a final one
};

class DictBackend {
public:
    virtual ~DictBackend() = default;
    // The databases, in the order of SHOW DB and of a search of all ("*", "!").
    virtual const std::vector<DictDatabaseInfo>& Databases() const = 0;
    // The text of SHOW INFO of database `db` (an index into Databases()).
    virtual std::string Info(std::size_t db) = 0;
    // The definitions of `word` in database `db`; none when it has none.
    virtual std::vector<DictDefinition> Define(std::size_t db, const std::string& word) = 0;
    // The words of database `db` that match `word` by `strategy`, at most `limit`.
    virtual std::vector<std::string> Match(std::size_t db, MatchStrategy strategy, const std::string& word,
                                           std::size_t limit) = 0;
};

} // namespace wendra
