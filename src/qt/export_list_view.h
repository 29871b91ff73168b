#pragma once
// The view of the export window.

#include "qt/window_host.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace wendra {
class ExportList;
}

namespace wendra::qt {

class ExportListView : public ModelView {
public:
    ExportListView(ExportList& model, QtWindowHost& host);
    // The lists report a changed row while they are taken down; by then this view is gone.
    ~ExportListView() override;
    void Sync() override;

    QListWidget* FromLan;
    QListWidget* ToLan;
    QListWidget* CharSets;
    QLabel* VanTaalLabel;
    QLabel* NaarTaalLab;
    QLabel* CharSetLab;
    QGroupBox* WSelect;
    QRadioButton* OTWords;
    QRadioButton* OUWords;
    QRadioButton* AWords;
    QPushButton* Export;
    QPushButton* Break;
    QPushButton* CloseExp;
    QLabel* DoneL;
    QLabel* DonePerc;
    QLabel* ShowEntries;
    QMenuBar* Menu;
    QAction* Filters[9];
    QAction* Formats[5];

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FitLists();
    ExportList& export_;
    bool syncing_ = false;
    bool sized_ = false;
};

} // namespace wendra::qt
