/*
 * Fills and runs the window that describes one language, picked by a row number that lives outside
 * the class. Load turns that row into a code, a name and a file base, reads the notes file of that
 * base and fills the three lists; the button handlers later rely on the strings it stored. Entry
 * counts are worked out from file lengths when asked for, without reading the dictionary itself.
 * The window takes turns with the main window: opening the course or the user dictionary hides
 * both, and unloading this one shows the main window again.
 */
#include "browse/lang_info.h"

#include "data/char_sets.h"
#include "data/data_state.h"
#include "data/language_notes.h"
#include "data/languages.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/window_positions.h"
#include "script/language_traits.h"

#include <filesystem>

namespace wendra {

namespace {

constexpr std::size_t kTerritoryWidth = 30;

// Gives 0 both for a missing file and for one whose size cannot be read, so CountEntries treats
// either as an empty dictionary. The error_code form of file_size reports a failure without
// throwing.
std::int64_t FileLength(const std::string& path) {
    auto found = FindCaseInsensitive(path);
    if (!found) return 0;
    std::error_code ec;
    auto size = std::filesystem::file_size(*found, ec);
    return ec ? 0 : static_cast<std::int64_t>(size);
}

// A number that is not negative gets a blank where the minus sign would stand: 5 becomes " 5", -1
// stays "-1". The texts in VocSizeClick therefore end in a colon without a blank.
std::string Counted(std::int64_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

} // namespace

// A name of 11 bytes gets 19 blanks, so the status starts at position 31 in every line; the
// fixed-pitch font of the list then shows it as a column.
std::string TerritoryLine(const std::string& name, int status) {
    std::string line = name.substr(0, kTerritoryWidth);
    line.resize(kTerritoryWidth, ' ');
    return line + StatusText(status);
}

LangInfo::LangInfo(DataState& data, int& infoLanguage)
    : Window(WindowKind::LangInfo), data_(data), infoLanguage_(infoLanguage) {
    Caption = "Language information";
    UserDict.Caption = "User dictionary";
    CloseInfo.Caption = "&Close";
    Course.Caption = "&More info";
    VocSize.Caption = "&Vocabulary size";
    Label3.Caption = "Character sets";
    Label2.Caption = "Family tree";
    Status.Caption = "Status";
    Territories.Caption = "Territories";
    Charsets.FontName = Affil.FontName = Regios.FontName = "Fixedsys";
}

void LangInfo::Load() {
    WindowPosition pos = ReadWindowPosition(data_.S, kRecLangInfo);
    Left = pos.Left;
    Top = pos.Top;
    Width = pos.Width;
    Height = pos.Height;
    const auto& table = data_.Lang.LanguageTable;
    // Rows count from 1. With a number outside the table the strings stay empty in a new window,
    // which disables the user dictionary button and makes VocSizeClick return at once.
    if (infoLanguage_ >= 1 && infoLanguage_ <= static_cast<int>(table.size())) {
        const LanguageRow& row = table[static_cast<std::size_t>(infoLanguage_ - 1)];
        code_ = row.Code;
        name_ = row.Name;
        base_ = row.FileBase;
    }
    VocSize.Enabled = code_ != kEsperantoCode;
    // Every language but Esperanto itself can have a user dictionary.
    UserDict.Enabled = !code_.empty() && code_ != kEsperantoCode;
    Taal.Caption = name_;

    const std::string path = LanguageNotesPath(data_, base_);
    LanguageNotes notes;
    try {
        notes = ReadLanguageNotes(path);
    } catch (const WendraError& e) {
        // A missing or damaged notes file leaves the lists empty; the window stays usable.
        if (e.Number() == kErrFileNotFound || e.Number() == kErrPathNotFound)
            ReportMissingFile(data_.S, path);
        else
            data_.S.Message("The file " + path + " is damaged: " + e.what(), MsgIcon::Exclamation);
        // The start of the course text is known only from the notes, so without them the button
        // has nothing to go by.
        Course.Enabled = false;
        return;
    }
    for (const auto& branch : notes.FamilyTree) Affil.AddItem(branch);
    for (const auto& set : notes.CharSets) {
        if (set.Level != 0) continue;
        // Unicode has no table file, so it must be caught before the path test below, which would
        // drop it from the list.
        if (set.Name == kUnicodeCharSetBase) {
            Charsets.AddItem("Unicode");
            continue;
        }
        const std::string tablePath = CharSetTablePath(data_, set.Name);
        if (tablePath.empty() || !FileExists(tablePath)) continue;
        const std::string name = CharSetDisplayName(tablePath);
        if (!name.empty()) Charsets.AddItem(name);
    }
    if (!notes.Territories.empty()) Status.Caption = "Status " + notes.StatusHeading;
    for (const auto& t : notes.Territories) Regios.AddItem(TerritoryLine(t.Name, t.Status));
    Course.Enabled = notes.CourseStart != std::string::npos;
}

void LangInfo::Unload() {
    WriteWindowPosition(data_.S, kRecLangInfo, Left, Top, Width, Height);
    if (data_.S.Windows.Find(WindowKind::MainWin)) data_.S.Windows.Show(WindowKind::MainWin);
}

void LangInfo::CloseInfoClick() { data_.S.Windows.Unload(WindowKind::LangInfo); }

// The other window is shown first and these two are hidden only when that succeeded; otherwise a
// failure would leave the user with neither.
void LangInfo::OpenOther(WindowKind kind) {
    Desktop& d = data_.S.Windows;
    if (!d.Show(kind)) return;
    d.Hide(WindowKind::MainWin);
    d.Hide(WindowKind::LangInfo);
}

void LangInfo::CourseClick() { OpenOther(WindowKind::CourseForm); }

void LangInfo::UserDictClick() { OpenOther(WindowKind::UserDictForm); }

LangInfo::EntryCounts LangInfo::CountEntries() const {
    const std::string stem = LanguageDir(data_, base_) + base_;
    EntryCounts c;
    const std::int64_t vo0 = FileLength(stem + kExtEntries);
    const std::int64_t es0 = FileLength(stem + kExtIndex);
    // Records are 10 bytes long: a .VO0 file of 50 bytes holds 5 records and so 4 headwords. The
    // test for 0 keeps a missing file from counting as -1.
    c.Headwords = vo0 > 0 ? vo0 / 10 - 1 : 0;
    c.Words = es0 > 0 ? es0 / 10 : 0;
    return c;
}

void LangInfo::VocSizeClick() {
    if (code_ == kEsperantoCode || code_.empty()) return;
    const EntryCounts c = CountEntries();
    data_.S.UI.MsgBox(name_ + " - Esperanto:" + Counted(c.Words) + "\r\n" + "Esperanto - " + name_ + ":" +
                          Counted(c.Headwords),
                      MsgButtons::Ok, MsgIcon::None, "Number of entries for " + name_);
}

// The factory keeps references, so both arguments must outlive the registration. Load reads the
// row number when it runs, so a choice made after registering still counts.
void RegisterLangInfo(DataState& data, int& infoLanguage) {
    data.S.Windows.Register(WindowKind::LangInfo,
                            [&data, &infoLanguage] { return std::make_unique<LangInfo>(data, infoLanguage); });
}

} // namespace wendra
