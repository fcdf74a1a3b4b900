#pragma once
// Painting through Qt wants its application object: one for the whole run,
// offscreen unless the environment names a platform, made on first use.
#include <QGuiApplication>

inline void EnsureQtApplication() {
    static char name[] = "strakeon_bench";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    static const bool platform = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }();
    (void)platform;
    static QGuiApplication app(argc, argv);
}
