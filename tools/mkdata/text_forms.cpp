#include "mkdata/text_forms.h"

#include "data/sort_key.h"

#include <cstdio>

namespace mkdata {

using wendra::CharNum;
using wendra::CharText;

CharText EsperantoNumbers(const CharMap& map, std::string_view utf8, std::vector<std::string>* missing) {
    char digit = 0;
    if (!utf8.empty() && utf8.back() >= '1' && utf8.back() <= '9') {
        digit = utf8.back();
        utf8.remove_suffix(1);
    }
    CharText out = map.ToNumbers(utf8, {}, missing);
    if (digit) out.push_back(static_cast<CharNum>(101 + (digit - '1')));
    return out;
}

std::string WesternLetters(const CharMap& map, const CharText& text) {
    // The Esperanto letter code and the characters whose Western code is not their Unicode value.
    static const std::pair<CharNum, char> kSpecial[] = {
        {164, 'Q'}, {176, 'q'}, {166, '#'}, {178, '@'}, {167, '}'}, {179, '{'},
        {169, ']'}, {181, '['}, {171, 'X'}, {183, 'x'}, {220, 'W'}, {224, 'w'},
        {722, ' '}, {788, '-'}, {351, '\''}, {352, '\x91'}, {94, '\xDD'}, {97, '\xFD'},
        {95, '\x8C'}, {98, '\x9C'}};
    std::string out;
    out.reserve(text.size());
    for (CharNum n : text) {
        char c = '?';
        bool special = false;
        for (auto [num, code] : kSpecial)
            if (num == n) {
                c = code;
                special = true;
            }
        if (!special && n >= 101 && n <= 109) {
            c = static_cast<char>('1' + (n - 101));
        } else if (!special) {
            const std::u32string& v = map.ValuesOf(n);
            if (v.size() == 1 && ((v[0] >= 0x20 && v[0] < 0x7F) || (v[0] >= 0xA0 && v[0] <= 0xFF)))
                c = static_cast<char>(v[0]);
        }
        out += c;
    }
    return out;
}

std::string MarkupOf(const CharText& text) {
    std::string out;
    for (CharNum n : text) {
        char c = 0;
        if (n >= 1 && n <= 26) c = static_cast<char>('A' + n - 1);
        else if (n >= 27 && n <= 36) c = static_cast<char>('0' + n - 27);
        else if (n >= 59 && n <= 84) c = static_cast<char>('a' + n - 59);
        else if (n >= 37 && n <= 41) c = ".,:;?"[n - 37];
        else if (n == 43) c = '!';
        else if (n == 45) c = '+';
        else if (n == 48) c = '/';
        else if (n >= 85 && n <= 88) c = "()[]"[n - 85];
        else if (n == 351) c = '\'';
        else if (n == 788) c = '-';
        else if (n == wendra::kCharBlank) c = ' ';
        else if (n == wendra::kCharLineBreak) c = '\r';
        if (c) {
            out += c;
            continue;
        }
        char buf[8];
        std::snprintf(buf, sizeof buf, "#%05d", static_cast<int>(n) & 0x7FFF);
        out += buf;
    }
    return out;
}

std::string EsperantoBrowseKey(std::string_view letters) {
    if (letters.empty()) return {};
    char first = letters.front();
    std::string s = wendra::StripForKey(letters);
    static const std::pair<const char*, int> kRanks[] = {
        {"aA", 63}, {"bB", 64}, {"cC", 65}, {"qQ", 66}, {"dD", 67}, {"eE", 68}, {"fF", 69}, {"gG", 70},
        {"@#", 71}, {"{}", 73}, {"iI", 74}, {"jJ", 75}, {"[]", 76}, {"kK", 77}, {"lL", 78}, {"mM", 79},
        {"nN", 80}, {"oO", 81}, {"pP", 82}, {"rR", 83}, {"sS", 84}, {"xX", 85}, {"tT", 86}, {"uU", 87},
        {"wW", 88}, {"vV", 89}};
    for (char& c : s) {
        for (auto [pair, rank] : kRanks)
            if (c == pair[0] || c == pair[1]) {
                c = static_cast<char>(rank);
                break;
            }
    }
    bool capital = (first >= 'A' && first <= 'Z') || first == '#' || first == '}' || first == ']';
    if (capital) s += '!';
    return s;
}

} // namespace mkdata
