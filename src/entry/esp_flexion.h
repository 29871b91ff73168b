#pragma once
// The Esperanto inflection form: the regular forms of the entry shown in the Esperanto entry
// form, and the name of the form under the pointer.

#include "entry/esp_flexion_table.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace wendra {

struct DataState;
struct EntryState;

class EspFlexion : public Window {
public:
    EspFlexion(DataState& data, EntryState& entry);

    PictureBox ShowFlex;
    Label ItemDescr;
    FlexTableKind Kind = kFlexCase;
    FlexionTable FlexTable;

    void Load() override;
    void Unload() override;
    void Activate() override;
    // The pointer moved over the table to y (twips).
    void PointerMoved(double y);

private:
    DataState& data_;
    EntryState& entry_;
    bool filled_ = false;
};

void RegisterEspFlexion(DataState& data, EntryState& entry);

} // namespace wendra
