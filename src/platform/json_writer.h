#pragma once
// Writes JSON text into a string: objects, arrays, strings, booleans and whole numbers, with ", " between
// the items and ": " after a name, as the program's JSON output has always looked. Strings are
// escaped and read as UTF-8: a byte that is not part of a well-formed sequence becomes U+FFFD,
// so that the text written is valid JSON whatever bytes it was given.

#include <string>
#include <string_view>
#include <vector>

namespace wendra {

// Appends `text` as a JSON string, quotes included: `"` and `\` escaped, the control
// characters below 0x20 as \n \r \t \b \f or \u00xx, well-formed UTF-8 (four-byte sequences
// too) as it is, and each ill-formed part of a sequence as one U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    // An array whose items each begin a line of their own, indented by two blanks, is closed on
    // a line of its own; the others are written on one line.
    void BeginArray(bool itemPerLine = false);
    void EndArray();
    void BeginObject();
    void EndObject();
    // The name of the next value in an object.
    void Name(std::string_view name);
    void String(std::string_view text);
    void Bool(bool value);
    void Number(long long value);

private:
    struct Level {
        bool ItemPerLine = false;
        bool Empty = true;
    };
    void BeforeItem();
    void Open(char bracket, bool itemPerLine);
    void Close(char bracket);

    std::string& out_;
    std::vector<Level> levels_;
    bool afterName_ = false;
};

} // namespace wendra
