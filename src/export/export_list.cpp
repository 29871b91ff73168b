#include "export/export_list.h"

#include "data/data_state.h"
#include "data/dictionary_files.h"
#include "data/dictionary_set.h"
#include "data/esperanto_db.h"
#include "data/language_notes.h"
#include "data/languages.h"
#include "data/msg_sorting.h"
#include "data/sort_index.h"
#include "data/translation_key.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/window_positions.h"
#include "script/char_info.h"
#include "script/letter_conversion.h"
#include "script/output_conversion.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace wendra {

namespace {

constexpr const char* kEsperantoName = "Esperanto";
constexpr int kFrameListHeight = 2760;
constexpr int kFullListHeight = 4320;
constexpr int kFirstEntryRecord = 2; // record 1 of an entry file is reserved
// The view is told of the progress labels every so many entries; events run after each one.
constexpr std::int64_t kViewUpdateInterval = 97;

// The text of one list being built: header texts, words in the chosen set, line ends.
class ListText {
public:
    ListText(ScriptState& script, const CharSetTable& table, bool tabSeparated)
        : script_(script), table_(table), tabs_(tabSeparated), utf16_(table.Unicode && !table.Utf8 && !tabSeparated) {
        if (utf16_) out_ = "\xFE\xFF"; // byte-order mark, big-endian as the characters are
        if (tabSeparated) utf8Table_.Unicode = utf8Table_.Utf8 = true;
    }
    bool TabSeparated() const { return tabs_; }
    // ASCII text, as it stands (two bytes a character in Unicode).
    void Plain(std::string_view s) {
        for (char c : s) {
            if (utf16_) out_ += '\0';
            out_ += c;
        }
    }
    void Chars(std::span<const CharNum> text) { out_ += ToCharSetWhole(script_, text, tabs_ ? utf8Table_ : table_); }
    void End() {
        if (utf16_)
            out_.append("\0\r\0\n", 4);
        else if (tabs_ || table_.Utf8)
            out_ += '\n';
        else
            out_ += "\r\n";
    }
    std::string& Bytes() { return out_; }

private:
    ScriptState& script_;
    const CharSetTable& table_;
    CharSetTable utf8Table_;
    bool tabs_;
    bool utf16_;
    std::string out_;
};

// The rank file of a sorted export: record r (4 bytes) holds the entry of rank r - 1, or -1.
// It is made under a fresh name in the TEMP folder, only by this export, and removed on every
// way out.
class RankFile {
public:
    RankFile(const std::string& tempDir, std::int64_t records) {
        std::string dir = tempDir.empty() ? std::string("/tmp/") : tempDir;
        if (dir.back() != '/') dir += '/';
        for (int counter = 0; counter < 10000 && fd_ < 0; ++counter) {
            char name[16];
            std::snprintf(name, sizeof name, "WDR#%04d.TMP", counter);
            path_ = dir + name;
            fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) throw WendraError(kErrPathNotFound, path_, "Cannot create " + path_ + ": " + std::strerror(errno));
        ranks_.assign(static_cast<std::size_t>(records), -1);
    }
    ~RankFile() {
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(path_.c_str());
        }
    }
    RankFile(const RankFile&) = delete;
    RankFile& operator=(const RankFile&) = delete;

    const std::string& Path() const { return path_; }
    std::int64_t Records() const { return static_cast<std::int64_t>(ranks_.size()); }
    void Set(std::int64_t record, std::int32_t value) { ranks_[static_cast<std::size_t>(record - 1)] = value; }
    std::int32_t Get(std::int64_t record) const { return ranks_[static_cast<std::size_t>(record - 1)]; }
    // Writes the records to the file.
    void Flush() {
        const auto* p = reinterpret_cast<const char*>(ranks_.data());
        std::size_t left = ranks_.size() * sizeof(std::int32_t);
        off_t at = 0;
        while (left > 0) {
            ssize_t w = ::pwrite(fd_, p, left, at);
            if (w < 0) {
                if (errno == EINTR) continue;
                throw WendraError(errno == ENOSPC ? kErrDiskFull : kErrDeviceIo, path_,
                                  "Cannot write " + path_ + ": " + std::strerror(errno));
            }
            p += w;
            at += w;
            left -= static_cast<std::size_t>(w);
        }
    }

private:
    std::string path_;
    int fd_ = -1;
    std::vector<std::int32_t> ranks_;
};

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

// The character numbers of the letters of tags and prefixes.
CharText TagChars(std::string_view tag) {
    CharText out;
    for (char c : tag) {
        CharNum n = kCharQuestionMark;
        switch (c) {
        case 'a': n = 59; break;
        case 'c': n = 61; break;
        case 'd': n = 62; break;
        case 'e': n = 63; break;
        case 'F': n = 6; break;
        case 'i': n = 67; break;
        case 'j': n = 68; break;
        case 'l': n = 70; break;
        case 'M': n = 13; break;
        case 'N': n = 14; break;
        case 'n': n = 72; break;
        case 'o': n = 73; break;
        case 'P': n = 16; break;
        case 'p': n = 74; break;
        case 'r': n = 76; break;
        case 't': n = 78; break;
        case 'v': n = 80; break;
        case '/': n = kCharSlash; break;
        case '(': n = 85; break;
        case ')': n = 86; break;
        case '[': n = 87; break;
        case ']': n = 88; break;
        case ' ': n = kCharBlank; break;
        case '*': n = 358; break;
        default: break;
        }
        out.push_back(n);
    }
    return out;
}

