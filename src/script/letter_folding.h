#pragma once
// The letter case and the marks of character numbers, through utf8proc on the Unicode values
// of the master list: a capital and its small letter, and a letter without its marks (é gives
// e, ά gives α, a final sigma σ), each mapped back to the numbers of the script.

#include "script/char_num.h"

#include <cstdint>
#include <span>
#include <vector>

namespace wendra {

struct ScriptState;

class LetterFolding {
public:
    // The numbers of `script` (the Irish letters have numbers of their own) with their Unicode
    // values, read from the master list; numbers it gives no value fold to themselves.
    LetterFolding(ScriptState& state, int script);

    CharNum Small(CharNum c) const { return At(small_, c); }
    CharNum Capital(CharNum c) const { return At(capital_, c); }
    // Small and without marks.
    CharNum Bare(CharNum c) const { return At(bare_, c); }
    bool HasCase(CharNum c) const { return Small(c) != c || Capital(c) != c; }

    // The word with every letter small (a Greek sigma that ends a word after a letter as the
    // final sigma), and capitalised: its first letter capital, the others small.
    CharText SmallWord(std::span<const CharNum> word) const;
    CharText CapitalisedWord(std::span<const CharNum> word) const;

private:
    static CharNum At(const std::vector<CharNum>& table, CharNum c) {
        const auto i = static_cast<std::uint16_t>(c);
        return i < table.size() ? table[i] : c;
    }
    std::vector<CharNum> small_, capital_, bare_;
    CharNum smallSigma_ = 0, finalSigma_ = 0;
};

} // namespace wendra
