/*
 * Pages through the headwords of one dictionary table and jumps to a word by letter button or
 * typed text. A search finds a row through the kCWoord index and hands its kVolgorde number to
 * ShowPage, which lists from there in kVolgorde order; Down and Up work from PageEnd, the last
 * position read. LastShown carries the last headword from page to page so that repeats are left
 * out. Typed text lives in the text field of the shared script state, so it is put in when the
 * input box gets the focus and saved and cleared when it loses it.
 */
#include "browse/dict_browse.h"

#include "browse/internal/browse_tables.h"
#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "data/sort_key.h"
#include "lookup/dict_win.h"
#include "platform/errors.h"
#include "platform/window_positions.h"
#include "script/composition.h"
#include "script/display_codes.h"
#include "script/key_map.h"
#include "script/language_traits.h"
#include "script/text_field.h"
#include "script/unicode_text.h"

#include <algorithm>

namespace wendra {

using browse_internal::CodePageOf;
using browse_internal::CodePageToUtf8;

namespace {

constexpr int kKeyEscape = 27;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kFieldPenX = 100;
constexpr int kFieldPenY = 220;
constexpr int kBackPages = 40; // distinct headwords walked back by "&Up": the page before the shown one
constexpr const char* kLineBreak = "\r\n";
// The display encoding of a language's typed words (its font's code page); the Cyrillic one
// goes with the script typed in, not with the language.
DisplayEncoding EncodingOf(const std::string& code, int script) {
    if (script == kScriptCyrillic) return DisplayEncoding::Cyrillic;
    const DisplayEncoding font = TraitsOf(code).FontText;
    return font == DisplayEncoding::Cyrillic ? DisplayEncoding::Western : font;
}

// A table without the column reads as null, so callers need no separate test for it.
FieldValue FieldIfPresent(const Table& t, const char* name) { return t.HasField(name) ? t.Field(name) : FieldValue(); }

} // namespace

DictBrowse::DictBrowse(DataState& data) : Window(WindowKind::DictBrowse), data_(data) {
    Caption = "Browse";
    Down.Caption = "&Down";
    btnUp.Caption = "&Up";
    CopyMen.Caption = "&Copy";
    FontMen.Caption = "&Fonts";
    ListBoxSettings.Caption = "&List box settings";
    KeyButtonSettings.Caption = "&Key button settings";
    SaveSettings.Caption = "&Save settings";
    Timer1.Interval = 300;
    WBegin.Pic = Picture(320, 40, MakeRgb(255, 255, 255));
    for (Button& b : LetterKnop) b.Visible = false;
}

// The order matters: OpenBrowseTable needs code_ and fileBase_, and it opens espDb_, from which
// ReadFontSettings then reads. No page is shown yet; PageEnd 0 makes a first Down start at
// position 1.
void DictBrowse::Load() {
    const WindowPosition pos = ReadWindowPosition(data_.S, kRecDictBrowse);
    Left = pos.Left;
    Top = pos.Top;
    Width = pos.Width;
    Height = pos.Height;
    code_ = data_.S.SourceCode;
    fileBase_ = code_ == kEsperantoCode ? std::string("Esperant") : FileBaseOf(data_, code_);
    sourceScript_ = PrimaryScript(code_);
    if (auto* dict = data_.S.Windows.FindAs<DictWin>(WindowKind::DictWin)) sourceScript_ = dict->SourceScript;
    PageEnd = 0;
    OpenBrowseTable();
    ReadFontSettings();
    LabelLetterButtons();
}

void DictBrowse::Unload() {
    WriteWindowPosition(data_.S, kRecDictBrowse, Left, Top, Width, Height);
    if (WBeginFocused) WBeginLostFocus();
    table_.Close();
    langDb_.Close();
    espDb_.Close();
}

// The Esperanto database is opened whatever the language, because the font settings are kept in
// its kLangConfig table.
void DictBrowse::OpenBrowseTable() {
    espDb_ = Database::Open(EsperantoDatabasePath(data_));
    if (code_ == kEsperantoCode) {
        table_ = espDb_.OpenTable(db::kEsperanto, true);
    } else {
        const std::string path = LanguageDatabasePath(data_, code_);
        if (path.empty()) throw WendraError(kErrFileNotFound, code_, "The language " + code_ + " has no database");
        langDb_ = Database::Open(path, false, true);
        table_ = langDb_.OpenTable(fileBase_, true);
    }
    table_.SetIndex(db::kVolgorde);
    table_.MoveLast();
}

// `font` changes only on success. An empty name, or a system that reports no fonts at all, passes
// without a check.
bool DictBrowse::ApplyFont(FontSetting& font, const FontSetting& wanted) {
    const std::vector<std::string> installed = data_.S.UI.ScreenFonts();
    if (!wanted.Name.empty() && !installed.empty() &&
        std::find(installed.begin(), installed.end(), wanted.Name) == installed.end()) {
        data_.S.Message("The font \"" + wanted.Name + "\" is not installed.", MsgIcon::None);
        return false;
    }
    font = wanted;
    return true;
}

// Without the table or a row for this language the present fonts stay. A missing name, or a size
// that is no positive number, keeps the value of the present font.
void DictBrowse::ReadFontSettings() {
    if (!espDb_.HasTable(db::kLangConfig)) return;
    Table config = espDb_.OpenTable(db::kLangConfig, true);
    config.SetIndex(db::kPrimaryKey);
    config.Seek("=", FieldValue(fileBase_));
    if (config.NoMatch()) return;
    auto fontOf = [&](const char* name, const char* bold, const char* italic, const char* size, FontSetting base) {
        if (FieldValue v = FieldIfPresent(config, name); !v.IsNull()) base.Name = v.AsText();
        base.Bold = FieldIfPresent(config, bold).AsBool();
        base.Italic = FieldIfPresent(config, italic).AsBool();
        if (FieldValue v = FieldIfPresent(config, size); v.IsNumber() && v.AsDouble() > 0) base.Size = v.AsDouble();
        return base;
    };
    ApplyFont(ListFont,
              fontOf(db::kBrowseFontName, db::kBrowseFontBold, db::kBrowseFontItalic, db::kBrowseFontSize, ListFont));
    ApplyFont(KeyFont, fontOf(db::kKeyFontName, db::kKeyFontBold, db::kKeyFontItalic, db::kKeyFontSize, KeyFont));
}

void DictBrowse::LabelLetterButtons() {
    const std::vector<browse_internal::LetterButton> buttons = browse_internal::LetterButtonsOf(code_, KeyLatin3);
    for (int k = 0; k < kLetterButtons; ++k) {
        Button& b = LetterKnop[static_cast<std::size_t>(k)];
        const bool used = k < static_cast<int>(buttons.size());
        b.Visible = used;
        b.Caption = used ? buttons[static_cast<std::size_t>(k)].Caption : std::string();
        b.Enabled = used && buttons[static_cast<std::size_t>(k)].Enabled;
        SearchLetters[static_cast<std::size_t>(k)] = used ? buttons[static_cast<std::size_t>(k)].Search : std::string();
    }
}

std::string DictBrowse::Headword() const {
    const FieldValue v = table_.Field(code_ == kEsperantoCode ? db::kEntry : db::kXEntry);
    return v.IsNull() ? std::string() : v.AsText();
}

std::int64_t DictBrowse::CurrentPosition() const {
    const FieldValue v = table_.Field(db::kVolgorde);
    return v.IsNull() ? 0 : v.AsLong();
}

// Takes off one digit from 1 to 9: "bano1" and "bano2" both become "bano", so ShowPage sees a
// repeat and lists the word once.
std::string DictBrowse::DisplayForm(const std::string& headword) const {
    std::string letters = headword;
    // A numbered Esperanto homonym is listed once, as its word.
    if (code_ == kEsperantoCode && !letters.empty() && letters.back() >= '1' && letters.back() <= '9')
        letters.pop_back();
    return browse_internal::DisplayForm(code_, letters, ListLatin3);
}

// Starts at the first row at or after `position`, so gaps in the numbering do not matter; past the
// last row the old page stays. A headword equal to the one before it is skipped, and LastShown
// brings in the last word of the previous page, so a run of homonyms cut by a page end is not
// listed again.
void DictBrowse::ShowPage(std::int64_t position) {
    if (!table_.IsOpen()) return;
    table_.SetIndex(db::kVolgorde);
    table_.Seek(">=", FieldValue(static_cast<long long>(position)));
    if (table_.NoMatch()) return;
    pageStart_ = position;
    pageStartPrevious_ = LastShown;
    std::string previous = LastShown;
    std::vector<std::string> lines;
    for (; !table_.Eof(); table_.MoveNext()) {
        // Set for each row read, listed or not, so that Down goes on after the skipped rows too.
        PageEnd = CurrentPosition();
        const std::string w = DisplayForm(Headword());
        if (w != previous && !w.starts_with("<")) lines.push_back(w);
        previous = w;
        if (static_cast<int>(lines.size()) >= kPageLines) break;
    }
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? kLineBreak : "") + lines[i];
    BrowseVenster.Text = std::move(text);
    LastShown = previous;
    data_.S.Windows.Changed(*this);
}

