// Start-up must install the Qt services and give the runtime its folders: a
// desktop that exists (the section-parameter file is written there, and a
// missing desktop folder falls back to the home folder), the per-user folder in
// the documents folder unless STRAKEON_HOME names another, and the preferences
// in the configuration folder, never beside the executable.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QTemporaryDir>

#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtStartup.h"
#include "support/TestFolders.h"

namespace {

// Points HOME at a scratch folder (and the XDG settings away) for one test.
class ScratchHome {
public:
    ScratchHome()
        : home_(qgetenv("HOME")),
          config_(qgetenv("XDG_CONFIG_HOME")),
          data_(qgetenv("XDG_DATA_HOME")),
          strakeon_(qgetenv(platform::Files::kHomeVariable)) {
        qputenv("HOME", dir.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        qunsetenv(platform::Files::kHomeVariable);
        platform::Files::SetApplicationFolder({});
    }
    ~ScratchHome() {
        qputenv("HOME", home_);
        restore("XDG_CONFIG_HOME", config_);
        restore("XDG_DATA_HOME", data_);
        restore(platform::Files::kHomeVariable, strakeon_);
        testsupport::RestoreRunFolders();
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
    QByteArray home_, config_, data_, strakeon_;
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

TEST(QtStartup, TheProgramsFoldersAreTheUsersNotTheExecutables) {
    ScratchHome home;
    ASSERT_TRUE(home.dir.isValid());
    const QDir scratch(home.dir.path());
    platform::qt::InstallQtServices();
    EXPECT_EQ(platform::Files::ApplicationFolder(), path(scratch.absoluteFilePath("Documents/Strakeon")));
    EXPECT_EQ(platform::Files::BesideApplication("StrakeonDesigns"),
              path(scratch.absoluteFilePath("Documents/Strakeon/StrakeonDesigns")));
    EXPECT_EQ(platform::Files::PreferencesFolder(), path(scratch.absoluteFilePath(".config/Strakeon")));

    // STRAKEON_HOME stands above the documents folder; the preferences stay put.
    const QString elsewhere = scratch.absoluteFilePath("elsewhere");
    qputenv(platform::Files::kHomeVariable, elsewhere.toUtf8());
    platform::qt::InstallQtServices();
    EXPECT_EQ(platform::Files::ApplicationFolder(), path(elsewhere));
    EXPECT_EQ(platform::Files::PreferencesFolder(), path(scratch.absoluteFilePath(".config/Strakeon")));

    // Neither is the executable's folder, where a rebuild would delete the designs.
    const platform::Path exe = path(QCoreApplication::applicationDirPath());
    for (const platform::Path& folder : {platform::Files::ApplicationFolder(), platform::Files::PreferencesFolder()})
        EXPECT_NE(std::mismatch(exe.begin(), exe.end(), folder.begin(), folder.end()).first, exe.end())
            << folder << " lies in " << exe;
}

}  // namespace
