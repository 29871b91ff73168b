// Builds the master list, the glyph font and the accent tables from the character table.

#include "mkdata/char_table.h"

#include "mkdata/steps.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "script/scripts.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace mkdata {

namespace {

// Turns the entries of the character table into the master list, a font of fixed-length glyph
// records and the accent tables. BuildCharacterTables runs the steps: ParseCharTable yields the
// entries, CodePointsOf collects the code points they use, and the Unicode data and Unifont texts
// are read for just these. BuildGlyph then composes Unifont pictures in a Bitmap and places the
// ink in the cell. Later steps lean on the numbers being unique, rising and at least 1: they index
// the font records and leave 0 free to mean "none" in the accent tables.
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw MkdataError(file + ":" + std::to_string(line) + ": " + what);
}

// Reads 0041+0301 as the list 0x41, 0x301. Text that is not empty gives at least one code or
// throws, which is why MasterListText may take the first element of an entry's Value.
std::vector<char32_t> ParseCodes(const std::string& text, const std::string& file, int line) {
    std::vector<char32_t> out;
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, '+')) {
        // The digits are checked beforehand because stoul would also take a sign or a 0x prefix;
        // six of them cannot overflow it.
        if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            Fail(file, line, "bad Unicode value '" + text + "'");
        out.push_back(static_cast<char32_t>(std::stoul(part, nullptr, 16)));
    }
    return out;
}

// A leading minus is accepted, so range checks are left to the caller.
int ParseInt(const std::string& text, const std::string& file, int line) {
    try {
        std::size_t used = 0;
        int v = std::stoi(text, &used);
        // stoi stops at the first character it cannot use, so "12x" would pass as 12; here 2 used
        // characters against a size of 3 refuse it. This throw and stoi's own, for empty or
        // overflowing text, end in the same message below.
        if (used != text.size()) throw std::invalid_argument(text);
        return v;
    } catch (const std::exception&) {
        Fail(file, line, "bad number '" + text + "'");
    }
}

// Mn and Me are the marks that Compose lays over the letter before them. Spacing marks (Mc) and
// code points without an entry in `names` are treated as pictures of their own.
bool IsCombining(const UnicodeNames& names, char32_t cp) {
    auto it = names.find(cp);
    return it != names.end() && (it->second.Category == "Mn" || it->second.Category == "Me");
}
// The space is tested by value because its category, Zs, is not in the list. Compose leaves out
// what this accepts, so joiners and other format characters add no picture.
bool IsInvisible(const UnicodeNames& names, char32_t cp) {
    auto it = names.find(cp);
    return cp == 0x20 || (it != names.end() && (it->second.Category == "Cf" || it->second.Category == "Cc" ||
                                                it->second.Category == "Zl" || it->second.Category == "Zp"));
}

// A working bitmap: rows of columns, any size.
struct Bitmap {
    // Both must agree with the size of Px, since At and Set check against them before indexing.
    // Code that resizes the rows has to update them too, as Overlay does.
    int Width = 0, Height = 0;
    std::vector<std::vector<bool>> Px; // Px[y][x]

