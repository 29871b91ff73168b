// Unicode text to character numbers and back, as the command-line lookup and the paste use it.

#include "script/unicode_text.h"

#include "data/languages.h"
#include "script/display_codes.h"
#include "script/letter_conversion.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

TEST(Utf8Letters, EachProgramReadsItsOwnMasterList) {
    // Two installations that give U+0109 (ĉ) different numbers: each program keeps its own.
    test::ProgramFixture first, second;
    first.Prog.DataDir = first.Dir.Path();
    second.Prog.DataDir = second.Dir.Path();
    first.Dir.Write("ALLCHAR.GEG", "1,0041,\"A\"\r\n2,0109,\"c circumflex\"\r\n");
    second.Dir.Write("ALLCHAR.GEG", "1,0041,\"A\"\r\n2,0000,\"\"\r\n3,0109,\"c circumflex\"\r\n4,0109,\"again\"\r\n");

    EXPECT_EQ(NumbersOfUtf8(first.Prog.Script, "\xC4\x89"), (CharText{2}));
    EXPECT_EQ(NumbersOfUtf8(second.Prog.Script, "\xC4\x89"), (CharText{3})) << "the smallest number of the value";
    EXPECT_EQ(NumbersOfUtf8(second.Prog.Script, "\xE2\x82\xAC"), (CharText{kCharQuestionMark}))
        << "a value without a number";
    EXPECT_EQ(Utf8Of(second.Prog.Script, CharText{3, 4}), "\xC4\x89\xC4\x89");
    EXPECT_TRUE(first.Shell.Messages.empty());
    EXPECT_TRUE(second.Shell.Messages.empty());
}

// The master list is read only as far as a value needs, and the number given is the smallest
// of its value whichever values were asked for before.
TEST(Utf8Letters, TheSmallestNumberOfAValueWhateverWasAskedBefore) {
    test::ProgramFixture f;
    f.Prog.DataDir = f.Dir.Path();
    f.Dir.Write("ALLCHAR.GEG", "1,0041,\"A\"\r\n"
                               "2,0109,\"c circumflex\"\r\n"
                               "3,011D,\"g circumflex\"\r\n"
                               "4,0109,\"c circumflex again\"\r\n"
                               "5,0125,\"h circumflex\"\r\n"
                               "6,011D,\"g circumflex again\"\r\n");
    const std::pair<const char*, CharNum> asked[] = {{"\xC4\xA5", 5},                     // reads all but the last
                                                     {"\xC4\x89", 2},                     // read on the way
                                                     {"\xE2\x82\xAC", kCharQuestionMark}, // reads to the end
                                                     {"\xC4\x9D", 3},
                                                     {"\xC4\xA5", 5}};
    for (const auto& [text, number] : asked) EXPECT_EQ(NumbersOfUtf8(f.Prog.Script, text), (CharText{number})) << text;
    EXPECT_EQ(NumbersOfUtf8(f.Prog.Script, "\xC4\x9D\xC4\x89 \xC4\xA5"), (CharText{3, 2, kCharBlank, 5}));
}

// The first record of a number counts; numbers out of range and records without a value give
// no character; Irish text takes the Irish letter of a value that Latin shares.
TEST(Utf8Letters, TheMasterListsFirstRecordOfANumberAndTheIrishLetters) {
    test::ProgramFixture f;
    f.Prog.DataDir = f.Dir.Path();
    f.Dir.Write("ALLCHAR.GEG", "1,0061,\"a\"\r\n"
                               "1,0062,\"b, a second record of 1\"\r\n"
                               "0,0063,\"c at number 0\"\r\n"
                               "40000,0064,\"d beyond the numbers\"\r\n"
                               "5,0065,\"e\"\r\n"
                               "6,,\"no value\"\r\n"
                               "724,0065,\"Irish e\"\r\n");
    EXPECT_EQ(Utf8Of(f.Prog.Script, CharText{1, 5, 724}), "aee");
    EXPECT_EQ(Utf8Of(f.Prog.Script, CharText{6, 7}), "\xEF\xBF\xBD\xEF\xBF\xBD")
        << "no value: the replacement character";
    EXPECT_EQ(NumbersOfUtf8(f.Prog.Script, "\xC3\xA9"), (CharText{kCharQuestionMark}));
    EXPECT_EQ(NumbersOfUtf8(f.Prog.Script, "e"), (CharText{LetterToNumber('e')}))
        << "Latin letters by their letter code";
    f.Prog.Script.CurrentScript = kScriptIrish;
    EXPECT_EQ(NumbersOfUtf8(f.Prog.Script, "e"), (CharText{724}));
    EXPECT_EQ(NumbersOfUtf8(f.Prog.Script, "b"), (CharText{kCharQuestionMark}))
        << "the second record of 1 does not count";
}

} // namespace
} // namespace wendra

namespace wendra {
namespace {

// Words of the shaped and placed scripts, on the installation's master list: a word read in
// the language being typed takes the forms typing gives, and is written back in the standard
// Unicode letters, never in presentation forms.
// UTF-16, high byte first, of a UTF-8 text of the Basic Multilingual Plane.
std::string Utf16BigEndian(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : 2;
        std::uint32_t u = extra == 0 ? b : extra == 1 ? b & 0x1F : b & 0x0F;
        for (int k = 1; k <= extra; ++k) u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += 1 + extra;
        out += static_cast<char>(u >> 8);
        out += static_cast<char>(u & 0xFF);
    }
    return out;
}

TEST(Utf8Letters, ShapedWordsGoInAndComeOutInStandardLetters) {
    test::ProgramFixture f;
    f.Prog.DataDir = std::string(WENDRA_BIN_DIR) + "/";
    struct Case {
        const char* Language;
        const char* Word;
        CharText Numbers;
    };
    const Case cases[] = {
        {"PE", "کتاب", {1234, 1122, 1115, 1116}},
        {"PE", "بلا", {1119, 1244}},
        {"HE", "שלום", {1110, 1097, 1090, 1099}},
        {"SA", "नक्षत्र", {2019, 2052, 2015, 1999, 2026}},
        {"SA", "ङ्क्य", {2073}},
        {"TH", "น้ำ", {663, 694, 698}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Language) + " " + c.Word);
        f.Prog.SourceCode = c.Language;
        const CharText numbers = NumbersOfUtf8(f.Prog.Script, c.Word);
        EXPECT_EQ(numbers, c.Numbers);
        EXPECT_EQ(Utf8Of(f.Prog.Script, numbers), c.Word);
        // A Unicode word list has the same letters.
        EXPECT_EQ(ToUnicode16(f.Prog.Script, PackText(numbers)), Utf16BigEndian(c.Word));
    }
}

} // namespace
} // namespace wendra
