#pragma once
// Esperanto-X dictionaries derived through English (and, where its dictionaries exist, through
// French, whose Esperanto side comes from Apertium). The Esperanto-English lexicon is joined
// with FreeDict's English-X and X-English dictionaries, and a pair (Esperanto word, X word) is
// kept only when the sources confirm it from both sides (inverse consultation):
//   - two different English words of the Esperanto entry lead to the X word, or
//   - one English word leads there, the English-X and X-English dictionaries both give that
//     link, and the English word is not ambiguous on one side (it translates one Esperanto
//     word only, or it has one X word only); one dictionary's link suffices when the English
//     word is unambiguous on both sides, or when only one of the two dictionaries exists (with
//     a higher share),
// and the English words they share are most of the English words of each. A pair whose parts
// of speech disagree (where both give one) is rejected, and of the rest an Esperanto word keeps
// its best confirmed X word, which must not be better confirmed for another Esperanto word.
// The rule was tuned on French and Spanish against the Apertium pairs. Derived lines carry
// "via English" in their remarks; a curated entry of the language is never replaced.

#include "mkdata/char_map.h"
#include "mkdata/freedict_debris.h"
#include "mkdata/lexicon.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace mkdata {

// Parts of speech as far as the derivation compares them.
enum class PartOfSpeech : char { Unknown = 0, Noun, Verb, Adjective, Adverb };

// The class a FreeDict tag names ("n", "masc, n, sg", "vt", "adj"); Unknown when none.
PartOfSpeech PartOfSpeechOfTag(std::string_view tag);
// The class of an Esperanto word from its ending ("-o" noun, "-i" verb ...).
PartOfSpeech EsperantoPartOfSpeech(const std::string& headword);
// The class a Russian word's ending makes certain: the infinitives in -ть, -ться, -чь, -чься
// are verbs, the words in -ый adjectives; Unknown for any other word.
PartOfSpeech RussianPartOfSpeech(std::string_view word);

struct DictWord {
    std::string Word;
    PartOfSpeech Class = PartOfSpeech::Unknown;
    std::string Gender; // "M", "F", "N" from <masc>, <fem>, <neut>; else empty
    // The usage label of the link ("vulgar", "derogatory", "slang"): of the X word in an
    // English-X dictionary, of the article in an X-English one; else empty.
    std::string Mark = {};
};

// One FreeDict dictionary as headword -> translations (both without pronunciations, tags,
// notes and cross-references).
struct BilingualDict {
    std::string Name; // "freedict-eng-deu"
    std::unordered_map<std::string, std::vector<DictWord>> Entries;
    // The part of speech of each headword where its line gives one.
    std::unordered_map<std::string, DictWord> Heads;
    // Japanese: every written form of a headword line (kanji or kana) -> its romanised reading.
    std::unordered_map<std::string, std::string> Readings;
    std::size_t Articles = 0;
    std::size_t BadLines = 0;  // index lines that point outside the text or are not readable
    DebrisCounts Debris;       // example sentences, pronunciations and tags left out
    std::size_t Ligatures = 0; // words written with ĳ, stored with the letters ij
    std::size_t Marked = 0;    // words with a usage label (vulgar, derogatory, slang)
};

// How the headword of an article is taken.
enum class HeadwordForm {
    AsWritten,    // the line up to its pronunciation
    JapaneseKana, // the first form in kana, romanised (an article without one is left out)
};

// Gives the words of `dict` without a class the one `classOf` finds from their form.
void AddClassesFromForm(BilingualDict& dict, PartOfSpeech (*classOf)(std::string_view));

// Parses the articles of an index and its dict text.
BilingualDict ParseBilingualDict(std::string_view index, std::string_view dict, const std::string& name,
                                 HeadwordForm form = HeadwordForm::AsWritten);

// Reads `base`.index and `base`.dict.dz (or .dict), the glosses of a dictionary made from
// Wiktionary (WikDict) left out. A missing, damaged or empty file gives nullopt and a warning
// naming the file.
std::optional<BilingualDict> ReadBilingualDict(const std::string& base, std::string* warning,
                                               HeadwordForm form = HeadwordForm::AsWritten);

