#include "data/sort_key.h"

#include <gtest/gtest.h>

#include <string>

namespace wendra {
namespace {

struct KeyCase {
    const char* Code;
    std::string Word;
    std::string Key;
};

// Keys written out byte by byte, so that a wrong weight shows which character went astray.
const KeyCase kKeyCases[] = {
    // Languages without a rule of their own keep the word.
    {"EN", "house", "house"},
    {"EN", "Paris", "Paris!"},
    {"EN", "ice-cream", "icecream#"},
    {"EN", "icecream", "icecream"},
    {"EN", "", ""},
    {"EN", "-", "#"},
    // Danish-Norwegian: letters become weights, Æ Ä Ø Ö Å after Z.
    {"DE", "word", "qil&"},
    {"DE", "Word", "Qil&!"},
    {"DN", "\xE6re", "Ul'"},
    {"DE", "\xF8l", "Vf"},
    {"DE", "\xE5r", "Wl"},
    {"DE", "s\xF8-og", "mVia#"},
    // Finnish-Swedish orders the same letters Å Ä Ö.
    {"FI", "\xE4iti", "Vcnc"},
    {"ZW", "\xE5r", "Ul"},
    {"ZW", "\xF6ra", "Wl#"},
    // Albanian: SH is a letter after S, XH after X.
    {"AL", "sht\xEBpi", "QR>LC"},
    {"AL", "sy", "PX"},
    {"AL", "Xhaxhi", "W-WC!"},
    {"AL", "\xEBnd\xEBrr", ">I;>O"},
    // Spanish and Papiamento: CH, LL, RR and Ñ are letters of their own.
    {"SP", "llama", "I<J<"},
    {"SP", "lobo", "HM=M"},
    {"SP",
     "\xF1"
     "and\xFA",
     "L<K@T"},
    {"SP",
     "\xD1"
     "and\xFA",
     "L<K@T!"},
    {"SP", "nube", "KT=A"},
    {"PA", "chupa", "?TN<"},
    {"SP", "perro", "NAqM"},
    // Dutch: the ij ligature sorts as i + j.
    {"NL", "\xFDs", "ijs"},
    {"NL", "\xDDsland", "IJsland!"},
    // Frisian y is i; Tagalog k is c.
    {"FS", "Ynt", "Int!"},
    {"FS", "fry", "fri"},
    {"TG", "kain", "Cain"},
    {"TG", "Kalabaw", "Calabaw!"},
    // Polish: CH after H.
    {"PL", "chleb", "EI@<"},
    {"PL",
     "\xB3"
     "ad",
     "\xB3:?"},
    // Czech, Hungarian and Turkish letters with a mark sort after their base letter.
    {"TS", "chata",
     "H\xDE"
     "ATA"},
    {"TS",
     "\xE8"
     "as",
     "\xC8"
     "AS"},
    {"TS",
     "\xE7"
     "ert",
     "C\xDE"
     "ERT"},
    {"HO", "csak",
     "C\xDE"
     "AK"},
    {"HO", "gy\xF6ngy", "G\xDEO\xDENG\xDE"},
    {"HO", "Sz\xFCl\xF5",
     "S\xDEU\xDE"
     "L\xD5!"},
    {"TU", "xey",
     "S\xDE"
     "ey"},
    {"TU",
     "\xE7"
     "ay",
     "C\xDE"
     "ay"},
    {"TU", "d\xF6rt", "dO\xDErt"},
    // Icelandic: Þ Æ Ö after Z.
    {"IJ", "\xFE\xFA", "U7"},
    {"IJ", "\xE6r", "V4"},
    {"IJ", "cello", "c'..1"},
    // Old English: Æ is Ae, then letters shift down by one.
    {"OE", "\xE6sc", "@drb"},
    {"OE",
     "\xDE"
     "ing",
     "Thmf!"},
    // Russian keeps apostrophes (soft signs of the transliteration).
    {"RU", "mir", "FBJ"},
    {"RU", "den'", "45GV"},
    {"RU", "Qwer", "QR5J!"},
    // Yucatec: glottal stops and vowels become characters of their own.
    {"YT", "ch'ab", "D\xC0#B"},
    {"YT", "chak", "C\xC0#J"},
    {"YT", "k'aak'", "K\xC1#K"},
    {"YT", "pop", "\xD6Z\xD2#\xD6Z"},
    {"YT", "p'ok", "\xD6\xDE\xD2#J"},
    {"YT", "ts'o'ots", "T\xD4#S"},
};

TEST(SortKey, GivesTheKeyOfEachLanguageRule) {
    for (const KeyCase& c : kKeyCases) EXPECT_EQ(SortKey(c.Code, c.Word), c.Key) << c.Code << " " << c.Word;
}

TEST(SortKey, CapitalAndSeparatorsOnlyAddTrailingMarks) {
    // The engine ignores letter case, so the keys are compared in upper case.
    for (const char* code :
         {"EN", "DE", "FI", "AL", "SP", "NL", "FS", "TG", "PL", "TS", "HO", "TU", "RU", "IJ", "OE", "YT"}) {
        EXPECT_EQ(UpperLatin1(SortKey(code, "Word")), UpperLatin1(SortKey(code, "word") + "!")) << code;
        EXPECT_EQ(SortKey(code, "ice-cream"), SortKey(code, "icecream") + "#") << code;
    }
}

TEST(StripForKey, DropsSeparatorsAndMarksTheWord) {
    EXPECT_EQ(StripForKey("rock 'n' roll"), "rocknroll#");
    EXPECT_EQ(StripForKey("rock 'n' roll", true), "rock'n'roll#");
    EXPECT_EQ(StripForKey("St. Gallen"), "StGallen#");
    EXPECT_EQ(StripForKey("word"), "word");
    EXPECT_EQ(StripForKey("'", true), "'");
    EXPECT_EQ(StripForKey(" - "), "#");
}

TEST(ReplaceAll, SearchesAgainFromTheStartAfterEachReplacement) {
    EXPECT_EQ(ReplaceAll("CHICHA", "CH", "0"), "0I0A");
    EXPECT_EQ(ReplaceAll("nothing", "CH", "0"), "nothing");
    // The replacement completes a new occurrence with the character before it.
    EXPECT_EQ(ReplaceAll("ABB", "AB", "A"), "A");
    EXPECT_EQ(ReplaceAll("AAABBB", "AB", ""), "");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    // A replacement containing the search string is done in one pass rather than forever.
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
}

TEST(UpperLatin1, ChangesLettersButNotTheSignsBetweenThem) {
    EXPECT_EQ(UpperLatin1("abz\xE0\xFE\xF7\xFF\xDF"), "ABZ\xC0\xDE\xF7\xFF\xDF");
    EXPECT_EQ(LowerLatin1(0xD7), 0xD7);
    EXPECT_EQ(LowerLatin1(0xDE), 0xFE);
}

} // namespace
} // namespace wendra

