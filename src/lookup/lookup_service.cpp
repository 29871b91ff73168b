/*
 * Finds the results for one word by trying a strict reading first and looser ones only while
 * nothing has been found. LookUp passes the word to LookUpEsperanto or LookUpNational according to
 * the lookup mode; both collect rows from the dictionary set, turn them into results through
 * FromRow and mostly close the answer through Finish. Open has to run before a lookup, since it
 * sets the source script, the tables and the file set that the searches read. The letter folding,
 * fold table, base forms and keyboard layout are built on first need and dropped by Close, because
 * they belong to one source language.
 */
#include "lookup/lookup_service.h"

#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "data/pos_labels.h"
#include "lookup/internal/letters.h"
#include "lookup/lookup_rules.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "script/char_info.h"
#include "script/digraphs.h"
#include "script/display_codes.h"
#include "script/key_map.h"
#include "script/language_traits.h"
#include "script/letter_folding.h"
#include "script/unicode_text.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace wendra {

using lookup_internal::LettersOf;

namespace {

// Moves the table to its first row, so a caller must not count on the position it had before.
bool IsEmptyTable(Table& table) {
    table.MoveFirst();
    return table.Eof() || !table.HasCurrent();
}

// True when a word holds a wildcard ("?" or "*"): only then is it a pattern.
bool HasWildcard(std::span<const CharNum> word) {
    return std::any_of(word.begin(), word.end(),
                       [](CharNum c) { return c == kCharAnySingle || c == kCharAnySequence; });
}

// A word from Esperanto and its numbered homonyms fill at most nine lines.
constexpr int kMaxHomonymLines = 9;
// Base forms of base forms: -antajn gives -anta, then -i.
constexpr int kMaxBaseFormSteps = 3;

// Reads the homonym number from the last character alone: the first homonym digit gives 1, the
// next one 2, and a headword that ends in anything else gives 0, as does an empty one.
int HomonymOf(std::span<const CharNum> headword) {
    if (headword.empty()) return 0;
    const CharNum last = headword.back();
    return last >= kFirstHomonymDigit && last <= kLastHomonymDigit ? last - kFirstHomonymDigit + 1 : 0;
}

// The word must not be empty, because position 0 is written without a check. CaseVariant and the
// pattern search both see to that before they call.
CharText WithFirst(std::span<const CharNum> word, CharNum first) {
    CharText swapped(word.begin(), word.end());
    swapped[0] = first;
    return swapped;
}

// The other spellings of a word not found as typed, in the order they are tried: in lower
// case throughout, capitalised, and with the other case of its first letter only.
constexpr int kCaseVariants = 3;

// Kind 2 swaps only the first letter and leaves the rest as typed, which kinds 0 and 1 do not:
// ESPERANTO gives esperanto, Esperanto and then eSPERANTO. It is nullopt when the first character
// has no other case.
std::optional<CharText> CaseVariant(const LetterFolding& folding, std::span<const CharNum> word, int kind) {
    if (word.empty()) return std::nullopt;
    if (kind == 0) return folding.SmallWord(word);
    if (kind == 1) return folding.CapitalisedWord(word);
    const CharNum first = word[0], small = folding.Small(first), capital = folding.Capital(first);
    if (small != first) return WithFirst(word, small);
    if (capital != first) return WithFirst(word, capital);
    return std::nullopt;
}

// The kinds of CaseVariant that give a spelling of their own, none the word itself.
std::vector<int> CaseVariantKinds(const LetterFolding& folding, std::span<const CharNum> word) {
    std::vector<int> kinds;
    // The word itself counts as seen from the start, so a variant equal to it is dropped. For
    // haus, kind 0 gives haus again, kind 1 gives Haus and kind 2 repeats Haus, which leaves only
    // kind 1. Callers can therefore dereference CaseVariant for a returned kind, and no spelling
    // is searched twice.
    std::vector<CharText> seen{CharText(word.begin(), word.end())};
    for (int kind = 0; kind < kCaseVariants; ++kind) {
        std::optional<CharText> v = CaseVariant(folding, word, kind);
        if (!v || std::find(seen.begin(), seen.end(), *v) != seen.end()) continue;
        seen.push_back(std::move(*v));
        kinds.push_back(kind);
    }
    return kinds;
}

// The Esperanto letters with a circumflex or a breve and the letter they are written with.
struct MarkedLetter {
    char Plain;
    const char* Small;
    const char* Capital;
};
constexpr MarkedLetter kMarkedLetters[] = {
    {'c', "\u0109", "\u0108"}, {'g', "\u011D", "\u011C"}, {'h', "\u0125", "\u0124"},
    {'j', "\u0135", "\u0134"}, {'s', "\u015D", "\u015C"}, {'u', "\u016D", "\u016C"},
};

// An Esperanto word written in the x-system (cx for the c with a circumflex, ux for the u
// with a breve) or the h-system (ch, gh, hh, jh, sh) in its own letters; nullopt when it has
// no such pair.
std::optional<std::string> WithEsperantoLetters(const std::string& text, bool hSystem) {
    // Works on the bytes of UTF-8 text. The plain letters, x and h are all ASCII, and no byte of a
    // longer UTF-8 character falls in that range, so other letters are copied through unharmed.
    std::string out;
    bool changed = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        // At the last byte this is 0, which is neither x nor h, so a final c or s stays as it is.
        const char next = i + 1 < text.size() ? text[i + 1] : 0;
        const MarkedLetter* letter = nullptr;
        for (const MarkedLetter& m : kMarkedLetters)
            if (m.Plain == lower) letter = &m;
        // The h-system has no pair for u, so "uh" stays two letters there while "ux" becomes one
        // in the x-system. The second letter may have either case.
        const bool pair =
            letter && (hSystem ? letter->Plain != 'u' && (next == 'h' || next == 'H') : next == 'x' || next == 'X');
        if (!pair) {
            out.push_back(c);
            continue;
        }
        // The case comes from the first letter of the pair alone: cx gives the small letter, Cx
        // and CX both give the capital.
        out += c == lower ? letter->Small : letter->Capital;
        changed = true;
        // Steps over the x or h, which is part of the pair and must not be copied as a letter.
        ++i;
    }
    if (!changed) return std::nullopt;
    return out;
}

} // namespace