// Japanese in kana written as the program writes Japanese: the Kunrei syllables (si, tu, sya)
// with macrons on the long vowels (aa, uu, oo, ou and the long mark) and n' before a vowel or
// y. Empty when the text is not all kana or has a syllable the spelling does not write
// (the small vowels of loan words: "fa", "ti").
std::string RomaniseKana(std::string_view utf8);

// The English-Japanese dictionary written as the Japanese-English one reads its words: a
// translation in kana is romanised, one in kanji takes the reading of that form; one without a
// reading is left out.
BilingualDict WithJapaneseReadings(const BilingualDict& toJapanese, const BilingualDict& readings);

// The word begins with a capital letter (Latin, Greek or Cyrillic).
bool IsCapitalised(std::string_view word);
// The word begins with a small letter of a script with capitals (Latin, Greek or Cyrillic).
bool IsSmall(std::string_view word);

// How the case of the X words tells names from common words.
enum class NameCase {
    None,        // no capitals (Japanese in Latin letters): case says nothing
    NamesOnly,   // a name is capitalised, but so are common nouns (German)
    CommonSmall, // names are capitalised, common words are not
};

// The English key of a word: lower-case, without a leading "to " and surrounding blanks.
std::string EnglishKey(std::string_view word);
// The key of a word of another pivot language: lower-case, without surrounding blanks.
std::string PivotKey(std::string_view word);
using PivotKeyFunction = std::string (*)(std::string_view);

struct ConfirmationRule {
    int MinSenses = 2;               // English words that suffice alone
    bool SingleNeedsBothWays = true; // a single English word: both dictionaries give the link
    bool SingleNeedsUnambiguous = true;
    // ... except when the English word is unambiguous on both sides (it translates one
    // Esperanto word, and one dictionary gives it one X word): one dictionary's link suffices.
    bool OneWayWhenUnambiguous = true;
    bool CheckWordClass = true;
    // The X word is among the best of its Esperanto word (most English words in common), and
    // the Esperanto word among the best of the X word: it leads back to the same word.
    bool MutualBest = true;
    int MaxPerEntry = 1; // the best this many X words of an Esperanto word; 0 = all
    // The English words the two share, against all English words of either (Dice's
    // coefficient 2|E(eo) & E(x)| / (|E(eo)| + |E(x)|), E(x) counting only the English words
    // that Esperanto-English knows): a word with many other senses is only weakly confirmed
    // by one of them.
    double MinShare = 0.8;
    // With one dictionary only (English-X without X-English) no link can be given both ways: a
    // single English word then suffices when it is unambiguous, and the share must be higher.
    double OneWayMinShare = 0.9;
    // Where only capitalised pivot words of the dictionaries lead to an X word, a name (a
    // capitalised Esperanto word) pairs with it only when it is written with a capital (see
    // NamesClash); and where common words are written small, a common word not when it is.
    NameCase Case = NameCase::CommonSmall;
    // Where two Esperanto words reach the same X word equally well through the same pivot
    // words, the simple word wins over its compound ("papilio" over "papilikraŭlo", both
    // "butterfly"): the pivot word stands for a phrase ("butterfly stroke") in the compound,
    // and the X dictionaries translate it in its own sense.
    bool NarrowerWins = true;
};

struct DerivedPair {
    std::string Esperanto;
    DictWord X;
    std::vector<std::string> Via; // the English words that lead there
};

struct DerivationCounts {
    std::size_t Candidates = 0;
    std::size_t Kept = 0;
    std::size_t OneSense = 0;     // rejected: one English word, not confirmed or ambiguous
    std::size_t FewShared = 0;    // rejected: the two share too few of their English words
    std::size_t ClassDiffers = 0; // rejected: the parts of speech disagree
    std::size_t NotBest = 0;      // rejected: another pair of either word is better confirmed
    std::size_t NameClash = 0;    // rejected: a name with a common word
    std::size_t Narrower = 0;     // rejected: a compound whose X word its simple word takes
    std::size_t Unwritable = 0;   // dropped: a character of the X word has no number
    std::size_t Curated = 0;      // Esperanto entries left to the curated list
    std::size_t Earlier = 0;      // Esperanto entries already derived through an earlier pivot
};

