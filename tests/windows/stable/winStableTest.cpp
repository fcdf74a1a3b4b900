// The stability window on the generic design: opening (title note, controls
// hidden until the polygons exist, the test-weight limits), a sweep and a
// replay with the prior store, a weight whose waterline is not found (no
// graph can be started), the file, and a length that is no whole number of
// centimetres.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLabel>
#include <QPushButton>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "analysis/StabilitySweep.h"
#include "analysis/UprightWaterline.h"
#include "app/App.h"
#include "app/UpToDateManager.h"
#include "app/gui/AppGui.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosInteger.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/st_Real.h"
#include "platform/qt/OneShotTimer.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "model/group/PriorStability.h"
#include "model/group/XsecGroup.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "support/AppWindow.h"
#include "windows/stable/winStable.h"
#include "support/RandomDesign.h"
#include "windows/WindowFixture.h"
#include "windows/stable/StableFixture.h"

namespace {

class StableWindow : public StableFixture {};

TEST_F(StableWindow, OpensWithTheTestWeightLimitsAndShowsTheControlsOnceThePolygonsExist) {
    winStable& w = OpenReady();
    EXPECT_EQ(w.windowTitle().toStdString(), K().sName + ": Stability");
    EXPECT_TRUE(w.laTestWt->isVisibleTo(&w));
    EXPECT_TRUE(w.pbDrawRange->isEnabled());
    EXPECT_FALSE(w.pbStableFile->isEnabled());
    const int32_t v = static_cast<int32_t>(std::lround(K().CA->rDisplacement * 0.001));
    EXPECT_EQ(w.laTestWt->Value, v);
    EXPECT_EQ(w.laTestWt->Min, v / 4);
    EXPECT_EQ(w.laTestWt->Max, UprightWaterline::TestWeightCap(K().PolyOskra->TotalDisplacementKG));
    EXPECT_EQ(w.htFromBottomOfBoat, 250.0);
    EXPECT_EQ(w.CG_DistanceFromZeroZero, 250.0 - K().SV->iDft);
    // Upright at the design waterline: the centre of buoyancy lies below it.
    EXPECT_LT(w.akFlatCentroidY, 0.0);
    EXPECT_GT(w.akFlatCentroidY, -K().SV->iDft);
}

// updateWeight hands the stepper's weight to the readout and nothing more: the
// text stays as it was until the readout is shown, and nothing is recomputed.
TEST_F(StableWindow, UpdateWeightCopiesTheStepperIntoTheReadoutWithoutShowingIt) {
    winStable& w = OpenReady();
    const std::string shown = Text(w.stTestWt_);
    const int32_t weight = w.laTestWt->Value + 7;
    w.laTestWt->Value = weight;
    const double testWt = w.TestWt;
    const double waterline = w.allWaterline;
    w.updateWeight();
    EXPECT_EQ(w.stTestWt_->value, weight);
    EXPECT_EQ(Text(w.stTestWt_), shown) << "not shown anew";
    EXPECT_EQ(w.TestWt, testWt);
    EXPECT_EQ(w.allWaterline, waterline);
    EXPECT_FALSE(w.tiHeavyLight->IsPending()) << "no waterline search started";
    w.stTestWt_->valueDisplay();
    EXPECT_EQ(Text(w.stTestWt_), std::to_string(weight)) << "the value is the stepper's, in whole kilograms";
}

TEST_F(StableWindow, RangeArrowsKeepStartBelowStop) {
    winStable& w = OpenReady();
    // The start stepped past the stop pushes the stop one station beyond it;
    // the stop stepped below the start brings the start down to it; inside
    // the range only the stepped end moves. Each end's field, arrows and text
    // agree afterwards.
    struct Case {
        int32_t start, stop;
        bool startUp, stopDown;
        int32_t expectStart, expectStop;
    } cases[] = {{200, 200, true, false, 201, 202}, {200, 200, false, true, 199, 199}, {100, 300, true, true, 101, 299}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.stop));
        w.efStart->Value = w.laStart->Value = c.start;
        w.efStop->Value = w.laStop->Value = c.stop;
        w.efStart->Value2Text();
        w.efStop->Value2Text();
        if (c.startUp) w.laStart->Up();
        if (c.stopDown) w.laStop->Down();
        EXPECT_EQ(w.efStart->Value, c.expectStart);
        EXPECT_EQ(w.efStop->Value, c.expectStop);
        EXPECT_EQ(w.laStart->Value, c.expectStart);
        EXPECT_EQ(w.laStop->Value, c.expectStop);
        EXPECT_EQ(w.efStart->text().toStdString(), std::to_string(c.expectStart));
        EXPECT_EQ(w.efStop->text().toStdString(), std::to_string(c.expectStop));
    }
}

