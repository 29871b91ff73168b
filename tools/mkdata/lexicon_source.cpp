/*
 * Turns the text of curated word lists into the tables of a Lexicon. ReadLexiconFolder gathers the
 * files of a folder and hands each text to a LineParser of its own, which goes line by line: the
 * first line that is neither blank nor a remark fixes the language code, and that code then
 * decides how plain lines are read and which directives are allowed. Entries pass through several
 * splitting steps that leave backslashes in place until the final one, so that an escaped
 * delimiter survives each earlier step. Parsing stops at the first mistake by throwing; what was
 * added to the Lexicon before that stays there.
 */
#include "mkdata/lexicon_source.h"

#include "mkdata/steps.h"
#include "mkdata/utf8.h"

#include "data/esperanto_db.h"
#include "platform/files.h"
#include "platform/installation_files.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <set>

namespace mkdata {

namespace names = wendra::db; // the shared table, field and index names

namespace {

// Fields of the extra tables a `@row` line may fill; the first is the key where there is one.
struct TableSchema {
    const char* Name;
    // ParseRow matches names without regard to case but stores the spelling listed here, so these
    // strings are what ends up in the rows.
    std::vector<const char*> Fields;
    // When set, a row must carry KeyNo, and the number may occur only once per table within one
    // source file.
    bool Keyed;
};

// The list is built on the first call and kept until the program ends, so ParseRow may hold
// pointers into it.
const std::vector<TableSchema>& Schemas() {
    static const std::vector<TableSchema> kSchemas = {
        {names::kIrregularNouns, {names::kKeyNo, names::kMeervoud, names::kVerkleinvorm}, true},
        {names::kStrongVerbs,
         {names::kKeyNo, names::kSPresentForm, names::kPPresentForm, names::kSPastForm, names::kPPastForm,
          names::kPastParticiple},
         true},
        {names::kAuxiliaryVerbs,
         {names::kKeyNo, names::kInfinitief, names::kSubjunctief, names::kPresentParticiple, names::kPastParticiple,
          names::kImperatief1, names::kImperatief2, names::kSTTIkVorm, names::kSTTJijVorm, names::kSTTGijVorm,
          names::kSTTHijVorm, names::kPTTVorm, names::kSVTVorm, names::kSVTGijVorm, names::kPVTVorm},
         true},
        {names::kPrefixes, {names::kPrefix}, false},
        {names::kIrregVerbs,
         {names::kKeyNo, names::kSingPresent, names::k2ndSingPresent, names::k3rdSingPresent, names::k3rdSingPresent2,
          names::k1stSingPast, names::k2ndSingPast, names::kSingPast, names::kPresentPart, names::kPastPart},
         true},
    };
    return kSchemas;
}

// Compares byte by byte. The size test comes first because std::equal is given no end for b; the
// casts are needed because tolower is undefined for negative char values, which bytes above 127
// can be.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A carriage return does not count as blank, which is why Parse strips it separately.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// For a text of blanks only, b reaches e and the second loop stops at once, giving "".
std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// Trims and folds runs of blanks into one; keeps escaped characters as they are (the
// backslash is removed).
std::string CleanWord(std::string_view s) {
    std::string out;
    // A blank is only noted here and written when a further character follows. Blanks at the end
    // therefore vanish, and those at the start are dropped because out is still empty: "  a \t b "
    // becomes "a b".
    bool pendingBlank = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // An escaped character skips the blank test, so an escaped blank is kept even next to
        // other blanks. A backslash at the very end has nothing to escape and stays as an ordinary
        // character.
        if (c == '\\' && i + 1 < s.size()) {
            c = s[++i];
        } else if (IsBlank(c)) {
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out += ' ';
        pendingBlank = false;
        out += c;
    }
    return out;
}

// State for one source text: the language code, the line count and the KeyNo values seen. A second
// text needs a new object, or it would inherit the language of the first. The Lexicon is held by
// reference and must outlive the parser.
class LineParser {
public:
    LineParser(const std::string& fileName, Lexicon& into) : file_(fileName), lex_(into) {}