// Sets both output flags on every call, also when it returns 0, so a choice made earlier cannot
// linger in them.
int ChooseOutputConversion(LookupFlags& flags, const ScriptFlags& targetScripts, int script) {
    auto enabled = [&](int s) { return targetScripts[static_cast<std::size_t>(s)]; };
    int conversion = 0;
    if (script == kScriptLatin) {
        // The order is the priority, as the loop stops at the first enabled script: a target with
        // both Cyrillic and Greek gets 2, not 5.
        const std::pair<int, int> kLatin[] = {{kScriptIrish, 1}, {kScriptCyrillic, 2}, {kScriptThai, 3},
                                              {kScriptGreek, 5}, {kScriptLao, 6},      {kScriptArabic, -1}};
        for (auto [s, c] : kLatin) {
            if (enabled(s)) {
                conversion = c;
                break;
            }
        }
    } else if (script == kScriptPhonetic) {
        // Thai goes before Lao when the target has both.
        conversion = enabled(kScriptThai) ? 4 : (enabled(kScriptLao) ? 7 : 0);
    }
    flags.UitvLatijns = script == kScriptLatin;
    flags.UitvPhonetic = script == kScriptPhonetic;
    return conversion;
}

void LookupService::Open(std::string& currentFile) {
    Close();
    DataState& p = data_;
    // Cleared before any file is opened, so an Open that throws does not leave the user
    // dictionaries of the previous pair marked as open.
    p.Lookup.SourceUserDictOpen = false;
    p.Lookup.TargetUserDictOpen = false;
    // Has to be set before any lookup: WordOfUtf8, the letter folding, the standard spellings and
    // the key map all depend on it.
    sourceScript_ = PrimaryScript(p.S.SourceCode);
    OpenLookupDatabases(p, Tables, currentFile);
    OpenDictionarySet(p, Set, false);
    // The set borrows pointers to tables that the service owns, and gets null for a table that is
    // not open. They stay valid only as long as Tables keeps these tables open, which is why Close
    // empties them.
    Set.Tables.Ambig = Tables.Ambig.IsOpen() ? &Tables.Ambig : nullptr;
    OpenTargetDatabases(p, Tables, currentFile);
    Set.Tables.SourceUserDict = Tables.SourceUserDict.IsOpen() ? &Tables.SourceUserDict : nullptr;
    Set.Tables.TargetUserDict = Tables.TargetUserDict.IsOpen() ? &Tables.TargetUserDict : nullptr;
    // Most languages have no spellings of their own: their lookups need no seek for one.
    spellings_ = Tables.AltSpellings.IsOpen() && !IsEmptyTable(Tables.AltSpellings);
    // Set last, so that IsOpen stays false when one of the steps above throws.
    open_ = true;
}

void LookupService::Close() {
    Set.Close();
    Tables.Close();
    // Drops the borrowed pointers to the tables just closed.
    Set.Tables = {};
    places_ = {};
    // An empty fold table is the sign for IndexWordFolded and Suggestions to build it again, now
    // for the script of the next pair.
    foldTable_.clear();
    folding_.reset();
    baseForms_.reset();
    layout_.reset();
    open_ = false;
}

