/*
 * Declares a window that edits the key bindings of a KeyConfig, with widgets owned by Qt's parent
 * chain and a Sync that refreshes them.
 */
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

private:
    KeyConfig& config_;
    // True while Sync runs; the key list's handler then does nothing.
    bool syncing_ = false;
};

} // namespace wendra::qt
