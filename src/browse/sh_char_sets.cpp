/*
 * Draws the byte codes of one export character set as rows of glyphs and answers a press on a
 * glyph with its details. ShowChart parses the chart part of the set's table and records in cells_
 * where the pen stood after each glyph; SelectCell turns a press into an index from 1 into that
 * list, and DrawCell works back from the recorded pen to paint the glyph again in another colour.
 * All drawing shares the text field of the script state, so pen, colour and current script must be
 * set before each use.
 */
#include "browse/sh_char_sets.h"

#include "data/data_state.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/window_positions.h"
#include "script/char_info.h"
#include "script/chart_cells.h"
#include "script/scripts.h"
#include "script/text_field.h"

#include <algorithm>
#include <cstdio>

namespace wendra {

namespace {

constexpr int kChartWidthTwips = 7800;
constexpr int kChartHeightTwips = 2700; // room for the 256 codes of a set in five rows
constexpr int kSelCharTwips = 600;
// The room a row must still have before another glyph is drawn. In a chart 7800 twips wide a new
// row starts once the pen is past 7475.
constexpr int kCellTwips = 325;
constexpr int kChartColour = 12; // light red
constexpr int kBlankColour = 1;  // blue: no printable character
constexpr int kSelectedColour = 0;

// The format must take exactly one int: "%05d" with 65 gives "00065". snprintf cuts a longer
// result to the buffer.
std::string Digits(const char* format, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

} // namespace

// Blanks before the bracket are dropped, so "Set A (West)" gives "Set A value:". In a name without
// a bracket find returns npos and substr keeps the whole name.
std::string CodeLabelOf(const std::string& setName) {
    std::string name = setName.substr(0, setName.find('('));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name + " value:";
}

ShCharSets::ShCharSets(DataState& data, const CharSetChoice& chosen)
    : Window(WindowKind::ShCharSets), data_(data), chosen_(chosen) {
    Caption = "Character sets";
    Tekencode.Caption = "Wendra value:";
    Label2.Caption = "Unicode value:";
    SluitConfig.Caption = "&Close";
    // Twips are divided by the pixel size to get pixels, so a size of 0 must not get through. At
    // 15 twips a pixel the chart becomes 520 by 180 pixels.
    const int ps = std::max(1, data.S.PixelSize);
    CharTable.Pic.Resize(kChartWidthTwips / ps, kChartHeightTwips / ps);
    SelChar.Pic.Resize(kSelCharTwips / ps, kSelCharTwips / ps);
}

void ShCharSets::Load() {
    WindowPosition pos = ReadWindowPosition(data_.S, kRecShCharSets);
    Left = pos.Left;
    Top = pos.Top;
    // Held until the chart is drawn, because ShowChart takes no such scope itself.
    FieldBusyScope busy(data_.Script.Field());
    SetName.Caption = chosen_.Name;
    XNummer.Caption = CodeLabelOf(chosen_.Name);
    ShowChart();
}

void ShCharSets::Unload() {
    WriteWindowPosition(data_.S, kRecShCharSets, Left, Top);
    if (data_.S.Windows.Find(WindowKind::ExportList)) data_.S.Windows.Show(WindowKind::ExportList);
}

void ShCharSets::SluitConfigClick() { data_.S.Windows.Unload(WindowKind::ShCharSets); }

void ShCharSets::ShowChart() {
    ScriptState& st = data_.Script;
    TextField& f = st.Field();
    HourglassPointer hourglass(data_.S.UI);
    f.PenX = f.PenY = 0;
    SelectedChar.Caption.clear();
    SelChar.Pic.Clear();
    CharTable.Pic.Clear();
    // Cells and selection are reset before the file is looked for. If the table is missing or
    // damaged, the list stays empty and a later press finds no cell from an earlier chart.
    cells_.clear();
    selected_ = 0;

    const std::string path = CharSetTablePath(data_, chosen_.Base);
    auto found = path.empty() ? std::nullopt : FindCaseInsensitive(path);
    if (!found || !FileExists(path)) {
        ReportMissingFile(data_.S, path.empty() ? chosen_.Base : path);
        return;
    }
    std::vector<ChartEntry> chart;
    try {
        chart = ParseCharSetChart(ReadTextFile(*found), path);
    } catch (const WendraError& e) {
        data_.S.Message(e.what(), MsgIcon::Exclamation);
        return;
    }
    st.CurrentScript = kScriptLatin;
    // The picture's width went through a whole-number division, so the right edge is computed back
    // from its real pixels; it can lie slightly below 7800 twips.
    const double right = static_cast<double>(CharTable.Pic.Width()) * std::max(1, data_.S.PixelSize);
    for (const ChartEntry& e : chart) {
        if (f.PenX + kCellTwips > right) AppendChar(st, kCharLineBreak, CharTable.Pic);
        if (e.Value == 0) {
            f.TextColour = kBlankColour;
            AppendChar(st, kCharQuestionMark, CharTable.Pic);
        } else if (e.Value > 0) {
            f.TextColour = kChartColour;
            AppendChar(st, static_cast<CharNum>(e.Value), CharTable.Pic);
        } else {
            AppendChar(st, kCharBlank, CharTable.Pic);
        }
        // The entry is stored after drawing, so X is the pen behind the glyph and Width the width
        // of the glyph just drawn. DrawCell depends on both. A line break, where needed, has
        // already been made by then.
        cells_.push_back({e.Code, e.Value, f.PenX, f.PenY, f.GlyphWidth});
    }
    DrawCaret(st, kErase, CharTable.Pic, kSideLeftToRight);
    f.TextColour = 0;
}

void ShCharSets::DrawCell(int i, int colour) {
    if (i < 1 || i > static_cast<int>(cells_.size())) return;
    const Cell& c = cells_[static_cast<std::size_t>(i - 1)];
    ScriptState& st = data_.Script;
    TextField& f = st.Field();
    f.TextColour = colour;
    // Steps back from the pen behind the glyph to its start: the width is in pixels, with 2 more
    // for spacing. With X 1000, width 8 and 15 twips a pixel, the pen goes to 1000 - 10 * 15 =
    // 850.
    f.PenX = c.X - (c.Width + 2) * std::max(1, data_.S.PixelSize);
    f.PenY = c.Y;
    st.CurrentScript = kScriptLatin;
    // A value of 0 draws nothing, so that a question-mark cell keeps its blue.
    if (c.Value >= 0)
        AppendChar(st, static_cast<CharNum>(c.Value), CharTable.Pic);
    else
        AppendChar(st, kCharBlank, CharTable.Pic);
    DrawCaret(st, kErase, CharTable.Pic, kSideLeftToRight);
    f.TextColour = 0;
}

void ShCharSets::SelectCell(int button, double x, double y) {
    if (button != 1) return;
    const int i = ChartCellAt(cells_, x, y, data_.S.LineHeight);
    XValue.Caption = i > 0 && cells_[static_cast<std::size_t>(i - 1)].Code != 0
                         ? std::to_string(cells_[static_cast<std::size_t>(i - 1)].Code)
                         : std::string();
    SelectedChar.Caption.clear();
    ShCharCode.Caption.clear();
    UniNo.Caption.clear();
    {
        // The inner block ends this scope before ShowCellInfo opens its own on the same field.
        FieldBusyScope busy(data_.Script.Field());
        DrawCell(i, kSelectedColour);
        if (selected_ > 0) DrawCell(selected_, kChartColour);
    }
    ShowCellInfo(i);
    // Changed last, since the redrawing above still needs the previous index to give that cell
    // back its chart colour.
    selected_ = i;
}

void ShCharSets::ShowCellInfo(int i) {
    if (i < 1 || i > static_cast<int>(cells_.size())) {
        data_.S.UI.Beep();
        return;
    }
    const Cell& c = cells_[static_cast<std::size_t>(i - 1)];
    std::string name, unicode;
    if (c.Value > 0) {
        CharDescription info = CharInfo(data_.S, static_cast<CharNum>(c.Value));
        name = info.Name;
        unicode = info.Unicode;
        ShCharCode.Caption = Digits("%05d", c.Value);
    } else if (c.Value == 0) {
        // The code is taken from the position, which relies on the chart listing the codes from 0
        // without gaps: cell 28 is named with code 27.
        name = "NON-PRINTABLE CHARACTER WITH CODE " + std::to_string(i - 1);
    } else if (c.Value == -1) {
        name = "SPACE";
        unicode = "0020h";
    } else {
        name = "NO-BREAK SPACE";
        unicode = "00A0h";
    }
    SelectedChar.Caption = name;
    UniNo.Caption = unicode;
    ScriptState& st = data_.Script;
    FieldBusyScope busy(st.Field());
    st.Field().PenX = st.Field().PenY = 0;
    SelChar.Pic.Clear();
    st.Field().TextColour = 0;
    st.CurrentScript = kScriptLatin;
    AppendChar(st, c.Value >= 0 ? static_cast<CharNum>(c.Value) : kCharBlank, SelChar.Pic);
    DrawCaret(st, kErase, SelChar.Pic, kSideLeftToRight);
}

// Both references are kept in the factory and then in the window, so data and chosen must outlive
// them. The choice is read in Load and ShowChart, not here.
void RegisterShCharSets(DataState& data, const CharSetChoice& chosen) {
    data.S.Windows.Register(WindowKind::ShCharSets,
                            [&data, &chosen] { return std::make_unique<ShCharSets>(data, chosen); });
}

} // namespace wendra
