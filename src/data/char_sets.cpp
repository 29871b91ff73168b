/*
 * Reads the list of export character sets and their tables, and turns the program's text into the
 * bytes of a chosen set. A table file is read in two independent halves: ParseCharSetTable takes
 * the mapping before the star line for the export, ParseCharSetChart the part behind it for the
 * code chart. The parsers throw on a bad line, while the Load functions turn that into a message
 * and an empty result. For an export, LoadCharSetTable fills a table whose flags and row index
 * then steer Convert, the common body of both ToCharSet functions.
 */
#include "data/char_sets.h"

#include "data/data_state.h"
#include "data/language_notes.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/items.h"
#include "script/char_info.h"
#include "script/unicode_text.h"

#include <charconv>

namespace wendra {

namespace {

constexpr std::size_t kMaxListBytes = 120;
constexpr char kMissingCharByte = '@';

// Never returns, so the parsers can go on as if the tested condition held. The sentence built here
// is what the user sees, since the callers show what() as it is.
[[noreturn]] void BadLine(const std::string& fileName, int line, const std::string& what) {
    throw WendraError(kErrTypeMismatch, fileName,
                      "The file " + fileName + " is damaged: line " + std::to_string(line) + " " + what + ".");
}

// The next line of `text` from `pos` without its line end.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
    // At the last line, which may lack a line end, pos becomes the size of the text, and that ends
    // the callers' loops. The returned view points into text and is valid only as long as text is.
    const std::size_t end = text.find('\n', pos);
    std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A quoted item keeps its commas and inner blanks: "Set A, West",0 gives Set A, West. A missing
// closing quote takes the rest of the line. Without quotes the item ends at the first comma, or at
// the line end if there is none.
std::string_view FirstItem(std::string_view line) {
    line = Trim(line);
    if (!line.empty() && line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        return line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    }
    return Trim(line.substr(0, line.find(',')));
}

// The star counts with or without quotes, and a second item behind it does no harm.
bool IsStarLine(std::string_view line) { return FirstItem(line) == "*"; }

// The whole trimmed item must be a number: "12x", an empty item and a value too large for int all
// give false. A minus sign is accepted, so callers that need a positive value must test for it.
bool ParseInt(std::string_view s, int& out) {
    s = Trim(s);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

void AppendUtf16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value & 0xff);
}

// The UTF-8 flag is tested first because LoadCharSetTable sets the Unicode flag for that set as
// well; in the other order UTF-8 would come out as two-byte units.
std::string Convert(ScriptState& script, std::span<const CharNum> text, const CharSetTable& table, bool limit) {
    std::string out;
    if (table.Utf8) {
        out = Utf8Of(script, text);
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    }
    if (table.Unicode) {
        for (CharNum n : text) {
            auto value = UnicodeValue(script.S, script.Chars, n);
            AppendUtf16(out, value ? *value : static_cast<std::uint16_t>(kMissingCharByte));
        }
        // The limit is even and each character gave two bytes, so the cut leaves 60 whole
        // characters. Blanks are then removed as pairs 00 20; testing the last byte alone would
        // also hit characters such as 0120h.
        if (limit && out.size() > kMaxListBytes) out.resize(kMaxListBytes);
        while (out.size() >= 2 && out[out.size() - 2] == 0 && out.back() == ' ') out.resize(out.size() - 2);
        return out;
    }
    for (CharNum n : text) {
        const CharSetRow* row = table.RowOf(n);
        if (!row) {
            out += kMissingCharByte;
            continue;
        }
        // A first code of 0 means that the character is left out silently, unlike a character
        // without a row, which gives "@". Later codes of 0 are only unused places: the codes 65, 0
        // write the single byte 65.
        if (row->Codes[0] == 0) continue;
        for (int i = 0; i < row->Count; ++i)
            if (row->Codes[static_cast<std::size_t>(i)] != 0)
                out += static_cast<char>(row->Codes[static_cast<std::size_t>(i)]);
    }
    // The cut comes before the trimming, so blanks that end up last because of it are removed too.
    if (limit && out.size() > kMaxListBytes) out.resize(kMaxListBytes);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

} // namespace

int CharSetLevel(const DataState& data, const std::string& base, const std::string& fileBase) {
    const LanguageNotes notes = ReadLanguageNotes(LanguageNotesPath(data, fileBase));
    for (const auto& set : notes.CharSets)
        if (set.Name == base) return set.Level;
    return 3;
}

// Level 0 passes without a message and level 2 stops without a choice. Level 1 and any other
// value, such as the 3 that CharSetLevel gives for an unnamed set, leave it to the user, and
// anything but OK stops the export.
bool RefuseCharSet(DataState& data, const std::string& languageName, int level) {
    if (level == 0) return false;
    if (level == 1)
        return data.S.Message("The chosen character set is not quite suitable for the language " + languageName +
                                  ". Some characters may be substituted by digraphs or by @-characters.",
                              MsgIcon::Exclamation, MsgButtons::OkCancel) != MsgResult::Ok;
    if (level == 2) {
        data.S.Message("The chosen character set is unsuitable for the language " + languageName +
                           ". It is impossible to generate a wordlist using this set.",
                       MsgIcon::Stop);
        return true;
    }
    return data.S.Message("It is unknown whether this character set is suitable for the language " + languageName + ".",
                          MsgIcon::Exclamation, MsgButtons::OkCancel) != MsgResult::Ok;
}

std::vector<ExportCharSet> ParseExportCharSets(std::string text, const std::string& fileName) {
    ItemReader r(std::move(text), fileName);
    const std::int64_t n = r.ReadInt();
    std::vector<ExportCharSet> sets;
    // Name and base must be read in this order, as the reader only moves forward. A count of 0 or
    // less gives an empty list.
    for (std::int64_t i = 0; i < n; ++i) {
        ExportCharSet s;
        s.Name = r.ReadString();
        s.Base = r.ReadString();
        sets.push_back(std::move(s));
    }
    return sets;
}

std::vector<ExportCharSet> LoadExportCharSets(DataState& data) {
    const std::string path = data.S.DataDir + kExportCharSetsFile;
    // The search finds the file whatever the case of its name, and the path found is the one to
    // open; messages keep the path as the program composed it.
    auto found = FindCaseInsensitive(path);
    if (!found || !FileExists(path)) {
        ReportMissingFile(data.S, path);
        return {};
    }
    try {
        return ParseExportCharSets(ReadTextFile(*found), path);
    } catch (const WendraError& e) {
        data.S.Message("The file " + path + " is damaged (" + ErrorDescription(e.Number()) + ").",
                       MsgIcon::Exclamation);
        return {};
    }
}

const CharSetRow* CharSetTable::RowOf(CharNum n) const {
    // Character number 65 is looked up at 32833. A table that was never parsed has an empty
    // FirstRow, so the size test makes each lookup in it give nullptr. The pointer points into
    // Rows and is lost when Rows grows.
    const std::size_t i = static_cast<std::size_t>(static_cast<int>(n) + 32768);
    if (i >= FirstRow.size() || FirstRow[i] < 0) return nullptr;
    return &Rows[static_cast<std::size_t>(FirstRow[i])];
}

CharSetTable ParseCharSetTable(std::string_view text, const std::string& fileName) {
    CharSetTable table;
    // One place for each 16-bit character number, negative ones included, so that RowOf needs no
    // search.
    table.FirstRow.assign(65536, -1);
    std::size_t pos = 0;
    int lineNo = 0;
    bool first = true;
    while (pos < text.size()) {
        const std::string_view line = NextLine(text, pos);
        ++lineNo;
        if (first) {
            table.Name = std::string(FirstItem(line));
            first = false;
            continue;
        }
        // Reading stops at the star, so a damaged chart behind it does not keep the set from being
        // used for an export.
        if (IsStarLine(line)) break;
        if (Trim(line).empty()) continue;
        const std::string_view digits = FirstItem(line);
        if (digits.size() != 10 && digits.size() != 15 && digits.size() != 20)
            BadLine(fileName, lineNo, "does not hold 10, 15 or 20 digits");
        int values[4] = {0, 0, 0, 0};
        // Only the length has been tested so far; here each group of five must also be a number.
        // The test for negatives is needed because "-0001" would parse. For example,
        // 000650006500000 gives the values 65, 65 and 0: character 65 with two codes, the second
        // unused.
        for (std::size_t k = 0; k < digits.size() / 5; ++k)
            if (!ParseInt(digits.substr(k * 5, 5), values[k]) || values[k] < 0)
                BadLine(fileName, lineNo, "does not hold 10, 15 or 20 digits");
        if (values[0] > 32767) BadLine(fileName, lineNo, "names a character number above 32767");
        CharSetRow row;
        row.Number = static_cast<CharNum>(values[0]);
        row.Count = static_cast<int>(digits.size() / 5) - 1;
        for (int k = 0; k < row.Count; ++k) {
            if (values[k + 1] > 255) BadLine(fileName, lineNo, "has a byte code above 255");
            row.Codes[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(values[k + 1]);
        }
        std::int32_t& slot = table.FirstRow[static_cast<std::size_t>(row.Number + 32768)];
        // The first row of a character wins. A repeated one is still stored and counted, but RowOf
        // does not find it. The slot holds an index, which stays valid while Rows grows.
        if (slot < 0) slot = static_cast<std::int32_t>(table.Rows.size());
        table.Rows.push_back(row);
    }
    return table;
}

std::string CharSetTablePath(const DataState& data, const std::string& base) {
    const std::string name = base + kCharSetTableExt;
    // Only a plain file name is joined to the data directory, so a base with a path in it cannot
    // lead elsewhere. Callers must test for the empty result.
    if (!IsPlainFileName(name)) return "";
    return data.S.DataDir + name;
}

std::string CharSetDisplayName(const std::string& path) {
    auto found = FindCaseInsensitive(path);
    if (!found) return "";
    auto bytes = ReadWholeFileIfPresent(*found);
    if (!bytes) return "";
    // The view looks into bytes, so the name is copied into a string before bytes goes out of
    // scope.
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::size_t pos = 0;
    return std::string(FirstItem(NextLine(text, pos)));
}

int LoadCharSetTable(DataState& data, const std::string& base, CharSetTable& table) {
    // Cleared first, so that after a failure the caller holds no rows of the set loaded before.
    table = CharSetTable{};
    if (base == kUnicodeCharSetBase) {
        table.Unicode = true;
        table.Name = "Unicode";
        return -1;
    }
    if (base == kUtf8CharSetBase) {
        table.Unicode = table.Utf8 = true;
        table.Name = "UTF-8";
        return -1;
    }
    const std::string path = CharSetTablePath(data, base);
    auto found = path.empty() ? std::nullopt : FindCaseInsensitive(path);
    if (!found || !FileExists(path)) {
        ReportMissingFile(data.S, path.empty() ? base + kCharSetTableExt : path);
        return 0;
    }
    try {
        table = ParseCharSetTable(ReadTextFile(*found), path);
    } catch (const WendraError& e) {
        data.S.Message(e.what(), MsgIcon::Exclamation);
        table = CharSetTable{};
        return 0;
    }
    // A table without mapping lines gives 0 as well, the same result as a missing or damaged one.
    return static_cast<int>(table.Rows.size());
}

std::vector<ChartEntry> ParseCharSetChart(std::string_view text, const std::string& fileName) {
    std::size_t pos = 0;
    int lineNo = 0;
    bool star = false;
    // Lines are counted from the top of the file even while they are skipped, so that an error in
    // the chart names the line as an editor shows it.
    while (pos < text.size() && !star) {
        star = IsStarLine(NextLine(text, pos));
        ++lineNo;
    }
    std::vector<ChartEntry> chart;
    if (!star) return chart;
    while (pos < text.size()) {
        const std::string_view line = NextLine(text, pos);
        ++lineNo;
        if (Trim(line).empty()) continue;
        const std::size_t comma = line.find(',');
        ChartEntry e;
        // The value is everything behind the first comma, so "65,65" is accepted and "65,65,0" is
        // not. The range test lets ShCharSets cast a value to a character number without loss.
        if (comma == std::string_view::npos || !ParseInt(line.substr(0, comma), e.Code) ||
            !ParseInt(line.substr(comma + 1), e.Value) || e.Value > 32767 || e.Value < -32768)
            BadLine(fileName, lineNo, "does not hold a code and a character number");
        chart.push_back(e);
    }
    return chart;
}

// In an 8-bit set, 150 letters of one code each are cut to 120 bytes here, while ToCharSetWhole
// gives all 150.
std::string ToCharSet(ScriptState& script, std::span<const CharNum> text, const CharSetTable& table) {
    return Convert(script, text, table, true);
}

std::string ToCharSetWhole(ScriptState& script, std::span<const CharNum> text, const CharSetTable& table) {
    return Convert(script, text, table, false);
}

} // namespace wendra
