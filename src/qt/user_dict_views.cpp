/*
 * Binds the user dictionary window and its export window to their models in both directions.
 * Clicks, keys, focus changes and timer ticks go to the model inside Dispatch; when the outermost
 * Dispatch ends, the host calls Sync, which copies captions, states and focus from the model back
 * to the widgets. Setting the focus or a radio button in Sync raises the same events as the user
 * does, so syncing_ is set meanwhile and those echoes are dropped. Without the flag a Sync could
 * start another Dispatch, and with it another Sync.
 */
#include "qt/user_dict_views.h"

#include "qt/frame_layout.h"
#include "qt/key_translation.h"
#include "qt/picture_box.h"
#include "qt/widgets.h"
#include "script/key_codes.h"
#include "userdict/user_dict_form.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace wendra::qt {

UserDictFormView::UserDictFormView(UserDictForm& model, QtWindowHost& host) : ModelView(model, host), form_(model) {
    Menu = new QMenuBar(this);
    // The menu's own title is read only here; Sync refreshes the five entries below it.
    QMenu* dictionary = Menu->addMenu(Q(model.mnuDictionary.Caption));
    mnuCreate = dictionary->addAction(Q(model.mnuCreate.Caption));
    mnuErase = dictionary->addAction(Q(model.mnuErase.Caption));
    mnuPurge = dictionary->addAction(Q(model.mnuPurge.Caption));
    mnuExport = dictionary->addAction(Q(model.mnuExport.Caption));
    mnuImport = dictionary->addAction(Q(model.mnuImport.Caption));
    // Dispatch also catches what the model throws, so that no exception travels through Qt's event
    // loop.
    connect(mnuCreate, &QAction::triggered, this, [this] { Dispatch([this] { form_.CreateClick(); }); });
    connect(mnuErase, &QAction::triggered, this, [this] { Dispatch([this] { form_.EraseClick(); }); });
    connect(mnuPurge, &QAction::triggered, this, [this] { Dispatch([this] { form_.PurgeClick(); }); });
    connect(mnuExport, &QAction::triggered, this, [this] { Dispatch([this] { form_.ExportClick(); }); });
    connect(mnuImport, &QAction::triggered, this, [this] { Dispatch([this] { form_.ImportClick(); }); });

    const int twips = TwipsPerPixel();
    // Each box is given the address of the model's picture, so the picture has to stay in place
    // for as long as the box may paint.
    UIn = new PictureBox(&model.UIn.Pic, twips, this);
    XWord = new PictureBox(&model.XWord.Pic, twips, this);
    UIn->setObjectName("UIn");
    XWord->setObjectName("XWord");
    for (PictureBox* box : {UIn, XWord}) {
        // A plain widget takes no focus by default; with this policy the boxes can be reached by
        // Tab and by mouse, and the filter then sees their focus and key events first.
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
        box->Pressed = [box](int, int) { box->setFocus(Qt::MouseFocusReason); };
    }
    Label1 = new QLabel(this);
    TaalLabel = new QLabel(this);
    Label2 = new QLabel(this);
    txtEntries = new QLabel(this);
    lblNoDict = new QLabel(this);
    lblNoDict->setWordWrap(true);
    StoreBut = new QPushButton(this);
    CancelBut = new QPushButton(this);
    DeleteBut = new QPushButton(this);
    CloseBut = new QPushButton(this);
    connect(StoreBut, &QPushButton::clicked, this, [this] { Dispatch([this] { form_.StoreClick(); }); });
    connect(CancelBut, &QPushButton::clicked, this, [this] { Dispatch([this] { form_.CancelClick(); }); });
    connect(DeleteBut, &QPushButton::clicked, this, [this] { Dispatch([this] { form_.DeleteClick(); }); });
    connect(CloseBut, &QPushButton::clicked, this, [this] { Dispatch([this] { form_.CloseClick(); }); });
    StoreBut->installEventFilter(this);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(UIn, 0, 1);
    grid->addWidget(TaalLabel, 1, 0);
    grid->addWidget(XWord, 1, 1);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(txtEntries, 2, 1);
    grid->addWidget(lblNoDict, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Row 4 holds nothing and takes the spare height, which keeps the rows above it together at
    // the top.
    grid->setRowStretch(4, 1);
    BuildFrame(*this, {.Menu = Menu, .Body = grid, .Side = ButtonColumn({StoreBut, CancelBut, DeleteBut}, {CloseBut})});

    Timer1 = new QTimer(this);
    // The timer runs from here on, also while the window is hidden. Once the view is detached,
    // Dispatch drops the ticks.
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { form_.TimerTick(); }); });
    Timer1->start(model.Timer1.Interval);
    // Only notes the wanted place; the first show applies it. With 15 twips to the pixel a Left of
    // 1500 becomes x = 100; with Left and Top both 0 the window is centred.
    PlaceFromModel();
}

