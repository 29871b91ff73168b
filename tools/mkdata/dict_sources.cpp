/*
 * Turns a source text such as "A+B" into one dictionary. ReadDictSource splits the text, hands
 * each part to the reader its ending selects, strips debris from the result and folds it into what
 * was read before. A part that fails only adds to the warning, so the others still count. Order
 * matters: where two parts disagree on a headword's class or a reading, the earlier one wins.
 */
#include "mkdata/dict_sources.h"

#include "mkdata/freedict.h"
#include "mkdata/trans_de_en.h"

#include "platform/files.h"

#include <algorithm>

namespace mkdata {

std::string TransDeEnSource(bool toGerman, const std::string& path) { return path + (toGerman ? "#en-de" : "#de-en"); }

void MergeDicts(BilingualDict& into, BilingualDict&& from) {
    into.Name = into.Name.empty() ? from.Name : into.Name + "+" + from.Name;
    into.Articles += from.Articles;
    into.BadLines += from.BadLines;
    into.Marked += from.Marked;
    for (auto& [head, words] : from.Entries) {
        auto& list = into.Entries[head];
        for (DictWord& w : words) {
            // Words are compared by exact spelling alone, so a repeated word keeps the class and
            // gender it came with first.
            auto same = std::find_if(list.begin(), list.end(), [&](const DictWord& o) { return o.Word == w.Word; });
            if (same == list.end())
                list.push_back(std::move(w));
            else if (same->Mark.empty())
                same->Mark = w.Mark; // either source's label
        }
    }
    // try_emplace leaves an existing key untouched, so `into` keeps its own class and reading.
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
        // Cleared after `before` is taken, so the words of a debris headword count as dropped too.
        if (IsDebris(it->first)) words.clear();
        words.erase(std::remove_if(words.begin(), words.end(), [](const DictWord& w) { return IsDebris(w.Word); }),
                    words.end());
        dropped += before - words.size();
        // Erasing returns the next iterator, which is why the loop header has no increment.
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
        // One past the end stops the loop after the last part; a trailing "+" gives an empty part,
        // skipped below.
        start = plus == std::string::npos ? source.size() + 1 : plus + 1;
        if (part.empty()) continue;
        std::string why;
        std::optional<BilingualDict> d;
        std::string label;
        std::size_t hash = part.rfind('#');
        // Only these two endings select the German-English reader; a "#" elsewhere stays part of a
        // FreeDict base.
        if (hash != std::string::npos && (part.ends_with("#en-de") || part.ends_with("#de-en"))) {
            d = ReadTransDeEn(part.substr(0, hash), part.ends_with("#en-de"), &why);
            label = "trans-de-en ";
        } else {
            d = ReadBilingualDict(part, &why, form);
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
    // Set on success too: empty when every part was read, otherwise naming those left out.
    if (warning) *warning = warnings;
    return out;
}

} // namespace mkdata
