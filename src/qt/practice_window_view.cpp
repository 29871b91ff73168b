/*
 * Connects the model of the word test to its window. Widget signals go through Dispatch into the
 * model, and Sync copies the model's state back onto the widgets. The answer is not typed into an
 * edit field: an event filter on the answer box and on the window passes key presses to the model,
 * whose picture the box then shows. A timer drives the model's TimerTick, and MirrorFocus moves
 * the keyboard focus when the model asks for another place.
 */
#include "qt/practice_window_view.h"

#include "app/program.h"
#include "practice/practice_window.h"
#include "qt/frame_layout.h"
#include "qt/key_translation.h"
#include "qt/picture_accessible.h"
#include "qt/picture_box.h"
#include "qt/widgets.h"
#include "script/key_codes.h"
#include "script/unicode_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace wendra::qt {

namespace {

// Needs no signal blocker, because the radio buttons are connected by clicked, which setChecked
// does not emit. Qt ignores setChecked(false) on the checked button of an exclusive group; the
// choice moves when its partner is set to true, so both buttons of a pair have to be mirrored.
void MirrorOption(const OptionButton& o, QRadioButton* w) {
    w->setText(Q(o.Caption));
    w->setEnabled(o.Enabled);
    w->setVisible(o.Visible);
    if (w->isChecked() != o.Value) w->setChecked(o.Value);
}

// A check box of the model drawn with the caption of its label.
void MirrorCheck(const CheckBox& box, const Label& label, QCheckBox* w) {
    // These boxes are connected by toggled, which setChecked does emit. Without the blocker,
    // mirroring a new value would be dispatched to the model as if the user had clicked.
    QSignalBlocker block(w);
    // A label without a caption leaves the box its own. Sync passes Label{} for boxes that have no
    // separate label, and such a box can only show if a default label counts as visible.
    w->setText(Q(label.Caption.empty() ? box.Caption : label.Caption));
    w->setEnabled(box.Enabled);
    w->setVisible(box.Visible && label.Visible);
    w->setChecked(box.Value);
}

void MirrorText(const TextBox& t, QLineEdit* w) {
    // The text being typed stays until the field is left.
    if (!w->hasFocus() && w->text() != Q(t.Text)) w->setText(Q(t.Text));
    w->setEnabled(t.Enabled);
    w->setVisible(t.Visible);
}

} // namespace

