#pragma once
// The inflected forms of a Hunspell dictionary's words: each word of its word list with the
// suffixes its flags allow (a suffix's own continuation flags once more), each form kept only
// where Hunspell itself gives the word as its stem. Prefixes are left out: they make other
// words (German un-, ver-, Dutch uit-), not forms of the word. Written into the form table of the stems folder, they
// spare the lookup a Hunspell of its own: the table answers at once, while a dictionary takes milliseconds to load.

#include <string>
#include <utility>
#include <vector>

namespace mkdata {

// The rules of an affix file (UTF-8) that make forms.
struct AffixRules {
    enum class FlagKind { Char, Long, Number };
    FlagKind Flags = FlagKind::Char;
    struct Rule {
        bool Prefix = false;
        std::u32string Strip, Add; // "0" read as empty
        std::vector<std::string> Continuation;
        std::u32string Condition; // "." and [...] as Hunspell reads them
    };
    // By flag.
    std::vector<std::pair<std::string, std::vector<Rule>>> Rules;
    const std::vector<Rule>* Of(const std::string& flag) const;
};
AffixRules ReadAffixRules(const std::string& affText);

// The flags of a word-list entry's flag text ("ZfC1" of a FLAG long file is Zf and C1).
std::vector<std::string> SplitFlags(const std::string& flags, AffixRules::FlagKind kind);

// Whether `word` meets an affix's condition: at its end for a suffix, at its start for a prefix.
bool MeetsCondition(const std::u32string& word, const std::u32string& condition, bool prefix);

// The forms that the suffix rules make of one entry of a word list ("huis/Zf"), the word itself
// left out.
std::vector<std::string> AffixedForms(const AffixRules& rules, const std::string& dicLine);

// (form, word) for every form of the entries of the word list that Hunspell, reading `affPath`
// and `dicPath`, gives the entry's word as a stem of; parts of compounds (a hyphen first or
// last) are left out.
std::vector<std::pair<std::string, std::string>> HunspellForms(const std::string& affPath, const std::string& dicPath);

} // namespace mkdata
