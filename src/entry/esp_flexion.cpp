#include "entry/esp_flexion.h"

#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "entry/entry_state.h"
#include "lookup/dict_win.h"
#include "platform/errors.h"
#include "platform/window_positions.h"
#include "script/letter_conversion.h"
#include "script/text_field.h"

namespace wendra {

EspFlexion::EspFlexion(DataState& data, EntryState& entry)
    : Window(WindowKind::EspFlexion), data_(data), entry_(entry) {
    Caption = "Flexion";
    ShowFlex.Pic = Picture(360, 400, MakeRgb(255, 255, 255));
}

void EspFlexion::Load() {
    WindowPosition pos = ReadWindowPosition(data_.S, kRecEspFlexion);
    Left = pos.Left;
    Top = pos.Top;
    Width = pos.Width;
    Height = pos.Height;
}

void EspFlexion::Unload() { WriteWindowPosition(data_.S, kRecEspFlexion, Left, Top, Width, Height); }

void EspFlexion::Activate() {
    DataState& p = data_;
    entry_.FlexionShown = true;
    if (filled_) return;
    auto* dict = p.S.Windows.FindAs<DictWin>(WindowKind::DictWin);
    if (!dict) return;
    HourglassPointer hourglass(p.S.UI);
    p.Script.Field.FieldBusy = true;
    std::string letters;
    for (CharNum c : dict->Slots[static_cast<std::size_t>(std::clamp(dict->EspWordIndex, 0, 3))].EspWord)
        letters += NumberToLetter(c);
    int type = -1, subType = 0;
    Table& esp = dict->Tables.EspTable;
    if (esp.IsOpen() && esp.HasCurrent()) {
        type = static_cast<int>(esp.Field(db::kType).AsLong());
        subType = static_cast<int>(esp.Field(db::kSubType).AsLong());
    }
    FlexTable = BuildFlexionTable(EsperantoLetterCodeToMarkup(letters), type, subType);
    Kind = FlexTable.Kind;
    ShowFlex.Pic.Clear();
    p.Script.Field.PenX = 0;
    p.Script.Field.PenY = 50;
    p.Script.Field.TextColour = 2;
    RenderMarkup(p.Script, FlexTable.Text(), ShowFlex.Pic);
    p.Script.Field.TextColour = 0;
    p.Script.Field.FieldBusy = false;
    filled_ = true;
}

void EspFlexion::PointerMoved(double y) {
    const TextField& f = data_.Script.Field;
    std::string description;
    for (int k = 1; k <= 30; ++k) {
        if (k > f.LineCount + 1) break;
        if (k < static_cast<int>(f.LineTops.size()) && f.LineTops[static_cast<std::size_t>(k)] > y) {
            description = FlexionLineDescription(Kind, k - 1);
            break;
        }
    }
    ItemDescr.Caption = " " + description;
}

void RegisterEspFlexion(DataState& data, EntryState& entry) {
    data.S.Windows.Register(WindowKind::EspFlexion,
                            [&data, &entry] { return std::make_unique<EspFlexion>(data, entry); });
}

} // namespace wendra