    void Parse(const std::string& text) {
        std::size_t pos = 0;
        // With "<=" the empty piece after a final newline is visited too, which ParseLine ignores.
        // For "a\n" pos runs 0, 2, 3: at 2 the piece is empty, and at 3 the loop ends.
        while (pos <= text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(pos, end - pos);
            // Files with Windows line ends would otherwise keep the "\r" as part of the last word
            // or value.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Counted before parsing, so numbers start at 1, and blank lines and remarks count as
            // well. ParseEsperantoEntry relies on a real place having a line above 0.
            ++lineNo_;
            ParseLine(line);
            pos = end + 1;
        }
    }

private:
    // Marked noreturn so that functions such as SplitAtEquals can end in Fail without a return
    // value.
    [[noreturn]] void Fail(const std::string& message) const {
        throw MkdataError(file_ + ":" + std::to_string(lineNo_) + ": " + message);
    }

    SourcePlace Here() const { return SourcePlace{file_, lineNo_}; }

    void ParseLine(const std::string& raw) {
        std::string line = Trim(raw);
        // A "#" opens a remark only as the first character after blanks; further along the line it
        // is ordinary text.
        if (line.empty() || line[0] == '#') return;
        // The splitting below works on single bytes. That is sound only for valid UTF-8, where no
        // byte of a multi-byte character equals an ASCII delimiter.
        if (!DecodeUtf8(line)) Fail("the line is not valid UTF-8");
        // An empty code_ means the language line is still to come, so nothing else is accepted
        // yet. The 9 below is the length of "@language".
        if (code_.empty()) {
            if (line.rfind("@language", 0) != 0) Fail("the file must start with \"@language CODE\"");
            std::string code = Trim(std::string_view(line).substr(9));
            if (code.size() != 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
                !std::isalpha(static_cast<unsigned char>(code[1])))
                Fail("a language code has two letters, not \"" + code + "\"");
            code_ = code;
            if (!IsEsperanto()) lex_.Language(code_);
            return;
        }
        if (line[0] == '@') return ParseDirective(line);
        if (IsEsperanto()) return ParseEsperantoEntry(line);
        ParseEntry(line);
    }

    // For this code plain lines go to ParseEsperantoEntry and @ambig is allowed; for other codes
    // they go to ParseEntry, and @row and @edition are allowed instead.
    bool IsEsperanto() const { return code_ == "ES"; }

    // Splits "NAME rest" after the '@'.
    void ParseDirective(const std::string& line) {
        std::size_t sp = 1;
        while (sp < line.size() && !IsBlank(line[sp])) ++sp;
        std::string name = line.substr(1, sp - 1);
        // A directive without arguments leaves sp at the end of the line and rest empty; the
        // branches below then reject it by their own rules, such as the missing "=".
        std::string rest = Trim(std::string_view(line).substr(sp));
        // ParseLine handles the first language line itself, so one that arrives here is a
        // repetition.
        if (name == "language") Fail("a file names its language only once");
        if (name == "alt") {
            auto [variant, right] = SplitAtEquals(rest, "@alt");
            // SplitAtEquals has already cleaned the left side, but returns the right side raw.
            std::string standard = CleanWord(right);
            if (variant.empty() || standard.empty()) Fail("@alt needs VARIANT = STANDARD");
            AltSpelling a{variant, standard, Here()};
            if (IsEsperanto())
                lex_.EsperantoAltSpellings.push_back(std::move(a));
            else
                lex_.Language(code_).AltSpellings.push_back(std::move(a));
            return;
        }
        if (name == "ambig") {
            if (!IsEsperanto()) Fail("@ambig belongs in the Esperanto file");
            auto [word, def] = SplitAtEquals(rest, "@ambig");
            CheckHeadword(word);
            lex_.Ambig.push_back(AmbigRow{word, Trim(def), Here()});
            return;
        }
        if (name == "place") {
            auto [esperanto, names] = SplitAtEquals(rest, "@place");
            CheckHeadword(esperanto);
            // Each piece becomes a PlaceName of its own: "X = a; b" adds two with the same
            // Esperanto name. A ";" at the end leaves an empty piece, which is an error.
            for (const std::string& piece : SplitTopLevel(names)) {
                std::string n = CleanWord(piece);
                if (n.empty()) Fail("empty place name");
                lex_.PlaceNames.push_back(PlaceName{esperanto, n, code_, Here()});
            }
            return;
        }
        if (name == "row") {
            if (IsEsperanto()) Fail("@row belongs in a national language file");
            return ParseRow(rest);
        }
        if (name == "edition") {
            if (IsEsperanto()) Fail("@edition belongs in a national language file");
            // The text is checked but stored as written, with no conversion. A later @edition for
            // the same language replaces it.
            if (!IsEditionDate(rest)) Fail("an edition is written DD-MM-YYYY, not \"" + rest + "\"");
            lex_.Language(code_).Edition = rest;
            return;
        }
        Fail("unknown directive \"@" + name + "\"");
    }

