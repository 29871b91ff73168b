#pragma once
// The data directory the program can work in. An installed copy usually lies in a directory
// the user cannot write (window positions, keyboard maps, sort indexes and user dictionaries
// are written there), so the program then works on a per-user copy under the XDG data
// directory.

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace wendra {

class Environment;

// True when files can be created in `dir`.
bool IsWritableDirectory(const std::string& dir);

// The per-user data directory: $XDG_DATA_HOME/wendra/ or ~/.local/share/wendra/ (with the
// separator at the end), or "" when neither can be named.
std::string UserDataDir(const Environment& env);

// Copies one file; the file system's copy unless a test puts a failing one in its place.
using CopyFileFunction =
    std::function<void(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec)>;

// Copies every file of `from` that `to` does not have yet (folders included) and returns
// true when all went well. Files already in `to` are kept: the user may have changed them.
// Each file is copied under a temporary name and renamed, so a failed copy leaves no file
// that looks whole, and no temporary file either.
bool CopyInstallation(const std::string& from, const std::string& to, const CopyFileFunction& copyFile = {});

// `dataDir` when it is writable; otherwise the per-user directory, into which every file of
// `dataDir` that is not there yet is copied first. Falls back to `dataDir` when no copy can
// be made.
std::string UsableDataDir(const Environment& env, const std::string& dataDir);

} // namespace wendra
