/*
 * Declares two widgets that each refer to a model window, pass the user's input to it and show its
 * state again in Sync; the public child widgets are plain pointers, owned through Qt's parent
 * links.
 */
#pragma once
// The views of the user dictionary window and of its export window.

#include "qt/window_host.h"

class QAction;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace wendra {
class UserDictForm;
class frmUserDictExport;
} // namespace wendra

namespace wendra::qt {

class PictureBox;

class UserDictFormView : public ModelView {
public:
    UserDictFormView(UserDictForm& model, QtWindowHost& host);
    void Sync() override;

    QLabel* Label1;
    QLabel* TaalLabel;
    QLabel* Label2;
    QLabel* txtEntries;
    QLabel* lblNoDict;
    PictureBox* UIn;
    PictureBox* XWord;
    QPushButton* StoreBut;
    QPushButton* CancelBut;
    QPushButton* DeleteBut;
    QPushButton* CloseBut;
    QMenuBar* Menu;
    QAction* mnuCreate;
    QAction* mnuErase;
    QAction* mnuPurge;
    QAction* mnuExport;
    QAction* mnuImport;
    QTimer* Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HandleKey(const QKeyEvent& event);
    UserDictForm& form_;
    // True while Sync runs, so that the event filter does not report focus changes made by Sync as
    // the user's.
    bool syncing_ = false;
};

class UserDictExportView : public ModelView {
public:
    UserDictExportView(frmUserDictExport& model, QtWindowHost& host);
    void Sync() override;

    QListWidget* CharSets;
    QLabel* Label1;
    QRadioButton* optText;
    QRadioButton* optImp;
    QPushButton* btnExport;
    QPushButton* btnClose;

private:
    frmUserDictExport& export_;
    // True while Sync runs; list and radio button signals raised then are not passed to the model.
    bool syncing_ = false;
};

} // namespace wendra::qt
