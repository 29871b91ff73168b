/*
 * Builds the French table from the word the entry form left in EntryState::TransWord and the class
 * of the current translation record. BuildTable keeps the resulting kind, by which LineDescription
 * names the lines.
 */
#include "entry/fr_flexion.h"

#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "entry/entry_state.h"
#include "platform/window_positions.h"

namespace wendra {

FRFlexion::FRFlexion(DataState& data, EntryState& entry)
    : FlexionForm(WindowKind::FRFlexion, data, entry, kRecFRFlexion) {
    FRParadigmas.Pic = Picture(400, 120, MakeRgb(255, 255, 255));
}

InflectionTable BuildFRTableFromDatabase(Database& db, const std::string& w, const TranslationClass& fields) {
    std::optional<std::string> plural;
    // Only type 9 looks for an irregular plural. If the key, record or field is absent, plural
    // stays nullopt and BuildFRTable has just the word and its class to go by.
    if (fields.Type == 9)
        if (auto t = KeyedRecord(db, db::kIrregularNouns, fields.KeyNo)) plural = OptionalFieldText(*t, db::kMeervoud);
    return BuildFRTable(w, fields.Type, fields.GType, plural);
}

std::string FRFlexion::BuildTable() {
    FlexTable = BuildFRTableFromDatabase(TargetDb(), entry_.TransWord, PickedClass());
    FRTableKind = FlexTable.Kind;
    return FlexTable.Text();
}

void RegisterFRFlexion(DataState& data, EntryState& entry) {
    data.S.Windows.Register(WindowKind::FRFlexion,
                            [&data, &entry] { return std::make_unique<FRFlexion>(data, entry); });
}

} // namespace wendra
