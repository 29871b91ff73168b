#pragma once
// The font dialog of the browser: typeface, size, bold and italic of the font being edited
// (DictBrowse::EditFont).

#include "platform/controls.h"
#include "platform/window.h"

namespace wendra {

struct DataState;
class DictBrowse;

class Fonts : public Window {
public:
    explicit Fonts(DataState& data);

    Label lblTypeface, lblSize;
    ListBox cmbTypeface; // the installed screen fonts
    ListBox cmbSize;
    CheckBox chkBold, chkItalic;
    Button btnOkay, btnCancel;

    void Load() override;
    void Unload() override;

    void btnOkayClick();
    void btnCancelClick();

private:
    DictBrowse* Browser() const;
    DataState& data_;
};

} // namespace wendra
