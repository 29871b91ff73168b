#pragma once
// The bytes of one word list in the chosen character set: an 8-bit set of EXPORT.GEG with
// CR LF line ends, Unicode as big-endian UTF-16 with a byte-order mark, UTF-8 with LF line
// ends; a tab-separated list is always UTF-8.

#include "data/char_sets.h"
#include "script/char_num.h"

#include <span>
#include <string>
#include <string_view>

namespace wendra {
struct ScriptState;
}

namespace wendra::export_internal {

class ListText {
public:
    ListText(ScriptState& script, const CharSetTable& table, bool tabSeparated);
    bool TabSeparated() const { return tabs_; }
    // ASCII text, as it stands (two bytes a character in Unicode).
    void Plain(std::string_view s);
    // Characters in the list's set; a character the set lacks becomes its substitute.
    void Chars(std::span<const CharNum> text);
    void End();
    std::string& Bytes() { return out_; }

private:
    ScriptState& script_;
    const CharSetTable& table_;
    CharSetTable utf8Table_;
    bool tabs_;
    bool utf16_;
    std::string out_;
};

// The ASCII image of a word for the progress label: other characters become ".".
std::string ShownWord(ScriptState& script, std::span<const CharNum> word);

} // namespace wendra::export_internal
