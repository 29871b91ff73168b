/*
 * Runs the dictionary window: sets up its controls, opens the databases of the language pair,
 * takes keys into the input field and steps through result pages and past lookups. Keys go through
 * WindowKeyDown, or FieldKeyPress when the first leaves them, into the text field, and Enter
 * starts LookUpWord, whose Answer the page and text methods read. Searched and PageLines tell
 * those methods whether an answer is on show. The page drawing uses the same text field, so its
 * state is saved or the word typed again. SetFocus starts a new word on entering the field and
 * erases the caret on leaving it.
 */
#include "lookup/dict_win.h"

#include "data/data_state.h"
#include "data/languages.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/settings.h"
#include "platform/window_positions.h"
#include "script/composition.h"
#include "script/key_map.h"
#include "script/language_traits.h"
#include "script/text_field.h"
#include "script/unicode_text.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace wendra {

namespace {

constexpr int kInputPenX = 100;
constexpr int kInputPenY = 220;

bool RightToLeft(int script) { return script == kScriptHebrew || script == kScriptArabic; }

} // namespace

// Hebrew stands before Arabic here and after it in OutputItemOrder, so a menu position must be
// turned into a script with the list of its own side.
const std::array<int, 10>& DictWin::InputItemOrder() {
    static const std::array<int, 10> kOrder = {kScriptLatin,      kScriptGreek,   kScriptCyrillic, kScriptIrish,
                                               kScriptDevanagari, kScriptThai,    kScriptLao,      kScriptHebrew,
                                               kScriptArabic,     kScriptPhonetic};
    return kOrder;
}

const std::array<int, 10>& DictWin::OutputItemOrder() {
    static const std::array<int, 10> kOrder = {kScriptLatin,      kScriptGreek,   kScriptCyrillic, kScriptIrish,
                                               kScriptDevanagari, kScriptThai,    kScriptLao,      kScriptArabic,
                                               kScriptHebrew,     kScriptPhonetic};
    return kOrder;
}

const char* DictWin::ScriptItemCaption(int script) {
    switch (script) {
    case kScriptLatin: return "&Latin";
    case kScriptGreek: return "&Greek";
    case kScriptCyrillic: return "&Cyrillic";
    case kScriptIrish: return "&Irish";
    case kScriptDevanagari: return "&Devanagari";
    case kScriptThai: return "&Thai";
    case kScriptLao: return "L&ao";
    case kScriptHebrew: return "&Hebrew";
    case kScriptArabic: return "&Arabic";
    case kScriptPhonetic: return "&Phonetic";
    default: return "";
    }
}

DictWin::DictWin(DataState& data) : Window(WindowKind::DictWin), Service(data), data_(data) {
    EnterWord.Caption = "Enter";
    EnterWord.Enabled = false;
    NewWord.Caption = "New &word";
    NewVocPage.Caption = "&Next page";
    NewVocPage.Enabled = false;
    BrowseBut.Caption = "Browse";
    BrowseBut.Enabled = false;
    CloseDictionary.Caption = "&Close";
    SelPra.Caption = "&Open practice file";
    AddWord.Caption = "&Add";
    AddWord.Enabled = false;
    DelWord.Caption = "&Delete";
    DelWord.Enabled = false;
    for (auto& box : Exclude) {
        box.Caption = "Exclude";
        box.Visible = false;
    }
    NumEntries.Caption = "Number of entries:";
    CurPFile.Caption = "Current practice file:";
    lblOpm.Visible = false;
    Timer1.Interval = 300;
    Timer1.Enabled = true;
    Schrift.Caption = "&Script";
    InvSchrift.Menu.Caption = "&Input script";
    UitvSchrift.Menu.Caption = "Output script";
    for (int s = 1; s <= kScriptCount; ++s) {
        InvSchrift.Items[static_cast<std::size_t>(s)].Caption = ScriptItemCaption(s);
        UitvSchrift.Items[static_cast<std::size_t>(s)].Caption = ScriptItemCaption(s);
    }
    PasteMen.Caption = "&Paste";
    CopyMen.Caption = "Cop&y";
    SavePicture.Caption = "Sa&ve picture of the field...";
    // Where nothing is shown the pictures keep their sizes, which place the text, but no pixels.
    const Rgb white = MakeRgb(255, 255, 255);
    VTaalInv.Pic = data.S.Headless ? Picture::SizeOnly(560, 45, white) : Picture(560, 45, white);
    NTaalDisp.Pic = data.S.Headless ? Picture::SizeOnly(560, 250, white) : Picture(560, 250, white);
}

