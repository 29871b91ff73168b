/*
 * Shows a dictionary entry and its flexion table as two Qt windows. In each, the constructor
 * builds the widgets and connects them to calls on a model the view holds by reference, and Sync
 * carries the model's captions and states back to the widgets. The pictures are not carried over:
 * each picture box gets a pointer to the model's own Pic, so Sync only asks for a repaint. User
 * actions that change the model run inside Dispatch, while requests to close go to the host.
 */
#include "qt/entry_views.h"

#include "app/program.h"
#include "entry/entry_forms.h"
#include "entry/flexion_form.h"
#include "qt/frame_layout.h"
#include "qt/picture_accessible.h"
#include "qt/picture_box.h"
#include "qt/widgets.h"
#include "script/unicode_text.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

namespace wendra::qt {

EntryFormView::EntryFormView(EntryForm& model, QtWindowHost& host) : ModelView(model, host), form_(model) {
    const int twips = host.Prog().PixelSize;
    WordBox = new PictureBox(&model.WordBox.Pic, twips, this);
    DefKader = new PictureBox(&model.DefKader.Pic, twips, this);
    // The boxes hold only pictures, so their words are given separately. The callbacks read the
    // model at the time of the call and so follow a change of entry.
    SetAccessibleText(WordBox, {.Role = QAccessible::StaticText,
                                .Name = "Headword",
                                .Text = [this] { return Q(Utf8Of(Host().Prog().Script, form_.Word())); },
                                .Caret = nullptr});
    SetAccessibleText(DefKader, {.Role = QAccessible::StaticText,
                                 .Name = "Description",
                                 .Text = [this] { return Q(form_.DescriptionText()).trimmed(); },
                                 .Caret = nullptr});
    Label2 = new QLabel(this);
    WordType = new QLabel(this);
    Fleksioj = new QPushButton(this);
    connect(Fleksioj, &QPushButton::clicked, this, [this] { Dispatch([this] { form_.OpenFlexion(); }); });
    CopyEntry = new QAction("Cop&y", this);
    CopyEntry->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    // The action sits in no lasting menu; adding it to the window is what makes its shortcuts work
    // there.
    addAction(CopyEntry);
    connect(CopyEntry, &QAction::triggered, this, [this] { Dispatch([this] { form_.CopyEntry(); }); });
    for (PictureBox* box : {WordBox, DefKader}) {
        box->ContextMenu = [this](const QPoint& at) {
            auto* menu = new QMenu(this);
            // popup() returns at once, so the menu must outlive this function; it deletes itself
            // on closing. CopyEntry belongs to the view and stays.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addAction(CopyEntry);
            menu->popup(at);
        };
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    auto* pos = new QHBoxLayout;
    pos->addWidget(Label2);
    pos->addWidget(WordType, 1);
    pos->addWidget(Fleksioj);
    BuildFrame(*this, {.Body = Column({WordBox, line, pos, DefKader})});
    PlaceFromModel();
}

void EntryFormView::changeEvent(QEvent* event) {
    // Qt sends this event on losing activation too; the second test lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Dispatch([this] { form_.Activate(); });
    ModelView::changeEvent(event);
}

void EntryFormView::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window as its frame's close button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Host().CloseRequested(Model());
        return;
    }
    // Enter presses the button that has the focus, the Flexion button after a fill.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Fleksioj->hasFocus() &&
        Fleksioj->isEnabled()) {
        Fleksioj->click();
        return;
    }
    ModelView::keyPressEvent(event);
}

void EntryFormView::Sync() {
    setWindowTitle(Q(form_.Caption));
    Mirror(form_.Label2, Label2);
    Mirror(form_.WordType, WordType);
    Mirror(form_.Fleksioj, Fleksioj);
    WordBox->update();
    DefKader->update();
    AccessibleTextChanged(WordBox);
    AccessibleTextChanged(DefKader);
    // Must follow the mirroring of Fleksioj, since the test reads the widget's own enabled state.
    // For an Esperanto entry the focus stays where it is.
    if (Fleksioj->isEnabled() && form_.Lang() != EntryForm::Language::Esperanto) Fleksioj->setFocus();
}

FlexionView::FlexionView(FlexionForm& model, QtWindowHost& host) : ModelView(model, host), flex_(model) {
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    Paradigmas = new PictureBox(&model.Surface().Pic, host.Prog().PixelSize);
    // A tall table scrolls on a small screen instead of pushing the window past its edge.
    auto* scroller = new QScrollArea(this);
    scroller->setWidget(Paradigmas);
    scroller->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroller->setFrameShape(QFrame::NoFrame);
    // A table of 600 by 900 pixels lets the window shrink until 300 by 300 of it is in view.
    scroller->setMinimumSize(Paradigmas->width() / 2, Paradigmas->height() / 3);
    ItemDescr = new QLabel(this);
    Paradigmas->Moved = [this](int, int y) { Dispatch([this, y] { flex_.PointerMoved(y); }); };
    CloseButton = new QPushButton("&Close", this);
    connect(CloseButton, &QPushButton::clicked, this, [this] { Host().CloseRequested(Model()); });
    auto* copy = new QAction("Cop&y", this);
    copy->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert),
                        QKeySequence(Qt::CTRL | Qt::Key_C)});
    addAction(copy);
    connect(copy, &QAction::triggered, this, [this] { Dispatch([this] { flex_.CopyTable(); }); });
    // The action is captured by value, as the local pointer is gone when the menu opens.
    Paradigmas->ContextMenu = [this, copy](const QPoint& at) {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(copy);
        menu->popup(at);
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ItemDescr, 1);
    buttons->addWidget(CloseButton);
    BuildFrame(*this, {.Body = Column({{scroller, 1}, buttons})});
    // Runs after BuildFrame, as the size hint comes from the layout. The larger value wins in each
    // direction: a hint of 500 by 480 with a table of 600 by 400 opens at 624 by 480.
    resize(sizeHint().expandedTo(Paradigmas->size() + QSize(24, 60)));
    PlaceFromModel();
}

void FlexionView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Host().CloseRequested(Model());
        return;
    }
    ModelView::keyPressEvent(event);
}

void FlexionView::Sync() {
    setWindowTitle(Q(flex_.Caption));
    Mirror(flex_.ItemDescr, ItemDescr);
    // Only queues a repaint, so several syncs in a row can end in one painting.
    Paradigmas->update();
}

} // namespace wendra::qt
