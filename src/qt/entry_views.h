#pragma once
// The views of the entry forms and of the inflection forms.

#include "qt/window_host.h"

class QLabel;
class QPushButton;
class QKeyEvent;
class QAction;

namespace wendra {
class EntryForm;
class FlexionForm;
} // namespace wendra

namespace wendra::qt {

class PictureBox;

class EntryFormView : public ModelView {
public:
    EntryFormView(EntryForm& model, QtWindowHost& host);
    void Sync() override;

    PictureBox* WordBox;
    PictureBox* DefKader;
    QLabel* Label2;
    QLabel* WordType;
    QPushButton* Fleksioj;
    QAction* CopyEntry;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    EntryForm& form_;
};

// The view of every inflection form: its table, the label naming the form under the pointer
// and a close button.
class FlexionView : public ModelView {
public:
    FlexionView(FlexionForm& model, QtWindowHost& host);
    void Sync() override;

    PictureBox* Paradigmas; // ShowFlex, NLParadigmas, FRParadigmas or ENParadigmas
    QLabel* ItemDescr;
    QPushButton* CloseButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FlexionForm& flex_;
};

using EspFlexionView = FlexionView;

} // namespace wendra::qt
