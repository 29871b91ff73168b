// Fuzz target for the markup conversions and the glyph record decoder: any bytes read as markup
// in every script, converted back from Western text, and decoded as a glyph record.

#include "data/languages.h"
#include "script/glyph_record.h"
#include "script/internal/markup_reader.h"
#include "script/markup.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int script = 1; script <= wendra::kScriptCount; ++script) {
        wendra::MarkupReader reader(script);
        for (std::size_t pos = 0; pos < text.size();) reader.Next(text, pos);
    }
    wendra::TextToMarkup(text);
    wendra::DecodeGlyphRecord(std::span(data, size));
    return 0;
}
