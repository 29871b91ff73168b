/*
 * Checks the tables that give the byte codes of each character number in a character set. The
 * table tests build text from byte values and character entries and read it back with the wendra
 * parsers, so writer and reader must agree on the format. Others cover where the byte values come
 * from (iconv or a listing) and how the list of sets and the notes are parsed. The last test reads
 * the files in WENDRA_BIN_DIR, so these must be there before it runs.
 */
#include "mkdata/char_sets.h"

#include "mkdata/steps.h"

#include "data/char_sets.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"

#include <gtest/gtest.h>

namespace mkdata {
namespace {

CharEntry Entry(int number, char32_t value) {
    CharEntry e;
    e.Number = number;
    e.Value = {value};
    return e;
}

TEST(CharSetTables, MapCharacterNumbersThroughTheirUnicodeValues) {
    // Bytes not set below hold no character, which differs from holding the value 0.
    ByteValues bytes{};
    bytes[0x20] = U' ';
    bytes[0x41] = U'A';
    bytes[0xA0] = 0xA0;
    bytes[0xC0] = 0xC0; // À, which the character table below lacks
    bytes[0x07] = 0x07; // a control code
    // Two numbers of one value both write its code; the chart shows the smaller.
    const std::vector<CharEntry> entries = {Entry(1, U'A'), Entry(5, U'A'), Entry(722, U' ')};
    const CharSetTableText t = BuildCharSetTable("Test set", bytes, entries);
    // Three bytes have no entry: 0xA0, 0xC0 and 0x07. Only 0xC0 counts as missing; the no-break
    // space and the control code do not.
    EXPECT_EQ(t.MissingCharacters, 1);

    const wendra::CharSetTable table = wendra::ParseCharSetTable(t.Text, "T.NTT");
    EXPECT_EQ(table.Name, "Test set");
    ASSERT_NE(table.RowOf(1), nullptr);
    EXPECT_EQ(table.RowOf(1)->Codes[0], 0x41);
    ASSERT_NE(table.RowOf(5), nullptr);
    ASSERT_NE(table.RowOf(722), nullptr);
    EXPECT_EQ(table.RowOf(722)->Codes[0], 0x20);

    const auto chart = wendra::ParseCharSetChart(t.Text, "T.NTT");
    ASSERT_EQ(chart.size(), 256u);
    // Both 1 and 5 stand for "A", so the cell takes 1. Cells without a character number use other
    // values: -1 for the space, -2 for the no-break space, 0 for a byte with nothing to show.
    EXPECT_EQ(chart[0x41].Value, 1);
    EXPECT_EQ(chart[0x20].Value, -1);
    EXPECT_EQ(chart[0xA0].Value, -2);
    EXPECT_EQ(chart[0xC0].Value, 0);
    EXPECT_EQ(chart[0x07].Value, 0);
    // A byte without a value still has its cell, so the chart can be indexed by byte.
    EXPECT_EQ(chart[0xFF].Code, 255);
}

// A set without the typographic quotes, dashes and the ellipsis writes them in ASCII; a set
// with them writes its own codes.
TEST(CharSetTables, TypographicPunctuationFallsBackToAscii) {
    ByteValues ascii{};
    for (int b = 0x20; b < 0x7F; ++b) ascii[static_cast<std::size_t>(b)] = static_cast<char32_t>(b);
    ByteValues western = ascii;
    // Of the typographic characters only this one gets a byte, so number 351 must give 0x92 here
    // and the apostrophe 0x27 with the plain ASCII set.
    western[0x92] = 0x2019;
    const std::vector<CharEntry> entries = {Entry(351, 0x2019),  Entry(352, 0x2018),  Entry(1313, 0x201C),
                                            Entry(1312, 0x201D), Entry(46, 0x2013),   Entry(47, 0x2014),
                                            Entry(368, 0x2026),  Entry(1050, 0x0259), Entry(98, 0x0153)};
    struct Case {
        const ByteValues& Bytes;
        int Number;
        std::vector<int> Codes; // empty: no row
    };
    for (const Case& c :
         {Case{ascii, 351, {'\''}}, Case{ascii, 352, {'\''}}, Case{ascii, 1313, {'"'}}, Case{ascii, 1312, {'"'}},
          Case{ascii, 46, {'-'}}, Case{ascii, 47, {'-'}}, Case{ascii, 368, {'.', '.', '.'}},
          Case{ascii, 98, {'o', 'e'}}, Case{ascii, 1050, {}}, Case{western, 351, {0x92}}}) {
        SCOPED_TRACE(c.Number);
        const wendra::CharSetTable table =
            wendra::ParseCharSetTable(BuildCharSetTable("Test set", c.Bytes, entries).Text, "T.NTT");
        const wendra::CharSetRow* row = table.RowOf(static_cast<wendra::CharNum>(c.Number));
        // Number 1050 (U+0259) has neither a byte nor an ASCII spelling, so it gets no row at all,
        // while 98 (U+0153) is written as "oe".
        if (c.Codes.empty()) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        // Only the first Count elements of Codes belong to the row; the ellipsis, for example,
        // uses three.
        EXPECT_EQ(std::vector<int>(row->Codes.begin(), row->Codes.begin() + row->Count), c.Codes);
    }
    // The chart shows the ASCII apostrophe and grave accent as the program's apostrophe and
    // opening quote, not as bytes without a character; other bytes keep their own.
    const auto chart = wendra::ParseCharSetChart(BuildCharSetTable("Test set", ascii, entries).Text, "T.NTT");
    EXPECT_EQ(chart[0x27].Value, 351);
    EXPECT_EQ(chart[0x60].Value, 352);
    // Numbers 1313 and 1312 both write 0x22 as a fallback, yet neither claims its cell in the
    // chart.
    EXPECT_EQ(chart[0x22].Value, 0) << "no entry of the test has the double quote";
}

TEST(CharSetTables, IconvAndListingsGiveTheBytesOfASet) {
    const ByteValues latin1 = ByteValuesFromIconv("ISO-8859-1");
    EXPECT_EQ(latin1[0xC0], char32_t{0xC0});
    const ByteValues greek = ByteValuesFromIconv("ISO-8859-7");
    // Here byte and code point differ, so a conversion that merely copied the byte would fail,
    // though it would pass for Latin-1.
    EXPECT_EQ(greek[0xD3], char32_t{0x03A3});
    EXPECT_THROW(ByteValuesFromIconv("NO-SUCH-SET"), MkdataError);

    // The "ascii" line fills in the ASCII characters at once; the other line gives a byte and its
    // code point, both in hexadecimal.
    const ByteValues listed = ParseByteListing("# a comment\nascii\nB3 0915\n", "x.txt");
    EXPECT_EQ(listed[0x41], char32_t{0x41});
    EXPECT_EQ(listed[0xB3], char32_t{0x0915});
    EXPECT_FALSE(listed[0xB4].has_value());
    EXPECT_THROW(ParseByteListing("B3\n", "x.txt"), MkdataError);
    // 0x100 does not fit in a byte.
    EXPECT_THROW(ParseByteListing("100 0041\n", "x.txt"), MkdataError);
}

TEST(CharSetSources, NamesAndBasesOfTheNotes) {
    const auto sets = ParseCharSetSources("# sets\nLATIN1|Latin-1 (ISO 8859-1)|ISO-8859-1\n", "s.txt");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].Base, "LATIN1");
    EXPECT_THROW(ParseCharSetSources("LATIN1|only two\n", "s.txt"), MkdataError);
    // A base may occur only once, even with another name and source.
    EXPECT_THROW(ParseCharSetSources("A|a|x\nA|b|y\n", "s.txt"), MkdataError);
    // The base becomes part of a file name, so one with path characters is refused.
    EXPECT_THROW(ParseCharSetSources("../X|a|x\n", "s.txt"), MkdataError);

