/*
 * Decides which words an export leaves out, through two independent groups of switches: one looks
 * at a word's characters, the other at its type and subtype. In each group a single matching
 * switch is enough to reject.
 */
#include "export/internal/export_filters.h"

#include "script/output_conversion.h"

namespace wendra::export_internal {

bool TextFilters::Rejects(std::span<const CharNum> word) const {
    if (Descr && !word.empty() && word[0] == kCharLessThan) return true;
    if (Expr) {
        // Trailing blanks are ignored and the scan starts at 1, so "word " passes while "two
        // words" is rejected.
        std::size_t len = word.size();
        while (len > 0 && word[len - 1] == kCharBlank) --len;
        for (std::size_t i = 1; i < len; ++i)
            if (word[i] == kCharBlank) return true;
        for (std::size_t i = 0; i + 2 < word.size(); ++i)
            if (word[i] == kCharFullStop && word[i + 1] == kCharFullStop && word[i + 2] == kCharFullStop) return true;
    }
    if (Cap)
        for (CharNum n : word)
            if (IsCapital(n)) return true;
    return false;
}

bool ClassFilters::Rejects(int t, int u) const {
    if (PropNoun && t == 0 && u == 0) return true;
    if (OrdNoun && t == 0 && u == 1) return true;
    if (Verbs && t == 3) return true;
    if (Adjectives && t == 1) return true;
    if (Adverbs && t == 2) return true;
    if (Others && (t < 0 || t > 3)) return true;
    return false;
}

} // namespace wendra::export_internal
