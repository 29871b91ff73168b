// Builds EXPORT.GEG and the .NTT tables of the export character sets.

#include "mkdata/char_sets.h"

#include "mkdata/steps.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/items.h"

#include <iconv.h>

#include <cstdio>
#include <map>
#include <sstream>

namespace mkdata {

namespace {

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw MkdataError(file + ":" + std::to_string(line) + ": " + what);
}

// Carriage returns count as blanks, so a source file with CRLF line ends parses like one with LF.
// A string of blanks alone comes back empty; without the early return its start would be npos and
// substr would throw.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The digit check comes first because std::stoul by itself would accept a sign, leading blanks or
// an "0x" prefix. Six digits are enough for 10FFFF and cannot overflow the result; the upper limit
// is left to the caller.
bool ParseHex(const std::string& s, unsigned long& out) {
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    out = std::stoul(s, nullptr, 16);
    return true;
}

// Control codes and the soft hyphen have no glyph of their own in a chart.
bool IsPrintable(char32_t u) { return u >= 0x20 && !(u >= 0x7F && u <= 0x9F) && u != 0xAD; }

// Typographic punctuation and ligatures that a set without them writes in the plain signs
// and letters of ASCII (a set that has them writes its own code): quotes, dashes, the
// ellipsis, and the digraphs œ and ĳ stand for.
struct PlainForm {
    char32_t Value;
    const char* Ascii;
};
constexpr PlainForm kPlainForms[] = {
    {0x2018, "'"}, {0x2019, "'"},   {0x201A, ","},  {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""}, {0x2013, "-"},
    {0x2014, "-"}, {0x2026, "..."}, {0x0152, "OE"}, {0x0153, "oe"}, {0x0132, "IJ"}, {0x0133, "ij"},
};

// The ASCII apostrophe and grave accent have no character numbers of their own: the program
// reads and writes them as its apostrophe (U+2019) and opening quote (U+2018), which the chart
// shows for their bytes.
char32_t StandInOf(char32_t u) {
    if (u == U'\'') return 0x2019;
    if (u == U'`') return 0x2018;
    return 0;
}

const char* PlainFormOf(char32_t u) {
    for (const PlainForm& p : kPlainForms)
        if (p.Value == u) return p.Ascii;
    return nullptr;
}

} // namespace

// Blank lines and lines starting with '#' are skipped but still counted, so an error names the
// true line. The order of the result is the order of the file, which BuildCharSets relies on for
// the finished list.
std::vector<CharSetSource> ParseCharSetSources(const std::string& text, const std::string& fileName) {
    std::vector<CharSetSource> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> parts;
        std::stringstream ss(line);
        std::string part;
        while (std::getline(ss, part, '|')) parts.push_back(Trim(part));
        // The base becomes the name of a table file in the output directory, so it has to be a
        // plain file name once the extension is added.
        if (parts.size() != 3 || parts[0].empty() || parts[1].empty() || parts[2].empty() ||
            !wendra::IsPlainFileName(parts[0] + wendra::kCharSetTableExt))
            Fail(fileName, lineNo, "expected BASE|NAME|SOURCE");
        for (const auto& s : out)
            if (s.Base == parts[0]) Fail(fileName, lineNo, "set " + parts[0] + " named twice");
        out.push_back({parts[0], parts[1], parts[2]});
    }
    return out;
}

// Converts each of the 256 codes on its own. UTF-32LE gives four bytes per character and, because
// the byte order is named, no byte order mark, so the length of the output tells how many
// characters came out.
ByteValues ByteValuesFromIconv(const std::string& iconvName) {
    iconv_t cd = iconv_open("UTF-32LE", iconvName.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) throw MkdataError("iconv does not know the character set " + iconvName);
    ByteValues values{};
    for (int b = 0; b < 256; ++b) {
        // Puts the converter back in its initial state, so that a code that failed or was held
        // back does not affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char in[1] = {static_cast<char>(b)};
        char outBuf[16];
        char* inP = in;
        char* outP = outBuf;
        std::size_t inLeft = 1, outLeft = sizeof outBuf;
        // A code that is invalid, or only the start of a longer sequence, keeps nullopt.
        if (iconv(cd, &inP, &inLeft, &outP, &outLeft) == static_cast<std::size_t>(-1)) continue;
        // A set that composes letters with following marks holds a letter back until flushed.
        iconv(cd, nullptr, nullptr, &outP, &outLeft);
        if (sizeof outBuf - outLeft != 4) continue; // nothing, or more than one character
        const auto* u = reinterpret_cast<const unsigned char*>(outBuf);
        values[static_cast<std::size_t>(b)] = static_cast<char32_t>(u[0] | u[1] << 8 | u[2] << 16 | u[3] << 24);
    }
    iconv_close(cd);
    return values;
}