// Creates the widgets row by row, connects each to the model and hands the rows to BuildFrame. The
// remembered focus starts at None, so the first focus the model asks for is seen as a change.
WordTestView::WordTestView(WordTest& model, QtWindowHost& host)
    : ModelView(model, host), test_(model), mirroredFocus_(TestFocus::None) {
    const int twips = TwipsPerPixel();
    Frame1 = new QGroupBox(this);
    SDict = new QRadioButton(Frame1);
    SPrac = new QRadioButton(Frame1);
    SelPra = new QPushButton(Frame1);
    SourceL = new QLabel(Frame1);
    Source = new QLabel(Frame1);
    auto* sourceGroup = new QButtonGroup(this);
    sourceGroup->addButton(SDict);
    sourceGroup->addButton(SPrac);
    auto* frame = new QGridLayout(Frame1);
    frame->setContentsMargins(6, 2, 6, 2);
    frame->setVerticalSpacing(2);
    frame->addWidget(SDict, 0, 0);
    frame->addWidget(SPrac, 0, 1);
    frame->addWidget(SelPra, 0, 2);
    frame->addWidget(SourceL, 1, 0);
    frame->addWidget(Source, 1, 1, 1, 2);
    connect(SDict, &QRadioButton::clicked, this, [this] { Dispatch([this] { test_.ChooseDictionary(); }); });
    connect(SPrac, &QRadioButton::clicked, this, [this] { Dispatch([this] { test_.ChoosePracticeSource(); }); });
    connect(SelPra, &QPushButton::clicked, this, [this] { Dispatch([this] { test_.SelectFile(); }); });

    VanafWoord = new QLabel(this);
    VWoord = new QLineEdit(this);
    TotEnMetWoord = new QLabel(this);
    TMWoord = new QLineEdit(this);
    Label2 = new QLabel(this);
    CurrWord = new QLabel(this);
    for (QLineEdit* e : {VWoord, TMWoord}) e->setMaximumWidth(80);
    // editingFinished comes on Enter as well as when the field is left, so the word is checked
    // either way. If the model refuses it, the focus returns to the field, and since MirrorText
    // skips a focused field, the typed text stays there to be corrected.
    connect(VWoord, &QLineEdit::editingFinished, this, [this] {
        Dispatch([this] {
            if (!test_.SetFromWord(VWoord->text().toStdString())) VWoord->setFocus();
        });
    });
    // The end of the range follows the same rule as its start.
    connect(TMWoord, &QLineEdit::editingFinished, this, [this] {
        Dispatch([this] {
            if (!test_.SetToWord(TMWoord->text().toStdString())) TMWoord->setFocus();
        });
    });
    // The window fits a screen of 640 by 400 pixels (800 by 1280 at a scale factor of 2): the
    // range, the order and the options take one or two rows each.
    auto* range = new QHBoxLayout;
    range->addWidget(VanafWoord);
    range->addWidget(VWoord);
    range->addSpacing(8);
    range->addWidget(TotEnMetWoord);
    range->addWidget(TMWoord);
    range->addSpacing(8);
    range->addWidget(Label2);
    range->addWidget(CurrWord);
    range->addStretch(1);

    RandomWord = new QCheckBox(this);
    // The new state is passed along, so the model is told the value and need not flip its own.
    connect(RandomWord, &QCheckBox::toggled, this,
            [this](bool on) { Dispatch([this, on] { test_.ToggleRandom(on); }); });
    AllWords = new QRadioButton(this);
    ErrWords = new QRadioButton(this);
    // The group ties these two buttons to each other; without one, radio buttons exclude all their
    // siblings under the same parent.
    auto* errorGroup = new QButtonGroup(this);
    errorGroup->addButton(AllWords);
    errorGroup->addButton(ErrWords);
    connect(AllWords, &QRadioButton::clicked, this, [this] { Dispatch([this] { test_.ChooseAllWords(); }); });
    connect(ErrWords, &QRadioButton::clicked, this, [this] { Dispatch([this] { test_.ChooseOnlyErrors(); }); });
    WisFouten = new QPushButton(this);
    InitPoint = new QPushButton(this);
    connect(WisFouten, &QPushButton::clicked, this, [this] { Dispatch([this] { test_.EraseErrorsClick(); }); });
    connect(InitPoint, &QPushButton::clicked, this, [this] { Dispatch([this] { test_.ResetScore(); }); });
    auto* order = new QHBoxLayout;
    order->addWidget(RandomWord);
    order->addSpacing(8);
    order->addWidget(AllWords);
    order->addWidget(ErrWords);
    order->addStretch(1);

    EspDispEnab = new QCheckBox(this);
    VTaalDispEnab = new QCheckBox(this);
    VTaalReq = new QCheckBox(this);
    AutoCorrect = new QCheckBox(this);
    // Pairs each widget with a pointer to the model's member, so that one loop can connect them
    // all. EspDispEnab, for example, leads to SetOption(test_.EspDispEnab, on).
    const std::pair<QCheckBox*, CheckBox WordTest::*> checks[] = {{EspDispEnab, &WordTest::EspDispEnab},
                                                                  {VTaalDispEnab, &WordTest::VTaalDispEnab},
                                                                  {VTaalReq, &WordTest::VTaalReq},
                                                                  {AutoCorrect, &WordTest::AutoCorrect}};
    for (auto [widget, member] : checks) {
        // The member pointer is captured by value, because the array is gone once the constructor
        // has returned.
        connect(widget, &QCheckBox::toggled, this,
                [this, member](bool on) { Dispatch([this, member, on] { test_.SetOption(test_.*member, on); }); });
    }
    auto* options = new QGridLayout;
    options->setVerticalSpacing(2);
    options->addWidget(EspDispEnab, 0, 0);
    options->addWidget(VTaalDispEnab, 0, 1);
    options->addWidget(VTaalReq, 1, 1);
    options->addWidget(AutoCorrect, 1, 0);

    // Has to come before BuildFrame, which takes the three boxes as rows of its body.
    MakeQuestionBoxes(model, twips);

    Label3 = new QLabel(this);
    WType = new QLabel(this);
    WAantal = new QLabel(this);
    VWords = new QLabel(this);
    FoutLab = new QLabel(this);
    AantalFouten = new QLabel(this);
    ScoringsPerc = new QLabel(this);
    ScoreVeld = new QLabel(this);
    // Room for the longest part of speech, so that the row does not move with each word.
    WType->setMinimumWidth(WType->fontMetrics().horizontalAdvance("interrogative pronoun"));
    auto* counts = new QHBoxLayout;
    for (QLabel* l : {Label3, WType}) counts->addWidget(l);
    counts->addStretch(1);
    for (QLabel* l : {WAantal, VWords, FoutLab, AantalFouten, ScoringsPerc, ScoreVeld}) counts->addWidget(l);

    NewWord = new QPushButton(this);
    BreakGen = new QPushButton(this);
    SluitTestForm = new QPushButton(this);
    // Lets eventFilter see Enter while this button has the focus.
    NewWord->installEventFilter(this);
    connect(NewWord, &QPushButton::clicked, this, [this] { Dispatch([this] { test_.NextQuestion(); }); });
    connect(BreakGen, &QPushButton::clicked, this, [this] { Dispatch([this] { test_.BreakClick(); }); });
    connect(SluitTestForm, &QPushButton::clicked, this, [this] { Dispatch([this] { test_.CloseClick(); }); });

    BuildFrame(*this, {.Body = Column({Frame1, range, order, options, EDisp, VTaalDisp, AnsPict, counts}),
                       .Side = ButtonColumn({NewWord, BreakGen, WisFouten, InitPoint}, {SluitTestForm})});

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { test_.TimerTick(); }); });
    // The interval is in milliseconds and is read from the model once, here.
    Timer1->start(model.Timer1.Interval);
    // A key press that the focused child ignores moves up to its parent, so the filter on the
    // window also catches keys typed while some other widget has the focus.
    installEventFilter(this);
    PlaceFromModel();
}

