#pragma once
// The English inflection form: plural and genitives of the picked noun, or the conjugation of
// a verb with its archaic forms.

#include "entry/en_flexion_table.h"
#include "entry/flexion_form.h"

namespace wendra {

class ENFlexion : public FlexionForm {
public:
    ENFlexion(DataState& data, EntryState& entry);

    PictureBox ENParadigmas;
    int ENTableKind = kENWordOnly;
    InflectionTable FlexTable;

    PictureBox& Surface() override { return ENParadigmas; }

protected:
    std::string BuildTable() override;
    std::string LineDescription(int line) const override { return ENLineDescription(ENTableKind, line); }
};

// The table of word `w` (markup) of class `fields`, with its irregular forms read from the
// language database `db`.
InflectionTable BuildENTableFromDatabase(Database& db, const std::string& w, const TranslationClass& fields);

void RegisterENFlexion(DataState& data, EntryState& entry);

} // namespace wendra
