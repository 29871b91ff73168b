#include "qt/dict_win_view.h"

#include "app/program.h"
#include "lookup/dict_win.h"
#include "qt/frame_layout.h"
#include "qt/key_translation.h"
#include "qt/picture_accessible.h"
#include "qt/picture_box.h"
#include "qt/widgets.h"
#include "script/key_codes.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace wendra::qt {

namespace {

// The result page's least width; the pixels above its first result's headword line, and from
// there to the middle of the result's translation line.
constexpr int kPageMinimumWidth = 400;
constexpr int kPageTopPixels = 11;
constexpr int kTranslationMiddlePixels = 52;

} // namespace

DictWinView::DictWinView(DictWin& model, QtWindowHost& host)
    : ModelView(model, host), dict_(model), mirroredFocus_(DictFocus::None) {
    const int twips = host.Prog().PixelSize;
    Menu = new QMenuBar(this);
    QMenu* script = Menu->addMenu(Q(model.Schrift.Caption));
    InvSchrift = script->addMenu(Q(model.InvSchrift.Menu.Caption));
    UitvSchrift = script->addMenu(Q(model.UitvSchrift.Menu.Caption));
    for (int s : DictWin::InputItemOrder()) {
        InputItems[static_cast<std::size_t>(s)] = InvSchrift->addAction(DictWin::ScriptItemCaption(s));
        InputItems[static_cast<std::size_t>(s)]->setCheckable(true);
    }
    for (int s : DictWin::OutputItemOrder()) {
        QAction* a = UitvSchrift->addAction(DictWin::ScriptItemCaption(s));
        a->setCheckable(true);
        OutputItems[static_cast<std::size_t>(s)] = a;
        connect(a, &QAction::triggered, this, [this, s] { Dispatch([this, s] { dict_.ChooseOutputScript(s); }); });
    }
    PasteMen = Menu->addAction(Q(model.PasteMen.Caption));
    // Ctrl with a letter is an accent key in the field, so paste and copy take the other keys
    // people know: Shift+Insert and Ctrl+Shift+V, Ctrl+Insert and Ctrl+Shift+C.
    PasteMen->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)});
    PasteMen->setShortcutContext(Qt::WindowShortcut);
    connect(PasteMen, &QAction::triggered, this, [this] { Dispatch([this] { dict_.PasteText(); }); });
    CopyMen = Menu->addAction(Q(model.CopyMen.Caption));
    CopyMen->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    CopyMen->setShortcutContext(Qt::WindowShortcut);
    addAction(CopyMen);
    connect(CopyMen, &QAction::triggered, this, [this] { Dispatch([this] { dict_.CopyResults(); }); });
    SavePicture = script->addAction(Q(model.SavePicture.Caption));
    connect(SavePicture, &QAction::triggered, this, [this] { Dispatch([this] { dict_.SaveInputImage(); }); });
    PageMenu = new QMenu(this);
    PageMenu->addAction(CopyMen);

    VTaalInv = new PictureBox(&model.VTaalInv.Pic, twips, this);
    VTaalInv->setFocusPolicy(Qt::StrongFocus);
    VTaalInv->installEventFilter(this);
    // An input method's text: letters the Western code page lacks as themselves, the others
    // through the program's keyboard map, as if typed.
    VTaalInv->AcceptInputMethod([this](const QString& text) {
        Dispatch([this, text] {
            for (char32_t c : text.toUcs4()) {
                const int code = UnicodeToKeyCode(c);
                if (code >= 32) {
                    dict_.FieldKeyPress(code);
                } else {
                    std::string utf8;
                    AppendUtf8(utf8, c);
                    dict_.TypeLayoutCharacter(utf8);
                }
            }
        });
    });
    VTaalInv->Pressed = [this](int, int) { Dispatch([this] { dict_.ClickInputField(); }); };
    SetAccessibleText(VTaalInv, {.Role = QAccessible::EditableText,
                                 .Name = "Word",
                                 .Text = [this] { return Q(dict_.FieldText()); },
                                 .Caret = [this] { return dict_.FieldCaret(); }});
    NTaalDisp = new PictureBox(&model.NTaalDisp.Pic, twips, this);
    NTaalDisp->Pressed = [this](int x, int y) { Dispatch([this, x, y] { dict_.ResultPagePressed(x, y); }); };
    NTaalDisp->Moved = [this](int x, int y) { Dispatch([this, x, y] { dict_.ResultPageMoved(x, y); }); };
    NTaalDisp->Left = [this] { Dispatch([this] { dict_.HideRemark(); }); };
    // The page takes the room the window gives it: at least two results, more when there is
    // room for them.
    NTaalDisp->FollowSize(kPageMinimumWidth, 2 * DictWin::kSlotPixels + kPageTopPixels, [this](int w, int h) {
        Dispatch([this, w, h] { dict_.ResizeResultPage(w, h); });
        PlaceExcludes();
    });
    NTaalDisp->ContextMenu = [this](const QPoint& at) { PageMenu->popup(at); };
    SetAccessibleText(NTaalDisp, {.Role = QAccessible::StaticText,
                                  .Name = "Results",
                                  .Text = [this] { return Q(dict_.PageText()).trimmed(); },
                                  .Caret = nullptr});

    EnterWord = new QPushButton(this);
    NewWord = new QPushButton(this);
    NewVocPage = new QPushButton(this);
    BrowseBut = new QPushButton(this);
    CloseDictionary = new QPushButton(this);
    SelPra = new QPushButton(this);
    AddWord = new QPushButton(this);
    DelWord = new QPushButton(this);
    for (QPushButton* b : {EnterWord, NewWord, NewVocPage, BrowseBut, CloseDictionary, SelPra, AddWord, DelWord}) {
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
    }
    connect(EnterWord, &QPushButton::clicked, this, [this] { Dispatch([this] { dict_.LookUpWord(); }); });
    connect(NewWord, &QPushButton::clicked, this, [this] { Dispatch([this] { dict_.NewWordClick(); }); });
    connect(NewVocPage, &QPushButton::clicked, this, [this] { Dispatch([this] { dict_.ShowNextPage(); }); });
    connect(BrowseBut, &QPushButton::clicked, this, [this] { Dispatch([this] { dict_.OpenBrowser(); }); });
    connect(CloseDictionary, &QPushButton::clicked, this,
            [this] { Dispatch([this] { Host().Prog().Windows.Unload(WindowKind::DictWin); }); });
    connect(SelPra, &QPushButton::clicked, this, [this] { Dispatch([this] { dict_.OpenPracticeFile(); }); });
    connect(AddWord, &QPushButton::clicked, this, [this] { Dispatch([this] { dict_.AddToPracticeFile(); }); });
    connect(DelWord, &QPushButton::clicked, this, [this] { Dispatch([this] { dict_.DeleteFromPracticeFile(); }); });
    ExcludeColumn = new QWidget(this);
    int excludeWidth = 0;
    for (int i = 0; i < DictWin::kMaxPageSlots; ++i) {
        auto* box = new QCheckBox(Q(model.Exclude[static_cast<std::size_t>(i)].Caption), ExcludeColumn);
        box->hide();
        excludeWidth = std::max(excludeWidth, box->sizeHint().width());
        Exclude[static_cast<std::size_t>(i)] = box;
        connect(box, &QCheckBox::toggled, this,
                [this, i](bool on) { Dispatch([this, i, on] { dict_.ToggleExclude(i, on); }); });
    }
    // The column keeps its width when the boxes come and go, so that opening a practice file
    // does not widen the window.
    ExcludeColumn->setFixedWidth(excludeWidth);
    NumEntries = new QLabel(this);
    Entries = new QLabel(this);
    CurPFile = new QLabel(this);
    CurrFile = new QLabel(this);
    lblOpm = new QLabel(NTaalDisp);
    // A remark shows as a tooltip does, in the palette's tooltip colours.
    lblOpm->setAutoFillBackground(true);
    lblOpm->setBackgroundRole(QPalette::ToolTipBase);
    lblOpm->setForegroundRole(QPalette::ToolTipText);
    lblOpm->setFrameShape(QFrame::Box);
    lblOpm->setMargin(1);
    lblOpm->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(VTaalInv);
    top->addStretch(1);
    auto* page = new QHBoxLayout;
    page->addWidget(NTaalDisp, 1);
    page->addWidget(ExcludeColumn);
    auto* practice = new QGridLayout;
    practice->addWidget(SelPra, 0, 0);
    practice->addWidget(AddWord, 0, 1);
    practice->addWidget(DelWord, 0, 2);
    practice->addWidget(CurPFile, 1, 0);
    practice->addWidget(CurrFile, 1, 1, 1, 2);
    practice->addWidget(NumEntries, 2, 0);
    practice->addWidget(Entries, 2, 1);
    BuildFrame(*this, {.Menu = Menu,
                       .Head = top,
                       .Body = Column({{page, 1}, practice}),
                       .Side = ButtonColumn({EnterWord, NewWord, NewVocPage, BrowseBut, CloseDictionary})});

    // The caret blinks as any other event runs: through Dispatch, which mirrors the views again.
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { dict_.TimerTick(); }); });
    Timer1->start(model.Timer1.Interval);
    installEventFilter(this);
    PlaceFromModel();
}