CharText LookupService::WordOfUtf8(const std::string& utf8) const {
    // Read in the source language's script, as the field takes typed letters (Irish letters
    // have numbers of their own).
    ScriptState& script = data_.Script;
    // The current script is shared session state, not a member of the service, so it is changed
    // even by this const method and has to be put back before returning.
    const int before = script.CurrentScript;
    script.CurrentScript = sourceScript_;
    CharText chars;
    std::size_t start = 0;
    // Runs one step past the end, so that the letters after the last wildcard are converted too.
    // For "a*b" the star at 1 flushes "a" and adds the wildcard, and the step at 3 flushes "b".
    for (std::size_t i = 0; i <= utf8.size(); ++i) {
        if (i < utf8.size() && utf8[i] != '?' && utf8[i] != '*') continue;
        // Two wildcards in a row, or one at the start, leave no letters between them and convert
        // nothing.
        if (i > start) {
            const CharText part = NumbersOfUtf8(data_.Script, utf8.substr(start, i - start));
            chars.insert(chars.end(), part.begin(), part.end());
        }
        if (i < utf8.size()) chars.push_back(utf8[i] == '?' ? kCharAnySingle : kCharAnySequence);
        start = i + 1;
    }
    script.CurrentScript = before;
    return chars;
}

// Only the mode into Esperanto counts here, although LookUpEsperanto can scan for patterns as
// well.
bool LookupService::IsPatternScan(std::span<const CharNum> word) const {
    return data_.Lookup.LookupMode == kLookupIntoEsperanto && HasWildcard(word);
}

// Tries the x-system before the h-system and keeps the first reading that gives anything but
// NotFound, so a pending base form counts as a hit. Each system is applied to the word as typed,
// not to the result of the other.
LookupAnswer LookupService::LookUp(std::span<const CharNum> word, const LookupOptions& options) {
    LookupAnswer answer = LookUpWritten(word, options);
    // An Esperanto word not found as typed may be written with the x-system or the h-system.
    if (answer.Outcome == LookupOutcome::NotFound && data_.S.SourceCode == kEsperantoCode && !HasWildcard(word)) {
        for (bool hSystem : {false, true}) {
            const std::optional<CharText> letters = EsperantoLettersOf(word, hSystem);
            if (!letters) continue;
            LookupAnswer written = LookUpWritten(*letters, options);
            if (written.Outcome == LookupOutcome::NotFound) continue;
            written.Folded = true;
            // MatchedAs is already filled when the converted word was itself found only in another
            // letter case; that spelling is the one found and is kept.
            if (written.MatchedAs.empty()) written.MatchedAs = *letters;
            answer = std::move(written);
            break;
        }
    }
    // Set here, from the word that came in, because the retries and base forms above build answers
    // of their own that do not know it.
    answer.Typed.assign(word.begin(), word.end());
    // A pattern without matches has the outcome NoPatternMatch and so gets no suggestions.
    if (options.Suggest && answer.Outcome == LookupOutcome::NotFound) answer.Suggestions = Suggestions(word);
    // Comes last, so that it also covers the files read for the suggestions; when it throws, the
    // whole answer is discarded.
    CheckFiles();
    return answer;
}

LookupAnswer LookupService::LookUpWritten(std::span<const CharNum> word, const LookupOptions& options) {
    if (data_.Lookup.LookupMode == kLookupFromEsperanto) return LookUpEsperanto(word, options, 0);
    return LookUpNational(word, options);
}

// Goes through UTF-8 and back, since the pairs are recognised in text and not in character
// numbers.
std::optional<CharText> LookupService::EsperantoLettersOf(std::span<const CharNum> word, bool hSystem) {
    const std::optional<std::string> text = WithEsperantoLetters(Utf8Of(data_.Script, word), hSystem);
    if (!text) return std::nullopt;
    return WordOfUtf8(*text);
}

// A dictionary file cut short by another program while it was read: what the lookup found
// cannot be trusted, and the files stay damaged until the set is opened again.
void LookupService::CheckFiles() const {
    // A null pointer means that no file of the set was found damaged.
    if (const ByteFile* damaged = Set.DamagedFile())
        throw WendraError(kErrDeviceIo, damaged->Path(),
                          "The file " + damaged->Path() +
                              " was changed by another program while it was read; open the dictionary again.");
}

