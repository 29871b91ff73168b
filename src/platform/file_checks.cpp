/*
 * Checks that files and directories exist, and turns error numbers into messages, exceptions or
 * the end of the program. IsFatalFileError makes the choice: a fatal number is shown to the user
 * and ends the session, while others met on opening are thrown as WendraError for the caller to
 * handle. Lookups ignore case in names.
 */
#include "platform/file_checks.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/session.h"

namespace wendra {

bool FileExists(const std::string& path) {
    EntryKind kind;
    // `kind` has no value until the lookup succeeds, so it must be tested second.
    return FindCaseInsensitive(path, &kind) && kind == EntryKind::File;
}

bool DirExists(const Session& session, const std::string& name) {
    // The name is appended to DataDir as it stands, so it is checked before it becomes part of a
    // path.
    if (!IsPlainFileName(name)) return false;
    EntryKind kind;
    return FindCaseInsensitive(session.DataDir + name, &kind) && kind == EntryKind::Directory;
}

void ReportMissingFile(Session& session, const std::string& path) {
    session.Message("The file " + path + " could not be opened.", MsgIcon::Exclamation);
}

bool IsFatalFileError(int errorNumber) {
    return errorNumber == kErrFileNotFound || errorNumber == kErrDeviceUnavailable || errorNumber == kErrPathNotFound ||
           errorNumber == kErrMissingDatabase;
}

namespace {
// Numbers are written with a leading blank when not negative, as the old number formatting did.
std::string FormatNumber(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }
} // namespace

std::string OpenErrorText(const std::string& path, int errorNumber) {
    // The blank from FormatNumber adds to the one in the text, so error 53 reads "(BASIC error:
    // 53)" with two blanks.
    return "File " + path + " cannot be opened (BASIC error: " + FormatNumber(errorNumber) + ")";
}

// Doesn't return normally: the throw stands outside the condition, so it is reached even if
// EndOnError comes back.
void ReportOpenError(Session& session, const std::string& path, int errorNumber) {
    if (IsFatalFileError(errorNumber)) {
        session.Message(OpenErrorText(path, errorNumber), MsgIcon::Stop);
        session.EndOnError();
    }
    throw WendraError(errorNumber, path, "BASIC error " + FormatNumber(errorNumber) + " has occurred!");
}

void ReportErrorAndEnd(Session& session, const std::string& path, int errorNumber) {
    // Fatal numbers get the "cannot be opened" text instead. As ReportOpenError never returns, no
    // second message follows.
    if (IsFatalFileError(errorNumber)) ReportOpenError(session, path, errorNumber);
    session.Message("The file " + path + " could not be read (BASIC error: " + FormatNumber(errorNumber) + ", " +
                        ErrorDescription(errorNumber) + ").",
                    MsgIcon::Stop);
    session.EndOnError();
}

void ReportMissingFileAndEnd(Session& session, const std::string& path) {
    ReportMissingFile(session, path);
    session.EndOnError();
}

// A number without a case here gets the default text, so a new ErrorNumber needs its own line to
// be described in reports.
std::string ErrorDescription(int errorNumber) {
    switch (errorNumber) {
    case kErrTypeMismatch: return "Type mismatch";
    case kErrBadFileName: return "Bad file name or number";
    case kErrFileNotFound: return "File not found";
    case kErrBadFileMode: return "Bad file mode";
    case kErrDeviceIo: return "Device I/O error";
    case kErrDiskFull: return "Disk full";
    case kErrInputPastEnd: return "Input past end of file";
    case kErrBadRecordNumber: return "Bad record number";
    case kErrDeviceUnavailable: return "Device unavailable";
    case kErrPermissionDenied: return "Permission denied";
    case kErrPathNotFound: return "Path not found";
    case kErrMissingField: return "Field not found in this table";
    case kErrMissingDatabase: return "Database file not found";
    case kErrNotADatabase: return "Not a database of this program";
    default: return "Unexpected error";
    }
}

} // namespace wendra