void DictWin::LoadDictionaryWindow() {
    DataState& p = data_;
    // 1. Position.
    WindowPosition pos = ReadWindowPosition(p.S, kRecDictWin);
    Left = pos.Left;
    Top = pos.Top;
    Width = pos.Width;
    Height = pos.Height;

    // 2. Caption from the main window's choices.
    std::string sourceName, targetName;
    const auto& table = p.Lang.LanguageTable;
    // LanguageRowOf counts rows from 1 while the table starts at 0, hence the minus one below. A
    // result of 0 or less leaves the name empty instead of reading outside the table.
    int sourceRow = LanguageRowOf(p, p.S.SourceCode);
    int targetRow = LanguageRowOf(p, p.S.TargetCode);
    if (sourceRow > 0) sourceName = table[static_cast<std::size_t>(sourceRow - 1)].Name;
    if (targetRow > 0) targetName = table[static_cast<std::size_t>(targetRow - 1)].Name;
    Caption = "Dictionary " + sourceName + " / " + targetName;
    InvSchrift.Menu.Caption = sourceName;
    UitvSchrift.Menu.Caption = targetName;

    // 3. Conversion, scripts, user dictionaries.
    OutputConversion = 0;
    p.Lang.ClearScriptAvailable();
    p.Lookup.SourceUserDictOpen = false;
    p.Lookup.TargetUserDictOpen = false;

    // 4, 5. Scripts of both sides.
    SourceScript = EnableScripts(p, kSourceSide, p.S.SourceCode);
    for (int s = 1; s <= kScriptCount; ++s) {
        auto& item = InvSchrift.Items[static_cast<std::size_t>(s)];
        item.Checked = s == SourceScript;
        item.Enabled = p.Lang.ScriptAvailable[kSourceSide][static_cast<std::size_t>(s)];
    }
    TargetScript = EnableScripts(p, kTargetSide, p.S.TargetCode);
    for (int s = 1; s <= kScriptCount; ++s) {
        auto& item = UitvSchrift.Items[static_cast<std::size_t>(s)];
        item.Checked = s == TargetScript;
        item.Enabled = p.Lang.ScriptAvailable[kTargetSide][static_cast<std::size_t>(s)];
    }
    p.Script.Field().SourceScript = SourceScript;
    p.Lookup.UitvLatijns = TargetScript == kScriptLatin;
    p.Lookup.UitvPhonetic = TargetScript == kScriptPhonetic;

    // 6. Practice files only between two different national languages.
    if (p.S.SourceCode == kEsperantoCode || p.S.SourceCode == p.S.TargetCode) {
        CurPFile.Enabled = NumEntries.Enabled = CurrFile.Enabled = Entries.Enabled = false;
        SelPra.Enabled = false;
    }

    // 9. Counters, and the words looked up before in this source language.
    LoadHistory();
    PracticeCount = 0;
    ShownCount = PageLines = PageNumber = 0;
    PracticeOpen = false;
    ExcludeFlags.fill(false);
    // 7, 8, 10 to 12. The databases and the dictionary file set.
    std::string currentFile;
    // A cancelled dialog ends the load here, before Browse and the input focus are set. For any
    // other error the file named by the error is reported, and currentFile only when the error
    // names none.
    try {
        Service.Open(currentFile);
    } catch (const WendraError& e) {
        if (e.Number() == kErrDialogCancelled) return;
        ReportErrorAndEnd(p.S, e.File().empty() ? currentFile : e.File(), e.Number());
    }
    BrowseBut.Enabled = Tables.BrowseEnabled;
    // The window opens with the focus in the input field.
    SetFocus(DictFocus::Input);
}