// At the design weight the window opens with the water at the design
// waterline only when the polygons hold that weight there (the generic
// design); random design 20's polygons hold some 5 % less, and the window
// opens with the waterline where they hold the test weight, its readout and
// the upright centre of buoyancy with it.
TEST_F(StableWindow, OpensAtThePolygonsWaterlineWhenTheyDoNotHoldTheDesignWeight) {
    {
        winStable& w = OpenReady();
        EXPECT_EQ(w.allWaterline, 0.0);
        EXPECT_EQ(w.stWaterline_->text().toStdString(), "0");
        w.close();
        window_ = nullptr;
        testing_qt::ProcessDeferredDeletes();
    }
    Kayak& k = K();
    randomdesign::Make(k, 20);
    k.SV->CalcHighestDeck();
    k.CA->DisplacementFromMaxArea();
    k.UM->MarkStale(DesignResult::dimXG);
    k.UM->MarkStale(DesignResult::allXS);
    k.UM->MarkStale(DesignResult::totalVolume);
    winStable& w = OpenReady();
    const PolyKayak& p = *k.PolyOskra;
    ASSERT_FALSE(UprightWaterline::PolygonsHoldDesignWeight(p.VolWaterlineCM3, k.CA->rDisplacement));
    const auto f = UprightWaterline::GetFlatWaterlineForWeight(p.VolWaterlineCM3, w.laTestWt->Value, k.CA->rDisplacement);
    ASSERT_TRUE(f.found);
    EXPECT_GT(w.allWaterline, 0.0);
    EXPECT_EQ(w.allWaterline, f.allWaterline);
    EXPECT_EQ(w.stWaterline_->text().toStdString(), f.readout);
    EXPECT_EQ(w.akFlatCentroidY, UprightWaterline::CentroidY_Flat(p, f.allWaterline));
}

// The stepper holds the weight its label shows, 121 kg, not the whole part.
TEST_F(StableWindow, ADisplacementOf120700GramsGivesTheStepperItsValueLabelAndLimits) {
    K().CA->rDisplacement = 120700;
    K().UM->UpdateIfNecessary(DesignResult::allXS);
    winStable& w = AppWindow<winStable>();
    window_ = &w;
    EXPECT_DOUBLE_EQ(w.designWt, 120.7);
    EXPECT_DOUBLE_EQ(w.TestWt, 120.7);
    EXPECT_EQ(w.laTestWt->Value, 121);
    EXPECT_EQ(w.stTestWt_->text().toStdString(), "121");
    EXPECT_EQ(w.laTestWt->Min, 30);
    EXPECT_EQ(w.laTestWt->Max, 484);
    w.show();
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return !w.tiPoly->IsPending() && w.laTestWt->isVisible(); }));
    EXPECT_EQ(w.laTestWt->Max, UprightWaterline::TestWeightCap(K().PolyOskra->TotalDisplacementKG));
}