    Bitmap() = default;
    Bitmap(int w, int h)
        : Width(w), Height(h), Px(static_cast<std::size_t>(h), std::vector<bool>(static_cast<std::size_t>(w))) {}
    // A pixel outside the picture reads as blank.
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < Width && y < Height &&
               Px[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    }
    // A pixel outside the picture is dropped, so callers can draw shifted pictures without
    // clipping them first.
    void Set(int x, int y) {
        if (x >= 0 && y >= 0 && x < Width && y < Height)
            Px[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
    }
    // First and last column and row with ink; false when empty.
    bool InkBox(int& x0, int& x1, int& y0, int& y1) const {
        // The start values lie beyond the opposite edges, so the first ink pixel replaces all
        // four. If x1 is still -1 there was no ink, and the four values do not describe a box.
        x0 = Width, x1 = -1, y0 = Height, y1 = -1;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (At(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        return x1 >= 0;
    }
};

// The leftmost pixel is the highest bit of a row's value: column 0 is bit 7 at width 8 and bit 15
// at width 16.
Bitmap FromUnifont(const UnifontGlyph& g) {
    Bitmap b(g.Width, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < g.Width; ++x)
            if ((g.Rows[static_cast<std::size_t>(y)] >> (g.Width - 1 - x)) & 1) b.Set(x, y);
    return b;
}

// Lays `src` over `dst` (same origin), growing dst as needed.
void Overlay(Bitmap& dst, const Bitmap& src) {
    // Just the width grows, with blank pixels on the right. Compose passes pictures of 16 rows, so
    // the height needs no change.
    if (src.Width > dst.Width) {
        for (auto& row : dst.Px) row.resize(static_cast<std::size_t>(src.Width));
        dst.Width = src.Width;
    }
    for (int y = 0; y < src.Height; ++y)
        for (int x = 0; x < src.Width; ++x)
            if (src.At(x, y)) dst.Set(x, y);
}

// Squeezes a bitmap horizontally to at most `target` columns, a column of the result taking
// the ink of the columns it covers.
Bitmap Squeeze(const Bitmap& b, int target) {
    if (b.Width <= target) return b;
    Bitmap out(target, b.Height);
    for (int x = 0; x < b.Width; ++x) {
        // Integer division spreads the columns evenly: from 24 to 16, columns 0 and 1 fall on 0,
        // column 2 on 1 and column 3 on 2. As x stays below the width, nx stays below the target.
        int nx = x * target / b.Width;
        for (int y = 0; y < b.Height; ++y)
            if (b.At(x, y)) out.Set(nx, y);
    }
    return out;
}

// Half size: each pixel of the result takes the ink of a 2 x 2 block of the ink box.
Bitmap Halve(const Bitmap& b) {
    int x0, x1, y0, y1;
    // A picture without ink becomes one of size 0, which BuildGlyph recognises by its width.
    if (!b.InkBox(x0, x1, y0, y1)) return Bitmap(0, 0);
    // Halves are rounded up so that the last odd column or row keeps its ink: ink in columns 3 to
    // 7 gives 3 columns, and column 7 lands on 2.
    Bitmap out((x1 - x0) / 2 + 1, (y1 - y0) / 2 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (b.At(x, y)) out.Set((x - x0) / 2, (y - y0) / 2);
    return out;
}

// The picture of a code point sequence in Unifont's coordinates: combining marks over the
// letter before them, several letters side by side (each cut to its ink, one column apart).
Bitmap Compose(const std::vector<char32_t>& cps, const Unifont& font, const UnicodeNames& names) {
    // A cluster is one letter with the marks laid over it. Code points that Unifont lacks are
    // passed over, so the result may show part of the sequence or nothing.
    std::vector<Bitmap> clusters;
    for (char32_t cp : cps) {
        if (IsInvisible(names, cp)) continue;
        auto it = font.find(cp);
        if (it == font.end()) continue;
        Bitmap g = FromUnifont(it->second);
        // A mark with no picture before it starts a cluster of its own; that is how an entry made
        // of a lone sign gets drawn.
        if (IsCombining(names, cp) && !clusters.empty())
            Overlay(clusters.back(), g);
        else
            clusters.push_back(g);
    }
    if (clusters.empty()) return Bitmap(0, 16);
    // A lone cluster is returned uncut, with its Unifont columns intact. BuildGlyph needs them to
    // line a sign up with the letter before it.
    if (clusters.size() == 1) return clusters[0];
    std::vector<std::pair<int, Bitmap>> placed;
    int width = 0;
    for (const auto& c : clusters) {
        int x0, x1, y0, y1;
        if (!c.InkBox(x0, x1, y0, y1)) continue;
        if (width > 0) width += 1;
        // Moves the first ink column to the current end of the line. With ink in columns 1-6 and
        // then 2-6, the first shift is -1 and the width becomes 6; the gap makes it 7, the second
        // shift is 5, and its ink lands on 7-11 for a width of 12.
        placed.emplace_back(width - x0, c);
        width += x1 - x0 + 1;
    }
    Bitmap out(width, 16);
    for (const auto& [dx, c] : placed)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < c.Width; ++x)
                if (c.At(x, y)) out.Set(x + dx, y);
    // Sixteen columns fit into the cell columns 2 to 18 that Place may use.
    return Squeeze(out, 16);
}

// Rows the Unifont picture is moved down by in the cell: letters end on row 16; Thai and Lao
// sit higher so that their signs, drawn 20 to 30 pixels above the pen, land on them.
int RowShiftOf(char32_t first) {
    if (first >= 0x0E00 && first <= 0x0E7F) return -4;
    if (first >= 0x0E80 && first <= 0x0EFF) return -3;
    // BuildGlyph adds 1 because cell rows count from 1, so Unifont's row 13, counted from 0, on
    // which letters stand, lands on 13 + 1 + 2 = 16.
    return 2;
}

// Puts bitmap pixel (x, y) at cell column x + dx, row y + dy (both 1-based), moving the whole
// picture back inside the cell (columns 2-18, rows 1-21) where it would leave it.
wendra::GlyphRecord Place(const Bitmap& b, int dx, int dy, bool spacing) {
    wendra::GlyphRecord g;
    int x0, x1, y0, y1;
    if (!b.InkBox(x0, x1, y0, y1)) return g;
    // Characters that advance the pen start at column 2 however many blank columns Unifont left,
    // so the dx passed in has no effect for them.
    if (spacing) dx = 2 - x0;
    // Each later test overrides the one before it: the right edge wins over the left, the top over
    // the bottom. Ink in rows 2-13 with dy 10 would reach row 23; dy becomes 8 and the ink fills
    // rows 10-21.
    if (x0 + dx < 2) dx = 2 - x0;
    if (x1 + dx > wendra::kGlyphColumns) dx = wendra::kGlyphColumns - x1;
    if (y1 + dy > wendra::kGlyphRows) dy = wendra::kGlyphRows - y1;
    if (y0 + dy < 1) dy = 1 - y0;
    int maxColumn = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (b.At(x, y) && x + dx >= 2 && x + dx <= wendra::kGlyphColumns && y + dy >= 1 &&
                y + dy <= wendra::kGlyphRows) {
                g.Set(x + dx, y + dy);
                maxColumn = std::max(maxColumn, x + dx);
            }
    // Counts the columns from 2 to the last one with ink, blank ones on the left included: ink
    // ending in column 9 gives 8, up to the maximum width.
    g.Width = std::min(maxColumn - 1, wendra::kGlyphMaxWidth);
    return g;
}

// nullptr marks an unknown file letter. ParseCharTable relies on this to refuse it, so the letters
// stored in an entry's Accents have a file name.
const char* AccentFileName(char f) {
    switch (f) {
    case 'L': return wendra::kAccentTableFiles[wendra::kScriptLatin];
    case 'C': return wendra::kAccentTableFiles[wendra::kScriptCyrillic];
    case 'G': return wendra::kAccentTableFiles[wendra::kScriptGreek];
    case 'I': return wendra::kAccentTableFiles[wendra::kScriptIrish];
    case 'P': return wendra::kAccentTableFiles[wendra::kScriptPhonetic];
    default: return nullptr;
    }
}

// The accent kinds of the columns after the base, per file.
std::vector<int> AccentColumns(char f) {
    // The order here is the order of the columns written by AccentTableTexts. Latin and phonetic
    // share the default list, so each accent copied from the Latin table has a column in the
    // phonetic one.
    switch (f) {
    case 'C': return {1, 2, 3, 4, 5, 6, 7, 10};
    case 'G': return {1, 2, 3, 4, 5, 6, 10, 11};
    case 'I': return {1, 9};
    default: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    }
}

} // namespace

// Lines are checked one by one and the first error throws, so a returned list is complete. Tokens
// after the value may come in any order; for a repeated glyph= or sign= the last one counts, while
// dia= adds a relation each time.
std::vector<CharEntry> ParseCharTable(const std::string& text, const std::string& file) {
    std::vector<CharEntry> out;
    std::set<int> numbers;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // A semicolon starts a remark anywhere on the line, whereas # does so just at its
        // beginning.
        std::string line = Trim(raw.substr(0, raw.find(';')));
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string numberText, valueText, token;
        fields >> numberText >> valueText;
        if (valueText.empty()) Fail(file, lineNo, "expected NUMBER VALUE");
        CharEntry e;
        e.Line = lineNo;
        e.Number = ParseInt(numberText, file, lineNo);
        if (e.Number < 1 || e.Number > 32767) Fail(file, lineNo, "number out of range");
        // Strictly rising also means no number occurs twice. FontBytes takes the last entry for
        // the highest, and BuildCharSetTable the first match for the smallest.
        if (!out.empty() && e.Number <= out.back().Number) Fail(file, lineNo, "numbers must rise");
        e.Value = ParseCodes(valueText, file, lineNo);
        while (fields >> token) {
            if (token == "empty") {
                e.NoGlyph = true;
            } else if (token == "small") {
                e.Small = true;
            } else if (token.rfind("glyph=", 0) == 0) {
                e.Glyph = ParseCodes(token.substr(6), file, lineNo);
            } else if (token.rfind("sign=", 0) == 0) {
                auto comma = token.find(',');
                if (comma == std::string::npos) Fail(file, lineNo, "expected sign=X,Y");
                e.IsSign = true;
                e.SignX = ParseInt(token.substr(5, comma - 5), file, lineNo);
                e.SignY = ParseInt(token.substr(comma + 1), file, lineNo);
            } else if (token.rfind("dia=", 0) == 0) {
                std::string spec = token.substr(4);
                auto c1 = spec.find(':'), c2 = spec.rfind(':');
                // In "L:65:2" the colons are at 1 and 4, so the base is 65 and the kind 2. The
                // first must directly follow the one-letter file code, and the last must be a
                // different colon.
                if (spec.size() < 5 || c1 != 1 || c2 == c1 || !AccentFileName(spec[0]))
                    Fail(file, lineNo, "expected dia=F:BASE:KIND");
                AccentRelation a{spec[0], ParseInt(spec.substr(2, c2 - 2), file, lineNo),
                                 ParseInt(spec.substr(c2 + 1), file, lineNo)};
                auto columns = AccentColumns(a.File);
                // AccentTableTexts writes just the listed columns, so a kind outside them would
                // vanish from the output without a message.
                if (std::find(columns.begin(), columns.end(), a.Kind) == columns.end())
                    Fail(file, lineNo,
                         std::string("accent kind ") + std::to_string(a.Kind) + " is not a column of " +
                             AccentFileName(a.File));
                e.Accents.push_back(a);
            } else {
                Fail(file, lineNo, "unknown token '" + token + "'");
            }
        }
        numbers.insert(e.Number);
        out.push_back(std::move(e));
    }
    // Done after all lines are read because a base may stand further down than the accent that
    // names it. The stored line number still points the message at the right place.
    for (const auto& e : out)
        for (const auto& a : e.Accents)
            if (!numbers.count(a.Base))
                Fail(file, e.Line, "accent base " + std::to_string(a.Base) + " has no character");
    return out;
}

// Keeps the name and general category of the wanted code points. Code points absent from the
// result later count as neither combining nor, apart from the space, invisible.
UnicodeNames ParseUnicodeData(const std::string& text, const std::set<char32_t>& wanted) {
    UnicodeNames out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        auto s1 = line.find(';');
        if (s1 == std::string::npos || s1 == 0) continue;
        char32_t cp = static_cast<char32_t>(std::stoul(line.substr(0, s1), nullptr, 16));
        if (!wanted.count(cp)) continue;
        auto s2 = line.find(';', s1 + 1);
        auto s3 = line.find(';', s2 + 1);
        // If s2 was not found, the search for s3 started again at the front of the line, so both
        // must be tested before either is used.
        if (s2 == std::string::npos || s3 == std::string::npos) continue;
        std::string name = line.substr(s1 + 1, s2 - s1 - 1);
        if (!name.empty() && name[0] == '<') {
            // Control characters keep their old name in field 10.
            std::size_t pos = s3;
            // s3 is the semicolon before field 3, and seven steps lead to the one before field 10.
            // A line with fewer fields gives an empty name.
            for (int f = 3; f < 10 && pos != std::string::npos; ++f) pos = line.find(';', pos + 1);
            auto end = pos == std::string::npos ? pos : line.find(';', pos + 1);
            name = pos == std::string::npos ? "" : line.substr(pos + 1, end - pos - 1);
        }
        out[cp] = UnicodeChar{name, line.substr(s2 + 1, s3 - s2 - 1)};
    }
    return out;
}

