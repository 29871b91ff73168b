#pragma once
// Turns Qt key events into the key codes and character codes that composition knows: the
// key-down code (F1-F12 112-123, letters 65-90, digits 48-57, Backspace 8, Enter 13), the
// shift state, and the typed character as its 8-bit code in the Western code page. Every
// script input field takes its keys through here.
//
// A character that the Western code page lacks (a Greek or Cyrillic desktop layout) is taken
// as the character of the same key on a US keyboard, so that the keyboard maps of the program
// work whatever layout the desktop uses.

#include <functional>

class QKeyEvent;

namespace wendra::qt {

struct OldKey {
    int KeyCode = 0;   // 0 for a key composition has no code for
    int Shift = 0;     // kShiftMask, kCtrlMask, kAltMask
    int CharCode = -1; // the key press, -1 when the key types no character
};

OldKey TranslateKeyEvent(const QKeyEvent& event);

// Hands a key event to a window as its key-down and then, when it types a character, its
// key press.
void DeliverKey(const QKeyEvent& event, const std::function<void(int keyCode, int shift)>& keyDown,
                const std::function<void(int charCode)>& keyPress);

} // namespace wendra::qt
