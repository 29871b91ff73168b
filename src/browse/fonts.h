#pragma once
// The font dialog of the browser: typeface, size, bold and italic of the font being edited
// (DictBrowse::EditFont), which the browser lends the dialog as its FontEditor.

#include "platform/controls.h"
#include "platform/window.h"

#include <string>

namespace wendra {

struct Session;

// A font of the list or of the letter buttons. An empty name is the view's own font.
struct FontSetting {
    std::string Name;
    bool Bold = false;
    bool Italic = false;
    double Size = 9.75; // points
    bool operator==(const FontSetting&) const = default;
};

// The window whose font the dialog edits: the font being edited, and what becomes of it when
// the dialog is accepted or cancelled.
class FontEditor {
public:
    virtual ~FontEditor() = default;
    virtual FontSetting& EditedFont() = 0;
    virtual void ApplyEditedFont() = 0;
    virtual void CancelFontEdit() = 0;
};

class Fonts : public Window {
public:
    explicit Fonts(Session& session);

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
    // The browser's font being edited, or null when no browser is loaded.
    FontEditor* Editor() const;
    Session& session_;
};

} // namespace wendra
