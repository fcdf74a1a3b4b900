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

    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!data.isEmpty()) platform::Files::SetDataFallbackFolder(toPath(data));
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const bool hasDesktop = !desktop.isEmpty() && QDir(desktop).exists();
    platform::Files::SetDesktopFolder(toPath(hasDesktop ? desktop : QDir::homePath()));

    platform::InstallServices(services);
}

}  // namespace platform::qt
