/*
 * Shows the browse window and its font dialog as Qt widgets over the models DictBrowse and Fonts.
 * Clicks, timer ticks and typing reach the models inside Dispatch, while the choices in the font
 * dialog's lists and check boxes are written straight into its model. Sync is the way back: it
 * copies captions, page text, fonts and choices to the widgets, and leaves the page and the fonts
 * alone when they have not changed. Key presses in the browse window pass through one event
 * filter, which offers the page keys and Esc to the model first and treats other keys as typing
 * only when they come from WBegin.
 */
#include "qt/dict_browse_view.h"

#include "app/program.h"
#include "browse/dict_browse.h"
#include "browse/fonts.h"
#include "qt/frame_layout.h"
#include "qt/key_translation.h"
#include "qt/picture_box.h"
#include "qt/widgets.h"
#include "script/key_codes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace wendra::qt {

namespace {
constexpr int kButtonsPerRow = 13;
}

// An empty name keeps the family of the base font and a size of 0 or less keeps its size. Bold and
// italic are set either way, so a bold base becomes regular when the setting is not bold.
QFont FontOf(const FontSetting& setting, const QFont& base) {
    QFont font = base;
    if (!setting.Name.empty()) font.setFamily(Q(setting.Name));
    font.setBold(setting.Bold);
    font.setItalic(setting.Italic);
    if (setting.Size > 0) font.setPointSizeF(setting.Size);
    return font;
}

DictBrowseView::DictBrowseView(DictBrowse& model, QtWindowHost& host) : ModelView(model, host), browse_(model) {
    Menu = new QMenuBar(this);
    CopyMen = Menu->addAction(Q(model.CopyMen.Caption));
    FontMen = Menu->addMenu(Q(model.FontMen.Caption));
    ListBoxSettings = FontMen->addAction(Q(model.ListBoxSettings.Caption));
    KeyButtonSettings = FontMen->addAction(Q(model.KeyButtonSettings.Caption));
    SaveSettings = FontMen->addAction(Q(model.SaveSettings.Caption));
    connect(CopyMen, &QAction::triggered, this, [this] {
        // Qt separates the lines of a selection with U+2029; the model gets CR LF instead, so two
        // selected lines "a" and "b" arrive as "a\r\nb".
        const std::string selected =
            BrowseVenster->textCursor().selectedText().replace(QChar(0x2029), "\r\n").toStdString();
        Dispatch([this, selected] { browse_.CopySelection(selected); });
    });
    connect(ListBoxSettings, &QAction::triggered, this,
            [this] { Dispatch([this] { browse_.ListBoxSettingsClick(); }); });
    connect(KeyButtonSettings, &QAction::triggered, this,
            [this] { Dispatch([this] { browse_.KeyButtonSettingsClick(); }); });
    connect(SaveSettings, &QAction::triggered, this, [this] { Dispatch([this] { browse_.SaveSettingsClick(); }); });

    BrowseVenster = new QPlainTextEdit(this);
    BrowseVenster->setReadOnly(true);
    BrowseVenster->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The box takes the focus by a click, for selecting text, but is no stop for Tab. Its keys
    // still go through the filter, so the page keys work from here too.
    BrowseVenster->setFocusPolicy(Qt::ClickFocus);
    BrowseVenster->installEventFilter(this);
    BrowseVenster->setMinimumWidth(260);

    auto* letters = new QGridLayout;
    letters->setSpacing(2);
    for (int k = 0; k < DictBrowse::kLetterButtons; ++k) {
        auto* b = new QPushButton(this);
        // Without a focus of its own, a clicked letter button leaves the focus in WBegin, and the
        // model is not told that the field was left.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(34);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        connect(b, &QPushButton::clicked, this, [this, k] { Dispatch([this, k] { browse_.LetterKnopClick(k); }); });
        // Rows are filled from the left: button 12 lands in row 0, column 12, and button 13 starts
        // row 1 at column 0.
        letters->addWidget(b, k / kButtonsPerRow, k % kButtonsPerRow);
        LetterKnop[static_cast<std::size_t>(k)] = b;
    }

    // The designed fonts are the widgets' own: a language without stored fonts starts with
    // them, and the font dialog shows their typeface.
    if (model.ListFont.Name.empty()) model.ListFont.Name = BrowseVenster->font().family().toStdString();
    if (model.KeyFont.Name.empty()) model.KeyFont.Name = font().family().toStdString();

    WBegin = new PictureBox(&model.WBegin.Pic, host.Prog().PixelSize, this);
    WBegin->setFocusPolicy(Qt::StrongFocus);
    WBegin->installEventFilter(this);
    WBegin->AcceptInputMethod([this](const QString& text) {
        Dispatch([this, text] {
            // Going by UCS-4 keeps a character that takes two UTF-16 units in one piece. A
            // character with a key code of 32 or more is typed as a key press; others, also those
            // without a code, go to the model as UTF-8.
            for (char32_t c : text.toUcs4()) {
                const int code = UnicodeToKeyCode(c);
                if (code >= 32) {
                    browse_.WBeginKeyPress(code);
                } else {
                    std::string utf8;
                    AppendUtf8(utf8, c);
                    browse_.TypeLayoutCharacter(utf8);
                }
            }
        });
    });
    WBegin->Pressed = [this](int, int) { WBegin->setFocus(Qt::MouseFocusReason); };

    Down = new QPushButton(this);
    btnUp = new QPushButton(this);
    for (QPushButton* b : {Down, btnUp}) {
        // Tab reaches these buttons but a click does not move the focus to them, so paging with
        // the mouse leaves WBegin ready for typing.
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
    }
    connect(Down, &QPushButton::clicked, this, [this] { Dispatch([this] { browse_.DownClick(); }); });
    connect(btnUp, &QPushButton::clicked, this, [this] { Dispatch([this] { browse_.UpClick(); }); });

    auto* field = new QHBoxLayout;
    field->addWidget(WBegin);
    field->addStretch(1);
    BuildFrame(
        *this,
        {.Menu = Menu, .Body = Column({{BrowseVenster, 1}, letters, field}), .Side = ButtonColumn({Down, btnUp})});

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { browse_.TimerTick(); }); });
    Timer1->start(model.Timer1.Interval);
    installEventFilter(this);
    PlaceFromModel();
    // The focus is set from the event loop, after the constructor has finished. With WBegin as
    // context the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, WBegin, [this] { WBegin->setFocus(Qt::OtherFocusReason); });
}

