/*
 * Looks up each distinct word of the source language and gathers its results, translations,
 * remarks and other forms into one record per word, from which the dictionary entries and the CSV
 * are made. CollectPairWords does the walk, with AlternativeSpellings read once beforehand and
 * ResultOf called for each lookup result; the writers after it work from the finished records
 * alone. Translations and Remarks of a result run in parallel, and the writers index both by the
 * same number without a check, so code that adds to one must add to the other.
 */
#include "export/dictionary_export.h"

#include "data/database_names.h"
#include "data/dictionary_lookups.h"
#include "data/languages.h"
#include "export/internal/entry_source.h"
#include "lookup/lookup_rules.h"
#include "lookup/lookup_service.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "script/unicode_text.h"

#include <algorithm>
#include <map>
#include <set>

namespace wendra {

namespace {

using namespace export_internal;

// A word of an entry file without its homonym digit, which the lookup finds all homonyms by.
CharText WithoutHomonymDigit(CharText word) {
    // Characters in the homonym digit range go wherever they stand in the word, not just at its
    // end.
    std::erase_if(word, [](CharNum c) { return c >= kFirstHomonymDigit && c <= kLastHomonymDigit; });
    return word;
}

// FillDetails works on r itself, so HasEntry, the part of speech and the remarks are read after
// it. A result the target lacks keeps its part of speech but returns with both lists empty.
ExportedResult ResultOf(LookupService& service, ScriptState& script, LookupResult& r) {
    ExportedResult out;
    out.HeadwordChars = r.Headword;
    out.Headword = Utf8Of(script, r.Headword);
    out.InTarget = !IsNotFoundMark(r.Translation);
    service.FillDetails(r);
    if (r.HasEntry) out.PartOfSpeech = r.PartOfSpeech;
    if (!out.InTarget) return out;
    const std::vector<CharText> parts = SplitTranslations(r.Translation);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        out.Translations.push_back(Utf8Of(script, parts[i]));
        // Remarks are numbered by the parts before empty ones are skipped: with dog, an empty part
        // and hound, hound takes remark 2, not 1. A missing remark becomes an empty string, which
        // keeps the lists equally long.
        out.Remarks.push_back(r.HasEntry && i < r.Remarks.size() ? r.Remarks[i] : std::string());
    }
    return out;
}

// The variants of the AltSpellings table by their standard spelling, in UTF-8.
std::map<std::string, std::vector<std::string>> AlternativeSpellings(LookupService& service, ScriptState& script,
                                                                     const std::string& code) {
    std::map<std::string, std::vector<std::string>> out;
    Table& t = service.Tables.AltSpellings;
    if (!t.IsOpen()) return out;
    const int scriptNumber = service.SourceScript();
    try {
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
            if (!t.HasCurrent()) continue;
            const std::string variant =
                Utf8Of(script, StandardSpellingChars(t.Field(db::kAltSpelling).Text(), code, scriptNumber));
            const std::string standard =
                Utf8Of(script, StandardSpellingChars(t.Field(db::kStandaardSpelling).Text(), code, scriptNumber));
            // A row whose two spellings become equal once standardised is dropped, as it would
            // make a word a form of itself.
            if (!variant.empty() && !standard.empty() && variant != standard) out[standard].push_back(variant);
        }
    } catch (const WendraError& e) {
        // A missing field ends the scan with the rows gathered so far; other errors go on to the
        // caller.
        if (e.Number() != kErrMissingField) throw;
    }
    return out;
}

std::string RemarkSuffix(const std::string& remark) {
    if (remark.empty()) return "";
    return remark.front() == '(' || remark.front() == '[' ? " " + remark : " (" + remark + ")";
}

} // namespace