    // Checks the shape, then day and month each against its own range: "05-13-2020" is refused
    // because 13 is no month. The size test must come first, as it makes the fixed positions
    // valid.
    static bool IsEditionDate(const std::string& s) {
        if (s.size() != 10 || s[2] != '-' || s[5] != '-') return false;
        for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
            if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        // Both substrings are known to be two digits by now, so stoi cannot throw.
        int day = std::stoi(s.substr(0, 2)), month = std::stoi(s.substr(3, 2));
        return day >= 1 && day <= 31 && month >= 1 && month <= 12;
    }

    // "LEFT = RIGHT" at the first '=' that is not escaped.
    std::pair<std::string, std::string> SplitAtEquals(const std::string& s, const char* what) const {
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Steps over the escaped character as well, so "a\=b = c" splits at the second "=" and
            // the left side becomes "a=b".
            if (s[i] == '\\') {
                ++i;
                continue;
            }
            // The left side is finished and loses its backslashes here; the right side keeps them
            // because SplitTopLevel and SplitParts still have to tell escaped delimiters from real
            // ones.
            if (s[i] == '=') return {CleanWord(s.substr(0, i)), s.substr(i + 1)};
        }
        Fail(std::string("missing \"=\" in ") + what + " line");
    }

    // Splits at ';' outside brackets, braces and quotes. Unbalanced brackets are errors.
    std::vector<std::string> SplitTopLevel(const std::string& s) const {
        std::vector<std::string> out;
        std::string cur;
        // The closing bracket now awaited, or 0 outside brackets. One character is enough because
        // brackets may not be nested.
        char close = 0;
        bool quoted = false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            // Copied together with its backslash, since SplitParts will scan the same text again
            // for brackets.
            if (c == '\\' && i + 1 < s.size()) {
                cur += c;
                cur += s[++i];
                continue;
            }
            if (quoted) {
                if (c == '"') quoted = false;
            } else if (close) {
                // Quotes have a meaning only inside braces, where they protect ";" and "}" in
                // field values. In a word, a transcription or a remark a quote is plain text.
                if (c == '"' && close == '}')
                    quoted = true;
                else if (c == close)
                    close = 0;
                else if (c == '[' || c == '(' || c == '{')
                    Fail(std::string("\"") + c + "\" inside brackets");
            } else if (c == '[' || c == '(' || c == '{') {
                close = c == '[' ? ']' : c == '(' ? ')' : '}';
            } else if (c == ']' || c == ')' || c == '}') {
                Fail(std::string("\"") + c + "\" without its opening bracket");
            } else if (c == ';') {
                out.push_back(cur);
                cur.clear();
                continue;
            }
            cur += c;
        }
        // Tested before close, because an open quote implies an open brace as well and the quote
        // is the more exact cause.
        if (quoted) Fail("unterminated quoted text");
        if (close) Fail(std::string("missing \"") + close + "\"");
        // The last piece is added even when empty, so n separators give n + 1 pieces and empty
        // input gives one empty piece. ParseEntry uses that to choose its message.
        out.push_back(cur);
        return out;
    }

    void CheckHeadword(const std::string& word) const {
        std::string why;
        if (!IsEsperantoHeadword(word, &why)) Fail("\"" + word + "\" is not an Esperanto headword: " + why);
    }

    void ParseEntry(const std::string& line) {
        auto [headword, right] = SplitAtEquals(line, "entry");
        CheckHeadword(headword);
        // Pieces are added one at a time, so when a later piece is faulty the earlier ones are
        // already in the lexicon.
        LanguageLexicon& lang = lex_.Language(code_);
        std::vector<std::string> pieces = SplitTopLevel(right);
        for (const std::string& piece : pieces) {
            if (Trim(piece).empty()) {
                if (pieces.size() == 1) Fail("no translation after \"=\"");
                Fail("empty translation between \";\"");
            }
            lang.AddTranslation(headword, ParseTranslation(piece));
        }
    }

