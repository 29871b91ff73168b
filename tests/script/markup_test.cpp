/*
 * Checks markup in both directions: text with accent prefixes, numbers and script escapes is read
 * into character numbers, and Western single-byte text is written as markup. The parameterised
 * cases go through Read, which feeds a whole text to one MarkupReader. The MarkupToNumber tests
 * call the lookup for single characters and hold the pending accent and the quote flag themselves.
 * The last test joins the two directions by reading back what TextToMarkup wrote.
 */
#include "script/markup.h"

#include "data/languages.h"
#include "script/internal/markup_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wendra {
namespace {

// The characters a markup text gives, in order (characters that give none left out).
std::vector<int> Read(std::string_view text, int script = kScriptLatin) {
    // One reader serves the whole text, since the meaning of a character depends on those before
    // it: a quote opens or closes, and a script escape holds until the next one. A new reader per
    // call keeps one case from leaking into another.
    MarkupReader reader(script);
    std::vector<int> out;
    // The loop has no step of its own: Next moves pos forward, and a call that left it in place
    // would never let the loop end. In "#7abcdX" the first six characters yield the number 7, then
    // X gives 24.
    for (std::size_t pos = 0; pos < text.size();) {
        auto item = reader.Next(text, pos);
        if (item.Char != kCharNotFound) out.push_back(item.Char);
    }
    return out;
}

struct MarkupCase {
    const char* Text;
    int Script;
    std::vector<int> Chars;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MarkupCase; without it a failing case would be shown as raw bytes.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class MarkupTextTest : public testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTextTest, GivesTheCharactersOfTheTables) {
    EXPECT_EQ(Read(GetParam().Text, GetParam().Script), GetParam().Chars) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, MarkupTextTest,
                         testing::Values(
                             // The circumflex gives the small Esperanto letters, the breve u the u breve.
                             MarkupCase{"^c^g^h^j^s*u", kScriptLatin, {176, 178, 179, 181, 183, 224}},
                             MarkupCase{"^C^G^H^J^S*U", kScriptLatin, {164, 166, 167, 169, 171, 220}},
                             // An accent on a letter without that accent gives nothing and is used up.
                             MarkupCase{"%bc", kScriptLatin, {61}},
                             // An accent before a blank stays pending for the next letter.
                             MarkupCase{"% e", kScriptLatin, {722, 144}},
                             // In Cyrillic the prefixes are letters and signs.
                             MarkupCase{"{$_~<>", kScriptCyrillic, {468, 471, 472, 504, 363, 364}},
                             MarkupCase{"Sobaka", kScriptCyrillic, {459, 489, 475, 474, 485, 474}},
                             // Two double quotes open and close; every text starts with the flag cleared.
                             MarkupCase{"\"\"", kScriptLatin, {1313, 1312}},
                             MarkupCase{"\"a\" \"b\"", kScriptLatin, {1313, 59, 1312, 722, 1313, 60, 1312}},
                             // "#" reads five characters whatever they are.
                             MarkupCase{"#00790", kScriptLatin, {790}}, MarkupCase{"#7abcdX", kScriptLatin, {7, 24}},
                             MarkupCase{"#12", kScriptLatin, {12}}, MarkupCase{"#", kScriptLatin, {}},
                             // A literal prefix is the sign itself.
                             MarkupCase{"|%|{|^", kScriptLatin, {256, 91, 356}},
                             // Escapes switch the script; other scripts take no accents.
                             MarkupCase{"a\\Cb\\Lc", kScriptLatin, {59, 475, 61}},
                             MarkupCase{"\\Tka", kScriptLatin, {642, 683}}, MarkupCase{"%i%e", kScriptGreek, {849}},
                             MarkupCase{"`b%a", kScriptIrish, {769, 783}},
                             MarkupCase{">d~A@", kScriptPhonetic, {297, 1052, 987}},
                             MarkupCase{"abc", kScriptHebrew, {}},
                             MarkupCase{"a\rb\nc", kScriptLatin, {59, 723, 60, 61}}));

TEST(MarkupToNumber, LineBreaksAndBlanksLeaveThePendingAccent) {
    bool quote = false;
    for (unsigned char c : {13, 182, 10, 32}) {
        // Set afresh for each character, so that one which cleared the accent could not hide what
        // the next one does.
        int kind = kAccentAcute;
        MarkupToNumber(c, kScriptLatin, kind, quote);
        EXPECT_EQ(kind, kAccentAcute) << int(c);
    }
    // The counterpart: a letter that has no acute form uses the accent up and gives nothing, not
    // even the plain b. This is why "%bc" reads as c alone.
    int kind = kAccentAcute;
    EXPECT_EQ(MarkupToNumber('b', kScriptLatin, kind, quote), kCharNotFound);
    EXPECT_EQ(kind, kAccentNone);
}

TEST(MarkupToNumber, EveryLatinAccentSeriesStartsWhereTheTableSays) {
    struct Case {
        int Kind;
        unsigned char Letter;
        int Number;
    };
    for (auto [kind, letter, number] : std::vector<Case>{{kAccentAcute, 'A', 131},
                                                         {kAccentAcute, 'z', 151},
                                                         {kAccentGrave, 'u', 162},
                                                         {kAccentDiaeresis, 'U', 114},
                                                         {kAccentMacron, 'y', 285},
                                                         {kAccentCedilla, 't', 196},
                                                         {kAccentCaron, 'z', 242},
                                                         {kAccentCaron, 'u', 977},
                                                         {kAccentTilde, 'u', 216},
                                                         {kAccentBreve, 'a', 221},
                                                         {kAccentCircumflex, 'y', 186}}) {
        bool quote = false;
        // The lookup clears the accent through its reference, so it gets a copy and the failure
        // message can still name the kind that was asked for.
        int k = kind;
        EXPECT_EQ(MarkupToNumber(letter, kScriptLatin, k, quote), number) << kind << " " << letter;
    }
}

TEST(MarkupToNumber, ThaiTableRunsToTheLastSign) {
    bool quote = false;
    int kind = 0;
    EXPECT_EQ(MarkupToNumber('G', kScriptThai, kind, quote), 639);
    EXPECT_EQ(MarkupToNumber('p', kScriptThai, kind, quote), 668);
    EXPECT_EQ(MarkupToNumber('M', kScriptThai, kind, quote), 670);
    EXPECT_EQ(MarkupToNumber('R', kScriptThai, kind, quote), 711);
    EXPECT_EQ(MarkupToNumber('f', kScriptThai, kind, quote), kCharNotFound);
}

TEST(TextToMarkup, WritesAccentsAsPrefixesAndOtherLettersAsNumbers) {
    // The number is padded to five digits because the reader takes five characters after "#".
    // Written as "#122sa" it would swallow the s and the a.
    EXPECT_EQ(TextToMarkup("\xc5sa"), "#00122sa");
    EXPECT_EQ(TextToMarkup("\xff"), "\xff");
    EXPECT_EQ(TextToMarkup("caf\xe9 \xe0 \xd1o\xf1o"), "caf%e {a ~No~no");
    // These letters have no accent prefix to be written with, so each becomes a number, whereas
    // the line above keeps the base letter readable behind its prefix.
    EXPECT_EQ(TextToMarkup("\xd0\xf0\xde\xfe\xdf\x9c"), "#00790#00789#00129#00130#00128#00098");
    EXPECT_EQ(TextToMarkup("x\xd7y\xf7"), "x\xd7y\xf7");
}

TEST(TextToMarkup, ItsMarkupReadsBackAsTheSameLetters) {
    std::string western = "\xc0\xc9\xce\xd6\xdc\xe7\xe8\xed\xf4\xfb\xc5\xe5\xd8\xf8";
    // Written out as numbers rather than derived from the markup, so that an error shared by
    // writer and reader still shows. The byte C5, for one, travels as "#00122" and comes back as
    // 122.
    std::vector<int> expected = {153, 133, 168, 113, 114, 192, 159, 145, 182, 184, 122, 124, 126, 127};
    EXPECT_EQ(Read(TextToMarkup(western)), expected);
}

} // namespace
} // namespace wendra
