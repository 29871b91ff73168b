#include "entry/esp_flexion.h"

#include "app/program.h"
#include "data/window_positions.h"
#include "lookup/dict_win.h"
#include "platform/errors.h"
#include "script/letter_conversion.h"
#include "script/text_field.h"

namespace wendra {

EspFlexion::EspFlexion(Program& program) : Window(WindowKind::EspFlexion), program_(program) {
    Caption = "Flexion";
    ShowFlex.Pic = Picture(360, 400, MakeRgb(255, 255, 255));
}

void EspFlexion::Load() {
    WindowPosition pos = ReadWindowPosition(program_, kRecEspFlexion);
    Left = pos.Left;
    Top = pos.Top;
}

void EspFlexion::Unload() { WriteWindowPosition(program_, kRecEspFlexion, Left, Top); }

void EspFlexion::Activate() {
    Program& p = program_;
    p.Entry.FlexionShown = true;
    if (filled_) return;
    auto* dict = p.Windows.FindAs<DictWin>(WindowKind::DictWin);
    if (!dict) return;
    HourglassPointer hourglass(p.UI);
    p.Field.FieldBusy = true;
    std::string letters;
    for (CharNum c : dict->Slots[static_cast<std::size_t>(std::clamp(dict->EspWordIndex, 0, 3))].EspWord)
        letters += NumberToLetter(c);
    int type = -1, subType = 0;
    Table& esp = dict->Tables.EspTable;
    if (esp.IsOpen() && esp.HasCurrent()) {
        type = static_cast<int>(esp.Field("Type").AsLong());
        subType = static_cast<int>(esp.Field("SubType").AsLong());
    }
    FlexTable = BuildFlexionTable(EsperantoLetterCodeToMarkup(letters), type, subType);
    Kind = FlexTable.Kind;
    ShowFlex.Pic.Clear();
    p.Field.PenX = 0;
    p.Field.PenY = 50;
    p.Field.TextColour = 2;
    RenderMarkup(p, FlexTable.Text(), ShowFlex.Pic);
    p.Field.TextColour = 0;
    p.Field.FieldBusy = false;
    filled_ = true;
}

void EspFlexion::PointerMoved(double y) {
    const TextField& f = program_.Field;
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

void RegisterEspFlexion(Program& program) {
    program.Windows.Register(WindowKind::EspFlexion, [&program] { return std::make_unique<EspFlexion>(program); });
}

} // namespace wendra