    struct Parts {
        std::string Word, Brackets, Parens, Braces;
        // These tell an empty part from an absent one: "word ()" sets HasParens with empty Parens,
        // which ParseTranslation refuses, while plain "word" is accepted.
        bool HasBrackets = false, HasParens = false, HasBraces = false;
    };

    // The word up to the first bracket, then the bracketed parts in any order.
    Parts SplitParts(const std::string& piece) const {
        // For "Hund [hunt] (Tier) {Type=1}" the results are "Hund", "hunt", "Tier" and "Type=1".
        // The word comes back cleaned; the three inner texts keep their blanks and backslashes for
        // the caller to treat.
        Parts parts;
        std::size_t i = 0;
        std::string word;
        while (i < piece.size() && piece[i] != '[' && piece[i] != '(' && piece[i] != '{') {
            // Taking the backslash and the next character together keeps an escaped bracket from
            // ending the word; CleanWord then removes the backslash.
            if (piece[i] == '\\' && i + 1 < piece.size()) word += piece[i++];
            word += piece[i++];
        }
        parts.Word = CleanWord(word);
        while (i < piece.size()) {
            if (IsBlank(piece[i])) {
                ++i;
                continue;
            }
            char open = piece[i];
            // Stays 0 for a character that opens no bracket, meaning that loose text follows a
            // bracketed part.
            char close = open == '[' ? ']' : open == '(' ? ')' : open == '{' ? '}' : 0;
            if (!close) Fail("text after the bracketed parts: \"" + Trim(piece.substr(i)) + "\"");
            std::size_t j = i + 1;
            bool quoted = false;
            std::string inner;
            for (; j < piece.size(); ++j) {
                char c = piece[j];
                if (c == '\\' && j + 1 < piece.size()) {
                    inner += c;
                    inner += piece[++j];
                    continue;
                }
                if (quoted && c == '"')
                    quoted = false;
                else if (!quoted && open == '{' && c == '"')
                    quoted = true;
                else if (!quoted && c == close)
                    break;
                inner += c;
            }
            // Both references pick the same kind of bracket, so the duplicate test and the storing
            // below serve the three kinds alike.
            bool& seen = open == '[' ? parts.HasBrackets : open == '(' ? parts.HasParens : parts.HasBraces;
            std::string& slot = open == '[' ? parts.Brackets : open == '(' ? parts.Parens : parts.Braces;
            if (seen) Fail(std::string("a translation has at most one \"") + open + close + "\" part");
            seen = true;
            slot = inner;
            i = j + 1;
        }
        return parts;
    }

    // Name=value pairs; values are integers, single letters or quoted text.
    std::vector<std::pair<std::string, std::string>> ParseFields(const std::string& s) const {
        std::vector<std::pair<std::string, std::string>> out;
        // Blanks and commas both separate pairs and may be repeated: "Type=3, KeyNo=12" gives
        // ("Type", "3") and ("KeyNo", "12"). Empty input gives no pairs. Whether a name is known
        // is left to the caller.
        std::size_t i = 0;
        while (true) {
            while (i < s.size() && (IsBlank(s[i]) || s[i] == ',')) ++i;
            if (i >= s.size()) break;
            std::size_t nameStart = i;
            while (i < s.size() && s[i] != '=' && !IsBlank(s[i])) ++i;
            std::string name = s.substr(nameStart, i - nameStart);
            while (i < s.size() && IsBlank(s[i])) ++i;
            if (i >= s.size() || s[i] != '=') Fail("missing \"=\" after field \"" + name + "\"");
            ++i;
            while (i < s.size() && IsBlank(s[i])) ++i;
            std::string value;
            if (i < s.size() && s[i] == '"') {
                ++i;
                bool closed = false;
                for (; i < s.size(); ++i) {
                    // The backslash is dropped here, as this is the last step for a quoted value.
                    // In an unquoted value it has no special meaning and is kept.
                    if (s[i] == '\\' && i + 1 < s.size()) {
                        value += s[++i];
                    } else if (s[i] == '"') {
                        closed = true;
                        ++i;
                        break;
                    } else {
                        value += s[i];
                    }
                }
                if (!closed) Fail("unterminated quoted text in field \"" + name + "\"");
            } else {
                while (i < s.size() && !IsBlank(s[i]) && s[i] != ',') value += s[i++];
            }
            // Names are compared without case, so "Type=1 TYPE=2" is an error rather than the last
            // one winning.
            for (const auto& f : out)
                if (EqualsIgnoringCase(f.first, name)) Fail("field \"" + name + "\" given twice");
            out.emplace_back(name, value);
        }
        return out;
    }

