/*
 * Finds a directory in which the program can write its data. UsableDataDir keeps the given
 * directory when IsWritableDirectory accepts it; otherwise it takes the name from UserDataDir and
 * has CopyInstallation fill that directory. The copy is run on each such call, but files already
 * there are skipped, so a later run adds just what is new.
 */
#include "app/user_data.h"

#include "platform/environment.h"

#include <filesystem>
#include <unistd.h>

namespace wendra {

namespace fs = std::filesystem;

bool IsWritableDirectory(const std::string& dir) {
    // Adding a file to a directory needs both write and search permission, hence the two access
    // flags.
    return !dir.empty() && fs::is_directory(dir) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

std::string UserDataDir(const Environment& env) {
    std::string base = env.Get("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks: "data" with HOME at
    // /home/u gives /home/u/.local/share/wendra/.
    if (base.empty() || base[0] != '/') {
        std::string home = env.Get("HOME");
        if (home.empty()) return "";
        base = home + "/.local/share";
    }
    return base + "/wendra/";
}

bool CopyInstallation(const std::string& from, const std::string& to, const CopyFileFunction& copyFile) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) return false;
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        fs::path rel = fs::relative(it->path(), from, ec);
        if (ec) break;
        fs::path dest = fs::path(to) / rel;
        if (it->is_directory()) {
            fs::create_directories(dest, ec);
        } else if (it->is_regular_file() && !fs::exists(dest)) {
            // Copy through a temporary name so that an interrupted copy is never taken for a
            // complete file.
            fs::path tmp = dest;
            tmp += ".part";
            if (copyFile)
                copyFile(it->path(), tmp, ec);
            else
                fs::copy_file(it->path(), tmp, fs::copy_options::overwrite_existing, ec);
            // The temporary file lies beside its final name, so the rename stays within one
            // directory.
            if (!ec) fs::rename(tmp, dest, ec);
            if (ec) {
                std::error_code ignored;
                fs::remove(tmp, ignored); // a failed copy leaves nothing half-written behind
            }
        }
        if (ec) return false;
    }
    return !ec;
}

std::string UsableDataDir(const Environment& env, const std::string& dataDir) {
    if (IsWritableDirectory(dataDir)) return dataDir;
    std::string target = UserDataDir(env);
    if (target.empty() || !CopyInstallation(dataDir, target)) return dataDir;
    return target;
}

} // namespace wendra