void UserDictFormView::HandleKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape) {
        Dispatch([this] { form_.CloseClick(); });
        return;
    }
    const QString text = event.text();
    // Taken as a whole code point, so a character stored as two UTF-16 units is not split; 0
    // stands for a key without text.
    const char32_t c = text.isEmpty() ? 0 : text.toUcs4().value(0);
    // Only characters from 128 up that have no key code are offered to the form as UTF-8 text. An
    // "a" (97) fails the first test and goes straight to DeliverKey, as does anything typed with
    // Ctrl or Alt.
    if (c >= 128 && UnicodeToKeyCode(c) < 0 && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        bool taken = false;
        Dispatch([&] { taken = form_.TypeLayoutCharacter(text.toStdString()); });
        // A character the form does not take goes on as an ordinary key.
        if (taken) return;
    }
    // Both callbacks run within one Dispatch, so the views are not synced between them.
    Dispatch([&] {
        DeliverKey(
            event, [this](int keyCode, int shift) { form_.WindowKeyDown(keyCode, shift); },
            [this](int charCode) { form_.FieldKeyPress(charCode); });
    });
}

bool UserDictFormView::eventFilter(QObject* watched, QEvent* event) {
    // Focus moved by Sync came from the model and must not be reported back to it.
    if (syncing_) return ModelView::eventFilter(watched, event);
    if ((watched == UIn || watched == XWord) && event->type() == QEvent::FocusIn) {
        const UserDictFocus focus = watched == UIn ? UserDictFocus::Esperanto : UserDictFocus::Translation;
        Dispatch([this, focus] { form_.SetFocus(focus); });
        return false;
    }
    if ((watched == UIn || watched == XWord) && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Left to Qt, which moves the focus; the resulting FocusIn then tells the model. Other
        // keys end in HandleKey and do not reach the box.
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
        HandleKey(*ke);
        return true;
    }
    if (watched == StoreBut && event->type() == QEvent::FocusIn)
        Dispatch([this] {
            // The model is told only of a real change, not when it already stands at Other.
            if (form_.Focus != UserDictFocus::Other) form_.SetFocus(UserDictFocus::Other);
        });
    if (watched == StoreBut && event->type() == QEvent::KeyPress) {
        // Enter in the translation field leads here; Enter again stores the pair.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true for Escape and Enter keeps the button and the window from acting on the
        // same key again.
        if (key == Qt::Key_Escape) {
            Dispatch([this] { form_.CloseClick(); });
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Dispatch([this] { form_.StoreClick(); });
            return true;
        }
    }
    return ModelView::eventFilter(watched, event);
}

