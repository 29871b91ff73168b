#pragma once
// The files every lookup and every drawn text need, checked when the program starts: the glyph
// font UTEXT.TEK and the master list ALLCHAR.GEG. A missing one gets the missing-file message,
// a damaged one (empty, cut off, a folder or a FIFO in its place) the message for a damaged
// file; either ends the program on an error.

#include <cstdint>

namespace wendra {

struct Program;
struct ScriptState;
struct Session;

// Opens the glyph font into Program::Script.GlyphFile: a regular file of whole 49-byte records,
// at least one. Otherwise reports and ends the program (throws ProgramEnd).
void OpenGlyphFont(Program& program);

// The whole master list ALLCHAR.GEG, which must describe at least `characters` characters (the
// glyph font's count; 0 where no font is drawn with, as on the command line). Otherwise reports
// and ends the program. Returns the number of characters the list describes.
std::int64_t CheckCharacterList(Session& session, ScriptState& script, std::int64_t characters);

// The glyph font as above, then the whole master list, which must describe at least as many
// characters as the font has.
void OpenRequiredFiles(Program& program);

// The master list alone, for a command that draws no text (the export): the same messages and
// the same end as above, without the glyph font.
void CheckCharacterList(Program& program);

} // namespace wendra
