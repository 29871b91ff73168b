#pragma once
// The Dutch inflection form: plurals and diminutives of the picked Dutch noun, genitives of a
// name, or the conjugation of a verb, with the form under the pointer named.

#include "entry/flexion_form.h"
#include "entry/nl_flexion_table.h"

namespace wendra {

class NLFlexion : public FlexionForm {
public:
    NLFlexion(DataState& data, EntryState& entry);

    PictureBox NLParadigmas;
    int NLTableKind = kNLWordOnly;
    InflectionTable FlexTable;

    PictureBox& Surface() override { return NLParadigmas; }

protected:
    std::string BuildTable() override;
    std::string LineDescription(int line) const override { return NLLineDescription(NLTableKind, line); }
};

// The table of word `w` (markup) of class `fields`, with its irregular forms read from the
// language database `db`.
InflectionTable BuildNLTableFromDatabase(Database& db, const std::string& w, const TranslationClass& fields);

void RegisterNLFlexion(DataState& data, EntryState& entry);

} // namespace wendra
