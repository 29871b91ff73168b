/*
 * Runs the window where pairs of an Esperanto word and its translation are kept for one language,
 * and the window that exports them. Both input fields share the one TextField of the script state:
 * StartField loads a field's characters into it, and SaveActiveField copies them back to
 * EsperantoInput or TranslationInput. SetFocus does both in that order, and the buttons save
 * before they use the inputs. Moving to the translation looks up the stored entry. The export
 * window opens the dictionary by its path, so it sees stored pairs, not what is being typed.
 */
#include "userdict/user_dict_form.h"

#include "data/char_sets.h"
#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/output_file.h"
#include "platform/window_positions.h"
#include "script/composition.h"
#include "script/key_map.h"
#include "script/language_traits.h"
#include "script/letter_conversion.h"
#include "script/scripts.h"
#include "script/text_field.h"
#include "script/unicode_text.h"
#include "userdict/user_dict_import.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace wendra {

namespace {

constexpr int kPenX = 100;
constexpr int kPenY = 220;
constexpr int kFieldWidthTwips = 5400;
constexpr int kFieldHeightTwips = 675; // room below the line for descenders (g, y, ρ)
constexpr int kKeyEscape = 27;

// Language numbers count from 1: row 1 is the first element of the table. Zero, negative numbers
// and numbers past the end give null, which the callers must test.
const LanguageRow* RowAt(const DataState& data, int row) {
    const auto& table = data.Lang.LanguageTable;
    return row >= 1 && row <= static_cast<int>(table.size()) ? &table[static_cast<std::size_t>(row - 1)] : nullptr;
}

} // namespace

UserDictForm::UserDictForm(DataState& data, int& infoLanguage)
    : Window(WindowKind::UserDictForm), data_(data), infoLanguage_(infoLanguage) {
    Caption = "User dictionary";
    Label1.Caption = "Esperanto:";
    Label2.Caption = "Entries:";
    lblNoDict.Caption = "There is no user dictionary for this language yet: choose Dictionary, Create to type words.";
    StoreBut.Caption = "Store";
    CancelBut.Caption = "Cancel";
    DeleteBut.Caption = "Delete";
    CloseBut.Caption = "Close";
    mnuDictionary.Caption = "&Dictionary";
    mnuCreate.Caption = "&Create";
    mnuErase.Caption = "&Erase";
    mnuPurge.Caption = "&Purge";
    mnuExport.Caption = "E&xport";
    mnuImport.Caption = "&Import...";
    Timer1.Interval = 300;
    Timer1.Enabled = true;
    // At least 1, as it is a divisor. With a PixelSize of 15 a field becomes 360 by 45.
    const int ps = std::max(1, data.S.PixelSize);
    UIn.Pic.Resize(kFieldWidthTwips / ps, kFieldHeightTwips / ps);
    XWord.Pic.Resize(kFieldWidthTwips / ps, kFieldHeightTwips / ps);
}

// Depends on code_, which Load sets, so it must not be used before.
int UserDictForm::TranslationScript() const { return TraitsOf(code_).UserDictScript; }

// The language comes first, since the path is made from its code. When Open returns false no
// message appears; UpdateStates shows lblNoDict instead and leaves Create as the way on. The
// Esperanto database is opened in any case, because the checks of typed words, the purge and the
// import use its table.
void UserDictForm::Load() {
    WindowPosition pos = ReadWindowPosition(data_.S, kRecUserDictForm);
    Left = pos.Left;
    Top = pos.Top;
    if (const LanguageRow* row = RowAt(data_, infoLanguage_)) {
        code_ = row->Code;
        name_ = row->Name;
    }
    TaalLabel.Caption = name_ + ":";
    path_ = UserDictionaryPath(data_, code_);
    UserDictExists = false;
    UserDictCount = 0;
    try {
        if (!path_.empty() && dict_.Open(path_)) {
            UserDictExists = true;
            UserDictCount = dict_.Count();
        }
    } catch (const WendraError& e) {
        data_.S.Message("The user dictionary " + path_ + " could not be opened: " + e.what(), MsgIcon::Exclamation);
        dict_.Close();
    }
    const std::string espPath = EsperantoDatabasePath(data_);
    try {
        espDb_ = Database::Open(espPath);
        espTable_ = espDb_.OpenTable(db::kEsperanto, true);
        // EsperantoWordKnown and PurgeClick seek through this index.
        espTable_.SetIndex(db::kEntry);
    } catch (const WendraError& e) {
        ReportErrorAndEnd(data_.S, espPath, e.Number());
    }
    UpdateStates();
}

