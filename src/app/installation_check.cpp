/*
 * Refuses to start on a glyph font or master list that is missing, damaged or too short for the
 * other. Each step either returns with its file accepted or leaves by way of a report that ends
 * the program, so the code after a report runs on good files alone. The font comes first, since
 * its record count is the least number of characters the list must then describe.
 */
#include "app/installation_check.h"

#include "app/program.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "script/char_info.h"
#include "script/glyph_record.h"

namespace wendra {

void OpenGlyphFont(Program& program) {
    const std::string path = program.DataDir + kGlyphFontFile;
    EntryKind kind = EntryKind::None;
    if (!FindCaseInsensitive(path, &kind)) ReportMissingFileAndEnd(program, path);
    // The kind is tested before the open, because opening a FIFO for reading can wait for a
    // writer.
    if (kind != EntryKind::File) ReportErrorAndEnd(program, path, kErrBadFileMode);
    try {
        program.Script.GlyphFile = RecordFile::Open(path, kGlyphRecordLength, RecordFile::Mode::Read);
    } catch (const WendraError& e) {
        ReportErrorAndEnd(program, path, e.Number());
    }
    // Whole records only: 98 bytes are two glyphs of 49, while 100 bytes leave 2 over and are
    // refused. The file is released before the report, which does not return.
    const std::int64_t size = program.Script.GlyphFile->Size();
    if (size == 0 || size % kGlyphRecordLength != 0) {
        program.Script.GlyphFile.reset();
        ReportErrorAndEnd(program, path, kErrInputPastEnd);
    }
}

std::int64_t CheckCharacterList(Session& session, std::int64_t characters) {
    const std::string path = session.DataDir + kMasterListFile;
    const MasterListCheck check = CheckMasterList(session, characters);
    if (check.Missing) ReportMissingFileAndEnd(session, path);
    // BadRecord is 0 when every record checked was good.
    if (check.BadRecord != 0) {
        session.Message(MasterListCorruptText(path, check.BadRecord), MsgIcon::Stop);
        session.EndOnError();
    }
    return check.Records;
}

void OpenRequiredFiles(Program& program) {
    OpenGlyphFont(program);
    // Together the two tests let only equal counts through: with 500 glyphs, a list of 499
    // characters is refused inside the check and one of 501 by the comparison.
    const std::int64_t glyphs = program.Script.GlyphFile->RecordCount();
    // A font with fewer glyphs than the list has characters has lost its end.
    if (CheckCharacterList(program, glyphs) > glyphs) {
        program.Script.GlyphFile.reset();
        ReportErrorAndEnd(program, program.DataDir + kGlyphFontFile, kErrInputPastEnd);
    }
}

} // namespace wendra
