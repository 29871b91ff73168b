#include "entry/entry_forms.h"

#include "app/program.h"
#include "data/window_positions.h"
#include "entry/pos_labels.h"
#include "lookup/dict_win.h"
#include "platform/errors.h"
#include "script/markup.h"
#include "script/letter_conversion.h"
#include "script/text_field.h"

namespace wendra {

namespace {

WindowKind KindOf(EntryForm::Language l) {
    switch (l) {
    case EntryForm::Language::Esperanto: return WindowKind::EspDefFrm;
    case EntryForm::Language::Dutch: return WindowKind::NLForm;
    case EntryForm::Language::French: return WindowKind::FRForm;
    case EntryForm::Language::English: break;
    }
    return WindowKind::ENForm;
}

std::optional<int> OptionalInt(const FieldValue& v) {
    if (v.IsNull()) return std::nullopt;
    return static_cast<int>(v.AsLong());
}

// A field a table may lack reads as Null.
FieldValue FieldOrNull(Table& t, const char* name) {
    if (!t.IsOpen() || !t.HasCurrent()) return {};
    try {
        return t.Field(name);
    } catch (const WendraError& e) {
        if (e.Number() == kErrMissingField) return {};
        throw;
    }
}

// The t-th translation (from 1) of a translation line: the characters between the separators
// before and after it.
CharText NthTranslation(const CharText& line, int t) {
    std::vector<CharText> parts = SplitTranslations(line);
    return t >= 1 && t <= static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(t - 1)] : CharText{};
}

} // namespace

EntryForm::EntryForm(Program& program, Language language)
    : Window(KindOf(language)), program_(program), language_(language) {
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

DictWin* EntryForm::Dict() const { return program_.Windows.FindAs<DictWin>(WindowKind::DictWin); }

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
    WindowPosition pos = ReadWindowPosition(program_, PositionRecord());
    Left = pos.Left;
    Top = pos.Top;
    if (language_ == Language::Esperanto) {
        program_.Lang.CurrentScript = 4;
    } else {
        DictWin* dict = Dict();
        Fleksioj.Enabled = dict && dict->Tables.TransTableOpen;
    }
}

void EntryForm::Unload() {
    WriteWindowPosition(program_, PositionRecord(), Left, Top);
    program_.Field.TextColour = 0;
    program_.Entry.FlexionShown = false;
}

void EntryForm::Activate() { Fill(); }

void EntryForm::Fill() {
    Program& p = program_;
    if (p.Entry.FlexionShown) return;
    DictWin* dict = Dict();
    if (!dict) return;
    p.Field.FieldBusy = true;
    WordBox.Pic.Clear();
    DefKader.Pic.Clear();

    FieldValue description;
    if (language_ == Language::Esperanto) {
        Table& esp = dict->Tables.EspTable;
        int type = static_cast<int>(FieldOrNull(esp, "Type").AsLong());
        int subType = static_cast<int>(FieldOrNull(esp, "SubType").AsLong());
        Fleksioj.Enabled = EspInflectable(type, subType);
        word_ = dict->Slots[static_cast<std::size_t>(std::clamp(dict->EspWordIndex, 0, 3))].EspWord;
        description = FieldOrNull(esp, "Descr");
        WordType.Caption = EspLabelOf(type, subType);
    } else {
        Table& trans = dict->Tables.TransTable;
        std::optional<int> type = OptionalInt(FieldOrNull(trans, "Type"));
        std::string gType = FieldOrNull(trans, "GType").AsText();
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
        const ResultSlot& slot = dict->Slots[static_cast<std::size_t>(std::clamp(dict->TransLineIndex, 0, 3))];
        word_ = NthTranslation(slot.TransLine, dict->TransIndex);
        description = FieldOrNull(trans, "Omschr");
    }

    p.Field.PenX = 50;
    p.Field.PenY = 50;
    if (language_ != Language::Esperanto) p.Entry.TransWord.clear();
    for (CharNum c : word_) {
        AppendChar(p, c, WordBox.Pic);
        if (language_ != Language::Esperanto) p.Entry.TransWord += TextToMarkup(NumberToLetter(c));
    }
    p.Field.PenX = 0;
    if (!description.IsNull()) {
        p.Field.PenY = 0;
        RenderMarkup(p, description.Text() + "\r", DefKader.Pic);
    }
    p.UI.SetPointer(Pointer::Normal);
    p.Field.FieldBusy = false;
}

void EntryForm::OpenFlexion() {
    if (!Fleksioj.Enabled) return;
    program_.Windows.Show(FlexionKind(), true);
}

void RegisterEntryForms(Program& program) {
    using L = EntryForm::Language;
    for (L l : {L::Esperanto, L::Dutch, L::French, L::English}) {
        program.Windows.Register(KindOf(l), [&program, l] { return std::make_unique<EntryForm>(program, l); });
    }
}

} // namespace wendra
