/*
 * Shows one dictionary entry in a window, with one class serving four languages; the language
 * given at construction picks the window kind, the stored position, the labels and the inflection
 * form. Load restores the position, and each activation runs Fill, which takes the selected word
 * from the dictionary window and the type and description from the current record of its table.
 * Fill draws them and keeps the word and description, from which the copy methods later build
 * plain text. While the shared FlexionShown flag is set Fill does nothing, and Unload clears that
 * flag.
 */
#include "entry/entry_forms.h"

#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "data/pos_labels.h"
#include "entry/entry_state.h"
#include "lookup/dict_win.h"
#include "platform/errors.h"
#include "platform/window_positions.h"
#include "script/letter_conversion.h"
#include "script/markup.h"
#include "script/text_field.h"
#include "script/unicode_text.h"

namespace wendra {

namespace {

// The constructor and the registration both take the kind from here, so a window is registered
// under the kind it carries.
WindowKind KindOf(EntryForm::Language l) {
    switch (l) {
    case EntryForm::Language::Esperanto: return WindowKind::EspDefFrm;
    case EntryForm::Language::Dutch: return WindowKind::NLForm;
    case EntryForm::Language::French: return WindowKind::FRForm;
    case EntryForm::Language::English: break;
    }
    return WindowKind::ENForm;
}

// Null stays distinct from a stored 0, so the label and inflection rules can tell a missing type
// from type 0.
std::optional<int> OptionalInt(const FieldValue& v) {
    if (v.IsNull()) return std::nullopt;
    return static_cast<int>(v.AsLong());
}

// A field a table may lack reads as Null.
FieldValue FieldOrNull(Table& t, const char* name) {
    // A closed table or one without a current record also reads as Null, so Fill needs no checks
    // of its own before reading fields.
    if (!t.IsOpen() || !t.HasCurrent()) return {};
    try {
        return t.Field(name);
    } catch (const WendraError& e) {
        // Only the error for a missing field becomes Null; other database errors go on to the
        // caller.
        if (e.Number() == kErrMissingField) return {};
        throw;
    }
}

// The t-th translation (from 1) of a translation line: the characters between the separators
// before and after it.
CharText NthTranslation(const CharText& line, int t) {
    std::vector<CharText> parts = SplitTranslations(line);
    // A number outside 1 to the count of parts gives an empty text: with three translations, 0 and
    // 4 are both empty.
    return t >= 1 && t <= static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(t - 1)] : CharText{};
}

} // namespace

EntryForm::EntryForm(DataState& data, EntryState& entry, Language language)
    : Window(KindOf(language)), data_(data), entry_(entry), language_(language) {
    switch (language) {
    case Language::Esperanto: Caption = "Esperanto dictionary"; break;
    case Language::Dutch: Caption = "Dutch dictionary"; break;
    case Language::French: Caption = "French dictionary"; break;
    case Language::English: Caption = "English dictionary"; break;
    }
    Fleksioj.Caption = language == Language::French ? "Flection" : "Flexion";
    Label2.Caption = "Part of speech:";
    WordBox.Pic = Picture(400, 40, MakeRgb(255, 255, 255));
    DefKader.Pic = Picture(400, 150, MakeRgb(255, 255, 255));
    DefKader.Pic.Tag = "d";
}

// Null when no dictionary window is found, so callers test the result before using it.
DictWin* EntryForm::Dict() const { return data_.S.Windows.FindAs<DictWin>(WindowKind::DictWin); }

int EntryForm::PositionRecord() const {
    switch (language_) {
    case Language::Esperanto: return kRecEspDefFrm;
    case Language::Dutch: return kRecNLForm;
    case Language::French: return kRecFRForm;
    case Language::English: break;
    }
    return kRecENForm;
}

WindowKind EntryForm::FlexionKind() const {
    switch (language_) {
    case Language::Esperanto: return WindowKind::EspFlexion;
    case Language::Dutch: return WindowKind::NLFlexion;
    case Language::French: return WindowKind::FRFlexion;
    case Language::English: break;
    }
    return WindowKind::ENFlexion;
}

void EntryForm::Load() {
    WindowPosition pos = ReadWindowPosition(data_.S, PositionRecord());
    Left = pos.Left;
    Top = pos.Top;
    Width = pos.Width;
    Height = pos.Height;
    if (language_ == Language::Esperanto) {
        data_.Script.CurrentScript = 4;
    } else {
        DictWin* dict = Dict();
        // Inflection needs the translation table, so the button starts disabled without it. Fill
        // later passes this state to the language's inflection rule.
        Fleksioj.Enabled = dict && dict->Tables.TransTableOpen;
    }
}

void EntryForm::Unload() {
    WriteWindowPosition(data_.S, PositionRecord(), Left, Top, Width, Height);
    data_.Script.Field().TextColour = 0;
    // If the flag stayed set, Fill would return at once the next time an entry window is
    // activated.
    entry_.FlexionShown = false;
}

void EntryForm::Activate() { Fill(); }