// Returning true ends the event here; false lets the watched widget handle it. Focus changes are
// only reported to the model and then go on as usual.
bool DictBrowseView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == WBegin && event->type() == QEvent::FocusIn) {
        Dispatch([this] {
            if (!browse_.WBeginFocused) browse_.WBeginGotFocus();
        });
    } else if (watched == WBegin && event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a menu does not count as leaving the field.
        // WBeginFocused then stays set, and the check at focus-in keeps the return from being
        // reported as a new entry.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Dispatch([this] {
                if (browse_.WBeginFocused) browse_.WBeginLostFocus();
            });
    } else if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Tab and Shift+Tab are left to Qt, which moves the focus with them.
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
        // The window sees keys first: the page keys and Esc.
        bool used = false;
        const int code = ke->key() == Qt::Key_PageDown ? 34
                         : ke->key() == Qt::Key_PageUp ? 33
                         : ke->key() == Qt::Key_Escape ? 27
                                                       : 0;
        if (code != 0) Dispatch([&] { used = browse_.WindowKeyDown(code, 0); });
        // The page keys stop here even when the model did not use them, so the text box cannot
        // scroll by them. An unused Esc goes on: as a key of the field when WBegin has it, else to
        // the base class.
        if (used || code == 33 || code == 34) return true;
        if (watched != WBegin) return ModelView::eventFilter(watched, event);
        const QString text = ke->text();
        const char32_t c = text.isEmpty() ? 0 : text.toUcs4().value(0);
        // Only characters from 128 up that have no key code, typed without Ctrl or Alt, are
        // offered as layout characters; an "a" (97) goes straight to DeliverKey. One that the
        // model does not take goes there as well.
        if (c >= 128 && UnicodeToKeyCode(c) < 0 && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            bool taken = false;
            Dispatch([&] { taken = browse_.TypeLayoutCharacter(text.toStdString()); });
            if (taken) return true;
        }
        Dispatch([&] {
            DeliverKey(
                *ke, [this](int keyCode, int shift) { browse_.WBeginKeyDown(keyCode, shift); },
                [this](int charCode) {
                    // The characters 13 (Enter) and 27 (Esc) are not passed on as typed text; the
                    // key-down callback is the one that handles these keys.
                    if (charCode != 13 && charCode != 27) browse_.WBeginKeyPress(charCode);
                });
        });
        return true;
    }
    return ModelView::eventFilter(watched, event);
}

