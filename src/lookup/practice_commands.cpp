// The practice file commands of the dictionary window: choosing the practice file, leaving
// results out, and adding the results of a lookup to the file or deleting them from it.

#include "lookup/dict_win.h"

#include "data/data_state.h"
#include "data/dictionary_files.h"
#include "data/languages.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <algorithm>
#include <cctype>

namespace wendra {

namespace {

// A count that is not negative gets a blank where a minus sign would stand: 12 gives " 12" and -3
// gives "-3".
std::string CountText(std::int32_t n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

std::string WithoutFinalSeparator(std::string dir) {
    // PRAK given with its own separator ends in two.
    while (dir.size() > 1 && dir.back() == kPathSeparator) dir.pop_back();
    return dir;
}

} // namespace

void DictWin::OpenPracticeFile() {
    DataState& p = data_;
    FileDialogRequest request;
    request.Title = "Open practice file";
    request.InitialDir = WithoutFinalSeparator(p.S.PracticeDir);
    request.Filter = std::string("Practice files (*") + kPracticeFileExt + ")|*" + kPracticeFileExt;
    request.DefaultExt = std::string(kPracticeFileExt).substr(1);
    request.MayCreate = true; // a new name starts a new practice file
    const std::optional<std::string> path = p.S.UI.FileDialog(request);
    if (!path || path->empty()) return;

    // The file chosen replaces the open one only once it has been read and found sound: a
    // file that cannot be used leaves the window's practice file as it was.
    PracticeRecords file;
    try {
        file = PracticeRecords::Load(*path);
    } catch (const WendraError&) {
        p.S.Message("The file " + *path + " could not be opened.", MsgIcon::Exclamation);
        return;
    }
    const std::int64_t entries = Set.Source.VO0 ? RecordCountOf(*Set.Source.VO0, kEntryRecordLength) : 0;
    const PracticeFileCheck check = CheckPracticeFile(file, entries);
    switch (check.State) {
    case PracticeFileState::New:
        InitPracticeFile(file, p.S.SourceCode);
        try {
            file.Save();
        } catch (const WendraError&) {
            p.S.Message("The practice file " + *path + " could not be written.", MsgIcon::Exclamation);
            return;
        }
        break;
    case PracticeFileState::Damaged:
        p.S.Message("The file " + *path + " is not a practice file, or it is damaged.", MsgIcon::Exclamation);
        return;
    case PracticeFileState::OtherEntries:
    case PracticeFileState::Valid:
        if (check.Code != p.S.SourceCode) {
            const int row = LanguageRowOf(p, p.S.SourceCode);
            const std::string name =
                row > 0 ? p.Lang.LanguageTable[static_cast<std::size_t>(row - 1)].Name : p.S.SourceCode;
            p.S.Message("This file does not contain " + name + " words.", MsgIcon::None);
            return;
        }
        if (check.State == PracticeFileState::OtherEntries) {
            p.S.Message("The practice file " + *path + " lists entries that are not in this dictionary.",
                        MsgIcon::Exclamation);
            return;
        }
        break;
    }

    PracticeFile = std::move(file);
    PracticeCount = PracticeItemCount(PracticeFile);
    PracticeOpen = true;
    // The path as the file system has it: on this system letter case tells files apart.
    CurrFile.Caption = " " + PracticeFile.Path();
    Entries.Caption = CountText(PracticeCount);
    PageLines = 0;
    PageNumber = 0;
    SetFocus(DictFocus::Other);
    SetFocus(DictFocus::Input);
}

// Box i counts from 0 on the page, the flags from 1 over the whole result list: with PageStart 3,
// box 1 sets flag 5. The flags outlive the page, and PracticeEntries reads them.
void DictWin::ToggleExclude(int i, bool value) {
    if (i < 0 || i >= static_cast<int>(Exclude.size())) return;
    Exclude[static_cast<std::size_t>(i)].Value = value;
    const int result = PageStart + i + 1;
    if (result >= 1 && result <= kMaxResults) ExcludeFlags[static_cast<std::size_t>(result)] = value;
}

std::vector<std::int32_t> DictWin::PracticeEntries() const {
    std::vector<std::int32_t> entries;
    const std::int64_t records = Set.Source.VO0 ? RecordCountOf(*Set.Source.VO0, kEntryRecordLength) : 0;
    const int count = std::min(static_cast<int>(Answer.Results.size()), kMaxResults);
    for (int r = 1; r <= count; ++r) {
        if (ExcludeFlags[static_cast<std::size_t>(r)]) continue;
        const std::int32_t e = Answer.Results[static_cast<std::size_t>(r - 1)].Record;
        // A user dictionary's result has no entry of its own (0).
        if (IsEntryRecord(e, records)) entries.push_back(e);
    }
    return entries;
}

// `before` must be a copy made ahead of the change. When writing fails it is put back, so the list
// in memory does not run ahead of the file on disk.
bool DictWin::SavePracticeFile(const PracticeRecords& before) {
    try {
        PracticeFile.Save();
        return true;
    } catch (const WendraError&) {
        PracticeFile = before;
        PracticeCount = PracticeItemCount(PracticeFile);
        data_.S.Message("The practice file " + PracticeFile.Path() + " could not be written.", MsgIcon::Exclamation);
        return false;
    }
}

void DictWin::AddToPracticeFile() {
    if (!PracticeOpen) return;
    const PracticeRecords before = PracticeFile;
    // Nothing is written when no item was added. After a failed save the count has already been
    // reset by SavePracticeFile.
    if (AddPracticeItems(PracticeFile, PracticeEntries()) > 0 && SavePracticeFile(before))
        PracticeCount = PracticeItemCount(PracticeFile);
    Entries.Caption = CountText(PracticeCount);
    DelWord.Enabled = PracticeCount > 0 && Searched;
    SetFocus(DictFocus::NewWord);
}

void DictWin::DeleteFromPracticeFile() {
    if (!PracticeOpen) return;
    const PracticeRecords before = PracticeFile;
    if (DeletePracticeItems(PracticeFile, PracticeEntries()) > 0 && SavePracticeFile(before))
        PracticeCount = PracticeItemCount(PracticeFile);
    Entries.Caption = CountText(PracticeCount);
    // Deleting can only switch the button off; AddToPracticeFile is where it may come on.
    if (PracticeCount == 0) DelWord.Enabled = false;
    SetFocus(DictFocus::NewWord);
}

} // namespace wendra
