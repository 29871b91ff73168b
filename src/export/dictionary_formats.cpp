/*
 * Turns words with their texts and other forms into the contents of StarDict, dictd and CSV files,
 * returned as strings. StarDictOf and DictdOf work alike: they append the texts to one string,
 * note offset and length for the index, sort the index as its reader searches it, and compress the
 * texts at the end with DictZip. They differ in the index: StarDict sorts whole words and lets
 * forms refer to them by number, while dictd sorts reduced keys that each point straight at a
 * text.
 */
#include "export/dictionary_formats.h"

#include "export/dictzip.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <locale.h>
#include <numeric>
#include <set>
#include <stdexcept>
#include <utility>
#include <wctype.h>

namespace wendra {

namespace {

// StarDict's readers keep a word in a buffer of 256 bytes.
constexpr std::size_t kStarDictMaxWordBytes = 255;
constexpr std::string_view kDictdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The highest byte comes first: 258 gives 00 00 01 02. A larger value throws, since cutting it to
// 32 bits would make the index point at the wrong text.
void PutBig32(std::string& out, std::size_t v) {
    if (v > 0xffffffffu) throw std::length_error("the dictionary is too large for 32-bit offsets");
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

std::string AsciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A NUL ends the word in .idx and .syn, so one inside a word would shift the fields read after it.
bool StarDictWordFits(const std::string& word) {
    return !word.empty() && word.size() <= kStarDictMaxWordBytes && word.find('\0') == std::string::npos;
}

// A value of the .ifo on one line.
std::string IfoValue(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "<br>";
        else if (c != '\r')
            out += c;
    }
    return out;
}

// The code points of UTF-8 text; a byte that starts no valid sequence stands for itself.
std::u32string CodePoints(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the length: 110 opens two bytes, 1110 three and
        // 11110 four. 0 marks a byte that cannot open a sequence, such as a continuation byte.
        const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = n == 1 ? b : n == 2 ? b & 0x1f : n == 3 ? b & 0x0f : b & 0x07;
        bool ok = n > 0 && i + static_cast<std::size_t>(n) <= s.size();
        for (int k = 1; ok && k < n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (t >> 6) == 2;
            // Each continuation byte adds six bits: for c3 a9, 03 is shifted up by six and joined
            // with 29, which gives e9.
            c = (c << 6) | (t & 0x3f);
        }
        // After a failed sequence only its first byte is consumed, so a valid character right
        // behind it is still read.
        out += ok ? c : b;
        i += ok ? static_cast<std::size_t>(n) : 1;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

// The character classes of dictd, which reads its keys through the C library in a UTF-8
// locale; made once and kept for the run.
locale_t Utf8Locale() {
    static const locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        // Where C.UTF-8 is not available the plain C locale serves; its letter classes may be
        // narrower, so keys may lose letters outside ASCII.
        return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    }();
    return loc;
}

// The definition of a dictd text: the word on its own line, the text indented under it.
std::string DictdText(const DictionaryEntry& e) {
    std::string out = e.Word + "\n";
    std::size_t pos = 0;
    while (pos < e.Text.size()) {
        std::size_t end = e.Text.find('\n', pos);
        if (end == std::string::npos) end = e.Text.size();
        out += "   " + e.Text.substr(pos, end - pos) + "\n";
        pos = end + 1;
    }
    return out;
}

} // namespace

// Only ASCII letters are folded and bytes count as unsigned, so accented letters in UTF-8 come
// after the ASCII ones. Apple comes before apple by the final byte comparison, and both come
// before apples because the shorter goes first.
bool StarDictBefore(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto fold = [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
        };
        if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b; // the same but for case: by the bytes
}

StarDictFiles StarDictOf(const std::vector<DictionaryEntry>& entries, const DictionaryInfo& info) {
    // A word's place in order is its number in .idx, which .syn refers to. Words that do not fit
    // are left out before the numbering, so the numbers and wordcount agree.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (StarDictWordFits(entries[i].Word)) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return StarDictBefore(entries[a].Word, entries[b].Word); });

    // A form that is a word of its own, in any letter case, is left to that word: the readers
    // search the forms without regard to case and show a form's word instead of the word typed.
    std::set<std::string> words;
    for (std::size_t i : order) words.insert(AsciiLower(entries[i].Word));
    StarDictFiles f;
    std::string dict;
    std::vector<std::pair<std::string, std::size_t>> forms; // a form and the .idx number of its entry
    for (std::size_t k = 0; k < order.size(); ++k) {
        const DictionaryEntry& e = entries[order[k]];
        f.Idx += e.Word;
        f.Idx += '\0';
        // The offset is the size of dict before this text is added, so the append has to come
        // after this line.
        PutBig32(f.Idx, dict.size());
        PutBig32(f.Idx, e.Text.size());
        dict += e.Text;
        for (const std::string& form : e.Forms)
            if (!words.count(AsciiLower(form)) && StarDictWordFits(form)) forms.emplace_back(form, k);
    }
    // A form shared by two words stays once for each of them; the tie by entry number puts true
    // duplicates side by side for unique.
    std::sort(forms.begin(), forms.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return StarDictBefore(a.first, b.first);
        return a.second < b.second;
    });
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    for (const auto& [form, k] : forms) {
        f.Syn += form;
        f.Syn += '\0';
        PutBig32(f.Syn, k);
    }
    f.DictDz = DictZip(dict);
    f.Ifo = "StarDict's dict ifo file\nversion=2.4.2\n";
    f.Ifo += "bookname=" + IfoValue(info.Name) + "\n";
    f.Ifo += "wordcount=" + std::to_string(order.size()) + "\n";
    if (!forms.empty()) f.Ifo += "synwordcount=" + std::to_string(forms.size()) + "\n";
    f.Ifo += "idxfilesize=" + std::to_string(f.Idx.size()) + "\n";
    f.Ifo += "sametypesequence=m\n";
    if (!info.Description.empty()) f.Ifo += "description=" + IfoValue(info.Description) + "\n";
    if (!info.Url.empty()) f.Ifo += "website=" + IfoValue(info.Url) + "\n";
    return f;
}

