#pragma once
// The remarks of one language's translations (where a translation came from, a note on its
// use) for a tab-separated list: read once for the whole export from the language's
// translation table and the Esperanto table, so that the list costs no database seek per
// entry. A translation's remark is found as the lookup finds it: under the number of its
// Esperanto headword and its key.

#include "script/char_num.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace wendra {
struct DataState;
class Database;
class Table;
} // namespace wendra

namespace wendra::export_internal {

class TranslationRemarks {
public:
    // Reads the remarks of the language `code` and the entry numbers of `esperantoDb`. A
    // language without a database or translation table, or one that cannot be read, has none:
    // the list is then written with an empty remarks column.
    void Read(DataState& data, Database& esperantoDb, const std::string& code);

    // Adds to `out` the remark of each translation of `line` (split as the lookup splits a
    // line) under the Esperanto headword `esperanto`, an empty text for one without.
    void Add(std::span<const CharNum> esperanto, const CharText& line, std::vector<CharText>& out) const;

private:
    struct Remark {
        std::string Key; // the translation's key (XEntry)
        std::string Opm;
    };
    using Remarks = std::vector<Remark>;
    void ReadTranslations(Table& table, std::unordered_map<std::int64_t, Remarks>& byNumber);
    void ReadEsperantoWords(Table& table, std::unordered_map<std::int64_t, Remarks>& byNumber);

    std::string code_;
    std::unordered_map<std::string, Remarks> byWord_; // by the letters of the Esperanto headword
};

} // namespace wendra::export_internal
