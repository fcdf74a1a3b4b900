// The 3D view window on a fresh generic design, offscreen with the recording
// services: its titles, the outline build before any drawing, one drawing for a
// burst of requests, the title notes, the drawn range held to stations with
// outlines, the canvas drag and the dials.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <atomic>
#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "app/App.h"
#include "app/UpToDateManager.h"
#include "app/WindowManager.h"
#include "controls/ArrowLimited.h"
#include "controls/ClickLabel.h"
#include "controls/EditField_PosInteger.h"
#include "controls/IsotropicCanvas.h"
#include "model/curves/Birdview.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "visual/PolarKayak.h"
#include "windows/threed/ThreeAxis.h"
#include "windows/threed/win3D.h"

namespace {

class ThreeDWindow : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("strakeon_3dwin_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder_);
        platform::Files::SetApplicationFolder(folder_);
        App::Get().Open();
    }
    void TearDown() override {
        if (window_) window_->close();
        window_ = nullptr;
        testing_qt::ProcessDeferredDeletes();
        platform::Files::SetApplicationFolder({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    static Kayak& K() { return *App::Get().Oskra; }

    win3D& OpenWindow(bool waitForOutlines = true) {
        win3D& w = platform::qt::SingleInstance<win3D>::Get();
        window_ = &w;
        w.show();
        testing_qt::SpinUntil([&] { return w.isVisible(); });
        if (waitForOutlines) testing_qt::SpinUntil([&] { return w.OutlinesBuilt; }, 10000);
        return w;
    }
    // Lets every pending drawing happen.
    static void Settle(win3D& w) {
        testing_qt::SpinUntil([&] { return !w.tiDraw->IsPending(); }, 5000);
    }
    static std::string Title(const win3D& w) { return w.windowTitle().toStdString(); }

    platform::RecordingServices services;

private:
    std::filesystem::path folder_;
    win3D* window_ = nullptr;
};

TEST_F(ThreeDWindow, TitlesWhileBuildingAndAfter) {
    win3D& w = OpenWindow(false);
    EXPECT_EQ(Title(w), "Generic: Performing Initial 3D Calculations");
    EXPECT_FALSE(w.OutlinesBuilt);
    testing_qt::SpinUntil([&] { return w.OutlinesBuilt; }, 10000);
    EXPECT_EQ(Title(w), "Generic: 3D");
    EXPECT_EQ(w.lengthCM, 500);
    EXPECT_FALSE(w.polarKest->axPolar[0].HasOutline());
    EXPECT_TRUE(w.polarKest->axPolar[499].HasOutline());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ThreeDWindow, NothingIsDrawnBeforeTheOutlinesAreBuilt) {
    win3D& w = OpenWindow(false);
    w.CalcAndDraw();
    EXPECT_EQ(w.Drawings, 0);
    testing_qt::SpinUntil([&] { return w.OutlinesBuilt; }, 10000);
    Settle(w);
    EXPECT_GE(w.Drawings, 1);
    EXPECT_GT(w.polarKest->StationsDrawn(), 0);
}

TEST_F(ThreeDWindow, TwoRequestsWithinTheirPeriodGiveOneDrawing) {
    win3D& w = OpenWindow();
    Settle(w);
    const int32_t before = w.Drawings;
    w.RedrawRequest();
    testing_qt::Spin(100);
    w.RedrawRequest();
    Settle(w);
    EXPECT_EQ(w.Drawings, before + 1);
}

TEST_F(ThreeDWindow, NotesReplaceTheTitleUntilTheirTimerFires) {
    win3D& w = OpenWindow();
    w.fillPanel.cbDeck->click();
    w.fillPanel.cbSide->click();
    w.fillPanel.cbHull->click();
    EXPECT_EQ(Title(w), "One of the Deck, Side or Hull checkboxes has to be checked to have any effect.");
    EXPECT_TRUE(w.tiTemporaryNote->IsPending());
    EXPECT_EQ(w.tiTemporaryNote->Period(), 8000);
    w.fillPanel.cbFadeFarSide->click();  // left-right angle 0: no far side; then the empty fill note again
    EXPECT_EQ(Title(w), "One of the Deck, Side or Hull checkboxes has to be checked to have any effect.");
    w.fillPanel.cbDeck->click();
    w.edge.cbFadeFarSide->click();
    EXPECT_EQ(Title(w), "Boat is facing straight on, so there is no far side.");
    w.tiTemporaryNote_Action();
    EXPECT_EQ(Title(w), "Generic: 3D");
}

TEST_F(ThreeDWindow, RangeButtonsAndOrderRulesStayOnStationsWithOutlines) {
    win3D& w = OpenWindow();
    EXPECT_EQ(w.laStart->Value, 5);
    EXPECT_EQ(w.laStop->Value, 499);
    w.pbBowOnly_Action();
    EXPECT_EQ(w.laStart->Value, 10);
    EXPECT_EQ(w.laStop->Value, 320);
    w.pbEntire_Action();
    EXPECT_EQ(w.polarKest->drStart, 500 - 490);
    EXPECT_EQ(w.polarKest->drEnd, 500 - 10);
    // Stepping the first station up to the last keeps the last on the hull.
    w.laStart->Value = 499;
    w.laStop->Value = 498;
    w.laStart_click();
    EXPECT_EQ(w.laStop->Value, 499);
    EXPECT_GE(w.polarKest->drStart, 1);
    // A split station within 10 mm of the bow.
    K().BV->iLocMaxSeamWth = 5;
    w.pbBowOnly_Action();
    EXPECT_EQ(w.laStop->Value, 1);
    EXPECT_GE(w.polarKest->drStart, 1);
    EXPECT_LE(w.polarKest->drEnd, 499);
    EXPECT_EQ(w.efStop->Value, w.laStop->Value);
}

TEST_F(ThreeDWindow, CanvasDragShowsThenCommitsTheAngles) {
    win3D& w = OpenWindow();
    w.laLongitude_X->Value = 10;
    w.cn3D_MouseDown(100, 100);
    w.cn3D_MouseDrag(300, 100);
    EXPECT_EQ(w.stLongitude_->text().toStdString(), "39");
    EXPECT_EQ(w.laLongitude_X->Value, 10);
    EXPECT_EQ(Title(w).rfind("Right/Left: 39   delta: 29", 0), 0u);
    w.cn3D_MouseUp(300, 100);
    EXPECT_EQ(w.laLongitude_X->Value, 39);
    EXPECT_EQ(Title(w), "Generic: 3D");
    EXPECT_EQ(w.tiDraw->Period(), 10);
    Settle(w);
    EXPECT_EQ(w.tiDraw->Period(), 500);
    EXPECT_EQ(w.polarKest->kaLongitude, 39);
    // A click (release within 3 pixels) changes nothing.
    w.cn3D_MouseDown(50, 50);
    w.cn3D_MouseUp(53, 53);
    EXPECT_EQ(w.laLongitude_X->Value, 39);
    EXPECT_FALSE(w.tiDraw->IsPending());
}

TEST_F(ThreeDWindow, DialDragWritesTheStepperAndMovesTheHandle) {
    win3D& w = OpenWindow();
    ASSERT_TRUE(w.cnAxis_MouseDown(33, 53));
    w.cnAxis_MouseDrag(43, 43);
    EXPECT_EQ(w.laLongitude_X->Value, 45);
    EXPECT_EQ(w.stLongitude_->text().toStdString(), "45");
    EXPECT_EQ(w.cnAxis->Center(1), (ViewGeometry::Point{47, 47}));
    EXPECT_TRUE(w.tiDraw->IsPending());
    ASSERT_TRUE(w.cnAxis_MouseDown(33, 120));
    w.cnAxis_MouseDrag(23, 130);
    EXPECT_EQ(w.laTilt->Value, 45);
    EXPECT_FALSE(w.cnAxis_MouseDown(33, 33));
}

TEST_F(ThreeDWindow, SteppersAndLabelsMoveTheHandles) {
    win3D& w = OpenWindow();
    w.laTilt->Value = 90;
    w.laTilt_click();
    EXPECT_EQ(w.cnAxis->Center(3), (ViewGeometry::Point{13, 140}));
    EXPECT_EQ(w.stTilt_->text().toStdString(), "90");
    w.laLongitude_X->Value = -90;
    w.laLongitude_X_click();
    EXPECT_EQ(w.cnAxis->Center(1), (ViewGeometry::Point{13, 33}));
    EXPECT_EQ(w.stLongitude_->text().toStdString(), "-90");
    Settle(w);
    EXPECT_EQ(w.polarKest->kaLongitude, 270);
    services.shift = true;
    w.stLongitude_MouseDown();
    EXPECT_EQ(w.laLongitude_X->Value, 180);
    EXPECT_EQ(w.cnAxis->Center(1), (ViewGeometry::Point{33, 13}));
    w.stTilt_MouseDown();
    EXPECT_EQ(w.laTilt->Value, 0);
    EXPECT_EQ(w.cnAxis->Center(3), (ViewGeometry::Point{33, 120}));
}

TEST_F(ThreeDWindow, ADialControlWithoutAreaLeavesTheProgramRunning) {
    win3D& w = OpenWindow();
    w.cnAxis->resize(0, 0);
    w.cnAxis_Open();
    EXPECT_EQ(services.messages, std::vector<std::string>{"Out of memory: ThreeAxis:PrepareBuffer"});
    w.cnAxis->RedrawEntireBuffer();  // skipped, no second message
    EXPECT_EQ(services.messages.size(), 1u);
    w.cnAxis->resize(67, 173);
    EXPECT_TRUE(w.cnAxis->PrepareBuffer());
    EXPECT_EQ(w.cnAxis->Buffer().size(), QSize(67, 173));
}

TEST_F(ThreeDWindow, ClosingRemembersTheSizeAndNextOpeningUsesIt) {
    win3D& w = OpenWindow();
    EXPECT_EQ(w.Body()->size(), QSize(1020, 722));
    w.Body()->resize(1100, 800);
    w.close();
    testing_qt::ProcessDeferredDeletes();
    // Remembered no larger than the screen's available area.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(App::Get().WM->ThreeD_Wth, std::min(1100, free.width()));
    EXPECT_EQ(App::Get().WM->ThreeD_Ht, std::min(800, free.height()));
    win3D& again = OpenWindow();
    EXPECT_EQ(again.Body()->width(), std::max(1020, App::Get().WM->ThreeD_Wth));
}

}  // namespace
