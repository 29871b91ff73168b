#include "data/dictionary_set.h"

#include "data/esperanto_db.h"
#include "data/languages.h"
#include "data/user_dict.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/session.h"
#include "script/letter_conversion.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace wendra {

namespace {

// Opens one file of the set; a failure goes to the fatal open-error report naming it, and a
// record file cut short to the report of a damaged file.
std::unique_ptr<ByteFile> OpenSetFile(Session& session, const std::string& stem, const char* extension) {
    const std::string path = stem + extension;
    std::unique_ptr<ByteFile> file;
    try {
        file = ByteFile::Open(path);
    } catch (const WendraError& e) {
        ReportOpenError(session, path, e.Number());
    }
    if (!HasWholeRecords(*file, extension)) ReportErrorAndEnd(session, file->Path(), kErrInputPastEnd);
    return file;
}

struct FileSpec {
    std::unique_ptr<ByteFile> LanguageFiles::*Member;
    const char* Extension;
};

void OpenFiles(Session& session, LanguageFiles& files, const std::string& stem, std::initializer_list<FileSpec> specs) {
    for (const FileSpec& spec : specs) files.*(spec.Member) = OpenSetFile(session, stem, spec.Extension);
}

// The writer stores the texts in record order, so the last record's text ends its text file. A
// record file cut at a record boundary (or a text file cut short) breaks that, which the record
// count alone cannot show. Returns the file that is short, or null when they agree.
const ByteFile* ShortFileOf(const ByteFile* records, std::int64_t recordsEnd, const ByteFile* texts) {
    if (!records || !texts) return nullptr;
    if (recordsEnd == texts->Size()) return nullptr;
    return recordsEnd < texts->Size() ? records : texts;
}

const ByteFile* ShortFileOf(const LanguageFiles& files) {
    if (files.VO0 && files.VO0->Size() >= 2 * static_cast<std::int64_t>(kEntryRecordLength)) {
        const EntryRecord last = ReadEntryRecord(*files.VO0, RecordCountOf(*files.VO0, kEntryRecordLength));
        const std::int64_t headwordsEnd = last.HeadwordPos - 1 + 2 * std::int64_t{last.HeadwordLen};
        const std::int64_t translationsEnd = last.TranslationPos - 1 + 2 * std::int64_t{last.TranslationLen};
        if (const ByteFile* f = ShortFileOf(files.VO0.get(), headwordsEnd, files.VO1.get())) return f;
        if (const ByteFile* f = ShortFileOf(files.VO0.get(), translationsEnd, files.VO2.get())) return f;
    }
    if (files.ES0 && files.ES0->Size() >= static_cast<std::int64_t>(kIndexRecordLength)) {
        const IndexRecord last = ReadIndexRecord(*files.ES0, RecordCountOf(*files.ES0, kIndexRecordLength));
        const std::int64_t wordsEnd = last.WordPos - 1 + 2 * std::int64_t{last.WordLen};
        const std::int64_t pointersEnd =
            (last.FirstPointer - 1 + std::int64_t{last.PointerCount}) * static_cast<std::int64_t>(kPointerRecordLength);
        if (const ByteFile* f = ShortFileOf(files.ES0.get(), wordsEnd, files.ES1.get())) return f;
        if (const ByteFile* f = ShortFileOf(files.ES0.get(), pointersEnd, files.ES2.get())) return f;
    }
    return nullptr;
}

// Directory and file base of a language: the stem to which the extensions are appended. A
// file base that is not a plain file name is refused before it reaches a path.
std::string FileStemOf(Session& session, const LanguageState& languages, const std::string& code) {
    std::string base = FileBaseOf(languages, code);
    if (!base.empty() && !IsPlainFileName(base)) ReportOpenError(session, base, kErrBadFileName);
    return LanguageDir(session, base) + base;
}

// A hint that the byte at 1-based `pos` is read soon.
void Prefetch(const ByteFile& file, std::int64_t pos) {
    if (file.Contains(pos, 1)) __builtin_prefetch(file.Data() + (pos - 1));
}

void SetCount(ResultList& results, int count) {
    results.ResultCount = count;
    results.ResultRecords[1] = count < 0 ? ResultList::kNotFound : count;
}

void SetHeadword(ResultList& r, int k, CharText headword) {
    r.HeadwordLengths[k] = static_cast<int>(2 * headword.size());
    r.ResultHeadwords[k] = std::move(headword);
}

void SetTranslation(ResultList& r, int k, CharText translation) {
    r.TranslationLengths[k] = static_cast<int>(2 * translation.size());
    r.ResultTranslations[k] = std::move(translation);
}

void SetStoredHeadword(ResultList& r, int k, std::span<const std::uint8_t> stored) {
    StoredToNumbers(stored, r.ResultHeadwords[k]);
    r.HeadwordLengths[k] = static_cast<int>(stored.size());
}

void SetStoredTranslation(ResultList& r, int k, std::span<const std::uint8_t> stored) {
    StoredToNumbers(stored, r.ResultTranslations[k]);
    r.TranslationLengths[k] = static_cast<int>(stored.size());
}

// The case flag of a word in Latin letters: 'j' for a capital initial (the code letters
// # } ] stand for Ĝ Ĥ Ĵ), 'n' otherwise.
char CaseFlagOf(std::string_view latin) {
    if (latin.empty()) return 'n';
    auto c = static_cast<unsigned char>(latin.front());
    bool capital = (c >= 'A' && c <= 'Z') || c == '#' || c == '}' || c == ']' || (c >= 0xc0 && c <= 0xde && c != 0xd7);
    return capital ? 'j' : 'n';
}

// Character numbers below this get their letter from a table built with the Ambig rows.
constexpr std::size_t kCommonNumbers = 4096;

// Reads the Ambig table once for the open set.
const AmbiguousWords& AmbiguitiesOf(DictionarySet& set) {
    AmbiguousWords& words = set.Ambiguities;
    if (words.Loaded || !set.Tables.Ambig) return words;
    Table& table = *set.Tables.Ambig;
    const bool hasFlag = table.HasField(db::kCaseFlag);
    for (table.MoveFirst(); !table.Eof(); table.MoveNext()) {
        if (!table.HasCurrent()) continue;
        std::string word = table.Field(db::kWord).AsText();
        char flag = CaseFlagOf(word);
        if (hasFlag) {
            std::string stored = table.Field(db::kCaseFlag).AsText();
            flag = stored.empty() ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(stored[0])));
        }
        FieldValue def = table.Field(db::kDef);
        // The first row of a key in index order is the one an equality seek finds.
        word.insert(word.begin(), flag);
        words.Defs.try_emplace(std::move(word), def.IsNull() ? std::nullopt : std::optional(def.AsText()));
    }
    words.Letters.resize(kCommonNumbers);
    for (std::size_t n = 0; n < words.Letters.size(); ++n)
        words.Letters[n] = NumberToLetter(static_cast<CharNum>(n))[0];
    words.Loaded = true;
    return words;
}

