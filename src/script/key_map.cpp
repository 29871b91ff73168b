#include "script/key_map.h"

#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/items.h"
#include "platform/output_file.h"
#include "platform/session.h"
#include "script/accent_keys.h"
#include "script/scripts.h"

#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace wendra {

namespace {

// The lines of a keyboard map; a trailing end-of-file mark of old editors is not a line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines = TextLines(text);
    // Left in, the mark would reach the repertoire loop of ParseKeyMap as a line without digits,
    // and the whole map would count as corrupt.
    if (!lines.empty() && lines.back() == "\x1a") lines.pop_back();
    return lines;
}

// Each line, the last one included, ends with CR LF.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

// The number in the last four characters of an entry, or -1 when they are not four digits.
int EntryNumber(const std::string& entry) {
    if (entry.size() < 5) return -1;
    int value = 0;
    // Only the tail is decoded, so a key that is itself a digit does not disturb the number:
    // "50101" is key 5 with number 101.
    for (std::size_t i = entry.size() - 4; i < entry.size(); ++i) {
        char c = entry[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reads the count line: digits with optional surrounding blanks.
int ParseCount(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    // A blank line has to be refused here, since the loops below would pass it as a count of 0.
    if (i == line.size()) return -1;
    long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        // Stops long before the value could overflow, however many digits the line has.
        if (value > 100000) return -1;
    }
    while (i < line.size() && line[i] == ' ') ++i;
    // Anything left after the digits and blanks makes the line invalid: " 96 " gives 96, "96x"
    // gives -1.
    return i == line.size() ? static_cast<int>(value) : -1;
}

// The split of a map text into its count, entries and the rest, checked for soundness.
struct MapLines {
    std::vector<std::string> Lines;
    int KeyCount = 0;
    int BadLine = 0;
};

// Later code indexes the entry lines without further checks. That holds only while BadLine is 0:
// then all KeyCount + 48 entry lines exist and have at least five characters.
MapLines SplitMap(const std::string& text) {
    MapLines m;
    m.Lines = SplitLines(text);
    if (m.Lines.empty()) {
        m.BadLine = 1;
        return m;
    }
    m.KeyCount = ParseCount(m.Lines[0]);
    if (m.KeyCount < 0) {
        m.BadLine = 1;
        return m;
    }
    int entries = m.KeyCount + kFunctionKeyEntries;
    // Lines[0] is the count, so entry i stands at Lines[i] and has the 1-based line number i + 1.
    // A count too large for the file runs past the end and is reported at the first absent line.
    for (int i = 1; i <= entries; ++i) {
        if (i >= static_cast<int>(m.Lines.size()) || EntryNumber(m.Lines[i]) < 0) {
            m.BadLine = i + 1;
            return m;
        }
        // With a count that is too small, ordinary key entries slide into the function-key block;
        // their first character gives them away unless it is an F.
        if (i > m.KeyCount && m.Lines[i][0] != 'F') {
            m.BadLine = i + 1;
            return m;
        }
    }
    return m;
}

void ReportCorrupt(Session& session, const std::string& path, int line) {
    session.Message("The file " + path + " is corrupted at record " + std::to_string(line) + ".", MsgIcon::Exclamation);
}

const char* const kFunctionKeyPrefixes[4] = {"F", "Shift-F", "Ctrl-F", "Alt-F"};

// The key entry or function key bound to a number, without accent keys.
std::string DirectKeyOf(const KeyMap& map, CharNum number) {
    // Printable keys are searched first, so they win over a function key with the same number.
    for (int i = 0; i < map.KeyCount && i < static_cast<int>(map.Entries.size()); ++i)
        if (EntryNumber(map.Entries[i]) == number) return map.Entries[i].substr(0, 1);
    // Each group of twelve shares a prefix: entry 15 gives 14 / 12 = 1 and 14 % 12 + 1 = 3, hence
    // "Shift-F3".
    for (int f = 1; f <= kFunctionKeyEntries; ++f)
        if (map.NumberOfFunctionKey(f) == number)
            return kFunctionKeyPrefixes[(f - 1) / 12] + std::to_string((f - 1) % 12 + 1);
    return "";
}

} // namespace

CharNum KeyMap::NumberAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Entries.size())) return 0;
    int n = EntryNumber(Entries[index]);
    return n < 0 ? CharNum{0} : static_cast<CharNum>(n);
}

CharNum KeyMap::NumberOfKey(unsigned char key) const {
    for (int i = 0; i < KeyCount && i < static_cast<int>(Entries.size()); ++i)
        if (!Entries[i].empty() && static_cast<unsigned char>(Entries[i][0]) == key) return NumberAt(i);
    return 0;
}

CharNum KeyMap::NumberOfFunctionKey(int index) const {
    if (index < 1 || index > kFunctionKeyEntries) return 0;
    // Function-key entries follow the KeyCount printable ones. With KeyCount 90, index 1 (F1) is
    // Entries[90].
    return NumberAt(KeyCount + index - 1);
}

