/*
 * Builds JSON text by appending to a string the caller owns. Names, values and opening brackets
 * first pass through BeforeItem, which writes the separator due at the current level, and a stack
 * of levels remembers whether each open container has had an item yet. The caller keeps the order:
 * Name before each value in an object, and each Begin matched by its End.
 */
#include "platform/json_writer.h"

namespace wendra {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// How many bytes at `s[i]` form one well-formed UTF-8 sequence (the lead byte >= 0x80), or,
// as a negative number, how many form the longest start of one that is cut short: those bytes
// are replaced together. Unicode's table of well-formed byte sequences: no overlong forms, no
// surrogates, nothing above U+10FFFF.
int SequenceLength(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // be a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return -1;
    }
    for (int k = 1; k < length; ++k) {
        if (i + k >= s.size()) return -k;
        const auto c = static_cast<unsigned char>(s[i + k]);
        // The byte that breaks the sequence is not counted, so it is read again by itself: E2 82
        // 41 gives -2, and the 41 survives as "A".
        if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) return -k;
    }
    return length;
}

void AppendEscape(std::string& out, unsigned char c) {
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char code[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(code, sizeof code);
    }
    }
}

} // namespace

// Unchanged bytes are gathered into runs and copied in one go, when a byte needs escaping or
// replacing and once more at the end.
void AppendJsonString(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    std::size_t plain = 0; // the start of the bytes not yet appended that need no change
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const int length = SequenceLength(text, i);
            if (length > 0) {
                i += static_cast<std::size_t>(length);
                continue;
            }
            out.append(text, plain, i - plain);
            out += kReplacement;
            // At least one byte is skipped, as the negative result is never 0, so the loop moves
            // on.
            i += static_cast<std::size_t>(-length);
            plain = i;
            continue;
        }
        out.append(text, plain, i - plain);
        AppendEscape(out, c);
        plain = ++i;
    }
    out.append(text, plain, text.size() - plain);
    out += '"';
}

void JsonWriter::BeforeItem() {
    // The separator was already written before the name, so its value takes none and the level
    // stays untouched.
    if (afterName_) {
        afterName_ = false;
        return;
    }
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (level.ItemPerLine)
        out_ += level.Empty ? "\n  " : ",\n  ";
    else if (!level.Empty)
        out_ += ", ";
    level.Empty = false;
}

void JsonWriter::Open(char bracket, bool itemPerLine) {
    // Must run before the push: the separator belongs to the enclosing level, not to the one being
    // opened.
    BeforeItem();
    out_ += bracket;
    levels_.push_back({itemPerLine, true});
}

void JsonWriter::Close(char bracket) {
    if (!levels_.empty()) {
        // This happens for an empty array too, which comes out as its two brackets on separate
        // lines.
        if (levels_.back().ItemPerLine) out_ += '\n';
        levels_.pop_back();
    }
    out_ += bracket;
}

void JsonWriter::BeginArray(bool itemPerLine) { Open('[', itemPerLine); }
void JsonWriter::EndArray() { Close(']'); }
void JsonWriter::BeginObject() { Open('{', false); }
void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::Name(std::string_view name) {
    BeforeItem();
    AppendJsonString(out_, name);
    out_ += ": ";
    // Set only after BeforeItem, which would otherwise take the name itself for a value and leave
    // out the comma.
    afterName_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeItem();
    AppendJsonString(out_, text);
}

void JsonWriter::Bool(bool value) {
    BeforeItem();
    out_ += value ? "true" : "false";
}

void JsonWriter::Number(long long value) {
    BeforeItem();
    out_ += std::to_string(value);
}

} // namespace wendra