bool DictWin::IsDependentWindow(WindowKind kind) {
    switch (kind) {
    case WindowKind::EspDefFrm:
    case WindowKind::EspFlexion:
    case WindowKind::NLForm:
    case WindowKind::NLFlexion:
    case WindowKind::ENForm:
    case WindowKind::ENFlexion:
    case WindowKind::FRForm:
    case WindowKind::FRFlexion:
    case WindowKind::DictBrowse: return true;
    default: return false;
    }
}

void DictWin::CloseDictionaryWindow() {
    DataState& p = data_;
    // Entry and inflection windows read the window's databases and results: they close with
    // it, the inflection windows before the entries they were opened from.
    std::vector<Window*> loaded = p.S.Windows.Loaded();
    // The walk is over a copied list, so Unload can take windows off the real one without
    // disturbing it.
    for (auto w = loaded.rbegin(); w != loaded.rend(); ++w)
        if (IsDependentWindow((*w)->Kind())) p.S.Windows.Unload((*w)->Kind());
    Service.Close();
    Answer = {};
    PracticeOpen = false;
    PracticeFile = {};
    p.Lookup.SourceUserDictOpen = false;
    p.Lookup.TargetUserDictOpen = false;
    WriteWindowPosition(p.S, kRecDictWin, Left, Top, Width, Height);
    if (p.S.Windows.Find(WindowKind::MainWin)) p.S.Windows.Show(WindowKind::MainWin);
}

void DictWin::Activate() {
    // The entry and inflection windows draw with the same text field: back here, the field
    // holds the word shown (or nothing) again, with its pen after it.
    if (!data_.Lookup.PendingDdeLookup && Focus != DictFocus::Input) {
        // SearchChars counts from 1, so a word of length 3 is elements 1 to 3. With a lookup
        // pending this whole step is passed over, and RunPendingLookup below fills the field
        // itself.
        if (Searched && SearchLength > 0) {
            RetypeField(CharText(SearchChars.begin() + 1, SearchChars.begin() + 1 + SearchLength));
            // The typed word keeps the underline of its entry.
            MarkInputEntry(data_.Script.Field().PenX);
        } else
            RetypeField({});
    }
    RunPendingLookup();
}

void DictWin::ChooseOutputScript(int script) {
    if (script == kScriptHebrew) return; // offered only for a Hebrew-script target, already its script
    TargetScript = script;
    for (int s = 1; s <= kScriptCount; ++s) UitvSchrift.Items[static_cast<std::size_t>(s)].Checked = s == script;
    ScriptFlags enabled{};
    for (int s = 1; s <= kScriptCount; ++s)
        enabled[static_cast<std::size_t>(s)] = UitvSchrift.Items[static_cast<std::size_t>(s)].Enabled;
    OutputConversion = ChooseOutputConversion(data_.Lookup, enabled, script);
}

void DictWin::WindowKeyDown(int keyCode, int shift) {
    DataState& p = data_;
    TextField& f = p.Script.Field();
    // Backspace lifts the full mark first, since the InputFull test below would otherwise throw
    // the key away and a full field could not be shortened with it.
    if (keyCode == kKeyBackspace) f.InputFull = false;
    // Enter looks the word up wherever the focus is, because this test stands before the focus
    // test; with an empty field it goes on as an ordinary key.
    if (keyCode == kKeyEnter && f.CharCount > 0) {
        LookUpWord();
        return;
    }
    if (Focus != DictFocus::Input) return;
    if (f.InputFull) return;
    int code = keyCode;
    // When TranslateKeyDown returns false the key is composed here, and KeyDownHandled makes
    // FieldKeyPress pass over the character that follows, so one key is not entered twice. When it
    // returns true the flag is dropped and FieldKeyPress does the entry.
    if (!TranslateKeyDown(p.Script, code, shift)) {
        AtCaret([&] { ComposeKey(p.Script, code, VTaalInv.Pic); });
        KeyDownHandled = true;
        if (f.CharCount >= kInputLimit) f.InputFull = true;
    } else {
        KeyDownHandled = false;
    }
}