// The tag (and prefix) of one translation found in the target's translation table.
void TagOf(const std::string& target, Table& record, const CharText& translation, std::string& prefix,
           std::string& tag) {
    const int type = static_cast<int>(record.Field(db::kType).AsLong());
    const std::string gtype = record.HasField(db::kGType) ? record.Field(db::kGType).AsText() : std::string();
    const char g = gtype.empty() ? ' ' : gtype[0];
    if (target == "EN") {
        switch (type) {
        case 0:
        case 1:
        case 2:
        case 9:
        case 10:
        case 19: tag = " [n]"; break;
        case 32: tag = " [adj]"; break;
        case 36: tag = " [adv]"; break;
        case 40: tag = " [intr]"; break;
        case 41: tag = " [tr]"; break;
        case 42: tag = " [v]"; break;
        case 50: tag = " [crd]"; break;
        case 51: tag = " [ord]"; break;
        case 52: tag = " [art]"; break;
        case 60: tag = " [prep]"; break;
        default: break;
        }
    } else if (target == "FR") {
        if (type == 0 || type == 9) {
            if (g == 'F' || g == 'f') tag = " [F]";
            if (g == 'M' || g == 'm') tag = " [M]";
            if (g == 'p') tag = " [PF]";
            if (g == 'P') tag = " [PM]";
            const bool h = !translation.empty() && (translation[0] == 8 || translation[0] == 66);
            if ((g == 'F' || g == 'M') && h) prefix = "*";
        } else if (type == 20) {
            tag = " [adj]";
        } else if (type == 30) {
            tag = " [adv]";
        } else if (type == 40) {
            tag = " [v]";
        }
    } else if (target == "NL") {
        switch (g) {
        case 'A': tag = " [M(F)/N]"; break;
        case 'B': tag = " [F/N]"; break;
        case 'f': tag = " [M(F)]"; break;
        case 'i': tag = " [i]"; break;
        case 'N': tag = " [N]"; break;
        case 'o': tag = " [v]"; break;
        case 'F': tag = " [F]"; break;
        case 'M': tag = " [M]"; break;
        case 'n': tag = " [M/N]"; break;
        case 'P': tag = " [P]"; break;
        case 'm': tag = " [M/F]"; break;
        case 't': tag = " [t]"; break;
        default: break;
        }
    }
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A translation line with the word-class tag after each of its translations.
CharText WithTags(const std::string& target, Table& trans, std::int64_t nummer, std::span<const CharNum> line) {
    CharText out;
    std::size_t start = 0;
    bool firstPart = true;
    while (start <= line.size()) {
        std::size_t end = start;
        while (end < line.size() && line[end] != kCharSemicolon) ++end;
        CharText part(line.begin() + static_cast<std::ptrdiff_t>(start),
                      line.begin() + static_cast<std::ptrdiff_t>(end));
        std::string prefix, tag;
        const std::string letters = std::string(TrimBlanks(TranslationKey(target, part)));
        CharText trimmed = part;
        while (!trimmed.empty() && trimmed.front() == kCharBlank) trimmed.erase(trimmed.begin());
        if (!letters.empty() &&
            SeekExactWord(trans, db::kXEntry, {FieldValue(static_cast<long long>(nummer)), FieldValue(letters)}))
            TagOf(target, trans, trimmed, prefix, tag);
        if (!firstPart) out.push_back(kCharSemicolon);
        firstPart = false;
        // The prefix goes before the translation itself, after the blanks that separate it.
        std::size_t lead = part.size() - trimmed.size();
        out.insert(out.end(), part.begin(), part.begin() + static_cast<std::ptrdiff_t>(lead));
        CharText p = TagChars(prefix);
        out.insert(out.end(), p.begin(), p.end());
        out.insert(out.end(), trimmed.begin(), trimmed.end());
        CharText t = TagChars(tag);
        out.insert(out.end(), t.begin(), t.end());
        if (end == line.size()) break;
        start = end + 1;
    }
    return out;
}

struct TextFilters {
    bool Descr = false, Expr = false, Cap = false;
    bool Rejects(std::span<const CharNum> word) const {
        if (Descr && !word.empty() && word[0] == kCharLessThan) return true;
        if (Expr) {
            std::size_t len = word.size();
            while (len > 0 && word[len - 1] == kCharBlank) --len;
            for (std::size_t i = 1; i < len; ++i)
                if (word[i] == kCharBlank) return true;
            for (std::size_t i = 0; i + 2 < word.size(); ++i)
                if (word[i] == kCharFullStop && word[i + 1] == kCharFullStop && word[i + 2] == kCharFullStop)
                    return true;
        }
        if (Cap)
            for (CharNum n : word)
                if (IsCapital(n)) return true;
        return false;
    }
};

struct ClassFilters {
    bool PropNoun = false, OrdNoun = false, Adjectives = false, Adverbs = false, Verbs = false, Others = false;
    bool Any() const { return PropNoun || OrdNoun || Adjectives || Adverbs || Verbs || Others; }
    // With the Esperanto table positioned on the word's record.
    bool Rejects(int t, int u) const {
        if (PropNoun && t == 0 && u == 0) return true;
        if (OrdNoun && t == 0 && u == 1) return true;
        if (Verbs && t == 3) return true;
        if (Adjectives && t == 1) return true;
        if (Adverbs && t == 2) return true;
        if (Others && (t < 0 || t > 3)) return true;
        return false;
    }
};

// The text of a stored text of a dictionary file.
CharText TextOf(const ByteFile& records, const ByteFile& texts, SearchedFile kind, std::int64_t n) {
    return StoredToNumbers(RecordText(records, texts, kind, n));
}

// The 8-bit headword form that the translation tables hold for a language.
std::string DatabaseLetters(const std::string& code, std::span<const CharNum> word) {
    if (code == "CG" || code == "MG") return "";
    return TranslationKey(code, word);
}

// The ASCII image of a word for the progress label: other characters become ".".
std::string ShownWord(ScriptState& script, std::span<const CharNum> word) {
    std::string out = " ";
    for (CharNum n : word) {
        auto u = UnicodeValue(script.S, script.Chars, n);
        out += u && *u >= 0x20 && *u < 0x7F ? static_cast<char>(*u) : '.';
    }
    return out;
}

} // namespace