// Brings the controls in line with UserDictExists and UserDictCount, so it must run after either
// changes. The export item is not switched here; btnExportClick looks for the file itself.
void UserDictForm::UpdateStates() {
    txtEntries.Caption = std::to_string(UserDictCount);
    mnuCreate.Enabled = !UserDictExists;
    mnuErase.Enabled = UserDictExists;
    mnuPurge.Enabled = UserDictExists;
    mnuImport.Enabled = UserDictExists;
    UIn.Enabled = XWord.Enabled = UserDictExists;
    lblNoDict.Visible = !UserDictExists;
    StoreBut.Enabled = CancelBut.Enabled = DeleteBut.Enabled = UserDictExists;
}

void UserDictForm::Activate() {
    // Focus is not set back to None by any method here, so this starts a field at the first
    // activation and does not restart one when the window comes to the front again.
    if (UIn.Enabled && Focus == UserDictFocus::None) SetFocus(UserDictFocus::Esperanto);
}

void UserDictForm::Unload() {
    // Done while the pictures and the script state still belong to this window's field, so that
    // the caret is erased from it.
    SaveActiveField();
    dict_.Close();
    espTable_.Close();
    espDb_.Close();
    WriteWindowPosition(data_.S, kRecUserDictForm, Left, Top);
    Desktop& d = data_.S.Windows;
    // Back to the language information it was opened from; the main window stays hidden
    // until that closes too.
    if (d.Find(WindowKind::LangInfo))
        d.Show(WindowKind::LangInfo);
    else if (d.Find(WindowKind::MainWin))
        d.Show(WindowKind::MainWin);
}

// Copies the shared TextField into the input of the field that has the focus. Focus itself is left
// alone, and with Focus at Other or None no input is touched. Callers make use of that: setting
// Focus to Other first keeps an input from being overwritten.
void UserDictForm::SaveActiveField() {
    const TextField& f = data_.Script.Field();
    const int count = std::clamp(f.CharCount, 0, static_cast<int>(f.CharStack.size()) - 1);
    // The characters begin at index 1 of CharStack, so a count of 3 takes elements 1 to 3. The
    // clamp above keeps the copy inside the stack.
    CharText chars(f.CharStack.begin() + 1, f.CharStack.begin() + 1 + count);
    // The field that loses the focus keeps its characters and stops blinking.
    if (Focus == UserDictFocus::Esperanto) {
        EsperantoInput = std::move(chars);
        DrawCaret(data_.Script, kErase, UIn.Pic, CaretSideOf(kScriptLatin));
    }
    if (Focus == UserDictFocus::Translation) {
        TranslationInput = std::move(chars);
        DrawCaret(data_.Script, kErase, XWord.Pic, CaretSideOf(TranslationScript()));
    }
    // StartField marks the box being typed in with "A"; clearing both leaves no mark on the field
    // just left.
    UIn.Pic.Tag.clear();
    XWord.Pic.Tag.clear();
}

