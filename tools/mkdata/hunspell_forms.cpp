/*
 * Expands the entries of a Hunspell word list into inflected forms and pairs each form with its
 * word. ReadAffixRules turns the affix file into rule groups by flag; AffixedForms splits an entry
 * into word and flags and lets ApplyRules make the candidates, with MeetsCondition deciding which
 * rules fit. HunspellForms drives this over the word list and asks the Hunspell library to confirm
 * each candidate. Words are handled as code points while rules are applied, so that one character
 * counts as one in strips and conditions, and become UTF-8 again on the way out.
 */
#include "mkdata/hunspell_forms.h"

#include "mkdata/utf8.h"
#include "platform/files.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <sstream>

namespace mkdata {

namespace {

// Gives an empty string when DecodeUtf8 has no result, so such a word makes no forms from
// non-empty conditions.
std::u32string Points(const std::string& text) {
    auto points = DecodeUtf8(text);
    return points ? std::u32string(points->begin(), points->end()) : std::u32string();
}

std::string Text(const std::u32string& points) {
    std::string out;
    for (char32_t c : points) AppendUtf8(out, c);
    return out;
}

// The word of a word-list entry and its flag text.
std::pair<std::string, std::string> SplitEntry(const std::string& line) {
    std::string word;
    std::size_t i = 0;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        // An escaped slash belongs to the word: "km\/h/S" gives the word "km/h" and the flags "S".
        if (c == '\\' && i + 1 < line.size() && line[i + 1] == '/') {
            word += '/';
            ++i;
            continue;
        }
        if (c == '/' || c == '\t' || c == ' ') break;
        word += c;
    }
    std::string flags;
    // The flags end at the first blank or tab, so further fields of the entry are not taken for
    // flags.
    if (i < line.size() && line[i] == '/') {
        const std::size_t end = line.find_first_of(" \t", i + 1);
        flags = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
    }
    return {word, flags};
}

} // namespace

// The pointer leads into Rules and holds only as long as Rules is not changed. A flag without a
// group gives null, which ApplyRules passes over.
const std::vector<AffixRules::Rule>* AffixRules::Of(const std::string& flag) const {
    for (const auto& [f, rules] : Rules)
        if (f == flag) return &rules;
    return nullptr;
}

AffixRules ReadAffixRules(const std::string& affText) {
    AffixRules out;
    std::istringstream in(affText);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream fields(line);
        std::string kind, flag;
        fields >> kind >> flag;
        if (kind == "FLAG") {
            // The flag kind must be known before the first rule with continuation flags, because
            // those are split as soon as their line is read.
            if (flag == "long") out.Flags = AffixRules::FlagKind::Long;
            if (flag == "num") out.Flags = AffixRules::FlagKind::Number;
            continue;
        }
        if (kind != "PFX" && kind != "SFX") continue;
        std::string second, third, fourth;
        fields >> second >> third >> fourth;
        // The header of a rule group: "SFX flag Y count"; a rule: "SFX flag strip add condition".
        if (fourth.empty() && (second == "Y" || second == "N")) {
            out.Rules.push_back({flag, {}});
            out.Rules.back().second.reserve(16);
            continue;
        }
        // A rule counts only directly within the group its flag opened; one with another flag, or
        // without an affix to add, is ignored.
        if (out.Rules.empty() || out.Rules.back().first != flag || third.empty()) continue;
        AffixRules::Rule r;
        r.Prefix = kind == "PFX";
        r.Strip = second == "0" ? std::u32string() : Points(second);
        std::string add = third;
        const std::size_t slash = add.find('/');
        if (slash != std::string::npos) {
            // "SFX S 0 en/Zf ." adds "en" and carries Zf on to the new form. The flags must be cut
            // off before the affix is compared with "0" or stored.
            r.Continuation = SplitFlags(add.substr(slash + 1), out.Flags);
            add.resize(slash);
        }
        r.Add = add == "0" ? std::u32string() : Points(add);
        r.Condition = fourth.empty() ? U"." : Points(fourth);
        out.Rules.back().second.push_back(std::move(r));
    }
    return out;
}

std::vector<std::string> SplitFlags(const std::string& flags, AffixRules::FlagKind kind) {
    std::vector<std::string> out;
    if (kind == AffixRules::FlagKind::Number) {
        std::istringstream in(flags);
        std::string n;
        while (std::getline(in, n, ','))
            if (!n.empty()) out.push_back(n);
        return out;
    }
    const std::u32string points = Points(flags);
    const std::size_t step = kind == AffixRules::FlagKind::Long ? 2 : 1;
    // With two-character flags a single character left at the end is dropped. Counting code points
    // keeps a non-ASCII flag whole.
    for (std::size_t i = 0; i + step <= points.size(); i += step) out.push_back(Text(points.substr(i, step)));
    return out;
}