void DictWin::FieldKeyPress(int charCode) {
    DataState& p = data_;
    if (Focus != DictFocus::Input) return;
    if (p.Script.Field().InputFull || KeyDownHandled) return;
    AtCaret([&] { ComposeKey(p.Script, charCode, VTaalInv.Pic, KeySource::Typed); });
    if (p.Script.Field().CharCount >= kInputLimit) p.Script.Field().InputFull = true;
}

bool DictWin::TypeLayoutCharacter(const std::string& utf8) {
    TextField& f = data_.Script.Field();
    if (Focus != DictFocus::Input || utf8.empty()) return false;
    const CharText chars = LetterNumbersOfUtf8(data_.Script, utf8);
    // The result for "?" serves as the mark of a character the list lacks, so such a character,
    // and a typed "?" too, returns false. A known character that finds the field full returns true
    // instead: it is dropped, and the key map does not try it again.
    const CharText unknown = LetterNumbersOfUtf8(data_.Script, "?");
    if (chars.empty() || chars == unknown) return false;
    if (f.InputFull) return true;
    AtCaret([&] {
        for (CharNum c : chars) {
            if (f.CharCount >= kInputLimit) break;
            ComposeChar(data_.Script, c, VTaalInv.Pic);
        }
    });
    if (f.CharCount >= kInputLimit) f.InputFull = true;
    return true;
}

void DictWin::SetFocus(DictFocus focus) {
    // Asking for the focus already held does nothing, not even StartNewWord. Callers that need a
    // fresh field therefore go to Other first or call StartNewWord themselves.
    if (focus == Focus) return;
    DictFocus old = Focus;
    Focus = focus;
    if (old == DictFocus::Input) FieldLostFocus();
    if (focus == DictFocus::Input) StartNewWord();
}

// Empties the field by setting the count to 0. The pen is not moved, so a caller must place it
// before anything is typed, and a word still needed must be copied out before this.
void DictWin::ClearField() {
    Caret = -1;
    VTaalInv.Pic.Clear();
    data_.Script.Field().CharCount = 0;
    data_.Script.Field().InputFull = false;
}

// Answer and Slots keep their old content. Searched false and PageLines 0 are what make the page
// and copy methods treat that content as gone, so they must be reset together with the picture.
void DictWin::ResetPage() {
    NTaalDisp.Pic.Clear();
    Searched = false;
    NewVocPage.Enabled = false;
    AddWord.Enabled = false;
    DelWord.Enabled = false;
    PageLines = 0;
    PageNumber = 0;
    InputFound = false;
    for (auto& box : Exclude) {
        box.Value = false;
        box.Visible = false;
    }
    ExcludeFlags.fill(false);
    lblOpm.Visible = false;
    ShownSuggestions.clear();
    SuggestionSpans.clear();
}

void DictWin::StartNewWord() {
    DataState& p = data_;
    VTaalInv.Pic.Tag = "A";
    ClearField();
    ResetPage();
    // A one-time mark from ClickInputField, which sets it before SetFocus leads here: it is taken
    // back, and the pen, script and key map are left as they are.
    if (EntryFromInput) {
        EntryFromInput = false;
        return;
    }
    p.Script.Field().PenX = RightToLeft(SourceScript) ? RightToLeftStart(p.Script, VTaalInv.Pic) : kInputPenX;
    p.Script.Field().PenY = kInputPenY;
    p.Script.CurrentScript = SourceScript;
    p.Script.Field().SourceScript = SourceScript;
    if (!p.S.Headless) LoadKeyMap(p.Script, SourceScript);
}

void DictWin::ReenterField() {
    if (Focus == DictFocus::Input) return;
    TextField& f = data_.Script.Field();
    // The clamp keeps the count inside CharStack, whose characters start at index 1. The word is
    // copied out because RetypeField sets the count to 0 and types over the same stack.
    const int count = std::clamp(f.CharCount, 0, static_cast<int>(f.CharStack.size()) - 1);
    const CharText word(f.CharStack.begin() + 1, f.CharStack.begin() + 1 + count);
    if (!Searched || word.empty()) {
        SetFocus(DictFocus::Input);
        return;
    }
    // Focus is set directly, because SetFocus would run StartNewWord and wipe the word and its
    // results. The tag that StartNewWord sets has to be set here by hand.
    Focus = DictFocus::Input;
    VTaalInv.Pic.Tag = "A";
    RetypeField(word);
}