TEST_F(StableWindow, ASweepThenAReplayHandTheirCurvesToThePriorStore) {
    winStable& w = OpenReady();
    Sweep(w);
    ASSERT_TRUE(w.StabilityGraphInfoKnown);
    EXPECT_TRUE(w.pbStableFile->isEnabled());
    EXPECT_FALSE(w.pbGraph->isEnabled());
    EXPECT_TRUE(w.slAngleChoose->isVisibleTo(&w));
    EXPECT_EQ(w.laHeel->Value, 0);
    EXPECT_EQ(w.sweep.RembrWt.size(), 1u);
    const FourSingleArray& t = w.sweep.akCentXCentY_WL_GZ;
    EXPECT_NEAR(t.get4(90) + t.get1(90), -w.CG_DistanceFromZeroZero, 1e-3);
    // The first curve of the run archives nothing.
    EXPECT_EQ(App::Get().OldStable->NumPrior, 0);
    EXPECT_FALSE(w.cbPrior->isVisibleTo(&w));

    // Only the height changes: the sweep replays the remembered rows.
    const float xCB45 = t.get1(45);
    w.laHeight->Value = 300;
    emit w.laHeight->click();
    EXPECT_FALSE(w.StabilityGraphInfoKnown);
    EXPECT_FALSE(w.pbStableFile->isEnabled());
    Sweep(w);
    ASSERT_TRUE(w.StabilityGraphInfoKnown);
    EXPECT_EQ(w.sweep.RembrWt.size(), 1u);
    EXPECT_EQ(t.get1(45), xCB45);
    ASSERT_EQ(App::Get().OldStable->NumPrior, 1);
    EXPECT_EQ(App::Get().OldStable->GetHt(0), 250);
    EXPECT_TRUE(w.cbPrior->isVisibleTo(&w));
}

TEST_F(StableWindow, AWeightWithoutWaterlineKeepsTheGraphButtonDisabled) {
    winStable& w = OpenReady();
    // Far beyond the hull's volume: outside the waterline table.
    w.laTestWt->Max = 100000;
    w.laTestWt->Value = 50000;
    emit w.laTestWt->click();
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return !w.tiHeavyLight->IsPending() && w.laTestWt->isVisible(); }));
    EXPECT_EQ(w.allWaterline, StabilitySweep::kNoWaterline);
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.back(), UprightWaterline::kNotFound);
    EXPECT_FALSE(w.pbGraph->isEnabled());
    Sweep(w);  // even a press that reached it would start nothing
    EXPECT_FALSE(w.StabilityGraphInfoKnown);

    // Back to a weight inside the table: the button comes back.
    w.laTestWt->Value = static_cast<int32_t>(K().CA->rDisplacement * 0.001) + 5;
    emit w.laTestWt->click();
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return w.pbGraph->isEnabled(); }));
    EXPECT_GT(w.allWaterline, 0.0);
}

TEST_F(StableWindow, TheFileIsWrittenBesideTheApplicationAndItsPathReported) {
    winStable& w = OpenReady();
    Sweep(w);
    ASSERT_TRUE(w.pbStableFile->isEnabled());
    w.pbStableFile->click();
    ASSERT_FALSE(services.messages.empty());
    const std::string message = services.messages.back();
    const auto folder = folder_ / "StrakeonStable";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++files;
        EXPECT_NE(message.find(entry.path().string()), std::string::npos);
    }
    EXPECT_EQ(files, 1u);
}