// Makes `box` the field being typed in. The stored characters are typed again through TypeChar,
// which rebuilds the TextField and the picture together, so the count, the full flag, the script
// and the pen must be reset before the loop.
void UserDictForm::StartField(PictureBox& box, int script, const CharText& chars) {
    ScriptState& st = data_.Script;
    TextField& f = st.Field();
    box.Pic.Clear();
    box.Pic.Tag = "A";
    f.CharCount = 0;
    f.InputFull = false;
    st.CurrentScript = script;
    f.SourceScript = script;
    // Right-to-left scripts start from a place worked out from the picture; the others start at
    // the fixed left margin.
    f.PenX = CaretSideOf(script) == kSideRightToLeft ? RightToLeftStart(st, box.Pic) : kPenX;
    f.PenY = kPenY;
    if (!data_.S.Headless) LoadKeyMap(st, script);
    for (CharNum c : chars) {
        if (f.CharCount >= kInputLimit) break;
        TypeChar(st, c, box.Pic);
    }
    // A field that comes back already full must refuse further keys at once, as it did when it was
    // left.
    if (f.CharCount >= kInputLimit) f.InputFull = true;
}

bool UserDictForm::EsperantoWordKnown(const CharText& word) {
    // An empty word counts as unknown without a seek. The typed letter numbers are turned into
    // letters first, since the table is searched by text.
    return !word.empty() && espTable_.IsOpen() &&
           SeekExactWord(espTable_, db::kEntry, {FieldValue(NumbersToLetters(word))});
}

// Moves typing from one field to the other. The old field is saved before Focus changes, because
// SaveActiveField goes by Focus. Setting the focus that is already there does nothing, so callers
// who want a field started afresh set Focus to Other first.
void UserDictForm::SetFocus(UserDictFocus focus) {
    if (focus == Focus) return;
    SaveActiveField();
    Focus = focus;
    if (focus == UserDictFocus::Esperanto) {
        // A translation belongs to the word it was typed for. It is dropped here, and the next
        // move to that field loads what is stored for the word then entered.
        TranslationInput.clear();
        XWord.Pic.Clear();
        StartField(UIn, kScriptLatin, EsperantoInput);
    } else if (focus == UserDictFocus::Translation) {
        if (!EsperantoWordKnown(EsperantoInput)) {
            data_.S.Message("The Esperanto word that you entered is unknown.");
            // Focus already says Translation although that field was not started. Other makes the
            // nested call save nothing, so the rejected word stays in EsperantoInput and is shown
            // again for correction.
            Focus = UserDictFocus::Other;
            SetFocus(UserDictFocus::Esperanto);
            return;
        }
        std::optional<CharText> stored;
        try {
            stored = dict_.Find(EsperantoInput);
        } catch (const WendraError&) {}
        // Tells whether the translation being typed starts a new entry or changes a stored one.
        NewEntry = !stored;
        TranslationInput = stored ? *stored : CharText{};
        StartField(XWord, TranslationScript(), TranslationInput);
    }
    data_.S.Windows.Changed(*this);
}

// First half of a keystroke; FieldKeyPress is the second. Escape closes the window whatever has
// the focus. Enter leads from the Esperanto word to the translation and from there out of the
// fields. A key that TranslateKeyDown settles is composed here, and others wait for the character.
void UserDictForm::WindowKeyDown(int keyCode, int shift) {
    if (keyCode == kKeyEscape) {
        CloseClick();
        return;
    }
    if (Focus != UserDictFocus::Esperanto && Focus != UserDictFocus::Translation) return;
    TextField& f = data_.Script.Field();
    // Must come before the test of InputFull below, or a full field could not be shortened.
    if (keyCode == kKeyBackspace) f.InputFull = false;
    if (keyCode == kKeyEnter) {
        SetFocus(Focus == UserDictFocus::Esperanto ? UserDictFocus::Translation : UserDictFocus::Other);
        return;
    }
    if (f.InputFull) return;
    int code = keyCode;
    if (!TranslateKeyDown(data_.Script, code, shift)) {
        ComposeKey(data_.Script, code, Focus == UserDictFocus::Esperanto ? UIn.Pic : XWord.Pic);
        // Tells FieldKeyPress that this keystroke has been typed, so that its character is not
        // entered twice.
        keyDownHandled_ = true;
        if (f.CharCount >= kInputLimit) f.InputFull = true;
    } else {
        keyDownHandled_ = false;
    }
}

