// The dictionary window's side of a lookup: the word is taken from the input field, the lookup
// service looks it up, and the window shows what it gave: the field with the word looked up
// (its standard spelling or base form typed in), the underline of a typed Esperanto word with
// an entry, the message, and the first result page, or the suggestions for a word that
// nothing matched.

#include "lookup/dict_win.h"

#include "data/data_state.h"
#include "lookup/internal/letters.h"
#include "lookup/sh_prog.h"
#include "platform/errors.h"
#include "script/text_field.h"

#include <algorithm>

namespace wendra {

using lookup_internal::LettersOf;

namespace {

constexpr int kInputPenX = 100;
constexpr int kInputPenY = 220;
// The pattern search yields to the user interface after this many index records (and after
// every match), so that the counters move and Break answers while a full scan stays fast.
constexpr std::int64_t kPatternYieldRecords = 128;

// The typed word's characters (1 .. CharCount).
CharText TypedWord(const TextField& f) {
    CharText word;
    word.reserve(static_cast<std::size_t>(std::max(0, f.CharCount)));
    for (int i = 1; i <= f.CharCount; ++i) word.push_back(f.CharAt(i));
    return word;
}

// Hides the dictionary window and shows the progress window while alive; on every way out the
// progress window closes and the dictionary window shows again.
class PatternProgressWindow {
public:
    PatternProgressWindow(DataState& data, const CharText& pattern) : data_(data) {
        Desktop& windows = data.S.Windows;
        if (!windows.IsAvailable(WindowKind::ShProg)) RegisterShProg(data);
        windows.Hide(WindowKind::DictWin);
        if (auto* w = dynamic_cast<ShProg*>(windows.Show(WindowKind::ShProg))) w->ShowPattern(pattern);
    }
    // Runs on an exception too, so the dictionary window does not stay hidden when a search fails.
    ~PatternProgressWindow() {
        data_.S.Windows.Unload(WindowKind::ShProg);
        data_.S.Windows.Show(WindowKind::DictWin);
    }
    // A copy would close the progress window and show the dictionary window a second time.
    PatternProgressWindow(const PatternProgressWindow&) = delete;
    PatternProgressWindow& operator=(const PatternProgressWindow&) = delete;

    // Looked up each time, so that nothing dangles.
    ShProg* Get() const { return data_.S.Windows.FindAs<ShProg>(WindowKind::ShProg); }

private:
    DataState& data_;
};

} // namespace

void DictWin::LookUpWord() {
    DataState& p = data_;
    TextField& f = p.Script.Field();
    CaretToEnd();
    Searched = true;
    f.InputFull = false;
    const double penX = f.PenX;
    DrawCaret(p.Script, kErase, VTaalInv.Pic, kSideLeftToRight);
    const CharText typed = TypedWord(f);
    RememberLookup(typed);

    {
        HourglassPointer hourglass(p.S.UI);
        FieldBusyScope busy(f);
        Answer = {};
        Answer = RunLookup(typed);
    }
    // The page of the word looked up before goes: glyphs are drawn over what is there.
    NTaalDisp.Pic.Clear();
    SearchChars.assign(1, kNoChar);
    SearchChars.insert(SearchChars.end(), Answer.Word.begin(), Answer.Word.end());
    SearchLength = static_cast<int>(Answer.Word.size());

    // A standard spelling or a base form is typed into the field in place of the typed word.
    double pen = penX;
    if (Answer.StandardSpelling || Answer.BaseForm || !Answer.NationalBaseForm.empty()) {
        RetypeField(Answer.Word);
        pen = f.PenX;
    }
    MarkInputEntry(pen);
    if (Answer.Found())
        DrawResultPage(false);
    else if (!Answer.Suggestions.empty())
        DrawSuggestionLine();
    else
        ShowMessage(Answer.Message);

    // The page was drawn with the field's pen and character stack: the field holds its word
    // again, so that Enter looks the shown word up again and typing goes on after it.
    f.CharCount = 0;
    for (CharNum c : Answer.Word) PushChar(f, c);
    f.PenX = pen;
    f.PenY = kInputPenY;
    p.Script.CurrentScript = SourceScript;
    if (Answer.Found() && PracticeOpen) {
        AddWord.Enabled = true;
        if (PracticeCount > 0) DelWord.Enabled = true;
    }
    // A word not found stays in the field to be corrected; after results the next letter
    // starts a new word.
    if (Answer.Found() || Focus != DictFocus::Input) SetFocus(DictFocus::NewWord);
}

LookupAnswer DictWin::RunLookup(const CharText& word) {
    LookupOptions options;
    options.InputEntry = true;
    options.EsperantoPatterns = false;
    options.Suggest = true;
    if (!Service.IsPatternScan(word)) return Service.LookUp(word, options);
    // The pattern scan with its progress window (the dictionary window hidden meanwhile).
    DataState& p = data_;
    PatternProgressWindow window(p, word);
    int shownMatches = 0;
    options.Progress = [&](std::int64_t read, int matched) {
        if (read % kPatternYieldRecords == 0 || matched != shownMatches) {
            shownMatches = matched;
            if (ShProg* w = window.Get()) w->ShowCounts(read, matched);
            p.S.UI.DoEvents();
        }
        return p.Lookup.PatternBreak;
    };
    p.Lookup.PatternBreak = false;
    return Service.LookUp(word, options);
}

void DictWin::MarkInputEntry(double penX) {
    DataState& p = data_;
    InputEntryNumber = Answer.InputEntry;
    InputFound = InputEntryNumber != 0;
    if (!InputFound) return;
    const int px = p.S.PixelSize > 0 ? p.S.PixelSize : 15;
    const int x1 = kInputPenX / px;
    const int x2 = static_cast<int>((penX + 50) / px);
    const int y = kInputPenY / px;
    const Rgb magenta = PaletteColour(13);
    if (Answer.InputHasDescription) VTaalInv.Pic.Line(x1, y + 23, x2, y + 23, magenta);
    VTaalInv.Pic.Line(x1, y + 26, x2, y + 26, magenta);
    Slots[0].EspWord = Answer.Word;
    Slots[0].HeadwordLetters = LettersOf(Answer.Word);
    Slots[0].EspEntryNumber = InputEntryNumber;
}

void DictWin::ShowNextPage() { DrawPageKeepingField(); }

} // namespace wendra
