#pragma once
// The stems folder of the installation, which gives the lookup the base forms of inflected
// words: per language a table of written forms and their lemmas (CODE.forms, sorted lines
// "form TAB lemma [TAB lemma ...]" in UTF-8), read off an Apertium analyser or made from a
// Hunspell dictionary cut down to the words of the language's dictionary. Only lemmas the
// dictionary holds are kept: a base form it lacks leads nowhere.

#include "mkdata/lexicon.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mkdata {

// A Hunspell dictionary of the system for a language of the installation.
struct HunspellDict {
    std::string Code; // "DU"
    std::string Aff, Dic;
};
// The dictionaries of the installed hunspell-* packages (those that are missing are left out).
std::vector<HunspellDict> InstalledHunspellDicts(const std::string& root = "/usr/share/hunspell/");

// The words of `code` in the lexicon.
std::set<std::string> NationalWords(const Lexicon& lex, const std::string& code);

// The written forms of an analyser with the lemmas in `words` they are forms of, other than
// themselves: Add each path of the analyser (input the written form, output the lemma and its
// tags); multi-word entries and joined analyses ("do<vbdo><pres>+not<adv>") are left out. The
// lemmas of a form go noun first, then adjective, then the rest, each in the order added.
class FormTable {
public:
    explicit FormTable(const std::set<std::string>& words) : words_(words) {}
    void Add(const std::string& written, const std::string& analysis);
    // Sorted lines "form TAB lemma [TAB lemma ...]".
    std::string Text() const;
    std::size_t Forms() const { return lemmas_.size(); }

private:
    const std::set<std::string>& words_;
    std::map<std::string, std::vector<std::pair<int, std::string>>> lemmas_; // (rank, lemma)
};

// An analyser of the system for a language of the installation.
struct StemAnalyser {
    std::string Code; // "EN"
    std::string Bin;  // its *.automorf.bin
};

// A Hunspell word list (.dic text) with only the entries whose word is in `words`, its count
// line made to match.
std::string HunspellSubset(const std::string& dicText, const std::set<std::string>& words);

// The encoding that an affix file names on its SET line ("UTF-8" when none).
std::string AffixEncoding(const std::string& affText);
// An affix file in UTF-8: converted from `encoding`, its SET line saying UTF-8. Throws
// MkdataError when the text is not in that encoding.
std::string AffixInUtf8(const std::string& affText, const std::string& encoding);
// A text converted from `encoding` to UTF-8; throws MkdataError when it cannot be.
std::string ToUtf8(const std::string& text, const std::string& encoding);

// Writes the stems folder under `outDir` (ending with '/') anew: the form tables of the
// analysers (read through lt-print) and of the Hunspell dictionaries, all at once. A source that
// cannot be read is left out with a warning.
void BuildStems(const std::string& outDir, const Lexicon& lex, const std::vector<StemAnalyser>& analysers,
                const std::vector<HunspellDict>& hunspell, const std::function<void(const std::string&)>& say,
                const std::function<void(const std::string&)>& warn);

} // namespace mkdata
