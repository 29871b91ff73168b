/*
 * Parses dictionary text line by line into a bilingual dictionary for one direction. The reading
 * function fetches the file and hands its text to the parser, which cuts each line at the
 * separator, keeps the first sense of either side, splits that into words and pairs every headword
 * with every word opposite. Results from all lines gather in one dictionary, so line order decides
 * which class, gender and translation order a repeated headword gets. Counts of good and bad lines
 * then tell the reading function whether to accept the file.
 */
#include "mkdata/trans_de_en.h"

#include "mkdata/usage_marks.h"

#include "mkdata/text_trim.h"

#include "platform/files.h"

#include <algorithm>

namespace mkdata {

namespace {

// The words of one sense: synonyms separated by "; ", without their bracketed notes
// ("[ugs.]", "(des Bodenprofils)", "<Aalmolch>") and with the class and gender of their tags
// and the usage label of their notes ("Warmer {m} [slang]": the label is the word's).
std::vector<DictWord> SenseWords(std::string_view sense) {
    std::vector<DictWord> out;
    while (!sense.empty()) {
        std::size_t semi = sense.find(';');
        std::string_view piece = sense.substr(0, semi);
        sense = semi == std::string_view::npos ? std::string_view() : sense.substr(semi + 1);
        DictWord w;
        std::string plain;
        int depth = 0;
        std::string tag;
        bool inTag = false;
        std::string notes; // the bracketed notes of the word ("[slang]": its usage label)
        for (char c : piece) {
            // Runs before the depth changes, so a note loses its outer opening bracket but keeps
            // the closing one: "[ugs.] [slang]" collects as "ugs.]slang]", and the bracket keeps
            // the two notes apart for UsageLabel.
            if (depth > 0 && !inTag) notes += c;
            if (inTag) {
                if (c == '}') {
                    inTag = false;
                    // A gender tag also makes the word a noun, so all three genders look up the
                    // class of "n". The first tag with a known class wins, and so does the first
                    // gender.
                    PartOfSpeech p = PartOfSpeechOfTag(tag == "m" || tag == "f" || tag == "n" ? "n" : tag);
                    if (w.Class == PartOfSpeech::Unknown) w.Class = p;
                    if (w.Gender.empty() && (tag == "m" || tag == "f" || tag == "n"))
                        w.Gender = tag == "m" ? "M" : tag == "f" ? "F" : "N";
                    tag.clear();
                } else {
                    tag += c;
                }
                continue;
            }
            if (c == '{' && depth == 0) {
                inTag = true;
            } else if (c == '[' || c == '(' || c == '<') {
                ++depth;
            } else if (c == ']' || c == ')' || c == '>') {
                // One counter serves all three bracket kinds; holding it at 0 lets the text after
                // a stray closing bracket still count as part of the word.
                depth = std::max(0, depth - 1);
            } else if (depth == 0) {
                plain += c;
            }
        }
        std::string word;
        for (char c : TrimBlanks(plain)) // single blanks
            if (c != ' ' || (!word.empty() && word.back() != ' ')) word += c;
        while (!word.empty() && word.back() == ' ') word.pop_back();
        if (word.empty() || word.find_first_of("/…") != std::string::npos || word.size() > 60) continue;
        // "sich (etw.) ansehen" reads "sich ansehen"; a line of sentence punctuation is a phrase.
        if (word.find_first_of(".!?,") != std::string::npos) continue;
        w.Word = std::move(word);
        w.Mark = UsageLabel(notes);
        bool repeated = std::any_of(out.begin(), out.end(), [&](const DictWord& o) { return o.Word == w.Word; });
        if (!repeated) out.push_back(std::move(w));
    }
    return out;
}

// "Haus {n} | Häuser {pl}" gives "Haus {n}". The bar needs a blank on both sides to separate; a
// side without one is returned whole.
std::string_view FirstSense(std::string_view side) {
    std::size_t bar = side.find(" | ");
    return TrimBlanks(side.substr(0, bar));
}

// Articles that share a headword merge here, and the first copy of a translation stays with its
// mark. A head with neither class nor gender is not recorded in Heads, which leaves the place free
// for a later article that has them.
void Add(BilingualDict& d, const DictWord& head, const std::vector<DictWord>& words) {
    auto& list = d.Entries[head.Word];
    for (const DictWord& w : words) {
        bool repeated = std::any_of(list.begin(), list.end(), [&](const DictWord& o) { return o.Word == w.Word; });
        if (!repeated) list.push_back(w);
    }
    if (head.Class != PartOfSpeech::Unknown || !head.Gender.empty()) d.Heads.try_emplace(head.Word, head);
}

} // namespace

BilingualDict ParseTransDeEn(std::string_view text, bool toGerman) {
    BilingualDict d;
    d.Name = toGerman ? "trans-en-de" : "trans-de-en";
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        line = TrimBlanks(line);
        if (line.empty() || line.front() == '#') continue;
        std::size_t sep = line.find(" :: ");
        // The line is already trimmed, so "Haus ::" with nothing after it lacks the closing blank
        // and counts as bad. A line whose side yields no usable word is skipped further down
        // without being counted at all.
        if (sep == std::string_view::npos) {
            ++d.BadLines;
            continue;
        }
        std::vector<DictWord> german = SenseWords(FirstSense(line.substr(0, sep)));
        std::vector<DictWord> english = SenseWords(FirstSense(line.substr(sep + 4)));
        if (german.empty() || english.empty()) continue;
        ++d.Articles;
        // Labels of both sides count in either direction; UsageMarks ignores a dictionary whose
        // total is zero.
        for (const auto* side : {&german, &english})
            d.Marked += static_cast<std::size_t>(
                std::count_if(side->begin(), side->end(), [](const DictWord& w) { return !w.Mark.empty(); }));
        if (toGerman) {
            for (DictWord& e : english) {
                // An English word without a class of its own borrows that of the first German
                // word; the gender is not passed on.
                if (e.Class == PartOfSpeech::Unknown) e.Class = german.front().Class;
                Add(d, e, german);
            }
        } else {
            for (const DictWord& g : german) Add(d, g, english);
        }
    }
    return d;
}

std::optional<BilingualDict> ReadTransDeEn(const std::string& path, bool toGerman, std::string* warning) {
    auto fail = [&](const std::string& why) -> std::optional<BilingualDict> {
        if (warning) *warning = why;
        return std::nullopt;
    };
    if (!wendra::IsRegularFile(path)) return fail(path + " not found");
    std::string text;
    try {
        text = wendra::ReadTextFile(path);
    } catch (const std::exception& e) {
        return fail(path + ": " + e.what());
    }
    BilingualDict d = ParseTransDeEn(text, toGerman);
    if (d.Entries.empty()) return fail(path + " holds no readable article");
    // More bad lines than articles means the file is hardly in this format: 5 of each still pass,
    // 6 against 5 do not.
    if (d.BadLines > d.Articles) return fail(path + ": " + std::to_string(d.BadLines) + " unreadable lines");
    return d;
}

} // namespace mkdata
