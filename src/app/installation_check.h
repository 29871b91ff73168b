#pragma once
// The files every lookup and every drawn text need, checked when the program starts: the glyph
// font UTEXT.TEK and the master list ALLCHAR.GEG. A missing one gets the missing-file message,
// a damaged one (empty, cut off, a folder or a FIFO in its place) the message for a damaged
// file; either ends the program on an error.

#include <cstdint>

namespace wendra {

struct Program;
struct Session;

// Opens the glyph font into Program::Script.GlyphFile: a regular file of whole 49-byte records,
// at least one. Otherwise reports and ends the program (throws ProgramEnd).
void OpenGlyphFont(Program& program);

// The whole master list ALLCHAR.GEG, which must describe at least `characters` characters (the
// glyph font's count; 0 for a command that draws no text: the lookup, the export). Otherwise
// reports and ends the program. Returns the number of characters the list describes.
std::int64_t CheckCharacterList(Session& session, std::int64_t characters);

// The glyph font as above, then the whole master list, which must describe at least as many
// characters as the font has.
void OpenRequiredFiles(Program& program);

} // namespace wendra
