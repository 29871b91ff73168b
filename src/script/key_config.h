#pragma once
// The keyboard configuration window: the characters of a script as a table of glyphs; for the
// character the user points at its name, number, Unicode value and key; and the binding of
// another key (printable or function key) to it, written to the map file at once.

#include "platform/controls.h"
#include "platform/window.h"
#include "script/key_map.h"

#include <array>
#include <string>
#include <vector>

namespace wendra {

struct ScriptState;

class KeyConfig : public Window {
public:
    explicit KeyConfig(ScriptState& state);

    // The scripts of the "&Script" menu, in its order.
    static constexpr int kMenuScripts = 10;
    static const std::array<int, kMenuScripts> kMenuOrder;

    // Controls.
    PictureBox CharTable; // the repertoire
    PictureBox SelChar;   // the selected glyph
    ListBox MapKeys;      // the keys that can be bound (UTF-8 texts)
    Label MapKeysLabel;
    Label SelectedChar; // the character's name
    Label UniNo;        // "0020h"
    Label UniNoLabel;
    Label ShCharCode; // the character number with five digits
    Label ShCharCodeLabel;
    Label ShowCurrKey; // the key, UTF-8 ("&" shown doubled)
    Label ShowCurrKeyLabel;
    Label SelScript; // the script name in capitals
    Button SluitConfig;
    MenuItem ScriptMenu;
    std::array<MenuItem, kMenuScripts> ScriptItems;

    // One repertoire character as drawn: its number, the pen after it and its glyph width.
    struct Placed {
        CharNum Number = 0;
        double X = 0;
        double Y = 0;
        int Width = 0;
    };

    int ChosenScript() const { return script_; }
    const std::vector<Placed>& Repertoire() const { return repertoire_; }
    int Selected() const { return selected_; } // 1-based position, 0 = none
    const KeyMap& Map() const { return map_; }
    // The 8-bit key of a MapKeys item: the character, or "F3", "Shift-F3".
    std::string KeyPartOf(int item) const;

    void Load() override;
    void Unload() override;

    // Events.
    void ChooseScript(int menuItem); // a "&Script" item, 0-based in menu order
    void ShowScript(int script);
    void SelectChar(double x, double y); // left button pressed on CharTable, twips
    void MapKeysClicked(int item);       // the user selected an item
    void BindKey(int item);
    void CharTableDoubleClicked(); // saves the table as IMAGE.BMP
    void Close();                  // "&Close"

private:
    void ClearDetails();
    void SelectItemQuietly(int item);
    void DrawPlaced(int position, int colour);

    ScriptState& state_;
    int script_ = 0;
    KeyMap map_;
    std::vector<Placed> repertoire_;
    std::vector<std::string> keyParts_;
    int selected_ = 0;
    bool changingList_ = false;
};

// Lets the Desktop create the keyboard configuration window.
void RegisterKeyConfigWindow(ScriptState& state);

} // namespace wendra
