/*
 * Collects what the database holds for one Dutch word and hands it to the rule-based table
 * builder. The word class decides which keyed table is read, and separable classes also get the
 * prefix list. A key that is not found leaves its record empty, and the builder copes with that.
 * The form keeps the finished table together with its layout number, because naming a line depends
 * on both belonging to the same word.
 */
#include "entry/nl_flexion.h"

#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "entry/entry_state.h"
#include "lookup/dict_win.h"
#include "platform/errors.h"
#include "platform/window_positions.h"

namespace wendra {

NLFlexion::NLFlexion(DataState& data, EntryState& entry)
    : FlexionForm(WindowKind::NLFlexion, data, entry, kRecNLFlexion) {
    NLParadigmas.Pic = Picture(480, 560, MakeRgb(255, 255, 255));
}

namespace {

// The separable prefixes in the table's order.
std::vector<std::string> ReadPrefixes(Database& db) {
    std::vector<std::string> out;
    try {
        if (!db.IsOpen() || !db.HasTable(db::kPrefixes)) return out;
        wendra::Table t = db.OpenTable(db::kPrefixes, true);
        if (t.HasField(db::kKeyNo)) t.SetIndex(db::kPrimaryKey);
        for (t.MoveFirst(); !t.Eof(); t.MoveNext())
            if (auto p = OptionalFieldText(t, db::kPrefix)) out.push_back(*p);
    } catch (const WendraError&) { // a damaged table: no prefixes
        // Prefixes read before the error are dropped too: from a partial list a short prefix could
        // match where the longer one is missing.
        out.clear();
    }
    return out;
}

} // namespace

InflectionTable BuildNLTableFromDatabase(Database& db, const std::string& w, const TranslationClass& fields) {
    NLRecords records;
    // At most one record is filled, since a class belongs to one keyed table or to none.
    switch (NLTableOf(fields.Type)) {
    case NLKeyedTable::IrregularNouns:
        if (auto t = KeyedRecord(db, db::kIrregularNouns, fields.KeyNo))
            records.Noun = NLIrregularNoun{FieldText(*t, db::kMeervoud), FieldText(*t, db::kVerkleinvorm)};
        break;
    case NLKeyedTable::StrongVerbs:
        if (auto t = KeyedRecord(db, db::kStrongVerbs, fields.KeyNo))
            records.Strong = NLStrongVerb{FieldText(*t, db::kSPresentForm), FieldText(*t, db::kPPresentForm),
                                          FieldText(*t, db::kSPastForm), FieldText(*t, db::kPPastForm),
                                          FieldText(*t, db::kPastParticiple)};
        break;
    case NLKeyedTable::AuxiliaryVerbs:
        if (auto t = KeyedRecord(db, db::kAuxiliaryVerbs, fields.KeyNo)) {
            NLAuxiliaryVerb a;
            a.Infinitief = FieldText(*t, db::kInfinitief);
            a.Subjunctief = FieldText(*t, db::kSubjunctief);
            a.PresentParticiple = FieldText(*t, db::kPresentParticiple);
            a.PastParticiple = FieldText(*t, db::kPastParticiple);
            // Stays optional, unlike its neighbours: without a value AuxiliaryTable leaves all
            // three imperative lines blank.
            a.Imperatief1 = OptionalFieldText(*t, db::kImperatief1);
            a.Imperatief2 = FieldText(*t, db::kImperatief2);
            a.STTIkVorm = FieldText(*t, db::kSTTIkVorm);
            a.STTJijVorm = FieldText(*t, db::kSTTJijVorm);
            a.STTGijVorm = FieldText(*t, db::kSTTGijVorm);
            a.STTHijVorm = FieldText(*t, db::kSTTHijVorm);
            a.PTTVorm = FieldText(*t, db::kPTTVorm);
            a.SVTVorm = FieldText(*t, db::kSVTVorm);
            a.SVTGijVorm = FieldText(*t, db::kSVTGijVorm);
            a.PVTVorm = FieldText(*t, db::kPVTVorm);
            records.Auxiliary = a;
        }
        break;
    case NLKeyedTable::None: break;
    }
    // Stands outside the switch because classes 143 and 144 need both a StrongVerbs record and the
    // prefixes.
    if (NLIsSeparable(fields.Type)) records.Prefixes = ReadPrefixes(db);
    return BuildNLTable(w, fields.Type, fields.GType, records);
}

std::string NLFlexion::BuildTable() {
    FlexTable = BuildNLTableFromDatabase(TargetDb(), entry_.TransWord, PickedClass());
    // LineDescription looks lines up by this number, so it must change whenever FlexTable does.
    NLTableKind = FlexTable.Kind;
    return FlexTable.Text();
}

void RegisterNLFlexion(DataState& data, EntryState& entry) {
    // The factory holds references, so data and entry must outlive the registration.
    data.S.Windows.Register(WindowKind::NLFlexion,
                            [&data, &entry] { return std::make_unique<NLFlexion>(data, entry); });
}

} // namespace wendra
