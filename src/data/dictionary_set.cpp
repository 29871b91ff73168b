#include "data/dictionary_set.h"

#include "data/languages.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/session.h"
#include "script/language_traits.h"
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
    // An entry or index file without one whole record (an empty one above all) holds nothing
    // that could be found: it is damaged, not a dictionary without words.
    if (files.VO0 && files.VO0->Size() < static_cast<std::int64_t>(kEntryRecordLength)) return files.VO0.get();
    if (files.ES0 && files.ES0->Size() < static_cast<std::int64_t>(kIndexRecordLength)) return files.ES0.get();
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

} // namespace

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
    flags.IntoEsperanto = session.TargetCode == kEsperantoCode;
    if (flags.IntoEsperanto) session.TargetCode = session.SourceCode;
    const std::string& source = session.SourceCode;
    const std::string& target = session.TargetCode;
    set.Source.Code = source;
    set.Target.Code = target;

    if (practice) {
        std::string name = target + "-" + source + kErrorFileExt;
        std::string path = session.UserFolder() + name;
        if (!IsPlainFileName(name)) ReportOpenError(session, path, kErrBadFileName);
        try {
            set.ErrorFile = RecordFile::Open(path, 4, RecordFile::Mode::ReadWrite);
        } catch (const WendraError& e) {
            if (IsFatalFileError(e.Number())) ReportOpenError(session, path, e.Number());
            // An error file this user may not read or write is said and left as it is; the
            // practice goes on without one.
            session.Message("The error file " + path + " cannot be used (" + ErrorDescription(e.Number()) +
                                "); the words answered wrongly are not kept this time.",
                            MsgIcon::Exclamation);
        }
        if (set.ErrorFile) {
            std::array<std::uint8_t, 4> first{};
            set.ErrorFile->Read(1, first);
            set.ErrorFileEmpty = ReadInt32(first.data()) == 0;
        }
    }

    using L = LanguageFiles;
    if (source == kEsperantoCode) {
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
        const std::int64_t p = LowerBound(*f.VO0, *f.VO1, SearchedFile::Entries, first, &f.EntryFences);
        return p != 0 && CompareKeyToRecord(last, RecordText(*f.VO0, *f.VO1, SearchedFile::Entries, p)) >= 0;
    } catch (const WendraError&) {
        return true; // the searches that follow report what is wrong
    }
}

} // namespace wendra
