/*
 * Turns text or StarDict entries into checked pairs of character numbers and stores them in a user
 * dictionary. ReadImportFile picks the reader: a StarDict dictionary yields a word and definition
 * per entry, other files go through ReadDelimitedPairs to the TSV or CSV splitter. Both routes
 * meet in AddPair, so the same field checks hold for both, and a bad pair becomes a message
 * without stopping the rest. The resulting ImportFile is the only thing handed on to
 * StoreImportedPairs, which alone touches the databases; a caller looks at Refusal before storing.
 */
#include "userdict/user_dict_import.h"

#include "data/database_names.h"
#include "data/esperanto_db.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "script/letter_conversion.h"
#include "script/unicode_text.h"
#include "userdict/stardict_reader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace wendra {

namespace {

// The fields of the user dictionary hold at most this many characters (as its window types).
constexpr std::size_t kMaxChars = 60;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A decoded U+FFFD counts as a sign of bad bytes, unless the text itself holds the three bytes
// that encode that character.
bool ValidUtf8(const std::string& s) {
    for (char32_t c : CodePointsOfUtf8(s))
        if (c == 0xFFFD) return s.find("\xEF\xBF\xBD") != std::string::npos;
    return true;
}

std::string Trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// One record of fields and the line it starts on.
struct Record {
    std::vector<std::string> Fields;
    int Line = 0;
    std::string Error; // a record that cannot be read as fields
};

// Empty lines still advance the count, so Line matches what an editor shows. A tab at the end of a
// line gives an empty last field: "hundo" and a tab make two fields, and the empty one is refused
// later in FieldChars.
std::vector<Record> TsvRecords(const std::string& text) {
    std::vector<Record> out;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Trimmed(line).empty()) continue;
        Record r;
        r.Line = n;
        std::size_t p = 0;
        for (std::size_t tab; (tab = line.find('\t', p)) != std::string::npos; p = tab + 1)
            r.Fields.push_back(line.substr(p, tab - p));
        r.Fields.push_back(line.substr(p));
        out.push_back(std::move(r));
    }
    return out;
}

// RFC 4180: a quoted field may hold commas, doubled quotes and line breaks.
std::vector<Record> CsvRecords(const std::string& text) {
    std::vector<Record> out;
    Record r;
    std::string field;
    int line = 1;
    r.Line = 1;
    bool quoted = false, wasQuoted = false, any = false;
    auto endRecord = [&] {
        r.Fields.push_back(std::move(field));
        // A moved-from string has no promised content, so it is cleared before the next field is
        // gathered.
        field.clear();
        // A line holding only a pair of quotes is not blank: it stays as a record with one empty
        // field and is reported.
        const bool blank = r.Fields.size() == 1 && Trimmed(r.Fields[0]).empty() && !wasQuoted;
        if (!blank || !r.Error.empty()) out.push_back(std::move(r));
        r = Record{};
        r.Line = line;
        wasQuoted = any = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Breaks inside quotes are counted too, or the records after a field of several
                // lines would carry too low a number.
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only as its very first character; in ab"c it is ordinary
        // text.
        if (c == '"' && field.empty() && !wasQuoted) {
            quoted = wasQuoted = any = true;
        } else if (c == ',') {
            r.Fields.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // The count goes up before endRecord, which gives the next record its starting line
            // from it.
            ++line;
            endRecord();
        } else {
            // Reading goes on to the end of the record, so the rest of the line is not taken for a
            // new one.
            if (wasQuoted && r.Error.empty()) r.Error = "a character after the closing quote of a field";
            field += c;
            any = true;
        }
    }
    // An unclosed quote swallows everything up to the end of the text, so this is one error,
    // reported at the line where the record began.
    if (quoted) r.Error = "a quoted field that is never closed";
    // Ends a last record that has no line break after it.
    if (any || !field.empty() || !r.Fields.empty() || !r.Error.empty()) endRecord();
    return out;
}

// The characters of a field; empty with `error` set when it cannot be stored.
CharText FieldChars(ScriptState& script, const std::string& utf8, const char* what, std::string& error) {
    const std::string text = Trimmed(utf8);
    if (text.empty()) {
        error = std::string("the ") + what + " is empty";
        return {};
    }
    if (!ValidUtf8(text)) {
        error = std::string("the ") + what + " is not UTF-8 text";
        return {};
    }
    CharText chars = NumbersOfUtf8(script, text);
    // More question marks in the numbers than in the text show that a character was replaced by
    // one. "Kio?" has one on both sides and passes.
    const CharText question = NumbersOfUtf8(script, "?");
    std::size_t marks = 0;
    for (char32_t c : CodePointsOfUtf8(text)) marks += c == U'?';
    std::size_t found = 0;
    for (CharNum c : chars) found += !question.empty() && c == question[0];
    if (found != marks) {
        error = std::string("the ") + what + " has a character the program cannot write";
        return {};
    }
    // The limit counts character numbers, not bytes: 60 pass, 61 are refused.
    if (chars.size() > kMaxChars) {
        error = std::string("the ") + what + " is longer than " + std::to_string(kMaxChars) + " characters";
        return {};
    }
    return chars;
}

void AddPair(ScriptState& script, const std::string& esperanto, const std::string& translation, int line,
             ImportFile& file) {
    std::string error;
    ImportedPair p;
    p.Line = line;
    p.Esperanto = FieldChars(script, esperanto, "Esperanto word", error);
    // The translation is looked at only when the word passed, so a line gives at most one message.
    if (error.empty()) p.Translation = FieldChars(script, translation, "translation", error);
    if (!error.empty()) {
        file.Malformed.push_back("line " + std::to_string(line) + ": " + error);
        return;
    }
    file.Pairs.push_back(std::move(p));
}

