#pragma once
// A scripted Shell for tests: records every message box, answers questions and file dialogs
// from queues, and keeps a clipboard, a pointer and an "ended" flag.

#include "platform/shell.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wendra::test {

struct ShownMessage {
    std::string Text;
    MsgButtons Buttons;
    MsgIcon Icon;
    std::string Title;
};

class FakeShell : public Shell {
public:
    std::vector<ShownMessage> Messages;
    std::deque<MsgResult> Answers; // answers for boxes with more than an OK button
    std::deque<std::optional<std::string>> DialogAnswers;
    std::vector<FileDialogRequest> Dialogs;
    std::string Clipboard;
    Pointer CurrentPointer = Pointer::Normal;
    std::vector<Pointer> PointerHistory;
    int Beeps = 0;
    int EventsLet = 0;
    bool Ended = false;
    std::vector<std::pair<std::string, HelpCommand>> HelpShown;
    ScreenInfo ScreenSize;
    // Runs on every DoEvents: what the user does while a long operation lets events run.
    std::function<void()> OnDoEvents;
    // Runs while each message box or file dialog is open: what arrives meanwhile.
    std::function<void()> OnDialog;

    MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override {
        Messages.push_back({text, buttons, icon, title});
        if (OnDialog) OnDialog();
        if (buttons == MsgButtons::Ok) return MsgResult::Ok;
        if (Answers.empty())
            return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::No
                                                                                      : MsgResult::Cancel;
        MsgResult r = Answers.front();
        Answers.pop_front();
        return r;
    }
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override {
        Dialogs.push_back(request);
        if (OnDialog) OnDialog();
        if (DialogAnswers.empty()) return std::nullopt;
        auto r = DialogAnswers.front();
        DialogAnswers.pop_front();
        return r;
    }
    std::string ClipboardText() override { return Clipboard; }
    void SetClipboardText(const std::string& text) override { Clipboard = text; }
    void Beep() override { ++Beeps; }
    void SetPointer(Pointer pointer) override {
        CurrentPointer = pointer;
        PointerHistory.push_back(pointer);
    }
    void DoEvents() override {
        ++EventsLet;
        if (OnDoEvents) OnDoEvents();
    }
    void ShowHelp(const std::string& helpFile, HelpCommand command) override {
        HelpShown.emplace_back(helpFile, command);
    }
    ScreenInfo Screen() override { return ScreenSize; }
    std::vector<std::string> InstalledFonts;
    std::vector<std::string> ScreenFonts() override { return InstalledFonts; }
    void EndProgram() override { Ended = true; }

    // The text of the last message, or "" when none was shown.
    std::string LastMessage() const { return Messages.empty() ? std::string() : Messages.back().Text; }
};

} // namespace wendra::test
