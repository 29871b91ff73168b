#pragma once
// The run-wide state of the script module: the script being written, the digraph switches,
// the keyboard map in use, the glyph font, the text field and the character tables read so
// far. One instance per run (Program::Script). The parts it holds take only what they need (a
// field's FieldContext, the session, the keyboard state, the character tables) and never this
// state; the run's state converts to the context of its own text field, and the key map
// functions below work on its keyboard, so that windows pass the one state they hold.

#include "platform/record_file.h"
#include "platform/session.h"
#include "script/char_info.h"
#include "script/key_map.h"
#include "script/scripts.h"
#include "script/text_field.h"

#include <memory>
#include <string>

namespace wendra {

// The digraph substitutions the user can switch off one by one (the main window's menu).
struct DigraphSwitches {
    bool SubstAA = true;
    bool SubstAE = true;
    bool SubstIJ = true;
    bool SubstOE = true;
    bool SubstUE = true;
    bool SubstRR = true;
};

struct ScriptState {
    explicit ScriptState(Session& session) : S(session) {}
    ScriptState(const ScriptState&) = delete;
    ScriptState& operator=(const ScriptState&) = delete;

    Session& S;

    // The script of the text being typed or drawn.
    int CurrentScript = kScriptLatin;
    DigraphSwitches Subst;
    // The keyboard map being typed with and the Ctrl+K switch.
    KeyboardState Keyboard;
    // The glyph font, open for the whole run (records of 49 bytes).
    std::unique_ptr<RecordFile> GlyphFile;
    // The script text field: pen, caret, typed characters and the glyph cache, made when a
    // window first types or draws with it (a command-line command never does).
    TextField& Field() {
        if (!field_) field_ = std::make_unique<TextField>();
        return *field_;
    }
    const TextField& Field() const { return const_cast<ScriptState*>(this)->Field(); }
    bool HasField() const { return field_ != nullptr; }
    // Unicode values of character numbers found so far in the master list.
    CharTableState Chars;

    // The run's text field with the session, the glyph font and the script it draws with.
    operator FieldContext() { return {S, GlyphFile.get(), CurrentScript, Field()}; }

private:
    std::unique_ptr<TextField> field_;
};

// Loads the map of `script` as the run-wide map used for typing.
inline bool LoadKeyMap(ScriptState& state, int script) { return LoadKeyMap(state.S, state.Keyboard, script); }
// The key bound to `number` in the run-wide map (KeyOf of key_map.h).
inline std::string KeyOf(ScriptState& state, CharNum number) { return KeyOf(state.S, state.Keyboard.Map, number); }

} // namespace wendra