std::vector<ExportedWord> CollectPairWords(LookupService& service, ScriptState& script, bool intoEsperanto,
                                           const WordFormsProvider& forms, const ExportProgress& progress) {
    const std::string code = service.Set.Source.Code;
    const bool fromEsperanto = code == kEsperantoCode && service.Set.Target.VO0;
    const EntrySource entries = fromEsperanto ? EsperantoEntries(service.Set) : IndexEntries(service.Set);
    const auto spellings = AlternativeSpellings(service, script, code);
    std::vector<ExportedWord> words;
    std::set<CharText> seen;
    // First and Last are both included, so 5 to 9 makes 5 entries; an empty range gives 0 instead
    // of a wrapped unsigned number.
    const std::size_t total =
        entries.Last >= entries.First ? static_cast<std::size_t>(entries.Last - entries.First + 1) : 0;
    LookupOptions options;
    options.Details = true;
    options.EsperantoPatterns = false;
    for (std::int64_t n = entries.First; n <= entries.Last; ++n) {
        // The count is that of the entries already passed, skipped ones included, and is 0 at the
        // first call. Stopping keeps the words collected so far.
        if (progress && progress(static_cast<std::size_t>(n - entries.First), total)) break;
        CharText chars = WithoutHomonymDigit(entries.Word(n));
        // Homonyms that differ only in their digit are the same word by now, and one lookup finds
        // them all, so the second is passed over.
        if (chars.empty() || !seen.insert(chars).second) continue;
        // A word that reads as a pattern is a headword with a literal "?" or "*"; the formats
        // would not find it as a word either.
        if (service.IsPatternScan(chars)) continue;
        LookupAnswer answer = service.LookUp(chars, options);
        if (!answer.Found()) continue;
        ExportedWord w;
        w.Word = Utf8Of(script, chars);
        w.Chars = chars;
        for (LookupResult& r : answer.Results) {
            w.Results.push_back(ResultOf(service, script, r));
            // The lookup's translation line into Esperanto holds the source words themselves.
            if (intoEsperanto) {
                ExportedResult& e = w.Results.back();
                // This replaces what ResultOf found, even for a headword marked as not in the
                // target, so that each result has exactly one translation and gets its CSV record.
                e.InTarget = e.HeadwordOnly = true;
                e.Translations = {e.Headword};
                e.Remarks = {""};
            }
        }
        if (auto it = spellings.find(w.Word); it != spellings.end()) w.Forms = it->second;
        if (forms)
            for (std::string& f : forms(w)) w.Forms.push_back(std::move(f));
        // unique removes only neighbours, hence the sort first. The word itself is taken out too,
        // should a source of forms have listed it.
        std::sort(w.Forms.begin(), w.Forms.end());
        w.Forms.erase(std::unique(w.Forms.begin(), w.Forms.end()), w.Forms.end());
        std::erase(w.Forms, w.Word);
        words.push_back(std::move(w));
    }
    return words;
}

std::string ExportedText(const ExportedWord& word) {
    std::string out;
    for (const ExportedResult& r : word.Results) {
        out += r.Headword;
        if (!r.PartOfSpeech.empty()) out += " (" + r.PartOfSpeech + ")";
        if (r.HeadwordOnly) {
            out += '\n';
            continue;
        }
        out += ":";
        // Such a result has no translations, so the line ends after the mark, as in hundo (noun):
        // ?
        if (!r.InTarget) out += " ?";
        for (std::size_t i = 0; i < r.Translations.size(); ++i) {
            out += i ? "; " : " ";
            out += r.Translations[i] + RemarkSuffix(r.Remarks[i]);
        }
        out += '\n';
    }
    return out;
}

std::vector<DictionaryEntry> DictionaryEntriesOf(const std::vector<ExportedWord>& words) {
    std::vector<DictionaryEntry> out;
    out.reserve(words.size());
    for (const ExportedWord& w : words) out.push_back({w.Word, ExportedText(w), w.Forms});
    return out;
}

// A result without translations leaves no record, so a word with only such results is absent from
// the CSV.
std::string CsvOf(const std::vector<ExportedWord>& words) {
    std::string out;
    for (const ExportedWord& w : words)
        for (const ExportedResult& r : w.Results)
            for (std::size_t i = 0; i < r.Translations.size(); ++i)
                out += CsvRecord({w.Word, r.Translations[i], r.Headword, r.PartOfSpeech, r.Remarks[i]});
    return out;
}

} // namespace wendra
