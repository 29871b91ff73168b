/*
 * Lets the user change a copy of one of the browser's fonts and hands it back. Load fills the
 * controls from DictBrowse::EditFont, Okay writes them back there and calls ApplyEditedFont, and
 * Cancel only ends the editing. The browser is looked up anew for each step, so the dialog also
 * opens and closes without one.
 */
#include "browse/fonts.h"

#include "browse/dict_browse.h"
#include "data/data_state.h"
#include "platform/window_positions.h"

#include <cstdio>
#include <cstdlib>

namespace wendra {

namespace {

// Written just as SizeText writes them, since Load compares texts; "12.0" would never be selected.
const char* const kSizes[] = {"8.25", "9.75", "12", "13.5"};

// A size written with a point as the decimal separator ("9.75", "12").
std::string SizeText(double size) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", size);
    return buf;
}

} // namespace

Fonts::Fonts(DataState& data) : Window(WindowKind::Fonts), data_(data) {
    Caption = "Fonts";
    lblTypeface.Caption = "Typeface:";
    lblSize.Caption = "Size:";
    chkBold.Caption = "Bold";
    chkItalic.Caption = "Italic";
    btnOkay.Caption = "&Okay";
    btnCancel.Caption = "&Cancel";
}

DictBrowse* Fonts::Browser() const { return data_.S.Windows.FindAs<DictBrowse>(WindowKind::DictBrowse); }

void Fonts::Load() {
    const WindowPosition pos = ReadWindowPosition(data_.S, kRecFonts);
    Left = pos.Left;
    Top = pos.Top;
    const DictBrowse* browser = Browser();
    const FontSetting edit = browser ? browser->EditFont : FontSetting{};
    cmbTypeface.Clear();
    for (const std::string& name : data_.S.UI.ScreenFonts()) {
        // Set before the item is added, when the count of items equals the index it will get. A
        // font that is not listed selects nothing here.
        if (name == edit.Name) cmbTypeface.ListIndex = static_cast<int>(cmbTypeface.Items.size());
        cmbTypeface.AddItem(name);
    }
    cmbSize.Clear();
    for (const char* size : kSizes) {
        if (SizeText(edit.Size) == size) cmbSize.ListIndex = static_cast<int>(cmbSize.Items.size());
        cmbSize.AddItem(size);
    }
    chkBold.Value = edit.Bold;
    chkItalic.Value = edit.Italic;
}

void Fonts::Unload() { WriteWindowPosition(data_.S, kRecFonts, Left, Top); }

void Fonts::btnOkayClick() {
    if (DictBrowse* browser = Browser()) {
        FontSetting& edit = browser->EditFont;
        // With no line chosen, the name or size in EditFont stays as it was.
        if (cmbTypeface.ListIndex >= 0) edit.Name = cmbTypeface.Text();
        if (cmbSize.ListIndex >= 0) edit.Size = std::strtod(cmbSize.Text().c_str(), nullptr);
        edit.Bold = chkBold.Value;
        edit.Italic = chkItalic.Value;
        browser->ApplyEditedFont();
    }
    data_.S.Windows.Unload(WindowKind::Fonts);
}

void Fonts::btnCancelClick() {
    // Ends the editing without applying it; EditFont is filled anew at the next opening.
    if (DictBrowse* browser = Browser()) browser->Editing = DictBrowse::FontTarget::None;
    data_.S.Windows.Unload(WindowKind::Fonts);
}

} // namespace wendra