// On a bad repertoire line the map part is already filled in, so callers must test BadLine before
// they use anything of the result.
ParsedKeyMap ParseKeyMap(const std::string& text) {
    ParsedKeyMap out;
    MapLines m = SplitMap(text);
    if (m.BadLine) {
        out.BadLine = m.BadLine;
        return out;
    }
    int entries = m.KeyCount + kFunctionKeyEntries;
    out.Map.KeyCount = m.KeyCount;
    out.Map.Entries.assign(m.Lines.begin() + 1, m.Lines.begin() + 1 + entries);
    for (std::size_t i = 1 + entries; i < m.Lines.size(); ++i) {
        const std::string& line = m.Lines[i];
        std::size_t comma = line.find(',');
        if (line.empty()) continue;
        RepertoireEntry e;
        std::string num = line.substr(0, comma);
        int value = 0;
        bool digits = !num.empty();
        for (char c : num) {
            // Blanks are skipped wherever they stand in the number. The limit is tested before the
            // next digit is added, which keeps value far from overflow until the range check
            // below.
            if (c == ' ') continue;
            if (c < '0' || c > '9' || value > 100000) {
                digits = false;
                break;
            }
            value = value * 10 + (c - '0');
        }
        if (!digits || value <= 0 || value > 32767) {
            out.BadLine = static_cast<int>(i) + 1;
            return out;
        }
        e.Number = static_cast<CharNum>(value);
        if (comma != std::string::npos) {
            std::string t = line.substr(comma + 1);
            std::size_t q1 = t.find('"');
            std::size_t q2 = t.rfind('"');
            // Takes what lies between the first and the last quote, so quotes inside the text
            // survive: "a"b" gives a"b. Without a pair of quotes the text after the comma is kept
            // as it is.
            e.Text = q1 != std::string::npos && q2 > q1 ? t.substr(q1 + 1, q2 - q1 - 1) : t;
        }
        out.Repertoire.push_back(std::move(e));
    }
    return out;
}

std::string KeyMapPath(const Session& session, int script) {
    const char* name = KeyMapFileName(script);
    if (!name || !*name) return "";
    // A map the user changed lives in the settings folder of an installed program.
    if (!session.ConfigDir.empty() && FindCaseInsensitive(session.ConfigDir + name))
        return ResolvePath(session.ConfigDir + name);
    return ResolvePath(session.DataDir + name);
}

namespace {

// Reads a map file whole; a missing or unreadable one gets the missing-file message.
bool ReadMapText(Session& session, const std::string& path, std::string& text) {
    try {
        if (IsRegularFile(path)) {
            text = ReadTextFile(path);
            return true;
        }
    } catch (const WendraError&) {}
    ReportMissingFile(session, path);
    return false;
}

} // namespace

bool ReadKeyMap(Session& session, int script, KeyMap& out, std::vector<RepertoireEntry>* repertoire) {
    std::string path = KeyMapPath(session, script);
    if (path.empty()) return false;
    std::string text;
    if (!ReadMapText(session, path, text)) return false;
    ParsedKeyMap parsed = ParseKeyMap(text);
    if (parsed.BadLine) {
        ReportCorrupt(session, path, parsed.BadLine);
        return false;
    }
    parsed.Map.Script = script;
    out = std::move(parsed.Map);
    if (repertoire) *repertoire = std::move(parsed.Repertoire);
    return true;
}

bool LoadKeyMap(Session& session, KeyboardState& keyboard, int script) {
    return ReadKeyMap(session, script, keyboard.Map);
}

std::string KeyOf(Session& session, const KeyMap& map, CharNum number) {
    // A letter composed with an accent key shows the key of its base and the accent key.
    // Bases of bases are followed a few steps at most, so a table that loops cannot hang us.
    std::string key;
    for (int depth = 0; depth < 5 && number > 0; ++depth) {
        std::string direct = DirectKeyOf(map, number);
        if (!direct.empty()) return direct + key;
        std::optional<AccentSource> src = FindAccentSource(session, map.Script, number);
        if (!src) return "";
        key = "+CTRL-" + std::string(1, AccentKeyLetter(src->Kind)) + key;
        number = src->Base;
    }
    return "";
}

