// Fuzz target for the markup conversions, the glyph record decoder and the notes-file reader: any
// bytes read as markup in every script, converted back from Western text, decoded as a glyph
// record and read as the facts of a language's notes file.

#include "data/language_notes.h"
#include "data/languages.h"
#include "platform/errors.h"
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
    try {
        wendra::ParseLanguageNotes(text, "fuzz.INF");
    } catch (const wendra::WendraError&) {
        // A damaged notes file is reported; that is the expected outcome.
    }
    return 0;
}