ByteValues ParseByteListing(const std::string& text, const std::string& fileName) {
    ByteValues values{};
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        if (line == "ascii") {
            // A later line overwrites an earlier one, so a set that differs from ASCII in a few
            // codes can put "ascii" first and then list the differences.
            for (int b = 0; b < 0x80; ++b) values[static_cast<std::size_t>(b)] = static_cast<char32_t>(b);
            continue;
        }
        std::istringstream ls(line);
        std::string byteText, valueText, rest;
        unsigned long byte = 0, value = 0;
        // A third word on the line is an error too, so a trailing remark is not accepted here.
        if (!(ls >> byteText >> valueText) || (ls >> rest) || !ParseHex(byteText, byte) || byte > 0xFF ||
            !ParseHex(valueText, value) || value > 0x10FFFF)
            Fail(fileName, lineNo, "expected BYTE UNICODE in hexadecimal");
        values[byte] = static_cast<char32_t>(value);
    }
    return values;
}

CharSetTableText BuildCharSetTable(const std::string& displayName, const ByteValues& bytes,
                                   const std::vector<CharEntry>& entries) {
    // The byte code of each Unicode value (the first code when a set has two), and the smallest
    // character number of each value.
    std::map<char32_t, int> codeOf;
    // Runs downwards so that the lowest code is stored last and wins: if 65 and 193 both gave
    // U+0041, 193 would be entered first and then replaced by 65.
    for (int b = 255; b >= 0; --b)
        if (auto u = bytes[static_cast<std::size_t>(b)]; u && IsPrintable(*u)) codeOf[*u] = b;
    std::map<char32_t, int> numberOf;
    // The first entry with a value is kept. It is the smallest number because ParseCharTable
    // refuses numbers out of order.
    for (const auto& e : entries)
        if (e.Value.size() == 1 && !numberOf.count(e.Value[0])) numberOf[e.Value[0]] = e.Number;

    CharSetTableText out;
    wendra::ItemWriter w;
    w.String(displayName).Number(0).EndLine();
    char digits[16];
    for (const auto& e : entries) {
        if (e.Value.size() != 1) continue;
        auto it = codeOf.find(e.Value[0]);
        if (it != codeOf.end()) {
            // Number and code are each padded to five digits and joined: number 66 with code 65
            // gives "0006600065".
            std::snprintf(digits, sizeof digits, "%05d%05d", e.Number, it->second);
            w.String(digits).Number(0).EndLine();
            continue;
        }
        const char* plain = PlainFormOf(e.Value[0]);
        if (!plain) continue;
        // Adding 100000 and dropping the first digit pads to five digits, the same width as above:
        // 66 becomes 100066, then "00066".
        std::string row = std::to_string(100000 + e.Number).substr(1);
        bool written = true;
        // One group of five digits is added per ASCII sign. For an ellipsis with number 300 in a
        // set that has the full stop at 46, the row is "00300000460004600046".
        for (const char* c = plain; *c; ++c) {
            auto code = codeOf.find(static_cast<char32_t>(*c));
            if (code == codeOf.end())
                written = false;
            else
                row += std::to_string(100000 + code->second).substr(1);
        }
        // If the set lacks even one of the plain signs the whole row is dropped, so a character is
        // never written in part.
        if (written) w.String(row).Number(0).EndLine();
    }
    out.Text = w.Text() + "*\r\n";
    for (int b = 0; b < 256; ++b) {
        const auto u = bytes[static_cast<std::size_t>(b)];
        // 0 stays for a code with no character, an unprintable one or one that has no number; only
        // the last is counted as missing.
        int value = 0;
        // The space and the no-break space are settled before the lookup, so they get their
        // negative marks whether or not the character table lists them, and never count as
        // missing.
        if (u && *u == 0x20) {
            value = -1;
        } else if (u && *u == 0xA0) {
            value = -2;
        } else if (u && IsPrintable(*u)) {
            auto it = numberOf.find(*u);
            // The character's own number comes first. Code 39 of an ASCII set takes the number of
            // U+2019 only when U+0027 has none.
            if (it == numberOf.end() && StandInOf(*u)) it = numberOf.find(StandInOf(*u));
            if (it != numberOf.end())
                value = it->second;
            else
                ++out.MissingCharacters;
        }
        out.Text += std::to_string(b) + "," + std::to_string(value) + "\r\n";
    }
    return out;
}