void UserDictFormView::Sync() {
    syncing_ = true;
    setWindowTitle(Q(form_.Caption));
    Mirror(form_.Label1, Label1);
    Mirror(form_.TaalLabel, TaalLabel);
    Mirror(form_.Label2, Label2);
    Mirror(form_.txtEntries, txtEntries);
    Mirror(form_.lblNoDict, lblNoDict);
    Mirror(form_.StoreBut, StoreBut);
    Mirror(form_.CancelBut, CancelBut);
    Mirror(form_.DeleteBut, DeleteBut);
    Mirror(form_.CloseBut, CloseBut);
    Mirror(form_.mnuCreate, mnuCreate);
    Mirror(form_.mnuErase, mnuErase);
    Mirror(form_.mnuPurge, mnuPurge);
    Mirror(form_.mnuExport, mnuExport);
    Mirror(form_.mnuImport, mnuImport);
    // Enabled states come before the focus, since a disabled widget cannot receive it: a field
    // enabled and focused by the same handler would otherwise be missed.
    UIn->setEnabled(form_.UIn.Enabled);
    XWord->setEnabled(form_.XWord.Enabled);
    // The focus follows the model: back to the Esperanto field after a store or an unknown
    // word, to "Store" after Enter in the translation field.
    if (isActiveWindow() || isVisible()) {
        if (form_.Focus == UserDictFocus::Esperanto && !UIn->hasFocus() && UIn->isEnabled())
            UIn->setFocus(Qt::OtherFocusReason);
        else if (form_.Focus == UserDictFocus::Translation && !XWord->hasFocus())
            XWord->setFocus(Qt::OtherFocusReason);
        else if (form_.Focus == UserDictFocus::Other && (UIn->hasFocus() || XWord->hasFocus()))
            StoreBut->setFocus(Qt::OtherFocusReason);
    }
    // The boxes draw from the model's pictures, and Qt cannot tell when those change, so a repaint
    // is requested on each Sync.
    UIn->update();
    XWord->update();
    syncing_ = false;
}

UserDictExportView::UserDictExportView(frmUserDictExport& model, QtWindowHost& host)
    : ModelView(model, host), export_(model) {
    CharSets = new QListWidget(this);
    CharSets->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(CharSets, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row numbers are passed on unchanged; Qt reports -1 when no row is current.
        if (!syncing_) Dispatch([this, row] { export_.CharSets.ListIndex = row; });
    });
    Label1 = new QLabel(this);
    auto* frame = new QGroupBox(Q(model.Frame1.Caption), this);
    // Sharing one parent makes the two buttons exclude each other.
    optText = new QRadioButton(frame);
    optImp = new QRadioButton(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(optText);
    frameLayout->addWidget(optImp);
    connect(optText, &QRadioButton::toggled, this, [this](bool on) {
        // A switch toggles both buttons, one off and one on; testing "on" yields a single click
        // for the model.
        if (on && !syncing_) Dispatch([this] { export_.optTextClick(); });
    });
    connect(optImp, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !syncing_) Dispatch([this] { export_.optImpClick(); });
    });
    btnExport = new QPushButton(this);
    btnClose = new QPushButton(this);
    connect(btnExport, &QPushButton::clicked, this, [this] { Dispatch([this] { export_.btnExportClick(); }); });
    connect(btnClose, &QPushButton::clicked, this, [this] { Dispatch([this] { export_.btnCloseClick(); }); });
    BuildFrame(*this, {.Body = Column({Label1, {CharSets, 1}, frame}), .Side = ButtonColumn({btnExport}, {btnClose})});
    // A starting size only: the first show replaces it when the model has both a Width and a
    // Height.
    resize(420, 360);
    PlaceFromModel();
}

void UserDictExportView::Sync() {
    syncing_ = true;
    setWindowTitle(Q(export_.Caption));
    Mirror(export_.CharSets, CharSets);
    Mirror(export_.Label1, Label1);
    optText->setText(Q(export_.optText.Caption));
    optImp->setText(Q(export_.optImp.Caption));
    // Qt refuses to uncheck the checked button of an exclusive pair. On a change from text to the
    // other option this call does nothing, and checking optImp below clears optText.
    optText->setChecked(export_.optText.Value);
    optImp->setChecked(export_.optImp.Value);
    Mirror(export_.btnExport, btnExport);
    Mirror(export_.btnClose, btnClose);
    syncing_ = false;
}

} // namespace wendra::qt