// The boxes of the question (the Esperanto word, its translations) and of the answer.
void WordTestView::MakeQuestionBoxes(WordTest& model, int twips) {
    // The boxes point straight at the pictures in the model, which must stay valid as long as the
    // boxes can paint.
    EDisp = new PictureBox(&model.EDisp.Pic, twips, this);
    VTaalDisp = new PictureBox(&model.VTaalDisp.Pic, twips, this);
    AnsPict = new PictureBox(&model.AnsPict.Pic, twips, this);
    // The question as a screen reader reads it: the words the boxes show, nothing while blank.
    auto shown = [this](const PictureBox* box, const wendra::PictureBox& pic, const CharText& text) {
        // The callback holds references to the model's picture and text, not copies, so each query
        // reads what the model contains at that moment.
        SetAccessibleText(const_cast<PictureBox*>(box), {.Role = QAccessible::StaticText,
                                                         .Name = box == EDisp ? "Esperanto word" : "Translations",
                                                         .Text =
                                                             [this, &pic, &text] {
                                                                 // The model's text may be set while its box is
                                                                 // blank. Reading it out then would give away a word
                                                                 // that the screen does not show.
                                                                 if (pic.Pic.IsBlank()) return QString();
                                                                 // Trailing separators are dropped, so "dog; cat;;"
                                                                 // is read as "dog; cat".
                                                                 QString t =
                                                                     Q(Utf8Of(Host().Prog().Script, text)).trimmed();
                                                                 while (t.endsWith(';')) t.chop(1);
                                                                 return t;
                                                             },
                                                         .Caret = nullptr});
    };
    shown(EDisp, model.EDisp, model.EspWord);
    shown(VTaalDisp, model.VTaalDisp, model.SourceTrans);
    // The answer box takes the focus from the window, not from a click: a click shows the
    // solution.
    AnsPict->setFocusPolicy(Qt::NoFocus);
    // The policy keeps clicks and Tab from giving the box the focus, but setFocus in MirrorFocus
    // still can, and then this filter receives its keys.
    AnsPict->installEventFilter(this);
    // The position is ignored: a left click anywhere in the box counts.
    AnsPict->Pressed = [this](int, int) { Dispatch([this] { test_.ClickAnswer(); }); };
    AnsPict->AcceptInputMethod([this](const QString& text) {
        Dispatch([this, text] {
            // An input method may commit several characters at once. Going by code points keeps a
            // character outside the basic plane whole, where QChar would split it into two
            // surrogates.
            for (char32_t c : text.toUcs4()) {
                const int code = UnicodeToKeyCode(c);
                // Codes from 32 up go the way of typed keys. Lower ones, including a negative code
                // for a character that has no key, are sent as UTF-8 text instead.
                if (code >= 32) {
                    test_.AnswerKeyPress(code);
                } else {
                    std::string utf8;
                    AppendUtf8(utf8, c);
                    test_.TypeLayoutCharacter(utf8);
                }
            }
        });
    });
}

// Offers a character beyond ASCII that has no key code to the model as text first. If the model
// does not take it, or for any other key, DeliverKey passes the event on as a key code or a
// character.
void WordTestView::HandleKey(const QKeyEvent& event) {
    const QString text = event.text();
    // Only the first code point is tested; 0 stands for a key without text, such as an arrow.
    const char32_t c = text.isEmpty() ? 0 : text.toUcs4().value(0);
    // The letter é is 233 and passes the first test, so UnicodeToKeyCode decides its way.
    // Combinations with Ctrl or Alt skip this branch and are handled as keys.
    if (c >= 128 && UnicodeToKeyCode(c) < 0 && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        bool taken = false;
        // The lambda writes to a local variable by reference, so it has to run before Dispatch
        // returns.
        Dispatch([&] { taken = test_.TypeLayoutCharacter(text.toStdString()); });
        if (taken) return;
    }
    Dispatch([&] {
        DeliverKey(
            event, [this](int keyCode, int shift) { test_.WindowKeyDown(keyCode, shift); },
            [this](int charCode) { test_.AnswerKeyPress(charCode); });
    });
}