// For a suffix, "[^aeiou]y" becomes two classes laid over the last two characters. "city" passes,
// since "t" is outside the negated set and "y" matches; "day" fails at "a".
bool MeetsCondition(const std::u32string& word, const std::u32string& condition, bool prefix) {
    // The condition as a list of character classes.
    struct Class {
        bool Any = false, Negated = false;
        std::u32string Chars;
    };
    std::vector<Class> classes;
    for (std::size_t i = 0; i < condition.size(); ++i) {
        Class c;
        if (condition[i] == U'.') {
            c.Any = true;
        } else if (condition[i] == U'[') {
            std::size_t end = condition.find(U']', i);
            // A bracket that is never closed makes the condition fail for every word.
            if (end == std::u32string::npos) return false;
            std::size_t from = i + 1;
            if (from < end && condition[from] == U'^') {
                c.Negated = true;
                ++from;
            }
            c.Chars = condition.substr(from, end - from);
            i = end;
        } else {
            c.Chars = condition.substr(i, 1);
        }
        classes.push_back(std::move(c));
    }
    // This also keeps the subtraction below from wrapping when the word is shorter than the
    // condition.
    if (classes.size() > word.size()) return false;
    const std::size_t offset = prefix ? 0 : word.size() - classes.size();
    for (std::size_t k = 0; k < classes.size(); ++k) {
        const Class& c = classes[k];
        if (c.Any) continue;
        const bool in = c.Chars.find(word[offset + k]) != std::u32string::npos;
        // A plain class fails when the character is not in it, a negated one when it is; both
        // cases are the one where the two values are equal.
        if (in == c.Negated) return false;
    }
    return true;
}

namespace {

// The forms of `word` that the rules of `flags` make, with the rules that made them.
void ApplyRules(const AffixRules& rules, const std::u32string& word, const std::vector<std::string>& flags,
                bool prefixes, std::vector<std::pair<std::u32string, const AffixRules::Rule*>>& out) {
    for (const std::string& flag : flags) {
        const auto* group = rules.Of(flag);
        if (!group) continue;
        for (const AffixRules::Rule& r : *group) {
            // The condition is tested on the word before anything is stripped, and rules of the
            // other direction are skipped even when they share the flag.
            if (r.Prefix != prefixes || !MeetsCondition(word, r.Condition, r.Prefix)) continue;
            // The strip can be longer than the condition, so its length needs its own check before
            // the subtractions below.
            if (r.Strip.size() > word.size()) continue;
            if (r.Prefix) {
                if (word.compare(0, r.Strip.size(), r.Strip) != 0) continue;
                out.emplace_back(r.Add + word.substr(r.Strip.size()), &r);
            } else {
                if (word.compare(word.size() - r.Strip.size(), r.Strip.size(), r.Strip) != 0) continue;
                // With strip "y" and affix "ies", "city" keeps "cit" and becomes "cities". The
                // stored pointer leads into `rules`, which must outlive `out`.
                out.emplace_back(word.substr(0, word.size() - r.Strip.size()) + r.Add, &r);
            }
        }
    }
}

} // namespace

std::vector<std::string> AffixedForms(const AffixRules& rules, const std::string& dicLine) {
    const auto [wordText, flagText] = SplitEntry(dicLine);
    const std::u32string word = Points(wordText);
    const std::vector<std::string> flags = SplitFlags(flagText, rules.Flags);
    std::vector<std::pair<std::u32string, const AffixRules::Rule*>> suffixed;
    ApplyRules(rules, word, flags, false, suffixed);
    // A suffix's continuation flags once more (twofold suffixes).
    const std::size_t single = suffixed.size();
    for (std::size_t i = 0; i < single; ++i)
        if (!suffixed[i].second->Continuation.empty())
            ApplyRules(rules, suffixed[i].first, suffixed[i].second->Continuation, false, suffixed);
    std::vector<std::string> out;
    for (const auto& [form, rule] : suffixed) {
        std::string text = Text(form);
        // Different rules can make the same form; only the first is kept, in the order made. Empty
        // forms are dropped here, and HunspellForms relies on that when it looks at the first and
        // last character.
        if (form != word && !text.empty() && std::find(out.begin(), out.end(), text) == out.end())
            out.push_back(std::move(text));
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> HunspellForms(const std::string& affPath, const std::string& dicPath) {
    const AffixRules rules = ReadAffixRules(wendra::ReadTextFile(affPath));
    Hunspell hunspell(affPath.c_str(), dicPath.c_str());
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in(wendra::ReadTextFile(dicPath));
    std::string line;
    std::getline(in, line); // the count
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string word = SplitEntry(line).first;
        // Blank lines have no word and are skipped.
        if (word.empty()) continue;
        for (const std::string& form : AffixedForms(rules, line)) {
            // A part of a compound ("Staubecken-", "-strahl") is no word to look up.
            if (form.front() == '-' || form.back() == '-') continue;
            const std::vector<std::string> stems = hunspell.stem(form);
            // The entry's own word must be among the stems, as Hunspell may give several for one
            // form. Duplicates are removed only within an entry, so a word listed twice can give
            // the same pair twice.
            if (std::find(stems.begin(), stems.end(), word) != stems.end()) out.emplace_back(form, word);
        }
    }
    return out;
}

} // namespace mkdata