// Whether pairing the capitalised `esperanto` (a name: Saturno) with `x` puts it with a
// common word: no word of `x` is capitalised, in a language that writes names with capitals.
// Acronyms, months and days, and words derived from names (-ano, -ismo) are not held to it.
bool NamesClash(NameCase rule, const std::string& esperanto, const std::string& x);
// Of two pairs that reach the same X word equally well through the same pivot words, whether
// `winner` keeps it and `loser` loses it: the loser's Esperanto word is a compound of the
// winner's and another root of `esperantoRoots` (see ConfirmationRule::NarrowerWins).
bool WinsOver(const DerivedPair& winner, const DerivedPair& loser,
              const std::unordered_set<std::string>& esperantoRoots);

// The pairs that `rule` keeps. `toX` is English-X, `fromX` X-English; either may be empty.
// The Esperanto-English lexicon is `english` (the "EN" language of the merged lexicon). Another
// pivot works the same way: its Esperanto lexicon, its dictionaries with X and its key.
std::vector<DerivedPair> DerivePairs(const LanguageLexicon& english, const BilingualDict* toX,
                                     const BilingualDict* fromX, const ConfirmationRule& rule,
                                     DerivationCounts* counts = nullptr, PivotKeyFunction key = EnglishKey);

// Precision and coverage of derived pairs against a reference translation of the same
// language: precision over the derived pairs whose Esperanto word and X word the reference
// has (a word it does not know cannot be judged), coverage
// over the reference pairs whose Esperanto word has an English translation. Words compare
// without case.
struct Measurement {
    std::size_t Judged = 0, Correct = 0;  // derived pairs with a reference entry, and right
    std::size_t Reference = 0, Found = 0; // reference pairs reachable, and derived
    double Precision() const { return Judged ? double(Correct) / double(Judged) : 0.0; }
    double Coverage() const { return Reference ? double(Found) / double(Reference) : 0.0; }
};
Measurement MeasurePairs(const std::vector<DerivedPair>& derived, const LanguageLexicon& reference,
                         const LanguageLexicon& english);

// The remark of a line derived through a pivot ("via English"), or confirmed by several
// ("via English and French").
std::string DerivedRemark(const std::string& pivotCode);
std::string DerivedRemark(const std::vector<std::string>& pivotCodes);
// Whether a translation was derived through a pivot (its remark says so).
bool IsDerived(const Translation& t);

// Adds derived pairs to `into`, with `remark` ("via English") in their remarks and the gender
// as GType. An Esperanto word that `into` already translates keeps its own translations, and
// an X word it already has gets no other Esperanto word. A word that cannot be written in the
// language's characters is dropped and counted.
void AddDerivedPairs(const std::vector<DerivedPair>& pairs, const CharMap& map, LanguageLexicon& into,
                     DerivationCounts& counts, const std::string& remark = "via English");

// The added pairs whose Esperanto word is a place also go into the place names of `lex`.
// Returns how many did.
std::size_t AddDerivedPlaceNames(const std::vector<DerivedPair>& pairs, const LanguageLexicon& into, Lexicon& lex);

// Drops the derived translations of a common (small) Esperanto word that are place names of
// the language (arkianĝelo is not Архангельск); returns how many.
std::size_t DropPlacesOfCommonWords(const Lexicon& lex, LanguageLexicon& into);

// A language derived through a pivot language from two FreeDict files. A language may be
// derived through several pivots; the earlier one in the list wins for an Esperanto word.
struct DerivedLanguage {
    std::string Code;     // "DU"
    std::string ToX;      // source of pivot-X ("" = none): a FreeDict base, or several joined by "+"
    std::string FromX;    // source of X-pivot ("" = none)
    bool Measure = false; // compared with the reference the lexicon has, not added
    HeadwordForm FromXHeadwords = HeadwordForm::AsWritten;
    std::string Pivot = "EN"; // the language the Esperanto words are joined through
    // The class of an X word from its form, for dictionaries that tag none; null = none.
    PartOfSpeech (*ClassOfForm)(std::string_view) = nullptr;
};
// How the case of the language's words tells names from common words.
NameCase NameCaseOf(const DerivedLanguage& d);

// Each `ToX` and `FromX` is a source text of ReadDictSource: German reads FreeDict and Richter's
// German-English file `transDeEn` as one dictionary.
std::vector<DerivedLanguage> DefaultDerivedLanguages(const std::string& dictdDir = "/usr/share/dictd/",
                                                     const std::string& transDeEn = "/usr/share/trans/de-en");

} // namespace mkdata