// True when the ambiguity filter rejects a headword: the Ambig table holds its Latin letters
// with the case flag of its initial, unless the target is Esperanto and the row's definition
// begins with "*".
bool IsRejectedAsAmbiguous(const LookupFlags& flags, const AmbiguousWords& words, std::span<const CharNum> headword) {
    // The key: the case flag, then the letters (from the table of common numbers, else
    // converted one by one).
    std::array<char, 1 + kMaxTextChars> key;
    const std::size_t length = std::min(headword.size(), kMaxTextChars);
    for (std::size_t i = 0; i < length; ++i) {
        CharNum n = headword[i];
        key[i + 1] =
            n >= 0 && static_cast<std::size_t>(n) < words.Letters.size() ? words.Letters[n] : NumberToLetter(n)[0];
    }
    key[0] = CaseFlagOf(std::string_view(key.data() + 1, length));
    auto it = words.Defs.find(std::string_view(key.data(), 1 + length));
    if (it == words.Defs.end()) return false;
    return !(flags.TargetIsEsperanto && it->second && it->second->starts_with("*"));
}

// Steps 1 and 2 of the national-word lookup on one language's index files: the headwords (and
// with `withTranslations` the translations) of the entries the word's index record points at.
void ReadIndexedEntries(const LanguageFiles& files, ResultList& r, std::span<const CharNum> word,
                        bool withTranslations) {
    r.Clear();
    // A set opened for another mode lacks these files: nothing is found.
    const bool open = files.ES0 && files.ES1 && files.ES2 && files.VO0 && files.VO1 && (files.VO2 || !withTranslations);
    std::int64_t found = open ? BinarySearch(*files.ES0, *files.ES1, SearchedFile::Index, MakeSearchKey(word)) : 0;
    if (found == 0) {
        SetCount(r, ResultList::kNotFound);
        return;
    }
    IndexRecord index = ReadIndexRecord(*files.ES0, found);
    // The result arrays hold 60; further pointers are not read.
    const int count = std::min<int>(index.PointerCount, kMaxResults);
    // The entries lie scattered over large files. The reads run in passes, and each pass
    // announces the places the next one reads, so that the memory fetches overlap.
    std::array<std::int64_t, kMaxResults + 1> records{};
    for (int k = 1; k <= count; ++k) {
        std::int32_t e = ReadPointerRecord(*files.ES2, static_cast<std::int64_t>(index.FirstPointer) + k - 1);
        records[k] = static_cast<std::int64_t>(e) + 1;
        Prefetch(*files.VO0, (records[k] - 1) * static_cast<std::int64_t>(kEntryRecordLength) + 1);
    }
    std::array<EntryRecord, kMaxResults + 1> entries{};
    for (int k = 1; k <= count; ++k) {
        entries[k] = ReadEntryRecord(*files.VO0, records[k]);
        r.ResultRecords[k + 1] = static_cast<std::int32_t>(records[k]);
        Prefetch(*files.VO1, entries[k].HeadwordPos);
        if (withTranslations) Prefetch(*files.VO2, entries[k].TranslationPos);
    }
    for (int k = 1; k <= count; ++k) {
        const EntryRecord& entry = entries[k];
        SetStoredHeadword(r, k, ReadStoredText(*files.VO1, entry.HeadwordPos, entry.HeadwordLen));
        if (withTranslations)
            SetStoredTranslation(r, k, ReadStoredText(*files.VO2, entry.TranslationPos, entry.TranslationLen));
    }
    SetCount(r, count);
}