// Seeks the word's text as an exact key. A closed table, an empty word or a word without text
// gives nullopt without a seek, and a table that lacks the field counts as one without the
// spelling; other errors go on to the caller.
std::optional<CharText> StandardSpellingIn(Table& spellings, std::span<const CharNum> word,
                                           const std::string& languageCode, int script) {
    if (!spellings.IsOpen() || word.empty()) return std::nullopt;
    const std::string key = NumbersToText(word, script);
    if (key.empty()) return std::nullopt;
    try {
        spellings.Seek("=", FieldValue(key));
        if (spellings.NoMatch() || !spellings.HasCurrent()) return std::nullopt;
        return StandardSpellingChars(spellings.Field(db::kStandaardSpelling).Text(), languageCode, script);
    } catch (const WendraError& e) {
        if (e.Number() != kErrMissingField) throw;
    }
    return std::nullopt;
}

CharText AsStoredWord(const std::string& languageCode, std::span<const CharNum> word) {
    if (TraitsOf(languageCode).JoinsIJ) return WithIJLetters(word);
    return CharText(word.begin(), word.end());
}

// Replaces the word in the answer, so what follows in a lookup searches for the standard spelling
// and no longer for the typed one.
void LookupService::ApplyStandardSpelling(LookupAnswer& answer) {
    if (!spellings_) return;
    if (auto standard = StandardSpellingIn(Tables.AltSpellings, answer.Word, data_.S.SourceCode, sourceScript_)) {
        answer.Word = std::move(*standard);
        answer.StandardSpelling = true;
    }
}

void LookupService::SeekInputEntry(LookupAnswer& answer) {
    try {
        if (!SeekEsperantoEntry(Tables.EspTable, LettersOf(answer.Word))) return;
        // Stored before the description is looked at, so the entry number stays when that field is
        // missing from the table.
        answer.InputEntry = Tables.EspTable.Field(db::kNummer).AsLong();
        answer.InputHasDescription = !Tables.EspTable.Field(db::kDescr).IsNull();
    } catch (const WendraError& e) {
        if (e.Number() != kErrMissingField) throw;
    }
}

// The homonym number has to be read before the headword is moved out of the row. Record 0 marks a
// row of a user dictionary; callers that fill in place names set the flags themselves.
LookupResult LookupService::FromRow(ResultRow row) const {
    LookupResult r;
    r.Homonym = HomonymOf(row.Headword);
    r.Headword = std::move(row.Headword);
    r.Translation = std::move(row.Translation);
    r.Record = row.Record;
    r.FromUserDict = row.Record == 0;
    return r;
}

// The translations of an Esperanto word: its entry in the target's files, the target user
// dictionary's translation, and, where the entries may hold them, its numbered homonyms.
std::vector<LookupResult> LookupService::EsperantoTranslations(std::span<const CharNum> word) {
    std::vector<LookupResult> results;
    const std::optional<ResultRow> own = LookupEsperantoWord(data_.Lookup, Set, word);
    // Copies the row instead of moving it, because its record number is needed again below.
    if (own) results.push_back(FromRow(*own));
    if (auto line = UserDictTranslation(Set, word)) {
        LookupResult r;
        r.Headword.assign(word.begin(), word.end());
        r.Translation = std::move(*line);
        r.FromUserDict = true;
        results.push_back(std::move(r));
    }
    // The numbered homonyms cost up to nine further lookups, so they are tried only when exactly
    // one line was found and both checks of the set allow for more. When that line came from the
    // user dictionary alone there is no entry to check, and only the second check decides.
    if (results.size() == 1 && (!own || EntriesMayContinue(Set, own->Record, word)) && HomonymsMayExist(Set, word)) {
        // The size test counts the unnumbered line too, so the list never grows beyond nine lines.
        // A missing digit does not end the loop: later ones are still tried.
        for (CharNum d = kFirstHomonymDigit; d <= kLastHomonymDigit && results.size() < kMaxHomonymLines; ++d) {
            CharText numbered(word.begin(), word.end());
            numbered.push_back(d);
            if (auto row = LookupEsperantoWord(data_.Lookup, Set, numbered)) results.push_back(FromRow(*row));
        }
    }
    return results;
}

