/*
 * Shows a script's characters as a clickable glyph table and binds keys to them. ShowScript reads
 * the map file, draws the repertoire with the shared text field and records where the pen stood
 * after each glyph. SelectChar turns a click into a 1-based position in that record, recolours the
 * glyph and fills the detail labels. BindKey then takes the number back from the label, writes the
 * binding and rereads the map, so a character must be selected first. The pen, colour and current
 * script belong to the program's one text field, so drawing sets them each time and holds
 * FieldBusy meanwhile.
 */
#include "script/key_config.h"

#include "script/chart_cells.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/window_positions.h"
#include "script/char_info.h"
#include "script/key_codes.h"
#include "script/script_state.h"
#include "script/scripts.h"
#include "script/text_field.h"

#include <algorithm>
#include <cstdio>

namespace wendra {

namespace {

// The table and the selected-glyph box, in twips.
constexpr int kTableWidthTwips = 9600;
constexpr int kTableHeightTwips = 4800;
constexpr int kSelCharTwips = 600;
// A line break is drawn before a character when the pen is this close to the right edge.
constexpr int kRightMarginTwips = 325;
constexpr int kTableColour = 12; // light red
constexpr int kSelectedColour = 0;

// Covers the same ten scripts as kMenuOrder; another value gives an empty caption.
const char* ScriptName(int script) {
    switch (script) {
    case kScriptLatin: return "LATIN";
    case kScriptGreek: return "GREEK";
    case kScriptCyrillic: return "CYRILLIC";
    case kScriptIrish: return "IRISH";
    case kScriptDevanagari: return "DEVANAGARI";
    case kScriptThai: return "THAI";
    case kScriptLao: return "LAO";
    case kScriptHebrew: return "HEBREW";
    case kScriptArabic: return "ARABIC";
    case kScriptRunic: return "RUNIC";
    default: return "";
    }
}

std::string FiveDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%05d", n);
    return buf;
}

// A lone "&" would be taken as a mnemonic marker by the label.
std::string LabelText(const std::string& utf8) { return utf8 == "&" ? "&&" : utf8; }

// The Ctrl-F and Alt-F entries cannot be bound here, so they are shown as unbound.
void HideCtrlAndAltKeys(KeyMap& map) {
    // Function key entries follow the KeyCount plain ones, hence the offset. The bounds test lets
    // a map with fewer entries pass unchanged. Only the window's copy is altered, and
    // BindKeyInFile is not given that copy.
    for (int i = kBindableFunctionKeys; i < kFunctionKeyEntries; ++i) {
        std::size_t index = static_cast<std::size_t>(map.KeyCount + i);
        if (index < map.Entries.size()) map.Entries[index] = "F0000";
    }
}

} // namespace

// Must stay in step with kItems in the constructor: ChooseScript and the check marks use the
// item's index here.
const std::array<int, KeyConfig::kMenuScripts> KeyConfig::kMenuOrder = {
    kScriptLatin,      kScriptGreek, kScriptCyrillic, kScriptIrish,  kScriptRunic,
    kScriptDevanagari, kScriptThai,  kScriptLao,      kScriptArabic, kScriptHebrew};

KeyConfig::KeyConfig(ScriptState& state) : Window(WindowKind::KeyConfig), state_(state) {
    Caption = "Keyboard configuration";
    MapKeysLabel.Caption = "Mapped to character/key:";
    UniNoLabel.Caption = "Unicode number:";
    ShCharCodeLabel.Caption = "Wendra number:";
    ShowCurrKeyLabel.Caption = "Key(s):";
    SluitConfig.Caption = "&Close";
    ScriptMenu.Caption = "&Script";
    static const char* const kItems[kMenuScripts] = {"&Latin",      "&Greek", "&Cyrillic", "&Irish",  "&Runic",
                                                     "&Devanagari", "&Thai",  "La&o",      "&Arabic", "&Hebrew"};
    for (int i = 0; i < kMenuScripts; ++i) ScriptItems[static_cast<std::size_t>(i)].Caption = kItems[i];
    // PixelSize is twips per pixel; the lower limit of 1 prevents a division by zero. At 15 the
    // table is 640 by 320 pixels and the glyph box 40 by 40.
    int ps = std::max(1, state_.S.PixelSize);
    CharTable.Pic.Resize(kTableWidthTwips / ps, kTableHeightTwips / ps);
    SelChar.Pic.Resize(kSelCharTwips / ps, kSelCharTwips / ps);
}

