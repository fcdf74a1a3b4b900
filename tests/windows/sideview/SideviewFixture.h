#pragma once
// The side-view window on a fresh generic design: recording services (no dialog
// can block), a private application folder, every section computed as the
// welcome window leaves them, and the window shown offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/Pref.h"
#include "app/WindowManager.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerDot.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/Listbox.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/sideview/winSideview.h"

class SideviewFixture : public ::testing::Test {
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
                  ("strakeon_svwin_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder_);
        platform::Files::SetApplicationFolder(folder_);
        App::Get().Open();
        K().XG->UpdateAllXS();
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

    winSideview& OpenWindow() {
        winSideview& w = platform::qt::SingleInstance<winSideview>::Get();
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

    winSideview& W() { return *window_; }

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
        Leave(field);
    }
    // Gives the field the focus and takes it away without typing.
    void Visit(QLineEdit* field) {
        field->setFocus(Qt::MouseFocusReason);
        testing_qt::SpinUntil([&] { return field->hasFocus(); }, 1000);
        Leave(field);
    }
    void Leave(QLineEdit*) {
        W().pbRefresh->setFocus(Qt::MouseFocusReason);
        window_->setFocus(Qt::MouseFocusReason);
    }

    static std::vector<std::pair<int32_t, int32_t>> Deck() {
        std::vector<std::pair<int32_t, int32_t>> rows;
        const TwoIntArray& t = K().SV->aiDeckLocHt;
        for (int32_t r = 0; r <= t.uBound(); ++r) rows.emplace_back(t.get1(r), t.get2(r));
        return rows;
    }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    static std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

    platform::RecordingServices services;
    int programEnds = 0;

private:
    std::filesystem::path folder_;
    winSideview* window_ = nullptr;
};