Unifont ParseUnifontHex(const std::string& text, const std::set<char32_t>& wanted) {
    Unifont out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        char32_t cp = static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
        if (!wanted.count(cp)) continue;
        std::string hex = Trim(line.substr(colon + 1));
        // Sixteen rows take 2 hex digits each at width 8 and 4 at width 16, hence 32 or 64 digits.
        // A wanted code point with a line of another length gets no glyph, and Compose passes over
        // it.
        if (hex.size() != 32 && hex.size() != 64) continue;
        UnifontGlyph g;
        g.Width = hex.size() == 32 ? 8 : 16;
        int digits = g.Width / 4;
        for (int y = 0; y < 16; ++y)
            g.Rows[static_cast<std::size_t>(y)] = static_cast<std::uint16_t>(std::stoul(
                hex.substr(static_cast<std::size_t>(y * digits), static_cast<std::size_t>(digits)), nullptr, 16));
        out[cp] = g;
    }
    return out;
}

// Glyph code points are included beside the values because Compose looks up both their pictures
// and their categories.
std::set<char32_t> CodePointsOf(const std::vector<CharEntry>& entries) {
    std::set<char32_t> out;
    for (const auto& e : entries) {
        out.insert(e.Value.begin(), e.Value.end());
        out.insert(e.Glyph.begin(), e.Glyph.end());
    }
    return out;
}

