// Start-up must install the Qt services and give the runtime a desktop folder
// that exists: the section-parameter file is written there, and a missing
// desktop folder must fall back to the home folder, not to a path that fails.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtStartup.h"

namespace {

// Points HOME at a scratch folder (and the XDG settings away) for one test.
class ScratchHome {
public:
    ScratchHome() : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")), data_(qgetenv("XDG_DATA_HOME")) {
        qputenv("HOME", dir.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }
    ~ScratchHome() {
        qputenv("HOME", home_);
        restore("XDG_CONFIG_HOME", config_);
        restore("XDG_DATA_HOME", data_);
        platform::Files::SetDesktopFolder({});
        platform::Files::SetDataFallbackFolder({});
        platform::InstallServices(nullptr);
    }
    QTemporaryDir dir;

private:
    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray home_, config_, data_;
};

platform::Path path(const QString& folder) { return platform::Path(folder.toStdString()); }

TEST(QtStartup, InstallsTheQtServicesAndTheDesktopFallsBackToHome) {
    ScratchHome home;
    ASSERT_TRUE(home.dir.isValid());
    platform::qt::InstallQtServices();
    EXPECT_NE(dynamic_cast<platform::qt::QtServices*>(&platform::Svc()), nullptr);
    EXPECT_EQ(platform::Files::DesktopFolder(), path(QDir(home.dir.path()).absolutePath()))
        << "no Desktop folder: the home folder";

    ASSERT_TRUE(QDir(home.dir.path()).mkdir("Desktop"));
    platform::qt::InstallQtServices();
    EXPECT_EQ(platform::Files::DesktopFolder(), path(QDir(home.dir.path()).absoluteFilePath("Desktop")));
}

}  // namespace
