#pragma once
// The one QApplication of the Qt tests, created on first use, and a copy of the bundled
// installation for the windows to read and write.

#include <QApplication>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace wendra::qt {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "wendra_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The data files of the bundled installation as mkdata built them (build/data, which nothing
// else writes into) copied into a temporary
// directory of this test, removed again with the object: the windows write their positions
// and user data there and never into the build's installation.
class InstallationCopy {
public:
    InstallationCopy() {
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("wendra-qt-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::copy(WENDRA_DATA_DIR, dir_, std::filesystem::copy_options::recursive);
    }
    ~InstallationCopy() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    InstallationCopy(const InstallationCopy&) = delete;
    InstallationCopy& operator=(const InstallationCopy&) = delete;

    // The directory with the platform's separator at its end, as a data directory.
    std::string DataDir() const { return dir_.string() + "/"; }
    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

} // namespace wendra::qt
