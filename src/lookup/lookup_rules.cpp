#include "lookup/lookup_rules.h"

#include "script/display_codes.h"
#include "script/language_traits.h"
#include "script/letter_conversion.h"
#include "script/scripts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace wendra {

std::optional<CharNum> OtherCase(CharNum c) {
    struct Range {
        int From, To, Change;
    };
    // Ranges change by a difference; single numbers map onto their partner. The first
    // matching row applies.
    static constexpr Range kRanges[] = {
        {1, 26, 58},
        {59, 84, -58},
        {93, 95, 3},
        {96, 98, -3},
        {110, 115, 6},
        {116, 121, -6},
        {122, 123, 2},
        {124, 125, -2},
        {131, 140, 11},
        {142, 151, -11},
        {153, 157, 5},
        {158, 162, -5},
        {163, 174, 12},
        {175, 186, -12},
        {187, 191, 5},
        {192, 196, -5},
        {198, 200, 5},
        {203, 205, -5},
        {207, 211, 5},
        {212, 216, -5},
        {217, 220, 4},
        {221, 224, -4},
        {225, 233, 9},
        {234, 242, -9},
        {247, 249, 3},
        {250, 252, -3},
        {263, 267, 5},
        {268, 272, -5},
        {273, 279, 7},
        {280, 286, -7},
        {287, 295, 9},
        {296, 304, -9},
        {305, 307, 3},
        {308, 310, -3},
        {311, 312, 2},
        {313, 314, -2},
        {315, 316, 2},
        {317, 318, -2},
        {319, 324, 6},
        {325, 330, -6},
        {332, 333, 3},
        {335, 336, -3},
        // Greek: Α-Θ and α-θ, Ι-Σ and ι-σ, Τ-Ω and τ-ω; ς (410) has Σ as its capital and Ι
        // (377) pairs with ι (431). These rows follow the Greek alphabet of the numbering.
        {369, 376, 24},
        {378, 386, 23},
        {387, 392, 24},
        {393, 400, -24},
        {401, 409, -23},
        {411, 416, -24},
        // Greek with tonos, Cyrillic (Russian, then the letters of the other Slavonic
        // languages), the Irish script's letters, and a few Latin letters numbered later.
        {613, 617, 412},
        {1025, 1029, -412},
        {441, 473, 33},
        {474, 506, -33},
        {507, 517, 12},
        {519, 529, -12},
        {531, 533, 3},
        {534, 536, -3},
        {724, 741, 18},
        {742, 759, -18},
        {760, 768, 9},
        {769, 777, -9},
        {778, 782, 5},
        {783, 787, -5},
        {965, 968, 9},
        {974, 977, -9},
        {1314, 1316, 3},
        {1317, 1319, -3},
    };
    struct Pair {
        int From, To;
    };
    static constexpr Pair kPairs[] = {
        {197, 9},    {201, 67},   {202, 206},   {206, 202},   {243, 244},   {244, 243},   {245, 246},
        {246, 245},  {261, 262},  {262, 261},   {331, 334},   {334, 331},   {337, 338},   {339, 340},
        {341, 342},  {338, 337},  {340, 339},   {342, 341},   {377, 431},   {410, 386},   {430, 434},
        {431, 377},  {434, 430},  {789, 790},   {790, 789},   {618, 1031},  {1031, 618},  {619, 1030},
        {1030, 619}, {865, 1033}, {1033, 865},  {126, 127},   {127, 126},   {129, 130},   {130, 129},
        {141, 152},  {152, 141},  {1007, 1008}, {1008, 1007}, {1016, 1017}, {1017, 1016},
    };
    // Rows in the order of the table: ranges and pairs interleave, but no number is in two
    // rows, so the order between them does not matter.
    for (const auto& r : kRanges)
        if (c >= r.From && c <= r.To) return static_cast<CharNum>(c + r.Change);
    for (const auto& p : kPairs)
        if (c == p.From) return static_cast<CharNum>(p.To);
    return std::nullopt;
}

bool IsCapitalLetter(CharNum c) {
    const std::optional<CharNum> other = OtherCase(c);
    if (!other) return false;
    // The table numbers a capital before its small letter, except for a few letters added
    // later: the capital I with a dot (201, small i is 67), eth (790 capital, 789 small) and
    // the Greek upsilon with dialytika (1033 capital, 865 small).
    constexpr CharNum kCapitalIDot = 201, kSmallEth = 789, kCapitalEth = 790, kSmallUpsilon = 865,
                      kCapitalUpsilon = 1033;
    if (c == kCapitalIDot || c == kCapitalEth || c == kCapitalUpsilon) return true;
    if (c == kSmallEth || c == kSmallUpsilon) return false;
    return c < *other;
}

namespace {

CharNum SmallOf(CharNum c) { return IsCapitalLetter(c) ? *OtherCase(c) : c; }

CharNum CapitalOf(CharNum c) {
    if (IsCapitalLetter(c)) return c;
    const std::optional<CharNum> other = OtherCase(c);
    return other && IsCapitalLetter(*other) ? *other : c;
}

} // namespace

