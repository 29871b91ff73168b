/*
 * Tests the path from a numbered character table to master list, glyph bitmaps and accent tables.
 * Build parses a table first, then reads names and font rows from the two small constants for just
 * the code points that table uses. The glyph tests scan the resulting bitmaps for inked pixels,
 * while the accent tests need no font and pass parsed entries straight on.
 */
#include "mkdata/char_table.h"

#include "mkdata/steps.h"

#include "support/glyph_picture.h"

#include <gtest/gtest.h>

namespace mkdata {
namespace {

// A small Unifont: "A" 8 wide, a combining acute, a Thai letter and a Thai upper sign.
const char* kFont = "0041:0000000018242442427E424242420000\n"
                    "0301:0C300000000000000000000000000000\n"
                    "0E01:0000000000003C426222222222220000\n"
                    "0E34:0000003C420000000000000000000000\n"
                    "0915:000000000000FFFF008000800080008000800080008000800000000000000000\n";

const char* kUnicode = "0041;LATIN CAPITAL LETTER A;Lu;0;L;;;;;N;;;;0061;\n"
                       "0301;COMBINING ACUTE ACCENT;Mn;230;NSM;;;;;N;;;;;\n"
                       "0E01;THAI CHARACTER KO KAI;Lo;0;L;;;;;N;;;;;\n"
                       "0E34;THAI CHARACTER SARA I;Mn;0;NSM;;;;;N;;;;;\n"
                       "0915;DEVANAGARI LETTER KA;Lo;0;L;;;;;N;;;;;\n"
                       "0020;SPACE;Zs;0;WS;;;;;N;;;;;\n";

struct Built {
    std::vector<CharEntry> Entries;
    UnicodeNames Names;
    Unifont Font;
};

// The order matters: the wanted code points come from the parsed entries, and both readers take
// them as a filter.
Built Build(const std::string& table) {
    Built b;
    b.Entries = ParseCharTable(table, "chars.txt");
    auto wanted = CodePointsOf(b.Entries);
    b.Names = ParseUnicodeData(kUnicode, wanted);
    b.Font = ParseUnifontHex(kFont, wanted);
    return b;
}

TEST(CharTable, RejectsMalformedTables) {
    // Each table breaks one rule: numbers rise without repeats and start at 1, code points are
    // hexadecimal and present, extra words are known ones, and sign takes two offsets.
    for (const char* table : {"2 0041\n1 0042\n", "1 0041\n1 0042\n", "1 00G1\n", "1\n", "1 0041 bold\n",
                              "1 0041 dia=L:7:1\n", "1 0041 dia=I:1:3\n", "1 0041 sign=3\n", "0 0041\n"})
        EXPECT_THROW(ParseCharTable(table, "t"), MkdataError) << table;
    EXPECT_EQ(ParseCharTable("# comment\n\n1 0041 ; A\n", "t").size(), 1u);
}

TEST(CharTable, MasterListHasEveryNumberWithNamesOfSequences) {
    // Number 2 is left out on purpose: the list fills the gap with code 0000 and an empty name.
    // For a sequence the code column holds the first code point only, and the names are joined.
    auto b = Build("1 0041\n3 0041+0301\n");
    EXPECT_EQ(
        MasterListText(b.Entries, b.Names),
        "1,0041,\"LATIN CAPITAL LETTER A\"\r\n2,0000,\"\"\r\n3,0041,\"LATIN CAPITAL LETTER A + COMBINING ACUTE ACCENT\"\r\n");
}

TEST(CharTable, SpacingGlyphStartsInColumnTwoOnTheBaseline) {
    // The space has no row in kFont, so it depends on the word "empty".
    auto b = Build("1 0041\n2 0041+0301\n3 0020 empty\n");
    auto a = BuildGlyph(b.Entries[0], b.Font, b.Names);
    EXPECT_EQ(a.Width, 6);
    // Font row 4, counted from 0, is the first inked one and lands on glyph row 7; the accent's
    // font rows 0 and 1 land on 3 and 4 by the same shift of 3.
    EXPECT_EQ(wendra::test::GlyphPicture(a, 7, 17),
              "\n..##..\n.#..#.\n.#..#.\n#....#\n#....#\n######\n#....#\n#....#\n#....#\n#....#\n......\n");
    auto accented = BuildGlyph(b.Entries[1], b.Font, b.Names);
    EXPECT_EQ(wendra::test::GlyphPicture(accented, 3, 4), "\n...##.\n.##...\n");
    EXPECT_TRUE(BuildGlyph(b.Entries[2], b.Font, b.Names).Empty());
}

TEST(CharTable, SignLandsOnTheLetterWhenDrawnAtItsOffsets) {
    auto b = Build("639 0E01\n690 0E34 sign=10,-20\n");
    auto letter = BuildGlyph(b.Entries[0], b.Font, b.Names);
    auto sign = BuildGlyph(b.Entries[1], b.Font, b.Names);
    // The letter sits high in its cell; the sign at the bottom of its own, so that 20 pixels up
    // it touches the letter's top.
    int letterTop = 0, signBottom = 0;
    // Going upwards, letterTop is overwritten until the highest inked row remains, while
    // signBottom keeps its first hit, the lowest.
    for (int row = 21; row >= 1; --row)
        for (int col = 2; col <= 18; ++col) {
            if (letter.At(col, row)) letterTop = row;
            if (sign.At(col, row) && !signBottom) signBottom = row;
        }
    EXPECT_EQ(letterTop, 3);
    // In the font the sign ends on row 4 and the letter starts on row 6; rows 1 and 3 keep that
    // distance of 2.
    EXPECT_EQ(signBottom - 20, 1);
}

TEST(CharTable, SmallPartIsHalfTheLetterUnderTheLetterBefore) {
    auto b = Build("2000 0915\n2067 0915 small sign=16,15\n");
    auto part = BuildGlyph(b.Entries[1], b.Font, b.Names);
    int top = 0, bottom = 0;
    // Rows count from 1, so a top of 0 means no ink yet. The font letter covers 9 rows, which
    // halved must fit in 6.
    for (int row = 1; row <= 21; ++row)
        for (int col = 2; col <= 18; ++col)
            if (part.At(col, row)) bottom = row, top = top ? top : row;
    EXPECT_EQ(top + 15, 16) << "just under the letter's last row";
    EXPECT_LE(bottom - top + 1, 6);
}

TEST(CharTable, AccentTablesHaveTheColumnsOfTheirFiles) {
    // Numbers 142 and 297 both claim slot 1 of base 59, one for L and one for P.
    auto entries = ParseCharTable("1 0041\n59 0061\n131 00C1 dia=L:1:1\n142 00E1 dia=L:59:1\n"
                                  "297 0256 dia=P:59:1\n724 0041\n778 00C1 dia=I:724:1\n",
                                  "t");
    auto tables = AccentTableTexts(entries);
    EXPECT_EQ(tables["LATINS.DIA"], "1,131,0,0,0,0,0,0,0,0,0,0\r\n59,142,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(tables["PHONETIC.DIA"], "1,131,0,0,0,0,0,0,0,0,0,0\r\n59,297,0,0,0,0,0,0,0,0,0,0\r\n")
        << "phonetic rows first, the Latin ones fill in";
    EXPECT_EQ(tables["IRISHS.DIA"], "724,778,0\r\n");
    EXPECT_EQ(tables["CYRILLIC.DIA"], "");
    // Both lines parse; the clash over one slot is found only when the tables are built.
    auto twice = ParseCharTable("1 0041\n131 00C1 dia=L:1:1\n132 00C1 dia=L:1:1\n", "t");
    EXPECT_THROW(AccentTableTexts(twice), MkdataError);
}

} // namespace
} // namespace mkdata