// Removes the results marked in `rejected` (1-based), keeping the order of the others.
void RemoveResults(ResultList& r, const std::array<bool, kMaxResults + 1>& rejected) {
    int kept = 0;
    for (int k = 1; k <= r.Stored(); ++k) {
        if (rejected[k]) continue;
        ++kept;
        if (kept == k) continue;
        r.ResultHeadwords[kept] = std::move(r.ResultHeadwords[k]);
        r.HeadwordLengths[kept] = r.HeadwordLengths[k];
        r.ResultTranslations[kept] = std::move(r.ResultTranslations[k]);
        r.TranslationLengths[kept] = r.TranslationLengths[k];
        r.ResultRecords[kept + 1] = r.ResultRecords[k + 1];
    }
    for (int k = kept + 1; k <= r.Stored(); ++k) {
        r.ResultHeadwords[k].clear();
        r.ResultTranslations[k].clear();
        r.HeadwordLengths[k] = r.TranslationLengths[k] = 0;
        r.ResultRecords[k + 1] = 0;
    }
    SetCount(r, kept == 0 ? ResultList::kNotFound : kept);
}

// Searches an Esperanto headword in the target .VO0; 0 when it is not there.
std::int64_t FindTargetEntry(const DictionarySet& set, std::span<const CharNum> headword) {
    if (!set.Target.VO0 || !set.Target.VO1 || !set.Target.VO2) return 0;
    return BinarySearch(*set.Target.VO0, *set.Target.VO1, SearchedFile::Entries, MakeSearchKey(headword));
}

// The place-name files, opened for one lookup. False when the set is absent.
bool OpenPlaceNames(const Session& session, LanguageFiles& files, bool withIndex) {
    const std::string stem = session.DataDir + kPlaceNameBase;
    try {
        if (withIndex) {
            files.ES0 = ByteFile::Open(stem + kExtIndex);
            files.ES1 = ByteFile::Open(stem + kExtIndexWords);
            files.ES2 = ByteFile::Open(stem + kExtPointers);
        }
        files.VO0 = ByteFile::Open(stem + kExtEntries);
        files.VO1 = ByteFile::Open(stem + kExtHeadwords);
        files.VO2 = ByteFile::Open(stem + kExtTranslations);
    } catch (const WendraError& e) {
        if (!IsFatalFileError(e.Number())) throw;
        return false;
    }
    return true;
}

bool PlaceNameSetEmpty(const Session& session, const char* extension) {
    auto path = FindCaseInsensitive(session.DataDir + kPlaceNameBase + extension);
    if (!path) return false; // an absent set is reported when it is opened
    std::error_code ec;
    return std::filesystem::file_size(*path, ec) == 0 && !ec;
}

