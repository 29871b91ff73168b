#pragma once
// The tables of forms under a definition: the Esperanto headword's and, where the target
// language inflects, each translation's, as lines of text.

#include "entry/inflection_table.h"
#include "lookup/dict_tables.h"
#include "script/char_num.h"

#include <optional>
#include <string>
#include <vector>

namespace wendra {

class Database;
struct ScriptState;
struct TranslationClass;

struct FormsText {
    std::string Word;     // the word in UTF-8
    std::string Language; // its code
    std::vector<std::string> Lines;
};

// The table of forms of a word of a language with tables (Dutch, French, English) from its
// language database; nullopt for a language without tables and a word that has nothing beyond
// itself.
std::optional<InflectionTable> NationalInflectionTable(const std::string& code, Database& db, const std::string& markup,
                                                       const TranslationClass& c);

// The tables of result `head` with translation line `line` into `targetCode`; none for a
// headword without an entry. Lines left blank by a table are kept with `keepBlankLines`, else
// left out. A damaged record raises WendraError.
std::vector<FormsText> FormsOf(ScriptState& script, const std::string& targetCode, DictTables& tables,
                               const CharText& head, const CharText& line, bool keepBlankLines = false);

} // namespace wendra
