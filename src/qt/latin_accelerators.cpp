/*
 * Lets Alt shortcuts work when the keyboard layout types no Latin letters. The event filter picks
 * out Alt key presses that gave a non-Latin character, LatinLetterOfKeyCode turns the key's
 * position into a letter, and Trigger looks for a button or menu with that accelerator. A press
 * that leads to nothing continues on its normal way.
 */
#include "qt/latin_accelerators.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace wendra::qt {

namespace {

// The accelerator letter of a caption ("E&xit" -> 'x'), in small letters; 0 when none.
char AcceleratorOf(const QString& caption) {
    // The loop stops before the last character, since an "&" there has no letter after it. A
    // doubled "&&" is a literal sign and is skipped whole: "A&&B &Go" gives 'g', not 'b'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        const QChar next = caption[i + 1];
        if (next == '&') {
            ++i;
            continue;
        }
        // The first single "&" decides. If a digit or a non-Latin letter follows it, the caption
        // has no accelerator here.
        const char c = next.toLower().toLatin1();
        return c >= 'a' && c <= 'z' ? c : 0;
    }
    return 0;
}

bool IsLatinLetterKey(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

} // namespace

char LatinLetterOfKeyCode(quint32 keyCode) {
    // X key codes are the evdev codes plus 8: the letter rows of a PC keyboard.
    static constexpr const char* kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    // Each entry is the code of the first key in its row. Code 40 falls in the second row, which
    // covers 38 to 46, at index 2 of "asdfghjkl", and gives 'd'.
    static constexpr quint32 kRowStart[] = {24, 38, 52};
    for (int r = 0; r < 3; ++r) {
        const quint32 length = static_cast<quint32>(std::char_traits<char>::length(kRows[r]));
        if (keyCode >= kRowStart[r] && keyCode < kRowStart[r] + length) return kRows[r][keyCode - kRowStart[r]];
    }
    return 0;
}

bool LatinAccelerators::Trigger(QWidget& window, char letter) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // findChildren also descends into dialogs that are children of this window; comparing
        // window() leaves their buttons out.
        if (button->window() != &window || !button->isVisible() || !button->isEnabled()) continue;
        if (AcceleratorOf(button->text()) != letter) continue;
        button->setFocus(Qt::ShortcutFocusReason);
        button->animateClick();
        return true;
    }
    // Menus are tried only after the buttons, so a button wins when both use the same letter.
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || !action->isEnabled() || AcceleratorOf(action->text()) != letter) continue;
            // An entry with a menu is opened on the bar; one without is carried out directly.
            if (action->menu()) {
                bar->setActiveAction(action);
            } else {
                action->trigger();
            }
            return true;
        }
    }
    return false;
}

bool LatinAccelerators::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const auto mods = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    // Only Alt with a key that gave no Latin letter: a Latin layout's accelerators work as they are.
    if (mods != Qt::AltModifier || IsLatinLetterKey(key->key()) || key->isAutoRepeat())
        return QObject::eventFilter(watched, event);
    const QString text = key->text();
    const bool letter = !text.isEmpty() && text[0].isLetter();
    // Accented Latin letters end at 0x24f, so "é" (0xe9) is left alone and "д" (0x434) is handled.
    // When the event has no letter as text, the key code decides: codes above 0xff and below
    // Key_Escape are characters, while those from Key_Escape up are special keys such as the
    // function keys.
    const bool nonLatin = letter ? text[0].unicode() > 0x24f : key->key() > 0xff && key->key() < Qt::Key_Escape;
    if (!nonLatin) return QObject::eventFilter(watched, event);
    const char latin = LatinLetterOfKeyCode(key->nativeScanCode());
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* window = widget ? widget->window() : QApplication::activeWindow();
    // Only a shortcut that was actually carried out is swallowed by returning true.
    if (!latin || !window || !Trigger(*window, latin)) return QObject::eventFilter(watched, event);
    return true;
}

} // namespace wendra::qt
