#pragma once
// The French inflection form: the picked noun with its article in the singular and the plural.

#include "entry/flexion_form.h"
#include "entry/fr_flexion_table.h"

namespace wendra {

class FRFlexion : public FlexionForm {
public:
    FRFlexion(DataState& data, EntryState& entry);

    PictureBox FRParadigmas;
    int FRTableKind = kFRWordOnly;
    InflectionTable FlexTable;

    PictureBox& Surface() override { return FRParadigmas; }

protected:
    std::string BuildTable() override;
    std::string LineDescription(int line) const override { return FRLineDescription(FRTableKind, line); }
};

// The table of word `w` (markup) of class `fields`, with its irregular forms read from the
// language database `db`.
InflectionTable BuildFRTableFromDatabase(Database& db, const std::string& w, const TranslationClass& fields);

void RegisterFRFlexion(DataState& data, EntryState& entry);

} // namespace wendra