void UserDictForm::FieldKeyPress(int charCode) {
    if (Focus != UserDictFocus::Esperanto && Focus != UserDictFocus::Translation) return;
    TextField& f = data_.Script.Field();
    // Enter and Escape have been acted on in WindowKeyDown and must not be typed as characters.
    if (f.InputFull || keyDownHandled_ || charCode == kKeyEnter || charCode == kKeyEscape) return;
    ComposeKey(data_.Script, charCode, Focus == UserDictFocus::Esperanto ? UIn.Pic : XWord.Pic, KeySource::Typed);
    if (f.CharCount >= kInputLimit) f.InputFull = true;
}

bool UserDictForm::TypeLayoutCharacter(const std::string& utf8) {
    if ((Focus != UserDictFocus::Esperanto && Focus != UserDictFocus::Translation) || utf8.empty()) return false;
    const CharText chars = LetterNumbersOfUtf8(data_.Script, utf8);
    // Text whose letter numbers equal those of "?" is turned down, a real question mark included.
    // False means that nothing was typed.
    if (chars.empty() || chars == LetterNumbersOfUtf8(data_.Script, "?")) return false;
    TextField& f = data_.Script.Field();
    Picture& pic = Focus == UserDictFocus::Esperanto ? UIn.Pic : XWord.Pic;
    for (CharNum c : chars) {
        if (f.CharCount >= kInputLimit) break;
        ComposeChar(data_.Script, c, pic);
    }
    if (f.CharCount >= kInputLimit) f.InputFull = true;
    // Also true when the field was full and the loop stopped at once: the character counts as
    // dealt with.
    return true;
}

void UserDictForm::TypeCharacters(const CharText& chars) {
    if (Focus != UserDictFocus::Esperanto && Focus != UserDictFocus::Translation) return;
    Picture& pic = Focus == UserDictFocus::Esperanto ? UIn.Pic : XWord.Pic;
    TextField& f = data_.Script.Field();
    for (CharNum c : chars) {
        if (f.CharCount >= kInputLimit) {
            f.InputFull = true;
            break;
        }
        // These go in one by one through TypeChar, as in StartField, and not through the composing
        // that typed keys pass.
        TypeChar(data_.Script, c, pic);
    }
}

void UserDictForm::TimerTick() {
    Picture* surfaces[] = {&UIn.Pic, &XWord.Pic};
    // CurrentScript is the script StartField set for the active field.
    BlinkCaret(data_.Script, surfaces, data_.Script.CurrentScript);
}

// Empties both fields and starts the Esperanto one. The order matters: SaveActiveField erases the
// caret but also copies the typed characters back, so the inputs are cleared after it. Focus then
// goes to Other, because SetFocus would return at once if the Esperanto field already had the
// focus.
void UserDictForm::ClearEsperanto() {
    SaveActiveField();
    EsperantoInput.clear();
    TranslationInput.clear();
    Focus = UserDictFocus::Other;
    SetFocus(UserDictFocus::Esperanto);
}

void UserDictForm::StoreClick() {
    // While a field has the focus its newest characters are in the shared TextField only, so the
    // inputs are out of date until this call. After Enter in the translation they are already
    // saved and it copies nothing.
    SaveActiveField();
    if (!UserDictExists) return;
    // The pair is stored for the word in the Esperanto field, and only for a known word.
    if (!EsperantoWordKnown(EsperantoInput)) {
        data_.S.Message("The Esperanto word that you entered is unknown.");
        // As in SetFocus, the detour over Other starts the Esperanto field again with the rejected
        // word in it.
        Focus = UserDictFocus::Other;
        SetFocus(UserDictFocus::Esperanto);
        return;
    }
    try {
        dict_.Store(EsperantoInput, TranslationInput);
        UserDictCount = dict_.Count();
    } catch (const WendraError& e) {
        data_.S.Message("The entry could not be stored in " + path_ + ": " + e.what(), MsgIcon::Stop);
    }
    UpdateStates();
    ClearEsperanto();
}