// Returning true ends the event here, while false lets the watched widget handle it as usual.
bool WordTestView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == AnsPict || watched == this)) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Tab and Backtab are left to Qt, which moves the focus with them.
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
        // Closing by Escape is tried first, and a key used for it does not reach the model. The
        // event is consumed in either case; otherwise a key ignored by the answer box would move
        // up to the window and be handled a second time by this filter.
        if (!CloseByEscape(*ke)) HandleKey(*ke);
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == NewWord) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Return is the key of the main block, Enter that of the numeric keypad.
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            // Consumed afterwards, so that the same key press neither clicks the button as well
            // nor travels on to the window's filter as a typed key.
            Dispatch([this] { test_.NextQuestion(); });
            return true;
        }
    }
    return ModelView::eventFilter(watched, event);
}

// Forgets the focus already set, so that a window shown again receives it anew even if the model's
// Focus has not changed meanwhile.
void WordTestView::hideEvent(QHideEvent* event) {
    mirroredFocus_ = TestFocus::None;
    ModelView::hideEvent(event);
}

// Acts on a change only. If each Sync set the focus, it would be pulled away from a field the user
// has just entered.
void WordTestView::MirrorFocus() {
    // While the window is hidden the request is not recorded, so it is still pending at the first
    // Sync after it is shown.
    if (!isVisible() || test_.Focus == mirroredFocus_) return;
    mirroredFocus_ = test_.Focus;
    if (test_.Focus == TestFocus::Answer) AnsPict->setFocus();
    if (test_.Focus == TestFocus::NextWord) NewWord->setFocus();
}

void WordTestView::Sync() {
    setWindowTitle(Q(test_.Caption));
    Frame1->setTitle(Q(test_.Frame1.Caption));
    MirrorOption(test_.SDict, SDict);
    MirrorOption(test_.SPrac, SPrac);
    Mirror(test_.SelPra, SelPra);
    Mirror(test_.SourceL, SourceL);
    Mirror(test_.Source, Source);
    Mirror(test_.VanafWoord, VanafWoord);
    // Leaves the text alone while the user is in the field, but still updates whether it is
    // enabled and visible.
    MirrorText(test_.VWoord, VWoord);
    Mirror(test_.TotEnMetWoord, TotEnMetWoord);
    MirrorText(test_.TMWoord, TMWoord);
    Mirror(test_.Label2, Label2);
    Mirror(test_.CurrWord, CurrWord);
    MirrorCheck(test_.RandomWord, Label{}, RandomWord);
    MirrorOption(test_.AllWords, AllWords);
    MirrorOption(test_.ErrWords, ErrWords);
    Mirror(test_.WisFouten, WisFouten);
    Mirror(test_.InitPoint, InitPoint);
    // The caption and part of the visibility come from a separate label of the model, here
    // TxtEspVis: the box shows only if both are visible.
    MirrorCheck(test_.EspDispEnab, test_.TxtEspVis, EspDispEnab);
    MirrorCheck(test_.VTaalDispEnab, test_.VTaal, VTaalDispEnab);
    MirrorCheck(test_.VTaalReq, test_.LReq, VTaalReq);
    MirrorCheck(test_.AutoCorrect, Label{}, AutoCorrect);
    Mirror(test_.Label3, Label3);
    Mirror(test_.WType, WType);
    Mirror(test_.WAantal, WAantal);
    Mirror(test_.VWords, VWords);
    Mirror(test_.FoutLab, FoutLab);
    Mirror(test_.AantalFouten, AantalFouten);
    Mirror(test_.ScoringsPerc, ScoringsPerc);
    Mirror(test_.ScoreVeld, ScoreVeld);
    Mirror(test_.NewWord, NewWord);
    Mirror(test_.BreakGen, BreakGen);
    Mirror(test_.SluitTestForm, SluitTestForm);
    // The picture boxes read the model's pictures while painting, so asking for a repaint is
    // enough.
    EDisp->update();
    VTaalDisp->update();
    AnsPict->update();
    // Can be called at every Sync, since it sends nothing when the text is unchanged.
    AccessibleTextChanged(EDisp);
    AccessibleTextChanged(VTaalDisp);
    // Comes last, after the widgets have been enabled or shown, because Qt gives no focus to a
    // disabled widget.
    MirrorFocus();
}

} // namespace wendra::qt
