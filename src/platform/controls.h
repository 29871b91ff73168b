#pragma once
// The state of window controls as plain structs. Window models own them as members named
// after the controls; views mirror them and forward events.

#include "platform/picture.h"

#include <string>
#include <vector>

namespace wendra {

struct Control {
    bool Enabled = true;
    bool Visible = true;
};

struct Label : Control {
    std::string Caption;
};

struct Button : Control {
    std::string Caption;
};

struct CheckBox : Control {
    std::string Caption;
    bool Value = false;
};

struct OptionButton : Control {
    std::string Caption;
    bool Value = false;
};

struct TextBox : Control {
    std::string Text;
};

struct MenuItem : Control {
    std::string Caption;
    bool Checked = false;
};

// A list box or combo box. ListIndex is -1 when nothing is selected.
struct ListBox : Control {
    std::vector<std::string> Items;
    int ListIndex = -1;
    std::string FontName;
    // The selected item, or "" when nothing is selected.
    std::string Text() const {
        return ListIndex >= 0 && ListIndex < static_cast<int>(Items.size()) ? Items[ListIndex] : std::string();
    }
    void AddItem(std::string item) { Items.push_back(std::move(item)); }
    void Clear() {
        Items.clear();
        ListIndex = -1;
    }
};

// A progress gauge showing Value within Min..Max.
struct ProgressGauge : Control {
    int Min = 0;
    int Max = 100;
    int Value = 0;
};

struct PictureBox : Control {
    Picture Pic;
};

// A window timer; the front end calls the model's tick handler every Interval ms while enabled.
struct Timer {
    int Interval = 0;
    bool Enabled = false;
};

} // namespace wendra