void DictWin::RetypeField(const CharText& word) {
    TextField& f = data_.Script.Field();
    ClearField();
    f.PenX = RightToLeft(SourceScript) ? RightToLeftStart(data_.Script, VTaalInv.Pic) : kInputPenX;
    f.PenY = kInputPenY;
    data_.Script.CurrentScript = SourceScript;
    f.SourceScript = SourceScript;
    if (!data_.S.Headless) LoadKeyMap(data_.Script, SourceScript);
    TypeCharacters(word);
}

void DictWin::OpenResultEntry(int i) {
    // Suggestions take the place of results on the page, so while there are some the index counts
    // suggestions and the range test on PageLines does not apply.
    if (!ShownSuggestions.empty()) {
        LookUpSuggestion(i);
        return;
    }
    if (i < 0 || i >= PageLines) {
        data_.S.UI.Beep();
        return;
    }
    if (data_.Lookup.LookupMode == kLookupFromEsperanto && i == 0 && PageStart == 0 && !Slots[1].HeadwordClickable) {
        ClickInputField();
        return;
    }
    SelectHeadword(i);
}

void DictWin::ShowHelp() { data_.S.UI.ShowHelp(data_.S.HelpFile, HelpCommand::Contents); }

void DictWin::FieldLostFocus() {
    VTaalInv.Pic.Tag.clear();
    DrawCaret(data_.Script, kErase, VTaalInv.Pic, kSideLeftToRight);
}

void DictWin::ClickInputField() {
    DataState& p = data_;
    // With a source language other than Esperanto a click starts a new word. If the focus comes
    // from elsewhere SetFocus does the clearing; if the field has it already no focus event comes,
    // so the steps are done here.
    if (p.S.SourceCode != kEsperantoCode) {
        if (Focus != DictFocus::Input) {
            SetFocus(DictFocus::Input);
            return;
        }
        ClearField();
        ResetPage();
        p.Script.Field().PenX = RightToLeft(SourceScript) ? RightToLeftStart(p.Script, VTaalInv.Pic) : kInputPenX;
        p.Script.Field().PenY = kInputPenY;
        p.Script.CurrentScript = SourceScript;
        LoadKeyMap(p.Script, SourceScript);
        return;
    }
    // From Esperanto the click opens the entry of the typed word; an entry number of 0 means there
    // is none.
    if (InputEntryNumber == 0) {
        p.S.UI.Beep();
        return;
    }
    EntryFromInput = true;
    EspWordIndex = 0;
    if (Focus != DictFocus::Input) SetFocus(DictFocus::Input);
    p.S.UI.SetPointer(Pointer::Hourglass);
    p.S.Windows.Show(WindowKind::EspDefFrm, true);
    SetFocus(DictFocus::NewWord);
}

void DictWin::NewWordClick() {
    // ResetPage leaves the slots alone, so the click areas of the old results are taken away here.
    for (auto& slot : Slots) {
        slot.HeadwordClickable = false;
        slot.HeadwordEnd = 0;
        slot.TransEnd.fill(0);
    }
    // With the focus in the field already no focus event clears it: the new word starts here.
    if (Focus == DictFocus::Input) {
        StartNewWord();
        return;
    }
    SetFocus(DictFocus::Input);
}

void DictWin::TimerTick() {
    Picture* surfaces[] = {&VTaalInv.Pic, &NTaalDisp.Pic};
    BlinkCaret(data_.Script, surfaces, data_.Script.CurrentScript);
    EnterWord.Enabled = data_.Script.Field().CharCount > 0;
}

void DictWin::OpenBrowser() {
    if (!data_.S.Windows.IsAvailable(WindowKind::DictBrowse)) {
        data_.S.Windows.Load(WindowKind::DictBrowse); // says that the browser is not available yet
        return;
    }
    VTaalInv.Pic.Clear();
    NTaalDisp.Pic.Clear();
    data_.S.Windows.Show(WindowKind::DictBrowse);
}

