#pragma once
// The Esperanto inflection form: the regular forms of the entry shown in the Esperanto entry
// form, and the name of the form under the pointer.

#include "entry/esp_flexion_table.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace wendra {

struct Program;

class EspFlexion : public Window {
public:
    explicit EspFlexion(Program& program);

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
    Program& program_;
    bool filled_ = false;
};

void RegisterEspFlexion(Program& program);

} // namespace wendra
