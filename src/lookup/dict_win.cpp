#include "lookup/dict_win.h"

#include "app/program.h"
#include "data/file_checks.h"
#include "data/languages.h"
#include "data/window_positions.h"
#include "platform/errors.h"
#include "script/composition.h"
#include "script/key_map.h"
#include "script/text_field.h"
#include "lookup/internal/letters.h"

namespace wendra {

namespace {

constexpr int kInputPenX = 100;
constexpr int kInputPenY = 220;

bool RightToLeft(int script) { return script == kScriptHebrew || script == kScriptArabic; }

} // namespace

const std::array<int, 10>& DictWin::InputItemOrder() {
    static const std::array<int, 10> kOrder = {kScriptLatin, kScriptGreek,  kScriptCyrillic, kScriptIrish,
                                               kScriptDevanagari, kScriptThai, kScriptLao, kScriptHebrew,
                                               kScriptArabic, kScriptPhonetic};
    return kOrder;
}

const std::array<int, 10>& DictWin::OutputItemOrder() {
    static const std::array<int, 10> kOrder = {kScriptLatin, kScriptGreek,  kScriptCyrillic, kScriptIrish,
                                               kScriptDevanagari, kScriptThai, kScriptLao, kScriptArabic,
                                               kScriptHebrew, kScriptPhonetic};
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

DictWin::DictWin(Program& program) : Window(WindowKind::DictWin), program_(program) {
    EnterWord.Caption = "Enter";
    EnterWord.Enabled = false;
    NewWord.Caption = "New &word";
    NewVocPage.Caption = "Next &page";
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
    // Where nothing is shown the pictures keep their sizes, which place the text, but no pixels.
    const Rgb white = MakeRgb(255, 255, 255);
    VTaalInv.Pic = program.Headless ? Picture::SizeOnly(560, 45, white) : Picture(560, 45, white);
    NTaalDisp.Pic = program.Headless ? Picture::SizeOnly(560, 250, white) : Picture(560, 250, white);
}

void DictWin::LoadDictionaryWindow() {
    Program& p = program_;
    // 1. Position.
    WindowPosition pos = ReadWindowPosition(p, kRecDictWin);
    Left = pos.Left;
    Top = pos.Top;

    // 2. Caption from the main window's choices.
    std::string sourceName, targetName;
    const auto& table = p.Lang.LanguageTable;
    int sourceRow = LanguageRowOf(p, p.Lang.SourceCode);
    int targetRow = LanguageRowOf(p, p.Lang.TargetCode);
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
    SourceScript = EnableScripts(p, 1, p.Lang.SourceCode);
    for (int s = 1; s <= kScriptCount; ++s) {
        auto& item = InvSchrift.Items[static_cast<std::size_t>(s)];
        item.Checked = s == SourceScript;
        item.Enabled = p.Lang.ScriptAvailable[1][static_cast<std::size_t>(s)];
    }
    TargetScript = EnableScripts(p, 2, p.Lang.TargetCode);
    for (int s = 1; s <= kScriptCount; ++s) {
        auto& item = UitvSchrift.Items[static_cast<std::size_t>(s)];
        item.Checked = s == TargetScript;
        item.Enabled = p.Lang.ScriptAvailable[2][static_cast<std::size_t>(s)];
    }
    p.Field.SourceScript = SourceScript;
    p.Lookup.UitvLatijns = TargetScript == kScriptLatin;
    p.Lookup.UitvPhonetic = TargetScript == kScriptPhonetic;

    // 6. Practice files only between two different national languages.
    if (p.Lang.SourceCode == "ES" || p.Lang.SourceCode == p.Lang.TargetCode) {
        CurPFile.Enabled = NumEntries.Enabled = CurrFile.Enabled = Entries.Enabled = false;
        SelPra.Enabled = false;
    }

    std::string currentFile;
    try {
        // 7, 8. Databases up to Ambig.
        OpenLookupDatabases(p, Tables, currentFile);
        BrowseBut.Enabled = Tables.BrowseEnabled;
        // 9. Counters.
        BaseFormLength = 0;
        PracticeCount = 0;
        ShownCount = PageLines = PageNumber = 0;
        PracticeOpen = false;
        ExcludeFlags.fill(false);
        // 10. The dictionary file set.
        OpenDictionarySet(p, Set, false);
        Set.Tables.Ambig = Tables.Ambig.IsOpen() ? &Tables.Ambig : nullptr;
        // 11, 12. The target's databases.
        OpenTargetDatabases(p, Tables, currentFile);
        Set.Tables.SourceUserDict = Tables.SourceUserDict.IsOpen() ? &Tables.SourceUserDict : nullptr;
        Set.Tables.TargetUserDict = Tables.TargetUserDict.IsOpen() ? &Tables.TargetUserDict : nullptr;
    } catch (const WendraError& e) {
        if (e.Number() == kErrDialogCancelled) return;
        ReportErrorAndEnd(p, e.File().empty() ? currentFile : e.File(), e.Number());
    }
    // The window opens with the focus in the input field.
    SetFocus(DictFocus::Input);
}

void DictWin::CloseDictionaryWindow() {
    Program& p = program_;
    if (p.Windows.Find(WindowKind::DictBrowse)) p.Windows.Unload(WindowKind::DictBrowse);
    Set.Close();
    Tables.Close();
    p.Lookup.SourceUserDictOpen = false;
    p.Lookup.TargetUserDictOpen = false;
    WriteWindowPosition(p, kRecDictWin, Left, Top);
    if (p.Windows.Find(WindowKind::MainWin)) p.Windows.Show(WindowKind::MainWin);
}

void DictWin::Activate() {
    // A lookup asked for by another program: paste the clipboard word and look it up.
    if (!program_.PendingDdeLookup) return;
    program_.PendingDdeLookup = false;
    std::string word = program_.UI.ClipboardText();
    SetFocus(DictFocus::Input);
    CharText chars = lookup_internal::NumbersOfUtf8(program_, word);
    while (!chars.empty() && chars.back() == kCharBlank) chars.pop_back();
    TypeCharacters(chars);
    if (program_.Field.CharCount > 0) LookUpWord();
}

void DictWin::ChooseOutputScript(int script) {
    if (script == kScriptHebrew) return; // offered only for a Hebrew-script target, already its script
    TargetScript = script;
    for (int s = 1; s <= kScriptCount; ++s) UitvSchrift.Items[static_cast<std::size_t>(s)].Checked = s == script;
    auto enabled = [&](int s) { return UitvSchrift.Items[static_cast<std::size_t>(s)].Enabled; };
    if (script == kScriptLatin) {
        OutputConversion = 0;
        const std::pair<int, int> kLatin[] = {{kScriptIrish, 1}, {kScriptCyrillic, 2}, {kScriptThai, 3},
                                              {kScriptGreek, 5}, {kScriptLao, 6},      {kScriptArabic, -1}};
        for (auto [s, conversion] : kLatin) {
            if (enabled(s)) {
                OutputConversion = conversion;
                break;
            }
        }
    } else if (script == kScriptPhonetic) {
        OutputConversion = enabled(kScriptThai) ? 4 : (enabled(kScriptLao) ? 7 : 0);
    } else {
        OutputConversion = 0;
    }
    program_.Lookup.UitvLatijns = script == kScriptLatin;
    program_.Lookup.UitvPhonetic = script == kScriptPhonetic;
}

void DictWin::WindowKeyDown(int keyCode, int shift) {
    Program& p = program_;
    TextField& f = p.Field;
    if (keyCode == kKeyBackspace) f.InputFull = false;
    if (keyCode == kKeyEnter && f.CharCount > 0) {
        LookUpWord();
        return;
    }
    if (Focus != DictFocus::Input) return;
    if (f.InputFull) return;
    int code = keyCode;
    if (!TranslateKeyDown(p, code, shift)) {
        ComposeKey(p, code, VTaalInv.Pic);
        KeyDownHandled = true;
        if (f.CharCount >= kInputLimit) f.InputFull = true;
    } else {
        KeyDownHandled = false;
    }
}

void DictWin::FieldKeyPress(int charCode) {
    Program& p = program_;
    if (Focus != DictFocus::Input) return;
    if (p.Field.InputFull || KeyDownHandled) return;
    ComposeKey(p, charCode, VTaalInv.Pic, KeySource::Typed);
    if (p.Field.CharCount >= kInputLimit) p.Field.InputFull = true;
}

void DictWin::SetFocus(DictFocus focus) {
    if (focus == Focus) return;
    DictFocus old = Focus;
    Focus = focus;
    if (old == DictFocus::Input) FieldLostFocus();
    if (focus == DictFocus::Input) StartNewWord();
    if (focus == DictFocus::NewWord) RetryBaseForm();
}

void DictWin::ClearField() {
    VTaalInv.Pic.Clear();
    program_.Field.CharCount = 0;
    program_.Field.InputFull = false;
}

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
}

void DictWin::StartNewWord() {
    if (BaseFormPending) return;
    Program& p = program_;
    VTaalInv.Pic.Tag = "A";
    ClearField();
    ResetPage();
    if (EntryFromInput) {
        EntryFromInput = false;
        return;
    }
    p.Field.PenX = RightToLeft(SourceScript) ? RightToLeftStart(p, VTaalInv.Pic) : kInputPenX;
    p.Field.PenY = kInputPenY;
    p.Lang.CurrentScript = SourceScript;
    p.Field.SourceScript = SourceScript;
    if (!p.Headless) LoadKeyMap(p, SourceScript);
}

void DictWin::FieldLostFocus() {
    VTaalInv.Pic.Tag.clear();
    DrawCaret(program_, kErase, VTaalInv.Pic, kSideLeftToRight);
}

void DictWin::ClickInputField() {
    Program& p = program_;
    if (p.Lang.SourceCode != "ES") {
        if (Focus != DictFocus::Input) {
            SetFocus(DictFocus::Input);
            return;
        }
        ClearField();
        ResetPage();
        p.Field.PenX = RightToLeft(SourceScript) ? RightToLeftStart(p, VTaalInv.Pic) : kInputPenX;
        p.Field.PenY = kInputPenY;
        p.Lang.CurrentScript = SourceScript;
        LoadKeyMap(p, SourceScript);
        return;
    }
    if (InputEntryNumber == 0) {
        p.UI.Beep();
        return;
    }
    EntryFromInput = true;
    EspWordIndex = 0;
    if (Focus != DictFocus::Input) SetFocus(DictFocus::Input);
    p.UI.SetPointer(Pointer::Hourglass);
    p.Windows.Show(WindowKind::EspDefFrm, true);
    SetFocus(DictFocus::NewWord);
}

void DictWin::NewWordClick() {
    for (auto& slot : Slots) {
        slot.HeadwordClickable = false;
        slot.HeadwordEnd = 0;
        slot.TransEnd.fill(0);
    }
    SetFocus(DictFocus::Input);
}

void DictWin::RetryBaseForm() {
    if (!BaseFormPending) return;
    Program& p = program_;
    VTaalInv.Pic.Clear();
    p.Field.PenX = RightToLeft(p.Lang.CurrentScript) ? RightToLeftStart(p, VTaalInv.Pic) : kInputPenX;
    p.Field.PenY = kInputPenY;
    p.Field.CharCount = 0;
    for (int i = 1; i <= BaseFormLength && i < static_cast<int>(SearchChars.size()); ++i) {
        PushChar(p, SearchChars[static_cast<std::size_t>(i)]);
        AppendChar(p, SearchChars[static_cast<std::size_t>(i)], VTaalInv.Pic);
    }
    p.Field.CharCount = BaseFormLength;
    DrawCaret(p, kDraw, VTaalInv.Pic, kSideLeftToRight);
    SetFocus(DictFocus::Input); // StartNewWord returns at once: the base form is pending
    WindowKeyDown(kKeyEnter, 0);
}

void DictWin::TimerTick() {
    Picture* surfaces[] = {&VTaalInv.Pic, &NTaalDisp.Pic};
    BlinkCaret(program_, surfaces, program_.Lang.CurrentScript);
    EnterWord.Enabled = program_.Field.CharCount > 0;
}

void DictWin::OpenBrowser() {
    if (!program_.Windows.IsAvailable(WindowKind::DictBrowse)) {
        program_.Windows.Load(WindowKind::DictBrowse); // says that the browser is not available yet
        return;
    }
    VTaalInv.Pic.Clear();
    NTaalDisp.Pic.Clear();
    program_.Windows.Show(WindowKind::DictBrowse);
}

void DictWin::SaveInputImage() {
    try {
        VTaalInv.Pic.SaveBitmap(program_.DataDir + "IMAGE.BMP");
    } catch (const WendraError&) {
        program_.Message("The picture of the input field could not be saved as " + program_.DataDir + "IMAGE.BMP.",
                         MsgIcon::Exclamation);
    }
}

void DictWin::ResizeResultPage(int windowWidthTwips) {
    int px = program_.PixelSize > 0 ? program_.PixelSize : 15;
    int width = static_cast<int>(windowWidthTwips / 1.04) / px;
    if (width > 0 && width != NTaalDisp.Pic.Width()) NTaalDisp.Pic.Resize(width, NTaalDisp.Pic.Height());
}

void DictWin::TypeCharacters(const CharText& chars) {
    for (CharNum c : chars) {
        if (program_.Field.CharCount >= kInputLimit) {
            program_.Field.InputFull = true;
            break;
        }
        TypeChar(program_, c, VTaalInv.Pic);
    }
}

void DictWin::ShowMessage(const std::string& text) {
    LastMessage = text;
    program_.UI.MsgBox(text, MsgButtons::Ok, MsgIcon::None, program_.ProgramTitle);
}

void DictWin::PasteWord() {
    std::string text = program_.UI.ClipboardText();
    SetFocus(DictFocus::Input);
    TypeCharacters(lookup_internal::NumbersOfUtf8(program_, text));
}

void DictWin::PracticeFileCommand() {
    program_.Message("Practice files are not available yet.");
}

void RegisterDictWin(Program& program) {
    program.Windows.Register(WindowKind::DictWin, [&program] { return std::make_unique<DictWin>(program); });
}

} // namespace wendra