// Writes a line for each number from 1 to the highest, so line n describes character n. Gaps are
// filled with the value 0000 and an empty name.
std::string MasterListText(const std::vector<CharEntry>& entries, const UnicodeNames& names) {
    std::map<int, const CharEntry*> byNumber;
    for (const auto& e : entries) byNumber[e.Number] = &e;
    int highest = byNumber.empty() ? 0 : byNumber.rbegin()->first;
    std::string out;
    for (int n = 1; n <= highest; ++n) {
        char value[8] = "0000";
        std::string name;
        if (auto it = byNumber.find(n); it != byNumber.end()) {
            // Shows the first code point of the value, cut to its low 16 bits so that the field
            // stays four digits wide: 1D400 becomes D400.
            std::snprintf(value, sizeof value, "%04X", static_cast<unsigned>(it->second->Value.front()) & 0xFFFFu);
            for (char32_t cp : it->second->Value) {
                auto u = names.find(cp);
                if (!name.empty()) name += " + ";
                name += u == names.end() ? "" : u->second.Name;
            }
        }
        out += std::to_string(n) + "," + value + ",\"" + name + "\"\r\n";
    }
    return out;
}

// Chooses how the composed picture is placed: ordinary characters start at the left edge and stand
// on the baseline, while signs keep a position relative to the letter before them. An entry marked
// as having no glyph, or a small one without ink, gives an empty record.
wendra::GlyphRecord BuildGlyph(const CharEntry& e, const Unifont& font, const UnicodeNames& names) {
    if (e.NoGlyph) return {};
    const auto& cps = e.GlyphSource();
    Bitmap b = Compose(cps, font, names);
    // The first code point decides the shift for the whole sequence.
    int shift = RowShiftOf(cps.front());
    if (e.Small) {
        Bitmap h = Halve(b);
        if (h.Width == 0) return {};
        // Halve cut the picture to its ink, so its last row lands on row 16: a height of 5 starts
        // at row 12.
        if (!e.IsSign) return Place(h, 0, 16 - h.Height + 1, true); // standing on the baseline
        // Parts under the letter before them start just below its baseline; parts beside it end
        // on the baseline. Both are centred on where the letter before them stands.
        int top = e.SignY >= 10 ? 16 - e.SignY : 15 - h.Height + 1 - e.SignY;
        int left = std::max(2, e.SignX - 8 - h.Width / 2);
        if (e.SignY < 10) left = 2;
        return Place(h, left, top, false);
    }
    if (!e.IsSign) return Place(b, 0, 1 + shift, true);
    // A sign: Unifont draws it over a letter of 8 columns in the same cell. The letter before it
    // advanced the pen by about 8 pixels, so the sign's column u lands on the letter's column u
    // when moved by SignX - 8; its rows are moved up by SignY.
    return Place(b, 1 + e.SignX - 8, 1 + shift - e.SignY, false);
}

