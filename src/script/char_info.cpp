#include "script/char_info.h"

#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/items.h"
#include "platform/session.h"
#include "script/display_codes.h"
#include "script/scripts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <limits>
#include <vector>

namespace wendra {

namespace {

// The value of four (or fewer) hexadecimal digits; nullopt for anything else.
std::optional<std::uint16_t> HexValue(std::string_view text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    unsigned v = 0;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        v = v * 16 +
            static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10);
    }
    return static_cast<std::uint16_t>(v);
}

// One record of the master list: number, Unicode value, name.
struct MasterRecord {
    std::int64_t Number = 0;
    std::string_view Value; // views into the list's text
    std::string_view Name;
};

// Reads the next record; false at the end of the list (also inside a cut-off last record).
bool ReadMasterRecord(ItemReader& reader, MasterRecord& record) {
    if (reader.AtEnd()) return false;
    try {
        record.Number = reader.ReadInt();
        record.Value = reader.ReadView();
        record.Name = reader.ReadView();
    } catch (const WendraError&) {
        return false;
    }
    return true;
}

} // namespace

std::vector<int> AccentColumnKinds(int script) {
    switch (script) {
    case kScriptLatin:
    case kScriptPhonetic: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    case kScriptCyrillic: return {1, 2, 3, 4, 5, 6, 7, 10};
    case kScriptGreek: return {1, 2, 3, 4, 5, 6, 10, 11};
    case kScriptIrish: return {1, 9};
    default: return {};
    }
}

std::string AccentTableOf(int script) { return AccentTableFileName(script); }

void ComposeAccent(Session& session, int script, CharNum& n, int kind) {
    const std::string file = AccentTableOf(script);
    if (file.empty()) return;
    const std::string path = session.DataDir + file;
    if (!FileExists(path)) {
        ReportMissingFile(session, path);
        return;
    }
    const auto columns = AccentColumnKinds(script);
    std::optional<ItemReader> reader;
    try {
        reader.emplace(ItemReader::FromFile(path));
    } catch (const WendraError& e) {
        ReportErrorAndEnd(session, path, e.Number());
    }
    // Records are read as a stream of integers, a base and one number per column. A record cut
    // off by the end of the file ends the search.
    std::vector<std::int64_t> record(columns.size() + 1);
    while (!reader->AtEnd()) {
        try {
            for (auto& v : record) v = reader->ReadInt();
        } catch (const WendraError&) {
            break;
        }
        if (record[0] != n) continue;
        CharNum composed = 0;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == kind) {
                std::int64_t v = record[i + 1];
                composed = v >= 0 && v <= 32767 ? static_cast<CharNum>(v) : CharNum{0};
            }
        n = composed;
        return;
    }
    n = 0;
}

std::unordered_map<CharNum, CharNum> AccentBases(Session& session, int script) {
    std::unordered_map<CharNum, CharNum> bases;
    const std::string file = AccentTableOf(script);
    if (file.empty() || !FileExists(session.DataDir + file)) return bases;
    const std::size_t columns = AccentColumnKinds(script).size();
    try {
        ItemReader reader = ItemReader::FromFile(session.DataDir + file);
        std::vector<std::int64_t> record(columns + 1);
        while (!reader.AtEnd()) {
            for (auto& v : record) v = reader.ReadInt();
            if (record[0] <= 0 || record[0] > 32767) continue;
            for (std::size_t i = 1; i < record.size(); ++i)
                if (record[i] > 0 && record[i] <= 32767 && record[i] != record[0])
                    bases.emplace(static_cast<CharNum>(record[i]), static_cast<CharNum>(record[0]));
        }
    } catch (const WendraError&) {
        // A table cut off keeps the letters read before the cut.
    }
    return bases;
}

std::string MasterListCorruptText(const std::string& path, std::int64_t badRecord) {
    return "The file " + path + " is corrupted at record " + std::to_string(badRecord) + ".";
}