void UserDictForm::DeleteClick() {
    SaveActiveField();
    if (!UserDictExists) return;
    try {
        // No check for a known word here: an entry whose Esperanto word has left the dictionary
        // can still be deleted by typing that word.
        if (dict_.Delete(EsperantoInput)) UserDictCount = dict_.Count();
    } catch (const WendraError& e) {
        data_.S.Message("The entry could not be deleted from " + path_ + ": " + e.what(), MsgIcon::Stop);
    }
    UpdateStates();
    ClearEsperanto();
}

void UserDictForm::CancelClick() { ClearEsperanto(); }

void UserDictForm::CloseClick() { data_.S.Windows.Unload(WindowKind::UserDictForm); }

void UserDictForm::CreateClick() {
    if (UserDictExists) return;
    if (data_.S.Message("Do you want to create a user dictionary for " + name_ + "?", MsgIcon::Question,
                        MsgButtons::YesNo) != MsgResult::Yes)
        return;
    try {
        dict_.Create(path_);
    } catch (const WendraError& e) {
        data_.S.Message("The user dictionary " + path_ + " could not be created: " + e.what(), MsgIcon::Stop);
        return;
    }
    // Set only after Create has returned; a failure leaves through the catch with the form as it
    // was.
    UserDictExists = true;
    UserDictCount = 0;
    UpdateStates();
    Focus = UserDictFocus::Other;
    SetFocus(UserDictFocus::Esperanto);
}

