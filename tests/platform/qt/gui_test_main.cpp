// Entry point of the GUI tests: a QApplication for the whole run, then gtest.
// Without a platform chosen the tests use the offscreen one, so running the
// executable directly (or listing its tests) never opens a window. Every folder
// the program writes to is a temporary one for the run.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/TestFolders.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Strakeon");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testsupport::RunFolders);
    return RUN_ALL_TESTS();
}
