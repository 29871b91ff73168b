#pragma once
// The view of the dictionary window.

#include "lookup/dict_win.h"
#include "qt/window_host.h"

#include <array>

class QPushButton;
class QCheckBox;
class QLabel;
class QAction;
class QMenu;
class QMenuBar;
class QTimer;
class QKeyEvent;

namespace wendra::qt {

class PictureBox;

class DictWinView : public ModelView {
public:
    DictWinView(DictWin& model, QtWindowHost& host);
    void Sync() override;

    PictureBox* VTaalInv;
    PictureBox* NTaalDisp;
    QPushButton* EnterWord;
    QPushButton* NewWord;
    QPushButton* NewVocPage;
    QPushButton* BrowseBut;
    QPushButton* CloseDictionary;
    QPushButton* SelPra;
    QPushButton* AddWord;
    QPushButton* DelWord;
    std::array<QCheckBox*, DictWin::kMaxPageSlots> Exclude{};
    QWidget* ExcludeColumn; // beside the result page, as wide as a box whether boxes show or not
    QLabel* NumEntries;
    QLabel* Entries;
    QLabel* CurPFile;
    QLabel* CurrFile;
    QLabel* lblOpm;
    QMenuBar* Menu;
    QMenu* InvSchrift;
    QMenu* UitvSchrift;
    std::array<QAction*, 12> InputItems{};
    std::array<QAction*, 12> OutputItems{};
    QAction* PasteMen;
    QAction* CopyMen;
    QAction* SavePicture;
    QMenu* PageMenu; // the context menu of the result page
    QTimer* Timer1;

    // Key handling of the window: every key-down first goes to the window, characters then to
    // the input field when it has the focus.
    void HandleKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void MirrorFocus();
    // Puts each Exclude box beside the translation line of its result.
    void PlaceExcludes();
    // Keys the window handles itself (help, paging, history); true when `event` was one.
    bool WindowCommandKey(const QKeyEvent& event);
    DictWin& dict_;
    DictFocus mirroredFocus_; // the model's focus as last applied to the widgets
};

} // namespace wendra::qt
