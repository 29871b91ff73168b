#include "script/letter_folding.h"

#include "script/char_info.h"
#include "script/script_state.h"
#include "script/scripts.h"

#include <utf8proc.h>

#include <unordered_map>

namespace wendra {

namespace {

// The letters with a case and marks are numbered below this; higher numbers fold to themselves.
constexpr CharNum kHighestFolded = 4096;
constexpr std::uint32_t kSmallSigma = 0x3C3, kFinalSigma = 0x3C2;

// The code point of a letter without its marks, small: the first of its decomposition when the
// rest are marks that utf8proc strips; `u` itself when it does not come apart so.
std::uint32_t BareOf(std::uint32_t u) {
    utf8proc_int32_t out[8];
    int last = 0;
    const utf8proc_ssize_t n = utf8proc_decompose_char(
        static_cast<utf8proc_int32_t>(u), out, 8,
        static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK | UTF8PROC_CASEFOLD), &last);
    if (n != 1) return static_cast<std::uint32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(u)));
    return static_cast<std::uint32_t>(out[0]);
}

} // namespace

LetterFolding::LetterFolding(ScriptState& state, int script) {
    std::vector<std::uint32_t> values(kHighestFolded + 1, 0);
    // The number of each value in the script: the smallest, or for Irish its own letter's.
    std::unordered_map<std::uint32_t, CharNum> numberOf;
    for (CharNum n = 1; n <= kHighestFolded; ++n) {
        const auto v = UnicodeValue(state.S, state.Chars, n);
        if (!v) continue;
        values[static_cast<std::size_t>(n)] = *v;
        const bool irish = n >= kCharIrishFirst && n <= kCharIrishLast;
        auto [it, added] = numberOf.emplace(*v, n);
        if (!added && script == kScriptIrish && irish &&
            !(it->second >= kCharIrishFirst && it->second <= kCharIrishLast))
            it->second = n;
    }
    auto numberOr = [&](std::uint32_t u, CharNum fallback) {
        const auto it = numberOf.find(u);
        return it == numberOf.end() ? fallback : it->second;
    };
    small_.resize(kHighestFolded + 1);
    capital_.resize(kHighestFolded + 1);
    bare_.resize(kHighestFolded + 1);
    for (CharNum n = 0; n <= kHighestFolded; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const std::uint32_t u = values[i];
        small_[i] = capital_[i] = bare_[i] = n;
        if (u == 0) continue;
        const auto lower = static_cast<std::uint32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(u)));
        const auto upper = static_cast<std::uint32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(u)));
        // A value that does not change keeps its number: several numbers share a value (the
        // wildcards are question marks), and each stays itself.
        small_[i] = lower == u ? n : numberOr(lower, n);
        capital_[i] = upper == u ? n : numberOr(upper, n);
        // A letter without its marks that the script has no number for keeps them, small.
        const std::uint32_t bare = BareOf(u);
        bare_[i] = bare == u ? n : numberOr(bare, small_[i]);
    }
    smallSigma_ = numberOr(kSmallSigma, 0);
    finalSigma_ = numberOr(kFinalSigma, 0);
}

CharText LetterFolding::SmallWord(std::span<const CharNum> word) const {
    CharText out(word.begin(), word.end());
    for (CharNum& c : out) c = Small(c);
    // A sigma at the end of a word after a letter is the final sigma.
    if (smallSigma_ == 0 || finalSigma_ == 0) return out;
    for (std::size_t i = 1; i < out.size(); ++i) {
        const bool ends = i + 1 == out.size() || !HasCase(out[i + 1]);
        if (out[i] == smallSigma_ && ends && HasCase(out[i - 1])) out[i] = finalSigma_;
    }
    return out;
}

CharText LetterFolding::CapitalisedWord(std::span<const CharNum> word) const {
    CharText out = SmallWord(word);
    if (!out.empty()) out[0] = Capital(out[0]);
    return out;
}

} // namespace wendra