TEST_F(StableWindow, ALengthOfNoWholeCentimetresSweepsAndDrawsEveryRange) {
    K().iLen = 5005;
    K().CA->iLen = 5005;
    K().RedundantUpdate();
    K().UM->MarkStale(DesignResult::dimXG);
    K().UM->MarkStale(DesignResult::allXS);
    K().UM->MarkStale(DesignResult::totalVolume);
    K().UM->UpdateIfNecessary(DesignResult::dimXG);
    winStable& w = OpenReady();
    EXPECT_EQ(K().PolyOskra->PolyNum, 499);
    EXPECT_EQ(w.laStop->Value, 500);
    w.laInterval->Value = 1;
    // A start past the last polygon draws the water alone.
    w.laStart->Value = 500;
    w.pbDrawRange->click();
    EXPECT_TRUE(w.DrawnStations().empty());
    const QImage water = w.cnTilt->Picture().copy();
    // The stop one past the last polygon draws up to it and no further: the
    // last polygon alone is drawn, and so is every station of a longer range.
    w.laStart->Value = 499;
    w.pbDrawRange->click();
    EXPECT_EQ(w.DrawnStations(), std::vector<int32_t>{499});
    EXPECT_NE(w.cnTilt->Picture(), water) << "the last polygon is drawn";
    w.laStart->Value = 490;
    w.pbDrawRange->click();
    EXPECT_EQ(w.DrawnStations(), (std::vector<int32_t>{490, 491, 492, 493, 494, 495, 496, 497, 498, 499}));
    const QImage upright = w.cnTilt->Picture().copy();
    EXPECT_NE(upright, water);
    Sweep(w);
    EXPECT_TRUE(w.StabilityGraphInfoKnown);
    // Heeled, the same stations are drawn turned: a picture of its own at each heel.
    std::vector<QImage> heeled;
    for (const int32_t heel : {0, 30, 90}) {
        SCOPED_TRACE(heel);
        w.slAngleChoose->setValue(heel);
        w.tiChangeGraph_Action();
        const QImage now = w.cnTilt->Picture().copy();
        EXPECT_NE(now, water);
        for (const QImage& before : heeled) EXPECT_NE(now, before);
        heeled.push_back(now);
    }
    w.tiRefresh_Action();
    EXPECT_EQ(w.laHeel->Value, 90);
    EXPECT_EQ(w.cnTilt->Picture(), heeled.back()) << "Refresh draws the heel it shows";
}

}  // namespace

namespace {

TEST_F(StableWindow, VisualizeStabilityOpensTheWindowOnceItIsAvailable) {
    DesignWindow::OpenedBy<winStable>("VisualizeStable");
    EXPECT_TRUE(AppGui::Get().HasWindow("VisualizeStable"));
    AppGui::Get().Dispatch("VisualizeStable");
    winStable* w = platform::qt::SingleInstance<winStable>::IfOpen();
    ASSERT_NE(w, nullptr);
    window_ = w;
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(K().UM->allXS_Up2D);  // the sections were brought up to date first
    AppGui::Get().SetWindowAccessor("VisualizeStable", nullptr);
}

}  // namespace

namespace {

TEST_F(StableWindow, DesignWeightRestoresTheTestWeightAndTheHeelArrowsMoveTheSliderQuietly) {
    winStable& w = OpenReady();
    Sweep(w);
    ASSERT_TRUE(w.StabilityGraphInfoKnown);
    // Heel arrows: the slider and the readout follow, the heel picture is due.
    w.laHeel->Value = 45;
    emit w.laHeel->click();
    EXPECT_EQ(w.slAngleChoose->value(), 45);
    EXPECT_EQ(w.stHeel_->text().toStdString(), "45");
    EXPECT_TRUE(w.tiChangeGraph->IsPending());
    w.tiChangeGraph_Action();

    // A curve computed at another weight: "Design Weight" brings the weight back
    // and marks the curve unknown.
    w.laTestWt->Value += 3;
    emit w.laTestWt->click();
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return w.pbGraph->isEnabled() && !w.tiHeavyLight->IsPending(); }));
    Sweep(w);
    ASSERT_TRUE(w.StabilityGraphInfoKnown);
    w.stDesignWt_MouseDown();
    EXPECT_EQ(w.laTestWt->Value, static_cast<int32_t>(std::lround(w.designWt)));
    EXPECT_FALSE(w.StabilityGraphInfoKnown);
    EXPECT_FALSE(w.pbStableFile->isEnabled());
    EXPECT_FALSE(w.laHeel->isVisibleTo(&w));
    EXPECT_TRUE(w.tiHeavyLight->IsPending());
}

}  // namespace
