#pragma once
// The filters of the export window: by the text of a word (descriptions, expressions,
// capitalised words) and, for Esperanto words, by their word class.

#include "script/char_num.h"

#include <span>

namespace wendra::export_internal {

struct TextFilters {
    bool Descr = false, Expr = false, Cap = false;
    bool Rejects(std::span<const CharNum> word) const;
};

struct ClassFilters {
    bool PropNoun = false, OrdNoun = false, Adjectives = false, Adverbs = false, Verbs = false, Others = false;
    bool Any() const { return PropNoun || OrdNoun || Adjectives || Adverbs || Verbs || Others; }
    // By the type and subtype of the word's record in the Esperanto table.
    bool Rejects(int t, int u) const;
};

} // namespace wendra::export_internal
