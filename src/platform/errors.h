#pragma once
// Errors of file and database operations. They carry the numbers the error reports rely on
// (53 file not found, 3024 missing database, ...), so that a caller's error trap can decide
// what to do with them exactly as the reporting rules say.

#include <stdexcept>
#include <string>

namespace wendra {

enum ErrorNumber : int {
    kErrBadFileName = 52,
    kErrFileNotFound = 53,
    kErrBadFileMode = 54,
    kErrInputPastEnd = 62,
    kErrBadRecordNumber = 63,
    kErrDeviceUnavailable = 68,
    kErrPermissionDenied = 70,
    kErrPathNotFound = 76,
    kErrDiskFull = 61,
    kErrDeviceIo = 57,
    kErrTypeMismatch = 13,
    kErrMissingField = 3018,
    kErrMissingDatabase = 3024,
    kErrNotADatabase = 3343,
    kErrDialogCancelled = 32755,
};

class WendraError : public std::runtime_error {
public:
    WendraError(int number, std::string file, const std::string& what)
        : std::runtime_error(what), number_(number), file_(std::move(file)) {}
    int Number() const { return number_; }
    const std::string& File() const { return file_; }

private:
    int number_;
    std::string file_;
};

// Thrown once the program has been told to end (after a fatal report or "E&xit"). It unwinds
// the call that led there; the front end catches it at the event boundary and quits.
struct ProgramEnd {};

} // namespace wendra
