#pragma once
// The pattern search of the lookup: a word with the wildcards 343 (any single
// character, "?") and 358 (any sequence, "*") is matched against the source language's word
// index (.ES0/.ES1) in mode 2, and each fitting word's Esperanto headwords fill the result list
// with their translation lines, in index order, at most 60 (or the limit the caller sets).

#include "data/dictionary_files.h"
#include "data/dictionary_lookups.h"
#include "data/dictionary_set.h"
#include "script/char_num.h"

#include <cstdint>
#include <functional>
#include <span>

namespace wendra {

// What AnalysePattern finds in a typed word c(1..n).
struct PatternInfo {
    bool IsPattern = false; // some character is a wildcard
    // c(1) is not 358: the characters before the first 358 (n when there is none), > 0.
    // c(1) is 358: minus the characters before the second 358 (minus n when there is none).
    int PrefixLength = 0;
    // The position of the first 343 before the first non-leading 358, 0 if none.
    int FirstAny = 0;
    // The characters before the first wildcard of either kind (0 when the word begins with one):
    // the scan starts where they sort and ends past them.
    int LiteralLength = 0;
    // The characters a word needs at least: every character of the pattern but the 358s.
    int MinLength = 0;
};

PatternInfo AnalysePattern(std::span<const CharNum> word);

// True when the index word (character numbers) fits the whole pattern: every segment between
// 358s is matched in order, the first at the word's start unless the pattern begins with 358,
// the last at its end unless the pattern ends with 358; 343 stands for any one character.
bool PatternMatches(std::span<const CharNum> word, std::span<const CharNum> pattern);

// True when the first bytes of a stored index word, as many as the stored prefix has (the word
// padded with blanks in key order), sort after the prefix: no later record can begin with it.
bool PastPrefix(std::span<const std::uint8_t> storedWord, std::span<const std::uint8_t> storedPrefix);

// The first .ES0 record whose word can begin with the literal prefix of the pattern; 1 when
// the pattern has none; one past the last record when every word sorts before the prefix.
std::int64_t FindScanStart(const LanguageFiles& files, std::span<const CharNum> pattern, const PatternInfo& info);

// Called after each record read with the records read and the results so far; true stops the
// scan (the Break button).
using PatternProgress = std::function<bool(std::int64_t read, int matched)>;

// How far a scan goes: at most `Limit` results are read; with a `Total` the scan goes on past
// them to the end of the fitting words and counts every result there, shown or not.
struct PatternScanLimit {
    int Limit = kMaxResults;
    std::int64_t* Total = nullptr;
};

// Scans the source index of the set from FindScanStart: the headwords, translation lines and
// entry records of the words that fit, in index order, at most `limit.Limit` (none: no word
// fits). A record that lies outside its file ends the scan with the results found so far.
// `progress` may be empty.
ResultRows PatternSearch(const DictionarySet& set, std::span<const CharNum> pattern,
                         const PatternProgress& progress = {}, PatternScanLimit limit = {});

// The same scan over the Esperanto headwords of the target's entry files (a set opened from
// Esperanto): each fitting headword is one result with its translation line, or with its
// transcription when `transcription` is set.
ResultRows PatternSearchHeadwords(const DictionarySet& set, std::span<const CharNum> pattern, bool transcription,
                                  const PatternProgress& progress = {}, PatternScanLimit limit = {});

} // namespace wendra
