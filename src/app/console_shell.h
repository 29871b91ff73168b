#pragma once
// A Shell for the command-line commands: messages go to the error stream, questions get their
// negative answer, dialogs are cancelled, and the rest does nothing.

#include "platform/shell.h"

#include <cstdio>

namespace wendra {

class ConsoleShell : public Shell {
public:
    MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon, const std::string&) override {
        std::fprintf(stderr, "wendra: %s\n", text.c_str());
        switch (buttons) {
        case MsgButtons::Ok: return MsgResult::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel: return MsgResult::No;
        default: return MsgResult::Cancel;
        }
    }
    std::optional<std::string> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    void Beep() override {}
    void SetPointer(Pointer) override {}
    void DoEvents() override {}
    void ShowHelp(const std::string&, HelpCommand) override {}
    ScreenInfo Screen() override { return {}; }
    void EndProgram() override {}

private:
    std::string clipboard_;
};

} // namespace wendra
