// The export of one word list (ExportList::ExportWordlist): the checks and questions before
// the file is chosen, then the walk through the entries of the mode, in file order, in the
// order of a sort index (through the rank file) or in the Esperanto table's order, and the
// list written whole at the end.

#include "data/char_sets.h"
#include "data/data_state.h"
#include "data/dictionary_set.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "data/sort_index.h"
#include "data/translation_key.h"
#include "export/export_list.h"
#include "export/internal/entry_source.h"
#include "export/internal/export_filters.h"
#include "export/internal/export_lookup.h"
#include "export/internal/rank_file.h"
#include "export/internal/translation_remarks.h"
#include "export/internal/word_class_tags.h"
#include "export/internal/wordlist_writer.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/output_file.h"
#include "script/language_traits.h"
#include "script/letter_conversion.h"

#include <memory>
#include <optional>

namespace wendra {

namespace {

using namespace export_internal;

// The view is told of the progress labels every so many entries; events run after each one.
constexpr std::int64_t kViewUpdateInterval = 97;

// Saves the run-wide lookup state and the language pair, and puts them back on every way out.
class LookupStateGuard {
public:
    explicit LookupStateGuard(DataState& data)
        : data_(data), flags_(data.Lookup), source_(data.S.SourceCode), target_(data.S.TargetCode) {}
    ~LookupStateGuard() {
        const bool userDict = flags_.SourceUserDictOpen;
        data_.Lookup = flags_;
        data_.Lookup.SourceUserDictOpen = userDict;
        data_.Lookup.BatchReading = false;
        data_.S.SourceCode = source_;
        data_.S.TargetCode = target_;
    }
    LookupStateGuard(const LookupStateGuard&) = delete;
    LookupStateGuard& operator=(const LookupStateGuard&) = delete;

private:
    DataState& data_;
    LookupFlags flags_;
    std::string source_, target_;
};

// The window's state while the list is written: Break on, Export and Close off.
class Running {
public:
    explicit Running(ExportList& window) : w_(window) {
        w_.Exporting = true;
        w_.BreakFlag = false;
        w_.Break.Enabled = true;
    }
    ~Running() {
        w_.Exporting = false;
        w_.Break.Enabled = false;
        w_.Export.Enabled = w_.CloseExp.Enabled = true;
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    ExportList& w_;
};

// The 8-bit headword form that the translation tables hold for a language.
std::string DatabaseLetters(const std::string& code, std::span<const CharNum> word) {
    if (!TraitsOf(code).HeadwordKeys) return "";
    return TranslationKey(code, word);
}

// The modes of ChooseMode: 1 a language into another through Esperanto, 2 a language into
// Esperanto, 3 Esperanto into a language, 4 the source language alone, 5 the target alone.
struct ExportRequest {
    int Mode = 1;
    int Type = 1;
    bool B = false; // with word-class tags
};

class WordlistRun {
public:
    WordlistRun(ExportList& window, DataState& data, ExportRequest request)
        : w_(window), data_(data), s_(data.S), req_(request), tabs_(window.Format() == ExportFormat::TabSeparated),
          guard_(data), lookup_(data, set_) {
        data_.Lookup.SourceUserDictOpen = false;
    }
    void Run();

private:
    // Before the file is chosen; false stops the export.
    void OpenEsperantoTable();
    bool ChooseCharSet();
    bool ChooseLanguages();
    void OpenRanking();
    bool OpenSortedSource(const std::string& path);
    bool SetsSuitable();
    bool ChooseFile();
    // The list.
    void WriteList();
    void OpenModeSet();
    bool VisitEntries();
    void VisitEsperantoWords();
    void VisitInFileOrder();
    bool VisitInRankOrder();
    bool WriteEntryAt(std::int64_t n);
    bool WriteEntry(std::span<const CharNum> word, std::span<const CharNum> translation);
    void WriteEsperantoEntry(std::span<const CharNum> word, std::span<const CharNum> translation);
    void WriteEsperantoWordsEntry(std::span<const CharNum> word);
    void WriteTranslationsEntry(std::span<const CharNum> word);
    void WriteWordEntry(std::span<const CharNum> word);
    bool WordClassRejects(std::span<const CharNum> word);
    bool Step(std::span<const CharNum> word);
    void FlushList();
    void SaveList();

    ExportList& w_;
    DataState& data_;
    Session& s_;
    const ExportRequest req_;
    const bool tabs_;
    LookupStateGuard guard_;

