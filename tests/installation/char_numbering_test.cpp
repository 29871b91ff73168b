// Checks the character numbering built into the sample installation: the master list holds
// every number in sequence with the characters the program's modules rely on, the glyph font
// has a drawable glyph for them, and the accent tables reach the composed letters.

#include "data/languages.h"
#include "platform/files.h"
#include "platform/items.h"
#include "script/glyph_record.h"
#include "script/markup.h"

#include "support/glyph_picture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace wendra {
namespace {

// The slash is part of the value, since file names are appended directly.
const std::string kBin = std::string(WENDRA_BIN_DIR) + "/";

// Value is the character's code. The tests below treat 0 as a number without a drawable character,
// which no accent table may refer to.
struct MasterEntry {
    unsigned Value = 0;
    std::string Name;
};

// Read once per process and shared by the tests as a constant reference. The expectations inside
// therefore run during the first call and count against whichever test makes it.
const std::map<int, MasterEntry>& MasterList() {
    static const std::map<int, MasterEntry> list = [] {
        std::map<int, MasterEntry> out;
        ItemReader r = ItemReader::FromFile(kBin + "ALLCHAR.GEG");
        // k counts the records from 1 and must equal the number stored in each, so a gap, a swap
        // or a repeated number shows up at the record where it happens.
        for (int k = 1; !r.AtEnd(); ++k) {
            int n = static_cast<int>(r.ReadInt());
            std::string value = r.ReadString();
            std::string name = r.ReadString();
            EXPECT_EQ(n, k) << "record " << k << " carries another number";
            EXPECT_EQ(value.size(), 4u) << n;
            // The value is text in hexadecimal: "0132" becomes 0x132. stoul throws if it finds no
            // digit at all, which ends the test that asked for the list.
            out[n] = {static_cast<unsigned>(std::stoul(value, nullptr, 16)), name};
        }
        return out;
    }();
    return list;
}

// Records have a fixed length and no number of their own, so position alone ties a glyph to its
// character: number 1 is at offset 0. n must be at least 1. A number beyond the end of the file
// gives a default record.
GlyphRecord Glyph(int n) {
    auto bytes = ReadWholeFile(kBin + "UTEXT.TEK");
    std::size_t at = static_cast<std::size_t>(n - 1) * kGlyphRecordLength;
    if (at + kGlyphRecordLength > bytes.size()) return {};
    return DecodeGlyphRecord(std::span(bytes).subspan(at, kGlyphRecordLength));
}

// A value need not be unique: 41 and 343 are both 0x3F, and 2000 and 2052 both 0x915. Code that
// works from the number can't be replaced by code that works from the value.
TEST(CharNumbering, NamedNumbersAreTheCharactersTheModulesExpect) {
    const auto& list = MasterList();
    struct Case {
        int Number;
        unsigned Value;
    };
    for (auto [n, value] : std::vector<Case>{
             {1, 0x41},      {26, 0x5A},     {27, 0x30},     {41, 0x3F},     {59, 0x61},     {93, 0xC6},
             {94, 0x132},    {97, 0x133},    {103, 0xB3},    {52, 0x2083},   {122, 0xC5},    {164, 0x108},
             {183, 0x15D},   {220, 0x16C},   {224, 0x16D},   {225, 0x10C},   {242, 0x17E},   {247, 0x110},
             {332, 0x150},   {336, 0x171},   {337, 0x14A},   {343, 0x3F},    {351, 0x2019},  {352, 0x2018},
             {358, 0x2A},    {1313, 0x201C}, {1312, 0x201D}, {369, 0x391},   {388, 0x3A5},   {392, 0x3A9},
             {393, 0x3B1},   {409, 0x3C3},   {410, 0x3C2},   {416, 0x3C9},   {431, 0x3B9},   {618, 0x38E},
             {441, 0x410},   {447, 0x401},   {473, 0x42F},   {506, 0x44F},   {511, 0x40B},   {523, 0x45B},
             {626, 0x2020},  {639, 0xE01},   {682, 0xE2E},   {685, 0xE40},   {1009, 0xE41},  {909, 0xEC0},
             {950, 0xEC1},   {722, 0x20},    {723, 0x2029},  {760, 0x1E02},  {787, 0xFA},    {788, 0x2D},
             {789, 0xF0},    {790, 0xD0},    {1095, 0x5DB},  {1096, 0x5DA},  {1106, 0x5E6},  {1107, 0x5E5},
             {1114, 0xFE8D}, {1116, 0xFE8F}, {1117, 0xFE90}, {1118, 0xFE92}, {1119, 0xFE91}, {1190, 0xFEE1},
             {1292, 0xFEE5}, {1347, 0xFC88}, {1348, 0xFC08}, {1351, 0xFC9F}, {1250, 0x207F}, {1985, 0x200C},
             {2000, 0x915},  {2032, 0x939},  {2052, 0x915}}) {
        // Stops before at(), which would throw without telling which number is absent.
        ASSERT_TRUE(list.count(n)) << n;
        EXPECT_EQ(list.at(n).Value, value) << n << " " << list.at(n).Name;
    }
    // For this conjunct the value gives just its first letter, KA; the name is what tells it from
    // number 2000.
    EXPECT_EQ(list.at(2052).Name, "DEVANAGARI LETTER KA + DEVANAGARI SIGN VIRAMA + DEVANAGARI LETTER SSA");
    EXPECT_EQ(list.at(1).Name, "LATIN CAPITAL LETTER A");
}

// The Latin markup tables and the master list name the same letters.
TEST(CharNumbering, LatinAccentMarkupGivesLettersWithThatAccent) {
    const auto& list = MasterList();
    const std::map<int, std::string> accents = {
        {kAccentAcute, "ACUTE"},         {kAccentGrave, "GRAVE"},   {kAccentCircumflex, "CIRCUMFLEX"},
        {kAccentDiaeresis, "DIAERESIS"}, {kAccentMacron, "MACRON"}, {kAccentBreve, "BREVE"},
        {kAccentCedilla, "CEDILLA"},     {kAccentCaron, "CARON"},   {kAccentTilde, "TILDE"}};
    // Tries each accent on each ASCII letter, so an entry added to the markup tables is covered
    // without a new case here.
    for (const auto& [kind, accent] : accents)
        for (int c = 'A'; c <= 'z'; ++c) {
            // Six punctuation characters lie between "Z" and "a" in ASCII.
            if (c > 'Z' && c < 'a') continue;
            // Both variables are set anew for each letter, so whatever the call leaves in them
            // can't affect the next one.
            int k = kind;
            bool quote = false;
            CharNum n = MarkupToNumber(static_cast<unsigned char>(c), kScriptLatin, k, quote);
            // Many pairs have no composed letter; they are passed over, not counted as failures.
            if (n == kCharNotFound) continue;
            const std::string& name = list.at(n).Name;
            // Unicode names write the letter as a capital, hence the 32 taken from a small one:
            // "c" with the circumflex must give "SMALL LETTER C WITH CIRCUMFLEX". It is searched
            // as a part of the name, which has the script in front.
            const std::string letter = std::string(c <= 'Z' ? "CAPITAL LETTER " : "SMALL LETTER ") +
                                       static_cast<char>(c <= 'Z' ? c : c - 32) + " WITH " + accent;
            EXPECT_NE(name.find(letter), std::string::npos) << char(c) << " " << accent << ": " << n << " " << name;
        }
}

TEST(CharNumbering, FontHasARecordPerNumberAndGlyphsForTheCharacters) {
    auto bytes = ReadWholeFile(kBin + "UTEXT.TEK");
    // Ties the two files together: a character added to the list without a glyph record, or the
    // reverse, fails here.
    EXPECT_EQ(bytes.size(), MasterList().size() * kGlyphRecordLength);
    for (const auto& [n, entry] : MasterList()) {
        bool drawable = !Glyph(n).Empty();
        bool invisible = entry.Value == 0 || entry.Value == 0x20 || entry.Value == 0x2029 || entry.Value == 0x200C;
        // Works in both directions: a visible character with an empty glyph fails, and so does a
        // space with pixels in it.
        EXPECT_EQ(drawable, !invisible) << n << " " << entry.Name;
    }
}

TEST(CharNumbering, GlyphsDecodeBackToTheirPictures) {
    GlyphRecord a = Glyph(1);
    EXPECT_EQ(a.Width, 6);
    // The picture covers rows 6 to 17. The first and last are blank, so the letter fills rows 7 to
    // 16.
    EXPECT_EQ(test::GlyphPicture(a, 6, 17),
              "\n......\n..##..\n.#..#.\n.#..#.\n#....#\n#....#\n######\n#....#\n#....#\n#....#\n#....#\n......\n");
    GlyphRecord c = Glyph(164); // Ĉ: the circumflex above the letter, the letter on the baseline
    EXPECT_EQ(test::GlyphPicture(c, 3, 16), "\n..##..\n.#..#.\n......\n......\n.####.\n#....#\n#....#\n#.....\n#....."
                                            "\n#.....\n#.....\n#....#\n#....#\n.####.\n");
    // The closing double quote has a glyph of its own, not the apostrophe's.
    EXPECT_NE(Glyph(1312).Pixels, Glyph(351).Pixels);
    // Letters of every script end on the same row, Thai and Lao higher.
    auto bottom = [](int n) {
        // Searches upwards from the last row and returns the first one with a pixel, or 0 for an
        // empty glyph, which matches none of the rows expected below.
        GlyphRecord g = Glyph(n);
        for (int row = kGlyphRows; row >= 1; --row)
            for (int col = 2; col <= kGlyphColumns; ++col)
                if (g.At(col, row)) return row;
        return 0;
    };
    // Among these are the Latin, Cyrillic and Greek capital A: 1, 441 and 369.
    for (int n : {1, 441, 369, 724, 1085}) EXPECT_EQ(bottom(n), 16) << n;
    EXPECT_EQ(bottom(2000), 15) << "Devanagari hangs from its headline, a row above the baseline";
    EXPECT_EQ(bottom(639), 10);
    EXPECT_EQ(bottom(900), 11);
    // A Thai upper sign lies at the bottom of its cell, drawn 20 pixels up onto the letter.
    GlyphRecord sign = Glyph(690);
    int top = 0;
    // The outer loop stops once top is set, so the highest row with a pixel wins. An empty glyph
    // leaves top at 0 and fails the check.
    for (int row = 1; row <= kGlyphRows && !top; ++row)
        for (int col = 2; col <= kGlyphColumns; ++col)
            if (sign.At(col, row)) top = row;
    EXPECT_GE(top, 18);
}

// Each record is a base number followed by `columns` numbers, with nothing to mark its end. The
// caller must pass the file's true column count, or each later base would be read from the middle
// of a row.
std::map<int, std::vector<int>> AccentTable(const std::string& file, int columns) {
    std::map<int, std::vector<int>> rows;
    ItemReader r = ItemReader::FromFile(kBin + file);
    while (!r.AtEnd()) {
        int base = static_cast<int>(r.ReadInt());
        std::vector<int> row;
        for (int i = 0; i < columns; ++i) row.push_back(static_cast<int>(r.ReadInt()));
        // Only reported, not fatal: the later row then replaces the earlier one.
        EXPECT_FALSE(rows.count(base)) << file << " lists " << base << " twice";
        rows[base] = row;
    }
    return rows;
}

TEST(CharNumbering, AccentTablesReachTheComposedLetters) {
    // Column counts from 1. In LATINS.DIA, base 79 with column 6 gives 224, which the first test
    // ties to 0x16D, the letter ŭ.
    struct Case {
        const char* File;
        int Columns, Base, Column, Number;
    };
    for (auto [file, columns, base, column, number] : std::vector<Case>{{"LATINS.DIA", 11, 1, 1, 131},
                                                                        {"LATINS.DIA", 11, 3, 8, 225},
                                                                        {"LATINS.DIA", 11, 59, 9, 124},
                                                                        {"LATINS.DIA", 11, 119, 4, 335},
                                                                        {"LATINS.DIA", 11, 305, 10, 247},
                                                                        {"LATINS.DIA", 11, 79, 6, 224},
                                                                        {"CYRILLIC.DIA", 8, 446, 4, 447},
                                                                        {"CYRILLIC.DIA", 8, 483, 6, 484},
                                                                        {"GREEKS.DIA", 8, 393, 8, 1025},
                                                                        {"GREEKS.DIA", 8, 418, 1, 811},
                                                                        {"GREEKS.DIA", 8, 369, 8, 613},
                                                                        {"IRISHS.DIA", 2, 724, 1, 778},
                                                                        {"IRISHS.DIA", 2, 725, 2, 760},
                                                                        {"PHONETIC.DIA", 11, 62, 10, 297},
                                                                        {"PHONETIC.DIA", 11, 59, 1, 142},
                                                                        {"PHONETIC.DIA", 11, 342, 8, 980}}) {
        auto rows = AccentTable(file, columns);
        // Has to stop the test: rows[base] would otherwise insert an empty row, and the index
        // after it would read outside it.
        ASSERT_TRUE(rows.count(base)) << file << " " << base;
        EXPECT_EQ(rows[base][static_cast<std::size_t>(column - 1)], number) << file << " " << base;
    }
    // Every number in a table is a character of the master list.
    for (auto [file, columns] : std::vector<std::pair<const char*, int>>{
             {"LATINS.DIA", 11}, {"CYRILLIC.DIA", 8}, {"GREEKS.DIA", 8}, {"IRISHS.DIA", 2}, {"PHONETIC.DIA", 11}})
        for (const auto& [base, row] : AccentTable(file, columns)) {
            // at() throws for a number that the list doesn't hold, so both an unknown base and one
            // without a character fail the test.
            EXPECT_NE(MasterList().at(base).Value, 0u) << file << " " << base;
            // A 0 in a row means that the base has no letter with that accent, so it isn't looked
            // up.
            for (int n : row)
                if (n) {
                    EXPECT_NE(MasterList().at(n).Value, 0u) << file << " " << n;
                }
        }
}

} // namespace
} // namespace wendra