    // The comparison of p with the end refuses trailing text such as "12a", and an empty value
    // fails in from_chars itself. A minus sign is parsed but then caught by the range test.
    int ParseInteger(const std::string& name, const std::string& value) const {
        int v = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc() || p != value.data() + value.size() || v < 0 || v > 32767)
            Fail("field \"" + name + "\" needs a number from 0 to 32767, not \"" + value + "\"");
        return v;
    }

    Translation ParseTranslation(const std::string& piece) const {
        Parts parts = SplitParts(piece);
        if (parts.Word.empty()) Fail("a translation needs a word before its bracketed parts");
        Translation t;
        t.Place = Here();
        t.Word = parts.Word;
        if (parts.HasBrackets) {
            t.Transcription = CleanWord(parts.Brackets);
            if (t.Transcription.empty()) Fail("empty transcription \"[]\"");
        }
        if (parts.HasParens) {
            t.Opm = CleanWord(parts.Parens);
            if (t.Opm.empty()) Fail("empty remark \"()\"");
        }
        // Without a brace part Braces is empty and the loop does not run, so the fields not given
        // keep the defaults of Translation.
        for (const auto& [name, value] : ParseFields(parts.Braces)) {
            if (EqualsIgnoringCase(name, names::kType)) {
                t.Type = ParseInteger(name, value);
            } else if (EqualsIgnoringCase(name, names::kKeyNo)) {
                t.KeyNo = ParseInteger(name, value);
            } else if (EqualsIgnoringCase(name, names::kGType)) {
                // The size is counted in bytes, so an accented letter, which takes at least two in
                // UTF-8, is refused too.
                if (value.size() != 1 || !std::isalpha(static_cast<unsigned char>(value[0])))
                    Fail("field \"GType\" needs one letter, not \"" + value + "\"");
                t.GType = value;
            } else if (EqualsIgnoringCase(name, names::kOmschr)) {
                t.Omschr = value;
            } else if (EqualsIgnoringCase(name, names::kOpm)) {
                // Without this test the field would silently replace the remark already taken from
                // the parentheses.
                if (parts.HasParens) Fail("a remark is given both as \"(...)\" and as Opm");
                t.Opm = value;
            } else {
                Fail("unknown field \"" + name + "\"");
            }
        }
        return t;
    }

    void ParseEsperantoEntry(const std::string& line) {
        Parts parts = SplitParts(line);
        if (parts.HasBrackets || parts.HasParens) Fail("an Esperanto entry has only a \"{...}\" part");
        CheckHeadword(parts.Word);
        // Done before the entry is fetched, so that malformed braces throw before the lexicon is
        // touched.
        auto fields = ParseFields(parts.Braces);
        EsperantoEntry& e = lex_.EsperantoFor(parts.Word);
        // A second description within one file is an error, but another file may describe the word
        // again. The fields it gives then replace the earlier values, those it leaves out stay,
        // and Place moves to the newer file.
        if (e.Place.Line > 0 && e.Place.File == file_) Fail("\"" + parts.Word + "\" is described twice");
        e.Place = Here();
        for (const auto& [name, value] : fields) {
            if (EqualsIgnoringCase(name, names::kType))
                e.Type = ParseInteger(name, value);
            else if (EqualsIgnoringCase(name, names::kSubType))
                e.SubType = ParseInteger(name, value);
            else if (EqualsIgnoringCase(name, names::kDescr))
                e.Descr = value;
            else
                Fail("unknown field \"" + name + "\" (an Esperanto entry has Type, SubType and Descr)");
        }
    }

    void ParseRow(const std::string& rest) {
        std::size_t sp = 0;
        while (sp < rest.size() && !IsBlank(rest[sp])) ++sp;
        std::string table = rest.substr(0, sp);
        const TableSchema* schema = nullptr;
        for (const TableSchema& s : Schemas())
            if (EqualsIgnoringCase(s.Name, table)) schema = &s;
        if (!schema) Fail("unknown table \"" + table + "\"");
        TableRow row;
        // Takes the spelling of the schema, not that of the line, so the KeyNo test below sees one
        // name per table however it was typed.
        row.Table = schema->Name;
        row.Place = Here();
        for (auto& [name, value] : ParseFields(rest.substr(sp))) {
            const char* field = nullptr;
            for (const char* f : schema->Fields)
                if (EqualsIgnoringCase(f, name)) field = f;
            if (!field) Fail("table " + row.Table + " has no field \"" + name + "\"");
            // Called only for its check; the row keeps the value as text.
            if (std::string(field) == names::kKeyNo) ParseInteger(name, value);
            row.Fields.emplace_back(field, value);
        }
        if (row.Fields.empty()) Fail("@row " + row.Table + " without fields");
        if (schema->Keyed) {
            auto key = std::find_if(row.Fields.begin(), row.Fields.end(),
                                    [](const auto& f) { return f.first == names::kKeyNo; });
            if (key == row.Fields.end()) Fail("a row of " + row.Table + " needs KeyNo");
            // The table name is part of the key: number 12 may occur once in each keyed table, but
            // a second 12 in the same table fails.
            std::string id = row.Table + "/" + key->second;
            if (!keys_.insert(id).second) Fail("KeyNo " + key->second + " of " + row.Table + " is used twice");
        }
        lex_.Language(code_).Rows.push_back(std::move(row));
    }

    std::string file_;
    Lexicon& lex_;
    int lineNo_ = 0;
    // Empty until the language line has been read.
    std::string code_;
    std::set<std::string> keys_;
};

} // namespace

