#include "mkdata/dutch_types.h"

#include <string_view>

namespace mkdata {

namespace {

bool IsVowel(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

bool AllLowerLetters(const std::string& w) {
    for (char c : w)
        if (c < 'a' || c > 'z') return false;
    return true;
}

// Vowels before position `end`, so that a suffix is known to follow a stem of its own.
bool HasVowelBefore(const std::string& w, std::size_t end) {
    for (std::size_t i = 0; i < end && i < w.size(); ++i)
        if (IsVowel(w[i])) return true;
    return false;
}

struct Ending {
    std::string_view Suffix;
    int Type;
    std::string_view GType;
};

// Nouns: the plural the ending takes. Type 10 = the regular -en plural, 11 = -s, 13 = -n;
// none of them with diminutives, which the ending does not decide.
constexpr Ending kNounEndings[] = {
    {"iteit", 10, "F"}, {"teit", 10, "F"}, {"ing", 10, ""},   {"isme", 13, "N"}, {"ist", 10, ""},
    {"schap", 10, ""},  {"nis", 10, ""},   {"ment", 10, ""},  {"iek", 10, ""},   {"ief", 10, ""},
    {"uur", 10, ""},    {"aar", 10, ""},   {"erij", 10, "F"}, {"tie", 11, "F"},  {"sie", 11, "F"},
};

// Weak loan verbs: the stressed -eren keeps its long vowel (organiseer, organiseerde).
constexpr std::string_view kVerbEndings[] = {"iseren", "yseren", "ificeren", "ineren", "uleren", "oleren", "uceren"};

} // namespace

std::optional<DutchClass> DutchClassOfForm(const std::string& word, bool noun) {
    if (word.size() < 4 || !AllLowerLetters(word)) return std::nullopt; // names, phrases, other letters
    if (!noun) {
        for (std::string_view e : kVerbEndings)
            if (word.ends_with(e) && HasVowelBefore(word, word.size() - e.size())) return DutchClass{40, ""};
        return std::nullopt;
    }
    for (const Ending& e : kNounEndings)
        if (word.ends_with(e.Suffix) && HasVowelBefore(word, word.size() - e.Suffix.size()))
            return DutchClass{e.Type, std::string(e.GType)};
    const std::size_t n = word.size();
    // A diminutive: a consonant before -je (meisje, boekje); het-words with -s.
    if (word.ends_with("je") && !IsVowel(word[n - 3])) return DutchClass{11, "N"};
    // An unstressed -er after a consonant in a word of two syllables or more (kamer, bakker).
    if (word.ends_with("er") && !IsVowel(word[n - 3]) && HasVowelBefore(word, n - 3)) return DutchClass{11, ""};
    return std::nullopt;
}

} // namespace mkdata
