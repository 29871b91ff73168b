/*
 * Supplies the Esperanto table to the shared inflection form: BuildTable takes the word from the
 * dictionary window's selected slot and its class from the current EspTable record, and keeps the
 * table's kind so that LineDescription can name the lines drawn.
 */
#include "entry/esp_flexion.h"

#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "entry/entry_state.h"
#include "lookup/dict_win.h"
#include "platform/window_positions.h"
#include "script/letter_conversion.h"

#include <algorithm>

namespace wendra {

EspFlexion::EspFlexion(DataState& data, EntryState& entry)
    : FlexionForm(WindowKind::EspFlexion, data, entry, kRecEspFlexion) {
    ShowFlex.Pic = Picture(360, 520, MakeRgb(255, 255, 255));
}

std::string EspFlexion::BuildTable() {
    DictWin* dict = Dict();
    std::string letters;
    for (CharNum c :
         dict->Slots[static_cast<std::size_t>(std::clamp(dict->EspWordIndex, 0, DictWin::kMaxPageSlots))].EspWord)
        letters += NumberToLetter(c);
    // Without a current record the type stays -1, for which BuildFlexionTable returns no lines, so
    // the form shows an empty table.
    int type = -1, subType = 0;
    Table& esp = dict->Tables.EspTable;
    if (esp.IsOpen() && esp.HasCurrent()) {
        type = static_cast<int>(esp.Field(db::kType).AsLong());
        subType = static_cast<int>(esp.Field(db::kSubType).AsLong());
    }
    FlexTable = BuildFlexionTable(EsperantoLetterCodeToMarkup(letters), type, subType);
    Kind = FlexTable.Kind;
    return FlexTable.Text();
}

void RegisterEspFlexion(DataState& data, EntryState& entry) {
    data.S.Windows.Register(WindowKind::EspFlexion,
                            [&data, &entry] { return std::make_unique<EspFlexion>(data, entry); });
}

} // namespace wendra
