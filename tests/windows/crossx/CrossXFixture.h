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

class CrossXFixture : public ::testing::Test {
public:
    static void Press(QWidget* w, int key, const QString& text = QString(),
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(w, &release);
    }

protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("strakeon_xswin_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder_);
        platform::Files::SetApplicationFolder(folder_);
        App::Get().Open();
        K().XG->UpdateAllXS();
        K().UM->allXS_Up2D = true;
        winCurveArea::EndProgram = [this] { ++programEnds; };
    }

    void TearDown() override {
        CloseWindow();
        winCurveArea::EndProgram = nullptr;
        platform::Files::SetApplicationFolder({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static Kayak& K() { return *App::Get().Oskra; }

    // Opens the window (made anew when none is open) and shows it; the timers
    // that the opening arms are left to fire or not as each test needs.
    winCrossX& OpenWindow() {
        winCrossX& w = platform::qt::SingleInstance<winCrossX>::Get();
        w.show();
        w.activateWindow();
        testing_qt::SpinUntil([&] { return w.isVisible(); });
        testing_qt::Spin(20);
        window_ = &w;
        return w;
    }

    void CloseWindow() {
        if (window_) window_->close();
        window_ = nullptr;
        testing_qt::ProcessDeferredDeletes();
    }

    winCrossX& W() { return *window_; }

    // Focuses the field, replaces its text by typing, and leaves it, as a person would.
    void Enter(QLineEdit* field, const std::string& typed) {
        field->setFocus(Qt::MouseFocusReason);
        testing_qt::SpinUntil([&] { return field->hasFocus(); }, 1000);
        field->selectAll();
        if (typed.empty()) {
            Press(field, Qt::Key_Backspace, "\b");
        } else {
            for (char c : typed) Press(field, static_cast<unsigned char>(c), QString(QChar(c)));
        }
        W().pbRefresh->setFocus(Qt::MouseFocusReason);  // a click elsewhere
        window_->setFocus(Qt::MouseFocusReason);
    }

    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    static std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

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

    platform::RecordingServices services;
    int programEnds = 0;

private:
    std::filesystem::path folder_;
    winCrossX* window_ = nullptr;
};
