#pragma once
// The session: what one run of the program shares with every module. The shell and the
// environment it runs in, the windows of the desktop, the title, the directories fixed at
// start-up, the size of a screen pixel, the language pair being looked up, the messages the
// program shows and the way it ends. Each module keeps the rest of its run-wide state itself;
// app/ gathers them all in Program.

#include "platform/environment.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "platform/version.h"
#include "platform/window.h"

#include <string>

namespace wendra {

struct Session {
    Session(Shell& shell, Environment& env) : UI(shell), Env(env), Windows(shell) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Shell& UI;
    Environment& Env;
    Desktop Windows;

    // Settings fixed by the start-up sequence.
    std::string ProgramTitle = kProgramTitle;
    std::string DataDir;     // ends with the path separator
    std::string PracticeDir; // ends with the path separator
    // Where the program writes, each ending with the separator; "" for the data directory
    // itself, which is then writable (a bundled build, WDR). An installed program writes
    // settings to the XDG config folder, the user's dictionaries and practice files to the XDG
    // data folder and the files it can make again to the XDG cache folder.
    std::string ConfigDir;
    std::string UserDir;
    std::string CacheDir;
    const std::string& ConfigFolder() const { return ConfigDir.empty() ? DataDir : ConfigDir; }
    const std::string& UserFolder() const { return UserDir.empty() ? DataDir : UserDir; }
    const std::string& CacheFolder() const { return CacheDir.empty() ? DataDir : CacheDir; }
    std::string HelpFile;
    std::string CommandOptions;
    int PixelSize = 15;       // twips per screen pixel
    int LineHeight = 15 * 21; // one text line of 21 pixels, in twips

    // The language pair chosen in the main window: the codes of the source and target language.
    std::string SourceCode;
    std::string TargetCode;

    bool Ending = false;       // set once the program has been told to end
    bool EndedOnError = false; // set when it ends after a fatal report: the exit status is then not 0
    // Set by the command-line lookup, which runs the dictionary window where nothing is shown
    // and hands it words as text: the window's pictures then keep no pixels, and it loads no
    // keyboard map for a new word.
    bool Headless = false;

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
    // Ends the program after a report of a fault it cannot go on from.
    [[noreturn]] void EndOnError() {
        EndedOnError = true;
        End();
    }
};

} // namespace wendra
