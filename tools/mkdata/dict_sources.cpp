#include "mkdata/dict_sources.h"

#include "mkdata/freedict.h"
#include "mkdata/text_trim.h"
#include "mkdata/trans_de_en.h"

#include "platform/files.h"

#include <algorithm>

namespace mkdata {

namespace {

bool IsSenseNumber(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    return i > 0 && i < line.size() && line[i] == '.';
}

// A FreeDict dictionary made from Wiktionary (WikDict) has under the headword a line of
// translations, or numbered lines of them, each sense followed by a gloss in the headword's
// language ("loup" / "волк" / "Mammifère canidé"). The glosses are blanked where they stand,
// so that the index still points at the articles.
void BlankWikDictGlosses(std::string_view index, std::string& dict) {
    while (!index.empty()) {
        std::size_t nl = index.find('\n');
        std::string_view line = index.substr(0, nl);
        index = nl == std::string_view::npos ? std::string_view() : index.substr(nl + 1);
        if (line.starts_with("00")) continue;
        std::size_t t1 = line.find('\t');
        std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string_view::npos) continue;
        auto offset = DecodeDictNumber(line.substr(t1 + 1, t2 - t1 - 1));
        auto length = DecodeDictNumber(TrimBlanks(line.substr(t2 + 1)));
        if (!offset || !length || *offset > dict.size() || *length > dict.size() - *offset) continue;
        std::size_t pos = *offset, end = *offset + *length;
        int lineNo = 0;
        while (pos < end) {
            std::size_t eol = std::min(dict.find('\n', pos), end);
            std::string_view text = TrimBlanks(std::string_view(dict).substr(pos, eol - pos));
            auto blank = [&](std::size_t from, std::size_t to) {
                std::fill(dict.begin() + static_cast<std::ptrdiff_t>(from),
                          dict.begin() + static_cast<std::ptrdiff_t>(to), ' ');
            };
            if (!text.empty() && ++lineNo > 2 && !IsSenseNumber(text)) {
                blank(pos, eol);
            } else if (lineNo > 1) { // "жить 2.": the number of the next gloss
                std::size_t stop = static_cast<std::size_t>(text.data() - dict.data()) + text.size();
                std::size_t i = stop;
                if (i > pos && dict[i - 1] == '.') {
                    --i;
                    while (i > pos && dict[i - 1] >= '0' && dict[i - 1] <= '9') --i;
                    if (i < stop - 1 && i > pos && dict[i - 1] == ' ') blank(i - 1, stop);
                }
            }
            pos = eol + 1;
        }
    }
}

// A FreeDict dictionary, the glosses of a WikDict one left out. A missing, damaged or empty
// file gives nullopt and a warning naming it.
std::optional<BilingualDict> ReadFreeDict(const std::string& base, std::string* warning, HeadwordForm form) {
    const std::string indexPath = base + ".index";
    std::string dictPath = base + ".dict.dz";
    const bool compressed = wendra::IsRegularFile(dictPath);
    if (!compressed) dictPath = base + ".dict";
    auto fail = [&](const std::string& why) -> std::optional<BilingualDict> {
        if (warning) *warning = why;
        return std::nullopt;
    };
    if (!wendra::IsRegularFile(indexPath)) return fail(indexPath + " not found");
    if (!wendra::IsRegularFile(dictPath)) return fail(base + ".dict.dz not found");
    std::string index, dict;
    try {
        index = wendra::ReadTextFile(indexPath);
        dict = compressed ? ReadGzipFile(dictPath) : wendra::ReadTextFile(dictPath);
    } catch (const std::exception& e) {
        return fail(dictPath + ": " + e.what());
    }
    if (dict.substr(0, 4000).find("WikDict") != std::string::npos) BlankWikDictGlosses(index, dict);
    BilingualDict d = ParseBilingualDict(index, dict, base.substr(base.find_last_of('/') + 1), form);
    if (d.Entries.empty()) return fail(indexPath + " holds no readable article");
    // An index whose lines mostly point outside the text belongs to another file.
    if (d.BadLines > d.Articles) return fail(indexPath + ": " + std::to_string(d.BadLines) + " unreadable lines");
    return d;
}

} // namespace

std::string TransDeEnSource(bool toGerman, const std::string& path) { return path + (toGerman ? "#en-de" : "#de-en"); }

void MergeDicts(BilingualDict& into, BilingualDict&& from) {
    into.Name = into.Name.empty() ? from.Name : into.Name + "+" + from.Name;
    into.Articles += from.Articles;
    into.BadLines += from.BadLines;
    into.Marked += from.Marked;
    for (auto& [head, words] : from.Entries) {
        auto& list = into.Entries[head];
        for (DictWord& w : words) {
            auto same = std::find_if(list.begin(), list.end(), [&](const DictWord& o) { return o.Word == w.Word; });
            if (same == list.end())
                list.push_back(std::move(w));
            else if (same->Mark.empty())
                same->Mark = w.Mark; // either source's label
        }
    }
    for (auto& [head, w] : from.Heads) into.Heads.try_emplace(head, std::move(w));
    for (auto& [form, reading] : from.Readings) into.Readings.try_emplace(form, std::move(reading));
}

namespace {

// Pieces of markup and pronunciation that a dictionary line left in a word ("Heft <n",
// "/ˌɛmdˌiːˈɛl/", "Multimedia…", "el_extranjero"): no word of any language has them.
bool IsDebris(std::string_view word) {
    for (std::string_view bad : {"<", ">", "/", "_", "{", "}", "[", "]", "\"", "…", "\t"})
        if (word.find(bad) != std::string_view::npos) return true;
    return false;
}

} // namespace

std::size_t DropDebris(BilingualDict& d) {
    std::size_t dropped = 0;
    for (auto it = d.Entries.begin(); it != d.Entries.end();) {
        auto& words = it->second;
        std::size_t before = words.size();
        if (IsDebris(it->first)) words.clear();
        words.erase(std::remove_if(words.begin(), words.end(), [](const DictWord& w) { return IsDebris(w.Word); }),
                    words.end());
        dropped += before - words.size();
        it = words.empty() ? d.Entries.erase(it) : std::next(it);
    }
    return dropped;
}

std::optional<BilingualDict> ReadDictSource(const std::string& source, std::string* warning, HeadwordForm form) {
    std::optional<BilingualDict> out;
    std::string warnings;
    std::size_t start = 0;
    while (start <= source.size()) {
        std::size_t plus = source.find('+', start);
        std::string part = source.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        start = plus == std::string::npos ? source.size() + 1 : plus + 1;
        if (part.empty()) continue;
        std::string why;
        std::optional<BilingualDict> d;
        std::string label;
        std::size_t hash = part.rfind('#');
        if (hash != std::string::npos && (part.ends_with("#en-de") || part.ends_with("#de-en"))) {
            d = ReadTransDeEn(part.substr(0, hash), part.ends_with("#en-de"), &why);
            label = "trans-de-en ";
        } else {
            d = ReadFreeDict(part, &why, form);
            label = "FreeDict ";
        }
        if (!d) {
            warnings += (warnings.empty() ? "" : "; ") + label + why + ", left out";
            continue;
        }
        DropDebris(*d);
        if (!out)
            out = std::move(d);
        else
            MergeDicts(*out, std::move(*d));
    }
    if (warning) *warning = warnings;
    return out;
}

} // namespace mkdata
