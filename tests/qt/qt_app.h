#pragma once
// The one QApplication of the Qt tests, created on first use.

#include <QApplication>

namespace wendra::qt {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "wendra_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace wendra::qt
