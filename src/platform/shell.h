#pragma once
// The Shell: everything the core asks of the desktop (message boxes, file dialogs, clipboard,
// beep, pointer shapes, pending events, help, the screen, ending the program). The Qt front
// end implements it; tests use the scripted FakeShell.

#include <optional>
#include <string>
#include <vector>

namespace wendra {

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Stop, Question, Exclamation, Information };
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
enum class Pointer { Normal, Hourglass, Hand };
enum class HelpCommand { Contents, Search };

struct FileDialogRequest {
    bool Save = false;
    std::string Title;
    std::string InitialDir;
    std::string FileName;
    std::string Filter;     // "Practice files (*.PRA)|*.PRA|All files (*.*)|*.*"
    std::string DefaultExt; // without the dot
    bool MayCreate = false; // an open dialog that also takes the name of a file not there yet
};

struct ScreenInfo {
    int WidthTwips = 1920 * 15;
    int HeightTwips = 1080 * 15;
    int TwipsPerPixel = 15;
};

class Shell {
public:
    virtual ~Shell() = default;

    // A modal message box. Texts are UTF-8.
    virtual MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) = 0;
    // A file open or save dialog; nullopt when the user cancels.
    virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual void Beep() = 0;
    virtual void SetPointer(Pointer pointer) = 0;
    // Lets pending window events run (repaints, a "&Break" button) during a long operation.
    virtual void DoEvents() = 0;
    // The names of the installed screen fonts (none where the shell has no screen).
    virtual std::vector<std::string> ScreenFonts() { return {}; }
    virtual void ShowHelp(const std::string& helpFile, HelpCommand command) = 0;
    virtual ScreenInfo Screen() = 0;
    // Ends the program after the current event. The caller then throws ProgramEnd.
    virtual void EndProgram() = 0;
};

// Shows the hourglass while alive and restores the normal pointer on every way out.
class HourglassPointer {
public:
    explicit HourglassPointer(Shell& shell) : shell_(shell) { shell_.SetPointer(Pointer::Hourglass); }
    ~HourglassPointer() { shell_.SetPointer(Pointer::Normal); }
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;

private:
    Shell& shell_;
};

} // namespace wendra
