#pragma once
// Suggestions for a word that nothing matches: the words of the dictionary nearest to it by an
// edit distance in which a letter typed on a neighbouring key costs less than any other.

#include "script/char_num.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace wendra {

struct KeyMap;

inline constexpr std::size_t kMaxSuggestions = 5;

// Where each letter lies on the keyboard: the key a keyboard map binds it to, on the rows of a
// standard keyboard. Letters on no key have no neighbours.
class KeyboardLayout {
public:
    KeyboardLayout() = default;
    // The letters of `map`, each by the key it is bound to (a shifted key is its key's letter).
    explicit KeyboardLayout(const KeyMap& map);
    // A layout of plain keys: each letter of `keys` at the place of that key.
    static KeyboardLayout OfKeys(std::span<const std::pair<CharNum, char>> keys);

    // True when the keys of two letters touch (in one row, or in the rows above and below).
    bool Neighbours(CharNum a, CharNum b) const;

private:
    void Add(CharNum letter, char key);
    // The key of each character number as row * kColumns + column, kNoKey for none; looked up
    // for every pair of letters a suggestion compares, hence a flat table.
    static constexpr int kColumns = 16;
    static constexpr std::int8_t kNoKey = -1;
    std::vector<std::int8_t> places_;
};

// Costs of the edits: a letter put in, left out, or two letters swapped cost 1; a letter
// replaced by one on a neighbouring key kNeighbourCost, by any other 1.
inline constexpr double kNeighbourCost = 0.5;

// The weighted edit distance of two words, or a value above `limit` once it exceeds it (the
// computation stops early then).
double WeightedDistance(std::span<const CharNum> a, std::span<const CharNum> b, const KeyboardLayout& layout,
                        double limit);

// The distance up to which a word of `length` letters takes suggestions: 1 for words of up to
// four letters, 2 beyond.
double SuggestionLimit(std::size_t length);

// Collects the nearest words: Offer each candidate (in dictionary order), then Take them, by
// distance and, at the same distance, in the order offered; each text once.
class NearestWords {
public:
    NearestWords(std::span<const CharNum> word, const KeyboardLayout& layout, std::size_t max = kMaxSuggestions);
    // True when a word of this length may still be near enough: the rest is skipped otherwise.
    bool MayTake(std::size_t length) const;
    // `folded` is compared with the word; `shown` is what the suggestion gives.
    void Offer(std::span<const CharNum> folded, std::span<const CharNum> shown);
    std::vector<CharText> Take();

private:
    struct Near {
        double Distance;
        std::size_t Order;
        CharText Word;
    };
    static constexpr std::size_t kBuckets = 64;
    bool TooFarByLetters(std::span<const CharNum> other, double limit) const;

    CharText word_;
    std::array<int, kBuckets> letters_{}; // the typed word's letters by bucket
    const KeyboardLayout& layout_;
    std::size_t max_;
    double limit_;
    std::size_t offered_ = 0;
    std::vector<Near> best_;
};

} // namespace wendra
