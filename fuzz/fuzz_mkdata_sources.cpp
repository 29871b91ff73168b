// Fuzz target for the readers of the dictionary sources mkdata builds from: any bytes as a
// curated word list, as a FreeDict index and article text, and as a transducer dump.

#include "mkdata/apertium.h"
#include "mkdata/freedict.h"
#include "mkdata/lexicon_source.h"
#include "mkdata/steps.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        mkdata::Lexicon lex;
        mkdata::ParseLexiconSource(text, "fuzz.lex", lex);
    } catch (const mkdata::MkdataError&) {
        // A mistake in the list is reported with its line; that is the expected outcome.
    }
    // The first line is the index, the rest the article text.
    std::size_t nl = text.find('\n');
    std::string index = text.substr(0, nl == std::string::npos ? text.size() : nl);
    std::string dict = nl == std::string::npos ? std::string() : text.substr(nl + 1);
    mkdata::ReadFreeDictArticles(index, dict);
    mkdata::ParseFreeDictArticle(text);
    mkdata::WalkTransducerText(text, nullptr, 10000);
    return 0;
}
