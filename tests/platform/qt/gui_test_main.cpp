// Entry point of the GUI tests: a QApplication for the whole run, then gtest.
// Without a platform chosen the tests use the offscreen one, so running the
// executable directly (or listing its tests) never opens a window. The offscreen
// screen is given the size the windows are tried on under a window manager
// (1600 x 1000), so placing a window on the screen is tested at a real size.
// Every folder the program writes to is a temporary one for the run, and no
// test inherits the window frames of another. The
// platform's notices about what the offscreen screen lacks are dropped, so a
// failure stands out in the output; every other message is passed on.
// No timer runs out by wall time, and the program's clock moves only when a
// test steps it (testing_qt::FirePending, Elapse, FireUntil), so a loaded
// machine cannot fire a timer, or bring one due, in the middle of a test; the
// few tests of a real period ask for it (testing_qt::RealPeriods).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>

#include "app/gui/ShellWindow.h"
#include "platform/Clock.h"
#include "support/TestFolders.h"

namespace {

QtMessageHandler passOn = nullptr;

// Notices of the offscreen platform and of a test machine's environment, not
// of the program: the missing runtime folder, and the window-system calls the
// offscreen screen does not support.
bool platformNotice(const QMessageLogContext& context, const QString& text) {
    if (context.category && QByteArray(context.category).startsWith("qt.qpa")) return true;
    return text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")) ||
           text.startsWith(QLatin1String("QStandardPaths: runtime directory")) ||
           text.startsWith(QLatin1String("This plugin does not support"));
}

void filterNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg && type != QtCriticalMsg && platformNotice(context, text)) return;
    if (passOn) passOn(type, context, text);
    else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// Each test plays a window manager of its own: the frames an earlier test's
// windows were drawn with are not the ones its windows will get.
class ForgetFrames : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ShellWindow::ForgetFramesDrawn(); }
};

}  // namespace

int main(int argc, char** argv) {
    passOn = qInstallMessageHandler(filterNotices);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configFolder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && configFolder.isValid()) {
        const QString path = QDir(configFolder.path()).filePath(QStringLiteral("screen.json"));
        QFile config(path);
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1600, "height": 1000,
                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Strakeon");
    platform::Clock::SetCountsRealTime(false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testsupport::RunFolders);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetFrames);
    return RUN_ALL_TESTS();
}