std::string ExportPercentText(std::int64_t visited, std::int64_t total) {
    if (total <= 0) total = 1;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * static_cast<double>(visited) / static_cast<double>(total));
    return text;
}

ExportList::ExportList(DataState& data, ExportChoices choices)
    : Window(WindowKind::ExportList), data_(data), choices_(choices) {
    Caption = "Exporting wordlists";
    VanTaalLabel.Caption = "From";
    NaarTaalLab.Caption = "To";
    CharSetLab.Caption = "Character set";
    WSelect.Caption = "Word selection";
    OTWords.Caption = "Only translatable words";
    OTWords.Value = true;
    OUWords.Caption = "Only untranslatable words";
    AWords.Caption = "All words";
    Export.Caption = "&Export";
    Break.Caption = "&Break";
    Break.Enabled = false;
    CloseExp.Caption = "&Close";
    DoneL.Caption = "Done:";
    DonePerc.Caption = "0 %";
    DoneL.Visible = DonePerc.Visible = false;
    Filters.Caption = "&Filters";
    ExclDescr.Caption = "Exclude &descriptions";
    ExclExpr.Caption = "Exclude &expressions";
    ExclCap.Caption = "Exclude &capitalized words";
    ExclPropNoun.Caption = "Exclude &proper names";
    ExclOrdNoun.Caption = "Exclude &ordinary nouns";
    ExclAdjectives.Caption = "Exclude &adjectives";
    ExclAdverbs.Caption = "Exclude a&dverbs";
    ExclVerbs.Caption = "Exclude &verbs";
    ExclOthers.Caption = "Exclude other &word types";
    Formats.Caption = "For&mats";
    FType1.Caption = "Type 1A";
    FType1.Checked = true;
    FType1B.Caption = "Type 1B";
    FType2.Caption = "Type 2A";
    FType2B.Caption = "Type 2B";
    FTypeTab.Caption = "&Tab-separated (UTF-8)";
    WriteList = [](const std::string& path, const std::string& bytes) { WriteFileAtomically(path, bytes); };
}

void ExportList::Load() {
    WindowPosition pos = ReadWindowPosition(data_.S, kRecExportList);
    Left = pos.Left;
    Top = pos.Top;
    Width = pos.Width;
    Height = pos.Height;
    BreakFlag = false;
    FromLan.Clear();
    ToLan.Clear();
    for (const auto& row : data_.Lang.LanguageTable) {
        FromLan.AddItem(row.Name);
        ToLan.AddItem(row.Name);
    }
    const int count = static_cast<int>(FromLan.Items.size());
    if (choices_.Source >= 0 && choices_.Source < count) FromLan.ListIndex = choices_.Source;
    if (choices_.Target >= 0 && choices_.Target < count) ToLan.ListIndex = choices_.Target;
    CharSets.Clear();
    Bases.clear();
    for (auto& set : LoadExportCharSets(data_)) {
        CharSets.AddItem(set.Name);
        Bases.push_back(set.Base);
    }
    UpdateStates();
}

void ExportList::Unload() {
    WriteWindowPosition(data_.S, kRecExportList, Left, Top, Width, Height);
    data_.S.UI.SetPointer(Pointer::Normal);
    data_.Lookup.BatchReading = false;
    BreakFlag = true;
    if (Window* main = data_.S.Windows.Find(WindowKind::MainWin)) {
        (void)main;
        data_.S.Windows.Show(WindowKind::MainWin);
    }
}

bool ExportList::QueryUnload() {
    // Closing while an export runs interrupts it; the window closes when it has finished.
    if (Exporting) {
        BreakFlag = true;
        return false;
    }
    return true;
}