// A record's position is its character number: number 3 starts at twice the record length. Numbers
// without an entry keep records of zeros, so later ones do not move.
std::vector<std::uint8_t> FontBytes(const std::vector<CharEntry>& entries, const Unifont& font,
                                    const UnicodeNames& names) {
    // The last entry holds the highest number only because ParseCharTable enforces rising order;
    // an unsorted list would make the buffer too short for the copy below.
    int highest = entries.empty() ? 0 : entries.back().Number;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(highest) * wendra::kGlyphRecordLength, 0);
    for (const auto& e : entries) {
        auto rec = wendra::EncodeGlyphRecord(BuildGlyph(e, font, names));
        std::copy(rec.begin(), rec.end(),
                  out.begin() + static_cast<std::ptrdiff_t>(e.Number - 1) * wendra::kGlyphRecordLength);
    }
    return out;
}

// Duplicates are checked before the Latin accents are copied to the phonetic table, so the same
// base and kind may appear in both. try_emplace leaves a phonetic entry alone: if Latin has 300
// and phonetic 900 for one pair, 900 stays.
std::map<std::string, std::string> AccentTableTexts(const std::vector<CharEntry>& entries) {
    // file -> base -> kind -> number
    std::map<char, std::map<int, std::map<int, int>>> tables;
    for (const auto& e : entries)
        for (const auto& a : e.Accents) {
            // The lookup creates a missing slot with 0. Character numbers start at 1, so 0
            // reliably means that the slot is still free.
            auto& slot = tables[a.File][a.Base][a.Kind];
            if (slot != 0)
                throw MkdataError("line " + std::to_string(e.Line) + ": accent " + std::to_string(a.Kind) + " on " +
                                  std::to_string(a.Base) + " is given twice (" + std::to_string(slot) + " and " +
                                  std::to_string(e.Number) + ")");
            slot = e.Number;
        }
    // Phonetic text is written with the Latin letters: their accents hold there too, unless
    // the phonetic table gives the same accent on the same base another meaning.
    for (const auto& [base, kinds] : tables['L'])
        for (const auto& [kind, number] : kinds) tables['P'][base].try_emplace(kind, number);
    std::map<std::string, std::string> out;
    // A file that no entry refers to still gets an empty text here, so its table is written as
    // well.
    for (char f : {'L', 'C', 'G', 'I', 'P'}) {
        std::string text;
        for (const auto& [base, kinds] : tables[f]) {
            text += std::to_string(base);
            for (int kind : AccentColumns(f)) {
                // A kind the base lacks is written as 0 to keep the columns in place: an Irish
                // base 65 with just kind 1 at number 200 gives "65,200,0".
                auto it = kinds.find(kind);
                text += "," + std::to_string(it == kinds.end() ? 0 : it->second);
            }
            text += "\r\n";
        }
        out[AccentFileName(f)] = text;
    }
    return out;
}

