#pragma once
// The cross-section window on a fresh generic design: recording services (no
// dialog can block, the keyboard state is scripted), a private application
// folder, every section computed, and the window shown offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/App.h"
#include "app/Palette.h"
#include "app/Pref.h"
#include "app/UpToDateManager.h"
#include "app/WindowManager.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosInteger.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangePopUp.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "model/group/XsecGroup.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "windows/crossx/winCrossX.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/WindowFixture.h"

class CrossXFixture : public WindowFixture<winCrossX> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        K().UM->allXS_Up2D = true;
    }

    // Whether every pixel of the picture is white.
    static bool AllWhite(IsotropicCanvas* canvas) {
        const QImage& image = canvas->Picture();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        return true;
    }
    // The number of pixels of one colour in the picture.
    static int Count(IsotropicCanvas* canvas, platform::Color c) {
        const QImage& image = canvas->Picture();
        const QRgb wanted = qRgb(c.red, c.green, c.blue);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == wanted) ++n;
        return n;
    }
};
