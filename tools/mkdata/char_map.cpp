#include "mkdata/char_map.h"

#include "mkdata/steps.h"
#include "mkdata/utf8.h"

#include "platform/files.h"

#include <algorithm>
#include <charconv>

namespace mkdata {

using wendra::CharNum;
using wendra::CharText;

CharMap CharMap::Parse(std::string_view text, const std::string& fileName) {
    CharMap map;
    int lineNo = 0;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++lineNo;
        if (std::size_t semi = line.find(';'); semi != std::string_view::npos) line = line.substr(0, semi);
        std::size_t i = 0;
        auto word = [&]() {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
            std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            return line.substr(start, i - start);
        };
        std::string_view number = word();
        if (number.empty() || number[0] == '#') continue;
        std::string_view value = word();
        auto fail = [&](const std::string& why) {
            throw MkdataError(fileName + ":" + std::to_string(lineNo) + ": " + why);
        };
        int n = 0;
        auto [p, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
        if (ec != std::errc() || p != number.data() + number.size() || n < 1 || n > 32767)
            fail("bad character number \"" + std::string(number) + "\"");
        std::u32string seq;
        while (!value.empty()) {
            std::size_t plus = value.find('+');
            std::string_view hex = value.substr(0, plus);
            unsigned v = 0;
            auto [q, ec2] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
            if (ec2 != std::errc() || q != hex.data() + hex.size() || hex.empty() || v > 0x10FFFF)
                fail("bad Unicode value \"" + std::string(value) + "\"");
            if (v != 0) seq += static_cast<char32_t>(v);
            if (plus == std::string_view::npos) break;
            value = value.substr(plus + 1);
            if (value.empty()) fail("bad Unicode value: nothing after \"+\"");
        }
        if (seq.empty()) continue;
        auto num = static_cast<CharNum>(n);
        map.values_[num] = seq;
        auto& list = map.numbers_[seq];
        list.insert(std::upper_bound(list.begin(), list.end(), num), num);
        map.longest_ = std::max(map.longest_, seq.size());
    }
    return map;
}

CharMap CharMap::Load(const std::string& path) {
    return Parse(wendra::ReadTextFile(path), path);
}

CharMap::Ranges CharMap::PreferredRanges(const std::string& code) {
    if (code == "IG") return {{724, 787}};   // the Irish letters
    if (code == "TH") return {{639, 711}};   // Thai signs and punctuation
    if (code == "LO") return {{900, 999}};   // Lao
    return {};
}

const std::u32string& CharMap::ValuesOf(CharNum n) const {
    static const std::u32string kNone;
    auto it = values_.find(n);
    return it == values_.end() ? kNone : it->second;
}

namespace {

// Characters of the sources that the table writes another way.
char32_t Normalise(char32_t c) {
    switch (c) {
    case U'\'': return U'\u2019';  // the apostrophe is the closing quote
    case U'\u2010':
    case U'\u2011':
    case U'\u2212': return U'-';
    case U'\u00A0':
    case U'\t': return U' ';
    default: return c;
    }
}

} // namespace

CharText CharMap::ToNumbers(std::string_view utf8, const Ranges& prefer, std::vector<std::string>* missing) const {
    CharText out;
    auto decoded = DecodeUtf8(utf8);
    if (!decoded) {
        if (missing) missing->push_back("invalid UTF-8");
        return out;
    }
    std::u32string cps(decoded->begin(), decoded->end());
    for (char32_t& c : cps) c = Normalise(c);
    std::size_t i = 0;
    while (i < cps.size()) {
        const std::vector<CharNum>* found = nullptr;
        std::size_t len = std::min(longest_, cps.size() - i);
        for (; len > 0; --len) {
            auto it = numbers_.find(cps.substr(i, len));
            if (it != numbers_.end()) {
                found = &it->second;
                break;
            }
        }
        if (!found) {
            out.push_back(wendra::kCharQuestionMark);
            if (missing) {
                std::string shown;
                AppendUtf8(shown, cps[i]);
                if (std::find(missing->begin(), missing->end(), shown) == missing->end()) missing->push_back(shown);
            }
            ++i;
            continue;
        }
        CharNum pick = found->front();
        for (auto [lo, hi] : prefer) {
            auto p = std::find_if(found->begin(), found->end(), [&](CharNum n) { return n >= lo && n <= hi; });
            if (p != found->end()) {
                pick = *p;
                break;
            }
        }
        out.push_back(pick);
        i += len;
    }
    return out;
}

} // namespace mkdata
