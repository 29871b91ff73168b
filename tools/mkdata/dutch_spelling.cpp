#include "mkdata/dutch_spelling.h"

namespace mkdata {

std::string WithIjLetters(std::string_view text, bool* changed) {
    std::string out;
    out.reserve(text.size());
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // U+0132 and U+0133 are C4 B2 and C4 B3 in UTF-8.
        if (text[i] == '\xC4' && i + 1 < text.size() && (text[i + 1] == '\xB2' || text[i + 1] == '\xB3')) {
            out += text[i + 1] == '\xB2' ? "IJ" : "ij";
            ++i;
            any = true;
            continue;
        }
        out += text[i];
    }
    if (changed) *changed = any;
    return out;
}

} // namespace mkdata
