/*
 * Looks a word up in the open set and reduces the result rows to what a list needs, keeping their
 * order and moving the texts out of the rows.
 */
#include "export/internal/export_lookup.h"

#include "data/data_state.h"
#include "data/dictionary_lookups.h"
#include "data/dictionary_set.h"

namespace wendra::export_internal {

std::vector<CharText> ExportLookup::EsperantoWords(std::span<const CharNum> word) {
    std::vector<CharText> out;
    for (ResultRow& row : LookupNationalWord(data_.Lookup, set_, word)) out.push_back(std::move(row.Headword));
    return out;
}

std::vector<ExportTranslation> ExportLookup::Translations(std::span<const CharNum> word) {
    std::vector<ExportTranslation> out;
    for (ResultRow& row : LookupViaEsperanto(data_.Lookup, set_, word)) {
        if (!PassesAmbiguityFilter(data_.Lookup, set_, row.Headword)) continue;
        // Worked out before the push below, which moves the translation away; the filter above
        // likewise needs the headword still in place.
        const bool notFound = row.Translation.empty() || IsNotFoundMark(row.Translation);
        out.push_back({std::move(row.Headword), std::move(row.Translation), notFound});
    }
    return out;
}

} // namespace wendra::export_internal