void DictWin::SaveInputImage() {
    FileDialogRequest request;
    request.Save = true;
    request.Title = "Save the picture of the input field";
    request.InitialDir = data_.S.DataDir;
    request.FileName = "IMAGE.BMP";
    request.Filter = "Bitmap pictures (*.BMP)|*.BMP|All files (*.*)|*.*";
    request.DefaultExt = "BMP";
    std::optional<std::string> path = data_.S.UI.FileDialog(request);
    if (!path || path->empty()) return;
    try {
        // The picture of the word, without the caret that may be blinking in it.
        Picture word = VTaalInv.Pic;
        DrawCaret(data_.Script, kErase, word, CaretSideOf(SourceScript));
        word.SaveBitmap(*path);
    } catch (const WendraError&) {
        data_.S.Message("The picture of the input field could not be saved as " + *path + ".", MsgIcon::Exclamation);
    }
}

void DictWin::ResizeResultPage(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) return;
    if (widthPixels == NTaalDisp.Pic.Width() && heightPixels == NTaalDisp.Pic.Height()) return;
    NTaalDisp.Pic.Resize(widthPixels, heightPixels);
    // Whole slots only, at 80 pixels each: 250 pixels give 3, 60 pixels would give 0 and are
    // raised to 1, and 2000 pixels would give 25 and are cut to 12, the most that Slots and
    // Exclude have room for.
    PageCapacity = std::clamp(heightPixels / kSlotPixels, 1, kMaxPageSlots);
    RedrawResultPage();
}

void DictWin::RedrawResultPage() {
    if (!Searched || PageLines == 0 || Answer.Results.empty()) return;
    const DictFocus focus = Focus;
    // The draw goes on from ShownCount, so the count is set back to the results before this page;
    // otherwise the next results would appear in place of these.
    ShownCount = PageStart;
    SlotCounter = 0;
    --PageNumber;
    DrawPageKeepingField();
    Focus = focus;
}

void DictWin::DrawPageKeepingField() {
    // The page shares the text field's pen and characters with the input field: the word
    // shown or being typed must go on where it stood, so that Enter looks it up again.
    TextField& f = data_.Script.Field();
    const double penX = f.PenX, penY = f.PenY;
    const int script = data_.Script.CurrentScript, colour = f.TextColour;
    const CharText stack = f.CharStack;
    const int count = f.CharCount;
    DrawResultPage(true);
    f.CharStack = stack;
    f.CharCount = count;
    f.PenX = penX;
    f.PenY = penY;
    f.TextColour = colour;
    data_.Script.CurrentScript = script;
}

void DictWin::ShowPreviousPage() {
    if (!Searched || PageStart == 0) {
        data_.S.UI.Beep();
        return;
    }
    // With 3 results a page, 6 shown before this page give a start of 3. After a resize PageStart
    // can be smaller than the capacity, for example 2 against 3, and the page then starts at 0
    // instead of below it.
    const int start = PageStart >= PageCapacity ? PageStart - PageCapacity : 0;
    const DictFocus focus = Focus;
    ShownCount = start;
    SlotCounter = 0;
    // RedrawResultPage takes off one to stay on the same page, so going back one page takes off
    // two.
    PageNumber -= 2;
    DrawPageKeepingField();
    NewVocPage.Enabled = ShownCount < static_cast<int>(Answer.Results.size());
    Focus = focus;
}

CharText DictWin::ShownTranslation(const CharText& line) const {
    if (OutputConversion == kConvertNone) return line;
    // A fresh state for each line: nothing carries over from the line before, and the window's own
    // OutputState is left alone, which also lets the method be const.
    OutputConversionState state;
    return ConvertLineForOutput(state, OutputConversion, data_.S.TargetCode, line);
}

