#pragma once
// The views of the entry forms and of the Esperanto inflection form.

#include "qt/window_host.h"

class QLabel;
class QPushButton;
class QKeyEvent;
class QAction;

namespace wendra {
class EntryForm;
class EspFlexion;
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

class EspFlexionView : public ModelView {
public:
    EspFlexionView(EspFlexion& model, QtWindowHost& host);
    void Sync() override;

    PictureBox* ShowFlex;
    QLabel* ItemDescr;
    QPushButton* CloseButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    EspFlexion& flex_;
};

} // namespace wendra::qt
