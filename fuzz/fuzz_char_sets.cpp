// Fuzz target: the export character-set list (EXPORT.GEG) and the character-set tables (.NTT)
// with their code charts.

#include "data/char_sets.h"
#include "platform/errors.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        wendra::ParseExportCharSets(text, "EXPORT.GEG");
    } catch (const wendra::WendraError&) {}
    try {
        const wendra::CharSetTable table = wendra::ParseCharSetTable(text, "FUZZ.NTT");
        for (const auto& row : table.Rows) (void)table.RowOf(row.Number);
    } catch (const wendra::WendraError&) {}
    try {
        wendra::ParseCharSetChart(text, "FUZZ.NTT");
    } catch (const wendra::WendraError&) {}
    return 0;
}
