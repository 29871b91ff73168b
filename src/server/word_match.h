#pragma once
// The words a MATCH searches: a database's word list, each word in UTF-8 and in code points
// without letter case, and the strategies over it. The words lie end to end in two buffers,
// so that a list of many thousand words costs little more than its letters.

#include "server/dict_backend.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

class WordList {
public:
    void Add(std::string_view utf8);
    std::size_t size() const { return utf8Ends_.size(); }
    std::string_view Utf8(std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : utf8Ends_[i - 1];
        return std::string_view(utf8_).substr(begin, utf8Ends_[i] - begin);
    }
    std::u32string_view Folded(std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : foldedEnds_[i - 1];
        return std::u32string_view(folded_).substr(begin, foldedEnds_[i] - begin);
    }

private:
    std::string utf8_;
    std::vector<std::uint32_t> utf8Ends_;
    std::u32string folded_;
    std::vector<std::uint32_t> foldedEnds_;
};

// The code points of UTF-8 text (well-formed), in small letters where a letter has them.
std::u32string FoldedCodePoints(std::string_view utf8);

// The edit distance of `a` and `b`: the fewest insertions, deletions and substitutions of one
// code point and swaps of two neighbours that turn one into the other; more than `limit` as
// soon as it is known to exceed it.
std::size_t EditDistance(std::u32string_view a, std::u32string_view b, std::size_t limit);

// The spelling suggestions for `word` among `words`: the words one edit away (two for a word
// of six letters or more), nearest first, then in list order; at most `limit`.
std::vector<std::string> SpellingSuggestions(const WordList& words, std::string_view word, std::size_t limit);

// True when `word` fits `pattern`, both folded: '?' stands for any one code point, '*' for
// any run of them (none too), every other code point for itself.
bool PatternFits(std::u32string_view word, std::u32string_view pattern);

// The words of `words` that match `word` by `strategy`, in list order (Spelling: nearest
// first), each once, at most `limit`.
std::vector<std::string> MatchWords(const WordList& words, MatchStrategy strategy, std::string_view word,
                                    std::size_t limit);

} // namespace wendra