// An index outside the list, such as -1 for no selection, gives an empty key, which BindKey
// ignores.
std::string KeyConfig::KeyPartOf(int item) const {
    return item >= 0 && item < static_cast<int>(keyParts_.size()) ? keyParts_[static_cast<std::size_t>(item)] : "";
}

void KeyConfig::Load() {
    WindowPosition pos = ReadWindowPosition(state_.S, kRecKeyConfig);
    Left = pos.Left;
    Top = pos.Top;
    Width = pos.Width;
    Height = pos.Height;
    // Stays set through ShowScript too, because the scope there restores the value it found, which
    // is true.
    state_.Field().FieldBusy = true;
    ShowScript(kScriptLatin);
    MapKeys.Clear();
    keyParts_.clear();
    // MapKeys and keyParts_ grow together, so an item's index serves both. Codes without a
    // character still get an item: code 65 is item 33, F1 is item 224 and Shift-F1 item 236.
    for (int code = 32; code <= 255; ++code) {
        std::string key(1, static_cast<char>(code));
        MapKeys.AddItem(KeyTextToUtf8(key) + "  (" + std::to_string(code) + ")");
        keyParts_.push_back(key);
    }
    for (const char* prefix : {"F", "Shift-F"})
        for (int f = 1; f <= 12; ++f) {
            std::string item = prefix + std::to_string(f);
            MapKeys.AddItem(item);
            keyParts_.push_back(item);
        }
    state_.Field().FieldBusy = false;
}

void KeyConfig::Unload() {
    WriteWindowPosition(state_.S, kRecKeyConfig, Left, Top, Width, Height);
    state_.S.Windows.Show(WindowKind::MainWin);
}

void KeyConfig::ChooseScript(int menuItem) {
    if (menuItem < 0 || menuItem >= kMenuScripts) return;
    ShowScript(kMenuOrder[static_cast<std::size_t>(menuItem)]);
}

void KeyConfig::ClearDetails() {
    SelectedChar.Caption.clear();
    UniNo.Caption.clear();
    ShCharCode.Caption.clear();
    ShowCurrKey.Caption.clear();
    SelectItemQuietly(-1);
}

void KeyConfig::SelectItemQuietly(int item) {
    // While this is set MapKeysClicked returns at once, so a selection made by the program cannot
    // write a binding.
    changingList_ = true;
    MapKeys.ListIndex = item;
    changingList_ = false;
}

void KeyConfig::ShowScript(int script) {
    for (int i = 0; i < kMenuScripts; ++i)
        ScriptItems[static_cast<std::size_t>(i)].Checked = kMenuOrder[static_cast<std::size_t>(i)] == script;
    SelScript.Caption = ScriptName(script);

    HourglassPointer hourglass(state_.S.UI);
    FieldBusyScope busy(state_.Field());
    ClearDetails();
    CharTable.Pic.Clear();
    SelChar.Pic.Clear();
    script_ = script;
    // A position in repertoire_, so it has to be reset whenever that list is emptied.
    selected_ = 0;
    repertoire_.clear();
    map_ = KeyMap();
    // The table is laid out left to right for every script, Hebrew and Arabic included; DrawPlaced
    // sets Latin again for the same reason. The chosen script becomes current only after the
    // drawing.
    state_.CurrentScript = kScriptLatin;

    // A missing or corrupt map has been reported; the table then stays empty.
    std::vector<RepertoireEntry> entries;
    KeyMap loaded;
    if (ReadKeyMap(state_.S, script, loaded, &entries)) {
        map_ = std::move(loaded);
        HideCtrlAndAltKeys(map_);
    }

    TextField& f = state_.Field();
    f.TextColour = kTableColour;
    f.PenX = 0;
    f.PenY = 0;
    double right = static_cast<double>(CharTable.Pic.Width()) * std::max(1, state_.S.PixelSize);
    for (const RepertoireEntry& e : entries) {
        // At 15 twips per pixel the limit is 9600 - 325 = 9275. The widest glyph advances (17 + 2)
        // * 15 = 285 twips, so one started there ends at 9560, still inside the table.
        if (f.PenX > right - kRightMarginTwips) AppendChar(state_, kCharLineBreak, CharTable.Pic);
        AppendChar(state_, e.Number, CharTable.Pic);
        // Taken after drawing, when the pen is past the glyph and GlyphWidth is its own. Line
        // breaks are not recorded, so positions count characters only.
        repertoire_.push_back({e.Number, f.PenX, f.PenY, f.GlyphWidth});
    }
    DrawCaret(state_, kErase, CharTable.Pic, kSideLeftToRight);
    f.TextColour = 0;
    state_.CurrentScript = script;
}

