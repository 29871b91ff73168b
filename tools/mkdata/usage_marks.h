#pragma once
// Usage labels of the FreeDict dictionaries: words the sources mark vulgar, derogatory or slang
// ("Götze <masc> [pej.]", "[vulg.] ...", "(slang)", "Note: derogatory", Dutch "(scheldwoord)").
// A derived word so marked keeps the label in its remark, and is never the only translation
// of its Esperanto word: where no unmarked word stands beside it, it is left out.

#include "mkdata/derived.h"
#include "mkdata/lexicon.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mkdata {

// The label ("vulgar", "derogatory", "slang") that a bracketed remark or note names; empty
// when it names none. Colloquial and literary labels are not usage marks here.
std::string UsageLabel(std::string_view text);

// How each X word of a language is labelled across its dictionaries. Only dictionaries that
// label usage at all count. The dictionaries that have the word as a headword say how it is
// used: it is marked when they label its senses more often than not (German-English labels
// "Schwuchtel" [slang], and gives "Kokain" bare though English-German labels a line of
// "coke" [slang]); a word no such dictionary has is marked when the English-X dictionaries
// give it labelled more often than bare.
class UsageMarks {
public:
    // `toX` gives X words as translations, `fromX` as headwords (a headword is marked when every
    // one of its translations is, by a label of its own, of its line or of its article).
    void AddToX(const BilingualDict& toX);
    void AddFromX(const BilingualDict& fromX);
    // The label of a word, or empty.
    std::string LabelOf(const std::string& word) const;
    std::size_t Size() const;

private:
    struct Tally {
        std::size_t Marked = 0, Plain = 0;
        std::string Label;
    };
    std::unordered_map<std::string, Tally> heads_, words_;
};

struct UsageCounts {
    std::size_t Labelled = 0; // kept beside an unmarked word, with the label in the remark
    std::size_t Dropped = 0;  // the only translation of their Esperanto word
};

// Labels or drops the derived translations of `into` that `marks` marks; curated lines are
// left as they are.
UsageCounts ApplyUsageMarks(const UsageMarks& marks, LanguageLexicon& into);

} // namespace mkdata
