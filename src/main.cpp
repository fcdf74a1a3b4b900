// Strakeon: the application object and its windows arrive with the shell; until
// then the program starts the toolkit, installs its services and exits cleanly.
#include <QApplication>

#include "platform/qt/QtStartup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Strakeon");
    platform::qt::InstallQtServices();
    return 0;
}
