/*
 * Declares two windows that each show one model object. Their widgets are public pointers, created
 * in the constructor as children of the view, so Qt deletes them along with it. Sync refreshes
 * them from the model.
 */
#pragma once
// The views of the language information window and of the code chart of a character set.

#include "qt/window_host.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace wendra {
class LangInfo;
class ShCharSets;
} // namespace wendra

namespace wendra::qt {

class PictureView;

class LangInfoView : public ModelView {
public:
    LangInfoView(LangInfo& model, QtWindowHost& host);
    void Sync() override;

    QPushButton* UserDict;
    QPushButton* CloseInfo;
    QPushButton* Course;
    QPushButton* VocSize;
    QListWidget* Charsets;
    QListWidget* Affil;
    QListWidget* Regios;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Status;
    QLabel* Territories;
    QLabel* Taal;

private:
    // A reference and not ownership: the model must live at least as long as this view.
    LangInfo& info_;
};

class ShCharSetsView : public ModelView {
public:
    ShCharSetsView(ShCharSets& model, QtWindowHost& host);
    void Sync() override;

    // These two show pictures held by the model, so Sync repaints them instead of copying text.
    PictureView* CharTable;
    PictureView* SelChar;
    QLabel* SetName;
    QLabel* XNummer;
    QLabel* XValue;
    QLabel* SelectedChar;
    QLabel* Tekencode;
    QLabel* ShCharCode;
    QLabel* Label2;
    QLabel* UniNo;
    QPushButton* SluitConfig;

private:
    ShCharSets& chart_;
};

} // namespace wendra::qt
