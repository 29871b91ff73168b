#pragma once
// Importer of the Apertium bilingual dictionaries (Esperanto with English, French, Spanish and
// Catalan). Their compiled transducers (*.autobil.bin) are dumped as text by lt-print and the
// word pairs are read off the transducer's paths.
//
// Enumerating every path explodes: regular-expression entries for acronyms and numbers loop
// and fan out. The walk therefore skips arcs into states that lie on a cycle, arcs labelled
// <re>, and character-class fans (many identity arcs of single letters or digits from one state
// to the same target), and it keeps only states from which a final state can still be reached.

#include "mkdata/lexicon.h"

#include <functional>
#include <optional>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mkdata {

// One path of the transducer: the input and output symbols joined, tags kept ("hundo<n>").
struct TransducerPath {
    std::string Input;
    std::string Output;
};

struct TransducerWalkStats {
    std::size_t States = 0;
    std::size_t Arcs = 0;
    std::size_t CycleArcs = 0;  // arcs into states on a cycle, skipped
    std::size_t RegexArcs = 0;  // arcs labelled <re>, skipped
    std::size_t FanArcs = 0;    // identity single-character arcs of a fan, skipped
    std::size_t DeadStates = 0; // states from which no final state can be reached
    std::size_t Paths = 0;
    bool Truncated = false; // the path limit was reached
};

// Identity arcs of single letters or digits from one state to one target: this many or more
// form a character-class fan.
inline constexpr int kFanThreshold = 5;

// Reads the text that `lt-print -H` writes (sections separated by "--"; arc lines
// "from TAB to TAB in TAB out TAB weight", final lines "state TAB weight"; "@0@" is the empty
// symbol and "@_SPACE_@" a blank) and returns the paths of every section. At most
// `maxPaths` paths are returned.
std::vector<TransducerPath> WalkTransducerText(std::string_view text, TransducerWalkStats* stats = nullptr,
                                               std::size_t maxPaths = 5'000'000);
// The same walk that keeps the character-class fans (an analyser's states share their endings,
// so that many letters lead to one state there) and hands each path's input and output to
// `visit` as it goes instead of keeping them: an analyser has millions.
void WalkTransducerPaths(std::string_view text,
                         const std::function<void(const std::string&, const std::string&)>& visit);

// A lemma and its tags: "take# over<vblex><sep>" gives "take over" and {"vblex", "sep"}. The "#"
// that marks the fixed part of a multi-word entry is removed; it also parts two words
// ("eau#de javel" is "eau de javel").
struct LemmaTags {
    std::string Lemma;
    std::vector<std::string> Tags;
    bool Has(std::string_view tag) const;
};
LemmaTags SplitLemma(std::string_view path);

// A lemma of the transfer rules rather than a word: "de_pri", "det__a", "prpers".
bool IsInternalLemma(const std::string& lemma);

// The pair files of the installation: the transducer path, the language code and whether
// Esperanto is the input side; the analyser of the national language, whose forms give the
// written feminine of a lemma, and the package the files come from.
struct ApertiumPair {
    std::string Code;           // "EN", "FR", "SP", "CA"
    std::string BinPath;        // the *.autobil.bin file
    bool EsperantoFirst;        // eo-en: Esperanto is the input side; fr-eo: the output side
    std::string MorphPath = {}; // the national language's *.automorf.bin; "" = lemmas as they are
    std::string Package = {};   // "apertium-eo-fr"
    // The generator of the national language; "" = the analyser turned round.
    std::string NationalGenerator = {};
};
std::vector<ApertiumPair> DefaultApertiumPairs(const std::string& root = "/usr/share/apertium/");

// Runs "lt-print -H file" without a shell and returns what it printed. Throws MkdataError
// when the program cannot be run or fails.
std::string RunLtPrint(const std::string& binPath);

// Word classes from Apertium tags. Esperanto: Type and SubType of the Esperanto table; the
// national languages: Type and GType of their translation tables (nullopt/empty when unknown).
struct WordClass {
    std::optional<int> Type;
    std::optional<int> SubType;
    std::string GType;
};
WordClass EsperantoClassFromTags(const LemmaTags& eo);
WordClass NationalClassFromTags(const std::string& code, const LemmaTags& word);

// A feminine pair held back until every source is read: the Esperanto base word, the national word and
// the analysis that gives its feminine form.
struct FeminineNoun {
    std::string Esperanto; // "patro"
    std::string Analysis;  // "mère<n><f><sg>"
    Translation Word;      // the national lemma as the pair gives it
};

// The pairs that AddApertiumPaths holds back for the generators, and the ones it drops.
struct ApertiumHeld {
    std::vector<FeminineNoun> Feminine;   // the feminine of their Esperanto noun
    std::vector<TransducerPath> Pronouns; // a personal pronoun written with the internal lemma
    // Dropped: a lemma of the transfer rules ("de_pri"), or a noun under a pronoun ("mi", a note).
    std::size_t InternalLemmas = 0;
    std::size_t CopiedNames = 0; // dropped: a name the same on both sides, no Esperanto form
};

// Adds the pairs of one transducer to the lexicon: translations of the Esperanto lemmas in
// `pair.Code`, and the Esperanto word classes where the lexicon has none yet. The pairs that
// name the feminine of their Esperanto noun and the personal pronouns go into `held` instead
// (dropped when null).
void AddApertiumPaths(const ApertiumPair& pair, const std::vector<TransducerPath>& paths, Lexicon& into,
                      ApertiumHeld* held = nullptr);

} // namespace mkdata