void KeyConfig::DrawPlaced(int position, int colour) {
    if (position < 1 || position > static_cast<int>(repertoire_.size())) return;
    const Placed& p = repertoire_[static_cast<std::size_t>(position - 1)];
    TextField& f = state_.Field();
    int savedScript = state_.CurrentScript;
    state_.CurrentScript = kScriptLatin;
    f.TextColour = colour;
    // Steps back from the recorded pen to the glyph's left edge: with width 10, 15 twips per pixel
    // and X 1000, it starts at 1000 - 12 * 15 = 820. Drawing there again covers the old colour
    // exactly.
    f.PenX = p.X - (p.Width + 2) * std::max(1, state_.S.PixelSize);
    f.PenY = p.Y;
    AppendChar(state_, p.Number, CharTable.Pic);
    f.TextColour = 0;
    state_.CurrentScript = savedScript;
}

void KeyConfig::SelectChar(double x, double y) {
    const int found = ChartCellAt(repertoire_, x, y, state_.S.LineHeight);

    {
        FieldBusyScope busy(state_.Field());
        DrawPlaced(found, kSelectedColour);
        // Clicking the selected character again must not turn it back to the table colour. A click
        // on no character gives 0, which DrawPlaced ignores, and the old selection still loses its
        // highlight here.
        if (selected_ && selected_ != found) DrawPlaced(selected_, kTableColour);
    }

    ClearDetails();
    SelChar.Pic.Clear();
    selected_ = found;
    if (!found) {
        state_.S.UI.Beep();
        return;
    }
    CharNum n = repertoire_[static_cast<std::size_t>(found - 1)].Number;
    CharDescription info = CharInfo(state_.S, n);
    SelectedChar.Caption = info.Name;
    UniNo.Caption = info.Unicode;
    ShCharCode.Caption = FiveDigits(n);
    std::string key = KeyOf(state_.S, map_, n);
    ShowCurrKey.Caption = LabelText(KeyTextToUtf8(key));
    if (LoadGlyph(state_, n)) DrawGlyph(state_, kDraw, 0, 0, SelChar.Pic);

    // A plain key or function key is shown selected in the list of keys.
    if (!key.empty() && key.find("+CTRL-") == std::string::npos) {
        auto it = std::find(keyParts_.begin(), keyParts_.end(), key);
        if (it != keyParts_.end()) SelectItemQuietly(static_cast<int>(it - keyParts_.begin()));
    }
}

void KeyConfig::MapKeysClicked(int item) {
    if (changingList_) return;
    MapKeys.ListIndex = item;
    BindKey(item);
}

void KeyConfig::BindKey(int item) {
    std::string key = KeyPartOf(item);
    // The length test also protects the next line, where substr and stoi would throw on an empty
    // caption.
    if (key.empty() || ShCharCode.Caption.size() < 4 || !selected_) return;
    // Caption "00351" gives "0351", which stoi reads as decimal 351 despite the leading zero.
    auto number = static_cast<CharNum>(std::stoi(ShCharCode.Caption.substr(ShCharCode.Caption.size() - 4)));
    if (!BindKeyInFile(state_.S, script_, key, number)) return;
    // Read into a separate map so that a failed read leaves map_ as it was. The fresh copy needs
    // its Ctrl and Alt entries hidden again.
    KeyMap reloaded;
    if (ReadKeyMap(state_.S, script_, reloaded)) {
        map_ = std::move(reloaded);
        HideCtrlAndAltKeys(map_);
    }
    // The map being typed with follows when it is the same script.
    if (state_.Keyboard.Map.Script == script_) LoadKeyMap(state_, script_);
    ShowCurrKey.Caption = LabelText(KeyTextToUtf8(KeyOf(state_.S, map_, number)));
}

void KeyConfig::CharTableDoubleClicked() {
    // A picture the user asked for: with the user's own files, never into an installation.
    std::string path = state_.S.UserFolder() + kCharTablePictureFile;
    try {
        CharTable.Pic.SaveBitmap(ResolvePath(path));
    } catch (const WendraError&) {
        state_.S.Message("The file " + path + " could not be written.", MsgIcon::Exclamation);
    }
}

void KeyConfig::Close() { state_.S.Windows.Unload(WindowKind::KeyConfig); }

// The factory keeps a reference to state, as does each window it makes, so state must outlive
// both.
void RegisterKeyConfigWindow(ScriptState& state) {
    state.S.Windows.Register(WindowKind::KeyConfig, [&state] { return std::make_unique<KeyConfig>(state); });
}

} // namespace wendra
