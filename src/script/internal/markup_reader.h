#pragma once
// Reads a markup text character by character: the escape "\" with a script letter (a small
// letter starts a marked run), the accent prefixes (only in Latin, Greek, Irish and phonetic
// script), the literal "|", "#" with a five-digit character number, and the conversion of
// everything else in the current script.

#include "script/char_num.h"

#include <cstddef>
#include <string_view>

namespace wendra {

class MarkupReader {
public:
    struct Item {
        CharNum Char = kCharNotFound; // kCharNotFound when the markup character gives no character
        bool Marked = false;          // inside a marked run
    };

    explicit MarkupReader(int script) : script_(script) {}

    // Reads from text[pos] on and moves pos past what it read.
    Item Next(std::string_view text, std::size_t& pos);
    int Script() const { return script_; }

private:
    int script_;
    bool marked_ = false;
    int accentKind_ = 0;
    bool escape_ = false;
    bool literal_ = false;
    bool quote_ = false;
};

} // namespace wendra
