#pragma once
// Window positions: the left and top edge of every window's frame, kept in WENDRA.WCR in the
// data directory as fixed 8-byte records (two little-endian single-precision twip values), one
// record per window. The size a window was given follows in the same form, record n +
// kWindowPositionRecords holding the width and height of window n (0, 0: its own size).

#include <cstdint>

namespace wendra {

struct Session;

inline constexpr int kWindowPositionRecords = 21;

struct WindowPosition {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0; // 0: the window's own size
    std::int32_t Height = 0;
};

// Record numbers of the windows.
enum WindowRecord : int {
    kRecMainWin = 1,
    kRecDictWin = 2,
    kRecNLForm = 3,
    kRecNLFlexion = 4,
    kRecEspDefFrm = 5,
    kRecEspFlexion = 6,
    kRecLangInfo = 7,
    kRecWordTest = 9,
    kRecShProg = 10,
    kRecExportList = 11,
    kRecShCharSets = 12,
    kRecKeyConfig = 13,
    kRecENForm = 14,
    kRecENFlexion = 15,
    kRecFRForm = 16,
    kRecFRFlexion = 17,
    kRecDictBrowse = 18,
    kRecUserDictForm = 19,
    kRecfrmUserDictExport = 20,
    kRecFonts = 21,
};

// True when n is the record of a window: 1 to kWindowPositionRecords, but not the unused
// record 8. Any other number would read or overwrite a record of another window, or the size
// records that follow the positions.
bool HasPositionRecord(int n);

// Record n's left and top, each 0 when not strictly inside the screen; 0, 0 when the file is
// missing or shorter than record n, or n is no window's record. The size is 0, 0 unless both
// lie in (0, screen size].
WindowPosition ReadWindowPosition(Session& session, int n);
// Rewrites record n, and the size record of n when width and height are given (above 0);
// every other record keeps its bytes. A number that is no window's record stores nothing and
// returns false. A failure to write is not fatal (a window position is not worth ending the
// program for): it returns false.
bool WriteWindowPosition(Session& session, int n, std::int32_t left, std::int32_t top, std::int32_t width = 0,
                         std::int32_t height = 0);

} // namespace wendra