namespace {

// Binds `number` to the printable key `key` (when not 0) or to function key `functionIndex`
// (when not 0). The number loses every other key it had, printable or function key, so that
// it keeps one key; a printable key not yet in the map is appended. The rest is copied.
std::optional<std::string> RewriteBinding(const std::string& text, unsigned char key, int functionIndex,
                                          CharNum number) {
    // Only a map that reads as a whole (its repertoire too) is rewritten.
    MapLines m = SplitMap(text);
    // FourDigits keeps only the last four digits, so 10000 would be written as "0000"; hence the
    // upper limit.
    if (m.BadLine || number < 0 || number > 9999 || ParseKeyMap(text).BadLine) return std::nullopt;
    std::string num = FourDigits(number);
    bool found = false;
    std::vector<std::string> entries;
    for (int i = 1; i <= m.KeyCount; ++i) {
        const std::string& e = m.Lines[i];
        // The chosen key is tested first, so an entry that already holds this key and number is
        // written again and not cleared.
        if (key && static_cast<unsigned char>(e[0]) == key) {
            entries.push_back(std::string(1, static_cast<char>(key)) + num);
            found = true;
        } else if (EntryNumber(e) == number) {
            // The key keeps its line with number 0, so the count does not shrink.
            entries.push_back(e.substr(0, 1) + "0000");
        } else {
            entries.push_back(e);
        }
    }
    if (key && !found) entries.push_back(std::string(1, static_cast<char>(key)) + num);
    std::vector<std::string> out;
    // The count is taken from the new list, since an appended key raises it by one and the
    // function-key block would otherwise be read one line too early.
    out.push_back(std::to_string(entries.size()));
    out.insert(out.end(), entries.begin(), entries.end());
    // The function-key lines are numbered from 1; the repertoire after them is copied.
    for (std::size_t i = 1 + m.KeyCount, k = 1; i < m.Lines.size(); ++i, ++k) {
        const std::string& line = m.Lines[i];
        // k starts at 1, so a functionIndex of 0 matches no line. The limit on k in the next test
        // protects repertoire lines whose text happens to end in the same four digits.
        if (static_cast<int>(k) == functionIndex)
            out.push_back("F" + num);
        else if (k <= static_cast<std::size_t>(kFunctionKeyEntries) && EntryNumber(line) == number)
            out.push_back("F0000");
        else
            out.push_back(line);
    }
    return JoinLines(out);
}

} // namespace

std::optional<std::string> BindPrintableKeyInText(const std::string& text, unsigned char key, CharNum number) {
    // Control characters are refused; a key such as CR or LF would break the line structure of the
    // map.
    if (key < 32) return std::nullopt;
    return RewriteBinding(text, key, 0, number);
}

std::optional<std::string> BindFunctionKeyInText(const std::string& text, int functionIndex, CharNum number) {
    if (functionIndex < 1 || functionIndex > kBindableFunctionKeys) return std::nullopt;
    return RewriteBinding(text, 0, functionIndex, number);
}

bool BindKeyInFile(Session& session, int script, const std::string& keyPart, CharNum number) {
    std::string path = KeyMapPath(session, script);
    if (path.empty() || keyPart.empty()) return false;
    std::string text;
    if (!ReadMapText(session, path, text)) return false;
    std::optional<std::string> rewritten;
    if (keyPart.size() == 1) {
        rewritten = BindPrintableKeyInText(text, static_cast<unsigned char>(keyPart[0]), number);
    } else {
        int index = 0;
        if (keyPart.rfind("Shift-F", 0) == 0)
            index = 12 + std::atoi(keyPart.c_str() + 7);
        else if (keyPart[0] == 'F')
            index = std::atoi(keyPart.c_str() + 1);
        if ((keyPart[0] == 'F' && (index < 1 || index > 12)) || index < 1 || index > kBindableFunctionKeys)
            return false;
        rewritten = BindFunctionKeyInText(text, index, number);
    }
    if (!rewritten) {
        ReportCorrupt(session, path, ParseKeyMap(text).BadLine);
        return false;
    }

    // The map is replaced whole by the output writer, so that a failed write leaves the old one
    // as it was; an installed program writes the changed map to the settings folder. A ".NEW"
    // file that an earlier version left behind is removed.
    const std::string target = session.ConfigDir.empty() || path.starts_with(session.ConfigDir)
                                   ? path
                                   : session.ConfigDir + std::filesystem::path(path).filename().string();
    std::filesystem::path p(target);
    const std::string stale = (p.parent_path() / p.stem()).string() + kNewKeyMapExt;
    if (IsRegularFile(stale)) ::unlink(stale.c_str());
    try {
        WriteOutputFile(target, *rewritten);
    } catch (const WendraError& e) {
        session.Message(std::string(e.what()) + "; the keyboard map " + path + " is unchanged.", MsgIcon::Exclamation);
        return false;
    }
    return true;
}

CharNum EsperantoKeyToNumber(unsigned char c) {
    // Capitals run from A = 1 to Z = 26 and small letters from a = 59 to z = 84. Q, W, X and their
    // small forms are left to the switch; Y, y and the digit 0 end at its default and give 0.
    if ((c >= 'A' && c <= 'P') || (c >= 'R' && c <= 'V') || c == 'Z') return static_cast<CharNum>(c - 64);
    if ((c >= 'a' && c <= 'p') || (c >= 'r' && c <= 'v') || c == 'z') return static_cast<CharNum>(c - 38);
    if (c >= '1' && c <= '9') return static_cast<CharNum>(101 + (c - '1'));
    switch (c) {
    case 'q': return 176;
    case 'w': return 224;
    case 'x': return 183;
    case '@': return 178;
    case '[': return 181;
    case '{': return 179;
    case 'Q': return 164;
    case 'W': return 220;
    case 'X': return 171;
    case '#': return 166;
    case ']': return 169;
    case '}': return 167;
    case '&': return 95;
    case ' ': return kCharBlank;
    case '.': return 37;
    case '-': return 788;
    case '?': return 41;
    default: return 0;
    }
}

std::string FourDigits(int number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", number < 0 ? 0 : number % 10000);
    return buf;
}

} // namespace wendra
