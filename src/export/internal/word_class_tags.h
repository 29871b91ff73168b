#pragma once
// The word-class tags of a type B list ("dog [n]"): each translation of an Esperanto word is
// looked up in the target language's translation table, whose type and gender fields give the
// tag (English, French and Dutch have them).

#include "platform/database.h"
#include "script/char_num.h"

#include <span>
#include <string>

namespace wendra {
struct DataState;
}

namespace wendra::export_internal {

class WordClassTags {
public:
    // Opens the target's translation table; a table that cannot be opened is reported and ends
    // the program. `esperanto` is the Esperanto table, indexed by its entries.
    WordClassTags(DataState& data, const std::string& targetCode, Table& esperanto);

    // The translation line of an Esperanto word with the tag after each of its translations
    // (and the French "*" prefix); the line as it is when the word is not in the Esperanto table.
    CharText Tagged(std::span<const CharNum> esperantoWord, const CharText& line);

private:
    std::string target_;
    Table& esperanto_;
    Database db_;
    Table table_;
};

} // namespace wendra::export_internal