// Works on decoded characters rather than bytes, since letters such as "ĉ" take two bytes. On
// success why is left untouched, and it may be null.
bool IsEsperantoHeadword(const std::string& word, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    auto chars = DecodeUtf8(word);
    if (!chars) return fail("not valid UTF-8");
    if (chars->empty()) return fail("empty");
    static const std::u32string kLetters = U"abcdefghijklmnoprstuvzĉĝĥĵŝŭ";
    for (std::size_t i = 0; i < chars->size(); ++i) {
        char32_t c = (*chars)[i];
        // The digit must be last and must follow something: "vero2" passes, while "2" and "ve2ro"
        // fall through to the message about digits.
        if (c >= '1' && c <= '9' && i + 1 == chars->size() && i > 0) continue;
        if (c == ' ' || c == '-' || c == '\'') continue;
        // Lowering the character first lets the list do without capitals. The letters q, w, x and
        // y are missing from it and so are refused.
        if (kLetters.find(LowerLatin(c)) != std::u32string::npos) continue;
        std::string shown;
        AppendUtf8(shown, c);
        if (c >= '0' && c <= '9') return fail("a homonym digit 1 to 9 may only end the word");
        return fail("\"" + shown + "\" is not an Esperanto letter");
    }
    return true;
}

bool IsImportedHeadword(const std::string& word) {
    auto chars = DecodeUtf8(word);
    if (!chars) return false;
    bool letter = false;
    for (char32_t c : *chars) {
        // The range from 0xC0 to 0x24F holds the accented and extended Latin letters; the two
        // exceptions inside it are the signs "×" and "÷".
        bool isLetter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
        if (!isLetter && c != ' ' && c != '-' && c != '\'' && c != '.') return false;
        letter = letter || isLetter;
    }
    // False for an empty word or one of punctuation only, such as "-.".
    return letter;
}

// A fresh parser for each call means that line numbers, language and used KeyNo values start anew
// with each text.
void ParseLexiconSource(const std::string& text, const std::string& fileName, Lexicon& into) {
    LineParser(fileName, into).Parse(text);
}

namespace {

void ReadLexFiles(const std::filesystem::path& dir, const std::string& prefix, Lexicon& into) {
    std::error_code ec;
    // The error_code form makes a missing folder a plain "false" instead of an exception.
    if (!std::filesystem::is_directory(dir, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == wendra::kLexiconSourceExt) files.push_back(e.path());
    // Directory iteration has no defined order, yet the order matters: later files replace
    // Esperanto fields and editions set by earlier ones.
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        ParseLexiconSource(wendra::ReadTextFile(f.string()), prefix + f.filename().string(), into);
}

} // namespace

// The core folder is read second, so where both describe an Esperanto word the fields given in
// core prevail. Other subfolders are not visited.
void ReadLexiconFolder(const std::string& dir, Lexicon& into) {
    ReadLexFiles(dir, "", into);
    ReadLexFiles(std::filesystem::path(dir) / kCoreVocabularyDir, std::string(kCoreVocabularyDir) + "/", into);
}

} // namespace mkdata
