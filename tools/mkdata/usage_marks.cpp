/*
 * Turns free-text notes into usage labels, weighs them per word over several dictionaries and
 * applies the outcome to a lexicon. Each added dictionary raises marked and plain counts in two
 * tables, one for words met as headwords and one for words met as translations. A label is worked
 * out from these counts on each request, so all dictionaries must be added before the marks are
 * applied.
 */
#include "mkdata/usage_marks.h"

#include <algorithm>

namespace mkdata {

namespace {

// Only A-Z change; bytes of UTF-8 letters pass through untouched.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Expects text from Lower, since capitals do not count as letters here. Bytes from 0x80 up do, so
// an accented letter next to a match belongs to the same word.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; }

// Whether `word` stands in `text` as a word of its own or as the start of one ("vulg."
// for "vulg", "derogatoryespada" for "derogatory", where a note runs into the next line).
bool HasWord(const std::string& text, std::string_view word, bool wholeWord) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        // A hit inside a word does not end the search: in "asl sl." the first "sl" is passed over
        // and the second is found.
        if (at > 0 && IsLetter(text[at - 1])) continue;
        std::size_t end = at + word.size();
        if (wholeWord && end < text.size() && IsLetter(text[end])) continue;
        return true;
    }
    return false;
}

} // namespace

std::string UsageLabel(std::string_view text) {
    const std::string t = Lower(text);
    struct Mark {
        std::string_view Word;
        bool WholeWord; // an abbreviation must end there ("sl." but not "slightly")
        std::string_view Label;
    };
    // Order matters, as the first row found decides: "slang, vulg." gives "vulgar".
    static constexpr Mark kMarks[] = {
        {"vulg", false, "vulgar"},
        {"vulgair", false, "vulgar"},
        {"obscene", false, "vulgar"},
        {"pej", false, "derogatory"},
        {"derog", false, "derogatory"},
        {"offensive", false, "derogatory"},
        {"scheldwoord", false, "derogatory"},
        {"beledigend", false, "derogatory"},
        {"slur", true, "derogatory"},
        {"slang", false, "slang"},
        {"sl", true, "slang"},
    };
    for (const Mark& m : kMarks)
        if (HasWord(t, m.Word, m.WholeWord)) return std::string(m.Label);
    return {};
}

void UsageMarks::AddToX(const BilingualDict& toX) {
    if (!toX.Marked) return; // a dictionary that labels nothing says nothing of usage
    for (const auto& [head, words] : toX.Entries)
        for (const DictWord& w : words) {
            Tally& t = words_[w.Word];
            if (w.Mark.empty()) {
                ++t.Plain;
                continue;
            }
            ++t.Marked;
            // The first label met stays, even if later dictionaries use another.
            if (t.Label.empty()) t.Label = w.Mark;
        }
}

void UsageMarks::AddFromX(const BilingualDict& fromX) {
    if (!fromX.Marked) return;
    for (const auto& [head, words] : fromX.Entries) {
        // Marked when every sense is ("Schwein": pig, and [pej.] swine, is not).
        auto plain = std::find_if(words.begin(), words.end(), [](const DictWord& w) { return w.Mark.empty(); });
        // Creates the tally even for a plain headword, which then keeps LabelOf from consulting
        // words_. Each dictionary casts one vote per headword, however many translations it lists.
        Tally& t = heads_[head];
        // Counting an empty list as plain also keeps front() below from being called on it.
        if (plain != words.end() || words.empty()) {
            ++t.Plain;
            continue;
        }
        ++t.Marked;
        if (t.Label.empty()) t.Label = words.front().Mark;
    }
}

std::string UsageMarks::LabelOf(const std::string& word) const {
    auto it = heads_.find(word);
    if (it == heads_.end()) {
        it = words_.find(word);
        if (it == words_.end()) return {};
    }
    // A tie leaves the word unlabelled: 2 marked against 1 plain gives the label, 1 against 1
    // gives none.
    return it->second.Marked > it->second.Plain ? it->second.Label : std::string();
}

std::size_t UsageMarks::Size() const {
    std::size_t n = 0;
    for (const auto& [word, t] : heads_) n += !LabelOf(word).empty();
    for (const auto& [word, t] : words_) n += !heads_.count(word) && !LabelOf(word).empty();
    return n;
}

UsageCounts ApplyUsageMarks(const UsageMarks& marks, LanguageLexicon& into) {
    UsageCounts n;
    for (LanguageEntry& e : into.Entries) {
        auto& ts = e.Translations;
        std::vector<std::string> labels;
        bool plain = false;
        for (const Translation& t : ts) {
            // A curated translation gets an empty label, so it counts as plain and keeps marked
            // neighbours from being dropped.
            labels.push_back(IsDerived(t) ? marks.LabelOf(t.Word) : std::string());
            plain = plain || labels.back().empty();
        }
        std::vector<Translation> kept;
        for (std::size_t i = 0; i < ts.size(); ++i) {
            if (labels[i].empty()) {
                kept.push_back(std::move(ts[i]));
                continue;
            }
            // With no plain translation in the entry, all of them go, even when there are several;
            // the entry itself stays with an empty list.
            if (!plain) {
                ++n.Dropped;
                continue;
            }
            ts[i].Opm += "; " + labels[i];
            kept.push_back(std::move(ts[i]));
            ++n.Labelled;
        }
        ts = std::move(kept);
    }
    return n;
}

} // namespace mkdata
