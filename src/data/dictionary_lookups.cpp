#include "data/dictionary_lookups.h"

#include "data/dictionary_files.h"
#include "data/esperanto_db.h"
#include "data/user_dict.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "script/letter_conversion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace wendra {

namespace {

// The not-found mark is "?" alone; readers split lines at the separators and trim blanks.
constexpr std::size_t kMarkChars = 1;

// A hint that the byte at 1-based `pos` is read soon.
void Prefetch(const ByteFile& file, std::int64_t pos) {
    if (file.Contains(pos, 1)) __builtin_prefetch(file.Data() + (pos - 1));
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
ResultRows ReadIndexedEntries(LanguageFiles& files, std::span<const CharNum> word, bool withTranslations) {
    ResultRows rows;
    // A set opened for another mode lacks these files: nothing is found.
    const bool open = files.ES0 && files.ES1 && files.ES2 && files.VO0 && files.VO1 && (files.VO2 || !withTranslations);
    std::int64_t found =
        open ? BinarySearch(*files.ES0, *files.ES1, SearchedFile::Index, MakeSearchKey(word), &files.IndexFences) : 0;
    if (found == 0) return rows;
    IndexRecord index = ReadIndexRecord(*files.ES0, found);
    // At most kMaxResults results; further pointers are not read.
    const int count = std::min<int>(index.PointerCount, kMaxResults);
    // The entries lie scattered over large files. The reads run in passes, and each pass
    // announces the places the next one reads, so that the memory fetches overlap.
    std::array<std::int64_t, kMaxResults> records{};
    for (int k = 0; k < count; ++k) {
        std::int32_t e = ReadPointerRecord(*files.ES2, static_cast<std::int64_t>(index.FirstPointer) + k);
        records[k] = static_cast<std::int64_t>(e) + 1;
        Prefetch(*files.VO0, (records[k] - 1) * static_cast<std::int64_t>(kEntryRecordLength) + 1);
    }
    std::array<EntryRecord, kMaxResults> entries{};
    for (int k = 0; k < count; ++k) {
        entries[k] = ReadEntryRecord(*files.VO0, records[k]);
        Prefetch(*files.VO1, entries[k].HeadwordPos);
        if (withTranslations) Prefetch(*files.VO2, entries[k].TranslationPos);
    }
    rows.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const EntryRecord& entry = entries[k];
        ResultRow& row = rows[static_cast<std::size_t>(k)];
        row.Record = static_cast<std::int32_t>(records[k]);
        StoredToNumbers(ReadStoredText(*files.VO1, entry.HeadwordPos, entry.HeadwordLen), row.Headword);
        if (withTranslations)
            StoredToNumbers(ReadStoredText(*files.VO2, entry.TranslationPos, entry.TranslationLen), row.Translation);
    }
    return rows;
}

// Searches an Esperanto headword in the target .VO0; 0 when it is not there.
std::int64_t FindTargetEntry(DictionarySet& set, std::span<const CharNum> headword) {
    LanguageFiles& t = set.Target;
    if (!t.VO0 || !t.VO1 || !t.VO2) return 0;
    return BinarySearch(*t.VO0, *t.VO1, SearchedFile::Entries, MakeSearchKey(headword), &t.EntryFences);
}

// The place-name files, opened for one lookup. False when the set is absent.
bool OpenPlaceNames(const std::string& dataDir, LanguageFiles& files, bool withIndex) {
    const std::string stem = dataDir + kPlaceNameBase;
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

bool PlaceNameSetEmpty(const std::string& dataDir, const char* extension) {
    auto path = FindCaseInsensitive(dataDir + kPlaceNameBase + extension);
    if (!path) return false; // an absent set is reported when it is opened
    std::error_code ec;
    return std::filesystem::file_size(*path, ec) == 0 && !ec;
}

// The text (translation or transcription) of target .VO0 record p.
CharText ReadTargetText(const LookupFlags& flags, const DictionarySet& set, std::int64_t p) {
    std::span<const std::uint8_t> text;
    if (TranscriptionUsed(flags, set)) {
        TranscriptionRecord tr = ReadTranscriptionRecord(*set.Target.TR0, p);
        text = ReadStoredText(*set.Target.TR1, tr.TextPos, tr.TextLen);
    } else {
        EntryRecord e = ReadEntryRecord(*set.Target.VO0, p);
        text = ReadStoredText(*set.Target.VO2, e.TranslationPos, e.TranslationLen);
    }
    CharText chars;
    StoredToNumbers(text, chars);
    return chars;
}

bool IsHomonymDigit(CharNum c) { return c >= kFirstHomonymDigit && c <= kLastHomonymDigit; }

} // namespace

CharText NotFoundMark() { return CharText(kMarkChars, kCharQuestionMark); }

bool IsNotFoundMark(std::span<const CharNum> line) { return !line.empty() && line[0] == kCharQuestionMark; }

bool TranscriptionUsed(const LookupFlags& f, const DictionarySet& set) {
    return !f.BatchReading && !f.IntoEsperanto && set.TargetTranscriptionKind == 2 &&
           (f.UitvLatijns || f.UitvPhonetic) && set.Target.TR0 && set.Target.TR1;
}

std::optional<ResultRow> LookupEsperantoWord(const LookupFlags& flags, DictionarySet& set,
                                             std::span<const CharNum> word) {
    std::int64_t p = FindTargetEntry(set, word);
    if (p == 0) return std::nullopt;
    return ResultRow{CharText(word.begin(), word.end()), ReadTargetText(flags, set, p), static_cast<std::int32_t>(p)};
}

ResultRows LookupNationalWord(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word) {
    const bool intoEsperanto = flags.LookupMode == kLookupIntoEsperanto;
    ResultRows rows = ReadIndexedEntries(set.Source, word, intoEsperanto);
    if (rows.size() < 2 || flags.BatchReading || !set.Tables.Ambig) return rows;
    const AmbiguousWords& ambiguous = AmbiguitiesOf(set);
    if (ambiguous.Defs.empty()) return rows;
    ResultRows kept;
    kept.reserve(rows.size());
    for (ResultRow& row : rows)
        if (!IsRejectedAsAmbiguous(flags, ambiguous, row.Headword)) kept.push_back(std::move(row));
    // A single result stays even when the filter rejects it; several rejected all give nothing.
    return kept;
}

ResultRows LookupViaEsperanto(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> word) {
    ResultRows rows = LookupNationalWord(flags, set, word);
    if (flags.SourceUserDictOpen) AddUserDictMatches(flags, set, word, rows);
    for (ResultRow& row : rows) {
        std::span<const CharNum> headword = row.Headword;
        std::int64_t p = FindTargetEntry(set, headword);
        if (p == 0 && !headword.empty() && IsHomonymDigit(headword.back()))
            p = FindTargetEntry(set, headword.first(headword.size() - 1));
        row.Translation = p != 0 ? ReadTargetText(flags, set, p) : NotFoundMark();
    }
    if (flags.TargetUserDictOpen) {
        const std::size_t count = rows.size();
        for (std::size_t i = 0; i < count && rows.size() < static_cast<std::size_t>(kMaxResults); ++i)
            if (auto line = UserDictTranslation(set, rows[i].Headword))
                rows.push_back(ResultRow{rows[i].Headword, std::move(*line), 0});
    }
    return rows;
}

bool PassesAmbiguityFilter(const LookupFlags& flags, DictionarySet& set, std::span<const CharNum> headword) {
    if (!set.Tables.Ambig) return true;
    const AmbiguousWords& ambiguous = AmbiguitiesOf(set);
    return ambiguous.Defs.empty() || !IsRejectedAsAmbiguous(flags, ambiguous, headword);
}

namespace {

// The place-name files `keep` holds, opened when it lacks them (with the index when asked);
// null when the set is absent.
LanguageFiles* PlaceNames(const std::string& dataDir, bool withIndex, PlaceNameFiles& keep) {
    if (keep.Entries && (keep.Index || !withIndex)) return &keep.Files;
    keep = {};
    if (!OpenPlaceNames(dataDir, keep.Files, withIndex)) {
        keep = {};
        return nullptr;
    }
    keep.Entries = true;
    keep.Index = withIndex;
    return &keep.Files;
}

} // namespace

ResultRows LookupPlaceName(LookupFlags& flags, const std::string& dataDir, std::span<const CharNum> word,
                           PlaceNameFiles* keep) {
    const bool kept = keep && keep->Index;
    if (flags.PlaceNamesEmpty || (!kept && PlaceNameSetEmpty(dataDir, kExtIndex))) {
        flags.PlaceNamesEmpty = true;
        return {};
    }
    PlaceNameFiles once;
    LanguageFiles* places = PlaceNames(dataDir, true, keep ? *keep : once);
    if (!places) return {};
    return ReadIndexedEntries(*places, word, true);
}

std::optional<CharText> LookupEsperantoPlaceName(LookupFlags& flags, const std::string& dataDir,
                                                 std::span<const CharNum> word, PlaceNameFiles* keep) {
    const bool kept = keep && keep->Entries;
    if (flags.EsperantoPlaceNamesEmpty || (!kept && PlaceNameSetEmpty(dataDir, kExtEntries))) {
        flags.EsperantoPlaceNamesEmpty = true;
        return std::nullopt;
    }
    PlaceNameFiles once;
    LanguageFiles* places = PlaceNames(dataDir, false, keep ? *keep : once);
    if (!places) return std::nullopt;
    std::int64_t p = BinarySearch(*places->VO0, *places->VO1, SearchedFile::Entries, MakeSearchKey(word));
    if (p == 0) return std::nullopt;
    EntryRecord e = ReadEntryRecord(*places->VO0, p);
    CharText text;
    StoredToNumbers(ReadStoredText(*places->VO2, e.TranslationPos, e.TranslationLen), text);
    return text;
}

void AddUserDictMatches(const LookupFlags& flags, const DictionarySet& set, std::span<const CharNum> word,
                        ResultRows& rows) {
    Table* table = set.Tables.SourceUserDict;
    if (!table) return;
    const std::string letters = UserDictText(word);
    table->Seek("=", FieldValue(letters));
    if (table->NoMatch()) return;
    while (!table->Eof() && table->HasCurrent() && rows.size() < static_cast<std::size_t>(kMaxResults)) {
        if (table->Field(db::kVertaling).AsText() != letters) break;
        ResultRow row;
        row.Headword = UserDictEsperantoNumbers(table->Field(db::kUserEsperanto).AsText());
        if (flags.LookupMode == kLookupIntoEsperanto) row.Translation.assign(word.begin(), word.end());
        rows.push_back(std::move(row));
        table->MoveNext();
    }
}

std::optional<CharText> UserDictTranslation(const DictionarySet& set, std::span<const CharNum> headword) {
    Table* table = set.Tables.TargetUserDict;
    if (!table) return std::nullopt;
    const std::string word = UserDictEsperanto(headword);
    table->Seek("=", FieldValue(word));
    if (table->NoMatch() || !table->HasCurrent()) return std::nullopt;
    if (table->Field(db::kUserEsperanto).AsText() != word) {
        // The index ignores case: the word with another capital may come first.
        table->MoveNext();
        if (table->Eof() || !table->HasCurrent() || table->Field(db::kUserEsperanto).AsText() != word)
            return std::nullopt;
    }
    return UserDictNumbers(table->Field(db::kVertaling).AsText());
}

} // namespace wendra
