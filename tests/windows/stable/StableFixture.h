#pragma once
// The stability window on a fresh generic design: recording services, a
// private application folder, the sections brought up to date by the opening
// as the menu command does, and the window shown once its polygons exist.
#include <gtest/gtest.h>

#include <QPushButton>
#include <string>

#include "app/UpToDateManager.h"
#include "controls/ArrowLimited.h"
#include "model/design/Kayak.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "support/AppWindow.h"
#include "windows/WindowFixture.h"
#include "windows/stable/winStable.h"

class StableFixture : public WindowFixture<winStable> {
protected:
    void SetUp() override { Prepare(false); }

    // Opens the window and lets its polygon timer run.
    winStable& OpenReady() {
        K().UM->UpdateIfNecessary(DesignResult::allXS);
        winStable& w = AppWindow<winStable>();
        window_ = &w;
        EXPECT_NE(w.windowTitle().toStdString().find(": Performing Initial Stability Calculations"), std::string::npos);
        EXPECT_FALSE(w.laTestWt->isVisibleTo(&w));
        EXPECT_FALSE(w.pbGraph->isEnabled());
        w.show();
        testing_qt::FireUntil(w, [&] { return w.pbGraph->isEnabled(); });
        return w;
    }
    // A press of "Create Stability Graph" as the person makes it.
    static void Sweep(winStable& w) { w.pbGraph->click(); }
};