// Digits are split off at the low end and put in front: 100 is 1 times 64 plus 36, written Bk. The
// loop runs at least once, so 0 gives A and not an empty field.
std::string DictdNumber(std::size_t value) {
    std::string out;
    do {
        out.insert(out.begin(), kDictdAlphabet[value % 64]);
        value /= 64;
    } while (value);
    return out;
}

// E-mail becomes email. Tabs and line feeds drop out as well, so a key cannot break a line of the
// index. A word made of marks alone gives an empty key, which DictdOf skips.
std::string DictdKey(std::string_view word) {
    const locale_t loc = Utf8Locale();
    std::string out;
    for (char32_t c : CodePoints(word)) {
        const auto w = static_cast<wint_t>(c);
        if (c == ' ' || iswalnum_l(w, loc)) AppendUtf8(out, static_cast<char32_t>(towlower_l(w, loc)));
    }
    return out;
}

DictdFiles DictdOf(const std::vector<DictionaryEntry>& entries, const DictionaryInfo& info) {
    struct Key {
        std::string Text;
        std::size_t Offset, Length;
    };
    std::vector<Key> keys;
    std::string dict;
    auto add = [&](const std::string& headerKey, const std::string& text) {
        keys.push_back({headerKey, dict.size(), text.size()});
        dict += text;
    };
    // The header names stand without hyphens, in the form DictdKey would reduce them to, and are
    // sorted among the other keys below.
    add("00databaseutf8", "\n");
    add("00databaseshort", info.Name + "\n");
    add("00databaseinfo", info.Description + "\n");
    if (!info.Url.empty()) add("00databaseurl", info.Url + "\n");
    for (const DictionaryEntry& e : entries) {
        const std::string key = DictdKey(e.Word);
        // The test comes before the text is stored, so a skipped word leaves no unused text; its
        // forms are left out with it.
        if (key.empty()) continue;
        const std::size_t offset = dict.size();
        const std::string text = DictdText(e);
        dict += text;
        keys.push_back({key, offset, text.size()});
        for (const std::string& form : e.Forms) {
            const std::string formKey = DictdKey(form);
            if (!formKey.empty() && formKey != key) keys.push_back({formKey, offset, text.size()});
        }
    }
    // For equal keys the stable sort keeps the order of adding, in which offsets never fall, so
    // repeated keys to one text become neighbours for unique. Two words that share a key, such as
    // Polish and polish, both stay.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.Text < b.Text; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Key& a, const Key& b) { return a.Text == b.Text && a.Offset == b.Offset; }),
               keys.end());
    DictdFiles f;
    for (const Key& k : keys) f.Index += k.Text + "\t" + DictdNumber(k.Offset) + "\t" + DictdNumber(k.Length) + "\n";
    f.DictDz = DictZip(dict);
    return f;
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        const std::string& f = fields[i];
        // Quotes are added only where a field needs them: say "hi" becomes "say ""hi""", while an
        // empty field leaves nothing between its commas.
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
    return out;
}

} // namespace wendra
