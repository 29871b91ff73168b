#pragma once
// Keystroke composition: each key of a script input field becomes a character number through
// the keyboard map of the current script; control keys add accents to the last letter; the
// digraph substitutions and the spelling rules of some languages rewrite what was typed; the
// result is drawn and pushed on the field's character stack.

#include "script/char_num.h"

#include <string>

namespace wendra {

struct ScriptState;
class Picture;

// Shift state bits of a key-down, as the old key events gave them.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Old key codes of the keys composition knows at key-down.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyF1 = 112; // F1 .. F12 are 112 .. 123

// Special key codes: F1-F12 160-171, Shift+F1-F12 172-183, Ctrl+A-Z 1-26.
inline constexpr int kCodeF1 = 160;
inline constexpr int kCodeShiftF1 = 172;

// The language being typed: the target language while a practice session is open, else the
// source language.
std::string InputLanguage(const ScriptState& state);

// Translates a key-down. Returns true for an ordinary key (its character arrives later as a
// key press); for a special key returns false and replaces `keyCode` by its special code.
// Ctrl+K also toggles the suspension of the digraph substitutions.
bool TranslateKeyDown(ScriptState& state, int& keyCode, int shift);

// How a key reaches composition: as the special code of a key-down (F1 is 160), or as the
// character code of a key press. The characters 160-195 of the Western code page (£, §, °, À
// ...) share their codes with the function keys; as typed characters they are looked up among
// the keys of the map, not the function keys.
enum class KeySource { Special, Typed };

// The character number of a key in the loaded map; 0 for a key the map does not define.
CharNum KeyToChar(const ScriptState& state, int key, KeySource source = KeySource::Special);

// Adds accent `kind` (1 to 11) to the last typed character; beeps when there is none or the
// accent does not combine with it.
void AddAccent(ScriptState& state, int kind, Picture& surface);

// Handles one key press in the field (a special code, or with KeySource::Typed the code of
// a typed character).
void ComposeKey(ScriptState& state, int key, Picture& surface, KeySource source = KeySource::Special);

// Composes a character that arrived as itself (a letter of the desktop's keyboard layout or of
// an input method) as the key of the map that gives it would be: the digraphs and the spelling
// rules of the language being typed apply, so Hebrew letters take their final forms, Arabic
// letters their positional forms and Devanagari letters their conjuncts.
void ComposeChar(ScriptState& state, CharNum c, Picture& surface);

// The key handling every script input field shares: a special key is composed at its
// key-down, any other at its key press, and once 60 characters are typed only Backspace is
// taken until the field has room again. Enter is the window's own business.
struct InputKeys {
    bool KeyDownHandled = false;

    void KeyDown(ScriptState& state, int keyCode, int shift, Picture& surface);
    void KeyPress(ScriptState& state, int charCode, Picture& surface);
};

} // namespace wendra