void UserDictForm::EraseClick() {
    if (!UserDictExists) return;
    // An empty dictionary is erased without a question, as no entries are lost.
    if (UserDictCount > 0) {
        const std::string text = "The user dictionary for " + name_ + " contains " + std::to_string(UserDictCount) +
                                 (UserDictCount == 1 ? " entry." : " entries.") + "\r\n\r\n" +
                                 "Are you sure you want to erase it?";
        if (data_.S.Message(text, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) return;
    }
    // The form's own hold on the file has to end before the file is removed.
    dict_.Close();
    try {
        Database::Remove(path_);
        // The lock file beside the dictionary goes too. It is looked up without regard to letter
        // case, since its name on disk may be written differently.
        const std::string lock = LockFileOf(path_);
        if (auto found = FindCaseInsensitive(lock)) std::filesystem::remove(*found);
    } catch (const WendraError& e) {
        data_.S.Message(e.what(), MsgIcon::Stop);
    }
    ForgetDirectoryListing(path_);
    UserDictExists = false;
    CloseClick();
}

void UserDictForm::PurgeClick() {
    if (!UserDictExists) return;
    std::int64_t removed = 0;
    try {
        removed = dict_.Purge(
            [this](const std::string& word) { return SeekExactWord(espTable_, db::kEntry, {FieldValue(word)}); });
        UserDictCount = dict_.Count();
    } catch (const WendraError& e) {
        data_.S.Message(e.what(), MsgIcon::Stop);
    }
    UpdateStates();
    data_.S.Message(removed == 0 ? std::string("Every entry has an Esperanto word of the dictionary.")
                                 : std::to_string(removed) + (removed == 1 ? " entry" : " entries") +
                                       " whose Esperanto word is no longer in the dictionary " +
                                       (removed == 1 ? "was" : "were") + " removed.");
}

// Imports in two steps: the file is read and judged whole, and only a file without a refusal
// reaches the dictionary. A cancelled dialog ends without a message.
void UserDictForm::ImportClick() {
    if (!UserDictExists || !dict_.IsOpen()) return;
    SaveActiveField();
    FileDialogRequest request;
    request.Title = "Import into the user dictionary";
    request.InitialDir = data_.S.DataDir;
    // Takes off the last separator, so "/data/" becomes "/data"; the length test keeps the root
    // "/" from becoming empty.
    if (request.InitialDir.size() > 1 && request.InitialDir.back() == '/') request.InitialDir.pop_back();
    request.Filter = "Word lists (*.tsv;*.csv;*.txt;*.imp)|*.tsv;*.csv;*.txt;*.imp|StarDict dictionaries "
                     "(*.ifo)|*.ifo|All files (*.*)|*.*";
    auto chosen = data_.S.UI.FileDialog(request);
    if (!chosen || chosen->empty()) return;
    const ImportFile file = ReadImportFile(data_.Script, *chosen);
    if (!file.Refusal.empty()) {
        data_.S.Message(file.Refusal + "\nNothing was imported.", MsgIcon::Exclamation);
        return;
    }
    ImportReport report;
    try {
        // Lives inside the try block, so it is gone before either the error or the summary is
        // shown.
        HourglassPointer hourglass(data_.S.UI);
        report = StoreImportedPairs(dict_, espTable_, file);
        UserDictCount = dict_.Count();
    } catch (const WendraError& e) {
        // The text promises that nothing was stored, so StoreImportedPairs must keep to all or
        // nothing when it throws.
        data_.S.Message("The words could not be imported into " + path_ + ": " + e.what() + "\nNothing was imported.",
                        MsgIcon::Stop);
        return;
    }
    UpdateStates();
    data_.S.Windows.Changed(*this); // the new count shows behind the message
    // The first malformed lines by number; the rest only counted.
    constexpr std::size_t kShownLines = 10;
    std::string text = ImportSummary(report);
    // With 12 malformed lines the first 10 are listed, followed by "...".
    for (std::size_t i = 0; i < report.Malformed.size() && i < kShownLines; ++i) text += "\n" + report.Malformed[i];
    if (report.Malformed.size() > kShownLines) text += "\n...";
    data_.S.Message(text);
}

void UserDictForm::ExportClick() {
    // Erases the caret and keeps the typed characters before the other window opens. A pair that
    // has not been stored is not part of the export.
    SaveActiveField();
    data_.S.Windows.Show(WindowKind::frmUserDictExport, true);
}

frmUserDictExport::frmUserDictExport(DataState& data, int& infoLanguage)
    : Window(WindowKind::frmUserDictExport), data_(data), infoLanguage_(infoLanguage) {
    Caption = "User dictionary export";
    Label1.Caption = "Character set";
    Frame1.Caption = "Type";
    optText.Caption = ".TXT";
    optText.Value = true;
    optImp.Caption = ".IMP";
    btnExport.Caption = "&Export";
    btnClose.Caption = "&Close";
    // Keeps the user dictionary window from being used while the export is open.
    Modal = true;
}

void frmUserDictExport::Load() {
    WindowPosition pos = ReadWindowPosition(data_.S, kRecfrmUserDictExport);
    Left = pos.Left;
    Top = pos.Top;
    for (auto& set : LoadExportCharSets(data_)) {
        CharSets.AddItem(set.Name);
        // Bases runs parallel to the list: the line chosen in CharSets is the index of its base.
        // The two must be filled together and in the same order.
        Bases.push_back(set.Base);
    }
}

void frmUserDictExport::Unload() { WriteWindowPosition(data_.S, kRecfrmUserDictExport, Left, Top); }

void frmUserDictExport::optTextClick() {
    // The two options are switched by hand, each handler turning the other one off.
    optText.Value = true;
    optImp.Value = false;
    CharSets.Enabled = true;
}

void frmUserDictExport::optImpClick() {
    optImp.Value = true;
    optText.Value = false;
    // The .IMP type has a fixed character set, UTF-8, so there is nothing to choose.
    CharSets.Enabled = false;
}

void frmUserDictExport::btnCloseClick() { data_.S.Windows.Unload(WindowKind::frmUserDictExport); }

// Checks everything that could stop the export before the file dialog: the language, the
// dictionary file, the character set and whether that set suits the language. A .TXT line reads
// "hundo: dog"; an .IMP line has a tab between the two words.
void frmUserDictExport::btnExportClick() {
    const LanguageRow* row = RowAt(data_, infoLanguage_);
    if (!row) return;
    const std::string path = UserDictionaryPath(data_, row->Code);
    if (path.empty() || !FileExists(path)) {
        data_.S.Message("The user dictionary " + path + " does not exist.", MsgIcon::Exclamation);
        return;
    }
    const bool import = optImp.Value;
    // A negative index means that no line is selected. The upper bound guards the access to Bases
    // below.
    if (!import && (CharSets.ListIndex < 0 || CharSets.ListIndex >= static_cast<int>(Bases.size()))) {
        data_.S.Message("You have not yet selected a character set.");
        return;
    }
    CharSetTable table;
    if (import) {
        LoadCharSetTable(data_, kUtf8CharSetBase, table);
    } else {
        // The same question about the set as the word-list export asks.
        const std::string& base = Bases[static_cast<std::size_t>(CharSets.ListIndex)];
        try {
            // For UTF-8 the level is asked of the Unicode set, while the table itself is still
            // loaded by the chosen base.
            const std::string levelBase = base == kUtf8CharSetBase ? std::string(kUnicodeCharSetBase) : base;
            if (RefuseCharSet(data_, row->Name, CharSetLevel(data_, levelBase, row->FileBase))) return;
        } catch (const WendraError& e) {
            data_.S.Message(std::string(e.what()), MsgIcon::Exclamation);
            return;
        }
        if (LoadCharSetTable(data_, base, table) == 0) return;
    }
    FileDialogRequest request;
    request.Save = true;
    request.Title = "Export user dictionary";
    request.InitialDir = data_.S.DataDir;
    if (request.InitialDir.size() > 1 && request.InitialDir.back() == '/') request.InitialDir.pop_back();
    request.FileName = row->Code + (import ? ".IMP" : ".TXT");
    request.Filter =
        import ? "Import files (*.IMP)|*.IMP|All files (*.*)|*.*" : "Text files (*.TXT)|*.TXT|All files (*.*)|*.*";
    request.DefaultExt = import ? "IMP" : "TXT";
    auto chosen = data_.S.UI.FileDialog(request);
    if (!chosen || chosen->empty()) return;

    std::string out;
    // A Unicode table that is not UTF-8 means two bytes for each character, high byte first, which
    // the mark FE FF announces.
    const bool utf16 = table.Unicode && !table.Utf8;
    if (utf16) out = "\xFE\xFF";
    auto plain = [&](std::string_view s) {
        for (char c : s) {
            // The zero is the high byte: a tab becomes 00 09. This is right for ASCII only, which
            // is enough for the separators; the words go through ToCharSetWhole.
            if (utf16) out += '\0';
            out += c;
        }
    };
    auto end = [&] {
        if (utf16)
            out.append("\0\r\0\n", 4);
        else if (table.Utf8)
            out += '\n';
        else
            out += "\r\n";
    };
    // The whole output is built in memory first, so an error while the entries are read leaves the
    // chosen file untouched.
    try {
        UserDictionary dict;
        dict.Open(path);
        for (const auto& [esperanto, translation] : dict.Entries()) {
            out += ToCharSetWhole(data_.Script, esperanto, table);
            plain(import ? "\t" : ": ");
            out += ToCharSetWhole(data_.Script, translation, table);
            end();
        }
        WriteOutputFile(*chosen, out);
    } catch (const WendraError& e) {
        data_.S.Message("The user dictionary could not be exported to " + *chosen + ": " + e.what(), MsgIcon::Stop);
        return;
    }
    // Reached only after the file was written, so LastFile does not name a failed export.
    LastFile = *chosen;
    data_.S.UI.Beep();
}

// Registers how the two windows are made. Both factories keep references to `data` and
// `infoLanguage`, which must outlive the registration. They share the same language number, so the
// export concerns the language that number names when the button is pressed.
void RegisterUserDictWindows(DataState& data, int& infoLanguage) {
    data.S.Windows.Register(WindowKind::UserDictForm,
                            [&data, &infoLanguage] { return std::make_unique<UserDictForm>(data, infoLanguage); });
    data.S.Windows.Register(WindowKind::frmUserDictExport,
                            [&data, &infoLanguage] { return std::make_unique<frmUserDictExport>(data, infoLanguage); });
}

} // namespace wendra
