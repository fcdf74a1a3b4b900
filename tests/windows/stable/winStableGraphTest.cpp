// The righting-arm graph's unit pop-up, its range arrows and the heel slider of
// the stability window, driven as a person drives them: a unit chosen with the
// pop-up's keys, the arrows clicked where the window shows them, the slider
// moved a page at a time.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "analysis/StabilitySweep.h"
#include "app/App.h"
#include "app/WindowManager.h"
#include "controls/GraphCanvas.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "model/curves/CurveArea.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/stable/StableFixture.h"

namespace {

using testing_windows::ClickAt;

class StableGraph : public StableFixture {
protected:
    // A click on the up or the down arrow of the stepper.
    static void ClickArrow(ArrowLimited* stepper, bool up) {
        const auto buttons = stepper->findChildren<QToolButton*>();
        ASSERT_EQ(buttons.size(), 2);
        ClickAt(buttons[up ? 0 : 1]);
    }
    // The row on which a value of the y axis lands.
    static int Row(const cnGraph& g, double y) { return static_cast<int>(std::lround(y * g.yToPixel)) + g.yZeroPix; }
};

TEST_F(StableGraph, TheUnitRelabelsTheAxisAndTheRangeAndLeavesTheCurveAlone) {
    // A design of 100 kg, tested at its own weight.
    K().CA->rDisplacement = 100000;
    winStable& w = OpenReady();
    ASSERT_EQ(w.laTestWt->Value, 100);
    Sweep(w);
    ASSERT_TRUE(w.StabilityGraphInfoKnown);
    EXPECT_EQ(w.puUnit->currentIndex(), 0);
    EXPECT_EQ(Text(w.stHighGZ), "3");
    EXPECT_EQ(Text(w.stLowGZ), "-2");
    const QImage inCentimetres = w.cnStableGraph->Picture().copy();
    // Worked by hand: 3 / 2.54 = 1.18 in; 100 kg × 0.03 m = 3.0 m kg; 220.46 lb
    // × 0.0984 ft = 21.7 ft lbs, 14.5 for -2.
    struct Row {
        const char* item;
        const char* caption;
        const char* high;
        const char* low;
    } rows[] = {{"GZ (in)", "Righting Arm (inches)", "1.2", "-0.8"},
                {"RM (m kg)", "Righting Moment (meter kilograms)", "3.0", "-2.0"},
                {"RM (ft lbs)", "Righting Moment (foot pounds)", "22", "-14"}};
    w.puUnit->setFocus(Qt::TabFocusReason);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        Press(w.puUnit, Qt::Key_Down);
        EXPECT_EQ(w.puUnit->currentText().toStdString(), r.item);
        EXPECT_EQ(Text(w.stY_AxisUnit), r.caption);
        EXPECT_EQ(Text(w.stHighGZ), r.high);
        EXPECT_EQ(Text(w.stLowGZ), r.low);
        // Upright, the readout names the centre of buoyancy in every unit: not a pixel changes.
        EXPECT_EQ(w.cnStableGraph->Picture(), inCentimetres);
    }
    Press(w.puUnit, Qt::Key_Home);
    EXPECT_EQ(Text(w.stY_AxisUnit), "Righting Arm (centimeters)");
    EXPECT_EQ(Text(w.stHighGZ), "3");
    EXPECT_EQ(Text(w.stLowGZ), "-2");

    // At a test weight of 120 kg the moments are those of 120 kg, the weight the
    // curve was found for, not of the design's 100: 120 × 0.03 = 3.6 m kg;
    // 264.55 lb × 0.0984 ft = 26.0 ft lbs, 17.4 for -2.
    w.laTestWt->Value = 120;
    emit w.laTestWt->click();
    ASSERT_TRUE(w.tiHeavyLight->IsPending());
    w.tiHeavyLight->Stop();
    emit w.tiHeavyLight->Action();
    ASSERT_GT(w.allWaterline, StabilitySweep::kNoWaterline);
    const Row heavier[] = {{"GZ (in)", "Righting Arm (inches)", "1.2", "-0.8"},
                           {"RM (m kg)", "Righting Moment (meter kilograms)", "3.6", "-2.4"},
                           {"RM (ft lbs)", "Righting Moment (foot pounds)", "26", "-17"}};
    w.puUnit->setFocus(Qt::TabFocusReason);
    for (const Row& r : heavier) {
        SCOPED_TRACE(std::string("120 kg, ") + r.item);
        Press(w.puUnit, Qt::Key_Down);
        EXPECT_EQ(w.puUnit->currentText().toStdString(), r.item);
        EXPECT_EQ(Text(w.stHighGZ), r.high);
        EXPECT_EQ(Text(w.stLowGZ), r.low);
    }
}