// The word must not be empty, since its first character is read below; LookUpEsperanto has turned
// empty words away by then. `matched` receives the pattern that was used, which is the typed one
// unless only the swapped first letter gave rows.
std::vector<LookupResult> LookupService::EsperantoPattern(std::span<const CharNum> word, const LookupOptions& options,
                                                          CharText& matched) {
    const bool transcription = TranscriptionUsed(data_.Lookup, Set);
    matched.assign(word.begin(), word.end());
    // The total is written straight into the member, from which Finish takes it. A second scan
    // uses the same limit and the same counter.
    const PatternScanLimit limit{options.PatternLimit, options.CountPatternMatches ? &patternTotal_ : nullptr};
    ResultRows rows = PatternSearchHeadwords(Set, word, transcription, options.Progress, limit);
    if (rows.empty()) {
        if (auto other = OtherCase(word[0])) {
            const CharText swapped = WithFirst(word, *other);
            rows = PatternSearchHeadwords(Set, swapped, transcription, options.Progress, limit);
            if (!rows.empty()) matched = swapped;
        }
    }
    std::vector<LookupResult> results;
    results.reserve(rows.size());
    for (ResultRow& row : rows) results.push_back(FromRow(std::move(row)));
    return results;
}

// `depth` counts the base forms followed so far: 0 for the typed word, and one more for each step,
// up to kMaxBaseFormSteps. It keeps a chain of base forms from going on without end.
LookupAnswer LookupService::LookUpEsperanto(std::span<const CharNum> word, const LookupOptions& options, int depth) {
    LookupAnswer answer;
    answer.Word.assign(word.begin(), word.end());
    if (word.empty()) {
        answer.Message = kMsgCannotTranslate;
        return answer;
    }
    if (options.EsperantoPatterns && HasWildcard(word)) {
        answer.Pattern = true;
        std::vector<LookupResult> results = EsperantoPattern(word, options, answer.Word);
        // The last argument matters only when the list is empty: a pattern then reports that
        // nothing fits it, not that the word is unknown.
        Finish(answer, std::move(results), true);
        return answer;
    }
    ApplyStandardSpelling(answer);
    if (options.InputEntry) SeekInputEntry(answer);
    std::vector<LookupResult> results = EsperantoTranslations(answer.Word);
    if (results.empty()) {
        // The word in another letter case, then the place names.
        const LetterFolding& folding = Folding();
        // Stops at the first spelling that gives an entry. Only the target's entries are tried
        // here, without the user dictionary or the numbered homonyms.
        for (int kind : CaseVariantKinds(folding, answer.Word)) {
            const CharText variant = *CaseVariant(folding, answer.Word, kind);
            if (auto row = LookupEsperantoWord(data_.Lookup, Set, variant)) {
                results.push_back(FromRow(*row));
                answer.Folded = true;
                answer.MatchedAs = variant;
                break;
            }
        }
        if (results.empty()) {
            // Place names come after the letter cases, so an ordinary entry in another case wins
            // over a place name.
            if (auto text = LookupEsperantoPlaceName(data_.Lookup, data_.S.DataDir, answer.Word, &places_)) {
                LookupResult r;
                r.Headword = answer.Word;
                r.Translation = std::move(*text);
                r.PlaceName = true;
                results.push_back(std::move(r));
            }
        }
    }
    if (!results.empty()) {
        Finish(answer, std::move(results), false);
        return answer;
    }
    // Reached only when the word itself gave nothing. With FollowBaseForm off, a single step is
    // taken and the caller has to look up the returned word.
    if (auto base = EsperantoBaseForm(answer.Word); base && depth < kMaxBaseFormSteps) {
        if (!options.FollowBaseForm) {
            answer.Word = std::move(*base);
            answer.BaseForm = true;
            answer.Outcome = LookupOutcome::BaseFormPending;
            return answer;
        }
        // The answer for the base form replaces this one as a whole, with its own word, input
        // entry and outcome, even when it found nothing either.
        LookupAnswer fromBase = LookUpEsperanto(*base, options, depth + 1);
        fromBase.BaseForm = true;
        return fromBase;
    }
    answer.Outcome = LookupOutcome::NotFound;
    answer.Message = kMsgNoTranslations;
    return answer;
}

// `withUserDict` matters only for a plain word into Esperanto. `noPatternMatch` is reset on each
// call and becomes true only for a pattern without rows, so an empty list with false means a word
// that was not found.
std::vector<LookupResult> LookupService::SearchInMode(std::span<const CharNum> word, const LookupOptions& options,
                                                      bool withUserDict, bool& noPatternMatch) {
    LookupFlags& flags = data_.Lookup;
    ResultRows rows;
    noPatternMatch = false;
    if (flags.LookupMode == kLookupIntoEsperanto) {
        if (HasWildcard(word)) {
            // Cleared before each scan, so that a break of an earlier one does not carry over.
            flags.PatternBreak = false;
            rows = PatternSearch(Set, word, options.Progress,
                                 {options.PatternLimit, options.CountPatternMatches ? &patternTotal_ : nullptr});
            noPatternMatch = rows.empty();
        } else {
            rows = LookupNationalWord(flags, Set, word);
            if (withUserDict && flags.SourceUserDictOpen) AddUserDictMatches(flags, Set, word, rows);
        }
    } else {
        // This branch has no pattern scan: a word with wildcards is passed on like any other.
        rows = LookupViaEsperanto(flags, Set, word);
    }
    std::vector<LookupResult> results;
    results.reserve(rows.size());
    for (ResultRow& row : rows) {
        LookupResult r = FromRow(std::move(row));
        // Between languages a headword that the target lacks may be a place name.
        if (flags.LookupMode == kLookupBetweenLanguages && IsNotFoundMark(r.Translation)) {
            if (auto text = LookupEsperantoPlaceName(flags, data_.S.DataDir, r.Headword, &places_)) {
                r.Translation = std::move(*text);
                r.PlaceName = true;
            }
        }
        results.push_back(std::move(r));
    }
    return results;
}

