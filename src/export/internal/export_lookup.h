#pragma once
// The dictionary lookups of an export, in one place: the results of one word of the source
// language, as the list writes them.

#include "script/char_num.h"

#include <span>
#include <vector>

namespace wendra {
struct DataState;
struct DictionarySet;
} // namespace wendra

namespace wendra::export_internal {

// One translation of a word through Esperanto.
struct ExportTranslation {
    CharText Esperanto;   // the Esperanto headword
    CharText Translation; // its translation; "?" when it has none
    bool NotFound = false;
};

class ExportLookup {
public:
    // `set` is open for the language pair of the export.
    ExportLookup(DataState& data, DictionarySet& set) : data_(data), set_(set) {}

    // The Esperanto headwords of a word.
    std::vector<CharText> EsperantoWords(std::span<const CharNum> word);
    // The word's translations through Esperanto whose Esperanto headword passes the ambiguity
    // filter, in the order of the results.
    std::vector<ExportTranslation> Translations(std::span<const CharNum> word);

private:
    DataState& data_;
    DictionarySet& set_;
};

} // namespace wendra::export_internal
