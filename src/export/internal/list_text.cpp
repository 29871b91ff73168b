/*
 * Builds a list as bytes in memory: the constructor settles the encoding once, then each call
 * appends to one buffer. The table is kept by reference and must outlive the object.
 */
#include "export/internal/list_text.h"

#include "script/char_info.h"
#include "script/script_state.h"

namespace wendra::export_internal {

ListText::ListText(ScriptState& script, const CharSetTable& table, bool tabSeparated)
    : script_(script), table_(table), tabs_(tabSeparated), utf16_(table.Unicode && !table.Utf8 && !tabSeparated) {
    if (utf16_) out_ = "\xFE\xFF"; // byte-order mark, big-endian as the characters are
    if (tabSeparated) utf8Table_.Unicode = utf8Table_.Utf8 = true;
}

void ListText::Plain(std::string_view s) {
    for (char c : s) {
        // High byte first, so "A" becomes 00 41.
        if (utf16_) out_ += '\0';
        out_ += c;
    }
}

void ListText::Chars(std::span<const CharNum> text) {
    out_ += ToCharSetWhole(script_, text, tabs_ ? utf8Table_ : table_);
}

// The length 4 is given because the literal contains zero bytes, at which an append without it
// would stop.
void ListText::End() {
    if (utf16_)
        out_.append("\0\r\0\n", 4);
    else if (tabs_ || table_.Utf8)
        out_ += '\n';
    else
        out_ += "\r\n";
}

std::string ShownWord(ScriptState& script, std::span<const CharNum> word) {
    std::string out = " ";
    for (CharNum n : word) {
        auto u = UnicodeValue(script.S, script.Chars, n);
        out += u && *u >= 0x20 && *u < 0x7F ? static_cast<char>(*u) : '.';
    }
    return out;
}

} // namespace wendra::export_internal