TEST_F(StableGraph, TheRangeArrowsStepToTheirLimitsAndRescaleTheGraphAtOnce) {
    winStable& w = OpenReady();
    struct Case {
        bool high, up, shift, control;
        int32_t from, to;
    } cases[] = {
        {true, true, false, false, 20, 20},   // at the limit: unchanged, written again
        {true, true, true, true, 14, 19},     // 5
        {true, true, true, true, 19, 20},     // 5 and 2 would pass the limit: 1
        {true, true, true, false, 3, 5},      // Shift: 2
        {true, false, false, false, 1, 1},    // the lowest upper bound
        {false, false, true, true, -2, -7},
        {false, false, true, true, -26, -28},  // 5 would pass the limit: 2
        {false, false, true, true, -28, -29},
        {false, false, true, true, -29, -30},
        {false, false, false, false, -30, -30},
        {false, true, false, false, -1, -1},  // the highest lower bound
    };
    const int bottom = w.cnStableGraph->height() - 1;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.high ? "high " : "low ") + std::to_string(c.from) + (c.up ? " up" : " down"));
        ArrowLimited* stepper = c.high ? w.laHighGZ : w.laLowGZ;
        QLabel* label = c.high ? w.stHighGZ : w.stLowGZ;
        stepper->Value = c.from;
        label->setText(QStringLiteral("?"));
        services.shift = c.shift;
        services.control = c.control;
        ClickArrow(stepper, c.up);
        services.shift = services.control = false;
        EXPECT_EQ(stepper->Value, c.to);
        EXPECT_EQ(Text(label), std::to_string(c.to));
        // The graph is scaled on the new bounds: the upper on the top row, the lower on the bottom one.
        const cnGraph& g = w.cnStableGraph->Core();
        EXPECT_EQ(g.yMax, w.laHighGZ->Value);
        EXPECT_EQ(g.yMin, w.laLowGZ->Value);
        EXPECT_EQ(Row(g, w.laHighGZ->Value), 0);
        EXPECT_EQ(Row(g, w.laLowGZ->Value), bottom);
    }
    // The labels speak the chosen unit: 10 cm = 3.9 in.
    w.puUnit->setCurrentIndex(1);
    w.laHighGZ->Value = 9;
    ClickArrow(w.laHighGZ, true);
    EXPECT_EQ(Text(w.stHighGZ), "3.9");
}

TEST_F(StableGraph, TheBoundsLastFromOneOpeningToTheNextUntilTheGenericKayakReturns) {
    {
        winStable& w = OpenReady();
        w.laHighGZ->Value = 9;
        ClickArrow(w.laHighGZ, true);
        w.laLowGZ->Value = -4;
        ClickArrow(w.laLowGZ, false);
        w.puUnit->setCurrentIndex(2);
        CloseWindow();
    }
    EXPECT_EQ(App::Get().WM->StablePlusX, 10);
    EXPECT_EQ(App::Get().WM->StableMinusX, -5);
    {
        winStable& w = OpenReady();
        EXPECT_EQ(w.puUnit->currentIndex(), 0) << "the unit starts afresh";
        EXPECT_EQ(Text(w.stHighGZ), "10");
        EXPECT_EQ(Text(w.stLowGZ), "-5");
        EXPECT_EQ(w.cnStableGraph->Core().yMax, 10);
        EXPECT_EQ(w.cnStableGraph->Core().yMin, -5);
        CloseWindow();
    }
    App::Get().RestoreGenericDesign();
    winStable& w = OpenReady();
    EXPECT_EQ(Text(w.stHighGZ), "3");
    EXPECT_EQ(Text(w.stLowGZ), "-2");
}

TEST_F(StableGraph, TheSliderMovesTheHeelOnceACurveExistsAndTheHeelPictureFollows) {
    winStable& w = OpenReady();
    // Before a curve: hidden, and a move tells the window nothing.
    EXPECT_FALSE(w.slAngleChoose->isVisible());
    Press(w.slAngleChoose, Qt::Key_PageUp);
    EXPECT_EQ(w.slAngleChoose->value(), 5);
    EXPECT_EQ(w.laHeel->Value, 0);
    EXPECT_EQ(Text(w.stHeel_), "0");
    EXPECT_FALSE(w.tiChangeGraph->IsPending());

    // The new curve brings the slider back to 0 (that move is told once).
    Sweep(w);
    ASSERT_TRUE(w.StabilityGraphInfoKnown);
    ASSERT_TRUE(w.slAngleChoose->isVisible());
    EXPECT_EQ(w.slAngleChoose->value(), 0);
    w.tiChangeGraph->Stop();
    const QImage upright = w.cnTilt->Picture().copy();
    for (int page = 0; page < 9; ++page) Press(w.slAngleChoose, Qt::Key_PageUp);
    EXPECT_EQ(w.slAngleChoose->value(), 45);
    EXPECT_EQ(w.laHeel->Value, 45);
    EXPECT_EQ(Text(w.stHeel_), "45");
    // The graph at once: the heel dot on the curve at 45 degrees.
    const cnGraph& g = w.cnStableGraph->Core();
    const double gz45 = w.sweep.akCentXCentY_WL_GZ.get4(45) * 0.1;
    const int x = static_cast<int>(std::lround(45 * g.xToPixel)) + g.xZeroPix;
    EXPECT_EQ(w.cnStableGraph->Picture().pixel(x, Row(g, gz45)), qRgb(0, 128, 0));
    // The heel picture only when the timer fires.
    EXPECT_TRUE(w.tiChangeGraph->IsPending());
    EXPECT_EQ(w.cnTilt->Picture(), upright);
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return !w.tiChangeGraph->IsPending(); }));
    EXPECT_NE(w.cnTilt->Picture(), upright);
}

}  // namespace
