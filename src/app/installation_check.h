#pragma once
// The files every lookup and every drawn text need, checked when the program starts: the glyph
// font UTEXT.TEK and the master list ALLCHAR.GEG. A missing one gets the missing-file message,
// a damaged one (empty, cut off, a folder or a FIFO in its place) the message for a damaged
// file; either ends the program on an error.

namespace wendra {

struct Program;

// Opens the glyph font into Program::Script.GlyphFile: a regular file of whole 49-byte records,
// at least one. Otherwise reports and ends the program (throws ProgramEnd).
void OpenGlyphFont(Program& program);

// The glyph font as above, then the whole master list, which must describe at least as many
// characters as the font has.
void OpenRequiredFiles(Program& program);

// The master list alone, for a command that draws no text (the export): the same messages and
// the same end as above, without the glyph font.
void CheckCharacterList(Program& program);

} // namespace wendra
