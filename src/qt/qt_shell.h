#pragma once
// The Shell of the desktop program: Qt message boxes, file dialogs, clipboard, pointer shapes
// and the help viewer.

#include "platform/shell.h"

#include <QPointer>
#include <QStringList>

class QWidget;

namespace wendra::qt {

class HelpViewer;

// The name filters of a file dialog for a filter of the model ("Practice files (*.PRA)|*.PRA;*.BVF"):
// one per description, its patterns separated by blanks, each also in small letters.
QStringList FileDialogNameFilters(const std::string& filter);

class QtShell : public Shell {
public:
    QtShell();
    ~QtShell() override;

    MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    void Beep() override;
    void SetPointer(Pointer pointer) override;
    void DoEvents() override;
    void ShowHelp(const std::string& helpFile, HelpCommand command) override;
    ScreenInfo Screen() override;
    std::vector<std::string> ScreenFonts() override;
    void EndProgram() override;

    bool Ended() const { return ended_; }

private:
    bool ended_ = false;
    bool overridden_ = false;
    QPointer<HelpViewer> help_;
};

} // namespace wendra::qt