void DictWinView::HandleKey(const QKeyEvent& event) {
    bool fieldHasFocus = VTaalInv->hasFocus();
    if (fieldHasFocus && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        std::optional<DictWin::CaretMove> move;
        switch (event.key()) {
        case Qt::Key_Left: move = DictWin::CaretMove::Left; break;
        case Qt::Key_Right: move = DictWin::CaretMove::Right; break;
        case Qt::Key_Home: move = DictWin::CaretMove::Home; break;
        case Qt::Key_End: move = DictWin::CaretMove::End; break;
        case Qt::Key_Delete: Dispatch([this] { dict_.DeleteAtCaret(); }); return;
        default: break;
        }
        if (move) {
            Dispatch([this, move] { dict_.MoveCaret(*move); });
            return;
        }
    }
    // A letter of the desktop's layout that the Western code page lacks (ĉ, в) is that letter.
    const QString text = event.text();
    const char32_t c = text.isEmpty() ? 0 : text.toUcs4().value(0);
    if (fieldHasFocus && c >= 128 && UnicodeToKeyCode(c) < 0 &&
        !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        bool taken = false;
        Dispatch([&] { taken = dict_.TypeLayoutCharacter(text.toStdString()); });
        if (taken) return;
    }
    Dispatch([&] {
        DeliverKey(
            event, [this](int keyCode, int shift) { dict_.WindowKeyDown(keyCode, shift); },
            [this, fieldHasFocus](int charCode) {
                // Enter went to the lookup at its key-down; other characters reach the field
                // only while it has the focus.
                if (fieldHasFocus && charCode != 13) dict_.FieldKeyPress(charCode);
            });
    });
}