    Database espDb_;
    Table espTable_;
    ClassFilters classes_;
    TextFilters texts_;
    std::string base_; // of the character set
    const LanguageRow* sourceRow_ = nullptr;
    const LanguageRow* targetRow_ = nullptr;
    std::string sourceCode_, targetCode_;
    std::optional<WordClassTags> tags_;
    Database sourceDb_;
    Table rankTable_;
    bool sorted_ = false;
    std::string outPath_;

    CharSetTable table_;
    DictionarySet set_;
    Table ambig_;
    ExportLookup lookup_;
    TranslationRemarks remarks_;  // of the target, for a tab-separated list with translations
    bool esperantoWords_ = false; // the words of the Esperanto table, not of dictionary files
    EntrySource entries_;
    std::optional<WordlistWriter> writer_;
    std::optional<OutputFile> out_;
    std::optional<WendraError> writeError_; // of a write while the list grew
    bool interrupted_ = false;
    std::int64_t visited_ = 0;
    std::int64_t total_ = 1;
};

void WordlistRun::Run() {
    OpenEsperantoTable();
    if (!ChooseCharSet() || !ChooseLanguages()) return;
    const std::string& targetCode = targetCode_;
    const int mode = req_.Mode;
    const bool tags = req_.B && (mode == 1 || mode == 3) && TraitsOf(targetCode).Inflection != InflectionKind::None;
    if (tags) tags_.emplace(data_, targetCode_, espTable_);
    OpenRanking();
    if (!SetsSuitable() || !ChooseFile()) return;
    WriteList();
}

void WordlistRun::OpenEsperantoTable() {
    const std::string espPath = EsperantoDatabasePath(data_);
    try {
        espDb_ = Database::Open(espPath, false, true);
        espTable_ = espDb_.OpenTable(db::kEsperanto, true);
        espTable_.SetIndex(db::kEntry);
    } catch (const WendraError& e) {
        ReportErrorAndEnd(s_, espPath, e.Number());
    }
    classes_ = {w_.ExclPropNoun.Checked, w_.ExclOrdNoun.Checked, w_.ExclAdjectives.Checked,
                w_.ExclAdverbs.Checked,  w_.ExclVerbs.Checked,   w_.ExclOthers.Checked};
    texts_ = {w_.ExclDescr.Checked, w_.ExclExpr.Checked, w_.ExclCap.Checked};
}

bool WordlistRun::ChooseCharSet() {
    const int setIndex = w_.CharSets.ListIndex;
    if (!tabs_ && (setIndex < 0 || setIndex >= static_cast<int>(w_.Bases.size()))) {
        s_.Message("You have not yet selected a character set.");
        return false;
    }
    base_ = tabs_ ? std::string(kUtf8CharSetBase) : w_.Bases[static_cast<std::size_t>(setIndex)];
    return true;
}

bool WordlistRun::ChooseLanguages() {
    const auto& rows = data_.Lang.LanguageTable;
    auto rowAt = [&rows](int i) {
        return i >= 0 && i < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(i)] : nullptr;
    };
    sourceRow_ = rowAt(w_.FromLan.ListIndex);
    targetRow_ = rowAt(w_.ToLan.ListIndex);
    // Mode 5 exports the target as the source.
    if (req_.Mode == 5) sourceRow_ = targetRow_;
    if (!sourceRow_ || (req_.Mode <= 3 && !targetRow_)) return false;
    sourceCode_ = sourceRow_->Code;
    targetCode_ = req_.Mode <= 3 ? targetRow_->Code : std::string();
    return true;
}

// A source language with a usable sort index is exported in its order; Esperanto in the order
// of its table.
void WordlistRun::OpenRanking() {
    const std::string& sourceCode = sourceCode_;
    sorted_ = req_.Mode == 3 && espTable_.HasField(db::kVolgorde);
    if (sourceCode != kEsperantoCode) {
        const std::string path = LanguageDatabasePath(data_, sourceCode);
        if (!path.empty() && FileExists(path) && SortedDatabaseOf(data_.Lang, sourceCode)) {
            try {
                if (OpenSortedSource(path)) sorted_ = true;
            } catch (const WendraError& e) {
                ReportErrorAndEnd(s_, path, e.Number());
            }
        }
    } else {
        sorted_ = espTable_.HasField(db::kVolgorde); // by the Esperanto table
    }
}

// The source's translation table with its sort ranks, when its sort index is usable.
bool WordlistRun::OpenSortedSource(const std::string& path) {
    sourceDb_ = Database::Open(path, false, true);
    bool indexed = false;
    if (SortIndexUsable(data_, path, sourceDb_, sourceCode_)) {
        Table versie = sourceDb_.OpenTable(db::kVersie, true);
        versie.MoveFirst();
        indexed = versie.HasCurrent() && versie.Field(db::kIndex).AsBool();
    }
    if (!indexed) {
        sourceDb_.Close();
        return false;
    }
    rankTable_ = sourceDb_.OpenTable(FileBaseOf(data_, sourceCode_), true);
    rankTable_.SetIndex(db::kXEntry);
    return true;
}

// Whether the set suits the languages of the list, asking where it may not; false stops.
bool WordlistRun::SetsSuitable() {
    const std::string levelBase = base_ == kUtf8CharSetBase ? std::string(kUnicodeCharSetBase) : base_;
    try {
        if (req_.Mode <= 4) {
            const int level = w_.CharSetLevel(levelBase, sourceRow_->FileBase);
            if (level != 0 && w_.ConfirmCharSet(sourceRow_->Name, level)) return false;
        }
        if (req_.Mode != 4) {
            const LanguageRow* other = req_.Mode == 5 ? sourceRow_ : targetRow_;
            const int level = w_.CharSetLevel(levelBase, other->FileBase);
            if (level != 0 && w_.ConfirmCharSet(other->Name, level)) return false;
        }
    } catch (const WendraError& e) {
        s_.Message(std::string(e.what()), MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool WordlistRun::ChooseFile() {
    FileDialogRequest request;
    request.Save = true;
    request.Title = "Export wordlist";
    request.InitialDir = s_.DataDir;
    if (request.InitialDir.size() > 1 && request.InitialDir.back() == '/') request.InitialDir.pop_back();
    const std::string ext = tabs_ ? "TSV" : "TXT";
    request.FileName = (req_.Mode <= 3 ? sourceCode_ + "-" + targetCode_ : sourceCode_) + "." + ext;
    request.Filter = tabs_ ? "Tab-separated files (*.TSV)|*.TSV|All files (*.*)|*.*"
                           : "Text files (*.TXT)|*.TXT|All files (*.*)|*.*";
    request.DefaultExt = ext;
    auto chosen = s_.UI.FileDialog(request);
    if (!chosen || chosen->empty()) return false;
    outPath_ = *chosen;
    return true;
}

void WordlistRun::WriteList() {
    w_.Export.Enabled = w_.CloseExp.Enabled = false;
    if (LoadCharSetTable(data_, base_, table_) == 0) {
        w_.Export.Enabled = w_.CloseExp.Enabled = true;
        return;
    }
    Running running(w_);
    data_.Lookup.BatchReading = true;
    HourglassPointer hourglass(s_.UI);
    w_.DoneL.Visible = w_.DonePerc.Visible = true;
    w_.DonePerc.Caption = "0 %";
    w_.ShowEntries.Caption.clear();
    s_.Windows.Changed(w_);

    OpenModeSet();
    // The file is opened before the first entry, so that a target that cannot be written is
    // said at once, and the list goes out as it grows instead of being held whole.
    try {
        out_.emplace(outPath_);
    } catch (const WendraError& e) {
        w_.LastOutcome = ExportOutcome::Failed;
        s_.Message("The word list could not be written to " + outPath_ + ": " + e.what(), MsgIcon::Stop);
        return;
    }
    writer_.emplace(data_.Script, table_, ListFormat{req_.Type, tabs_});
    writer_->Header(sourceRow_->Name + (req_.Mode <= 3 ? "-" + targetRow_->Name : std::string()), s_.ProgramTitle,
                    table_.Name);
    total_ = esperantoWords_ ? espTable_.RecordCount() : entries_.Last - entries_.First + 1;
    if (total_ < 1) total_ = 1;
    try {
        if (!VisitEntries()) return;
    } catch (const WendraError& e) {
        ReportErrorAndEnd(s_, e.File().empty() ? outPath_ : e.File(), e.Number());
    }
    if (interrupted_) {
        w_.BreakFlag = false;
        writer_->Interrupted();
    }
    SaveList();
}

// The dictionary files of the mode; mode 1 counts only the pairs whose Esperanto word passes
// the ambiguity filter.
void WordlistRun::OpenModeSet() {
    const int mode = req_.Mode;
    esperantoWords_ = sourceCode_ == kEsperantoCode && mode >= 4;
    if (!esperantoWords_) {
        s_.SourceCode = mode == 3 ? std::string(kEsperantoCode) : sourceCode_;
        s_.TargetCode = mode == 2 ? std::string(kEsperantoCode) : mode >= 4 ? sourceCode_ : targetCode_;
        OpenDictionarySet(data_, set_, false);
    }
    if (mode == 1 && espDb_.HasTable(db::kAmbig)) {
        try {
            ambig_ = espDb_.OpenTable(db::kAmbig, true);
            ambig_.SetIndex(db::kPrimaryKey);
            set_.Tables.Ambig = &ambig_;
        } catch (const WendraError&) {
            set_.Tables.Ambig = nullptr;
        }
    }
    if (tabs_ && (mode == 1 || mode == 3)) remarks_.Read(data_, espDb_, targetCode_);
    if (mode == 3)
        entries_ = EsperantoEntries(set_);
    else if (!esperantoWords_)
        entries_ = IndexEntries(set_);
}

// False when the export stopped without a list.
bool WordlistRun::VisitEntries() {
    if (esperantoWords_) {
        VisitEsperantoWords();
        return true;
    }
    if (!sorted_) {
        VisitInFileOrder();
        return true;
    }
    return VisitInRankOrder();
}

// Esperanto alone: the words of the Esperanto table, in its alphabetical order.
void WordlistRun::VisitEsperantoWords() {
    Table words = espDb_.OpenTable(db::kEsperanto, true);
    try {
        words.SetIndex(db::kVolgorde);
    } catch (const WendraError&) {
        words.SetIndex(db::kEntry);
    }
    for (words.MoveFirst(); !words.Eof(); words.MoveNext()) {
        if (!words.HasCurrent()) continue;
        const CharText word = EsperantoLettersToNumbers(words.Field(db::kEntry).AsText());
        if (!WriteEntry(word, {})) break;
    }
}

void WordlistRun::VisitInFileOrder() {
    for (std::int64_t n = entries_.First; n <= entries_.Last; ++n)
        if (!WriteEntryAt(n)) break;
}

bool WordlistRun::VisitInRankOrder() {
    Table& ranking = req_.Mode == 3 ? espTable_ : rankTable_;
    // A rank file that cannot be made stops this export, not the program.
    std::unique_ptr<RankFile> rankFile;
    try {
        rankFile = std::make_unique<RankFile>(s_.Env.Get("TEMP"), std::max<std::int64_t>(ranking.RecordCount(), 1));
    } catch (const WendraError& e) {
        w_.LastOutcome = ExportOutcome::Failed;
        s_.Message(std::string(e.what()), MsgIcon::Stop);
        return false;
    }
    RankProgress progress(data_);
    const RankKey key = [this](std::span<const CharNum> word) {
        return req_.Mode == 3 ? NumbersToLetters(word) : DatabaseLetters(sourceCode_, word);
    };
    const char* keyField = req_.Mode == 3 ? db::kEntry : db::kXEntry;
    const RankedEntries ranked = RankOrder(data_, *rankFile, progress, ranking, keyField, entries_, key, w_.BreakFlag);
    if (ranked.Interrupted) interrupted_ = true;
    for (std::int64_t n : ranked.Order)
        if (!WriteEntryAt(n)) break;
    return true;
}

bool WordlistRun::WriteEntryAt(std::int64_t n) {
    const CharText word = entries_.Word(n);
    const CharText translation = req_.Mode == 3 ? EntryTranslation(set_, n) : CharText();
    return WriteEntry(word, translation);
}

// One entry of the mode; false when the export stops.
bool WordlistRun::WriteEntry(std::span<const CharNum> word, std::span<const CharNum> translation) {
    switch (req_.Mode) {
    case 3: WriteEsperantoEntry(word, translation); break;
    case 2: WriteEsperantoWordsEntry(word); break;
    case 1: WriteTranslationsEntry(word); break;
    default: WriteWordEntry(word); break;
    }
    return Step(word);
}

void WordlistRun::WriteEsperantoEntry(std::span<const CharNum> word, std::span<const CharNum> translation) {
    if (WordClassRejects(word) || texts_.Rejects(word)) return;
    CharText line(translation.begin(), translation.end());
    std::vector<CharText> remarks;
    if (tabs_) remarks_.Add(word, line, remarks);
    if (tags_) line = tags_->Tagged(word, line);
    writer_->WithTranslation(word, line, remarks);
    ++w_.EntriesWritten;
}

void WordlistRun::WriteEsperantoWordsEntry(std::span<const CharNum> word) {
    if (texts_.Rejects(word)) return;
    writer_->WithEsperantoWords(word, lookup_.EsperantoWords(word));
    ++w_.EntriesWritten;
}

// The word selection of the window keeps the translatable pairs, the untranslatable ones, or
// all; a word left without a pair is written only with "All words".
void WordlistRun::WriteTranslationsEntry(std::span<const CharNum> word) {
    if (texts_.Rejects(word)) return;
    std::vector<ExportTranslation> kept;
    for (ExportTranslation& t : lookup_.Translations(word)) {
        if (w_.OTWords.Value && t.NotFound) continue;
        if (w_.OUWords.Value && !t.NotFound) continue;
        kept.push_back(std::move(t));
    }
    if (kept.empty() && !w_.AWords.Value) return;
    const bool questionMarks = w_.OUWords.Value;
    std::vector<CharText> remarks;
    if (tabs_ && !questionMarks) {
        for (const ExportTranslation& t : kept) {
            if (t.NotFound)
                remarks.emplace_back(); // the "?" of a translation not found
            else
                remarks_.Add(t.Esperanto, t.Translation, remarks);
        }
    }
    if (tags_ && !questionMarks)
        for (ExportTranslation& t : kept)
            if (!t.NotFound) t.Translation = tags_->Tagged(t.Esperanto, t.Translation);
    writer_->WithTranslations(word, kept, questionMarks, remarks);
    ++w_.EntriesWritten;
}

void WordlistRun::WriteWordEntry(std::span<const CharNum> word) {
    if (WordClassRejects(word) || texts_.Rejects(word)) return;
    writer_->Word(word);
    ++w_.EntriesWritten;
}

// The word-class filters, for Esperanto words: a word not in the Esperanto table is left out.
bool WordlistRun::WordClassRejects(std::span<const CharNum> word) {
    if (sourceCode_ != kEsperantoCode || !classes_.Any()) return false;
    if (!SeekExactWord(espTable_, db::kEntry, {FieldValue(NumbersToLetters(word))})) return true;
    return classes_.Rejects(static_cast<int>(espTable_.Field(db::kType).AsLong()),
                            static_cast<int>(espTable_.Field(db::kSubType).AsLong()));
}

// After each entry visited: the break flag, the progress labels and pending events.
// Hands what the list has grown by to the file once it is worth a write.
void WordlistRun::FlushList() {
    constexpr std::size_t kFlushBytes = 1 << 16;
    std::string& bytes = writer_->Bytes();
    if (bytes.size() < kFlushBytes || writeError_) return;
    try {
        out_->Write(bytes);
    } catch (const WendraError& e) {
        writeError_ = e; // said when the list is saved; the old file stays as it was
    }
    bytes.clear();
}

bool WordlistRun::Step(std::span<const CharNum> word) {
    FlushList();
    if (writeError_) return false;
    if (w_.BreakFlag) {
        interrupted_ = true;
        return false;
    }
    ++visited_;
    if (visited_ % kViewUpdateInterval == 0 || visited_ == total_) {
        w_.ShowEntries.Caption = ShownWord(data_.Script, word);
        w_.DonePerc.Caption = ExportPercentText(visited_, total_);
        s_.Windows.Changed(w_);
    }
    s_.UI.DoEvents();
    if (w_.BreakFlag) {
        interrupted_ = true;
        return false;
    }
    return true;
}

// The list replaces the file of that name only once it is whole.
void WordlistRun::SaveList() {
    try {
        if (writeError_) throw *writeError_;
        out_->Write(writer_->Bytes());
        out_->Commit();
    } catch (const std::exception& e) {
        w_.LastOutcome = ExportOutcome::Failed;
        s_.Message("The word list could not be written to " + outPath_ + ": " + e.what(), MsgIcon::Stop);
        return;
    }
    w_.LastFile = outPath_;
    w_.LastOutcome = interrupted_ ? ExportOutcome::Interrupted : ExportOutcome::Written;
    if (!interrupted_) w_.DonePerc.Caption = "100 %";
    s_.UI.Beep();
    s_.Windows.Changed(w_);
}

} // namespace

void ExportList::ExportWordlist(int mode, int type, bool b) {
    LastOutcome = ExportOutcome::NotStarted;
    EntriesWritten = 0;
    WordlistRun run(*this, data_, {mode, type, b});
    run.Run();
}

} // namespace wendra
