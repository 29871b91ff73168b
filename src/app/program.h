#pragma once
// The run-wide state of one program run: the settings fixed at start-up, the language
// registry, the glyph font and the switches every window shares. One instance, passed by
// reference; tests build a fresh one per case.

#include "data/dictionary_set.h"
#include "data/languages.h"
#include "entry/entry_state.h"
#include "data/sort_index.h"
#include "platform/environment.h"
#include "platform/errors.h"
#include "platform/record_file.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "script/char_info.h"
#include "script/key_map.h"
#include "script/text_field.h"

#include <memory>
#include <string>

namespace wendra {

struct Program {
    Program(Shell& shell, Environment& env) : UI(shell), Env(env), Windows(shell) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Shell& UI;
    Environment& Env;
    Desktop Windows;

    // Settings fixed by the start-up sequence.
    std::string ProgramTitle = "Wendra 4.2";
    std::string DataDir;     // ends with the path separator
    std::string PracticeDir; // ends with the path separator
    std::string HelpFile;
    std::string CommandOptions;
    int PixelSize = 15;        // twips per screen pixel
    int LineHeight = 15 * 21;  // one text line of 21 pixels, in twips

    // Digraph substitution switches (toggled in the main window's menu).
    bool SubstAA = true;
    bool SubstAE = true;
    bool SubstIJ = true;
    bool SubstOE = true;
    bool SubstUE = true;
    bool SubstRR = true;

    int InfoLanguage = 0;  // row of LanguageTable whose information is shown
    int ExportSource = -1; // list indexes when the export window opens
    int ExportTarget = -1;
    bool PendingDdeLookup = false;
    bool Ending = false; // set once the program has been told to end
    // Set by the command-line lookup, which runs the dictionary window where nothing is shown
    // and hands it words as text: the window's pictures then keep no pixels, and it loads no
    // keyboard map for a new word.
    bool Headless = false;

    LanguageState Lang;
    SortIndexState SortIndex;
    LookupFlags Lookup;

    // The keyboard map being typed with and the Ctrl+K switch.
    KeyboardState Keyboard;

    // The glyph font, open for the whole run (records of 49 bytes).
    std::unique_ptr<RecordFile> GlyphFile;
    // The script text field: pen, caret, typed characters and the glyph cache.
    TextField Field;
    // Unicode values of character numbers found so far in the master list.
    CharTableState Chars;
    // What the entry forms hand to the inflection forms.
    EntryState Entry;

    // Shows a message box titled with the program title.
    MsgResult Message(const std::string& text, MsgIcon icon = MsgIcon::Information,
                      MsgButtons buttons = MsgButtons::Ok) {
        return UI.MsgBox(text, buttons, icon, ProgramTitle);
    }
    // Ends the program: tells the shell and unwinds the current event.
    [[noreturn]] void End() {
        Ending = true;
        UI.EndProgram();
        throw ProgramEnd{};
    }
};

} // namespace wendra
