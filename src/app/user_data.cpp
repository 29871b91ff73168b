/*
 * Decides where settings, user files and cached files are written, and makes those folders.
 * ChooseUserFolders only fills in the session's three paths, leaving them empty when the data
 * directory can be written; PrepareUserFolders, called after it, creates them and moves the window
 * positions out of an earlier copy. Empty strings carry the meaning "not known" or "not used" all
 * the way through.
 */
#include "app/user_data.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/session.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace wendra {

namespace fs = std::filesystem;

bool IsWritableDirectory(const std::string& dir) {
    // Creating a file needs search permission on the folder as well as write permission, hence
    // both flags.
    return !dir.empty() && IsDirectory(dir) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

namespace {

// $variable when it holds an absolute path, else $HOME/<fallback>; "" when neither is known.
std::string XdgBase(const Environment& env, const char* variable, const char* fallback) {
    // "/home/a//" becomes "/home/a"; the length test keeps a plain "/" from becoming empty.
    auto trimmed = [](std::string dir) {
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        return dir;
    };
    // A relative path in the variable counts as not set, and the default under HOME is used.
    const std::string base = env.Get(variable);
    if (!base.empty() && base[0] == '/') return trimmed(base);
    const std::string home = env.Get("HOME");
    if (home.empty() || home[0] != '/') return "";
    return trimmed(home) + "/" + fallback;
}

// An empty base must stay empty; otherwise the result would be "/wendra/" at the root.
std::string ProgramFolder(const std::string& base) { return base.empty() ? "" : base + "/wendra/"; }

// Makes `dir` and the folders above it; the program's own folder is the user's alone.
bool MakePrivateFolder(const std::string& dir) {
    std::error_code ec;
    // The trailing separator has to go first. With it, parent_path would give the folder itself,
    // and create_directories would make it with the default mode instead of 0700.
    fs::path path = fs::path(dir).lexically_normal();
    if (path.has_filename() == false) path = path.parent_path();
    fs::create_directories(path.parent_path(), ec);
    // An error from the folders above shows up here, as mkdir then fails too. EEXIST is accepted
    // and leaves the mode of an existing folder alone; a plain file of that name is caught by the
    // check after it.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return IsWritableDirectory(dir);
}

// Moves one file, across file systems too (copied under a temporary name, then renamed).
bool MoveFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    // The temporary name lies beside the target, so the last rename stays within one file system
    // and the target is never seen half written. If a step fails, the copy is removed and the
    // source is kept.
    const std::string part = to + ".tmp" + std::to_string(::getpid());
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(part, to, ec);
    if (ec) {
        fs::remove(part, ec);
        return false;
    }
    // The move counts as done even if the source cannot be removed.
    fs::remove(from, ec);
    return true;
}

} // namespace

UserFolders XdgFolders(const Environment& env) {
    return {ProgramFolder(XdgBase(env, "XDG_CONFIG_HOME", ".config")),
            ProgramFolder(XdgBase(env, "XDG_DATA_HOME", ".local/share")),
            ProgramFolder(XdgBase(env, "XDG_CACHE_HOME", ".cache"))};
}

void ChooseUserFolders(Session& session) { ChooseUserFolders(session, IsWritableDirectory(session.DataDir)); }

void ChooseUserFolders(Session& session, bool dataDirWritable) {
    session.ConfigDir.clear();
    session.UserDir.clear();
    session.CacheDir.clear();
    if (dataDirWritable) return;
    const UserFolders folders = XdgFolders(session.Env);
    // All three or none: one missing base leaves every path empty, so files are never split
    // between two layouts.
    if (folders.Config.empty() || folders.Data.empty() || folders.Cache.empty()) return;
    session.ConfigDir = folders.Config;
    session.UserDir = folders.Data;
    session.CacheDir = folders.Cache;
}

bool TakeOverUserCopy(const UserFolders& folders) {
    // A copy of the installation has its language list; a folder of the user's own files has none.
    if (folders.Data.empty() || !IsRegularFile(folders.Data + kLanguageListFile)) return false;
    // The name may be written in other letter case in the copy, so the path found is used from
    // here on.
    const auto positions = FindCaseInsensitive(folders.Data + kWindowPositionsFile);
    if (!positions || !IsRegularFile(*positions)) return false;
    const std::string target = folders.Config + kWindowPositionsFile;
    if (FindCaseInsensitive(target)) return false; // the config folder's own file counts
    const bool moved = MoveFile(*positions, target);
    ForgetDirectoryListing(*positions);
    ForgetDirectoryListing(target);
    return moved;
}

std::string PrepareUserFolders(Session& session) {
    // An empty ConfigDir has two causes, a writable data directory or no usable HOME; only the
    // second needs a note.
    if (session.ConfigDir.empty()) {
        if (IsWritableDirectory(session.DataDir)) return "";
        return session.DataDir + " cannot be written and no folder of the user's own can be named (HOME is not set); "
                                 "settings and user files are not kept";
    }
    std::string note;
    // Goes on after a failure, so the note names each folder that cannot be made. The takeover
    // waits until all exist, as it moves a file into ConfigDir.
    for (const std::string* dir : {&session.ConfigDir, &session.UserDir, &session.CacheDir})
        if (!MakePrivateFolder(*dir)) note += (note.empty() ? "" : "; ") + *dir + " cannot be made";
    if (!note.empty()) return note;
    if (TakeOverUserCopy({session.ConfigDir, session.UserDir, session.CacheDir}))
        note = "the window positions of the earlier copy in " + session.UserDir + " now live in " + session.ConfigDir +
               "; the other files copied there from the installation are no longer read";
    return note;
}

} // namespace wendra