// The result's translations as the output script shows them, separated by "; ".
std::string DictWin::ShownTranslations(const LookupResult& r) const {
    std::string out;
    // The whole line is converted before it is cut up, because the conversion keeps state within a
    // line; cutting first would start every translation from a fresh state.
    for (const CharText& t : SplitTranslations(ShownTranslation(r.Translation))) {
        if (t.empty()) continue;
        if (!out.empty()) out += "; ";
        out += Utf8Of(data_.Script, t);
    }
    return out;
}
std::string DictWin::ShownResultsText() {
    std::string out;
    if (!Searched || PageLines == 0) return out;
    for (const LookupResult& r : Answer.Results) {
        // From Esperanto every line stands for the word looked up.
        const CharText& head = data_.Lookup.LookupMode == kLookupFromEsperanto ? Answer.Word : r.Headword;
        out += Utf8Of(data_.Script, head);
        out += '\t';
        out += ShownTranslations(r);
        out += '\n';
    }
    return out;
}

std::string DictWin::PageText() const {
    std::string out;
    if (!Searched || PageLines == 0) return out;
    const int count = static_cast<int>(Answer.Results.size());
    // Results are counted from 1 here: PageStart 3 and ShownCount 5 give results 4 and 5, which
    // are elements 3 and 4. The test against count keeps the index inside the answer.
    for (int k = PageStart + 1; k <= ShownCount && k <= count; ++k) {
        const LookupResult& r = Answer.Results[static_cast<std::size_t>(k - 1)];
        const CharText& head = data_.Lookup.LookupMode == kLookupFromEsperanto ? Answer.Word : r.Headword;
        out += Utf8Of(data_.Script, head) + "\n";
        out += ShownTranslations(r);
        out += "\n";
    }
    return out;
}

std::string DictWin::FieldText() const {
    const TextField& f = data_.Script.Field();
    CharText word;
    for (int i = 1; i <= f.CharCount; ++i) word.push_back(f.CharAt(i));
    return Utf8Of(data_.Script, word);
}

int DictWin::FieldCaret() const {
    const TextField& f = data_.Script.Field();
    return Caret < 0 ? f.CharCount : Caret;
}

void DictWin::CopyResults() {
    std::string text = ShownResultsText();
    if (text.empty()) {
        data_.S.UI.Beep();
        return;
    }
    data_.S.UI.SetClipboardText(text);
}

namespace {

// The history of a source language in the settings: its words, oldest first, separated by
// ",", each word its character numbers separated by blanks.
std::string HistoryKey(const std::string& sourceCode) { return "history." + sourceCode; }

// The words {65, 66} and {70} give "65 66,70". ParseHistory reads this form, so the two must
// change together; histories already stored would otherwise be dropped or misread.
std::string HistoryText(const std::vector<CharText>& history) {
    std::string text;
    for (const CharText& word : history) {
        if (!text.empty()) text += ',';
        for (std::size_t i = 0; i < word.size(); ++i) text += (i ? " " : "") + std::to_string(word[i]);
    }
    return text;
}

// The words of a stored history; a word with anything but character numbers is left out.
std::vector<CharText> ParseHistory(const std::string& text, std::size_t most) {
    std::vector<CharText> history;
    std::size_t start = 0;
    // The test is <= so that an empty rest after the last comma still gets its turn; end + 1 is
    // then past the size and the loop ends. Empty text gives one empty word, which is not kept.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        CharText word;
        bool sound = true;
        std::size_t at = start;
        while (sound && at < end) {
            std::size_t next = text.find(' ', at);
            if (next == std::string::npos || next > end) next = end;
            const std::string number = text.substr(at, next - at);
            // Five digits at most keep the value small enough for std::stoi, which throws on
            // overflow; the range of CharNum is tested after that. A bad number spoils its whole
            // word but not the neighbours: "65 x,70" gives just {70}.
            sound = !number.empty() && number.size() <= 5 &&
                    std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (sound) {
                const int value = std::stoi(number);
                sound = value > 0 && value <= std::numeric_limits<CharNum>::max();
                if (sound) word.push_back(static_cast<CharNum>(value));
            }
            at = next + 1;
        }
        if (sound && !word.empty()) history.push_back(std::move(word));
        start = end + 1;
    }
    // The words are stored oldest first, so the surplus goes from the front: of 52 with a limit of
    // 50 the first two are dropped.
    if (history.size() > most) history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(most));
    return history;
}

} // namespace

