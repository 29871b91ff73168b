#pragma once
// The script text field: every text of the program is drawn glyph by glyph from the glyph
// font onto a Picture. The field keeps the typed characters as a stack of character numbers,
// draws and erases glyphs at a pen position, shows a caret, writes right to left for Hebrew
// and Arabic script, and lays out marked-up texts with word wrap. The field's state and the
// drawing of single glyphs are in glyph_pen.h.
//
// One TextField exists per run (ScriptState::Field); every window that draws text uses it.

#include "script/char_num.h"
#include "script/glyph_pen.h"

#include <string_view>

namespace wendra {

class Picture;

// Backward joined placement (Arabic script): as DrawBackwardPlain, but joining letters touch
// and 1350 sits 4 pixels lower.
void DrawBackwardJoined(FieldContext ctx, DrawMode mode, CharNum c, Picture& surface);

// Draws c at the pen in the way of CurrentScript and moves the pen; sets NotDrawn when nothing
// was drawn.
void AppendChar(FieldContext ctx, CharNum c, Picture& surface);
// AppendChar, then PushChar unless nothing was drawn.
void TypeChar(FieldContext ctx, CharNum c, Picture& surface);
// The backspace key: removes and erases the last typed character.
void DeleteLast(FieldContext ctx, Picture& surface);
// Removes and erases the last character the left-to-right way.
void RemoveLastPlain(FieldContext ctx, Picture& surface);

// The shaping rules (shaping.h) at the field, for a typed character c (composition, "HE" and
// "PE").
void ShapeHebrewKey(FieldContext ctx, CharNum& c, Picture& surface);
void ShapeArabicKey(FieldContext ctx, CharNum& c, Picture& surface);
// Backspace in a Hebrew or an Arabic-script field; the caller has made sure a letter is typed.
void DeleteHebrew(FieldContext ctx, Picture& surface);
void DeleteArabic(FieldContext ctx, Picture& surface);
// Take the last character c off the field, erasing it the Hebrew (plain) or Arabic (joined)
// way; the pen moves right over it.
void RemoveLastHebrew(FieldContext ctx, CharNum c, Picture& surface);
void RemoveLastArabic(FieldContext ctx, CharNum c, Picture& surface);

// Lays out and draws a markup text with word wrap from the pen; records LineTops/LineCount.
void RenderMarkup(FieldContext ctx, std::string_view markup, Picture& surface);

} // namespace wendra
