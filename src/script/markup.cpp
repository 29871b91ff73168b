/*
 * Reads the markup in which texts are typed, plain characters with accent prefixes and script
 * letters, as character numbers, and writes Western 8-bit text in that markup. MarkupToNumber
 * takes one character at a time and hands it to the table of the current script, where LookUp
 * finds its number. The accent kind that AccentKindOfPrefix gives for a prefix and the open or
 * closed state of the double quote live with the caller between characters and are passed in by
 * reference. TextToMarkup goes the other way, from letters to prefixes or numbers.
 */
#include "script/markup.h"

#include "script/scripts.h"

#include <array>
#include <cstdio>
#include <initializer_list>

namespace wendra {

namespace {

// A run of markup characters that take consecutive numbers from First.
struct Run {
    std::string_view Chars;
    int First;
};

// The number is First plus the position in Chars: in the circumflex run from 163, S is at position
// 8 and gives 171. A letter inserted into or dropped from a run therefore shifts all that follow
// it, and a gap in the numbers needs a new run. The first run holding c wins.
CharNum LookUp(std::initializer_list<Run> runs, unsigned char c) {
    for (const auto& run : runs) {
        auto at = run.Chars.find(static_cast<char>(c));
        if (at != std::string_view::npos) return static_cast<CharNum>(run.First + static_cast<int>(at));
    }
    return kCharNotFound;
}

CharNum LatinPlain(unsigned char c, bool& quote) {
    // The same key serves both quotes: the first opens, the next closes. The state is not reset
    // here, so it runs on across line breaks until the caller clears it.
    if (c == '"') {
        quote = !quote;
        return quote ? kCharOpeningDoubleQuote : kCharClosingDoubleQuote;
    }
    // The double quote is handled above and never looked up, but it has to stay at the head of the
    // run from 253: it holds the place that makes # 254 and % 256.
    return LookUp({{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1},
                   {"0123456789", 27},
                   {".,:;?", 37},
                   {"!", 43},
                   {"+", 45},
                   {"-", 788},
                   {"/", 48},
                   {"abcdefghijklmnopqrstuvwxyz", 59},
                   {"()[]<>{}", 85},
                   {"&", 357},
                   {"=", 360},
                   {"'", 351},
                   {"`", 352},
                   {"^", 356},
                   // Prefixes and signs written literally ("|%" is the per-cent sign itself).
                   {"\"#$%\\_|~", 253},
                   {"*", 358},
                   {"@", 99}},
                  c);
}

CharNum Latin(unsigned char c, int kind, bool& quote) {
    switch (kind) {
    case kAccentNone: return LatinPlain(c, quote);
    case kAccentCircumflex: return LookUp({{"ACEGHIJOSUWYaceghijosuwy", 163}}, c);
    case kAccentBreve: return LookUp({{"A", 217}, {"Ua", 220}, {"u", 224}}, c);
    case kAccentDiaeresis: return LookUp({{"AEIOU", 110}, {"aeiou", 116}}, c);
    case kAccentAcute: return LookUp({{"ACEINOSUYZ", 131}, {"aceinosuyz", 142}}, c);
    case kAccentCedilla: return LookUp({{"C", 187}, {"STc", 190}, {"st", 195}}, c);
    case kAccentGrave: return LookUp({{"AEIOUaeiou", 153}}, c);
    case kAccentMacron: return LookUp({{"AEIOUY", 273}, {"aeiouy", 280}}, c);
    case kAccentCaron:
        return LookUp({{"CDE", 225},
                       {"LN", 228},
                       {"RST", 230},
                       {"Z", 233},
                       {"cde", 234},
                       {"ln", 237},
                       {"rst", 239},
                       {"z", 242},
                       {"A", 965},
                       {"I", 966},
                       {"O", 967},
                       {"U", 968},
                       {"a", 974},
                       {"i", 975},
                       {"o", 976},
                       {"u", 977}},
                      c);
    case kAccentTilde: return LookUp({{"AENOUaenou", 207}}, c);
    default: return kCharNotFound;
    }
}

CharNum Cyrillic(unsigned char c, int kind) {
    // Characters that are accent prefixes elsewhere, such as { } _ $ and ~, are ordinary
    // characters here, so a pending accent can match nothing.
    if (kind != kAccentNone) return kCharNotFound;
    return LookUp({{"ABVGDE", 441},
                   {"[ZIJKLMNOPRSTUFHCQWX{Y", 448},
                   {"$_&abvgde", 471},
                   {"]zijklmnoprstufhcqwx}y", 481},
                   {"~'@", 504},
                   {".,:;", 37},
                   {"/", 48},
                   {"-", 788},
                   {"<>", 363}},
                  c);
}

CharNum Phonetic(unsigned char c, int kind) {
    switch (kind) {
    case kAccentNone:
        return LookUp({{"ab", 59},  {"d", 62},    {"efg", 63}, {"h", 66},   {"ijklm", 67}, {"n", 72},    {"op", 73},
                       {"r", 76},   {"s", 77},    {"t", 78},   {"u", 79},   {"v", 80},     {"wxyz", 81}, {"A", 1045},
                       {"C", 1047}, {"c", 1046},  {"D", 789},  {"E", 342},  {"G", 395},    {"I", 1043},  {"N", 338},
                       {"O", 340},  {"Q", 1042},  {"q", 127},  {"R", 1321}, {"S", 1048},   {"U", 98},    {"V", 1044},
                       {"W", 1258}, {"Z", 1049},  {"3", 1041}, {"@", 987},  {"&", 96},     {":", 1010},  {".", 37},
                       {"'", 1050}, {"\"", 1051}, {"?", 1257}, {"()", 85},  {"+", 358}},
                      c);
    case kAccentTilde: return LookUp({{"AO", 1052}}, c);
    case kAccentPhonetic: return LookUp({{"d", 297}, {"lmn", 1323}}, c);
    default: return kCharNotFound;
    }
}

CharNum Irish(unsigned char c, int kind) {
    switch (kind) {
    // The run lists only the 18 letters that have Irish numbers, capitals first: A is 724 and a is
    // 742. Other letters, digits and punctuation are not found.
    case kAccentNone: return LookUp({{"ABCDEFGHILMNOPRSTUabcdefghilmnoprstu", 724}}, c);
    case kAccentAcute: return LookUp({{"AEIOUaeiou", 778}}, c);
    case kAccentDotAbove: return LookUp({{"BCDFGMPSTbcdfgmpst", 760}}, c);
    default: return kCharNotFound;
    }
}

CharNum Greek(unsigned char c, int kind) {
    switch (kind) {
    case kAccentNone:
        return LookUp({{"I", 377},
                       {"H", 390},
                       {"a", 393},
                       {"g", 395},
                       {"e", 397},
                       {"c", 400},
                       {"l", 402},
                       {"m", 403},
                       {"n", 404},
                       {"o", 406},
                       {"rs", 408},
                       {"w", 416},
                       {"i", 431},
                       {"'", 440}},
                      c);
    case kAccentAcute: return LookUp({{"i", 849}}, c);
    default: return kCharNotFound;
    }
}

// Thai has no accents: its table holds whatever kind is pending.
CharNum Thai(unsigned char c) {
    // The signs are typed with punctuation, prefixes included: & is at position 24 of the last run
    // and gives 694, the sara am of the placement rules, and ' { } ~ give the tone marks 697 to
    // 700.
    return LookUp({{"GK", 639},
                   {"k", 642},
                   {"qgJCcsjY@_x*[NdDTt]nbBPFp", 644},
                   {"MmyrlwXZSHLohaAEOz$eiIvV&uU'{}~<^>=.,:;?!R", 670}},
                  c);
}

} // namespace

int AccentKindOfPrefix(char c) {
    static constexpr std::string_view kPrefixes = "%{^}_*$<`>~";
    // The kind is the position + 1 (% is 1, ~ is 11), so the order of the string has to agree with
    // the kAccent constants the tables switch on. The script is not looked at; TakesAccents tells
    // where these characters are prefixes at all.
    auto at = kPrefixes.find(c);
    return at == std::string_view::npos ? kAccentNone : static_cast<int>(at) + 1;
}

bool TakesAccents(int script) {
    return script == kScriptLatin || script == kScriptGreek || script == kScriptIrish || script == kScriptPhonetic;
}

// Expects a capital; a small letter or an unknown one leaves the script as it is.
int ScriptOfEscape(char upper, int current) {
    switch (upper) {
    case 'C': return kScriptCyrillic;
    case 'P': return kScriptPhonetic;
    case 'L': return kScriptLatin;
    case 'G': return kScriptGreek;
    case 'T': return kScriptThai;
    case 'H': return kScriptHebrew;
    case 'A': return kScriptArabic;
    case 'I': return kScriptIrish;
    default: return current;
    }
}

CharNum MarkupToNumber(unsigned char c, int script, int& kind, bool& quote) {
    // Breaks and blanks return before the pending accent is cleared, so an accent typed before a
    // blank still reaches the letter after it.
    if (c == 13 || c == 182) return kCharLineBreak;
    // A line feed gives no character, so a carriage return and line feed pair makes one line break
    // and not two.
    if (c == 10) return kCharNotFound;
    if (c == ' ') return kCharBlank;
    // The accent is taken and cleared before the lookup, so it serves one character only, even
    // when the script has no such accented letter.
    const int pending = kind;
    kind = kAccentNone;
    switch (script) {
    case kScriptLatin: return Latin(c, pending, quote);
    case kScriptCyrillic: return Cyrillic(c, pending);
    case kScriptPhonetic: return Phonetic(c, pending);
    case kScriptIrish: return Irish(c, pending);
    case kScriptGreek: return Greek(c, pending);
    case kScriptThai: return Thai(c);
    default: return kCharNotFound; // Hebrew, Arabic, Runic, Lao and Devanagari have no markup letters
    }
}

std::string TextToMarkup(std::string_view text) {
    // Accented Western letters 192-255: prefix and base letter, or 0 for the ones below.
    static constexpr std::array<const char*, 64> kAccented = {
        "{A", "%A", "^A", "~A",    "}A",    nullptr, nullptr, "$C", "{E", "%E",    "^E",    "}E",    "{I",
        "%I", "^I", "}I", nullptr, "~N",    "{O",    "%O",    "^O", "~O", "}O",    nullptr, nullptr, "{U",
        "%U", "^U", "}U", nullptr, nullptr, nullptr, "{a",    "%a", "^a", "~a",    "}a",    nullptr, nullptr,
        "$c", "{e", "%e", "^e",    "}e",    "{i",    "%i",    "^i", "}i", nullptr, "~n",    "{o",    "%o",
        "^o", "~o", "}o", nullptr, nullptr, "{u",    "%u",    "^u", "}u", nullptr, nullptr, nullptr};
    // Letters that no prefix and base letter can express go by character number, written as # and
    // five digits: 197 becomes #00122 and 230 becomes #00096.
    auto numbered = [](unsigned char c) -> int {
        switch (c) {
        case 156: return 98;
        case 197: return 122;
        case 198: return 93;
        case 208: return 790;
        case 216: return 126;
        case 221: return 94;
        case 222: return 129;
        case 223: return 128;
        case 229: return 124;
        case 230: return 96;
        case 240: return 789;
        case 248: return 127;
        case 253: return 97;
        case 254: return 130;
        default: return 0;
        }
    };
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // The index is the code less 192: 233 is entry 41 and becomes "%e". An empty entry falls
        // through to the numbers.
        if (c >= 192 && kAccented[c - 192]) {
            out += kAccented[c - 192];
        } else if (int n = numbered(c); n != 0) {
            // # with five digits and the closing zero takes 7 of the 8 bytes. The width is fixed,
            // so a digit that follows in the text does not run into the number.
            char buf[8];
            std::snprintf(buf, sizeof buf, "#%05d", n);
            out += buf;
        } else {
            // What has neither form is copied as it is, codes such as 215, 247 and 255 included.
            out += ch;
        }
    }
    return out;
}

} // namespace wendra