    // LATIN1 is in both notes but comes out once, and the bases keep the order in which they first
    // appear.
    const auto bases = CharSetBasesOfNotes(
        {"1\n\"Germanic\"\n2\n\"ALLCHAR\",0\n\"LATIN1\",0\n0,\"\"\n#", "0\n2\n\"LATIN1\",1\n\"CP1252\",0\n0,\"\"\n#"});
    EXPECT_EQ(bases, (std::vector<std::string>{"ALLCHAR", "LATIN1", "CP1252"}));
    // The count on the first line includes the two Unicode sets, which are written ahead of the
    // one from the sources: 2 + 1 = 3.
    EXPECT_EQ(ExportCharSetsText(sets), "3\r\n\"Unicode\",\"ALLCHAR\"\r\n\"Unicode (UTF-8)\",\"UTF8\"\r\n"
                                        "\"Latin-1 (ISO 8859-1)\",\"LATIN1\"\r\n");
}

TEST(InstalledCharSets, EverySetTheNotesNameHasItsTable) {
    const std::string dir = std::string(WENDRA_BIN_DIR) + "/";
    const auto sets =
        wendra::ParseExportCharSets(wendra::ReadTextFile(dir + wendra::kExportCharSetsFile), "EXPORT.GEG");
    std::vector<std::string> notes;
    for (const auto& l : ReadLanguageSource(std::string(WENDRA_SOURCE_DIR) + "/installation/languages.txt"))
        notes.push_back(wendra::ReadTextFile(dir + l.Base + wendra::kNotesExt));
    for (const auto& base : CharSetBasesOfNotes(notes)) {
        SCOPED_TRACE(base);
        bool listed = false;
        for (const auto& s : sets) listed = listed || s.Base == base;
        EXPECT_TRUE(listed);
        // The Unicode set must be listed like the others but is not required to have a table file.
        if (base != wendra::kUnicodeCharSetBase) {
            EXPECT_TRUE(wendra::FileExists(dir + base + wendra::kCharSetTableExt));
        }
    }
}

} // namespace
} // namespace mkdata
