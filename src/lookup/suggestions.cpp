#include "lookup/suggestions.h"

#include "script/key_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace wendra {

namespace {

// The rows of a standard keyboard, each shifted by a quarter of a key more to the right.
constexpr const char* kRows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'", "zxcvbnm,./"};
constexpr const char* kShiftedRows[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"", "ZXCVBNM<>?"};

} // namespace

void KeyboardLayout::Add(CharNum letter, char key) {
    if (places_.empty()) places_.assign(std::size_t{1} << 16, kNoKey);
    const auto at = static_cast<std::uint16_t>(letter);
    if (letter == 0 || places_[at] != kNoKey) return;
    for (int row = 0; row < 4; ++row)
        for (const char* rows : {kRows[row], kShiftedRows[row]})
            if (const char* found = std::strchr(rows, key); found && key != 0) {
                places_[at] = static_cast<std::int8_t>(row * kColumns + (found - rows));
                return;
            }
}

KeyboardLayout::KeyboardLayout(const KeyMap& map) {
    for (int i = 0; i < map.KeyCount && i < static_cast<int>(map.Entries.size()); ++i)
        if (!map.Entries[i].empty()) Add(map.NumberAt(i), map.Entries[i][0]);
}

KeyboardLayout KeyboardLayout::OfKeys(std::span<const std::pair<CharNum, char>> keys) {
    KeyboardLayout layout;
    for (auto [letter, key] : keys) layout.Add(letter, key);
    return layout;
}

bool KeyboardLayout::Neighbours(CharNum a, CharNum b) const {
    if (places_.empty()) return false;
    const int pa = places_[static_cast<std::uint16_t>(a)], pb = places_[static_cast<std::uint16_t>(b)];
    if (pa == kNoKey || pb == kNoKey) return false;
    const int rows = pb / kColumns - pa / kColumns;
    const int columns = pb % kColumns - pa % kColumns;
    // Each row lies half a key to the right of the one above: the keys that touch one below are
    // the one under it and the one to its left.
    if (rows == 0) return std::abs(columns) == 1;
    if (rows == 1) return columns == 0 || columns == -1;
    if (rows == -1) return columns == 0 || columns == 1;
    return false;
}

double WeightedDistance(std::span<const CharNum> a, std::span<const CharNum> b, const KeyboardLayout& layout,
                        double limit) {
    const std::size_t n = a.size(), m = b.size();
    if (std::fabs(static_cast<double>(n) - static_cast<double>(m)) > limit) return limit + 1;
    // In half steps, so that the table holds integers: a neighbouring key costs 1, any other
    // edit 2.
    constexpr int kStep = 2, kNear = 1;
    const int most = static_cast<int>(std::floor(limit * kStep + 1e-9));
    // Three rows of the table: the one before the last (for swaps), the last and the new one,
    // kept from call to call.
    thread_local std::vector<int> before, last, row;
    before.assign(m + 1, 0);
    last.resize(m + 1);
    row.assign(m + 1, 0);
    for (std::size_t j = 0; j <= m; ++j) last[j] = static_cast<int>(j) * kStep;
    for (std::size_t i = 1; i <= n; ++i) {
        row[0] = static_cast<int>(i) * kStep;
        int lowest = row[0];
        const CharNum x = a[i - 1];
        for (std::size_t j = 1; j <= m; ++j) {
            const CharNum y = b[j - 1];
            int d = std::min(last[j], row[j - 1]) + kStep;
            if (x == y)
                d = std::min(d, last[j - 1]);
            else
                d = std::min(d, last[j - 1] + (layout.Neighbours(x, y) ? kNear : kStep));
            if (i > 1 && j > 1 && x == b[j - 2] && a[i - 2] == y && x != y) d = std::min(d, before[j - 2] + kStep);
            row[j] = d;
            lowest = std::min(lowest, d);
        }
        if (lowest > most) return limit + 1;
        std::swap(before, last);
        std::swap(last, row);
    }
    return static_cast<double>(last[m]) / kStep;
}

double SuggestionLimit(std::size_t length) { return length <= 4 ? 1.0 : 2.0; }

NearestWords::NearestWords(std::span<const CharNum> word, const KeyboardLayout& layout, std::size_t max)
    : word_(word.begin(), word.end()), layout_(layout), max_(max), limit_(SuggestionLimit(word.size())) {
    for (CharNum c : word_) ++letters_[static_cast<std::uint16_t>(c) % kBuckets];
}

// The letters that one word has and the other lacks bound the distance from below: each edit
// mends at most one on each side, and the cheapest costs kNeighbourCost. Letters are counted
// in buckets, which can only make the bound lower.
bool NearestWords::TooFarByLetters(std::span<const CharNum> other, double limit) const {
    std::array<int, kBuckets> diff = letters_;
    for (CharNum c : other) --diff[static_cast<std::uint16_t>(c) % kBuckets];
    int missing = 0, extra = 0;
    for (int d : diff) (d > 0 ? missing : extra) += std::abs(d);
    return std::max(missing, extra) * kNeighbourCost > limit;
}

bool NearestWords::MayTake(std::size_t length) const {
    const double apart = std::fabs(static_cast<double>(length) - static_cast<double>(word_.size()));
    return apart <= limit_ && length > 0;
}

void NearestWords::Offer(std::span<const CharNum> folded, std::span<const CharNum> shown) {
    const std::size_t order = offered_++;
    if (!MayTake(folded.size())) return;
    // Once the list is full, a word must come nearer than its farthest.
    const double limit = best_.size() < max_ ? limit_ : best_.back().Distance - 1e-9;
    if (TooFarByLetters(folded, limit)) return;
    const double d = WeightedDistance(word_, folded, layout_, limit);
    if (d > limit) return;
    for (const Near& n : best_)
        if (std::equal(n.Word.begin(), n.Word.end(), shown.begin(), shown.end())) return;
    Near near{d, order, CharText(shown.begin(), shown.end())};
    auto at = std::upper_bound(best_.begin(), best_.end(), near, [](const Near& x, const Near& y) {
        return x.Distance != y.Distance ? x.Distance < y.Distance : x.Order < y.Order;
    });
    best_.insert(at, std::move(near));
    if (best_.size() > max_) best_.pop_back();
}

std::vector<CharText> NearestWords::Take() {
    std::vector<CharText> out;
    for (Near& n : best_) out.push_back(std::move(n.Word));
    best_.clear();
    return out;
}

} // namespace wendra
