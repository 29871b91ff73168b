/*
 * Supplies the form that shows the inflection table of a picked English word. BuildTable takes the
 * word from the entry state and its picked class, lets the irregular forms be read from the
 * language database, and gets the finished lines from BuildENTable. The form is created through
 * the window registry.
 */
#include "entry/en_flexion.h"

#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "entry/entry_state.h"
#include "platform/window_positions.h"

namespace wendra {

ENFlexion::ENFlexion(DataState& data, EntryState& entry)
    : FlexionForm(WindowKind::ENFlexion, data, entry, kRecENFlexion) {
    ENParadigmas.Pic = Picture(520, 420, MakeRgb(255, 255, 255));
}

InflectionTable BuildENTableFromDatabase(Database& db, const std::string& w, const TranslationClass& fields) {
    ENRecords records;
    switch (ENTableOf(fields.Type, w)) {
    case ENKeyedTable::IrregularNouns:
        // Without a record Meervoud stays empty, and BuildENTable shows "?" as the plural.
        if (auto t = KeyedRecord(db, db::kIrregularNouns, fields.KeyNo))
            records.Meervoud = OptionalFieldText(*t, db::kMeervoud);
        break;
    case ENKeyedTable::IrregVerbs:
        if (auto t = KeyedRecord(db, db::kIrregVerbs, fields.KeyNo)) {
            ENIrregularVerb v;
            v.SingPresent = FieldText(*t, db::kSingPresent);
            v.SecondSingPresent = FieldText(*t, db::k2ndSingPresent);
            v.ThirdSingPresent = FieldText(*t, db::k3rdSingPresent);
            v.ThirdSingPresent2 = FieldText(*t, db::k3rdSingPresent2);
            v.FirstSingPast = FieldText(*t, db::k1stSingPast);
            v.SecondSingPast = FieldText(*t, db::k2ndSingPast);
            v.SingPast = FieldText(*t, db::kSingPast);
            v.PresentPart = FieldText(*t, db::kPresentPart);
            v.PastPart = FieldText(*t, db::kPastPart);
            // Set only when a record was found; otherwise BuildENTable fills the verb's forms with
            // "?".
            records.Verb = v;
        }
        break;
    case ENKeyedTable::None: break;
    }
    return BuildENTable(w, fields.Type, records);
}

std::string ENFlexion::BuildTable() {
    FlexTable = BuildENTableFromDatabase(TargetDb(), entry_.TransWord, PickedClass());
    // LineDescription reads this kind, so it has to change together with the table.
    ENTableKind = FlexTable.Kind;
    return FlexTable.Text();
}

void RegisterENFlexion(DataState& data, EntryState& entry) {
    // The factory holds references, so both states must outlive the registration.
    data.S.Windows.Register(WindowKind::ENFlexion,
                            [&data, &entry] { return std::make_unique<ENFlexion>(data, entry); });
}

} // namespace wendra