// Goes from the strictest match to the loosest: the word as stored, other letter cases, place
// names, the match without marks and last the base forms. Each step runs only while the results
// are empty, and patterns skip the last two.
LookupAnswer LookupService::LookUpNational(std::span<const CharNum> typed, const LookupOptions& options) {
    LookupAnswer answer;
    answer.Word.assign(typed.begin(), typed.end());
    if (typed.empty()) {
        answer.Message = kMsgCannotTranslate;
        return answer;
    }
    ApplyStandardSpelling(answer);
    answer.Pattern = HasWildcard(answer.Word);
    // Two forms are kept side by side: `word`, with the Dutch ij as two letters, is what the
    // searches use, while the answer keeps its own form.
    const CharText word = AsStoredWord(data_.S.SourceCode, answer.Word);
    bool noPatternMatch = false;
    std::vector<LookupResult> results = SearchInMode(word, options, true, noPatternMatch);
    // Not found, or a pattern that nothing fits: tried in another letter case.
    if (results.empty()) {
        const LetterFolding& folding = Folding();
        const std::vector<int> kinds = CaseVariantKinds(folding, word);
        bool variantNoMatch = false;
        for (int kind : kinds) {
            // The user dictionary is left out for the other letter cases.
            results = SearchInMode(*CaseVariant(folding, word, kind), options, false, variantNoMatch);
            if (results.empty()) continue;
            // The same kind is applied to the answer's own form, so that the word shown keeps its
            // ij as it was while changing case like the one searched.
            answer.Word = *CaseVariant(folding, answer.Word, kind);
            answer.Folded = !answer.Pattern;
            if (answer.Folded) answer.MatchedAs = answer.Word;
            // The first search may have set this for a pattern; it no longer holds once a variant
            // of the pattern has matched.
            noPatternMatch = false;
            break;
        }
        if (results.empty() && !kinds.empty()) {
            // After a pattern that fits nothing, variantNoMatch is true and the place names are
            // skipped, so the message about the pattern stays.
            if (!variantNoMatch && data_.Lookup.LookupMode == kLookupIntoEsperanto) {
                noPatternMatch = false;
                for (ResultRow& row : LookupPlaceName(data_.Lookup, data_.S.DataDir, word, &places_)) {
                    LookupResult r = FromRow(std::move(row));
                    r.Record = 0; // a record of the place-name set, not of the source's files
                    r.PlaceName = true;
                    r.FromUserDict = false;
                    results.push_back(std::move(r));
                }
            }
        }
    }
    // Still nothing: the index word that the word matches with the marks of both left out.
    if (results.empty() && !answer.Pattern) {
        if (std::optional<CharText> stored = IndexWordFolded(word)) {
            bool unused = false;
            results = SearchInMode(*stored, options, true, unused);
            if (!results.empty()) {
                // Copied here and moved only in the last assignment, since both members need the
                // word.
                answer.Word = *stored;
                answer.Folded = true;
                answer.MatchedAs = std::move(*stored);
            }
        }
    }
    // Then an inflected word: its base forms.
    if (results.empty() && !answer.Pattern) {
        CharText base;
        // `base` is filled only when a base form gave results, so it is read only after that test.
        results = SearchBaseForms(word, options, base);
        if (!results.empty()) {
            answer.Word = base;
            answer.NationalBaseForm = std::move(base);
        }
    }
    Finish(answer, std::move(results), noPatternMatch);
    return answer;
}

const LetterFolding& LookupService::Folding() {
    if (!folding_) folding_.emplace(data_.Script, sourceScript_);
    return *folding_;
}

