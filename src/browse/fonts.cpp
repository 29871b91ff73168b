/*
 * Fills the dialog from the FontSetting that the browser lends it and writes the choices back only
 * on Okay. The editor is looked up afresh at each use and never kept, so when none is found the
 * dialog shows default values and its buttons merely close it. Okay and Cancel both tell the
 * editor first and unload the dialog last.
 */
#include "browse/fonts.h"

#include "platform/session.h"
#include "platform/window_positions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <vector>

namespace wendra {

namespace {

// The sizes a font dialog usually offers, in points; the size being edited is offered too.
const double kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28};

// A family the desktop lists once per foundry ("Sans [Foundry]") or twice is offered once,
// under its own name, in the desktop's order.
std::vector<std::string> FamiliesOnce(const std::vector<std::string>& fonts) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (std::string name : fonts) {
        const std::size_t bracket = name.find(" [");
        // Only a name that ends in ']' is cut, so "Sans [Foundry]" becomes "Sans". insert()
        // reports false for a name already seen, so the first occurrence keeps its place.
        if (bracket != std::string::npos && name.back() == ']') name.erase(bracket);
        if (name.empty() || !seen.insert(name).second) continue;
        names.push_back(name);
    }
    return names;
}

// A size written with a point as the decimal separator ("9.75", "12").
std::string SizeText(double size) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", size);
    return buf;
}

} // namespace

Fonts::Fonts(Session& session) : Window(WindowKind::Fonts), session_(session) {
    Caption = "Fonts";
    lblTypeface.Caption = "Typeface:";
    lblSize.Caption = "Size:";
    chkBold.Caption = "Bold";
    chkItalic.Caption = "Italic";
    btnOkay.Caption = "&Okay";
    btnCancel.Caption = "&Cancel";
}

FontEditor* Fonts::Editor() const { return session_.Windows.FindAs<FontEditor>(WindowKind::DictBrowse); }

void Fonts::Load() {
    const WindowPosition pos = ReadWindowPosition(session_, kRecFonts);
    Left = pos.Left;
    Top = pos.Top;
    FontEditor* editor = Editor();
    const FontSetting edit = editor ? editor->EditedFont() : FontSetting{};
    cmbTypeface.Clear();
    for (const std::string& name : FamiliesOnce(session_.UI.ScreenFonts())) {
        // The index is taken before AddItem, while the number of items still equals the position
        // the new one will get.
        if (name == edit.Name) cmbTypeface.ListIndex = static_cast<int>(cmbTypeface.Items.size());
        cmbTypeface.AddItem(name);
    }
    cmbSize.Clear();
    std::vector<double> sizes(std::begin(kSizes), std::end(kSizes));
    // The default 9.75 is not in kSizes, so it is added and sorted in between 9 and 10; without
    // this no entry would match it and be selected.
    if (edit.Size > 0 && std::find(sizes.begin(), sizes.end(), edit.Size) == sizes.end()) {
        sizes.push_back(edit.Size);
        std::sort(sizes.begin(), sizes.end());
    }
    for (double size : sizes) {
        if (size == edit.Size) cmbSize.ListIndex = static_cast<int>(cmbSize.Items.size());
        cmbSize.AddItem(SizeText(size));
    }
    chkBold.Value = edit.Bold;
    chkItalic.Value = edit.Italic;
}

void Fonts::Unload() { WriteWindowPosition(session_, kRecFonts, Left, Top); }

void Fonts::btnOkayClick() {
    if (FontEditor* editor = Editor()) {
        FontSetting& edit = editor->EditedFont();
        // With nothing selected the old name stays, so a typeface missing from the list is not
        // overwritten.
        if (cmbTypeface.ListIndex >= 0) edit.Name = cmbTypeface.Text();
        if (cmbSize.ListIndex >= 0) edit.Size = std::strtod(cmbSize.Text().c_str(), nullptr);
        edit.Bold = chkBold.Value;
        edit.Italic = chkItalic.Value;
        editor->ApplyEditedFont();
    }
    session_.Windows.Unload(WindowKind::Fonts);
}

void Fonts::btnCancelClick() {
    if (FontEditor* editor = Editor()) editor->CancelFontEdit();
    session_.Windows.Unload(WindowKind::Fonts);
}

} // namespace wendra