// Reads result k's text (translation or transcription) of target .VO0 record p.
void ReadTargetText(const LookupFlags& flags, DictionarySet& set, std::int64_t p, int k) {
    std::span<const std::uint8_t> text;
    if (TranscriptionUsed(flags, set)) {
        TranscriptionRecord tr = ReadTranscriptionRecord(*set.Target.TR0, p);
        text = ReadStoredText(*set.Target.TR1, tr.TextPos, tr.TextLen);
    } else {
        EntryRecord e = ReadEntryRecord(*set.Target.VO0, p);
        text = ReadStoredText(*set.Target.VO2, e.TranslationPos, e.TranslationLen);
    }
    SetStoredTranslation(set.Results, k, text);
}

} // namespace

void ResultList::Clear() {
    ResultCount = kNotFound;
    for (auto& h : ResultHeadwords) h.clear();
    for (auto& t : ResultTranslations) t.clear();
    HeadwordLengths.fill(0);
    TranslationLengths.fill(0);
    ResultRecords.fill(0);
    ResultRecords[1] = kNotFound;
}

void DictionarySet::Close() {
    Source = {};
    Target = {};
    ErrorFile.reset();
    TargetTranscriptionKind = 0;
    Ambiguities = {};
}

const ByteFile* DictionarySet::DamagedFile() const {
    for (const LanguageFiles* files : {&Source, &Target})
        for (const auto* f :
             {&files->VO0, &files->VO1, &files->VO2, &files->ES0, &files->ES1, &files->ES2, &files->TR0, &files->TR1})
            if (*f && (*f)->Damaged()) return f->get();
    return nullptr;
}

void OpenDictionarySet(Session& session, const LanguageState& languages, LookupFlags& flags, DictionarySet& set,
                       bool practice) {
    set.Close();
    flags.IntoEsperanto = session.TargetCode == "ES";
    if (flags.IntoEsperanto) session.TargetCode = session.SourceCode;
    const std::string& source = session.SourceCode;
    const std::string& target = session.TargetCode;
    set.Source.Code = source;
    set.Target.Code = target;

    if (practice) {
        std::string name = target + "-" + source + kErrorFileExt;
        std::string path = session.DataDir + name;
        if (!IsPlainFileName(name)) ReportOpenError(session, path, kErrBadFileName);
        try {
            set.ErrorFile = RecordFile::Open(path, 4, RecordFile::Mode::ReadWrite);
        } catch (const WendraError& e) {
            ReportOpenError(session, path, e.Number());
        }
        std::array<std::uint8_t, 4> first{};
        set.ErrorFile->Read(1, first);
        set.ErrorFileEmpty = ReadInt32(first.data()) == 0;
    }

    using L = LanguageFiles;
    if (source == "ES") {
        flags.LookupMode = kLookupFromEsperanto;
        OpenFiles(session, set.Target, FileStemOf(session, languages, target),
                  {{&L::VO0, kExtEntries}, {&L::VO1, kExtHeadwords}, {&L::VO2, kExtTranslations}});
    } else if (source == target) {
        flags.LookupMode = kLookupIntoEsperanto;
        OpenFiles(session, set.Source, FileStemOf(session, languages, source),
                  {{&L::ES0, kExtIndex},
                   {&L::ES2, kExtPointers},
                   {&L::VO0, kExtEntries},
                   {&L::ES1, kExtIndexWords},
                   {&L::VO1, kExtHeadwords},
                   {&L::VO2, kExtTranslations}});
    } else {
        flags.LookupMode = kLookupBetweenLanguages;
        std::string sourceStem = FileStemOf(session, languages, source);
        std::string targetStem = FileStemOf(session, languages, target);
        OpenFiles(session, set.Source, sourceStem,
                  {{&L::ES0, kExtIndex},
                   {&L::ES2, kExtPointers},
                   {&L::VO0, kExtEntries},
                   {&L::ES1, kExtIndexWords},
                   {&L::VO1, kExtHeadwords}});
        OpenFiles(session, set.Target, targetStem, {{&L::VO0, kExtEntries}, {&L::VO1, kExtHeadwords}});
        if (practice) OpenFiles(session, set.Source, sourceStem, {{&L::VO2, kExtTranslations}});
        OpenFiles(session, set.Target, targetStem, {{&L::VO2, kExtTranslations}});
    }

    set.TargetTranscriptionKind = TranscriptionKind(target);
    flags.TranscriptionOpen = set.TargetTranscriptionKind > 0;
    if (flags.TranscriptionOpen)
        OpenFiles(session, set.Target, FileStemOf(session, languages, target),
                  {{&L::TR0, kExtTranscriptions}, {&L::TR1, kExtTranscriptionTexts}});
    for (const LanguageFiles* files : {&set.Source, &set.Target})
        if (const ByteFile* shortFile = ShortFileOf(*files))
            ReportErrorAndEnd(session, shortFile->Path(), kErrInputPastEnd);
    set.Results.Clear();
}