// The word comes from a page slot, but its type and description come from the table's current
// record. The dictionary window must therefore keep both on the same entry. An early return leaves
// the previous word and description in place, also for copying.
void EntryForm::Fill() {
    DataState& p = data_;
    if (entry_.FlexionShown) return;
    DictWin* dict = Dict();
    if (!dict) return;
    // Cleared again on the last line, so a return added in between would leave the shared field
    // marked busy.
    p.Script.Field().FieldBusy = true;
    WordBox.Pic.Clear();
    DefKader.Pic.Clear();

    FieldValue description;
    if (language_ == Language::Esperanto) {
        Table& esp = dict->Tables.EspTable;
        int type = static_cast<int>(FieldOrNull(esp, db::kType).AsLong());
        int subType = static_cast<int>(FieldOrNull(esp, db::kSubType).AsLong());
        Fleksioj.Enabled = EspInflectable(type, subType);
        // The upper bound of the clamp is inclusive, so Slots needs kMaxPageSlots + 1 elements.
        word_ =
            dict->Slots[static_cast<std::size_t>(std::clamp(dict->EspWordIndex, 0, DictWin::kMaxPageSlots))].EspWord;
        description = FieldOrNull(esp, db::kDescr);
        WordType.Caption = EspLabelOf(type, subType);
    } else {
        Table& trans = dict->Tables.TransTable;
        std::optional<int> type = OptionalInt(FieldOrNull(trans, db::kType));
        std::string gType = FieldOrNull(trans, db::kGType).AsText();
        // Read before the switch assigns the button, because the rules below take its earlier
        // state as input.
        bool loadState = Fleksioj.Enabled;
        switch (language_) {
        case Language::Dutch:
            Fleksioj.Enabled = DutchInflectable(type, loadState);
            WordType.Caption = DutchLabelOf(type, gType);
            break;
        case Language::French:
            Fleksioj.Enabled = FrenchInflectable(type, loadState);
            WordType.Caption = FrenchLabelOf(type, gType);
            break;
        default:
            Fleksioj.Enabled = EnglishInflectable(type, loadState);
            WordType.Caption = EnglishLabelOf(type);
            break;
        }
        const ResultSlot& slot =
            dict->Slots[static_cast<std::size_t>(std::clamp(dict->TransLineIndex, 0, DictWin::kMaxPageSlots))];
        // Two selections combine here: TransLineIndex picks the line on the page and TransIndex,
        // counted from 1, the translation within it. An index out of range leaves the word empty,
        // so nothing is drawn for it and CopyText returns an empty string.
        word_ = NthTranslation(slot.TransLine, dict->TransIndex);
        description = FieldOrNull(trans, db::kOmschr);
    }

    p.Script.Field().PenX = 50;
    p.Script.Field().PenY = 50;
    // The translation is rebuilt in the shared state as markup, character by character in the loop
    // below. It must be cleared first, or each activation would append the word once more. An
    // Esperanto entry leaves the shared text untouched.
    if (language_ != Language::Esperanto) entry_.TransWord.clear();
    for (CharNum c : word_) {
        AppendChar(p.Script, c, WordBox.Pic);
        if (language_ != Language::Esperanto) entry_.TransWord += TextToMarkup(NumberToLetter(c));
    }
    p.Script.Field().PenX = 0;
    // Null and empty text both become an empty string here, but only Null skips the drawing below.
    description_ = description.IsNull() ? std::string() : description.Text();
    if (!description.IsNull()) {
        p.Script.Field().PenY = 0;
        // The added line end goes to the renderer only. description_ is kept without it, which is
        // why DescriptionText has to write out a last unfinished line itself.
        RenderMarkup(p.Script, description.Text() + "\r", DefKader.Pic);
    }
    p.S.UI.SetPointer(Pointer::Normal);
    p.Script.Field().FieldBusy = false;
}

void EntryForm::OpenFlexion() {
    // Repeats the button's condition, so a call that does not come from the button cannot open the
    // form for a word without inflection.
    if (!Fleksioj.Enabled) return;
    data_.S.Windows.Show(FlexionKind(), true);
}

std::string EntryForm::DescriptionText() const {
    std::string text;
    CharText line;
    for (CharNum c : MarkupToNumbers(description_, kScriptLatin)) {
        if (c != kCharLineBreak) {
            line.push_back(c);
            continue;
        }
        // Empty lines are dropped: two breaks in a row between "a" and "b" give "a", newline, "b",
        // newline.
        if (!line.empty()) text += Utf8Of(data_.Script, line) + "\n";
        line.clear();
    }
    if (!line.empty()) text += Utf8Of(data_.Script, line) + "\n";
    return text;
}

// Word, tab and part of speech form the first line, and the description lines follow. Without a
// label the tab is left out too. The text is that of the last completed Fill.
std::string EntryForm::CopyText() {
    if (word_.empty()) return "";
    std::string text = Utf8Of(data_.Script, word_);
    if (!WordType.Caption.empty()) text += "\t" + WordType.Caption;
    return text + "\n" + DescriptionText();
}

void EntryForm::CopyEntry() {
    const std::string text = CopyText();
    // An empty text means that no word is held; the clipboard then keeps what it had.
    if (text.empty()) {
        data_.S.UI.Beep();
        return;
    }
    data_.S.UI.SetClipboardText(text);
}

void RegisterEntryForms(DataState& data, EntryState& entry) {
    using L = EntryForm::Language;
    for (L l : {L::Esperanto, L::Dutch, L::French, L::English}) {
        // The factory holds references to data and entry, so both must outlive the registration.
        // The language is captured by value because the loop variable is gone by the time a window
        // is created.
        data.S.Windows.Register(KindOf(l), [&data, &entry, l] { return std::make_unique<EntryForm>(data, entry, l); });
    }
}

} // namespace wendra