void ExportList::UpdateStates() {
    const std::string from = FromLan.Text();
    const std::string to = ToLan.Text();
    const bool frame = !from.empty() && !to.empty() && from != to && from != kEsperantoName && to != kEsperantoName;
    WSelect.Visible = OTWords.Visible = OUWords.Visible = AWords.Visible = frame;
    CharSetsHeight = frame ? kFrameListHeight : kFullListHeight;
    const bool esperanto = from == kEsperantoName;
    for (MenuItem* item : {&ExclPropNoun, &ExclOrdNoun, &ExclAdjectives, &ExclAdverbs, &ExclVerbs, &ExclOthers}) {
        item->Enabled = esperanto;
        if (!esperanto) item->Checked = false;
    }
}

void ExportList::FromLanClick() {
    DoneL.Visible = DonePerc.Visible = false;
    UpdateStates();
}

void ExportList::ToLanClick() {
    DoneL.Visible = DonePerc.Visible = false;
    UpdateStates();
}

void ExportList::CharSetsClick() {
    DoneL.Visible = DonePerc.Visible = false;
    UpdateStates();
}

void ExportList::BackgroundClick() {
    FromLan.ListIndex = -1;
    FromLanClick();
    ToLan.ListIndex = -1;
    ToLanClick();
}

void ExportList::CharSetsDblClick() {
    const int i = CharSets.ListIndex;
    if (i < 0 || i >= static_cast<int>(Bases.size())) return;
    const std::string& base = Bases[static_cast<std::size_t>(i)];
    if (base == kUnicodeCharSetBase || base == kUtf8CharSetBase) {
        data_.S.UI.Beep();
        return;
    }
    choices_.Chosen.Name = CharSets.Items[static_cast<std::size_t>(i)];
    choices_.Chosen.Base = base;
    if (data_.S.Windows.Show(WindowKind::ShCharSets)) data_.S.Windows.Hide(WindowKind::ExportList);
}

void ExportList::FilterClick(MenuItem& item) {
    if (item.Enabled) item.Checked = !item.Checked;
}

void ExportList::FormatClick(MenuItem& item) {
    for (MenuItem* f : {&FType1, &FType1B, &FType2, &FType2B, &FTypeTab}) f->Checked = f == &item;
}

ExportFormat ExportList::Format() const {
    if (FType1B.Checked) return ExportFormat::Type1B;
    if (FType2.Checked) return ExportFormat::Type2A;
    if (FType2B.Checked) return ExportFormat::Type2B;
    if (FTypeTab.Checked) return ExportFormat::TabSeparated;
    return ExportFormat::Type1A;
}

int ExportList::ChooseMode() {
    const std::string from = FromLan.Text();
    const std::string to = ToLan.Text();
    if (from == kEsperantoName && to == kEsperantoName) {
        data_.S.Message("You cannot select Esperanto twice.");
        return 0;
    }
    if (from.empty() && to.empty()) {
        data_.S.Message("You should first select two languages.");
        return 0;
    }
    if (from.empty()) return 5;
    if (to.empty()) return 4;
    if (from == kEsperantoName) return 3;
    if (to == kEsperantoName) return 2;
    return 1;
}

void ExportList::ExportClick() {
    const int mode = ChooseMode();
    if (mode == 0) return;
    const ExportFormat f = Format();
    const int type = f == ExportFormat::Type2A || f == ExportFormat::Type2B ? 2 : 1;
    ExportWordlist(mode, type, f == ExportFormat::Type1B || f == ExportFormat::Type2B);
}

void ExportList::BreakClick() { BreakFlag = true; }

void ExportList::CloseExpClick() {
    if (Exporting) {
        BreakFlag = true;
        return;
    }
    data_.S.Windows.Unload(WindowKind::ExportList);
}

int ExportList::CharSetLevel(const std::string& base, const std::string& fileBase) {
    const LanguageNotes notes = ReadLanguageNotes(LanguageNotesPath(data_, fileBase));
    for (const auto& set : notes.CharSets)
        if (set.Name == base) return set.Level;
    return 3;
}

bool ExportList::ConfirmCharSet(const std::string& languageName, int level) {
    if (level == 1)
        return data_.S.Message("The chosen character set is not quite suitable for the language " + languageName +
                                   ". Some characters may be substituted by digraphs or by @-characters.",
                               MsgIcon::Exclamation, MsgButtons::OkCancel) != MsgResult::Ok;
    if (level == 2) {
        data_.S.Message("The chosen character set is unsuitable for the language " + languageName +
                            ". It is impossible to generate a wordlist using this set.",
                        MsgIcon::Stop);
        return true;
    }
    return data_.S.Message("It is unknown whether this character set is suitable for the language " + languageName +
                               ".",
                           MsgIcon::Exclamation, MsgButtons::OkCancel) != MsgResult::Ok;
}

