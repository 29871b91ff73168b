/*
 * Shows the typed pattern and two running counters while a pattern search works, and passes on the
 * user's wish to stop. ShowPattern and ShowCounts change the controls and then report the window
 * as changed. The Break button and closing by the frame both just raise PatternBreak in the shared
 * lookup state, which the search has to check. Load and Unload keep the window's position under
 * one record.
 */
#include "lookup/sh_prog.h"

#include "data/data_state.h"
#include "platform/window_positions.h"
#include "script/text_field.h"

namespace wendra {

namespace {
constexpr int kPatternWidth = 300;
constexpr int kPatternHeight = 40;
constexpr int kPatternPenY = 40; // twips
} // namespace

ShProg::ShProg(DataState& data) : Window(WindowKind::ShProg), data_(data) {
    Caption = "Pattern searching";
    ReadCaption.Caption = "Read:";
    MatchedCaption.Caption = "Matched:";
    SelBreak.Caption = "&Break";
    Pattern.Pic = Picture(kPatternWidth, kPatternHeight, MakeRgb(255, 255, 255));
}

void ShProg::Load() {
    const WindowPosition pos = ReadWindowPosition(data_.S, kRecShProg);
    Left = pos.Left;
    Top = pos.Top;
}

void ShProg::Unload() { WriteWindowPosition(data_.S, kRecShProg, Left, Top); }

bool ShProg::QueryUnload() {
    data_.Lookup.PatternBreak = true;
    return false;
}

void ShProg::ShowPattern(const CharText& pattern) {
    // The pattern is drawn with the field's pen and stack, which are given back afterwards.
    ScriptState& script = data_.Script;
    TextField& f = script.Field();
    const double penX = f.PenX, penY = f.PenY;
    const int count = f.CharCount;
    // A copy, because AppendChar works on the field's own stack while the pattern is drawn.
    const CharText stack = f.CharStack;
    const int colour = f.TextColour;
    Pattern.Pic.Clear();
    f.PenX = 0;
    f.PenY = kPatternPenY;
    f.TextColour = 0;
    for (CharNum c : pattern) AppendChar(script, c, Pattern.Pic);
    f.PenX = penX;
    f.PenY = penY;
    f.CharStack = stack;
    f.CharCount = count;
    f.TextColour = colour;
    data_.S.Windows.Changed(*this);
}

void ShProg::ShowCounts(std::int64_t read, int matched) {
    Gelezen.Caption = std::to_string(read);
    Geselecteerd.Caption = std::to_string(matched);
    data_.S.Windows.Changed(*this);
}

void ShProg::SelBreakClick() { data_.Lookup.PatternBreak = true; }

void RegisterShProg(DataState& data) {
    // The factory holds data by reference, so data must outlive the registration.
    data.S.Windows.Register(WindowKind::ShProg, [&data] { return std::make_unique<ShProg>(data); });
}

} // namespace wendra
