/*
 * Tests the conversion of lines of character numbers from other scripts into Latin letters or
 * phonetic signs. The large table sends each line through Convert, which starts with a new state,
 * so its cases do not depend on each other. The state test instead keeps one OutputConversionState
 * over several lines to show that nothing leaks from one line into the next. The remaining tests
 * call ConvertForOutput for single characters that must pass unchanged, and check IsCapital at the
 * edges of the number ranges.
 */
#include "script/output_conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace wendra {
namespace {

// Plain Latin letters and blanks as character numbers; other numbers are given by number.
CharText L(const std::string& latin) {
    // Capitals become 1 to 26 and small letters 59 to 84, so "Ca" gives 3, 59. Any other character
    // fails the test and is left out, which keeps a mistyped case from passing unnoticed.
    CharText out;
    for (char ch : latin) {
        if (ch >= 'A' && ch <= 'Z')
            out.push_back(static_cast<CharNum>(1 + ch - 'A'));
        else if (ch >= 'a' && ch <= 'z')
            out.push_back(static_cast<CharNum>(59 + ch - 'a'));
        else if (ch == ' ')
            out.push_back(722);
        else
            ADD_FAILURE() << "no letter " << ch;
    }
    return out;
}

// Joins pieces so that a case can mix readable letters from L with bare numbers in braces, which L
// cannot write.
CharText Cat(std::initializer_list<CharText> parts) {
    CharText out;
    for (const CharText& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

CharText Convert(int conversion, const char* target, const CharText& line) {
    OutputConversionState state;
    return ConvertLineForOutput(state, conversion, target, line);
}

struct LineCase {
    const char* Name;
    int Conversion;
    const char* Target;
    CharText Line;
    CharText Expected;
};

TEST(ConvertForOutput, TranslatesLinesOfEveryScript) {
    // When a capital becomes two letters, only the first stays capital: 467 gives 231, 234, with
    // the small c caron.
    const CharNum sCaron = 240, cCaron = 234, SCaron = 231, eMacron = 281, oMacron = 283;
    // Many results depend on the neighbours. Greek 403, 407 is a single b at the start of a word
    // but "mp" after a vowel. A rough breathing, 439, writes nothing until its vowel comes: 439,
    // 371, 369 gives "GHa", where the H takes over the capital and the vowel becomes small. Before
    // 385 the h follows instead, giving "Rh". The Thai romanisation can return more characters
    // than it read, as "tD" becomes "t d" with a blank between the syllables, while the phonetic
    // form adds none.
    const LineCase cases[] = {
        // Cyrillic: Щука, Ёж, Юля, Ъ by target, Serbian letters.
        {"Щука", kConvertCyrillicToLatin, "RU", {467, 494, 485, 474}, Cat({{SCaron, cCaron}, L("uka")})},
        {"ёжик", kConvertCyrillicToLatin, "RU", {480, 481, 483, 485}, {117, 242, 67, 69}},
        {"Юля", kConvertCyrillicToLatin, "RU", {472, 486, 506}, L("Julja")},
        {"объ RU", kConvertCyrillicToLatin, "RU", {489, 475, 501}, Cat({L("ob"), {354}})},
        {"Ъ BU", kConvertCyrillicToLatin, "BU", {468, 501}, {217, 221}},
        {"шьы", kConvertCyrillicToLatin, "RU", {499, 503, 502}, {sCaron, 351, 83}},
        {"Ђ ћ џ", kConvertCyrillicToLatin, "SR", {514, 523, 528}, {247, 143, 62, 242}},
        {"Ї passes", kConvertCyrillicToLatin, "UK", {509}, {509}},
        // Greek.
        {"μπαρ NG", kConvertGreekToLatin, "NG", {403, 407, 393, 408}, L("bar")},
        {"Μπ NG", kConvertGreekToLatin, "NG", {380, 407, 393}, L("Ba")},
        {"ντ at the start", kConvertGreekToLatin, "NG", {404, 411, 393}, {1341, 59}},
        {"Ντ at the start", kConvertGreekToLatin, "NG", {381, 411, 393}, {1340, 59}},
        {"μπ inside", kConvertGreekToLatin, "NG", {393, 403, 407, 393}, L("ampa")},
        {"Βήτα NG", kConvertGreekToLatin, "NG", {370, 399}, Cat({L("V"), {eMacron}})},
        {"Β KG", kConvertGreekToLatin, "KG", {370}, L("B")},
        {"Φ NG and KG", kConvertGreekToLatin, "NG", {389, 413}, L("Ff")},
        {"Φ KG", kConvertGreekToLatin, "KG", {389, 413}, L("Phph")},
        {"ευ", kConvertGreekToLatin, "NG", {397, 412}, L("eu")},
        {"αυ ου", kConvertGreekToLatin, "NG", {393, 412, 722, 406, 412}, L("au ou")},
        {"υ after a consonant", kConvertGreekToLatin, "NG", {411, 412, 402}, L("tyl")},
        {"γγ", kConvertGreekToLatin, "NG", {393, 395, 395, 393}, L("anga")},
        {"γκ γχ γξ", kConvertGreekToLatin, "NG", {395, 401, 395, 414, 395, 405}, L("nknchnx")},
        {"θψχ", kConvertGreekToLatin, "NG", {400, 415, 414}, L("thpsch")},
        {"σς", kConvertGreekToLatin, "NG", {409, 410}, L("ss")},
        {"η ω", kConvertGreekToLatin, "KG", {399, 416}, {eMacron, oMacron}},
        {"rough breathing before capitals",
         kConvertGreekToLatin,
         "KG",
         {439, 369, 722, 439, 392},
         {8, 59, 722, 8, oMacron}},
        {"rough breathing before Ρ", kConvertGreekToLatin, "KG", {439, 385}, L("Rh")},
        {"rough breathing before Η", kConvertGreekToLatin, "KG", {439, 375}, {8, eMacron}},
        {"rough breathing waits for its vowel", kConvertGreekToLatin, "KG", {439, 371, 369}, L("GHa")},
        {"rough vowels and iota classes",
         kConvertGreekToLatin,
         "KG",
         {417, 426, 821, 892, 435},
         Cat({L("hahyhai"), {66, oMacron, 67}, L("ai")})},
        {"diaeresis", kConvertGreekToLatin, "KG", {434, 865}, {118, 83}},
        {"ρ with breathings", kConvertGreekToLatin, "KG", {425, 408}, L("rhr")},
        {"breathing signs give nothing", kConvertGreekToLatin, "KG", {440, 1023, 393}, L("a")},
        // The classes that the classic table left out.
        {"ἰ ᾀ ἇ", kConvertGreekToLatin, "KG", {433, 817, 819}, L("iaiha")},
        {"ᾐ ᾠ ῤ", kConvertGreekToLatin, "KG", {842, 876, 427}, {eMacron, 67, oMacron, 67, 76}},
        // Irish.
        {"ḃean", kConvertIrishToLatin, "IG", {769, 746, 742, 753}, L("bhean")},
        {"Ṡeán", kConvertIrishToLatin, "IG", {767, 746, 783, 753}, Cat({L("She"), {142}, L("n")})},
        {"capitals and long capitals", kConvertIrishToLatin, "IG", {724, 741, 760, 778, 782}, {1, 21, 2, 66, 131, 138}},
        // Thai transcription: tone marks go, finals become plain, syllables are separated.
        {"Thai romanisation", kConvertThaiToRoman, "TH", Cat({L("Saw"), {158}, L("tDii")}), L("Saoat dii")},
        {"Thai initials", kConvertThaiToRoman, "TH", Cat({{1}, L("roJ"), {337}, L("Caw")}), L("Aro y ng chao")},
        {"Thai open vowels and tones", kConvertThaiToRoman, "TH", {339, 974, 342, 987, 37, 1011, 83}, L("Oaaeoeeu")},
        {"Thai caron C", kConvertThaiToRoman, "TH", {225, 59, 234}, L("Jaj")},
        {"Thai phonetic", kConvertThaiToPhonetic, "TH", Cat({L("Sawa"), {158}, L("tDii"), {37}}),
         Cat({L("sawa"), {158}, L("tdii"), {1011}})},
        {"Thai phonetic accents",
         kConvertThaiToPhonetic,
         "TH",
         {131, 163, 965, 971, 972, 989, 1001, 1007, 225, 26},
         {142, 175, 974, 980, 987, 992, 1004, 1008, 61, 66, 26}},
        // Lao transcription.
        {"Lao romanisation", kConvertLaoToRoman, "LO", Cat({L("Sabaaj"), {101}, L("dii")}), L("Sapaai dii")},
        {"Lao digit before ;", kConvertLaoToRoman, "LO", Cat({L("baw"), {102, 40}, L("bu")}),
         Cat({L("bao"), {40}, L("pou")})},
        {"Lao letters", kConvertLaoToRoman, "LO", Cat({L("J"), {337, 339, 341, 972}, L("Yy")}), L("YNgOAeOeUu")},
        {"Lao ɲ and Ɲ", kConvertLaoToRoman, "LO", {620, 59, 722, 1057, 59, 1011}, L("Nya nya")},
        {"Lao phonetic", kConvertLaoToPhonetic, "LO", Cat({L("Sabaaj"), {101}}), Cat({L("sabaaj"), {101}})},
        // No conversion.
        {"none", kConvertNone, "EN", {467, 369, 769}, {467, 369, 769}},
    };
    for (const LineCase& c : cases) EXPECT_EQ(Convert(c.Conversion, c.Target, c.Line), c.Expected) << c.Name;
}

TEST(ConvertForOutput, GreekAndLaoStateStartsCleanOnEveryLine) {
    // The same state goes through all calls below; the results of the first call of each pair are
    // dropped, as those calls only leave something behind.
    OutputConversionState state;
    // A line ending in a pending breathing and a μπ flag do not reach the next line.
    ConvertLineForOutput(state, kConvertGreekToLatin, "NG", {403, 407, 439});
    EXPECT_EQ(ConvertLineForOutput(state, kConvertGreekToLatin, "NG", {393, 407, 369}), L("apA"));
    // υ at the start of a line follows no vowel of the line before.
    ConvertLineForOutput(state, kConvertGreekToLatin, "NG", {393});
    // Directly after 393 in one line, 412 would give u, as in "au".
    EXPECT_EQ(ConvertLineForOutput(state, kConvertGreekToLatin, "NG", {412}), L("y"));
    // A Lao line that ended inside a syllable starts the next line with a syllable.
    ConvertLineForOutput(state, kConvertLaoToRoman, "LO", L("ka"));
    // The first b stays b because it opens a syllable, and the last becomes p because it closes
    // one.
    EXPECT_EQ(ConvertLineForOutput(state, kConvertLaoToRoman, "LO", L("bab")), L("bap"));
}

TEST(ConvertForOutput, UnnamedCharactersAndSeparatorsPassUnchanged) {
    // The loop relies on the conversion constants being consecutive; one added after
    // kConvertLaoToPhonetic is covered only if this bound moves too.
    for (int conversion = kConvertNone; conversion <= kConvertLaoToPhonetic; ++conversion) {
        for (CharNum c : {CharNum{722}, CharNum{40}, CharNum{708}, CharNum{27}, CharNum{1200}}) {
            OutputConversionState state;
            const OutputChars out = ConvertForOutput(state, conversion, "RU", c, 1, kNoChar);
            // This must be an ASSERT, because with a Count of 0 the next line would compare a
            // character that was never given.
            ASSERT_EQ(out.Count, 1u) << conversion << " " << c;
            EXPECT_EQ(out.Chars[0], c);
        }
    }
    OutputConversionState state;
    // An unknown conversion number acts like none: 467, which becomes two letters in the Cyrillic
    // conversion, stays 467.
    EXPECT_EQ(ConvertForOutput(state, -1, "RU", 467, 1, 0).Chars[0], 467);
}

TEST(IsCapital, NamesTheCapitalsOfEveryScript) {
    // The numbers sit at the edges of the ranges: 26 is the last Latin capital and 27 is none, 392
    // is the last Greek capital and 393 the first small letter. Values outside the tables, such as
    // -1 and 4000, must give false.
    for (CharNum c : {1, 26, 131, 369, 392, 441, 473, 724, 760, 965, 1007, 1340}) EXPECT_TRUE(IsCapital(c)) << c;
    for (CharNum c : {0, -1, 27, 59, 84, 393, 474, 742, 769, 974, 1341, 4000}) EXPECT_FALSE(IsCapital(c)) << c;
}

} // namespace
} // namespace wendra
