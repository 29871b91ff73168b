#pragma once
// From the UTF-8 of the readable sources to the program's character numbers, through the
// character table of the installation (installation/chars/chars.txt: one line per number with
// its Unicode value or sequence of values).
//
// Several numbers may share a value (the Irish letters are Latin letters in Unicode, Thai has
// its own full stop); a language names the number ranges it prefers, and otherwise the lowest
// number wins. Sequences (a Devanagari conjunct) are matched longest first.

#include "mkdata/char_table.h"

#include "script/char_num.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mkdata {

class CharMap {
public:
    static CharMap FromEntries(const std::vector<CharEntry>& entries);
    // Reads the table file (ParseCharTable's errors name its lines).
    static CharMap Load(const std::string& path);

    // Lets the Arabic letters of Unicode stand for their alone forms, which the table lists
    // (U+0628 beh as U+FE8F), from the "<isolated>" decompositions of UnicodeData.txt.
    void AddIsolatedForms(std::string_view unicodeData);

    // Number ranges a language prefers when several numbers share a value.
    using Ranges = std::vector<std::pair<int, int>>;
    static Ranges PreferredRanges(const std::string& code);

    // The character numbers of `text`. Characters without a number become 41 ("?") and are
    // appended to `missing` (as UTF-8, once each) when it is given. Invalid UTF-8 gives an empty
    // text and "invalid UTF-8" in `missing`.
    wendra::CharText ToNumbers(std::string_view utf8, const Ranges& prefer = {},
                               std::vector<std::string>* missing = nullptr) const;

    // The Unicode values of a number (empty when it has none).
    const std::u32string& ValuesOf(wendra::CharNum n) const;

    std::size_t Size() const { return values_.size(); }

private:
    std::map<wendra::CharNum, std::u32string> values_;
    // Value sequence -> the numbers having it, lowest first.
    std::map<std::u32string, std::vector<wendra::CharNum>> numbers_;
    std::size_t longest_ = 1;
    std::map<char32_t, char32_t> alias_;
};

} // namespace mkdata
