#pragma once
// Alt accelerators under a desktop keyboard layout without Latin letters (Russian, Greek): the
// key Alt+D sends a Cyrillic letter there, which no "&Dictionary" matches. This filter of the
// application reads the key's position instead (its X key code, the same on every layout)
// and presses the button or opens the menu whose accelerator is the Latin letter of that key
// on the common Latin layout.

#include <QObject>

class QKeyEvent;
class QWidget;

namespace wendra::qt {

// The Latin letter ('a' .. 'z') of the key with this X key code on a QWERTY layout, or 0.
char LatinLetterOfKeyCode(quint32 keyCode);

class LatinAccelerators : public QObject {
public:
    using QObject::QObject;
    // Presses the button or opens the menu of `window` whose accelerator is `letter`; true
    // when there was one.
    static bool Trigger(QWidget& window, char letter);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace wendra::qt
