/*
 * Checks how Qt key events become the program's own triple of key code, shift mask and character
 * code, and how that triple reaches the two key callbacks. The first test runs a table of
 * hand-built events through TranslateKeyEvent. The second gives events to DeliverKey and records
 * the callbacks in one list, so their order is checked as well as their values.
 */
#include "qt/key_translation.h"

#include "qt/qt_app.h"
#include "script/composition.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

// The native virtual key and native modifiers are passed as 0, so a case can differ only in Qt
// key, modifiers, text and scan code. A scan of 0 stands for an unknown key position.
QKeyEvent Key(int key, Qt::KeyboardModifiers mods, const QString& text, quint32 scan = 0) {
    return QKeyEvent(QEvent::KeyPress, key, mods, scan, 0, 0, text);
}

TEST(KeyTranslation, GivesTheOldKeyCodesAndEightBitCharacters) {
    App();
    struct Case {
        const char* What;
        QKeyEvent Event;
        // A KeyCode of 0 means the key has no old code, and a CharCode of -1 that it gives no
        // character: F1 is 112 with -1, while é is 0 with 0xe9.
        int KeyCode, Shift, CharCode;
    };
    const Case cases[] = {
        {"a", Key(Qt::Key_A, Qt::NoModifier, "a"), 'A', 0, 'a'},
        {"Shift+a", Key(Qt::Key_A, Qt::ShiftModifier, "A"), 'A', kShiftMask, 'A'},
        {"digit", Key(Qt::Key_7, Qt::NoModifier, "7"), '7', 0, '7'},
        {"F1", Key(Qt::Key_F1, Qt::NoModifier, ""), 112, 0, -1},
        {"Shift+F12", Key(Qt::Key_F12, Qt::ShiftModifier, ""), 123, kShiftMask, -1},
        {"Ctrl+K", Key(Qt::Key_K, Qt::ControlModifier, "\x0b"), 'K', kCtrlMask, -1},
        {"Backspace", Key(Qt::Key_Backspace, Qt::NoModifier, "\b"), 8, 0, 8},
        {"Enter", Key(Qt::Key_Return, Qt::NoModifier, "\r"), 13, 0, 13},
        {"keypad Enter", Key(Qt::Key_Enter, Qt::KeypadModifier, "\r"), 13, 0, 13},
        {"space", Key(Qt::Key_Space, Qt::NoModifier, " "), ' ', 0, ' '},
        {"é of a French layout", Key(Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é")), 0, 0, 0xe9},
        {"œ of Windows-1252", Key(0x152, Qt::NoModifier, QString::fromUtf8("œ")), 0, 0, 156},
        {"punctuation", Key(Qt::Key_BraceLeft, Qt::ShiftModifier, "{"), 0, kShiftMask, '{'},
        {"Greek layout α on the a key", Key(0x391, Qt::NoModifier, QString::fromUtf8("α"), 38), 'A', 0, 'a'},
        {"Greek layout Ψ on the C key", Key(0x3a8, Qt::ShiftModifier, QString::fromUtf8("Ψ"), 54), 'C', kShiftMask,
         'C'},
        {"Cyrillic without a scan code", Key(0x416, Qt::NoModifier, QString::fromUtf8("ж")), 0, 0, -1},
        {"a dead key", Key(Qt::Key_Dead_Acute, Qt::NoModifier, ""), 0, 0, -1},
    };
    for (const Case& c : cases) {
        // The Greek rows pin the fall back to the key's position: α has no eight-bit character, so
        // scan code 38 yields 'A' and 'a'. The Cyrillic ж arrives with scan 0 and ends as 0 and
        // -1.
        OldKey k = TranslateKeyEvent(c.Event);
        EXPECT_EQ(k.KeyCode, c.KeyCode) << c.What;
        EXPECT_EQ(k.Shift, c.Shift) << c.What;
        EXPECT_EQ(k.CharCode, c.CharCode) << c.What;
    }
}

TEST(KeyTranslation, DeliversTheKeyDownAndThenTheKeyPress) {
    App();
    std::vector<std::string> calls;
    auto down = [&](int code, int shift) {
        calls.push_back("down " + std::to_string(code) + " " + std::to_string(shift));
    };
    auto press = [&](int code) { calls.push_back("press " + std::to_string(code)); };
    DeliverKey(Key(Qt::Key_B, Qt::NoModifier, "b"), down, press);
    DeliverKey(Key(Qt::Key_F2, Qt::NoModifier, ""), down, press);
    // B gives both calls, 66 for the key and 98 for the letter b. F2 has no character, so it must
    // give a key down and no key press.
    EXPECT_EQ(calls, (std::vector<std::string>{"down 66 0", "press 98", "down 113 0"}));
}

} // namespace
} // namespace wendra::qt
