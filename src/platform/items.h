#pragma once
// Readers and writers for text files of comma- or line-separated items, strings optionally in
// double quotes (the language list, notes files, keyboard maps, practice files ...).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

class ItemReader {
public:
    // Reads items from `text`; `fileName` names the file in errors.
    explicit ItemReader(std::string text, std::string fileName = "");
    // Opens a file (case-insensitively), read into memory. Throws WendraError 53 when it is
    // missing.
    static ItemReader FromFile(const std::string& path);

    // The next item as text: a quoted string without its quotes, or the characters up to the
    // next comma or line end with surrounding blanks removed. Throws WendraError 62 (input
    // past end of file) when no item is left.
    std::string ReadString();
    // The same item as a view into the text, valid while the reader lives.
    std::string_view ReadView();
    // The next item as a whole number; an item that is not a number reads as 0, as the old
    // readers did. Throws WendraError 62 at the end.
    std::int64_t ReadInt();
    // Reads the rest of the current line as it stands (for free text after the items).
    std::string ReadLine();
    // True when only blanks and line breaks are left.
    bool AtEnd() const;
    // Byte offset of the read position, and the text itself.
    std::size_t Position() const { return pos_; }
    std::string_view Text() const { return text_; }
    const std::string& FileName() const { return fileName_; }

private:
    void SkipSeparatorAfterItem();
    std::string_view text_;
    std::shared_ptr<const void> keep_; // what text_ lies in: the text given, or the file read
    std::string fileName_;
    std::size_t pos_ = 0;
};

// The lines of a text without their line ends (CR LF or LF). A final line end starts no line.
std::vector<std::string> TextLines(std::string_view text);

// Writes items in the same form: strings quoted, numbers bare, comma between items of a line.
class ItemWriter {
public:
    ItemWriter& String(std::string_view s);
    ItemWriter& Number(std::int64_t n);
    ItemWriter& EndLine();
    const std::string& Text() const { return text_; }

private:
    void Separator();
    std::string text_;
    bool lineStart_ = true;
};

} // namespace wendra
