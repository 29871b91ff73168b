#include "data/sort_key.h"

#include "script/language_traits.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace wendra {

namespace {

// A byte or a range of bytes in a table row.
struct Span {
    // Left implicit on purpose: a row such as {65, {192, 197}, 97} can then mix plain numbers with
    // ranges.
    Span(int c) : Lo(c), Hi(c) {} // NOLINT: rows list single bytes and ranges alike
    Span(int lo, int hi) : Lo(lo), Hi(hi) {}
    int Lo;
    int Hi;
};

// All bytes of a row get the same weight, so they count as the same letter in the key.
struct WeightRow {
    std::initializer_list<Span> Chars;
    int Weight;
};

struct MarkerRow {
    std::initializer_list<Span> Chars;
    char Letter; // the byte becomes Letter followed by the marker
};

// Replaces each byte by a string of at most two bytes; bytes not listed stay.
class KeyMap {
public:
    // Starts as the identity, so a table needs to list only the bytes that change.
    KeyMap() {
        for (int c = 0; c < 256; ++c) Set(c, {static_cast<char>(c)});
    }
    KeyMap(std::initializer_list<WeightRow> rows) : KeyMap() { Add(rows); }

    // A later row replaces an earlier entry for the same byte. OldEnglishMap relies on this when
    // it corrects single letters after a shift.
    void Add(std::initializer_list<WeightRow> rows) {
        for (const WeightRow& row : rows)
            for (const Span& span : row.Chars)
                for (int c = span.Lo; c <= span.Hi; ++c) Set(c, {static_cast<char>(row.Weight)});
    }
    void AddMarkers(std::initializer_list<MarkerRow> rows) {
        for (const MarkerRow& row : rows)
            for (const Span& span : row.Chars)
                for (int c = span.Lo; c <= span.Hi; ++c) Set(c, {row.Letter, kKeyMarker});
    }
    // Bytes lo..hi get their own code plus `offset`.
    void Shift(int lo, int hi, int offset) {
        // The new value comes from the byte's own code, not from its present entry, so shifting a
        // range twice does not add up.
        for (int c = lo; c <= hi; ++c) Set(c, {static_cast<char>(c + offset)});
    }