void LookupService::ReadFoldTable() {
    const LetterFolding& folding = Folding();
    // One entry for each of the 65,536 values of 16 bits, so the unsigned index used by Folded
    // cannot fall outside the table.
    foldTable_.resize(std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1);
    for (std::size_t i = 0; i < foldTable_.size(); ++i)
        foldTable_[i] = folding.Bare(static_cast<CharNum>(static_cast<std::uint16_t>(i)));
}

// The table must have been filled first; the callers run ReadFoldTable when it is empty.
CharNum LookupService::Folded(CharNum c) const { return foldTable_[static_cast<std::uint16_t>(c)]; }

// Reads the index from its first record, as the index is not ordered by folded letters, and so
// takes time in proportion to its size. It is therefore left until the direct searches have
// failed.
std::optional<CharText> LookupService::IndexWordFolded(std::span<const CharNum> word) {
    if (foldTable_.empty()) ReadFoldTable();
    const LanguageFiles& files = Set.Source;
    if (!files.ES0 || !files.ES1 || word.empty()) return std::nullopt;
    CharText target(word.begin(), word.end());
    for (CharNum& c : target) c = Folded(c);
    // The first index word, in index order, that folds to the same letters; letters fold one
    // to one, so only words of the same length are read.
    try {
        const std::int64_t last = RecordCountOf(*files.ES0, kIndexRecordLength);
        for (std::int64_t rec = 1; rec <= last; ++rec) {
            const IndexRecord w = ReadIndexRecord(*files.ES0, rec);
            // The length stands in the index record, so words of another length are passed over
            // without reading their text.
            if (w.WordLen != static_cast<int>(target.size())) continue;
            const std::span<const std::uint8_t> stored = ReadStoredText(*files.ES1, w.WordPos, w.WordLen);
            bool same = true;
            // A stored character takes two bytes, the low one first: bytes 0x09 and 0x01 give
            // 0x0109, which is 265. The loop ends at the first letter that differs.
            for (std::size_t i = 0; same && i < target.size(); ++i)
                same = Folded(static_cast<CharNum>(stored[2 * i] | (stored[2 * i + 1] << 8))) == target[i];
            if (!same) continue;
            CharText found = StoredToNumbers(stored);
            // The word exactly as searched has already given nothing, so finding it here is no new
            // spelling to try.
            if (std::equal(word.begin(), word.end(), found.begin(), found.end())) return std::nullopt;
            return found;
        }
    } catch (const WendraError& e) {
        // A damaged record ends the search with nothing found.
        if (e.Number() != kErrInputPastEnd) throw;
    }
    return std::nullopt;
}

// Tries the base forms in the order given, those of the word as typed before those of its small
// letters, and returns the results of the first one that has any.
std::vector<LookupResult> LookupService::SearchBaseForms(std::span<const CharNum> word, const LookupOptions& options,
                                                         CharText& base) {
    if (!baseForms_) baseForms_ = std::make_unique<BaseForms>(data_.S.DataDir, data_.S.SourceCode);
    // The tables of the analysers hold small letters: a capitalised word is tried in them too.
    std::vector<std::string> bases = baseForms_->Of(Utf8Of(data_.Script, word));
    const CharText lower = Folding().SmallWord(word);
    if (!std::equal(lower.begin(), lower.end(), word.begin(), word.end()))
        for (std::string& b : baseForms_->Of(Utf8Of(data_.Script, lower)))
            if (std::find(bases.begin(), bases.end(), b) == bases.end()) bases.push_back(std::move(b));
    for (const std::string& b : bases) {
        const CharText chars = AsStoredWord(data_.S.SourceCode, WordOfUtf8(b));
        // A base form equal to the word has been searched before, and one with a wildcard would
        // start a pattern scan.
        if (chars.empty() || HasWildcard(chars) || std::equal(chars.begin(), chars.end(), word.begin(), word.end()))
            continue;
        bool unused = false;
        std::vector<LookupResult> results = SearchInMode(chars, options, true, unused);
        if (results.empty()) continue;
        base = chars;
        return results;
    }
    return {};
}

const KeyboardLayout& LookupService::Layout() {
    if (!layout_) {
        KeyMap map;
        // A missing map is no error here: the letters then have no neighbours.
        if (IsRegularFile(KeyMapPath(data_.S, sourceScript_))) ReadKeyMap(data_.S, sourceScript_, map);
        // An empty layout is stored as well, so a missing map is not looked for again at every
        // call.
        layout_ = map.Loaded() ? KeyboardLayout(map) : KeyboardLayout();
    }
    return *layout_;
}