namespace {

// The progress window of the rank file, shown while it lives.
class RankProgress {
public:
    explicit RankProgress(DataState& data) : data_(data) {
        if (!data.S.Windows.IsAvailable(WindowKind::MsgSorting))
            data.S.Windows.Register(WindowKind::MsgSorting,
                                    [&data] { return std::make_unique<MsgSorting>(data.S, data.Lang); });
        if (Window* w = data.S.Windows.Show(WindowKind::MsgSorting)) w->Caption = data.S.ProgramTitle;
    }
    ~RankProgress() { data_.S.Windows.Unload(WindowKind::MsgSorting); }
    RankProgress(const RankProgress&) = delete;
    RankProgress& operator=(const RankProgress&) = delete;
    void Phase(const char* text) {
        if (auto* w = data_.S.Windows.FindAs<MsgSorting>(WindowKind::MsgSorting)) {
            w->Tekst.Caption = text;
            w->Progress.Value = 0;
            w->lblPer.Caption.clear();
            data_.S.Windows.Changed(*w);
        }
    }
    void Show(std::int64_t done, std::int64_t total) {
        if (auto* w = data_.S.Windows.FindAs<MsgSorting>(WindowKind::MsgSorting)) {
            const int value = total > 0 ? static_cast<int>(done * 100 / total) : 0;
            if (value != w->Progress.Value) {
                w->Progress.Value = value;
                data_.S.Windows.Changed(*w);
            }
        }
    }

private:
    DataState& data_;
};

// The entries of a language's index file, or of an entry file from record 2 (mode 3).
struct EntrySource {
    const ByteFile* Records = nullptr;
    const ByteFile* Texts = nullptr;
    SearchedFile Kind = SearchedFile::Index;
    std::int64_t First = 1;
    std::int64_t Last = 0;
};

} // namespace

