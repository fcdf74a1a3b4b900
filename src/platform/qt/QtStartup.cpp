#include "platform/qt/QtStartup.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/Files.h"
#include "platform/qt/KeyState.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/WindowList.h"

namespace platform::qt {
namespace {

platform::Path toPath(const QString& folder) { return platform::Path(QFile::encodeName(folder).toStdString()); }

}  // namespace

void InstallQtServices() {
    // Lives for the rest of the run: messages may be shown while the program ends.
    static QtServices* services = new QtServices;
    KeyState::Instance();
    WindowList::Instance();

    // The per-user folder goes into the documents folder (STRAKEON_HOME, read by
    // the runtime, stands above it); the preferences into the configuration folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    platform::Files::SetDocumentsFolder(documents.isEmpty() ? platform::Path() : toPath(documents));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    platform::Files::SetPreferencesFolder(config.isEmpty() ? platform::Path() : toPath(config));
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const bool hasDesktop = !desktop.isEmpty() && QDir(desktop).exists();
    platform::Files::SetDesktopFolder(toPath(hasDesktop ? desktop : QDir::homePath()));

    platform::InstallServices(services);
}

}  // namespace platform::qt
