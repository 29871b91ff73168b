#include "script/internal/markup_reader.h"

#include "data/languages.h"

#include <cctype>

namespace wendra {

namespace {

int AccentKindOf(char c) {
    switch (c) {
    case '%': return 1;
    case '{': return 2;
    case '^': return 3;
    case '}': return 4;
    case '_': return 5;
    case '*': return 6;
    case '$': return 7;
    case '<': return 8;
    case '`': return 9;
    case '>': return 10;
    case '~': return 11;
    default: return 0;
    }
}

bool TakesAccents(int script) {
    return script == kScriptLatin || script == kScriptGreek || script == kScriptIrish || script == kScriptPhonetic;
}

int ScriptOfEscape(char upper, int current) {
    switch (upper) {
    case 'C': return kScriptCyrillic;
    case 'P': return kScriptPhonetic;
    case 'L': return kScriptLatin;
    case 'G': return kScriptGreek;
    case 'T': return kScriptThai;
    case 'H': return kScriptHebrew;
    case 'A': return kScriptArabic;
    case 'I': return kScriptIrish;
    default: return current;
    }
}

// The plain Latin letters, digits and signs, until the full markup tables are in place.
CharNum PlainMarkupToNumber(unsigned char c, int script, int& kind, bool& quote) {
    if (c == 13 || c == 182) return kCharLineBreak;
    if (c == 10) return kCharNotFound;
    if (c == ' ') return kCharBlank;
    int pending = kind;
    kind = 0;
    if (script != kScriptLatin || pending != 0) return kCharNotFound;
    if (c >= 'A' && c <= 'Z') return static_cast<CharNum>(c - 64);
    if (c >= '0' && c <= '9') return static_cast<CharNum>(c - 21);
    if (c >= 'a' && c <= 'z') return static_cast<CharNum>(c - 38);
    switch (c) {
    case '.': return 37;
    case ',': return 38;
    case ':': return 39;
    case ';': return 40;
    case '?': return 41;
    case '!': return 43;
    case '+': return 45;
    case '-': return 788;
    case '/': return 48;
    case '(': return 85;
    case ')': return 86;
    case '[': return 87;
    case ']': return 88;
    case '<': return 89;
    case '>': return 90;
    case '{': return 91;
    case '}': return 92;
    case '&': return 357;
    case '=': return 360;
    case '\'': return 351;
    case '`': return 352;
    case '^': return 356;
    case '"': quote = !quote; return quote ? 1313 : 351;
    default: return kCharNotFound;
    }
}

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

MarkupReader::Item MarkupReader::Next(std::string_view text, std::size_t& pos) {
    Item item;
    item.Sign = sign_;
    const char c = text[pos++];
    if (c == '\\' && !literal_) {
        escape_ = true;
        return item;
    }
    if (!literal_ && TakesAccents(script_) && AccentKindOf(c) != 0) {
        accentKind_ = AccentKindOf(c);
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
        sign_ = c != upper ? -1 : 1;
        item.Sign = sign_;
        return item;
    }
    literal_ = false;
    if (c == '#') {
        std::string_view digits = text.substr(pos, 5);
        pos += digits.size();
        int number = LeadingNumber(digits);
        item.Char = number > 0 && number <= 32767 ? static_cast<CharNum>(number) : kCharNotFound;
        return item;
    }
    item.Char = PlainMarkupToNumber(static_cast<unsigned char>(c), script_, accentKind_, quote_);
    return item;
}

} // namespace wendra