void DictWin::LoadHistory() {
    if (data_.S.Headless) return;
    History = ParseHistory(ReadSetting(data_.S, HistoryKey(data_.S.SourceCode)), kHistoryLength);
    HistoryIndex = History.size();
}

void DictWin::RememberLookup(const CharText& word) {
    // While a history word is looked up again the list must stay as it is, or each step back would
    // add its word at the end and HistoryForward would lose its place.
    if (fromHistory_ || word.empty()) return;
    // Only a repeat of the latest word is left out: A, B, A is kept as three entries. One call
    // adds at most one word, so the single erase below is enough to keep the limit.
    if (History.empty() || History.back() != word) History.push_back(word);
    if (History.size() > kHistoryLength) History.erase(History.begin());
    HistoryIndex = History.size() - 1;
    // Kept with the settings, so that the next dictionary window of the language has it too.
    if (!data_.S.Headless) WriteSetting(data_.S, HistoryKey(data_.S.SourceCode), HistoryText(History));
}

void DictWin::LookUpFromHistory(std::size_t index) {
    HistoryIndex = index;
    // Stops RememberLookup for the length of this lookup. It is dropped on the error path too,
    // since a flag left true would keep later words out of the history.
    fromHistory_ = true;
    try {
        ClearField();
        ResetPage();
        // Going to Other and back makes SetFocus run StartNewWord even when the field had the
        // focus already, so the pen and script are set for the typing that follows.
        SetFocus(DictFocus::Other);
        SetFocus(DictFocus::Input);
        TypeCharacters(History[index]);
        if (data_.Script.Field().CharCount > 0) LookUpWord();
    } catch (...) {
        fromHistory_ = false;
        throw;
    }
    fromHistory_ = false;
}

void DictWin::LookUpSuggestion(int i) {
    if (i < 0 || i >= static_cast<int>(ShownSuggestions.size())) {
        data_.S.UI.Beep();
        return;
    }
    // Copied, not referenced: ResetPage clears ShownSuggestions, and the word is needed after
    // that.
    const CharText word = ShownSuggestions[static_cast<std::size_t>(i)];
    ClearField();
    ResetPage();
    SetFocus(DictFocus::Other);
    SetFocus(DictFocus::Input);
    TypeCharacters(word);
    if (data_.Script.Field().CharCount > 0) LookUpWord();
}

void DictWin::HistoryBack() {
    // With a new word in the field, the latest word is the one before it.
    std::size_t shown = Searched ? HistoryIndex : History.size();
    // Of 5 words, a new word in the field counts as place 5 and goes back to 4, a word shown at 4
    // goes to 3, and at 0 there is nothing before it.
    if (History.empty() || shown == 0) {
        data_.S.UI.Beep();
        return;
    }
    LookUpFromHistory(std::min(shown, History.size()) - 1);
}

void DictWin::HistoryForward() {
    // Written as HistoryIndex + 1 because size() - 1 would wrap round to a huge value for an empty
    // list. A word not looked up yet has nothing after it, hence the test of Searched.
    if (!Searched || HistoryIndex + 1 >= History.size()) {
        data_.S.UI.Beep();
        return;
    }
    LookUpFromHistory(HistoryIndex + 1);
}

void DictWin::TypeCharacters(const CharText& chars) {
    for (CharNum c : chars) {
        // Characters beyond kInputLimit are dropped and the field is marked full; a caller gets no
        // other sign that the word was cut.
        if (data_.Script.Field().CharCount >= kInputLimit) {
            data_.Script.Field().InputFull = true;
            break;
        }
        TypeChar(data_.Script, c, VTaalInv.Pic);
    }
}

void DictWin::ShowMessage(const std::string& text) {
    LastMessage = text;
    data_.S.UI.MsgBox(text, MsgButtons::Ok, MsgIcon::None, data_.S.ProgramTitle);
}

void RegisterDictWin(DataState& data) {
    // The lambda holds a reference to data, and so does each window it makes, so data must outlive
    // the registration and those windows.
    data.S.Windows.Register(WindowKind::DictWin, [&data] { return std::make_unique<DictWin>(data); });
}

} // namespace wendra
