// The constraints window on a fresh generic design: opening on a station inside
// the limits, commits of the limits and what they mark, Apply, the picker, and
// timers that must not commit a half-typed value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "app/App.h"
#include "app/UpToDateManager.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosIntSquCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "windows/constraint/winConstraint.h"
#include "windows/WindowFixture.h"

namespace {

class ConstraintWindow : public WindowFixture<winConstraint> {
protected:
    winConstraint& OpenWindow() {
        App::Get().WindowCompletelyOpen = false;  // as the menu command leaves it
        return WindowFixture::OpenWindow();
    }
};

TEST_F(ConstraintWindow, OpensInsideTheLimitsWithTheDesignsValues) {
    K().iLocation = 2505;
    winConstraint& w = OpenWindow();
    const ConstraintPreview::StationLimits limits =
        ConstraintPreview::UpperLowerLocation(*K().XG, K().iEnter, K().CA->iLocMaxArea, K().iLeave);
    EXPECT_EQ(w.bowLimitCM, limits.bowLimitCM);
    EXPECT_EQ(w.sternLimitCM, limits.sternLimitCM);
    ASSERT_LT(limits.bowLimitCM, 250);
    ASSERT_GT(limits.sternLimitCM, 251);
    EXPECT_EQ(w.locationCM, 250);  // 250.5 with its fraction dropped
    EXPECT_EQ(w.slLocation->minimum(), limits.bowLimitCM);
    EXPECT_EQ(w.slLocation->maximum(), limits.sternLimitCM);
    EXPECT_EQ(w.slLocation->value(), 250);
    EXPECT_EQ(w.stLocation->text().toStdString(), "250");
    EXPECT_EQ(w.windowTitle().toStdString(), K().sName + ": Cross-Section Constraints");
    EXPECT_EQ(w.efMaxKeelAng->text().toStdString(), "90");
    EXPECT_EQ(w.efMaxWatAng->text().toStdString(), "90");
    EXPECT_EQ(w.efAreaTooSmall->text().toStdString(), "15");
    EXPECT_FALSE(w.cbUnderwaterAng->isChecked());
    EXPECT_FALSE(w.efUnderwaterAngle->isVisible());
    EXPECT_FALSE(w.pbApply->isEnabled());
    EXPECT_FALSE(K().fDirty);
    EXPECT_TRUE(App::Get().WindowCompletelyOpen);
    EXPECT_EQ(K().iLocation, 2505);  // the window's station is its own
}

TEST_F(ConstraintWindow, OpeningBeyondALimitLandsOneStationInside) {
    K().iLocation = 0;
    winConstraint& w = OpenWindow();
    EXPECT_EQ(w.locationCM, w.bowLimitCM + 1);
    EXPECT_EQ(w.lastLocationCM, 0);
}

TEST_F(ConstraintWindow, AKeelAngleCommitWritesMarksAndEnablesApplyUntilUndone) {
    winConstraint& w = OpenWindow();
    Enter(w.efMaxKeelAng, "80");
    EXPECT_NEAR(K().XG->rMaxKeelAng, 80 * 0.017453293, 1e-12);
    EXPECT_EQ(w.laKeelAng->Value, 80);
    EXPECT_FALSE(K().UM->allXS_Up2D);
    EXPECT_TRUE(K().fDirty);
    EXPECT_TRUE(w.LocalChange);
    EXPECT_TRUE(w.pbApply->isEnabled());
    Enter(w.efMaxKeelAng, "90");
    EXPECT_FALSE(w.pbApply->isEnabled());
    EXPECT_TRUE(K().fDirty);  // the design keeps every edit
}

struct TypedCase {
    const char* typed;
    int32_t keelDegrees;
};

TEST_F(ConstraintWindow, TypedAnglesAreHeldToTheFieldsLimits) {
    winConstraint& w = OpenWindow();
    for (const TypedCase c : {TypedCase{"5", 60}, {"95", 90}, {"", 60}, {"75", 75}}) {
        Enter(w.efMaxKeelAng, c.typed);
        EXPECT_EQ(w.efMaxKeelAng->Value, c.keelDegrees) << c.typed;
        EXPECT_NEAR(K().XG->rMaxKeelAng, c.keelDegrees * 0.017453293, 1e-12) << c.typed;
    }
}

TEST_F(ConstraintWindow, AreaTypedInSquareCentimetresIsStoredInSquareMillimetres) {
    winConstraint& w = OpenWindow();
    Enter(w.efAreaTooSmall, "20");
    EXPECT_EQ(K().XG->iAreaTooSmallForAng, 2000);
    EXPECT_FALSE(K().UM->allXS_Up2D);
    Enter(w.efAreaTooSmall, "");
    EXPECT_EQ(K().XG->iAreaTooSmallForAng, 0);
    EXPECT_EQ(w.efAreaTooSmall->text().toStdString(), "0");
}

TEST_F(ConstraintWindow, TheStepperAtItsLimitStillRewritesTheAngle) {
    winConstraint& w = OpenWindow();
    ASSERT_EQ(w.laKeelAng->Value, 90);
    w.laKeelAng->Up();
    EXPECT_EQ(w.efMaxKeelAng->Value, 90);
    EXPECT_DOUBLE_EQ(K().XG->rMaxKeelAng, 90 * 0.017453293);
    EXPECT_TRUE(K().fDirty);
    EXPECT_FALSE(w.pbApply->isEnabled());
}

TEST_F(ConstraintWindow, TheSideConstraintShowsItsAngleAndClearsItWhenTurnedOff) {
    winConstraint& w = OpenWindow();
    w.cbUnderwaterAng->setChecked(true);
    EXPECT_EQ(K().XG->iSideConstraint, 1);
    EXPECT_TRUE(w.efUnderwaterAngle->isVisible());
    EXPECT_TRUE(w.laAddAng->isVisible());
    Enter(w.efUnderwaterAngle, "7");
    w.laAddAng->Up();
    EXPECT_EQ(K().XG->iAddAngSide, 8);
    w.cbUnderwaterAng->setChecked(false);
    EXPECT_EQ(K().XG->iSideConstraint, 0);
    EXPECT_EQ(K().XG->iAddAngSide, 0);
    EXPECT_EQ(w.laAddAng->Value, 0);
    EXPECT_EQ(w.efUnderwaterAngle->text().toStdString(), "0");
    EXPECT_FALSE(w.efUnderwaterAngle->isVisible());
}

TEST_F(ConstraintWindow, ApplyRecomputesEverySectionWithTheNewLimits) {
    winConstraint& w = OpenWindow();
    const int32_t station = w.locationCM;
    const double girthBefore = K().XG->axXS[static_cast<size_t>(station)].rWetSurOneSec;
    Enter(w.efMaxKeelAng, "60");
    Enter(w.efMaxWatAng, "60");
    ASSERT_FALSE(K().UM->allXS_Up2D);
    w.pbApply->click();
    EXPECT_TRUE(K().UM->allXS_Up2D);
    EXPECT_FALSE(w.pbApply->isEnabled());
    EXPECT_EQ(w.oldMaxKeelAng, 60);
    // The tighter limits reshape the bottom of the previewed section.
    EXPECT_NE(K().XG->axXS[static_cast<size_t>(station)].rWetSurOneSec, girthBefore);
}

TEST_F(ConstraintWindow, ALimitEditForgetsTheTotalVolumeBeforeApply) {
    // Stability and particulars read the polygon totals: after a constraint edit
    // they must not see the volume of the old bottoms.
    winConstraint& w = OpenWindow();
    K().PolyOskra->CalcTotalVolume();
    ASSERT_TRUE(K().UM->totalVolumeUp2D);
    ASSERT_GT(K().PolyOskra->TotalVolumeCM3, 0);
    Enter(w.efMaxKeelAng, "75");
    EXPECT_FALSE(K().UM->totalVolumeUp2D);
    EXPECT_EQ(K().PolyOskra->TotalVolumeCM3, -1);
}

TEST_F(ConstraintWindow, APickMovesTheWindowsStationOnly) {
    K().iLocation = 2000;
    winConstraint& w = OpenWindow();
    cnIsotropic& strip = w.cnSection->Core();
    const int32_t px = static_cast<int32_t>(std::lround(3000 * strip.xToPixel)) + strip.xZeroPix;
    w.cnSection_MouseDown(px, 10);
    EXPECT_EQ(w.locationCM, 300);
    EXPECT_EQ(w.slLocation->value(), 300);
    EXPECT_EQ(w.stLocation->text().toStdString(), "300");
    EXPECT_EQ(K().iLocation, 2000);
    // Past the stern: the stern limit.
    w.cnSection_MouseDown(w.cnSection->width() - 1, 10);
    EXPECT_EQ(w.locationCM, w.sternLimitCM);
    w.slLocation->setValue(w.bowLimitCM + 5);
    EXPECT_EQ(w.locationCM, w.bowLimitCM + 5);
}

TEST_F(ConstraintWindow, ATimerFiringWhileTypingCommitsNothing) {
    winConstraint& w = OpenWindow();
    Type(w.efMaxWatAng, "7");
    const double before = K().XG->rMaxWatAng;
    w.tiMarkLocation_Action();
    w.tiAngle_Action();
    EXPECT_TRUE(w.efMaxWatAng->hasFocus());
    EXPECT_EQ(w.efMaxWatAng->text().toStdString(), "7");
    EXPECT_EQ(K().XG->rMaxWatAng, before);
    EXPECT_FALSE(K().fDirty);
}

TEST_F(ConstraintWindow, MenuPreparationCommitsAndBringsSectionsUpToDateAfterAChange) {
    winConstraint& w = OpenWindow();
    w.EnableMenuItems();
    EXPECT_TRUE(K().UM->allXS_Up2D);
    Type(w.efMaxWatAng, "70");
    w.EnableMenuItems();
    EXPECT_NEAR(K().XG->rMaxWatAng, 70 * 0.017453293, 1e-12);
    EXPECT_TRUE(K().UM->allXS_Up2D);
}

}  // namespace
