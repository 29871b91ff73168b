#pragma once
// The Esperanto inflection form: the regular forms of the entry shown in the Esperanto entry
// form, and the name of the form under the pointer.

#include "entry/esp_flexion_table.h"
#include "entry/flexion_form.h"

namespace wendra {

class EspFlexion : public FlexionForm {
public:
    EspFlexion(DataState& data, EntryState& entry);

    PictureBox ShowFlex;
    FlexTableKind Kind = kFlexCase;
    FlexionTable FlexTable;

    PictureBox& Surface() override { return ShowFlex; }

protected:
    std::string BuildTable() override;
    std::string LineDescription(int line) const override { return FlexionLineDescription(Kind, line); }
};

void RegisterEspFlexion(DataState& data, EntryState& entry);

} // namespace wendra
