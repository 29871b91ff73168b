#include "app/desktop_launch.h"

#include "platform/environment.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace wendra {

std::string DesktopProgramPath(const std::string& programDir) {
    std::string dir = programDir;
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir + "wendra-desktop";
}

int ExecDesktopProgram(char** argv) {
    SystemEnvironment env(argv[0] ? argv[0] : "");
    std::string path = DesktopProgramPath(env.ProgramDir());
    ::execv(path.c_str(), argv);
    if (errno == ENOENT)
        std::fprintf(stderr,
                     "wendra: this build has no desktop program (built without the Qt front end; "
                     "%s is missing)\n",
                     path.c_str());
    else
        std::fprintf(stderr, "wendra: could not start %s: %s\n", path.c_str(), std::strerror(errno));
    return 2;
}

} // namespace wendra
