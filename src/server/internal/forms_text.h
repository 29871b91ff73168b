#pragma once
// The tables of forms under a definition: the Esperanto headword's and, where the target
// language inflects, each translation's, as lines of text.

#include "lookup/dict_tables.h"
#include "script/char_num.h"

#include <string>
#include <vector>

namespace wendra {

struct ScriptState;

struct FormsText {
    std::string Word;     // the word in UTF-8
    std::string Language; // its code
    std::vector<std::string> Lines;
};

// The tables of result `head` with translation line `line` into `targetCode`; none for a
// headword without an entry. A damaged record raises WendraError.
std::vector<FormsText> FormsOf(ScriptState& script, const std::string& targetCode, DictTables& tables,
                               const CharText& head, const CharText& line);

} // namespace wendra