    std::string Apply(std::string_view text) const {
        std::string out;
        out.reserve(text.size() * 2);
        // Each input byte is looked up once and its output is not mapped again, so a weight that
        // equals another letter's code does no harm. The cast keeps bytes from 128 up from
        // becoming negative indexes.
        for (char ch : text) {
            const Entry& e = entries_[static_cast<unsigned char>(ch)];
            out.append(e.Bytes.data(), e.Length);
        }
        return out;
    }

private:
    struct Entry {
        std::array<char, 2> Bytes{};
        std::size_t Length = 0;
    };
    void Set(int c, std::initializer_list<char> bytes) {
        // Overwrites the entry, length included. The array has room for two bytes, so the list
        // must not be longer.
        Entry& e = entries_[static_cast<std::size_t>(c)];
        e.Length = 0;
        for (char b : bytes) e.Bytes[e.Length++] = b;
    }
    std::array<Entry, 256> entries_;
};

std::string Marked(char letter) { return {letter, kKeyMarker}; }

// Expects upper-cased text in which Transform has replaced the digraphs by the digits 0 to 8. Each
// digit gets a weight just behind its first letter: D is 59, DH arrives as "0" (48) and becomes
// 60, and E is 61, so every DH word follows the other D words.
const KeyMap& AlbanianMap() {
    static const KeyMap map{
        {{65, {192, 197}, 97, {224, 230}}, 45},
        {{66, 98}, 46},
        {{67, 99}, 47},
        {{199, 231}, 58},
        {{68, 100}, 59},
        {{48}, 60},
        {{69, 101, {200, 202}, {232, 234}}, 61},
        {{203, 235}, 62},
        {{70, 102}, 63},
        {{71, 103}, 64},
        {{49}, 65},
        {{72, 104}, 66},
        {{73, 105, {204, 207}, {236, 239}}, 67},
        {{74, 106}, 68},
        {{75, 107}, 69},
        {{76, 108}, 70},
        {{50}, 71},
        {{77, 109}, 72},
        {{78, 110}, 73},
        {{51}, 74},
        {{79, 111, {210, 214}, {242, 246}}, 75},
        {{80, 112}, 76},
        {{81, 113}, 77},
        {{82, 114}, 78},
        {{52}, 79},
        {{83, 115}, 80},
        {{53}, 81},
        {{84, 116}, 82},
        {{54}, 83},
        {{85, 117, {217, 220}, {249, 252}}, 84},
        {{86, 118}, 85},
        {{88, 120}, 86},
        {{55}, 87},
        {{89, 121}, 88},
        {{90, 122}, 89},
        {{56}, 90},
    };
    return map;
}

// The table Danish-Norwegian and Finnish-Swedish share; each adds its own rows for Å Ä Æ Ö Ø.
KeyMap NordicMap() {
    // The letters up to F are packed into the low weights 35 to 40, with accented forms sharing
    // the weight of their base letter.
    KeyMap map{
        {{38}, 33},
        {{45}, 34},
        {{65, 97, {192, 195}, {224, 227}}, 35},
        {{66, 98}, 36},
        {{67, 99, 199, 231}, 37},
        {{68, 100, 208, 240}, 38},
        {{69, 101, {200, 203}, {232, 235}}, 39},
        {{70, 102}, 40},
    };
    // Moving G to Z down by six turns 71 to 90 into 65 to 84 and frees 85 to 87 for the three
    // letters that follow Z. The lower-case letters move by the same amount, so g (103) becomes 97
    // and stays 32 above G.
    map.Shift(71, 90, -6);
    map.Shift(103, 122, -6);
    // Accented letters get the shifted code of their capital base letter: N is 78 - 6 = 72, and so
    // is the weight of Ñ and ñ.
    map.Add({
        {{{204, 207}, {236, 239}}, 67},
        {{209, 241}, 72},
        {{{210, 213}, {242, 245}}, 73},
        {{{217, 220}, {249, 252}}, 79},
        {{221, 253, 255}, 83},
        {{222, 254}, 78},
        {{223}, 77},
    });
    return map;
}

const KeyMap& DanishNorwegianMap() {
    static const KeyMap map = [] {
        KeyMap m = NordicMap();
        // Puts the last letters in the order Æ, Ø, Å; Ä counts as Æ and Ö as Ø.
        m.Add({{{198, 230, 196, 228}, 85}, {{216, 248, 214, 246}, 86}, {{197, 229}, 87}});
        return m;
    }();
    return map;
}

const KeyMap& FinnishSwedishMap() {
    static const KeyMap map = [] {
        KeyMap m = NordicMap();
        // The same three weights in the order Å, Ä, Ö; here Æ counts as Ä and Ø as Ö.
        m.Add({{{197, 229}, 85}, {{196, 228, 198, 230}, 86}, {{214, 246, 216, 248}, 87}});
        return m;
    }();
    return map;
}

// Both cases of a letter and its acute form share one weight, so Á sorts as A. Þ, Æ and Ö get 85
// to 87, behind Z at 60.
const KeyMap& IcelandicMap() {
    static const KeyMap map{
        {{65, 193, 97, 225}, 35},  {{66, 98}, 36},
        {{68, 208, 100, 240}, 38}, {{69, 101, 201, 233}, 39},
        {{70, 102}, 40},           {{71, 103}, 41},
        {{72, 104}, 42},           {{73, 205, 105, 237}, 43},
        {{74, 106}, 44},           {{75, 107}, 45},
        {{76, 108}, 46},           {{77, 109}, 47},
        {{78, 110}, 48},           {{79, 211, 111, 243}, 49},
        {{80, 112}, 50},           {{82, 114}, 52},
        {{83, 115}, 53},           {{84, 116}, 54},
        {{85, 218, 117, 250}, 55}, {{86, 118}, 56},
        {{88, 120}, 58},           {{89, 221, 121, 253}, 59},
        {{90, 122}, 60},           {{222, 254}, 85},
        {{198, 230}, 86},          {{214, 246}, 87},
    };
    return map;
}

const KeyMap& OldEnglishMap() {
    static const KeyMap map = [] {
        KeyMap m;
        // Moving A to T down by one leaves 84 free between T (83) and U (85), and that is where Þ
        // goes.
        m.Shift(65, 84, -1);
        m.Shift(98, 116, -1);
        // The letter a is set by hand, because a shift would give 96 while A has 64. Ð gets 67,
        // the shifted code of D.
        m.Add({{{97}, 64}, {{222, 254}, 84}, {{208, 240}, 67}});
        return m;
    }();
    return map;
}

// Transform has upper-cased the text and turned CH into "0" (48), whose weight 69 falls between H
// (68) and I (70). Letters with a place of their own follow their base letter in the same way:
// bytes 192 and 224 get 59, between A (58) and B (60).
const KeyMap& PolishMap() {
    static const KeyMap map{
        {{65, {193, 197}, 97, {225, 230}}, 58},
        {{192, 224}, 59},
        {{66, 98}, 60},
        {{67, 99}, 61},
        {{169, 162}, 62},
        {{68, 100}, 63},
        {{69, 101, {201, 203}, {233, 235}}, 64},
        {{200, 232}, 65},
        {{70, 102}, 66},
        {{71, 103}, 67},
        {{72, 104}, 68},
        {{48}, 69},
        {{73, 105, {204, 207}, {236, 239}}, 70},
        {{74, 106}, 71},
        {{75, 107}, 72},
        {{76, 108}, 73},
        {{33, 163}, 74},
        {{77, 109}, 75},
        {{78, 110}, 76},
        {{209, 241}, 77},
        {{79, 111, 210, {212, 214}, 242, {244, 246}}, 78},
        {{211, 243}, 79},
        {{80, 112}, 80},
        {{82, 114}, 81},
        {{83, 115}, 82},
        {{36, 64}, 83},
        {{87, 119}, 86},
        {{89, 121}, 87},
        {{90, 122}, 88},
        {{42, 43}, 89},
        {{51, 165}, 90},
    };
    return map;
}

const KeyMap& SpanishPapiamentoMap() {
    static const KeyMap map{
        {{65, {192, 197}, 97, {224, 230}}, 60},
        {{66, 98}, 61},
        {{67, 99}, 62},
        {{48, 49}, 63},
        {{68, 100}, 64},
        {{69, 101, {200, 203}, {232, 235}}, 65},
        {{70, 102}, 66},
        {{71, 103}, 67},
        {{72, 104}, 68},
        {{73, 105, {204, 207}, {236, 239}}, 69},
        {{74, 106}, 70},
        {{75, 107}, 71},
        {{76, 108}, 72},
        {{50}, 73},
        {{51}, 105},
        {{77, 109}, 74},
        {{78, 110}, 75},
        {{209}, 76},
        {{241}, 108},
        {{79, 111, {210, 214}, {242, 246}}, 77},
        {{80, 112}, 78},
        {{81, 113}, 79},
        {{82, 114}, 80},
        {{54}, 113},
        {{83, 115}, 82},
        {{84, 116}, 83},
        {{85, 117, {217, 220}, {249, 252}}, 84},
        {{86, 118}, 85},
        {{87, 119}, 86},
        {{88, 120}, 87},
        {{89, 121}, 88},
        {{90, 122}, 89},
    };
    return map;
}

// The text arrives without upper-casing, so both cases are listed. The apostrophe (39) and the
// double quote (34) have weights here like letters, which is why SortKey keeps apostrophes for
// this rule.
const KeyMap& RussianMap() {
    static const KeyMap map{
        {{65, 97}, 48},   {{66, 98}, 49},   {{86, 118}, 50},  {{71, 103}, 51}, {{68, 100}, 52}, {{69, 101}, 53},
        {{203, 235}, 54}, {{88, 120}, 55},  {{90, 122}, 65},  {{73, 105}, 66}, {{74, 106}, 67}, {{75, 107}, 68},
        {{76, 108}, 69},  {{77, 109}, 70},  {{78, 110}, 71},  {{79, 111}, 72}, {{80, 112}, 73}, {{82, 114}, 74},
        {{83, 115}, 75},  {{84, 116}, 76},  {{85, 117}, 77},  {{70, 102}, 78}, {{72, 104}, 79}, {{67, 99}, 80},
        {{87, 119}, 82},  {{165}, 83},      {{36}, 115},      {{34}, 84},      {{89, 121}, 85}, {{39}, 86},
        {{200, 232}, 87}, {{217, 249}, 88}, {{192, 224}, 89},
    };
    return map;
}

// Only the special letters change: each becomes its base letter followed by the marker, so it is
// compared as that letter first and the marker then tells it apart. The byte 48 is the "0" that
// Transform put in place of CH, and it is filed under H.
const KeyMap& CzechMap() {
    static const KeyMap map = [] {
        KeyMap m;
        m.AddMarkers({{{199, 231}, 'C'},
                      {{48}, 'H'},
                      {{208, 240}, 'D'},
                      {{209, 241}, 'N'},
                      {{174, 182}, 'R'},
                      {{36, 64}, 'S'},
                      {{222, 254}, 'T'},
                      {{51, 165}, 'Z'}});
        return m;
    }();
    return map;
}

const KeyMap& HungarianMap() {
    static const KeyMap map = [] {
        KeyMap m;
        m.AddMarkers({{{48}, 'C'},
                      {{49}, 'D'},
                      {{50}, 'G'},
                      {{51}, 'L'},
                      {{52}, 'N'},
                      {{53}, 'S'},
                      {{54}, 'T'},
                      {{55}, 'Z'},
                      {{214, 246, 212, 244}, 'O'},
                      {{220, 252, 219, 251}, 'U'}});
        return m;
    }();
    return map;
}

// There is no upper-casing before this map, so both cases are listed, and both lead to the capital
// base letter plus the marker.
const KeyMap& TurkishMap() {
    static const KeyMap map = [] {
        KeyMap m;
        m.AddMarkers({{{199, 231}, 'C'},
                      {{64}, 'G'},
                      {{205, 237}, 'I'},
                      {{214, 246}, 'O'},
                      {{88, 120}, 'S'},
                      {{220, 252}, 'U'}});
        return m;
    }();
    return map;
}

// Works on the output of YucatecDigraphs, whose digits stand for consonants: CH arrives as "0" and
// gets 67, CH' arrives as "1" and gets 68, and D moves out of their way to 208.
const KeyMap& YucatecMap() {
    static const KeyMap map{
        {{48}, 67}, {{49}, 68},  {{68, 100}, 208}, {{69, 101}, 70}, {{72, 104}, 71}, {{75, 107}, 74},
        {{50}, 75}, {{80}, 213}, {{51}, 214},      {{83, 115}, 80}, {{84, 116}, 81}, {{52}, 82},
        {{53}, 83}, {{54}, 84},  {{87, 119}, 88},  {{88, 120}, 89}, {{89, 121}, 90},
    };
    return map;
}

using Replacements = std::initializer_list<std::pair<std::string_view, std::string_view>>;

std::string ReplaceEach(std::string text, Replacements replacements) {
    // The pairs run in order, each on the result of those before it. For Hungarian, DZS first
    // becomes "1S" through DZ, after which the later ZS finds nothing.
    for (const auto& [find, repl] : replacements) text = ReplaceAll(std::move(text), find, repl);
    return text;
}

// Yucatec: glottal stops and long vowels become single characters; the text is upper-cased
// again before every replacement.
std::string YucatecDigraphs(std::string text) {
    // Static because the step table keeps only a view of its characters, which must live as long
    // as the table.
    static const std::string glottalP = Marked('3');
    // Longer forms must come before the shorter ones they contain: with CH first, CH' would turn
    // into "0'" and never reach "1". The vowels become codes above 127, so later steps do not
    // match them again; CH'A ends as "1" followed by the A entry's two characters.
    static const std::pair<std::string_view, std::string_view> steps[] = {
        {"CH'", "1"},    {"CH", "0"},      {"K'", "2"},     {"P'", glottalP}, {"P", "3z"},     {"T'", "4"},
        {"TS'", "6"},    {"TS", "5"},      {"AA", "\xC1#"}, {"A'A", "\xC2#"}, {"A'", "\xC3#"}, {"A", "\xC0#"},
        {"EE", "\xC9#"}, {"E'E", "\xCA#"}, {"E'", "\xCB#"}, {"E", "\xC8#"},   {"II", "\xCD#"}, {"I'I", "\xCE#"},
        {"I'", "\xCF#"}, {"I", "\xCC#"},   {"OO", "\xD3#"}, {"O'O", "\xD4#"}, {"O'", "\xD5#"}, {"O", "\xD2#"},
        {"UU", "\xDA#"}, {"U'U", "\xDB#"}, {"U'", "\xDC#"}, {"U", "\xD9#"},
    };
    for (const auto& [find, repl] : steps) text = ReplaceAll(UpperLatin1(text), find, repl);
    return text;
}

// Rules whose digraphs are written in capitals upper-case the text first, so that "ch", "Ch" and
// "CH" all match. The others receive the text as typed and rely on replacements or tables that
// cover both cases.
std::string Transform(SortRule rule, const std::string& s) {
    switch (rule) {
    case SortRule::Default: return s;
    // One byte becomes two letters, so such a word sorts among those spelled with i and j.
    case SortRule::Dutch: return ReplaceEach(s, {{"\xFD", "ij"}, {"\xDD", "IJ"}});
    case SortRule::Frisian: return ReplaceEach(s, {{"y", "i"}, {"Y", "I"}});
    case SortRule::Tagalog: return ReplaceEach(s, {{"k", "C"}, {"K", "C"}});
    case SortRule::Albanian:
        return AlbanianMap().Apply(ReplaceEach(UpperLatin1(s), {{"DH", "0"},
                                                                {"GJ", "1"},
                                                                {"LL", "2"},
                                                                {"NJ", "3"},
                                                                {"RR", "4"},
                                                                {"SH", "5"},
                                                                {"TH", "6"},
                                                                {"XH", "7"},
                                                                {"ZH", "8"}}));
    case SortRule::Polish: return PolishMap().Apply(ReplaceEach(UpperLatin1(s), {{"CH", "0"}}));
    case SortRule::Czech: return CzechMap().Apply(ReplaceEach(UpperLatin1(s), {{"CH", "0"}}));
    case SortRule::SpanishPapiamento:
        return SpanishPapiamentoMap().Apply(ReplaceEach(UpperLatin1(s), {{"CH", "0"}, {"LL", "2"}, {"RR", "6"}}));
    case SortRule::Hungarian:
        return HungarianMap().Apply(ReplaceEach(
            UpperLatin1(s),
            {{"CS", "0"}, {"DZ", "1"}, {"GY", "2"}, {"LY", "3"}, {"NY", "4"}, {"SZ", "5"}, {"TY", "6"}, {"ZS", "7"}}));
    case SortRule::Yucatec: return YucatecMap().Apply(YucatecDigraphs(s));
    case SortRule::DanishNorwegian: return DanishNorwegianMap().Apply(s);
    case SortRule::FinnishSwedish: return FinnishSwedishMap().Apply(s);
    case SortRule::Icelandic: return IcelandicMap().Apply(s);
    // The ligature is split before the mapping, so that its letters get the same weights as a
    // written-out "ae".
    case SortRule::OldEnglish: return OldEnglishMap().Apply(ReplaceEach(s, {{"\xC6", "Ae"}, {"\xE6", "ae"}}));
    case SortRule::Russian: return RussianMap().Apply(s);
    case SortRule::Turkish: return TurkishMap().Apply(s);
    }
    // Reached only by a value outside the listed rules; the text then stays as it is.
    return s;
}

} // namespace

