#pragma once
// The views of the dictionary browser and of its font dialog.

#include "qt/window_host.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace wendra {
class DictBrowse;
class Fonts;
struct FontSetting;
} // namespace wendra

namespace wendra::qt {

class PictureBox;

// The Qt font of a font setting (the widget's own font where the setting has no name).
QFont FontOf(const FontSetting& setting, const QFont& base);

class DictBrowseView : public ModelView {
public:
    DictBrowseView(DictBrowse& model, QtWindowHost& host);
    void Sync() override;

    QPlainTextEdit* BrowseVenster;
    std::array<QPushButton*, 37> LetterKnop{};
    PictureBox* WBegin;
    QPushButton* Down;
    QPushButton* btnUp;
    QMenuBar* Menu;
    QAction* CopyMen;
    QMenu* FontMen;
    QAction* ListBoxSettings;
    QAction* KeyButtonSettings;
    QAction* SaveSettings;
    QTimer* Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DictBrowse& browse_;
    QString shownPage_;
};

class FontsView : public ModelView {
public:
    FontsView(Fonts& model, QtWindowHost& host);
    void Sync() override;

    QLabel* lblTypeface;
    QLabel* lblSize;
    QComboBox* cmbTypeface;
    QComboBox* cmbSize;
    QCheckBox* chkBold;
    QCheckBox* chkItalic;
    QPushButton* btnOkay;
    QPushButton* btnCancel;

private:
    Fonts& fonts_;
};

} // namespace wendra::qt
