#pragma once
// The lookup service: a word in, the results out. It holds the dictionary set and the
// databases of one language pair and carries every rule of a lookup once: the standard
// spelling, the Dutch ij, the Esperanto table entry of a typed Esperanto word, the three modes,
// numbered homonyms, the retries in lower case and capitalised, place names, the user
// dictionaries, patterns, the base form of an inflected Esperanto word, the match without
// marks and Esperanto in the x-system and the h-system. The dictionary window, the
// command line, the export and the practice window call it; it draws nothing and types
// nothing, so it runs without a window, a text field or the glyph font.

#include "data/dictionary_lookups.h"
#include "data/dictionary_set.h"
#include "data/languages.h"
#include "lookup/base_forms.h"
#include "lookup/dict_tables.h"
#include "lookup/pattern_search.h"
#include "lookup/suggestions.h"
#include "script/char_num.h"
#include "script/letter_folding.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace wendra {

struct DataState;

enum class LookupOutcome {
    Found,
    NotFound,
    NoPatternMatch,
    // From Esperanto, nothing was found but the word has a base form (LookupOptions::
    // FollowBaseForm off): the caller looks up LookupAnswer::Word next.
    BaseFormPending,
};

// One result of a lookup.
struct LookupResult {
    // The Esperanto headword: from Esperanto the headword of the entry read (a numbered
    // homonym with its digit), else the headword the source word's entry points at.
    CharText Headword;
    // The translation line as stored (the transcription where the output script asks for it);
    // NotFoundMark() when the target lacks the headword. Into Esperanto: the source words.
    CharText Translation;
    // The .VO0 record the result was read from: of the source's files into Esperanto and
    // between languages, of the target's from Esperanto; 0 for a user dictionary's row and a
    // place name.
    std::int32_t Record = 0;
    int Homonym = 0; // 1 to 9 for a numbered homonym
    bool FromUserDict = false;
    bool PlaceName = false;
    // With LookupOptions::Details: whether the Esperanto table holds the headword (its entry
    // window opens), its number there, its word class, and the remark of each translation of
    // the line (split as SplitTranslations splits it, empty ones included).
    bool HasEntry = false;
    std::int64_t EntryNumber = 0;
    int Type = 0, SubType = 0;
    std::string PartOfSpeech;
    std::vector<std::string> Remarks;
};

// What a lookup gave.
struct LookupAnswer {
    LookupOutcome Outcome = LookupOutcome::NotFound;
    std::string Message; // the message to show when nothing was found, else empty
    CharText Typed;      // the word as it came in
    // The word looked up last: the typed one, its standard spelling, the word in lower case,
    // capitalised or with the other case of its first letter, or the base form.
    CharText Word;
    bool StandardSpelling = false; // Word is the standard spelling of Typed
    bool BaseForm = false;         // Word is the base form of an inflected Esperanto word
    bool Pattern = false;          // the word was a pattern
    // With LookupOptions::CountPatternMatches: the results the pattern has in all, shown or not.
    std::int64_t PatternTotal = 0;
    // Found only as another spelling of the typed word: in another letter case, without the
    // marks of its letters, or with its marks written out (the Esperanto x-system and
    // h-system). MatchedAs is the word found.
    bool Folded = false;
    CharText MatchedAs;
    // Found as the base form of an inflected word of another language (Häuser: Haus, houses:
    // house): the base form whose entries are shown, which is also Word; empty otherwise.
    CharText NationalBaseForm;
    // With LookupOptions::Suggest, when nothing was found: up to five words of the dictionary
    // near the typed one, nearest first.
    std::vector<CharText> Suggestions;
    // From Esperanto: the typed word's entry in the Esperanto table (0 when it has none), and
    // whether that entry has a description.
    std::int64_t InputEntry = 0;
    bool InputHasDescription = false;
    std::vector<LookupResult> Results;

    bool Found() const { return Outcome == LookupOutcome::Found; }
};

struct LookupOptions {
    bool Details = false;    // fill the details of each result
    bool InputEntry = false; // from Esperanto, seek the typed word's entry in the Esperanto table
    // Look the base form of an inflected Esperanto word up at once; otherwise the answer is
    // BaseFormPending with the base form as its Word.
    bool FollowBaseForm = true;
    // From Esperanto, a word with wildcards is matched against the target's headwords (the
    // dictionary window takes it as a word).
    bool EsperantoPatterns = true;
    PatternProgress Progress;         // called while a pattern scan runs; true stops it
    int PatternLimit = kMaxResults;   // the most results a pattern shows
    bool CountPatternMatches = false; // scan on past the limit to count the results (PatternTotal)
    // When nothing is found, fill LookupAnswer::Suggestions.
    bool Suggest = false;
};

