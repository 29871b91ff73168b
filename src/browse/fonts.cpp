#include "browse/fonts.h"

#include "platform/session.h"
#include "platform/window_positions.h"

#include <cstdio>
#include <cstdlib>

namespace wendra {

namespace {

const char* const kSizes[] = {"8.25", "9.75", "12", "13.5"};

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
    for (const std::string& name : session_.UI.ScreenFonts()) {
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

void Fonts::Unload() { WriteWindowPosition(session_, kRecFonts, Left, Top); }

void Fonts::btnOkayClick() {
    if (FontEditor* editor = Editor()) {
        FontSetting& edit = editor->EditedFont();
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
