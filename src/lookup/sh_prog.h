#pragma once
// The progress window of the pattern search: the typed pattern, the index records read, the
// results found, and a Break button that stops the scan after the current record.

#include "platform/controls.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "script/char_num.h"

#include <cstdint>

namespace wendra {

struct DataState;

class ShProg : public Window {
public:
    explicit ShProg(DataState& data);

    PictureBox Pattern; // the typed pattern in the program's glyphs
    Label ReadCaption;  // "Read:"
    Label Gelezen;      // index records read
    Label MatchedCaption;
    Label Geselecteerd; // results found
    Button SelBreak;    // "&Break"
    // The pointer over the window: the hourglass, and the normal pointer over SelBreak.
    Pointer WindowPointer = Pointer::Hourglass;
    Pointer BreakPointer = Pointer::Normal;

    void Load() override;
    void Unload() override;
    // Closing the window by its frame stops the scan, which then closes it.
    bool QueryUnload() override;

    // Draws the pattern into Pattern.
    void ShowPattern(const CharText& pattern);
    // Shows the counters and tells the view.
    void ShowCounts(std::int64_t read, int matched);
    void SelBreakClick();

private:
    DataState& data_;
};

void RegisterShProg(DataState& data);

} // namespace wendra
