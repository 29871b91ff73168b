/*
 * Carries out the program's requests to the desktop through Qt: messages, file choice, clipboard,
 * pointer, help and screen size. Strings are converted between std::string in UTF-8 and QString at
 * this border. The object remembers whether it has put an override pointer on Qt's stack, which
 * SetPointer and MsgBox share, and it owns the help window, which is made at the first request and
 * kept for later ones.
 */
#include "qt/qt_shell.h"

#include "qt/help_viewer.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace wendra::qt {

QtShell::QtShell() = default;

QtShell::~QtShell() {
    // The viewer was created without a parent, so nothing else is bound to delete it. The QPointer
    // is null if it has already gone.
    if (help_) delete help_;
}

MsgResult QtShell::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(title));
    // Messages break lines with a carriage return, which a Qt label would not show as a break.
    QString shown = QString::fromStdString(text);
    // The pair is replaced first; otherwise "\r\n" would turn into two line breaks.
    shown.replace("\r\n", "\n").replace('\r', '\n');
    box.setText(shown);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    QMessageBox::StandardButtons set;
    switch (buttons) {
    case MsgButtons::Ok: set = QMessageBox::Ok; break;
    case MsgButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MsgButtons::AbortRetryIgnore: set = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
    case MsgButtons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case MsgButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
    case MsgButtons::RetryCancel: set = QMessageBox::Retry | QMessageBox::Cancel; break;
    }
    box.setStandardButtons(set);
    // A message box during an hourglass operation shows the normal pointer.
    bool restore = overridden_;
    if (restore) QApplication::restoreOverrideCursor();
    int r = box.exec();
    if (restore) QApplication::setOverrideCursor(Qt::WaitCursor);
    switch (r) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    // Any other outcome counts as Ok when OK was the only button and as Cancel in the remaining
    // cases, even if the box had no Cancel button.
    default: return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
}

std::optional<std::string> QtShell::FileDialog(const FileDialogRequest& request) {
    // "Practice files (*.PRA)|*.PRA|All files (*.*)|*.*" becomes Qt's ";;"-separated filter.
    QStringList parts = QString::fromStdString(request.Filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) filters << parts[i];
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.Title),
                       QString::fromStdString(request.InitialDir));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving, or opening with MayCreate, accepts a name that does not exist yet; a plain open does
    // not.
    dialog.setFileMode(request.Save || request.MayCreate ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.DefaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExt));
    if (!request.FileName.empty()) dialog.selectFile(QString::fromStdString(request.FileName));
    // No value means that the user cancelled or nothing was selected, so callers must test the
    // result before using it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::string QtShell::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtShell::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtShell::Beep() { QApplication::beep(); }

void QtShell::SetPointer(Pointer pointer) {
    // Qt stacks override pointers, so the previous one is taken off before another is set. That
    // keeps at most one from this method on the stack, and Normal needs no more than this removal.
    if (overridden_) {
        QApplication::restoreOverrideCursor();
        overridden_ = false;
    }
    switch (pointer) {
    case Pointer::Normal: break;
    case Pointer::Hourglass:
        QApplication::setOverrideCursor(Qt::WaitCursor);
        overridden_ = true;
        break;
    case Pointer::Hand:
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        overridden_ = true;
        break;
    }
}

// Event handlers run inside this call, so the caller's state may have changed when it returns. The
// 20 ms limit keeps a steady flow of events from holding up the work.
void QtShell::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }

void QtShell::ShowHelp(const std::string& helpFile, HelpCommand command) {
    if (!help_) help_ = new HelpViewer();
    help_->Open(QString::fromStdString(helpFile), command == HelpCommand::Search);
}

ScreenInfo QtShell::Screen() {
    ScreenInfo info;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return info;
    double dpi = screen->logicalDotsPerInch();
    // An inch has 1440 twips: 96 dpi gives 15 per pixel and 144 dpi gives 10. The result is
    // rounded and kept at 1 or more, and the size below uses the rounded value, so 1920 pixels at
    // 15 become 28800 twips.
    int twips = dpi > 0 ? static_cast<int>(1440.0 / dpi + 0.5) : 15;
    if (twips < 1) twips = 1;
    info.TwipsPerPixel = twips;
    info.WidthTwips = screen->geometry().width() * twips;
    info.HeightTwips = screen->geometry().height() * twips;
    return info;
}

void QtShell::EndProgram() {
    ended_ = true;
    // This only asks the event loop to stop; the code after the call still runs, and ended_ lets
    // it find out through Ended.
    QCoreApplication::exit(0);
}

} // namespace wendra::qt
