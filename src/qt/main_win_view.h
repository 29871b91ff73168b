/*
 * Keeps pointers to the widgets of one main window beside a reference to the model they stand for,
 * which must outlive the view.
 */
#pragma once
// The view of the main window.

#include "qt/window_host.h"

class QListWidget;
class QLabel;
class QPushButton;
class QAction;
class QMenuBar;

namespace wendra {
class MainWin;
}

namespace wendra::qt {

class MainWinView : public ModelView {
public:
    MainWinView(MainWin& model, QtWindowHost& host);
    void Sync() override;

    QListWidget* VanTaal;
    QListWidget* NaarTaal;
    QLabel* VanTaalLabel;
    QLabel* NaarTaalLabel;
    QPushButton* OpenWoordenboek;
    QPushButton* Practise;
    QPushButton* Export;
    QPushButton* ConfigKeyBoard;
    QPushButton* Einde;
    QMenuBar* Menu;
    // Indexes run from 0 to 5.
    QAction* Substitution[6];
    QAction* Contents;
    QAction* SearchForHelp;

private:
    MainWin& main_;
};

} // namespace wendra::qt
