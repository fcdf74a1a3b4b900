// The constraints window on a fresh generic design: opening on a station inside
// the limits, commits of the limits and what they mark, Apply, the picker,
// timers that must not commit a half-typed value, and the preview and strip
// drawn whole and fitted at every size the window takes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenuBar>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <atomic>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/App.h"
#include "app/UpToDateManager.h"
#include "app/WindowManager.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosIntSquCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/design/Palette.h"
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

// ---- The picture at every size ----
// Fault guarded: once the window was zoomed or dragged larger the preview
// showed white and water only, the strip stayed at its first top across the
// preview with its hull at the old scale, and after a slider move the section
// was drawn small in the preview's top-left corner.

// Where the pixels of one colour lie in a picture; empty when none does.
QRect PixelsOf(const QImage& picture, platform::Color c) {
    const QRgb wanted = qRgb(c.red, c.green, c.blue);
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if ((row[x] & 0xffffff) != (wanted & 0xffffff)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Pixels per mm of extents fitted into a canvas with one scale: the limiting
// direction spans the first to the last pixel.
double FitScale(QSize canvas, const ConstraintPreview::Extents& e) {
    return std::min((canvas.width() - 1.0) / (e.xMax - e.xMin), (canvas.height() - 1.0) / (e.yMax - e.yMin));
}

// What one colour shows of a canvas, with the canvas's size.
struct Drawn {
    QRect at;
    QSize canvas;
};
Drawn DrawnIn(IsotropicCanvas* canvas, platform::Color c) {
    const QImage& picture = canvas->Picture();
    return {PixelsOf(picture, c), picture.size()};
}

// The same extents fitted to the other canvas, centred as at the opening: each
// edge of what is drawn lies where the opening's lands scaled about the
// canvas's centre. An edge is placed to within a pixel at either size (the
// rounding of the point and of the centre), and the opening's pixel grows
// with the scale. A line across the whole canvas is compared across only.
void ExpectFittedAsAtTheOpening(const char* what, const Drawn& opening, const Drawn& now,
                                const ConstraintPreview::Extents& e, bool acrossOnly = false) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(now.at.isEmpty()) << "nothing of it is drawn";
    ASSERT_FALSE(opening.at.isEmpty());
    const double k = FitScale(now.canvas, e) / FitScale(opening.canvas, e);
    auto x = [&](int edge) {
        return (now.canvas.width() - 1) / 2.0 + (edge - (opening.canvas.width() - 1) / 2.0) * k;
    };
    auto y = [&](int edge) {
        return (now.canvas.height() - 1) / 2.0 + (edge - (opening.canvas.height() - 1) / 2.0) * k;
    };
    const double tolerance = 1.0 + k;
    EXPECT_NEAR(now.at.left(), x(opening.at.left()), tolerance);
    EXPECT_NEAR(now.at.right(), x(opening.at.right()), tolerance);
    if (acrossOnly) {
        EXPECT_EQ(now.at.height(), now.canvas.height());
        return;
    }
    EXPECT_NEAR(now.at.top(), y(opening.at.top()), tolerance);
    EXPECT_NEAR(now.at.bottom(), y(opening.at.bottom()), tolerance);
}

class ConstraintWindowSizes : public ConstraintWindow {
protected:
    // Gives the window's body a size and waits for it and for the redraws it starts.
    static void BodyTo(winConstraint& w, QSize body) {
        w.resize(body.width(), body.height() + w.Bar()->height());
        testing_qt::SpinUntil([&] { return w.Body()->size() == body; });
        ASSERT_EQ(w.Body()->size(), body);
        testing_qt::FirePending(w);
    }
    ConstraintPreview::Extents PreviewExtents() {
        return ConstraintPreview::PreviewExtents(K().BV->iMaxSeamWth, K().SV->iSeamHtBow, K().SV->iSeamHtStern,
                                                 K().SV->iDft);
    }
    ConstraintPreview::Extents PlanExtents() {
        return ConstraintPreview::StripExtents(false, K().BV->iLen, K().SV->iDft, K().SV->iHighestDeck,
                                               K().BV->iMaxSeamWth);
    }
    // What the preview and the strip show, each part as its colour draws it.
    struct Picture {
        Drawn section, points, waterZones, keelZones, seam, locationLine;
    };
    Picture Shown(winConstraint& w) {
        const platform::Color red = platform::Color::RGB(255, 0, 0);
        return {DrawnIn(w.cnXS, w.cnLocation->MyColor), DrawnIn(w.cnXS, red),
                DrawnIn(w.cnXS, w.cnMaxWatAng->MyColor), DrawnIn(w.cnXS, w.cnMaxKeelAng->MyColor),
                DrawnIn(w.cnSection, w.cnBirdSeam->MyColor), DrawnIn(w.cnSection, K().PAL->colorLocation)};
    }
    // The section with its limit zones and points, and the strip's hull and
    // location line, fitted as at the opening.
    void ExpectWholeAndFitted(const Picture& opening, const Picture& now) {
        EXPECT_FALSE(now.waterZones.at.isEmpty()) << "no water-angle zone";
        EXPECT_FALSE(now.keelZones.at.isEmpty()) << "no keel-angle zone";
        ExpectFittedAsAtTheOpening("section", opening.section, now.section, PreviewExtents());
        ExpectFittedAsAtTheOpening("points", opening.points, now.points, PreviewExtents());
        ExpectFittedAsAtTheOpening("strip's seam line", opening.seam, now.seam, PlanExtents());
        ExpectFittedAsAtTheOpening("strip's location line", opening.locationLine, now.locationLine, PlanExtents(),
                                   true);
    }
};

TEST_F(ConstraintWindowSizes, ResizedOrZoomedThePreviewAndTheStripAreDrawnWholeAndFitted) {
    K().iLocation = 2300;
    winConstraint& w = OpenWindow();
    testing_qt::FirePending(w);
    const QSize opening = w.Body()->size();
    ASSERT_EQ(opening, QSize(1020, 722));
    const Picture atOpening = Shown(w);
    const QImage previewAtOpening = w.cnXS->Picture(), stripAtOpening = w.cnSection->Picture();
    ASSERT_FALSE(atOpening.section.at.isEmpty());
    ASSERT_FALSE(atOpening.points.at.isEmpty());

    const struct {
        const char* what;
        QSize body;
    } sizes[] = {{"largest", {2040, 1444}}, {"wider only", {2040, 722}}, {"taller only", {1020, 1444}},
                 {"between", {1500, 1000}}, {"at the opening", {1020, 722}}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.what);
        BodyTo(w, size.body);
        ExpectWholeAndFitted(atOpening, Shown(w));
    }
    // Back at the opening size, the very picture of the opening.
    EXPECT_TRUE(w.cnXS->Picture() == previewAtOpening);
    EXPECT_TRUE(w.cnSection->Picture() == stripAtOpening);

    SCOPED_TRACE("zoomed");
    w.showMaximized();
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.isMaximized() && w.Body()->width() > opening.width(); }));
    testing_qt::SpinUntil([&] { return w.Body()->height() == w.height() - w.Bar()->height(); });
    testing_qt::FirePending(w);
    ExpectWholeAndFitted(atOpening, Shown(w));
}