// Each text is read strictly in sequence: a count and that many branch items, then a count and
// that many pairs of base and integer. The values not needed must still be read to reach the next
// base.
std::vector<std::string> CharSetBasesOfNotes(const std::vector<std::string>& notesTexts) {
    std::vector<std::string> bases;
    for (const auto& text : notesTexts) {
        wendra::ItemReader r(text);
        const auto branches = r.ReadInt();
        for (std::int64_t i = 0; i < branches; ++i) r.ReadView();
        const auto sets = r.ReadInt();
        for (std::int64_t i = 0; i < sets; ++i) {
            std::string base = r.ReadString();
            r.ReadInt();
            bool seen = false;
            for (const auto& b : bases) seen = seen || b == base;
            if (!seen) bases.push_back(std::move(base));
        }
    }
    return bases;
}

std::string ExportCharSetsText(const std::vector<CharSetSource>& sets) {
    wendra::ItemWriter w;
    // The count covers the two fixed Unicode lines as well, so three sets give 5. It must change
    // with them.
    w.Number(static_cast<long>(sets.size() + 2)).EndLine();
    w.String("Unicode").String(wendra::kUnicodeCharSetBase).EndLine();
    w.String("Unicode (UTF-8)").String("UTF8").EndLine();
    for (const auto& s : sets) w.String(s.Name).String(s.Base).EndLine();
    return w.Text();
}

// Only sets that some notes file names get a table; others in the sources file are ignored.
void BuildCharSets(const Context& ctx) {
    const std::string sourcesPath = ctx.SourceDir + wendra::kCharSetSourceFile;
    const auto sources = ParseCharSetSources(wendra::ReadTextFile(sourcesPath), sourcesPath);
    std::vector<std::string> notes;
    for (const auto& l : ReadLanguageSource(ctx.SourceDir + wendra::kLanguageSourceFile))
        notes.push_back(wendra::ReadTextFile(ctx.SourceDir + wendra::kNotesSourceDir + l.Base + wendra::kNotesExt));
    std::vector<CharSetSource> used;
    for (const auto& base : CharSetBasesOfNotes(notes)) {
        // ExportCharSetsText lists this base itself, and it needs no definition in the sources
        // file.
        if (base == wendra::kUnicodeCharSetBase) continue;
        const CharSetSource* found = nullptr;
        for (const auto& s : sources)
            if (s.Base == base) found = &s;
        // Raised before anything is written, so an undefined set leaves the output directory as it
        // was.
        if (!found)
            throw MkdataError("a notes file names the character set " + base + ", which " + sourcesPath +
                              " does not define");
        used.push_back(*found);
    }
    // In the order of the sources file, so that related sets stand together in the list.
    std::vector<CharSetSource> ordered;
    for (const auto& s : sources)
        for (const auto& u : used)
            if (u.Base == s.Base) ordered.push_back(s);

    const auto entries = ParseCharTable(wendra::ReadTextFile(ctx.SourceDir + wendra::kCharTableSourceFile),
                                        wendra::kCharTableSourceFile);
    const std::string dir = ctx.SourceDir + wendra::kCharSetSourceDir;
    for (const auto& s : ordered) {
        const std::string filePrefix = "file:";
        // rfind with position 0 tests whether the source starts with the prefix.
        ByteValues bytes = s.Source.rfind(filePrefix, 0) == 0
                               ? ParseByteListing(wendra::ReadTextFile(dir + s.Source.substr(filePrefix.size())),
                                                  s.Source.substr(filePrefix.size()))
                               : ByteValuesFromIconv(s.Source);
        const auto table = BuildCharSetTable(s.Name, bytes, entries);
        wendra::WriteFileAtomically(ctx.OutDir + s.Base + wendra::kCharSetTableExt, table.Text);
        if (table.MissingCharacters > 0 || ctx.Verbose)
            std::printf("mkdata: %s%s: %d characters of the set are not in the character table, left out\n",
                        s.Base.c_str(), wendra::kCharSetTableExt, table.MissingCharacters);
    }
    // Written last, so the list is replaced only after every table it names from the sources has
    // been written.
    wendra::WriteFileAtomically(ctx.OutDir + wendra::kExportCharSetsFile, ExportCharSetsText(ordered));
}

} // namespace mkdata
