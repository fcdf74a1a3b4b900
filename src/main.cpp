// Strakeon: starts the toolkit and its services, then the application shell,
// which shows the welcome window, and runs the event loop until Quit.
#include <QApplication>

#include "app/gui/AppGui.h"
#include "app/gui/AppServices.h"
#include "platform/qt/QtStartup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Strakeon");
    platform::qt::InstallQtServices();
    AppServices::Install();
    AppGui::Get().StartUp();
    return QApplication::exec();
}
