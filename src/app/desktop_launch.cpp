/*
 * Locates the desktop executable and starts it, either in place of this process with execv or as a
 * detached child with posix_spawn.
 */
#include "app/desktop_launch.h"

#include "platform/environment.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

namespace wendra {

std::string DesktopProgramPath(const std::string& programDir) {
    std::string dir = programDir;
    // Both "/opt/wendra" and "/opt/wendra/" lead to "/opt/wendra/wendra-desktop".
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir + "wendra-desktop";
}

int ExecDesktopProgram(char** argv) {
    SystemEnvironment env(argv[0] ? argv[0] : "");
    std::string path = DesktopProgramPath(env.ProgramDir());
    ::execv(path.c_str(), argv);
    // execv returns only on failure, so no test of its result is needed; errno has to be read
    // before another call can change it.
    if (errno == ENOENT)
        std::fprintf(stderr,
                     "wendra: this build has no desktop program (built without the Qt front end; "
                     "%s is missing)\n",
                     path.c_str());
    else
        std::fprintf(stderr, "wendra: could not start %s: %s\n", path.c_str(), std::strerror(errno));
    return 2;
}

int StartDetached(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The cast only satisfies the char* signature; posix_spawn does not write to the strings. The
    // pointers stay valid because `program` and `args` outlive the call.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawnattr_t attr;
    if (::posix_spawn_file_actions_init(&files) != 0) return -1;
    if (::posix_spawnattr_init(&attr) != 0) {
        ::posix_spawn_file_actions_destroy(&files);
        return -1;
    }
    ::posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    const int err = ::posix_spawn(&pid, program.c_str(), &files, &attr, argv.data(), environ);
    ::posix_spawnattr_destroy(&attr);
    ::posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error number itself, with 0 for success, so errno is not consulted.
    return err == 0 ? static_cast<int>(pid) : -1;
}

} // namespace wendra
