#pragma once
// The Shell of the command-line commands: messages go to standard error, questions are
// answered "No", dialogs are cancelled, and nothing is drawn on a screen.

#include "platform/shell.h"

#include <string>
#include <vector>

namespace wendra {

class ConsoleShell : public Shell {
public:
    std::vector<std::string> Messages; // every message shown, in order
    bool Quiet = false;                // keep messages off standard error

    MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
    std::optional<std::string> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    void Beep() override {}
    void SetPointer(Pointer) override {}
    void DoEvents() override {}
    void ShowHelp(const std::string&, HelpCommand) override {}
    ScreenInfo Screen() override { return {}; }
    void EndProgram() override { ended_ = true; }
    bool Ended() const { return ended_; }

private:
    std::string clipboard_;
    bool ended_ = false;
};

} // namespace wendra
