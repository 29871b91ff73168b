/*
 * Answers message boxes without a user: the text is kept in Messages even when Quiet, and a
 * question gets No or, failing that, Cancel.
 */
#include "app/console_shell.h"

#include <cstdio>

namespace wendra {

MsgResult ConsoleShell::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon, const std::string&) {
    Messages.push_back(text);
    if (!Quiet) std::fprintf(stderr, "wendra: %s\n", text.c_str());
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgResult::No;
    default: return MsgResult::Cancel;
    }
}

} // namespace wendra