// In Latin-1 the cases lie 32 apart, so 0xE9 becomes 0xC9. The division sign 0xF7 lies in the
// range without being a letter, and 0xFF stays because its capital is not part of Latin-1.
unsigned char UpperLatin1(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    return c;
}

// The reverse mapping, with the multiplication sign 0xD7 left out. 0xDF lies beyond the range, so
// the sharp s is not treated as a capital.
unsigned char LowerLatin1(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

std::string UpperLatin1(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = static_cast<char>(UpperLatin1(static_cast<unsigned char>(ch)));
    return out;
}

std::string ReplaceAll(std::string text, std::string_view find, std::string_view repl) {
    // An empty search text matches at every position, so the loop would never end.
    if (find.empty()) return text;
    // When the replacement does not contain the search text, matches formed by joining are
    // replaced too: removing "ab" from "aabb" leaves "ab", which goes as well. Otherwise the
    // search resumes behind the replacement, because it would find its own output again and again.
    const bool restart = repl.find(find) == std::string_view::npos;
    std::size_t pos = text.find(find);
    while (pos != std::string::npos) {
        text.replace(pos, find.size(), repl);
        // The text before the replaced occurrence held no occurrence, so a new one can begin
        // at most find.size() - 1 characters before the replacement.
        std::size_t from = restart ? (pos >= find.size() - 1 ? pos - (find.size() - 1) : 0) : pos + repl.size();
        pos = text.find(find, from);
    }
    return text;
}

// Characters that should not affect the order are dropped, and a single "#" at the end records
// that something was dropped, however many there were: "vice-versa" gives "viceversa#", which
// stays distinct from "viceversa".
std::string StripForKey(std::string_view word, bool keepApostrophes) {
    std::string out;
    out.reserve(word.size() + 1);
    bool removed = false;
    for (char ch : word) {
        if (ch == ' ' || ch == '-' || ch == '.' || (ch == '\'' && !keepApostrophes)) {
            removed = true;
            continue;
        }
        out += ch;
    }
    if (removed) out += '#';
    return out;
}

// Under the default rule "New York" becomes "NewYork#!": the first mark is for the space, the
// second for the capital. An empty word gives an empty key.
std::string SortKey(SortRule rule, std::string_view word) {
    const bool keepApostrophes = rule == SortRule::Russian || rule == SortRule::Yucatec;
    const std::string s = StripForKey(word, keepApostrophes);
    std::string key = Transform(rule, s);
    if (!s.empty()) {
        // The capital is tested on the stripped text, because Transform may already have removed
        // the difference between the cases. Stripping also decides which letter comes first:
        // without its apostrophe and hyphen, "'s-Hertogenbosch" begins with a small s and gets no
        // "!".
        const auto first = static_cast<unsigned char>(s.front());
        if (first != LowerLatin1(first)) key += '!';
    }
    return key;
}

// Looks up the rule on each call. BuildSortIndex fetches the rule once and uses the other overload
// for its records.
std::string SortKey(const std::string& code, std::string_view word) { return SortKey(SortRuleOf(code), word); }

// Takes text in the letter code, where some letters are written with signs such as "@" or "{".
// Each letter becomes its rank, and a capital at the start adds "!": "Abc" gives the bytes 63, 64,
// 65 and then "!".
std::string EsperantoBrowseKey(std::string_view letters) {
    if (letters.empty()) return {};
    // Taken before the stripping and ranking, since both cases of a letter share one rank
    // afterwards.
    const char first = letters.front();
    std::string s = StripForKey(letters);
    // Both cases of each letter (in the letter code) and its rank.
    static const std::pair<const char*, int> kRanks[] = {
        {"aA", 63}, {"bB", 64}, {"cC", 65}, {"qQ", 66}, {"dD", 67}, {"eE", 68}, {"fF", 69}, {"gG", 70}, {"@#", 71},
        {"{}", 73}, {"iI", 74}, {"jJ", 75}, {"[]", 76}, {"kK", 77}, {"lL", 78}, {"mM", 79}, {"nN", 80}, {"oO", 81},
        {"pP", 82}, {"rR", 83}, {"sS", 84}, {"xX", 85}, {"tT", 86}, {"uU", 87}, {"wW", 88}, {"vV", 89}};
    // Built once, starting from the identity, so characters without a rank pass through unchanged.
    // The two characters of each pair get the same rank.
    static const std::array<char, 256> kRankOf = [] {
        std::array<char, 256> t{};
        for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<char>(c);
        for (auto [pair, rank] : kRanks)
            for (int i = 0; i < 2; ++i) t[static_cast<unsigned char>(pair[i])] = static_cast<char>(rank);
        return t;
    }();
    for (char& c : s) c = kRankOf[static_cast<unsigned char>(c)];
    // The signs "#", "}" and "]" are the capital halves of their pairs in the table, so they count
    // as capitals beside A to Z.
    const bool capital = (first >= 'A' && first <= 'Z') || first == '#' || first == '}' || first == ']';
    if (capital) s += '!';
    return s;
}

// Text in the Esperanto letter code needs its own ranking; for other languages the language code
// selects the rule. Empty input gives an empty key either way.
std::string BrowseKey(const std::string& code, std::string_view text) {
    // The sort index holds SortKey for every language, also for those whose transformation is
    // none: the typed text gets the same key, so that a seek lands where the word sorts.
    return code == kEsperantoCode ? EsperantoBrowseKey(text) : SortKey(code, text);
}

} // namespace wendra
