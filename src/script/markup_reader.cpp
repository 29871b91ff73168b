/*
 * Turns marked-up text into character numbers. Next consumes one byte, or a # and up to five more;
 * a prefix only changes the reader's members and takes effect in a later call. One reader must
 * therefore be fed a text from front to back, as MarkupToNumbers does, leaving out the items
 * without a character.
 */
#include "script/internal/markup_reader.h"

#include "script/markup.h"
#include "script/scripts.h"

#include <cctype>

namespace wendra {

namespace {

// The decimal number at the start of `digits`, the way the old number reading did it: blanks
// are skipped and the number ends at the first other character.
int LeadingNumber(std::string_view digits) {
    int value = 0;
    for (char d : digits) {
        if (d == ' ') continue;
        if (d < '0' || d > '9') break;
        value = value * 10 + (d - '0');
    }
    return value;
}

} // namespace

// pos must be below text.size() on entry, since the byte there is read unchecked.
MarkupReader::Item MarkupReader::Next(std::string_view text, std::size_t& pos) {
    Item item;
    item.Marked = marked_;
    const char c = text[pos++];
    if (c == '\\' && !literal_) {
        escape_ = true;
        return item;
    }
    if (!literal_ && TakesAccents(script_) && AccentKindOfPrefix(c) != 0) {
        accentKind_ = AccentKindOfPrefix(c);
        return item;
    }
    if (c == '|' && !literal_) {
        literal_ = true;
        return item;
    }
    if (escape_) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        script_ = ScriptOfEscape(upper, script_);
        escape_ = false;
        // A small letter after the backslash turns marking on, a capital turns it off.
        marked_ = c != upper;
        item.Marked = marked_;
        return item;
    }
    literal_ = false;
    if (c == '#') {
        // substr stops at the end of the text, so pos never passes it. Characters after the number
        // are consumed too: #12a45 gives 12.
        std::string_view digits = text.substr(pos, 5);
        pos += digits.size();
        int number = LeadingNumber(digits);
        item.Char = number > 0 && number <= 32767 ? static_cast<CharNum>(number) : kCharNotFound;
        return item;
    }
    item.Char = MarkupToNumber(static_cast<unsigned char>(c), script_, accentKind_, quote_);
    return item;
}

CharText MarkupToNumbers(std::string_view markup, int script) {
    CharText out;
    MarkupReader reader(script);
    for (std::size_t pos = 0; pos < markup.size();) {
        const MarkupReader::Item item = reader.Next(markup, pos);
        if (item.Char != kCharNotFound) out.push_back(item.Char);
    }
    return out;
}

} // namespace wendra
