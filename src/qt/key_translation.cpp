/*
 * Translates a Qt key event to an OldKey in two separate parts: which key went down and which
 * character it typed. Function keys, Backspace and Enter are settled first; other keys get a key
 * code from Qt's key value or from their place on a US keyboard, and then a character code from
 * the event's text. DeliverKey passes the result on as one or two callbacks.
 */
#include "qt/key_translation.h"

#include "script/composition.h"
#include "script/key_codes.h"

#include <QKeyEvent>

namespace wendra::qt {

namespace {

// The US keyboard by the scan codes of Linux desktops (evdev codes + 8): each key's
// character without and with Shift.
struct UsKey {
    unsigned Scan;
    char Plain;
    char Shifted;
};
constexpr UsKey kUsKeys[] = {
    {10, '1', '!'}, {11, '2', '@'},  {12, '3', '#'}, {13, '4', '$'}, {14, '5', '%'}, {15, '6', '^'}, {16, '7', '&'},
    {17, '8', '*'}, {18, '9', '('},  {19, '0', ')'}, {20, '-', '_'}, {21, '=', '+'}, {24, 'q', 'Q'}, {25, 'w', 'W'},
    {26, 'e', 'E'}, {27, 'r', 'R'},  {28, 't', 'T'}, {29, 'y', 'Y'}, {30, 'u', 'U'}, {31, 'i', 'I'}, {32, 'o', 'O'},
    {33, 'p', 'P'}, {34, '[', '{'},  {35, ']', '}'}, {38, 'a', 'A'}, {39, 's', 'S'}, {40, 'd', 'D'}, {41, 'f', 'F'},
    {42, 'g', 'G'}, {43, 'h', 'H'},  {44, 'j', 'J'}, {45, 'k', 'K'}, {46, 'l', 'L'}, {47, ';', ':'}, {48, '\'', '"'},
    {49, '`', '~'}, {51, '\\', '|'}, {52, 'z', 'Z'}, {53, 'x', 'X'}, {54, 'c', 'C'}, {55, 'v', 'V'}, {56, 'b', 'B'},
    {57, 'n', 'N'}, {58, 'm', 'M'},  {59, ',', '<'}, {60, '.', '>'}, {61, '/', '?'},
};

// Gives -1 for a scan code outside the table. Scan code 24 gives 'q', or 'Q' with shift.
int UsCharacter(quint32 scan, bool shift) {
    for (const UsKey& k : kUsKeys)
        if (k.Scan == scan) return static_cast<unsigned char>(shift ? k.Shifted : k.Plain);
    return -1;
}

// The flags add up, so Ctrl+Shift gives both masks. Other modifiers, such as the keypad flag, are
// dropped.
int ShiftState(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= kShiftMask;
    if (m & Qt::ControlModifier) s |= kCtrlMask;
    if (m & Qt::AltModifier) s |= kAltMask;
    return s;
}

} // namespace

OldKey TranslateKeyEvent(const QKeyEvent& event) {
    OldKey out;
    out.Shift = ShiftState(event.modifiers());
    const int key = event.key();
    const bool shift = out.Shift & kShiftMask;
    // Ctrl together with Alt doesn't count as Ctrl alone, so a character typed with both held
    // still gets its code.
    const bool ctrlOnly = (out.Shift & kCtrlMask) && !(out.Shift & kAltMask);

    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        // F5 lies 4 past F1 and so gives 112 + 4 = 116. CharCode stays -1.
        out.KeyCode = kKeyF1 + (key - Qt::Key_F1);
        return out;
    }
    if (key == Qt::Key_Backspace) {
        // Both codes are set here because the event's text is a control character, which the test
        // further down would discard.
        out.KeyCode = out.CharCode = kKeyBackspace;
        return out;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        out.KeyCode = out.CharCode = kKeyEnter;
        return out;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        out.KeyCode = 'A' + (key - Qt::Key_A);
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        out.KeyCode = '0' + (key - Qt::Key_0);
    } else if (key == Qt::Key_Space) {
        out.KeyCode = ' ';
    } else {
        // A letter of another desktop layout: the key-down code of the same key on a US keyboard.
        int us = UsCharacter(event.nativeScanCode(), false);
        // The lookup is made without shift, so letters come back in lower case and 32 less is the
        // capital: 'q' is 113 and gives 81. Punctuation keys match neither range and keep KeyCode
        // 0.
        if (us >= 'a' && us <= 'z') out.KeyCode = us - 32;
        if (us >= '0' && us <= '9') out.KeyCode = us;
    }

    // With Ctrl alone a key types no character (Ctrl+letters are composed at key-down).
    if (ctrlOnly) return out;
    const QString text = event.text();
    if (text.isEmpty()) return out;
    // Converting to UCS-4 first makes a surrogate pair one character. If the text holds several,
    // the first is used.
    const char32_t c = text.toUcs4().value(0);
    if (c < 32 || c == 127) return out;
    int code = UnicodeToKeyCode(c);
    // The typed character has no code here, so the key's US character stands in, this time with
    // the shift state. If the table lacks the key as well, -1 remains and no key press follows.
    if (code < 0) code = UsCharacter(event.nativeScanCode(), shift);
    out.CharCode = code;
    return out;
}

// keyDown is called for every event, even with KeyCode 0, so its receiver must accept that value.
void DeliverKey(const QKeyEvent& event, const std::function<void(int, int)>& keyDown,
                const std::function<void(int)>& keyPress) {
    OldKey k = TranslateKeyEvent(event);
    keyDown(k.KeyCode, k.Shift);
    if (k.CharCode >= 0) keyPress(k.CharCode);
}

} // namespace wendra::qt
