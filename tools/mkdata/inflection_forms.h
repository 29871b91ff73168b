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

// The analysers and the English generator of the installed packages ("" when not wanted).
struct AnalyserFiles {
    std::string English;          // en-eo.automorf.bin
    std::string French;           // fr-eo.automorf.bin
    std::string EnglishGenerator; // eo-en.autogen.bin
    static AnalyserFiles Installed(const std::string& root = "/usr/share/apertium/");
};

// The analyses whose written forms the English words of `lex` need from the generator: the
// plural of each noun, the past, participles and third person of each verb.
std::vector<std::string> EnglishAnalysesWanted(const Lexicon& lex);

// The generator's answers as forms by analysis (one form each; unknown analyses left out).
AnalyserForms GeneratedForms(const std::vector<std::string>& analyses, const std::vector<std::string>& forms);

// What one run changed, for the report.
struct InflectionCounts {
    int EnglishNouns = 0, EnglishVerbs = 0, FrenchNouns = 0, FrenchElided = 0;
    int EnglishForms = 0; // translations that are themselves a form of another word: no table
    int FrenchMadeUp = 0; // analyser plurals no French word has ("atlass"): the rule stands
};

// Marks the irregular English nouns (Type 9 or 19) and verbs (Type 46) and French nouns
// (Type 9) of `lex` with a KeyNo and adds their rows; curated classes and keys are kept.
// `english` holds the English generator's forms (GeneratedForms), `englishAnalyser` the
// analyser's, which tell a word that is a form of another ("been", "went"): it loses its class,
// and so its table. A French word's forms are the analyser's where they differ from the rule
// and are no made-up plural.
InflectionCounts AddInflectionForms(Lexicon& lex, const AnalyserForms& english, const AnalyserForms& french,
                                    const AnalyserForms& englishAnalyser = {});

// Whether an analyser's plural of a French noun is made up by a paradigm rather than written:
// a final -s, -x or -z doubled ("atlass", "autobuss"), or -oux of a word outside bijou, caillou,
// chou, genou, hibou, joujou, pou ("bamboux").
bool FrenchPluralMadeUp(const std::string& word, const std::string& plural);

// True when a French noun takes "l'": a vowel or a mute h first.
bool FrenchElides(const std::string& word);

} // namespace mkdata