namespace wendra {
namespace {

TEST(EsperantoBrowseKey, RanksTheLettersWithDiacriticsAfterTheirBase) {
    struct Case {
        const char* Letters;
        std::string Key;
    } cases[] = {
        {"abc", "\x3f\x40\x41"},
        {"qevalo", std::string("\x42\x44\x59\x3f\x4e\x51")},
        {"Qevalo", std::string("\x42\x44\x59\x3f\x4e\x51!")},
        {"hundo", "h\x57\x50\x43\x51"},
        {"Hundo", "H\x57\x50\x43\x51!"},
        {"#ardeno", std::string("\x47\x3f\x53\x43\x44\x50\x51!")},
        // The "#" that marks a dropped hyphen is the letter code of ĝ, and ranks as ĝ.
        {"nov-jorko", std::string("\x50\x51\x59\x4b\x51\x53\x4d\x51\x47")},
        {"zwm", "z\x58\x4f"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EsperantoBrowseKey(c.Letters), c.Key) << c.Letters;
    // The browse key of the browser's typed words is the same, and SortKey elsewhere.
    EXPECT_EQ(BrowseKey("ES", "qevalo"), EsperantoBrowseKey("qevalo"));
    EXPECT_EQ(BrowseKey("EN", "New York"), SortKey("EN", "New York"));
    EXPECT_EQ(BrowseKey("SP", "llama"), SortKey("SP", "llama"));
}

} // namespace
} // namespace wendra
