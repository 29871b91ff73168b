#pragma once
// The view of the keyboard configuration window.

#include "qt/window_host.h"

class QAction;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace wendra {
class KeyConfig;
}

class QScrollArea;

namespace wendra::qt {

class PictureView;

class KeyConfigView : public ModelView {
public:
    KeyConfigView(KeyConfig& model, QtWindowHost& host);
    void Sync() override;

    PictureView* CharTable;
    PictureView* SelChar;
    QListWidget* MapKeys;
    QLabel* MapKeysLabel;
    QLabel* SelectedChar;
    QLabel* UniNo;
    QLabel* UniNoLabel;
    QLabel* ShCharCode;
    QLabel* ShCharCodeLabel;
    QLabel* ShowCurrKey;
    QLabel* ShowCurrKeyLabel;
    QLabel* SelScript;
    QPushButton* SluitConfig;
    QMenuBar* Menu;
    // Filled and read for indexes below KeyConfig::kMenuScripts, so that constant must not exceed
    // this size.
    QAction* ScriptItems[10];

    // The arrow keys, Home and End move the selection in the character table; Enter binds the
    // selected character as a double click does.
    void MoveInTable(int key);

private:
    QScrollArea* tableArea_ = nullptr;
    KeyConfig& config_;
    // True while Sync runs; the key list's handler then does nothing.
    bool syncing_ = false;
};

} // namespace wendra::qt
