#pragma once
// The curve-of-areas window on a fresh generic design: recording services (no
// dialog can block), a private application folder, every section computed as
// the welcome window leaves them, and the window shown offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/App.h"
#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/Ef_PosIntKgMmCubed.h"
#include "controls/Ef_PosIntSquCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "platform/qt/Canvas.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "support/TestFolders.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "windows/curvearea/winCurveArea.h"

class CurveAreaFixture : public ::testing::Test {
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
                  ("strakeon_cawin_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder_);
        testsupport::PointFoldersAt(folder_);
        App::Get().Open();
        K().XG->UpdateAllXS();
        winCurveArea::EndProgram = [this] { ++programEnds; };
    }

    void TearDown() override {
        CloseWindow();
        winCurveArea::EndProgram = nullptr;
        testsupport::RestoreRunFolders();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static Kayak& K() { return *App::Get().Oskra; }

    // Opens the window (made anew when none is open) and shows it.
    winCurveArea& OpenWindow() {
        winCurveArea& w = platform::qt::SingleInstance<winCurveArea>::Get();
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

    winCurveArea& W() { return *window_; }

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

    // The test's own folder, removed when it ends.
    const std::filesystem::path& Folder() const { return folder_; }

    platform::RecordingServices services;
    int programEnds = 0;

private:
    std::filesystem::path folder_;
    winCurveArea* window_ = nullptr;
};