void ExportList::ExportWordlist(int mode, int type, bool b) {
    LastOutcome = ExportOutcome::NotStarted;
    EntriesWritten = 0;
    Session& s = data_.S;
    const bool tabs = Format() == ExportFormat::TabSeparated;
    LookupStateGuard guard(data_);
    data_.Lookup.SourceUserDictOpen = false;

    // 1. The Esperanto database and the filters.
    Database espDb;
    Table espTable;
    const std::string espPath = EsperantoDatabasePath(data_);
    try {
        espDb = Database::Open(espPath, false, true);
        espTable = espDb.OpenTable(db::kEsperanto, true);
        espTable.SetIndex(db::kEntry);
    } catch (const WendraError& e) {
        ReportErrorAndEnd(s, espPath, e.Number());
    }
    const ClassFilters classes{ExclPropNoun.Checked, ExclOrdNoun.Checked, ExclAdjectives.Checked,
                               ExclAdverbs.Checked,  ExclVerbs.Checked,   ExclOthers.Checked};
    const TextFilters texts{ExclDescr.Checked, ExclExpr.Checked, ExclCap.Checked};

    // 2. The character set.
    const int setIndex = CharSets.ListIndex;
    if (!tabs && (setIndex < 0 || setIndex >= static_cast<int>(Bases.size()))) {
        s.Message("You have not yet selected a character set.");
        return;
    }
    const std::string base = tabs ? std::string(kUtf8CharSetBase) : Bases[static_cast<std::size_t>(setIndex)];

    // 3. The languages.
    const auto& rows = data_.Lang.LanguageTable;
    auto rowAt = [&rows](int i) {
        return i >= 0 && i < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(i)] : nullptr;
    };
    const LanguageRow* sourceRow = rowAt(FromLan.ListIndex);
    const LanguageRow* targetRow = rowAt(ToLan.ListIndex);
    // 5. Mode 5 exports the target as the source.
    if (mode == 5) sourceRow = targetRow;
    if (!sourceRow || (mode <= 3 && !targetRow)) return;
    const std::string sourceCode = sourceRow->Code;
    const std::string targetCode = mode <= 3 ? targetRow->Code : std::string();

    Database tagDb;
    Table tagTable;
    const bool tags = b && (mode == 1 || mode == 3) && (targetCode == "EN" || targetCode == "FR" || targetCode == "NL");
    if (tags) {
        const std::string path = LanguageDatabasePath(data_, targetCode);
        try {
            tagDb = Database::Open(path, false, true);
            tagTable = tagDb.OpenTable(FileBaseOf(data_, targetCode), true);
            tagTable.SetIndex(db::kIndex1);
        } catch (const WendraError& e) {
            ReportErrorAndEnd(s, path, e.Number());
        }
    }

    // 4. A source language with a usable sort index is exported in its order.
    Database sourceDb;
    Table rankTable;
    bool sorted = mode == 3 && espTable.HasField(db::kVolgorde);
    if (sourceCode != "ES") {
        const std::string path = LanguageDatabasePath(data_, sourceCode);
        if (!path.empty() && FileExists(path) && HasSortedDatabase(sourceCode)) {
            try {
                sourceDb = Database::Open(path, false, true);
                bool indexed = false;
                if (SortIndexUsable(data_, path, sourceDb, sourceCode)) {
                    Table versie = sourceDb.OpenTable(db::kVersie, true);
                    versie.MoveFirst();
                    indexed = versie.HasCurrent() && versie.Field(db::kIndex).AsBool();
                }
                if (indexed) {
                    rankTable = sourceDb.OpenTable(FileBaseOf(data_, sourceCode), true);
                    rankTable.SetIndex(db::kXEntry);
                    sorted = true;
                } else {
                    sourceDb.Close();
                }
            } catch (const WendraError& e) {
                ReportErrorAndEnd(s, path, e.Number());
            }
        }
    } else {
        sorted = espTable.HasField(db::kVolgorde); // by the Esperanto table
    }

    // 6. Suitability of the set for the languages.
    const std::string levelBase = base == kUtf8CharSetBase ? std::string(kUnicodeCharSetBase) : base;
    try {
        if (mode <= 4) {
            const int level = CharSetLevel(levelBase, sourceRow->FileBase);
            if (level != 0 && ConfirmCharSet(sourceRow->Name, level)) return;
        }
        if (mode != 4) {
            const LanguageRow* other = mode == 5 ? sourceRow : targetRow;
            const int level = CharSetLevel(levelBase, other->FileBase);
            if (level != 0 && ConfirmCharSet(other->Name, level)) return;
        }
    } catch (const WendraError& e) {
        s.Message(std::string(e.what()), MsgIcon::Exclamation);
        return;
    }

    // 7. The file.
    FileDialogRequest request;
    request.Save = true;
    request.Title = "Export wordlist";
    request.InitialDir = s.DataDir;
    if (request.InitialDir.size() > 1 && request.InitialDir.back() == '/') request.InitialDir.pop_back();
    const std::string ext = tabs ? "TSV" : "TXT";
    request.FileName = (mode <= 3 ? sourceCode + "-" + targetCode : sourceCode) + "." + ext;
    request.Filter =
        tabs ? "Tab-separated files (*.TSV)|*.TSV|All files (*.*)|*.*" : "Text files (*.TXT)|*.TXT|All files (*.*)|*.*";
    request.DefaultExt = ext;
    auto chosen = s.UI.FileDialog(request);
    if (!chosen || chosen->empty()) return;
    const std::string outPath = *chosen;

    // 8. Ready to write.
    CharSetTable table;
    Export.Enabled = CloseExp.Enabled = false;
    if (LoadCharSetTable(data_, base, table) == 0) {
        Export.Enabled = CloseExp.Enabled = true;
        return;
    }
    struct Running {
        ExportList& w;
        explicit Running(ExportList& window) : w(window) {
            w.Exporting = true;
            w.BreakFlag = false;
            w.Break.Enabled = true;
        }
        ~Running() {
            w.Exporting = false;
            w.Break.Enabled = false;
            w.Export.Enabled = w.CloseExp.Enabled = true;
        }
    } running(*this);
    data_.Lookup.BatchReading = true;
    HourglassPointer hourglass(s.UI);
    DoneL.Visible = DonePerc.Visible = true;
    DonePerc.Caption = "0 %";
    ShowEntries.Caption.clear();
    s.Windows.Changed(*this);

    // The dictionary files of the mode.
    DictionarySet set;
    const bool esperantoWords = sourceCode == "ES" && mode >= 4;
    if (!esperantoWords) {
        s.SourceCode = mode == 3 ? std::string("ES") : sourceCode;
        s.TargetCode = mode == 2 ? std::string("ES") : mode >= 4 ? sourceCode : targetCode;
        OpenDictionarySet(data_, set, false);
    }
    // Mode 1 counts only the pairs whose Esperanto word passes the ambiguity filter.
    Table ambig;
    if (mode == 1 && espDb.HasTable(db::kAmbig)) {
        try {
            ambig = espDb.OpenTable(db::kAmbig, true);
            ambig.SetIndex(db::kPrimaryKey);
            set.Tables.Ambig = &ambig;
        } catch (const WendraError&) {
            set.Tables.Ambig = nullptr;
        }
    }
    EntrySource entries;
    if (mode == 3) {
        entries = {set.Target.VO0.get(), set.Target.VO1.get(), SearchedFile::Entries, kFirstEntryRecord,
                   RecordCountOf(*set.Target.VO0, kEntryRecordLength)};
    } else if (!esperantoWords) {
        entries = {set.Source.ES0.get(), set.Source.ES1.get(), SearchedFile::Index, 1,
                   RecordCountOf(*set.Source.ES0, kIndexRecordLength)};
    }

    ListText list(data_.Script, table, tabs);
    if (!tabs) {
        list.Plain("Wordlist " + sourceRow->Name + (mode <= 3 ? "-" + targetRow->Name : std::string()) +
                   ", generated by " + s.ProgramTitle);
        list.End();
        list.Plain("Character set: " + table.Name);
        list.End();
        list.End();
        if (type == 1) list.End();
    }

    bool interrupted = false;
    std::int64_t visited = 0;
    std::int64_t total = esperantoWords ? espTable.RecordCount() : entries.Last - entries.First + 1;
    if (total < 1) total = 1;
    // After each entry visited: the break flag, the progress labels and pending events.
    auto step = [&](std::span<const CharNum> word) {
        if (BreakFlag) {
            interrupted = true;
            return false;
        }
        ++visited;
        if (visited % kViewUpdateInterval == 0 || visited == total) {
            ShowEntries.Caption = ShownWord(data_.Script, word);
            DonePerc.Caption = ExportPercentText(visited, total);
            s.Windows.Changed(*this);
        }
        s.UI.DoEvents();
        if (BreakFlag) {
            interrupted = true;
            return false;
        }
        return true;
    };
    auto wordClassRejects = [&](std::span<const CharNum> word) {
        if (sourceCode != "ES" || !classes.Any()) return false;
        if (!SeekExactWord(espTable, db::kEntry, {FieldValue(NumbersToLetters(word))})) return true;
        return classes.Rejects(static_cast<int>(espTable.Field(db::kType).AsLong()),
                               static_cast<int>(espTable.Field(db::kSubType).AsLong()));
    };
    auto startEntry = [&]() {
        if (type == 2 && !tabs) list.End();
    };
    auto numbered = [&](int i) { list.Plain("  " + std::to_string(i) + ". "); };

    // One entry of the mode; false when the export stops.
    auto writeEntry = [&](std::span<const CharNum> word, std::span<const CharNum> translation) -> bool {
        switch (mode) {
        case 3: {
            if (!wordClassRejects(word) && !texts.Rejects(word)) {
                CharText line(translation.begin(), translation.end());
                if (tags && SeekExactWord(espTable, db::kEntry, {FieldValue(NumbersToLetters(word))}))
                    line = WithTags(targetCode, tagTable, espTable.Field(db::kNummer).AsLong(), line);
                startEntry();
                list.Chars(word);
                list.Plain(tabs ? "\t" : ": ");
                list.Chars(line);
                list.End();
                ++EntriesWritten;
            }
            break;
        }
        case 2: {
            if (texts.Rejects(word)) break;
            LookupNationalWord(data_, set, word);
            startEntry();
            list.Chars(word);
            const ResultList& r = set.Results;
            if (tabs) {
                list.Plain("\t");
                for (int i = 1; i <= r.Stored(); ++i) {
                    if (i > 1) list.Plain("; ");
                    list.Chars(r.ResultHeadwords[static_cast<std::size_t>(i)]);
                }
                list.End();
            } else {
                list.End();
                for (int i = 1; i <= r.Stored(); ++i) {
                    numbered(i);
                    list.Chars(r.ResultHeadwords[static_cast<std::size_t>(i)]);
                    list.End();
                }
            }
            ++EntriesWritten;
            break;
        }
        case 1: {
            if (texts.Rejects(word)) break;
            LookupViaEsperanto(data_, set, word);
            const ResultList& r = set.Results;
            struct Pair {
                int Result;
                bool NotFound;
            };
            std::vector<Pair> kept;
            for (int i = 1; i <= r.Stored(); ++i) {
                const CharText& t = r.ResultTranslations[static_cast<std::size_t>(i)];
                const bool notFound = t.empty() || t[0] == kCharQuestionMark;
                if (!PassesAmbiguityFilter(data_, set, r.ResultHeadwords[static_cast<std::size_t>(i)])) continue;
                if (OTWords.Value && notFound) continue;
                if (OUWords.Value && !notFound) continue;
                kept.push_back({i, notFound});
            }
            if (kept.empty() && !AWords.Value) break;
            startEntry();
            list.Chars(word);
            if (tabs)
                list.Plain("\t");
            else
                list.End();
            int n = 0;
            for (const Pair& p : kept) {
                ++n;
                const CharText& esp = r.ResultHeadwords[static_cast<std::size_t>(p.Result)];
                CharText t = r.ResultTranslations[static_cast<std::size_t>(p.Result)];
                if (tabs) {
                    if (n > 1) list.Plain("; ");
                } else {
                    numbered(n);
                }
                if (OUWords.Value || (p.NotFound && tabs)) {
                    list.Plain("?");
                } else {
                    if (tags && !p.NotFound && SeekExactWord(espTable, db::kEntry, {FieldValue(NumbersToLetters(esp))}))
                        t = WithTags(targetCode, tagTable, espTable.Field(db::kNummer).AsLong(), t);
                    if (p.NotFound) t.resize(1);
                    list.Chars(t);
                }
                if (type == 1 && !tabs) {
                    list.Plain(" (");
                    list.Chars(esp);
                    list.Plain(")");
                }
                if (!tabs) list.End();
            }
            if (tabs) list.End();
            ++EntriesWritten;
            break;
        }
        default: {
            if (wordClassRejects(word) || texts.Rejects(word)) break;
            startEntry();
            list.Chars(word);
            list.End();
            ++EntriesWritten;
            break;
        }
        }
        return step(word);
    };

    try {
        if (esperantoWords) {
            // Esperanto alone: the words of the Esperanto table, in its alphabetical order.
            Table words = espDb.OpenTable(db::kEsperanto, true);
            bool ranked = true;
            try {
                words.SetIndex(db::kVolgorde);
            } catch (const WendraError&) {
                ranked = false;
                words.SetIndex(db::kEntry);
            }
            (void)ranked;
            for (words.MoveFirst(); !words.Eof(); words.MoveNext()) {
                if (!words.HasCurrent()) continue;
                const CharText word = EsperantoLettersToNumbers(words.Field(db::kEntry).AsText());
                if (!writeEntry(word, {})) break;
            }
        } else if (!sorted) {
            for (std::int64_t n = entries.First; n <= entries.Last; ++n) {
                const CharText word = TextOf(*entries.Records, *entries.Texts, entries.Kind, n);
                CharText translation;
                if (mode == 3) {
                    const EntryRecord e = ReadEntryRecord(*set.Target.VO0, n);
                    translation = StoredToNumbers(ReadStoredText(*set.Target.VO2, e.TranslationPos, e.TranslationLen));
                }
                if (!writeEntry(word, translation)) break;
            }
        } else {
            // The rank file: record r holds the entry of rank r - 1.
            Table& ranking = mode == 3 ? espTable : rankTable;
            // A rank file that cannot be made stops this export, not the program.
            std::unique_ptr<RankFile> rankFile;
            try {
                rankFile =
                    std::make_unique<RankFile>(s.Env.Get("TEMP"), std::max<std::int64_t>(ranking.RecordCount(), 1));
            } catch (const WendraError& e) {
                LastOutcome = ExportOutcome::Failed;
                s.Message(std::string(e.what()), MsgIcon::Stop);
                return;
            }
            RankFile& ranks = *rankFile;
            RankProgress progress(data_);
            progress.Phase("Creating an index file...");
            for (std::int64_t r = 1; r <= ranks.Records() && !BreakFlag; ++r) {
                ranks.Set(r, -1);
                if (r % 1024 == 0) {
                    progress.Show(r, ranks.Records());
                    s.UI.DoEvents();
                }
            }
            progress.Phase("Building a sort index...");
            std::vector<bool> ranked(static_cast<std::size_t>(entries.Last + 1), false);
            for (std::int64_t n = entries.First; n <= entries.Last && !BreakFlag; ++n) {
                const CharText word = TextOf(*entries.Records, *entries.Texts, entries.Kind, n);
                const std::string letters = mode == 3 ? NumbersToLetters(word) : DatabaseLetters(sourceCode, word);
                if (letters.empty()) continue;
                ranking.Seek("=", FieldValue(letters));
                if (ranking.NoMatch() || !ranking.HasCurrent()) continue;
                const FieldValue v = ranking.Field(db::kVolgorde);
                if (v.IsNull()) continue;
                const std::int64_t r = v.AsLong() + 1;
                if (r < 1 || r > ranks.Records() || ranks.Get(r) >= 0) continue;
                ranks.Set(r, static_cast<std::int32_t>(n));
                ranked[static_cast<std::size_t>(n)] = true;
                if (n % 1024 == 0) {
                    progress.Show(n - entries.First + 1, entries.Last - entries.First + 1);
                    s.UI.DoEvents();
                }
            }
            if (BreakFlag) {
                interrupted = true;
            } else {
                ranks.Flush();
            }
            // Entries in rank order, then those without a rank in file order, so that none is lost.
            std::vector<std::int64_t> order;
            order.reserve(static_cast<std::size_t>(entries.Last - entries.First + 1));
            if (!interrupted) {
                for (std::int64_t r = 1; r <= ranks.Records(); ++r)
                    if (ranks.Get(r) >= 0) order.push_back(ranks.Get(r));
                for (std::int64_t n = entries.First; n <= entries.Last; ++n)
                    if (!ranked[static_cast<std::size_t>(n)]) order.push_back(n);
            }
            for (std::int64_t n : order) {
                const CharText word = TextOf(*entries.Records, *entries.Texts, entries.Kind, n);
                CharText translation;
                if (mode == 3) {
                    const EntryRecord e = ReadEntryRecord(*set.Target.VO0, n);
                    translation = StoredToNumbers(ReadStoredText(*set.Target.VO2, e.TranslationPos, e.TranslationLen));
                }
                if (!writeEntry(word, translation)) break;
            }
        }
    } catch (const WendraError& e) {
        ReportErrorAndEnd(s, e.File().empty() ? outPath : e.File(), e.Number());
    }

    if (interrupted) {
        BreakFlag = false;
        list.End();
        list.Plain("*** Interrupted ***");
        list.End();
    }
    // 10. The list replaces the file of that name only once it is whole.
    try {
        WriteList(outPath, list.Bytes());
    } catch (const WendraError& e) {
        LastOutcome = ExportOutcome::Failed;
        s.Message("The word list could not be written to " + outPath + ": " + e.what(), MsgIcon::Stop);
        return;
    } catch (const std::exception& e) {
        LastOutcome = ExportOutcome::Failed;
        s.Message("The word list could not be written to " + outPath + ": " + e.what(), MsgIcon::Stop);
        return;
    }
    LastFile = outPath;
    LastOutcome = interrupted ? ExportOutcome::Interrupted : ExportOutcome::Written;
    if (!interrupted) DonePerc.Caption = "100 %";
    s.UI.Beep();
    s.Windows.Changed(*this);
}

void RegisterExportList(DataState& data, ExportChoices choices) {
    data.S.Windows.Register(WindowKind::ExportList,
                            [&data, choices] { return std::make_unique<ExportList>(data, choices); });
}

} // namespace wendra