// Folds the typed word and each stored word in the same way, so that case and marks add nothing to
// the distance. It can be called on its own, hence the checks for an open set, an empty word and a
// pattern.
std::vector<CharText> LookupService::Suggestions(std::span<const CharNum> word) {
    if (!open_ || word.empty() || HasWildcard(word)) return {};
    if (foldTable_.empty()) ReadFoldTable();
    CharText folded(word.begin(), word.end());
    for (CharNum& c : folded) c = Folded(c);
    NearestWords nearest(folded, Layout());
    const bool fromEsperanto = data_.Lookup.LookupMode == kLookupFromEsperanto;
    // Reads the headwords of the target from Esperanto and the index words of the source
    // otherwise, which are two kinds of record with different lengths and first record numbers.
    const LanguageFiles& files = fromEsperanto ? Set.Target : Set.Source;
    const ByteFile* records = fromEsperanto ? files.VO0.get() : files.ES0.get();
    const ByteFile* texts = fromEsperanto ? files.VO1.get() : files.ES1.get();
    if (!records || !texts) return {};
    CharText shown, key;
    try {
        const std::size_t length = fromEsperanto ? kEntryRecordLength : kIndexRecordLength;
        const std::int64_t last = RecordCountOf(*records, length);
        for (std::int64_t rec = fromEsperanto ? 2 : 1; rec <= last; ++rec) {
            // Both lengths are tested before the text is read: a headword stored with 6 characters
            // may be 5 letters and a homonym digit, and must not be dropped when only 5 is near
            // enough.
            const auto [pos, len] = ReadWordPlace(*records, rec, fromEsperanto);
            // A headword's homonym digit is no letter of it.
            if (!nearest.MayTake(static_cast<std::size_t>(len)) && !nearest.MayTake(static_cast<std::size_t>(len) - 1))
                continue;
            StoredToNumbers(ReadStoredText(*texts, pos, len), shown);
            // The digit has to go before the key is made, or it would count as a letter in the
            // distance and appear in the suggestion.
            if (fromEsperanto && HomonymOf(shown) > 0) shown.pop_back();
            key = shown;
            for (CharNum& c : key) c = Folded(c);
            // The folded key is what is compared; the word in its stored letters is what is
            // offered to the user.
            nearest.Offer(key, shown);
        }
    } catch (const WendraError& e) {
        // A damaged record ends the search with what it found.
        if (e.Number() != kErrInputPastEnd) throw;
    }
    return nearest.Take();
}

// Results decide first: with any in the list, the outcome is Found whatever `noPatternMatch` says.
void LookupService::Finish(LookupAnswer& answer, std::vector<LookupResult> results, bool noPatternMatch) {
    answer.Results = std::move(results);
    // Takes the total and sets the member to 0, so that the next lookup of a plain word does not
    // report the count of an earlier pattern.
    answer.PatternTotal = std::exchange(patternTotal_, 0);
    if (!answer.Results.empty()) {
        answer.Outcome = LookupOutcome::Found;
        answer.Message.clear();
        return;
    }
    answer.Outcome = noPatternMatch ? LookupOutcome::NoPatternMatch : LookupOutcome::NotFound;
    answer.Message = noPatternMatch                                    ? kMsgNoPatternMatch
                     : data_.Lookup.LookupMode == kLookupFromEsperanto ? kMsgNoTranslations
                                                                       : kMsgCannotTranslate;
}

// Leaves the result as it was when the Esperanto table does not hold the headword. When a field is
// missing, what was read before it stays, and HasEntry is already true by then.
void LookupService::FillDetails(LookupResult& result) {
    try {
        if (!SeekEsperantoEntry(Tables.EspTable, LettersOf(result.Headword))) return;
        Table& esp = Tables.EspTable;
        result.HasEntry = true;
        result.EntryNumber = esp.Field(db::kNummer).AsLong();
        result.Type = static_cast<int>(esp.Field(db::kType).AsLong());
        result.SubType = static_cast<int>(esp.Field(db::kSubType).AsLong());
        result.PartOfSpeech = EspLabelOf(result.Type, result.SubType);
        result.Remarks.clear();
        Table* remarks = Tables.Remarks();
        const std::string& code = data_.S.TargetCode;
        for (const CharText& t : SplitTranslations(result.Translation)) {
            std::string remark;
            try {
                if (remarks && SeekTranslation(*remarks, result.EntryNumber, code, t) && remarks->HasField(db::kOpm))
                    remark = RemarkText(data_.Script, remarks->Field(db::kOpm).AsText());
            } catch (const WendraError&) {}
            // Added for each translation, also when there is no remark or reading it failed, so
            // that the remark at a position belongs to the translation at the same position.
            result.Remarks.push_back(std::move(remark));
        }
    } catch (const WendraError& e) {
        if (e.Number() != kErrMissingField) throw;
    }
}

} // namespace wendra
