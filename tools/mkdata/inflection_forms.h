#pragma once
// The irregular forms of English and French words, read off the Apertium morphological
// analysers (en-eo.automorf.bin, fr-eo.automorf.bin): each path of an analyser pairs a written
// form with its lemma and tags ("went" with "go<vblex><past>"). A word whose forms differ from
// what the program's own rules would make gets the irregular word class and a row in
// IrregularNouns or IrregVerbs, so that its table shows the true forms. French nouns that take
// "l'" get the lower-case gender codes.

#include "mkdata/apertium.h"
#include "mkdata/lexicon.h"

#include <map>
#include <string>
#include <vector>

namespace mkdata {

// The written forms of each analysis ("go<vblex><past>" -> {"went"}), in transducer order.
// Multi-word entries and joined analyses ("do<vbdo><pres>+not<adv>") are left out.
struct AnalyserForms {
    std::map<std::string, std::vector<std::string>> Forms;
    const std::vector<std::string>* Of(const std::string& analysis) const;
    bool Empty() const { return Forms.empty(); }
};
AnalyserForms ReadAnalyserForms(const std::vector<TransducerPath>& paths);

// The analysers of the installed packages ("" when not wanted).
struct AnalyserFiles {
    std::string English; // en-eo.automorf.bin
    std::string French;  // fr-eo.automorf.bin
    static AnalyserFiles Installed(const std::string& root = "/usr/share/apertium/");
};

// What one run changed, for the report.
struct InflectionCounts {
    int EnglishNouns = 0, EnglishVerbs = 0, FrenchNouns = 0, FrenchElided = 0;
};

// Marks the irregular English nouns (Type 9 or 19) and verbs (Type 46) and French nouns
// (Type 9) of `lex` with a KeyNo and adds their rows; curated classes and keys are kept.
InflectionCounts AddInflectionForms(Lexicon& lex, const AnalyserForms& english, const AnalyserForms& french);

// True when a French noun takes "l'": a vowel or a mute h first.
bool FrenchElides(const std::string& word);

} // namespace mkdata
