#include "script/unicode_text.h"

#include "script/char_info.h"
#include "script/composition.h"
#include "script/display_codes.h"
#include "script/key_codes.h"
#include "script/letter_conversion.h"
#include "script/marks.h"
#include "script/script_state.h"
#include "script/shaping.h"
#include "script/typed_forms.h"

#include <algorithm>

namespace wendra {

namespace {

constexpr CharNum kHighestNumber = 4096;

// Decodes one code point; invalid bytes read as U+FFFD.
std::uint32_t NextCodePoint(const std::string& s, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    std::uint32_t u = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return u;
}

// The smallest number whose Unicode value is u, or "?". The numbers are read in rising order
// only until the first one of the value: the master list is read as far as the text needs.
CharNum SmallestNumberOf(ScriptState& state, std::uint32_t u) {
    CharTableState& chars = state.Chars;
    auto& first = chars.FirstNumberOfUnicode;
    if (auto it = first.find(u); it != first.end()) return it->second;
    while (chars.NumbersScanned < kHighestNumber) {
        const CharNum n = ++chars.NumbersScanned;
        auto v = UnicodeValue(state.S, state.Chars, n);
        if (!v) continue;
        first.emplace(*v, n);
        if (*v == u) return n;
    }
    return kCharQuestionMark;
}

} // namespace

std::u32string CodePointsOfUtf8(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out.push_back(static_cast<char32_t>(NextCodePoint(utf8, i)));
    return out;
}

CharText NumbersOfUtf8(ScriptState& state, const std::string& utf8) {
    // The word in the forms typing gives it in the language being typed.
    return TypedForms(InputLanguage(state), LetterNumbersOfUtf8(state, utf8));
}

CharText LetterNumbersOfUtf8(ScriptState& state, const std::string& utf8) {
    auto& numbers = state.Chars.NumbersOfUnicode;
    // Irish is written with letters of its own that share their Unicode values with Latin.
    const bool irish = state.CurrentScript == kScriptIrish;
    CharText out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::uint32_t u = NextCodePoint(utf8, i);
        bool latinLetter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        if (latinLetter && !irish) {
            out.push_back(LetterToNumber(static_cast<unsigned char>(u)));
            continue;
        }
        if (u == ' ') {
            out.push_back(kCharBlank);
            continue;
        }
        // Arabic-script letters are numbered by their forms; a letter stands for its alone form.
        if (CharNum base = ArabicBaseOfLetter(u)) {
            out.push_back(base);
            continue;
        }
        if (!irish) {
            out.push_back(SmallestNumberOf(state, u));
            continue;
        }
        // Irish letters: the number of the value that is an Irish letter, when there is one.
        if (numbers.empty()) {
            // Built in rising numbers, so that the pairs of one value stay in that order.
            for (CharNum n = 1; n <= kHighestNumber; ++n)
                if (auto v = UnicodeValue(state.S, state.Chars, n)) numbers.emplace_back(*v, n);
            std::stable_sort(numbers.begin(), numbers.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        auto it = std::lower_bound(numbers.begin(), numbers.end(), u,
                                   [](const auto& pair, std::uint32_t value) { return pair.first < value; });
        if (it == numbers.end() || it->first != u) {
            out.push_back(kCharQuestionMark);
            continue;
        }
        CharNum pick = it->second; // the smallest number of the value
        for (auto k = it; k != numbers.end() && k->first == u; ++k)
            if (k->second >= kCharIrishFirst && k->second <= kCharIrishLast) {
                pick = k->second;
                break;
            }
        out.push_back(pick);
    }
    return out;
}

namespace {

// Calls letter(u) for each Unicode value of the text in the order Unicode writes them, and
// unknown(n) for a number the master list gives no value.
template <class Letter, class Unknown>
void ForEachUnicodeLetter(ScriptState& state, std::span<const CharNum> text, Letter&& letter, Unknown&& unknown) {
    const auto& cache = state.Chars.UnicodeCache;
    auto appendNumber = [&](CharNum n) {
        // Values read before are taken from the cache at once.
        const auto at = static_cast<std::size_t>(n);
        const std::int32_t known = n > 0 && at < cache.size() ? cache[at] : CharTableState::kUnicodeUnread;
        if (known >= 0) {
            letter(static_cast<char32_t>(known));
        } else if (std::optional<std::uint16_t> value = UnicodeValue(state.S, state.Chars, n)) {
            letter(static_cast<char32_t>(*value));
        } else {
            unknown(n);
        }
    };
    CharText letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const CharNum n = text[i];
        // A Thai or Lao tone mark is typed after sara am; Unicode writes it before.
        if (i + 1 < text.size() && IsToneMarkAfterSaraAm(n, text[i + 1])) {
            appendNumber(text[i + 1]);
            appendNumber(n);
            ++i;
            continue;
        }
        // Arabic-script forms and ligatures are written as the standard letters they are, a
        // Devanagari conjunct as its consonants and viramas.
        std::u32string arabic = IsArabicScriptNumber(n) ? ArabicLettersOf(FromPersianKey(n)) : std::u32string();
        if (!arabic.empty()) {
            for (char32_t u : arabic) letter(u);
        } else if (IsDevanagariChar(n)) {
            letters.clear();
            AppendDevanagariLetters(n, letters);
            for (CharNum l : letters) appendNumber(l);
        } else {
            appendNumber(n);
        }
    }
}

} // namespace

std::string Utf8Of(ScriptState& state, std::span<const CharNum> text) {
    // A number without a character in the master list reads as the replacement character.
    std::string out;
    out.reserve(text.size());
    ForEachUnicodeLetter(
        state, text, [&](char32_t u) { AppendUtf8(out, u); }, [&](CharNum) { AppendUtf8(out, 0xFFFD); });
    return out;
}

std::string ToUnicode16(ScriptState& state, std::string_view stored) {
    CharText text;
    text.reserve(stored.size() / 2);
    for (std::size_t i = 0; i + 1 < stored.size(); i += 2) text.push_back(UnpackChar(stored.substr(i, 2)));
    std::string out;
    out.reserve(stored.size());
    auto put = [&out](std::uint16_t v) {
        out += static_cast<char>(v >> 8);
        out += static_cast<char>(v & 0xff);
    };
    ForEachUnicodeLetter(
        state, text,
        [&](char32_t u) {
            if (u < 0x10000) {
                put(static_cast<std::uint16_t>(u));
            } else {
                put(static_cast<std::uint16_t>(0xD800 + ((u - 0x10000) >> 10)));
                put(static_cast<std::uint16_t>(0xDC00 + ((u - 0x10000) & 0x3FF)));
            }
        },
        [&](CharNum n) { out += PackChar(n); });
    if (stored.size() % 2 != 0) out += stored.back();
    return out;
}

} // namespace wendra
