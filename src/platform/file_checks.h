#pragma once
// The common file checks and error reports: a missing file that the caller tested for gets a
// warning and the caller decides how to go on; a file that fails while being opened ends the
// program with a message naming the file and the error number.

#include <string>

namespace wendra {

struct Session;

// True when a file of that name exists (letter case ignored).
bool FileExists(const std::string& path);
// True when a directory of that name exists in the data directory.
bool DirExists(const Session& session, const std::string& name);

// "The file <path> could not be opened." with the exclamation icon; returns to the caller.
void ReportMissingFile(Session& session, const std::string& path);

// The same for a file the program cannot go on without: the message, then the end of the
// program on an error (throws ProgramEnd).
[[noreturn]] void ReportMissingFileAndEnd(Session& session, const std::string& path);

// The text of the fatal report for one of the four file errors.
std::string OpenErrorText(const std::string& path, int errorNumber);
// True for 53 (file not found), 68 (device unavailable), 76 (path not found) and 3024
// (missing database), the errors that end the program.
bool IsFatalFileError(int errorNumber);

// For the four file errors: shows the stop message and ends the program (throws ProgramEnd).
// Any other error number is raised again unchanged as a WendraError for the caller's callers;
// error 32755 (a cancelled file dialog) is the caller's to let through before calling this.
[[noreturn]] void ReportOpenError(Session& session, const std::string& path, int errorNumber);

// For errors during start-up and other steps that cannot go on: the four file errors as
// ReportOpenError; any other error is shown with its number and the file, then the program
// ends.
[[noreturn]] void ReportErrorAndEnd(Session& session, const std::string& path, int errorNumber);

// A short description of an error number ("Input past end of file").
std::string ErrorDescription(int errorNumber);

} // namespace wendra