// The inputs are checked for presence and parsed before the first output is written, so a missing
// or malformed input leaves the existing output files as they were.
void BuildCharacterTables(const Context& ctx) {
    const std::string tablePath = ctx.SourceDir + wendra::kCharTableSourceFile;
    if (!wendra::IsRegularFile(tablePath)) throw MkdataError("missing character table " + tablePath);
    auto entries = ParseCharTable(wendra::ReadTextFile(tablePath), tablePath);
    // Limits both large data files to the code points in use, values as well as glyph sources.
    auto wanted = CodePointsOf(entries);

    const std::string unicodeData = kUnicodeDataFile;
    const std::string unifontHex = kUnifontHexFile;
    for (const auto& p : {unicodeData, unifontHex})
        if (!wendra::IsRegularFile(p)) throw MkdataError("missing " + p + " (install unicode-data and unifont)");
    auto names = ParseUnicodeData(wendra::ReadTextFile(unicodeData), wanted);
    auto font = ParseUnifontHex(wendra::ReadTextFile(unifontHex), wanted);

    wendra::WriteFileAtomically(ctx.OutDir + wendra::kMasterListFile, MasterListText(entries, names));
    auto bytes = FontBytes(entries, font, names);
    wendra::WriteFileAtomically(ctx.OutDir + wendra::kGlyphFontFile, bytes.data(), bytes.size());
    // The accent texts are complete before the first is written, so an accent given twice throws
    // while the accent files are still untouched.
    for (const auto& [file, text] : AccentTableTexts(entries)) wendra::WriteFileAtomically(ctx.OutDir + file, text);
    if (ctx.Verbose)
        std::fprintf(stderr, "mkdata: %zu characters, %zu glyph records\n", entries.size(),
                     bytes.size() / wendra::kGlyphRecordLength);
}

} // namespace mkdata
