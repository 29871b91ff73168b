#pragma once
// Window positions: the left and top edge of every window, kept in WENDRA.WCR in the data
// directory as fixed 8-byte records (two little-endian single-precision twip values), one
// record per window.

#include <cstdint>

namespace wendra {

struct Session;

inline constexpr int kWindowPositionRecords = 21;

struct WindowPosition {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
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

// Record n's left and top, each 0 when not strictly inside the screen; 0, 0 when the file is
// missing or shorter than record n.
WindowPosition ReadWindowPosition(Session& session, int n);
// Rewrites record n; every other record keeps its bytes. A failure to write is not fatal (a
// window position is not worth ending the program for): it returns false.
bool WriteWindowPosition(Session& session, int n, std::int32_t left, std::int32_t top);

} // namespace wendra
