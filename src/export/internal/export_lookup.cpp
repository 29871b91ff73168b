#include "export/internal/export_lookup.h"

#include "data/dictionary_set.h"

namespace wendra::export_internal {

std::vector<CharText> ExportLookup::EsperantoWords(std::span<const CharNum> word) {
    LookupNationalWord(data_, set_, word);
    const ResultList& r = set_.Results;
    std::vector<CharText> out;
    for (int i = 1; i <= r.Stored(); ++i) out.push_back(r.ResultHeadwords[static_cast<std::size_t>(i)]);
    return out;
}

std::vector<ExportTranslation> ExportLookup::Translations(std::span<const CharNum> word) {
    LookupViaEsperanto(data_, set_, word);
    const ResultList& r = set_.Results;
    std::vector<ExportTranslation> out;
    for (int i = 1; i <= r.Stored(); ++i) {
        const CharText& esperanto = r.ResultHeadwords[static_cast<std::size_t>(i)];
        const CharText& t = r.ResultTranslations[static_cast<std::size_t>(i)];
        if (!PassesAmbiguityFilter(data_, set_, esperanto)) continue;
        out.push_back({esperanto, t, t.empty() || t[0] == kCharQuestionMark});
    }
    return out;
}

} // namespace wendra::export_internal