bool DictWinView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == VTaalInv && event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            Dispatch([this] { dict_.ReenterField(); });
        else if (reason != Qt::ActiveWindowFocusReason || dict_.Focus == DictFocus::Input)
            Dispatch([this] { dict_.SetFocus(DictFocus::Input); });
    } else if (watched == VTaalInv && event->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(event);
        if (fe->reason() != Qt::ActiveWindowFocusReason && fe->reason() != Qt::PopupFocusReason)
            Dispatch([this] {
                if (dict_.Focus == DictFocus::Input) dict_.SetFocus(DictFocus::Other);
            });
    } else if (event->type() == QEvent::KeyPress && (watched == VTaalInv || watched == this)) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
        if (WindowCommandKey(*ke)) return true;
        HandleKey(*ke);
        return true;
    } else if (event->type() == QEvent::Shortcut && qobject_cast<QPushButton*>(watched)) {
        // An Alt accelerator presses its button at once, not after the button's click animation,
        // so that a key typed right after Alt+W already goes to the new word.
        auto* button = static_cast<QPushButton*>(watched);
        if (button->isEnabled()) button->click();
        return true;
    } else if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched)) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (WindowCommandKey(*ke)) return true;
        // A letter typed on a button (the focus rests on "New word" after a lookup) starts a
        // new word in the field; Space and Enter still press the button.
        const QString text = ke->text();
        const bool typing = !text.isEmpty() && text.at(0).isPrint() && text.at(0) != ' ' &&
                            !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!typing) return false;
        VTaalInv->setFocus(Qt::OtherFocusReason);
        HandleKey(*ke);
        return true;
    }
    return ModelView::eventFilter(watched, event);
}

void DictWinView::changeEvent(QEvent* event) {
    // Qt sends this event both when the window becomes active and when it stops being so;
    // isActiveWindow picks out the first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Dispatch([this] { dict_.Activate(); });
    ModelView::changeEvent(event);
}

bool DictWinView::WindowCommandKey(const QKeyEvent& event) {
    const auto mods = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (CloseByEscape(event)) return true;
    switch (event.key()) {
    case Qt::Key_F1:
        if (mods) return false;
        Dispatch([this] { dict_.ShowHelp(); });
        return true;
    case Qt::Key_PageDown:
        Dispatch([this] {
            if (dict_.NewVocPage.Enabled) dict_.ShowNextPage();
        });
        return true;
    case Qt::Key_PageUp: Dispatch([this] { dict_.ShowPreviousPage(); }); return true;
    case Qt::Key_Left:
        if (mods != Qt::AltModifier) return false;
        Dispatch([this] { dict_.HistoryBack(); });
        return true;
    case Qt::Key_Right:
        if (mods != Qt::AltModifier) return false;
        Dispatch([this] { dict_.HistoryForward(); });
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3: {
        // Alt+1 .. Alt+3 open the entry of the headword of the page's first, second or third result.
        if (mods != Qt::AltModifier) return false;
        const int line = event.key() - Qt::Key_1;
        Dispatch([this, line] { dict_.OpenResultEntry(line); });
        return true;
    }
    default: return false;
    }
}

