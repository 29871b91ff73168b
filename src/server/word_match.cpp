/*
 * Answers the MATCH strategies by comparing words as code points in small letters. WordList::Add
 * folds a word once as it enters the list, and MatchWords folds the asked word the same way, so
 * the comparisons need not think of letter case. The plain strategies and PatternFits are tried
 * along the list in order; Spelling goes to SpellingSuggestions, which measures with EditDistance.
 * What comes back is the word's own UTF-8 spelling, reached by the same index as its folded form.
 */
#include "server/word_match.h"

#include <algorithm>
#include <unordered_set>

namespace wendra {

namespace {

// The small letter of a capital in the scripts of the installation's languages (Latin,
// Greek, Cyrillic); other code points are their own.
char32_t SmallLetter(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c < 0xC0) return c;
    // 0xD7 is the multiplication sign, which stands among the capitals but is no letter.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs a capital with the small letter after it, shifted by one at 0x139..0x148
        // and 0x179..0x17E.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // The exceptions must come before the parity rule, which would turn 0x178 into 0x179,
        // another capital.
        if (c == 0x178) return 0xFF;
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        // Where capitals are odd, 0x139 gives 0x13A and 0x13A stays; in the rest of the block they
        // are even, so 0x108 gives 0x109.
        if (oddPairs) return c % 2 == 1 ? c + 1 : c;
        return c % 2 == 0 ? c + 1 : c;
    }
    // 0x3A2 is a gap among the Greek capitals; adding 32 would make it 0x3C2, the final sigma.
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

bool EndsWith(std::u32string_view s, std::u32string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

} // namespace

std::u32string FoldedCodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow. For C4 88 that is one: 0xC4 & 0x1F is 4, and
        // 4 << 6 | 8 gives 0x108, which is folded to 0x109.
        std::size_t more = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = more == 0 ? c : more == 1 ? (c & 0x1F) : more == 2 ? (c & 0x0F) : (c & 0x07);
        ++i;
        for (; more > 0 && i < utf8.size(); --more, ++i) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        out += SmallLetter(cp);
    }
    return out;
}

// The four members grow in step, so that index i names the same word in both buffers. Views taken
// earlier from Utf8 or Folded may dangle after an Add, as the buffers can move.
void WordList::Add(std::string_view utf8) {
    utf8_ += utf8;
    utf8Ends_.push_back(static_cast<std::uint32_t>(utf8_.size()));
    folded_ += FoldedCodePoints(utf8);
    foldedEnds_.push_back(static_cast<std::uint32_t>(folded_.size()));
}

bool PatternFits(std::u32string_view word, std::u32string_view pattern) {
    // The usual scan with one point to come back to: the last '*' and the place in the word
    // it has taken up to.
    std::size_t w = 0, p = 0, star = std::u32string_view::npos, resume = 0;
    while (w < word.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == word[w])) {
            ++w;
            ++p;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            star = p++;
            resume = w;
        } else if (star != std::u32string_view::npos) {
            // Lets the last '*' take one more code point and tries again behind it. For "aab" and
            // "*ab" the first try fails at the second 'a'; with one 'a' given to the star, the
            // rest fits.
            p = star + 1;
            w = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*') ++p;
    return p == pattern.size();
}

std::size_t EditDistance(std::u32string_view a, std::u32string_view b, std::size_t limit) {
    // With the shorter word first the rows are smaller and the subtraction below cannot wrap.
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > limit) return limit + 1;
    // Three rows of the table: the one two back gives the swap of two neighbours.
    const std::size_t n = a.size();
    std::vector<std::size_t> before(n + 1), last(n + 1), row(n + 1);
    for (std::size_t i = 0; i <= n; ++i) last[i] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
        row[0] = j;
        std::size_t best = row[0];
        for (std::size_t i = 1; i <= n; ++i) {
            row[i] = std::min({last[i] + 1, row[i - 1] + 1, last[i - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Two neighbours in swapped order cost one edit, so "form" and "from" are 1 apart, not
            // 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[i] = std::min(row[i], before[i - 2] + 1);
            best = std::min(best, row[i]);
        }
        // The smallest value of a row never falls below an earlier row's, and rises by at most one
        // per row, so later rows, swaps included, cannot come back within the limit.
        if (best > limit) return limit + 1;
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[n];
}

std::vector<std::string> SpellingSuggestions(const WordList& words, std::string_view word, std::size_t limit) {
    const std::u32string folded = FoldedCodePoints(word);
    const std::size_t reach = folded.size() >= 6 ? 2 : 1;
    std::vector<std::pair<std::size_t, std::size_t>> found; // distance, index
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The whole list is measured before `limit` is applied, since a nearer word may stand
        // further on.
        const std::size_t d = EditDistance(folded, words.Folded(i), reach);
        if (d <= reach && seen.insert(words.Utf8(i)).second) found.emplace_back(d, i);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> out;
    for (std::size_t k = 0; k < found.size() && out.size() < limit; ++k) out.emplace_back(words.Utf8(found[k].second));
    return out;
}

std::vector<std::string> MatchWords(const WordList& words, MatchStrategy strategy, std::string_view word,
                                    std::size_t limit) {
    if (strategy == MatchStrategy::Spelling) return SpellingSuggestions(words, word, limit);
    const std::u32string folded = FoldedCodePoints(word);
    std::vector<std::string> out;
    // Holds spellings with their letter case, so two words that differ only in capitals are both
    // returned.
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < words.size() && out.size() < limit; ++i) {
        const std::u32string_view w = words.Folded(i);
        bool fits = false;
        switch (strategy) {
        case MatchStrategy::Exact: fits = w == folded; break;
        // An empty word fits every entry under Prefix, Suffix and Substring, so there `limit`
        // alone bounds the answer.
        case MatchStrategy::Prefix: fits = w.starts_with(folded); break;
        case MatchStrategy::Suffix: fits = EndsWith(w, folded); break;
        case MatchStrategy::Substring: fits = w.find(folded) != std::u32string::npos; break;
        case MatchStrategy::Pattern: fits = PatternFits(w, folded); break;
        case MatchStrategy::Spelling: break;
        }
        if (fits && seen.insert(words.Utf8(i)).second) out.emplace_back(words.Utf8(i));
    }
    return out;
}

} // namespace wendra