inline constexpr const char* kMsgCannotTranslate = "Unable to translate this word into the destination language.";
inline constexpr const char* kMsgNoPatternMatch = "There were no words found with this pattern.";
inline constexpr const char* kMsgNoTranslations = "No translations found.";

// The output script chosen for the translations: the conversion of the translation lines it
// takes (0 none; the Latin letters of the first of the target's scripts that has them, the
// phonetic letters of Thai or Lao), given the scripts the target may be written in; the
// choice is kept in the flags, where the transcriptions follow it.
int ChooseOutputConversion(LookupFlags& flags, const ScriptFlags& targetScripts, int script);

// The standard spelling of `word` in an AltSpellings table (keyed by the word's text in
// `script`), or nullopt when the table does not hold it as a variant.
std::optional<CharText> StandardSpellingIn(Table& spellings, std::span<const CharNum> word,
                                           const std::string& languageCode, int script);
// The word as the dictionary of `languageCode` writes it: Dutch "ij" as its two letters, which
// typing and pasting make one.
CharText AsStoredWord(const std::string& languageCode, std::span<const CharNum> word);

class LookupService {
public:
    explicit LookupService(DataState& data) : data_(data) {}
    LookupService(const LookupService&) = delete;
    LookupService& operator=(const LookupService&) = delete;

    // Opens the databases and the dictionary file set of the session's SourceCode and
    // TargetCode (a TargetCode "ES" becomes the source code, as the set opens it). A failure
    // is raised as WendraError; `currentFile` names the file being opened for a report that
    // has no file of its own.
    void Open(std::string& currentFile);
    void Close();
    bool IsOpen() const { return open_; }

    // Looks a word (character numbers) up.
    LookupAnswer LookUp(std::span<const CharNum> word, const LookupOptions& options = {});
    // The characters of a word given as UTF-8 ("?" and "*" are the wildcards) in the source script.
    CharText WordOfUtf8(const std::string& utf8) const;
    // True when `word` is looked up by a pattern scan that the progress window should follow.
    bool IsPatternScan(std::span<const CharNum> word) const;
    // The details of a result (see LookupResult).
    void FillDetails(LookupResult& result);
    // Up to five headwords (from Esperanto) or index words (otherwise) of the open set nearest
    // to `word` by the edit distance weighted by the source keyboard's neighbouring keys, with
    // case and marks left out; none for an empty word or a pattern.
    std::vector<CharText> Suggestions(std::span<const CharNum> word);

    int SourceScript() const { return sourceScript_; }

    DictionarySet Set;
    DictTables Tables;

private:
    LookupAnswer LookUpEsperanto(std::span<const CharNum> word, const LookupOptions& options, int depth);
    LookupAnswer LookUpNational(std::span<const CharNum> word, const LookupOptions& options);
    LookupAnswer LookUpWritten(std::span<const CharNum> word, const LookupOptions& options);
    std::optional<CharText> EsperantoLettersOf(std::span<const CharNum> word, bool hSystem);
    void ApplyStandardSpelling(LookupAnswer& answer);
    void SeekInputEntry(LookupAnswer& answer);
    std::vector<LookupResult> EsperantoTranslations(std::span<const CharNum> word);
    std::vector<LookupResult> EsperantoPattern(std::span<const CharNum> word, const LookupOptions& options,
                                               CharText& matched);
    std::vector<LookupResult> SearchInMode(std::span<const CharNum> word, const LookupOptions& options,
                                           bool withUserDict, bool& noPatternMatch);
    LookupResult FromRow(ResultRow row) const;
    void Finish(LookupAnswer& answer, std::vector<LookupResult> results, bool noPatternMatch);
    void CheckFiles() const;
    const LetterFolding& Folding();
    void ReadFoldTable();
    CharNum Folded(CharNum c) const;
    std::optional<CharText> IndexWordFolded(std::span<const CharNum> word);
    std::vector<LookupResult> SearchBaseForms(std::span<const CharNum> word, const LookupOptions& options,
                                              CharText& base);
    const KeyboardLayout& Layout();

    DataState& data_;
    PlaceNameFiles places_; // the place-name set, kept open once a lookup needed it
    // The letter case and marks of the source script's letters, and each character number's
    // folded letter (small, without marks), made the first time a word is not found as typed.
    std::optional<LetterFolding> folding_;
    std::vector<CharNum> foldTable_;
    std::unique_ptr<BaseForms> baseForms_; // of the source language, made when first needed
    std::optional<KeyboardLayout> layout_; // of the source script, read when first needed
    bool open_ = false;
    bool spellings_ = false;        // the AltSpellings table holds rows
    std::int64_t patternTotal_ = 0; // the results of the last pattern scan in all
    int sourceScript_ = 0;
};

} // namespace wendra