void DictWinView::hideEvent(QHideEvent* event) {
    // Shown again, the window takes the model's focus again.
    mirroredFocus_ = DictFocus::None;
    ModelView::hideEvent(event);
}

void DictWinView::MirrorFocus() {
    // The model's focus is applied when it changes, not at every sync: the user may move the
    // focus among the buttons without the model knowing, and the caret tick syncs the views
    // several times a second.
    if (!isVisible() || dict_.Focus == mirroredFocus_) return;
    // Noted before setFocus is called, since that sends focus events at once and their Dispatch
    // mirrors the views again. The nested call then finds the two equal and returns instead of
    // starting over. While the window is hidden nothing is noted, so the focus is applied once it
    // shows.
    mirroredFocus_ = dict_.Focus;
    if (dict_.Focus == DictFocus::Input && !VTaalInv->hasFocus()) VTaalInv->setFocus();
    if (dict_.Focus == DictFocus::NewWord && !NewWord->hasFocus()) NewWord->setFocus();
}

void DictWinView::PlaceExcludes() {
    // The translation line of result i lies one line below its headword line.
    const double scale = NTaalDisp->Scale();
    for (std::size_t i = 0; i < Exclude.size(); ++i) {
        QCheckBox* box = Exclude[i];
        const int middle = static_cast<int>(
            (kPageTopPixels + static_cast<int>(i) * DictWin::kSlotPixels + kTranslationMiddlePixels) * scale);
        box->move(0, NTaalDisp->y() - ExcludeColumn->y() + middle - box->sizeHint().height() / 2);
        box->resize(box->sizeHint());
    }
}

void DictWinView::Sync() {
    setWindowTitle(Q(dict_.Caption));
    InvSchrift->setTitle(Q(dict_.InvSchrift.Menu.Caption));
    UitvSchrift->setTitle(Q(dict_.UitvSchrift.Menu.Caption));
    for (int s = 1; s <= 11; ++s) {
        auto i = static_cast<std::size_t>(s);
        if (InputItems[i]) Mirror(dict_.InvSchrift.Items[i], InputItems[i]);
        if (OutputItems[i]) Mirror(dict_.UitvSchrift.Items[i], OutputItems[i]);
    }
    Mirror(dict_.EnterWord, EnterWord);
    Mirror(dict_.NewWord, NewWord);
    Mirror(dict_.NewVocPage, NewVocPage);
    Mirror(dict_.BrowseBut, BrowseBut);
    Mirror(dict_.CloseDictionary, CloseDictionary);
    Mirror(dict_.SelPra, SelPra);
    Mirror(dict_.AddWord, AddWord);
    Mirror(dict_.DelWord, DelWord);
    for (std::size_t i = 0; i < Exclude.size(); ++i) {
        QSignalBlocker block(Exclude[i]);
        Exclude[i]->setText(Q(dict_.Exclude[i].Caption));
        Exclude[i]->setVisible(dict_.Exclude[i].Visible);
        Exclude[i]->setChecked(dict_.Exclude[i].Value);
    }
    PlaceExcludes();
    Mirror(dict_.NumEntries, NumEntries);
    Mirror(dict_.Entries, Entries);
    Mirror(dict_.CurPFile, CurPFile);
    Mirror(dict_.CurrFile, CurrFile);
    const int px = TwipsPerPixel();
    lblOpm->setText(Q(dict_.lblOpm.Caption));
    lblOpm->adjustSize();
    lblOpm->resize(static_cast<int>(lblOpm->width() * 1.2), lblOpm->height());
    lblOpm->move(dict_.RemarkLeft / px, dict_.RemarkTop / px);
    lblOpm->setVisible(dict_.lblOpm.Visible);
    Mirror(dict_.CopyMen, CopyMen);
    Mirror(dict_.SavePicture, SavePicture);
    NTaalDisp->FitToPicture();
    VTaalInv->update();
    NTaalDisp->update();
    AccessibleTextChanged(VTaalInv);
    AccessibleTextChanged(NTaalDisp);
    setCursor(dict_.CurrentPointer == Pointer::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    MirrorFocus();
}

} // namespace wendra::qt