CharText LowerCaseWord(std::span<const CharNum> word) {
    CharText out(word.begin(), word.end());
    for (CharNum& c : out) c = SmallOf(c);
    // A Greek sigma that ends a word after a letter is the final sigma.
    constexpr CharNum kSmallSigma = 409, kFinalSigma = 410;
    for (std::size_t i = 1; i < out.size(); ++i) {
        const bool ends = i + 1 == out.size() || !OtherCase(out[i + 1]);
        if (out[i] == kSmallSigma && ends && OtherCase(out[i - 1])) out[i] = kFinalSigma;
    }
    return out;
}

CharText CapitalisedWord(std::span<const CharNum> word) {
    CharText out = LowerCaseWord(word);
    if (!out.empty()) out[0] = CapitalOf(out[0]);
    return out;
}

std::optional<CharText> EsperantoBaseForm(const CharText& word) {
    // The word as plain lower-case letters (a..z are 59..84); any other character ends the
    // comparison there.
    auto letterAt = [&](std::size_t fromEnd) -> char {
        if (fromEnd > word.size()) return 0;
        CharNum c = word[word.size() - fromEnd];
        return c >= 59 && c <= 84 ? static_cast<char>('a' + (c - 59)) : 0;
    };
    auto endsWith = [&](std::string_view ending) {
        if (ending.size() > word.size()) return false;
        for (std::size_t i = 0; i < ending.size(); ++i)
            if (letterAt(ending.size() - i) != ending[i]) return false;
        return true;
    };
    constexpr CharNum kI = 59 + ('i' - 'a');
    auto dropAndAdd = [&](std::size_t drop, bool addI) {
        CharText base(word.begin(), word.end() - static_cast<std::ptrdiff_t>(drop));
        if (addI) base.push_back(kI);
        return base;
    };
    // Longer endings first, so that -ajn is not taken for -an.
    if (endsWith("ajn") || endsWith("ojn")) return dropAndAdd(2, false);
    if (endsWith("anta") || endsWith("onta")) return dropAndAdd(4, true);
    if (endsWith("inta")) return dropAndAdd(3, false);
    if (endsWith("ata") || endsWith("ota")) return dropAndAdd(3, true);
    if (endsWith("ita")) return dropAndAdd(2, false);
    if (endsWith("aj") || endsWith("oj")) return dropAndAdd(1, false);
    if (endsWith("an") || endsWith("on")) return dropAndAdd(1, false);
    if (endsWith("as") || endsWith("os") || endsWith("us")) return dropAndAdd(2, true);
    if (endsWith("is")) return dropAndAdd(1, false);
    if (endsWith("u")) return dropAndAdd(1, true);
    return std::nullopt;
}

CharNum JapaneseLetterToNumber(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<CharNum>(1 + (c - 'A'));
    if (c >= 'a' && c <= 'z') return static_cast<CharNum>(59 + (c - 'a'));
    switch (c) {
    case '\'': return 351;
    case '-': return 788;
    case ' ': return 722;
    case '.': return 37;
    case '>': return 90;
    case '<': return 89;
    case 0xC2: return 273; // Â
    case 0xCA: return 274; // Ê
    case 0xCE: return 275; // Î
    case 0xD4: return 276; // Ô
    case 0xDB: return 277; // Û
    case 0xE2: return 280; // â
    case 0xEA: return 281; // ê
    case 0xEE: return 282; // î
    case 0xF4: return 283; // ô
    case 0xFB: return 284; // û
    default: return 41;
    }
}

namespace {

// The smallest number whose Cyrillic display code is c, or 41 ("?").
CharNum CyrillicCodeToNumber(unsigned char c) {
    static const std::array<CharNum, 256> table = [] {
        std::array<CharNum, 256> t{};
        for (int n = 4096; n >= 1; --n) {
            char code = DisplayChar(DisplayEncoding::Cyrillic, static_cast<CharNum>(n));
            if (code == '?' && n != kCharQuestionMark) continue;
            t[static_cast<unsigned char>(code)] = static_cast<CharNum>(n);
        }
        return t;
    }();
    return table[c] == 0 ? kCharQuestionMark : table[c];
}

} // namespace

CharText StandardSpellingChars(const std::string& standard, const std::string& languageCode, int script) {
    // A Cyrillic-script language stores its spellings in display codes, the Japanese letter code
    // writes long vowels as circumflex letters, every other language (and Esperanto) in letters.
    const bool cyrillic = languageCode != kEsperantoCode && script == kScriptCyrillic;
    const bool japanese = TraitsOf(languageCode).StandardSpellings == SpellingCode::Japanese;
    CharText chars;
    chars.reserve(standard.size());
    for (unsigned char c : standard) {
        if (cyrillic)
            chars.push_back(CyrillicCodeToNumber(c));
        else if (japanese)
            chars.push_back(JapaneseLetterToNumber(c));
        else
            chars.push_back(LetterToNumber(c));
    }
    return chars;
}

std::vector<CharText> SplitTranslations(const CharText& line) {
    auto separator = [](CharNum c) { return c == kCharSemicolon || c == kCharPhoneticSemicolon; };
    std::vector<CharText> parts;
    parts.reserve(static_cast<std::size_t>(std::count_if(line.begin(), line.end(), separator)) + 1);
    for (auto start = line.begin();; ++start) {
        const auto end = std::find_if(start, line.end(), separator);
        auto first = start, last = end;
        while (first != last && *first == kCharBlank) ++first;
        while (last != first && *(last - 1) == kCharBlank) --last;
        parts.emplace_back(first, last);
        if (end == line.end()) break;
        start = end;
    }
    return parts;
}

} // namespace wendra