void DictBrowseView::Sync() {
    setWindowTitle(Q(browse_.Caption));
    const QString page = Q(browse_.PageUtf8());
    // Setting the text drops the selection and the scroll position, so an unchanged page must be
    // left alone or the user would lose the text marked for copying.
    if (page != shownPage_) {
        shownPage_ = page;
        BrowseVenster->setPlainText(page);
    }
    const QFont listFont = FontOf(browse_.ListFont, font());
    // A new box has a minimum height of 0, so the height is worked out at the first Sync even when
    // the font already matches.
    if (BrowseVenster->font() != listFont || BrowseVenster->minimumHeight() < 50) {
        BrowseVenster->setFont(listFont);
        // The box shows a whole page in its font, without scrolling, as far as the screen
        // leaves room for the rest of the window.
        const QFontMetrics metrics(listFont);
        // (A line of the box takes a pixel more than the font's spacing, the last one its
        // leading: a page and a half line is safe.)
        const int lines = (metrics.lineSpacing() + 1) * DictBrowse::kPageLines + metrics.lineSpacing() / 2;
        // Frame and document margin count twice, for top and bottom: a frame of 1 and a margin of
        // 4 add 10 pixels.
        const int margins =
            2 * (BrowseVenster->frameWidth() + static_cast<int>(BrowseVenster->document()->documentMargin()));
        int wanted = lines + margins;
        // At most half of the usable screen height is asked for, 500 pixels on a screen with 1000
        // free; a longer page then has to scroll.
        if (const QScreen* s = screen()) wanted = std::min(wanted, s->availableGeometry().height() / 2);
        BrowseVenster->setMinimumHeight(wanted);
    }
    const QFont keyFont = FontOf(browse_.KeyFont, font());
    for (std::size_t k = 0; k < LetterKnop.size(); ++k) {
        Mirror(browse_.LetterKnop[k], LetterKnop[k]);
        if (LetterKnop[k]->font() != keyFont) LetterKnop[k]->setFont(keyFont);
    }
    Mirror(browse_.Down, Down);
    Mirror(browse_.btnUp, btnUp);
    Mirror(browse_.CopyMen, CopyMen);
    Mirror(browse_.ListBoxSettings, ListBoxSettings);
    Mirror(browse_.KeyButtonSettings, KeyButtonSettings);
    Mirror(browse_.SaveSettings, SaveSettings);
    WBegin->FitToPicture();
    WBegin->update();
}

FontsView::FontsView(Fonts& model, QtWindowHost& host) : ModelView(model, host), fonts_(model) {
    setWindowFlags(Qt::Dialog);
    lblTypeface = new QLabel(this);
    lblSize = new QLabel(this);
    cmbTypeface = new QComboBox(this);
    cmbSize = new QComboBox(this);
    chkBold = new QCheckBox(this);
    chkItalic = new QCheckBox(this);
    btnOkay = new QPushButton(this);
    btnCancel = new QPushButton(this);
    btnOkay->setDefault(true);
    // The lists and check boxes only store the choice in the model; acting on it waits for one of
    // the two buttons.
    connect(cmbTypeface, &QComboBox::currentIndexChanged, this, [this](int i) { fonts_.cmbTypeface.ListIndex = i; });
    connect(cmbSize, &QComboBox::currentIndexChanged, this, [this](int i) { fonts_.cmbSize.ListIndex = i; });
    connect(chkBold, &QCheckBox::toggled, this, [this](bool on) { fonts_.chkBold.Value = on; });
    connect(chkItalic, &QCheckBox::toggled, this, [this](bool on) { fonts_.chkItalic.Value = on; });
    connect(btnOkay, &QPushButton::clicked, this, [this] { Dispatch([this] { fonts_.btnOkayClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { Dispatch([this] { fonts_.btnCancelClick(); }); });
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblTypeface, 0, 0);
    grid->addWidget(cmbTypeface, 1, 0);
    grid->addWidget(lblSize, 0, 1);
    grid->addWidget(cmbSize, 1, 1);
    grid->addWidget(chkBold, 2, 0);
    grid->addWidget(chkItalic, 3, 0);
    grid->addWidget(btnOkay, 2, 1);
    grid->addWidget(btnCancel, 3, 1);
    PlaceFromModel();
}

void FontsView::Sync() {
    setWindowTitle(Q(fonts_.Caption));
    Mirror(fonts_.lblTypeface, lblTypeface);
    Mirror(fonts_.lblSize, lblSize);
    auto mirrorCombo = [](const ListBox& l, QComboBox* w) {
        // Clearing and refilling a combo box changes its current index, and the connected handler
        // would write that into ListIndex before it is read below. Blocking the signals keeps the
        // model's choice.
        QSignalBlocker block(w);
        // The items are rebuilt only when their number or one of the texts differs; the chosen
        // index is set in either case.
        bool same = w->count() == static_cast<int>(l.Items.size());
        for (int i = 0; same && i < w->count(); ++i) same = w->itemText(i) == Q(l.Items[static_cast<std::size_t>(i)]);
        if (!same) {
            w->clear();
            for (const std::string& item : l.Items) w->addItem(Q(item));
        }
        w->setCurrentIndex(l.ListIndex);
    };
    mirrorCombo(fonts_.cmbTypeface, cmbTypeface);
    mirrorCombo(fonts_.cmbSize, cmbSize);
    for (auto [box, w] : {std::pair{&fonts_.chkBold, chkBold}, std::pair{&fonts_.chkItalic, chkItalic}}) {
        // The model is the source here, so setChecked must not run the handler that writes the
        // value back.
        QSignalBlocker block(w);
        w->setText(Q(box->Caption));
        w->setChecked(box->Value);
    }
    Mirror(fonts_.btnOkay, btnOkay);
    Mirror(fonts_.btnCancel, btnCancel);
}

} // namespace wendra::qt