// The translation of a StarDict definition: its first line without markup, or the part after
// the colon of a line of the program's own export that starts with the word.
std::string DefinitionTranslation(const std::string& word, const std::string& definition) {
    std::string text;
    bool inTag = false;
    for (char c : definition) {
        if (c == '<') inTag = true;
        if (!inTag) text += c;
        if (c == '>') inTag = false;
    }
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line) && Trimmed(line).empty()) {}
    line = Trimmed(line);
    // For "hundo (noun): dog; hound" the colon is at 12 and the first non-space after the word is
    // the bracket at 6, leaving "dog; hound". With the word "hundo", "hundoj: dogs" has a letter
    // at 5 and stays whole.
    if (line.rfind(word, 0) == 0) {
        const std::size_t colon = line.find(": ", word.size());
        const std::size_t open = word.size() < line.size() ? line.find_first_not_of(' ', word.size()) : line.size();
        if (colon != std::string::npos && (open == colon || (open < line.size() && line[open] == '(')))
            line = Trimmed(line.substr(colon + 2));
    }
    return line;
}

} // namespace

ImportFile ReadDelimitedPairs(ScriptState& script, const std::string& text, bool csv) {
    ImportFile file;
    // A mark left in place would become part of the first word, and would keep a quote after it
    // from opening a field.
    const std::string body = text.rfind(kByteOrderMark, 0) == 0 ? text.substr(kByteOrderMark.size()) : text;
    for (const Record& r : csv ? CsvRecords(body) : TsvRecords(body)) {
        // The error comes first, because the field count of a broken record says nothing useful.
        if (!r.Error.empty()) {
            file.Malformed.push_back("line " + std::to_string(r.Line) + ": " + r.Error);
        } else if (r.Fields.size() != 2) {
            file.Malformed.push_back("line " + std::to_string(r.Line) + ": " + std::to_string(r.Fields.size()) +
                                     (r.Fields.size() == 1 ? " field" : " fields") +
                                     " instead of an Esperanto word and a translation");
        } else {
            AddPair(script, r.Fields[0], r.Fields[1], r.Line, file);
        }
    }
    return file;
}

ImportFile ReadImportFile(ScriptState& script, const std::string& path) {
    ImportFile file;
    if (IsStarDictPath(path)) {
        const StarDictRead dict = ReadStarDict(path);
        if (!dict.Refusal.empty()) {
            file.Refusal = dict.Refusal;
            return file;
        }
        // Counts every entry, refused ones included, so a message names the entry's position in
        // the dictionary.
        int n = 0;
        for (const StarDictWord& w : dict.Words)
            AddPair(script, w.Word, DefinitionTranslation(w.Word, w.Definition), ++n, file);
        return file;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        file.Refusal = "The file " + path + " could not be opened.";
        return file;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    // Text in UTF-16 normally holds zero bytes, so it is refused as a whole here rather than line
    // by line.
    if (text.find('\0') != std::string::npos) {
        file.Refusal = path + " is not a text file of pairs";
        return file;
    }
    std::string ext = std::filesystem::path(path).extension().string();
    // The cast is needed because tolower is undefined for negative char values.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The first line that holds something tells a TSV file by its tab.
    std::string firstLine;
    std::istringstream lines(text);
    while (std::getline(lines, firstLine) && Trimmed(firstLine).empty()) {}
    // The extension outranks the content: a .tsv file without tabs is still read as TSV, while a
    // .txt file starting with "hundo,dog" is read as CSV.
    const bool csv = ext == ".csv" || (ext != ".tsv" && firstLine.find('\t') == std::string::npos);
    return ReadDelimitedPairs(script, text, csv);
}

ImportReport StoreImportedPairs(UserDictionary& dict, Table& espTable, const ImportFile& file) {
    ImportReport report;
    report.Malformed = file.Malformed;
    Transaction transaction(dict.Db());
    for (const ImportedPair& p : file.Pairs) {
        // With the Esperanto table closed, no seek is tried and every pair counts as skipped.
        if (!espTable.IsOpen() || !SeekExactWord(espTable, db::kEntry, {FieldValue(NumbersToLetters(p.Esperanto))})) {
            ++report.Skipped;
        } else if (dict.HoldsInAnyCase(p.Esperanto)) {
            ++report.AlreadyThere;
        } else {
            // Each pair is stored before the next is looked up, so of a word repeated in the file
            // the first translation stays and the later ones count as already there.
            dict.Store(p.Esperanto, p.Translation);
            ++report.Added;
        }
    }
    // Reached only when no store threw; the counts are returned after the commit.
    transaction.Commit();
    return report;
}

std::string ImportSummary(const ImportReport& r) {
    std::string s = std::to_string(r.Added) + " added, " + std::to_string(r.Skipped) +
                    " skipped (not in the Esperanto dictionary), " + std::to_string(r.AlreadyThere) + " already there";
    if (!r.Malformed.empty())
        s += ", " + std::to_string(r.Malformed.size()) +
             (r.Malformed.size() == 1 ? " malformed line" : " malformed lines");
    return s + ".";
}

// Nothing is quoted, since TsvRecords takes quotes as plain characters.
std::string UserDictTsv(ScriptState& script, UserDictionary& dict) {
    std::string out;
    for (const auto& [esperanto, translation] : dict.Entries())
        out += Utf8Of(script, esperanto) + "\t" + Utf8Of(script, translation) + "\n";
    return out;
}

} // namespace wendra
