/*
 * Sorts pieces of dictionary text by their spelling alone, so that a caller can tell words from
 * debris. ClassifyDebris tries its tests in a fixed order and the first that matches decides the
 * kind, which DebrisCounts::Count can then tally. IsExampleLine looks at a whole line by its
 * opening quotation mark and does not depend on the other two.
 */
#include "mkdata/freedict_debris.h"

#include <array>

namespace mkdata {

namespace {

// Letters and marks of the IPA that no dictionary language here writes in its words.
constexpr std::array<std::string_view, 14> kIpaMarks = {"ˈ", "ˌ", "ː", "ə", "ɪ", "ʊ", "ɐ",
                                                        "ɜ", "ɔ", "ʃ", "ʒ", "ŋ", "ɹ", "ɾ"};

std::size_t Words(std::string_view s) {
    std::size_t n = 0;
    bool in = false;
    for (char c : s) {
        bool blank = c == ' ' || c == '\t';
        if (!blank && !in) ++n;
        in = !blank;
    }
    return n;
}

} // namespace

DebrisKind ClassifyDebris(std::string_view t) {
    if (t.empty()) return DebrisKind::None;
    if (t.find('<') != std::string_view::npos || t.find('>') != std::string_view::npos) return DebrisKind::Tag;
    if (t.front() == '/' || t.back() == '/') return DebrisKind::Pronunciation;
    // Must come before the sentence test: "he went home ..." also ends in a full stop and has more
    // than three words.
    if (t.ends_with("…") || t.ends_with("...") || t.starts_with("…")) return DebrisKind::Fragment;
    for (std::string_view m : kIpaMarks)
        if (t.find(m) != std::string_view::npos) return DebrisKind::Pronunciation;
    if (t.find('"') != std::string_view::npos || t.find("“") != std::string_view::npos ||
        t.find("„") != std::string_view::npos || t.find(" - ") != std::string_view::npos)
        return DebrisKind::Sentence;
    char last = t.back();
    // Three words are needed so that abbreviations stay: "etc." has one word and "z. B." two,
    // while "Er kam heim." has three and is a sentence.
    if ((last == '.' || last == '!' || last == '?') && Words(t) >= 3) return DebrisKind::Sentence;
    return DebrisKind::None;
}

bool IsExampleLine(std::string_view line) {
    return line.starts_with("\"") || line.starts_with("“") || line.starts_with("„");
}

void DebrisCounts::Count(DebrisKind kind) {
    switch (kind) {
    case DebrisKind::Sentence: ++Sentences; break;
    case DebrisKind::Pronunciation: ++Pronunciations; break;
    case DebrisKind::Tag: ++Tags; break;
    case DebrisKind::Fragment: ++Fragments; break;
    case DebrisKind::None: break;
    }
}

} // namespace mkdata
