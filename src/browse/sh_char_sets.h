#pragma once
// The code chart of an 8-bit export character set: every byte code of the set drawn with the
// program's glyphs, cell after cell in rows; a press on a cell shows its code, the character's
// name, its character number and its Unicode value.

#include "data/char_sets.h"
#include "platform/controls.h"
#include "platform/window.h"

#include <string>
#include <vector>

namespace wendra {

struct DataState;
struct CharSetChoice;

class ShCharSets : public Window {
public:
    ShCharSets(DataState& data, const CharSetChoice& chosen);

    PictureBox CharTable;
    PictureBox SelChar;
    Label SetName, XNummer, XValue, SelectedChar, Tekencode, ShCharCode, Label2, UniNo;
    Button SluitConfig;

    // One chart entry as drawn: its code and value, the pen after its cell and the glyph width.
    struct Cell {
        int Code = 0;
        int Value = 0;
        double X = 0;
        double Y = 0;
        int Width = 0;
    };
    const std::vector<Cell>& Cells() const { return cells_; }
    int Selected() const { return selected_; }

    void Load() override;
    void Unload() override;

    void ShowChart();
    // A mouse button pressed on the chart at (x, y) twips; button 1 is the left one.
    void SelectCell(int button, double x, double y);
    void ShowCellInfo(int i);
    void SluitConfigClick();

private:
    void DrawCell(int i, int colour);
    DataState& data_;
    const CharSetChoice& chosen_;
    std::vector<Cell> cells_;
    int selected_ = 0;
};

// The caption of the code label: the set's name up to its first "(", then " value:".
std::string CodeLabelOf(const std::string& setName);

void RegisterShCharSets(DataState& data, const CharSetChoice& chosen);

} // namespace wendra
