/*
 * Finds the lemmas of a word by binary search in a text table of sorted lines. BaseForms opens the
 * table at the first call of Of, searches its bytes in place with LemmasInFormTable, and filters
 * the result through AddOnce. A missing, empty or unreadable table gives an empty list.
 */
#include "lookup/base_forms.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/record_file.h"

#include <algorithm>
#include <string_view>

namespace wendra {

namespace {

// The line of `table` that starts at `pos`, without its line end.
std::string_view LineAt(std::string_view table, std::size_t pos) {
    const std::size_t end = table.find('\n', pos);
    return table.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
}

// The start of the line that holds byte `pos`.
std::size_t LineStart(std::string_view table, std::size_t pos) {
    while (pos > 0 && table[pos - 1] != '\n') --pos;
    return pos;
}

// Keeps the order of first appearance, dropping empty words, repeats and the typed word itself.
void AddOnce(std::vector<std::string>& out, std::string word, const std::string& typed) {
    if (word.empty() || word == typed || std::find(out.begin(), out.end(), word) != out.end()) return;
    out.push_back(std::move(word));
}

} // namespace

std::vector<std::string> LemmasInFormTable(std::string_view table, const std::string& form) {
    std::vector<std::string> lemmas;
    if (form.empty()) return lemmas;
    // A binary search over the bytes: each probe reads the line it falls in.
    std::size_t low = 0, high = table.size();
    while (low < high) {
        const std::size_t start = LineStart(table, low + (high - low) / 2);
        const std::string_view line = LineAt(table, start);
        const std::string_view key = line.substr(0, line.find('\t'));
        // This compares bytes, so the lines must be sorted by the bytes of their forms, not by a
        // language's alphabet.
        const int order = key.compare(form);
        if (order == 0) {
            std::size_t tab = line.find('\t');
            while (tab != std::string_view::npos) {
                const std::size_t next = line.find('\t', tab + 1);
                const std::string_view lemma =
                    line.substr(tab + 1, next == std::string_view::npos ? std::string_view::npos : next - tab - 1);
                if (!lemma.empty()) lemmas.emplace_back(lemma);
                tab = next;
            }
            return lemmas;
        }
        // Either branch drops the whole probed line, so the range shrinks each time. After a last
        // line without a line end, low passes the size by one, which just ends the loop.
        if (order < 0)
            low = start + line.size() + 1;
        else
            high = start;
    }
    return lemmas;
}

BaseForms::BaseForms(std::string dataDir, std::string code) : dataDir_(std::move(dataDir)), code_(std::move(code)) {}

// Defined here, where ByteFile is a complete type, as the unique_ptr needs to delete it.
BaseForms::~BaseForms() = default;

void BaseForms::Load() {
    // Set before the attempt, so a missing or unreadable table is not tried again at each word.
    loaded_ = true;
    const std::string base = dataDir_ + kStemsFolder + code_;
    try {
        if (IsRegularFile(base + kFormTableExt)) formTable_ = ByteFile::Open(base + kFormTableExt);
    } catch (const WendraError&) {
        formTable_.reset(); // an unreadable table: no base forms from it
    }
}

std::vector<std::string> BaseForms::Of(const std::string& word) {
    if (!loaded_) Load();
    std::vector<std::string> out;
    if (word.empty()) return out;
    if (formTable_ && formTable_->Size() > 0) {
        const std::string_view table(reinterpret_cast<const char*>(formTable_->Data()),
                                     static_cast<std::size_t>(formTable_->Size()));
        for (std::string& lemma : LemmasInFormTable(table, word)) AddOnce(out, std::move(lemma), word);
    }
    return out;
}

} // namespace wendra