TEST_F(ConstraintWindowSizes, APickOnALargerWindowDrawsItsStationFittedWhereTheStripWasClicked) {
    K().iLocation = 2300;
    winConstraint& w = OpenWindow();
    testing_qt::FirePending(w);
    w.slLocation->setValue(300);
    testing_qt::FirePending(w);
    const Picture at300 = Shown(w);
    w.slLocation->setValue(230);
    testing_qt::FirePending(w);
    const Picture at230 = Shown(w);

    BodyTo(w, {2040, 1444});
    const int line230 = Shown(w).locationLine.at.left();
    // A slider move on the larger window.
    w.slLocation->setValue(300);
    testing_qt::FirePending(w);
    ExpectWholeAndFitted(at300, Shown(w));
    // A click on the strip where it shows station 230 picks that station.
    w.cnSection_MouseDown(line230, 10);
    EXPECT_NEAR(w.locationCM, 230, 1);
    testing_qt::FirePending(w);
    if (w.locationCM == 230) ExpectWholeAndFitted(at230, Shown(w));
}

TEST_F(ConstraintWindowSizes, ReopenedAtTheLargerSizeItWasLeftAtThePreviewIsFitted) {
    K().iLocation = 2300;
    const Picture atOpening = [&] {
        winConstraint& w = OpenWindow();
        testing_qt::FirePending(w);
        return Shown(w);
    }();
    CloseWindow();
    App::Get().WM->ConstraintWth = 2040;
    App::Get().WM->ConstraintHt = 1444;
    winConstraint& w = OpenWindow();
    testing_qt::FirePending(w);
    ASSERT_GT(w.Body()->width(), 1020);
    ExpectWholeAndFitted(atOpening, Shown(w));
}

}  // namespace