bool TranscriptionUsed(const LookupFlags& f, const DictionarySet& set) {
    return !f.BatchReading && !f.IntoEsperanto && set.TargetTranscriptionKind == 2 &&
           (f.UitvLatijns || f.UitvPhonetic) && set.Target.TR0 && set.Target.TR1;
}

void MarkNotFound(DictionarySet& set, int resultNumber) {
    if (resultNumber < 1 || resultNumber > kMaxResults) return;
    constexpr std::size_t kMarkChars = 120;
    CharText mark(kMarkChars, kCharBlank);
    mark[0] = kCharQuestionMark;
    set.Results.ResultTranslations[resultNumber] = std::move(mark);
    set.Results.TranslationLengths[resultNumber] = static_cast<int>(2 * kMarkChars);
}

bool LookupEsperantoWord(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word,
                         int resultNumber) {
    if (resultNumber < 1 || resultNumber > kMaxResults) return false;
    std::int64_t p = FindTargetEntry(set, word);
    if (p == 0) return false;
    ReadTargetText(flags, set, p, resultNumber);
    set.Results.ResultRecords[resultNumber + 1] = static_cast<std::int32_t>(p);
    return true;
}

bool EntriesMayContinue(const DictionarySet& set, std::int64_t record, std::span<const CharNum> word) {
    const LanguageFiles& f = set.Target;
    // A word as long as the search key compares equal to its longer forms.
    if (!f.VO0 || !f.VO1 || record < 1 || word.size() + 1 >= kKeyChars) return true;
    if (record + 1 > RecordCountOf(*f.VO0, kEntryRecordLength)) return false;
    try {
        std::span<const std::uint8_t> next = RecordText(*f.VO0, *f.VO1, SearchedFile::Entries, record + 1);
        if (next.size() < 2 * word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (static_cast<CharNum>(next[2 * i] | (next[2 * i + 1] << 8)) != word[i]) return false;
        return true;
    } catch (const WendraError&) {
        return true; // the searches that follow report what is wrong
    }
}

bool HomonymsMayExist(const DictionarySet& set, std::span<const CharNum> word) {
    const LanguageFiles& f = set.Target;
    // A word as long as the search key compares equal to its numbered forms.
    if (!f.VO0 || !f.VO1 || word.size() + 1 >= kKeyChars) return true;
    CharText numbered(word.begin(), word.end());
    numbered.push_back(kFirstHomonymDigit);
    const SearchKey first = MakeSearchKey(numbered);
    numbered.back() = kLastHomonymDigit;
    const SearchKey last = MakeSearchKey(numbered);
    try {
        const std::int64_t p = LowerBound(*f.VO0, *f.VO1, SearchedFile::Entries, first);
        return p != 0 && CompareKeyToRecord(last, RecordText(*f.VO0, *f.VO1, SearchedFile::Entries, p)) >= 0;
    } catch (const WendraError&) {
        return true; // the searches that follow report what is wrong
    }
}

void LookupNationalWord(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word) {
    ResultList& r = set.Results;
    const bool intoEsperanto = flags.LookupMode == kLookupIntoEsperanto;
    ReadIndexedEntries(set.Source, r, word, intoEsperanto);
    if (r.ResultCount <= 0 || flags.BatchReading || !set.Tables.Ambig) return;

    const AmbiguousWords& ambiguous = AmbiguitiesOf(set);
    if (ambiguous.Defs.empty()) return;
    std::array<bool, kMaxResults + 1> rejected{};
    int marked = 0;
    for (int k = 1; k <= r.ResultCount; ++k) {
        if (IsRejectedAsAmbiguous(flags, ambiguous, r.ResultHeadwords[k])) {
            rejected[k] = true;
            ++marked;
        }
    }
    // A single result stays even when the filter rejects it.
    if (marked > 0 && r.ResultCount > 1) RemoveResults(r, rejected);
}

void LookupViaEsperanto(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word) {
    ResultList& r = set.Results;
    LookupNationalWord(flags, set, word);
    if (flags.SourceUserDictOpen) AddUserDictMatches(flags, set, word);

    for (int i = 1; i <= r.Stored(); ++i) {
        std::span<const CharNum> headword = r.ResultHeadwords[i];
        std::int64_t p = FindTargetEntry(set, headword);
        if (p == 0 && !headword.empty() && headword.back() >= kFirstHomonymDigit &&
            headword.back() <= kLastHomonymDigit)
            p = FindTargetEntry(set, headword.first(headword.size() - 1));
        if (p != 0) {
            ReadTargetText(flags, set, p, i);
        } else {
            MarkNotFound(set, i);
            r.TranslationLengths[i] = 2;
        }
    }
    if (flags.TargetUserDictOpen) {
        const int count = r.Stored();
        for (int i = 1; i <= count; ++i) AddUserDictTranslation(set, i);
    }
}

bool PassesAmbiguityFilter(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> headword) {
    if (!set.Tables.Ambig) return true;
    const AmbiguousWords& ambiguous = AmbiguitiesOf(set);
    return ambiguous.Defs.empty() || !IsRejectedAsAmbiguous(flags, ambiguous, headword);
}

void LookupPlaceName(const Session& session, LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word) {
    ResultList& r = set.Results;
    if (flags.PlaceNamesEmpty || PlaceNameSetEmpty(session, kExtIndex)) {
        flags.PlaceNamesEmpty = true;
        r.Clear();
        return;
    }
    LanguageFiles places;
    if (!OpenPlaceNames(session, places, true)) {
        r.Clear();
        return;
    }
    ReadIndexedEntries(places, r, word, true);
}

bool LookupEsperantoPlaceName(const Session& session, LookupFlags& flags, DictionarySet& set,
                              std::span<const CharNum> word, int resultNumber) {
    if (resultNumber < 1 || resultNumber > kMaxResults) return false;
    if (flags.EsperantoPlaceNamesEmpty || PlaceNameSetEmpty(session, kExtEntries)) {
        flags.EsperantoPlaceNamesEmpty = true;
        return false;
    }
    LanguageFiles places;
    if (!OpenPlaceNames(session, places, false)) return false;
    std::int64_t p = BinarySearch(*places.VO0, *places.VO1, SearchedFile::Entries, MakeSearchKey(word));
    if (p == 0) return false;
    EntryRecord e = ReadEntryRecord(*places.VO0, p);
    SetStoredTranslation(set.Results, resultNumber, ReadStoredText(*places.VO2, e.TranslationPos, e.TranslationLen));
    return true;
}

void AddUserDictMatches(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word) {
    Table* table = set.Tables.SourceUserDict;
    if (!table) return;
    ResultList& r = set.Results;
    const std::string letters = UserDictText(word);
    table->Seek("=", FieldValue(letters));
    if (table->NoMatch()) return;
    int count = r.Stored();
    while (!table->Eof() && table->HasCurrent() && count < kMaxResults) {
        if (table->Field(db::kVertaling).AsText() != letters) break;
        ++count;
        SetHeadword(r, count, UserDictEsperantoNumbers(table->Field(db::kUserEsperanto).AsText()));
        if (flags.LookupMode == kLookupIntoEsperanto)
            SetTranslation(r, count, CharText(word.begin(), word.end()));
        else
            SetTranslation(r, count, {});
        r.ResultRecords[count + 1] = 0;
        table->MoveNext();
    }
    SetCount(r, count == 0 ? r.ResultCount : count);
}

void AddUserDictTranslation(DictionarySet& set, int resultNumber) {
    Table* table = set.Tables.TargetUserDict;
    ResultList& r = set.Results;
    if (!table || resultNumber < 1 || resultNumber > r.Stored() || r.Stored() >= kMaxResults) return;
    const std::string word = UserDictEsperanto(r.ResultHeadwords[resultNumber]);
    table->Seek("=", FieldValue(word));
    if (table->NoMatch() || !table->HasCurrent()) return;
    if (table->Field(db::kUserEsperanto).AsText() != word) {
        // The index ignores case: the word with another capital may come first.
        table->MoveNext();
        if (table->Eof() || !table->HasCurrent() || table->Field(db::kUserEsperanto).AsText() != word) return;
    }
    const int k = r.Stored() + 1;
    SetHeadword(r, k, r.ResultHeadwords[resultNumber]);
    SetTranslation(r, k, UserDictNumbers(table->Field(db::kVertaling).AsText()));
    r.ResultRecords[k + 1] = 0;
    SetCount(r, k);
}

} // namespace wendra