// The break is two bytes long, hence end + 2. In a text of two words of two letters the pieces
// start at 0 and 4, and the next start, 8, is past the size of 6 and ends the loop. An empty text
// gives no lines.
std::vector<std::string> DictBrowse::PageLines() const {
    std::vector<std::string> out;
    const std::string& t = BrowseVenster.Text;
    std::size_t start = 0;
    while (!t.empty() && start <= t.size()) {
        std::size_t end = t.find(kLineBreak, start);
        if (end == std::string::npos) end = t.size();
        out.push_back(t.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

std::string DictBrowse::PageUtf8() const { return CodePageToUtf8(CodePageOf(code_, ListLatin3), BrowseVenster.Text); }

void DictBrowse::DownClick() { ShowPage(PageEnd + 1); }

// Walks back from the last row of the shown page and counts distinct headwords, those of the shown
// page included. The 40th becomes the new start, or position 0 if the table begins before that. In
// a run of homonyms the walk meets the last row first and may start there; the word is still
// listed, as they share one form.
void DictBrowse::UpClick() {
    if (!table_.IsOpen()) return;
    table_.SetIndex(db::kVolgorde);
    table_.Seek(">=", FieldValue(static_cast<long long>(PageEnd)));
    if (table_.NoMatch()) return;
    std::string previous;
    int counted = 0;
    std::int64_t from = 0;
    for (;;) {
        const std::string w = DisplayForm(Headword());
        if (w != previous && !w.starts_with("<")) ++counted;
        previous = w;
        if (counted >= kBackPages) {
            from = CurrentPosition();
            break;
        }
        table_.MovePrevious();
        if (table_.Bof()) {
            from = 0;
            break;
        }
    }
    LastShown.clear();
    ShowPage(from);
}

// False means that no row was found and the page is unchanged. An empty key stands for the first
// row in kCWoord order. The position is read while the found row is current, before ShowPage
// switches to the other index.
bool DictBrowse::ShowPageFromKey(const std::string& key) {
    if (!table_.IsOpen()) return false;
    table_.SetIndex(db::kCWoord);
    if (key.empty()) {
        table_.MoveFirst();
        if (table_.Eof()) return false;
    } else {
        table_.Seek(">=", FieldValue(key));
        if (table_.NoMatch()) return false;
    }
    ShowPage(CurrentPosition());
    return true;
}

void DictBrowse::LetterKnopClick(int k) {
    if (k < 0 || k >= kLetterButtons || !LetterKnop[static_cast<std::size_t>(k)].Enabled) return;
    std::string key = BrowseKey(code_, SearchLetters[static_cast<std::size_t>(k)]);
    if (!key.empty() && key.back() == '!') key.pop_back();
    const std::string shown = LastShown;
    LastShown.clear();
    // On failure the page in view stays, and Down still needs the last word that belongs to it.
    if (!ShowPageFromKey(key)) LastShown = shown;
}

void DictBrowse::SearchTypedWord() {
    const TextField& f = data_.Script.Field();
    CharText typed;
    for (int i = 1; i <= f.CharCount; ++i) typed.push_back(f.CharAt(i));
    const DisplayEncoding encoding = EncodingOf(code_, sourceScript_);
    std::string text;
    for (CharNum c : typed) text += DisplayChar(encoding, c);
    const std::string shown = LastShown;
    LastShown = "'";
    if (!ShowPageFromKey(text.empty() ? std::string() : BrowseKey(code_, text))) LastShown = shown;
}

void DictBrowse::TakeDictionaryWord() {
    auto* dict = data_.S.Windows.FindAs<DictWin>(WindowKind::DictWin);
    if (!dict || !dict->Searched || dict->SearchLength <= 0) return;
    const auto n = static_cast<std::size_t>(dict->SearchLength);
    if (dict->SearchChars.size() < n + 1) return;
    CharText word(dict->SearchChars.begin() + 1, dict->SearchChars.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    // Each word the dictionary window looked up is taken over once; afterwards the field
    // keeps what the user typed here.
    if (word == takenWord_) return;
    takenWord_ = word;
    TextField& f = data_.Script.Field();
    for (CharNum c : word) {
        if (f.CharCount >= kInputLimit) break;
        AppendChar(data_.Script, c, WBegin.Pic);
        PushChar(data_.Script.Field(), c);
    }
}

// The field is emptied and its script set before any character goes in. If TakeDictionaryWord
// leaves takenWord_ as it was, there is no new word and the text saved by WBeginLostFocus is put
// back; a new word replaces that text.
void DictBrowse::WBeginGotFocus() {
    DataState& p = data_;
    TextField& f = p.Script.Field();
    WBeginFocused = true;
    WBegin.Pic.Clear();
    WBegin.Pic.Tag = "A";
    f.CharCount = 0;
    f.InputFull = false;
    f.PenX = kFieldPenX;
    f.PenY = kFieldPenY;
    p.Script.CurrentScript = sourceScript_;
    f.SourceScript = sourceScript_;
    if (!p.S.Headless) LoadKeyMap(p.Script, sourceScript_);
    Timer1.Enabled = true;
    const CharText before = takenWord_;
    TakeDictionaryWord();
    if (takenWord_ == before) {
        // The text typed here before is drawn again.
        for (CharNum c : typedHere_) {
            AppendChar(p.Script, c, WBegin.Pic);
            PushChar(p.Script.Field(), c);
        }
    }
    SearchTypedWord();
    data_.S.Windows.Changed(*this);
}

// The characters are copied out before CharCount is reset, since the count says how many of them
// belong to the text. CharStack is used from index 1, and a negative count is taken as 0.
void DictBrowse::WBeginLostFocus() {
    TextField& f = data_.Script.Field();
    typedHere_.assign(f.CharStack.begin() + 1, f.CharStack.begin() + 1 + std::max(0, f.CharCount));
    WBeginFocused = false;
    Timer1.Enabled = false;
    WBegin.Pic.Clear();
    f.CharCount = 0;
    f.InputFull = false;
    data_.S.Windows.Changed(*this);
}

bool DictBrowse::WindowKeyDown(int keyCode, int /*shift*/) {
    switch (keyCode) {
    case kKeyPageDown: DownClick(); return true;
    case kKeyPageUp: UpClick(); return true;
    case kKeyEscape: data_.S.Windows.Unload(WindowKind::DictBrowse); return true;
    default: return false;
    }
}

// KeyDownHandled tells the WBeginKeyPress that follows whether the key is already done. It stays
// false when TranslateKeyDown returns true, which leaves the key to the key press. At kInputLimit
// InputFull blocks further input; a backspace lifts it first, so that text can still be deleted.
void DictBrowse::WBeginKeyDown(int keyCode, int shift) {
    TextField& f = data_.Script.Field();
    KeyDownHandled = false;
    if (!WBeginFocused) return;
    if (keyCode == kKeyBackspace) f.InputFull = false;
    if (f.InputFull) return;
    int code = keyCode;
    if (TranslateKeyDown(data_.Script, code, shift)) return;
    ComposeKey(data_.Script, code, WBegin.Pic);
    KeyDownHandled = true;
    if (f.CharCount >= kInputLimit) f.InputFull = true;
    SearchTypedWord();
}

void DictBrowse::WBeginKeyPress(int charCode) {
    TextField& f = data_.Script.Field();
    if (!WBeginFocused || f.InputFull || KeyDownHandled) return;
    ComposeKey(data_.Script, charCode, WBegin.Pic, KeySource::Typed);
    if (f.CharCount >= kInputLimit) f.InputFull = true;
    SearchTypedWord();
}

// Returns false with the field untouched when the conversion gives nothing or the same numbers as
// "?", which includes a typed "?" itself. Characters beyond kInputLimit are dropped, and the
// result is still true.
bool DictBrowse::TypeLayoutCharacter(const std::string& utf8) {
    TextField& f = data_.Script.Field();
    if (!WBeginFocused || utf8.empty()) return false;
    const CharText chars = LetterNumbersOfUtf8(data_.Script, utf8);
    if (chars.empty() || chars == LetterNumbersOfUtf8(data_.Script, "?")) return false;
    for (CharNum c : chars) {
        if (f.CharCount >= kInputLimit) break;
        ComposeChar(data_.Script, c, WBegin.Pic);
    }
    if (f.CharCount >= kInputLimit) f.InputFull = true;
    SearchTypedWord();
    return true;
}

void DictBrowse::TimerTick() {
    if (!WBeginFocused) return;
    Picture* surfaces[] = {&WBegin.Pic};
    BlinkCaret(data_.Script, surfaces, data_.Script.CurrentScript);
}

void DictBrowse::CopySelection(const std::string& selected) {
    if (selected.empty()) return;
    data_.S.UI.SetClipboardText("");
    data_.S.UI.SetClipboardText(selected);
}

// EditFont is a copy, so ListFont stays as it is until ApplyEditedFont. Editing is set before the
// window is shown, because it decides which font the copy goes back to.
void DictBrowse::ListBoxSettingsClick() {
    EditFont = ListFont;
    Editing = FontTarget::List;
    data_.S.Windows.Show(WindowKind::Fonts, true);
}

void DictBrowse::KeyButtonSettingsClick() {
    EditFont = KeyFont;
    Editing = FontTarget::Keys;
    data_.S.Windows.Show(WindowKind::Fonts, true);
}

void DictBrowse::ApplyEditedFont() {
    if (Editing == FontTarget::List) {
        ListFont = EditFont;
        // The page is shown again in the new font's letters.
        if (pageStart_ >= 0) {
            // LastShown by now holds the last word of the shown page. Putting back the value from
            // before the page was listed makes the second run skip the same repeats at its top.
            LastShown = pageStartPrevious_;
            ShowPage(pageStart_);
        }
    } else if (Editing == FontTarget::Keys) {
        KeyFont = EditFont;
        if (code_ == kEsperantoCode) LabelLetterButtons();
    }
    Editing = FontTarget::None;
    data_.S.Windows.Changed(*this);
}

// Nothing is written without a Yes. The row is found by fileBase_, as in ReadFontSettings, and
// added if it is not there; columns the table lacks are passed over. Update at the end completes
// both the AddNew and the Edit path.
void DictBrowse::SaveSettingsClick() {
    if (data_.S.Message("Do you wish to save the currently used font settings for this language?", MsgIcon::None,
                        MsgButtons::YesNo) != MsgResult::Yes)
        return;
    Table config = espDb_.OpenTable(db::kLangConfig);
    config.SetIndex(db::kPrimaryKey);
    config.Seek("=", FieldValue(fileBase_));
    if (config.NoMatch()) {
        config.AddNew();
        config.SetField(db::kLangName, FieldValue(fileBase_));
    } else {
        config.Edit();
    }
    auto set = [&config](const char* name, const FieldValue& value) {
        if (config.HasField(name)) config.SetField(name, value);
    };
    set(db::kBrowseFontName, FieldValue(ListFont.Name));
    set(db::kBrowseFontBold, FieldValue::Boolean(ListFont.Bold));
    set(db::kBrowseFontItalic, FieldValue::Boolean(ListFont.Italic));
    set(db::kBrowseFontSize, FieldValue(ListFont.Size));
    set(db::kKeyFontName, FieldValue(KeyFont.Name));
    set(db::kKeyFontBold, FieldValue::Boolean(KeyFont.Bold));
    set(db::kKeyFontItalic, FieldValue::Boolean(KeyFont.Italic));
    set(db::kKeyFontSize, FieldValue(KeyFont.Size));
    config.Update();
}

// Both factories keep a reference to `data`, which must outlive them.
void RegisterBrowseWindows(DataState& data) {
    data.S.Windows.Register(WindowKind::DictBrowse, [&data] { return std::make_unique<DictBrowse>(data); });
    data.S.Windows.Register(WindowKind::Fonts, [&data] { return std::make_unique<Fonts>(data.S); });
}

} // namespace wendra
