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
#include "windows/WindowFixture.h"

class SideviewFixture : public WindowFixture<winSideview> {
protected:
    using WindowFixture::Leave;
    // Gives the field the focus and takes it away without typing.
    void Visit(QLineEdit* field) {
        field->setFocus(Qt::MouseFocusReason);
        testing_qt::SpinUntil([&] { return field->hasFocus(); }, 1000);
        Leave();
    }
    void Leave(QLineEdit*) { Leave(); }

    static std::vector<std::pair<int32_t, int32_t>> Deck() {
        std::vector<std::pair<int32_t, int32_t>> rows;
        const TwoIntArray& t = K().SV->aiDeckLocHt;
        for (int32_t r = 0; r <= t.uBound(); ++r) rows.emplace_back(t.get1(r), t.get2(r));
        return rows;
    }
};
