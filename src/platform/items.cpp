/*
 * Parses text of comma- or line-separated items in place and writes the same form back. A reader
 * moves one position forward through a view of its text: ReadView finds the next item and steps
 * over a single separator, and ReadString and ReadInt build on it. The characters belong to a
 * shared buffer, either a string or an opened file, so copies of a reader can use the same text.
 * The writer needs just one flag to know whether a comma is due.
 */
#include "platform/items.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/record_file.h"

#include <charconv>

namespace wendra {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
} // namespace

ItemReader::ItemReader(std::string text, std::string fileName) : fileName_(std::move(fileName)) {
    // The string is put on the heap before the view is taken, so moving or copying the reader
    // leaves text_ pointing at the same characters.
    auto owned = std::make_shared<const std::string>(std::move(text));
    text_ = *owned;
    keep_ = std::move(owned);
}

ItemReader ItemReader::FromFile(const std::string& path) {
    // The file is read once into the byte file the reader keeps.
    std::shared_ptr<const ByteFile> file = ByteFile::Open(path);
    ItemReader reader(std::string(), path);
    reader.text_ =
        std::string_view(reinterpret_cast<const char*>(file->Data()), static_cast<std::size_t>(file->Size()));
    reader.keep_ = std::move(file);
    return reader;
}

// Looks ahead without moving. A comma counts as content, so an empty item before it can still be
// read.
bool ItemReader::AtEnd() const {
    for (std::size_t i = pos_; i < text_.size(); ++i) {
        char c = text_[i];
        if (!IsBlank(c) && !IsLineEnd(c) && c != '\x1a') return false;
    }
    return true;
}

// Takes one separator at most, CR LF counting as one, so that empty items survive: "1,,2" reads as
// 1, an empty item and 2.
void ItemReader::SkipSeparatorAfterItem() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == ',') {
        ++pos_;
    } else if (text_[pos_] == '\r') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (text_[pos_] == '\n') {
        ++pos_;
    }
}

std::string_view ItemReader::ReadView() {
    // Skip blanks and empty lines before the item.
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
    if (pos_ >= text_.size() || text_[pos_] == '\x1a')
        throw WendraError(kErrInputPastEnd, fileName_, "Input past end of file: " + fileName_);
    std::string_view item;
    if (text_[pos_] == '"') {
        ++pos_;
        // Commas and line breaks inside quotes belong to the item; without a closing quote the
        // item runs to the end of the text.
        std::size_t end = text_.find('"', pos_);
        if (end == std::string_view::npos) end = text_.size();
        item = text_.substr(pos_, end - pos_);
        pos_ = end < text_.size() ? end + 1 : end;
        // Anything up to the separator after a closing quote is ignored.
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    } else {
        std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
        item = text_.substr(start, pos_ - start);
        while (!item.empty() && IsBlank(item.back())) item.remove_suffix(1);
    }
    SkipSeparatorAfterItem();
    return item;
}

std::string ItemReader::ReadString() { return std::string(ReadView()); }

std::int64_t ItemReader::ReadInt() {
    std::string_view item = ReadView();
    std::size_t i = 0;
    while (i < item.size() && IsBlank(item[i])) ++i;
    // from_chars accepts no leading plus sign, so it is stepped over here.
    if (i < item.size() && item[i] == '+') ++i;
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(item.data() + i, item.data() + item.size(), value);
    // Digits before other text count, so "12abc" gives 12; a number too large for 64 bits gives 0.
    if (ec != std::errc()) return 0;
    (void)ptr;
    return value;
}

// At the end of the text this returns an empty line and does not throw.
std::string ItemReader::ReadLine() {
    std::size_t start = pos_;
    while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
    std::string line(text_.substr(start, pos_ - start));
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return line;
}

void ItemWriter::Separator() {
    if (!lineStart_) text_ += ',';
    lineStart_ = false;
}

ItemWriter& ItemWriter::String(std::string_view s) {
    Separator();
    text_ += '"';
    text_ += s;
    text_ += '"';
    return *this;
}

ItemWriter& ItemWriter::Number(std::int64_t n) {
    Separator();
    text_ += std::to_string(n);
    return *this;
}

ItemWriter& ItemWriter::EndLine() {
    text_ += "\r\n";
    lineStart_ = true;
    return *this;
}

std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // A last line without a line end puts start one past the size, which still ends the loop.
        start = end + 1;
    }
    return lines;
}

} // namespace wendra
