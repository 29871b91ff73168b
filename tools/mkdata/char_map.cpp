/*
 * Builds a two-way index between character numbers and Unicode sequences, then uses it to turn
 * UTF-8 text into numbers. FromEntries fills the number-to-value and value-to-numbers maps
 * together, along with the longest sequence length that bounds the search in ToNumbers.
 * AddIsolatedForms consults those maps, so it has to run on a filled CharMap and before the texts
 * that need its aliases are converted. ToNumbers rewrites each code point first, then matches
 * greedily from left to right.
 */
#include "mkdata/char_map.h"

#include "mkdata/steps.h"
#include "mkdata/utf8.h"

#include "platform/files.h"

#include <algorithm>
#include <charconv>

namespace mkdata {

using wendra::CharNum;
using wendra::CharText;

CharMap CharMap::FromEntries(const std::vector<CharEntry>& entries) {
    CharMap map;
    for (const CharEntry& e : entries) {
        std::u32string seq;
        for (char32_t c : e.Value)
            if (c != 0) seq += c;
        // Entries with nothing left after the zeros are dropped, or with a number outside 1 to
        // 32767, are skipped silently.
        if (seq.empty() || e.Number < 1 || e.Number > 32767) continue;
        auto num = static_cast<CharNum>(e.Number);
        map.values_[num] = seq;
        auto& list = map.numbers_[seq];
        // Inserting at the upper bound keeps the list ascending, which lets ToNumbers take front()
        // as the lowest number.
        list.insert(std::upper_bound(list.begin(), list.end(), num), num);
        map.longest_ = std::max(map.longest_, seq.size());
    }
    return map;
}

CharMap CharMap::Load(const std::string& path) { return FromEntries(ParseCharTable(wendra::ReadTextFile(path), path)); }

void CharMap::AddIsolatedForms(std::string_view unicodeData) {
    while (!unicodeData.empty()) {
        std::size_t nl = unicodeData.find('\n');
        std::string_view line = unicodeData.substr(0, nl);
        unicodeData = nl == std::string_view::npos ? std::string_view() : unicodeData.substr(nl + 1);
        // CODE;NAME;CATEGORY;COMBINING;BIDI;DECOMPOSITION;...
        std::string_view fields[6];
        // A line with too few semicolons leaves the remaining fields empty, so the tag test below
        // rejects it.
        for (auto& f : fields) {
            std::size_t semi = line.find(';');
            f = line.substr(0, semi);
            line = semi == std::string_view::npos ? std::string_view() : line.substr(semi + 1);
        }
        constexpr std::string_view kTag = "<isolated> ";
        if (!fields[5].starts_with(kTag)) continue;
        std::string_view base = fields[5].substr(kTag.size());
        unsigned form = 0, letter = 0;
        auto r1 = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), form, 16);
        auto r2 = std::from_chars(base.data(), base.data() + base.size(), letter, 16);
        // The whole field must be one hex number: "0628" passes, while a ligature such as "0644
        // 0627" stops at the blank and is skipped.
        if (r1.ec != std::errc() || r2.ec != std::errc() || r2.ptr != base.data() + base.size()) continue;
        if (letter < 0x600 || letter > 0x6FF) continue;
        // A letter that the table lists itself keeps its own number, and an alias is made only to
        // a form the table has.
        if (numbers_.count(std::u32string(1, static_cast<char32_t>(letter)))) continue;
        if (!numbers_.count(std::u32string(1, static_cast<char32_t>(form)))) continue;
        alias_.try_emplace(static_cast<char32_t>(letter), static_cast<char32_t>(form));
    }
}

// Both ends of a range are inclusive. An empty result means the lowest number is used.
CharMap::Ranges CharMap::PreferredRanges(const std::string& code) {
    if (code == "IG") return {{724, 787}}; // the Irish letters
    if (code == "TH") return {{639, 711}}; // Thai signs and punctuation
    if (code == "LO") return {{900, 999}}; // Lao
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
    case U'\'': return U'\u2019'; // the apostrophe is the closing quote
    case U'\u2010':
    case U'\u2011':
    case U'\u2212': return U'-';
    case U'\u201D':
    case U'\u201E': return U'"';
    case U'\u00BA': return U'o'; // ordinal indicators
    case U'\u00AA': return U'a';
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
    // Each replacement is one code point for one, and happens before matching so that sequences
    // are also compared in their rewritten form.
    for (char32_t& c : cps) {
        c = Normalise(c);
        if (auto a = alias_.find(c); a != alias_.end()) c = a->second;
    }
    std::size_t i = 0;
    while (i < cps.size()) {
        const std::vector<CharNum>* found = nullptr;
        // The window never reaches past the end of the text.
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
            // Only one code point is given up, so matching resumes right after it.
            ++i;
            continue;
        }
        // With numbers 60 and 730 for one value, the range 724 to 787 picks 730; without a range
        // 60 stays. Earlier ranges take precedence over later ones.
        CharNum pick = found->front();
        for (const auto& range : prefer) {
            auto p = std::find_if(found->begin(), found->end(),
                                  [&range](CharNum n) { return n >= range.first && n <= range.second; });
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
