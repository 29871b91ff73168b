/*
 * Runs the life of an inflection form and reads the database fields its tables depend on. The
 * first activation with a dictionary window present asks the derived class for the table through
 * BuildTable, keeps its markup and draws it with the script's shared text field. PointerMoved then
 * uses the line positions in that field to find the line to describe, while CopyText works from
 * the kept markup. The record helpers at the end turn absent tables, fields and values into empty
 * results, so that callers can fall back to regular forms.
 */
#include "entry/flexion_form.h"

#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "entry/entry_state.h"
#include "lookup/dict_win.h"
#include "platform/errors.h"
#include "platform/window_positions.h"
#include "script/markup.h"
#include "script/text_field.h"
#include "script/unicode_text.h"

namespace wendra {

FlexionForm::FlexionForm(WindowKind kind, DataState& data, EntryState& entry, int positionRecord)
    : Window(kind), data_(data), entry_(entry), record_(positionRecord) {
    Caption = "Flexion";
}

void FlexionForm::Load() {
    WindowPosition pos = ReadWindowPosition(data_.S, record_);
    Left = pos.Left;
    Top = pos.Top;
    Width = pos.Width;
    Height = pos.Height;
}

void FlexionForm::Unload() { WriteWindowPosition(data_.S, record_, Left, Top, Width, Height); }

void FlexionForm::Activate() {
    // Set ahead of the early returns, so that returning to a form that is already filled marks it
    // as shown too.
    entry_.FlexionShown = true;
    if (filled_) return;
    // filled_ is still false here, so a later activation tries again.
    if (!Dict()) return;
    HourglassPointer hourglass(data_.S.UI);
    TextField& field = data_.Script.Field();
    field.FieldBusy = true;
    const std::string text = BuildTable();
    table_ = text;
    PictureBox& box = Surface();
    box.Pic.Clear();
    // The text field is shared, so the pen and colour are set for this drawing and the colour is
    // put back to 0 afterwards.
    field.PenX = 0;
    field.PenY = 50;
    field.TextColour = 2;
    RenderMarkup(data_.Script, text, box.Pic);
    field.TextColour = 0;
    field.FieldBusy = false;
    filled_ = true;
}

void FlexionForm::PointerMoved(double y) {
    const TextField& f = data_.Script.Field();
    std::string description;
    for (int k = 1; k <= 30; ++k) {
        if (k > f.LineCount + 1) break;
        if (k < static_cast<int>(f.LineTops.size()) && f.LineTops[static_cast<std::size_t>(k)] > y) {
            description = LineDescription(k - 1);
            break;
        }
    }
    ItemDescr.Caption = " " + description;
}

std::string FlexionForm::CopyText() const {
    std::string text;
    CharText line;
    bool any = false;
    for (CharNum c : MarkupToNumbers(table_, kScriptLatin)) {
        if (c != kCharLineBreak) {
            line.push_back(c);
            continue;
        }
        // The lines end in the blank the endings are written with; the copy does without.
        std::string utf8 = Utf8Of(data_.Script, line);
        while (!utf8.empty() && utf8.back() == ' ') utf8.pop_back();
        // A table made up of blank lines alone counts as no table, which makes CopyTable beep and
        // leave the clipboard as it was.
        any = any || !utf8.empty();
        text += utf8 + "\n";
        line.clear();
    }
    // Text after the last line break is still a line of the table and is copied as well.
    if (!line.empty()) {
        text += Utf8Of(data_.Script, line) + "\n";
        any = true;
    }
    return any ? text : "";
}

void FlexionForm::CopyTable() {
    const std::string text = CopyText();
    if (text.empty()) {
        data_.S.UI.Beep();
        return;
    }
    data_.S.UI.SetClipboardText(text);
}

DictWin* FlexionForm::Dict() const { return data_.S.Windows.FindAs<DictWin>(WindowKind::DictWin); }

namespace {

FieldValue FieldOrNull(const Table& t, const char* name) {
    if (!t.IsOpen() || !t.HasCurrent() || !t.HasField(name)) return {};
    return t.Field(name);
}

} // namespace

TranslationClass ReadTranslationClass(const Table& trans) {
    TranslationClass out;
    FieldValue type = FieldOrNull(trans, db::kType);
    // The optional stays empty for a value that is not a number, which keeps a missing type
    // distinct from type 0.
    if (type.IsNumber()) out.Type = static_cast<int>(type.AsLong());
    out.GType = FieldOrNull(trans, db::kGType).AsText();
    FieldValue key = FieldOrNull(trans, db::kKeyNo);
    if (key.IsNumber()) out.KeyNo = static_cast<int>(key.AsLong());
    return out;
}

TranslationClass FlexionForm::PickedClass() const {
    DictWin* dict = Dict();
    return dict ? ReadTranslationClass(dict->Tables.TransTable) : TranslationClass{};
}

Database& FlexionForm::TargetDb() const {
    // A reference must be returned even without a dictionary window; KeyedRecord finds this
    // database closed and returns nullopt.
    static Database closed;
    DictWin* dict = Dict();
    return dict ? dict->Tables.TargetDb : closed;
}

std::optional<Table> KeyedRecord(Database& db, const char* table, std::optional<int> key) {
    if (!key || !db.IsOpen()) return std::nullopt;
    try {
        if (!db.HasTable(table)) return std::nullopt;
        Table t = db.OpenTable(table, true);
        // The index has to be chosen before Seek, which looks the key up in the current index.
        t.SetIndex(db::kPrimaryKey);
        t.Seek("=", FieldValue(*key));
        if (t.NoMatch()) return std::nullopt;
        return t;
    } catch (const WendraError&) { // a table without its index or key field: no irregular forms
        return std::nullopt;
    }
}

std::string FieldText(const Table& t, const char* field) { return OptionalFieldText(t, field).value_or(""); }

std::optional<std::string> OptionalFieldText(const Table& t, const char* field) {
    // A field holding an empty string comes back as "", not as nullopt; only FieldText treats the
    // two alike.
    FieldValue v = FieldOrNull(t, field);
    if (v.IsNull()) return std::nullopt;
    return v.AsText();
}

} // namespace wendra
