#pragma once
// Where the program writes. A data directory the user may write (a bundled build, WDR) holds
// everything as it always has. An installed copy is read-only data: then what the program
// writes goes where the XDG base-directory rules say:
//   settings and window positions (WENDRA.WCR)      $XDG_CONFIG_HOME/wendra/  (~/.config/wendra/)
//   user dictionaries, practice and error files     $XDG_DATA_HOME/wendra/    (~/.local/share/wendra/)
//   files made again when missing (course indexes)  $XDG_CACHE_HOME/wendra/   (~/.cache/wendra/)
// Earlier versions copied the whole installation into the XDG data folder instead. The user's
// files in such a copy are taken over once (the dictionaries and practice files are where the
// new layout wants them already; the window positions move to the config folder) and the
// copied data files are left as they are, never read.

#include <string>

namespace wendra {

class Environment;
struct Session;

// True when files can be created in `dir`.
bool IsWritableDirectory(const std::string& dir);

struct UserFolders {
    std::string Config; // each with the separator at the end; "" when it cannot be named
    std::string Data;
    std::string Cache;
};

// The XDG folders of the program: each variable when it holds an absolute path, else its
// default under HOME, with "wendra/" appended.
UserFolders XdgFolders(const Environment& env);

// Fixes the session's writing folders for its data directory (DataDir set): none when that
// directory may be written, else the XDG folders. Creates nothing.
void ChooseUserFolders(Session& session);
// The same with the answer to "may the data directory be written" given.
void ChooseUserFolders(Session& session, bool dataDirWritable);

// Makes the session's writing folders (private to the user) and takes the user's files over
// from an earlier per-user copy of the installation. Returns a note for the user, "" when
// there is nothing to say.
std::string PrepareUserFolders(Session& session);

// The one-time takeover from a per-user copy of the installation in `folders.Data`: its
// window positions move to `folders.Config` unless that has its own. True when a file was
// moved.
bool TakeOverUserCopy(const UserFolders& folders);

} // namespace wendra