MasterListCheck CheckMasterList(const Session& session, std::int64_t characters) {
    const std::string path = session.DataDir + kMasterListFile;
    EntryKind kind = EntryKind::None;
    const auto real = FindCaseInsensitive(path, &kind);
    if (!real) return {true, 0};
    std::optional<ItemReader> reader;
    if (kind == EntryKind::File) {
        try {
            reader.emplace(ItemReader::FromFile(*real));
        } catch (const WendraError&) {}
    }
    if (!reader) return {false, 1}; // a folder, a FIFO, a device or an unreadable file
    // Checked from its line ends and its last record, without reading every record: a lookup
    // reads only the records it needs, and UnicodeValue reports one found out of sequence.
    const std::string_view text = reader->Text();
    if (text.empty()) return {false, 1};
    // memchr finds the line ends many bytes at a time; the list has a few thousand of them.
    std::int64_t lines = 0;
    for (const char *at = text.data(), *end = text.data() + text.size();
         (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr; ++at)
        ++lines;
    if (text.back() != '\n') return {false, lines + 1}; // the last record is cut off
    std::size_t last = text.find_last_of('\n', text.size() - 2);
    last = last == std::string_view::npos ? 0 : last + 1;
    std::int64_t number = 0;
    const auto digits = text.substr(last, text.find(',', last) - last);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number != lines) return {false, lines};
    if (lines < characters) return {false, lines + 1};
    return {false, 0, lines};
}

CharDescription CharInfo(Session& session, CharNum n) {
    const std::string path = session.DataDir + kMasterListFile;
    if (!FileExists(path)) {
        ReportMissingFile(session, path);
        return {};
    }
    std::optional<ItemReader> reader;
    try {
        reader.emplace(ItemReader::FromFile(path));
    } catch (const WendraError& e) {
        ReportErrorAndEnd(session, path, e.Number());
    }
    MasterRecord record;
    for (std::int64_t count = 1; ReadMasterRecord(*reader, record); ++count) {
        if (record.Number != count) {
            session.Message("The file " + path + " is corrupted at record " + std::to_string(count) + ".",
                            MsgIcon::None);
            return {};
        }
        if (record.Number != n) continue;
        auto value = HexValue(record.Value);
        if (!value || *value == 0) return {}; // a number without a character
        return {std::string(record.Value) + "h", std::string(record.Name)};
    }
    return {};
}

namespace {

// Reads the next record of the master list into the Unicode cache. The list is read once per
// run, as far as the numbers asked for need it (a missing list is tried once too): a number
// takes the value of its first record, and a record that cannot be read ends the list.
void ReadNextMasterRecord(Session& session, CharTableState& chars) {
    if (!chars.MasterList) {
        const std::string path = session.DataDir + kMasterListFile;
        try {
            chars.MasterList.emplace(ItemReader::FromFile(path));
        } catch (const WendraError&) {
            chars.MasterListRead = true;
            if (!chars.MissingMasterListReported) {
                chars.MissingMasterListReported = true;
                ReportMissingFile(session, path);
            }
            return;
        }
    }
    MasterRecord record;
    if (!ReadMasterRecord(*chars.MasterList, record)) {
        chars.MasterListRead = true;
        chars.MasterList.reset();
        return;
    }
    if (record.Number < 1 || record.Number > std::numeric_limits<CharNum>::max()) return;
    auto& cache = chars.UnicodeCache;
    const auto at = static_cast<std::size_t>(record.Number);
    if (cache.size() <= at) cache.resize(at + 1, CharTableState::kUnicodeUnread);
    if (cache[at] != CharTableState::kUnicodeUnread) return;
    auto value = HexValue(record.Value);
    cache[at] = value && *value != 0 ? *value : CharTableState::kUnicodeNone;
}

} // namespace

std::optional<std::uint16_t> UnicodeValue(Session& session, CharTableState& chars, CharNum n) {
    if (n < 1) return std::nullopt;
    const auto& cache = chars.UnicodeCache;
    const auto at = static_cast<std::size_t>(n);
    while ((at >= cache.size() || cache[at] == CharTableState::kUnicodeUnread) && !chars.MasterListRead)
        ReadNextMasterRecord(session, chars);
    if (at >= cache.size() || cache[at] < 0) return std::nullopt;
    return static_cast<std::uint16_t>(cache[at]);
}

} // namespace wendra
