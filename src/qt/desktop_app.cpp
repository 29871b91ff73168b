#include "qt/desktop_app.h"

#include <QApplication>
#include <QLabel>

namespace wendra::qt {

int RunDesktop(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Wendra 4.2");
    label.show();
    return app.exec();
}

int SendCommand(const std::string&, int, char**) { return 2; }

} // namespace wendra::qt
