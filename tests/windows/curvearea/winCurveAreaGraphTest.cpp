// The main graph: a click sets the current location; the limit area's stations
// and fill; a repaint never moves the focus.
#include "drawing/LocationPanel.h"
#include "platform/RecordingGraphics.h"
#include "windows/curvearea/CurveAreaFixture.h"
#include "windows/curvearea/CurveAreaText.h"

class CurveAreaGraph : public CurveAreaFixture {};

TEST_F(CurveAreaGraph, ClickMovesTheLocationOnlyWithTheLineShownAndNoShift) {
    K().fLocationLine = true;
    winCurveArea& w = OpenWindow();
    ASSERT_EQ(w.cnMainCurveArea->width(), 1016);
    w.cnMainCurveArea_MouseDown(508, 100);
    EXPECT_EQ(K().iLocation, 2500);
    EXPECT_EQ(Text(w.efLocation), "250");
    EXPECT_EQ(w.slLocation->value(), 2500);
    w.cnMainCurveArea_MouseDown(1015, 3);
    EXPECT_EQ(K().iLocation, 5000);
    EXPECT_EQ(LocationPanel::LocationStation(K()), 500);
    services.shift = true;
    w.cnMainCurveArea_MouseDown(1, 3);
    EXPECT_EQ(K().iLocation, 5000);
    services.shift = false;
    w.cbShowLocation->setChecked(false);
    w.cnMainCurveArea_MouseDown(1, 3);
    EXPECT_EQ(K().iLocation, 5000);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(CurveAreaGraph, ClickAtTheLastPixelOfAHullOfNoWholeCentimetresStaysOnItsStations) {
    // 5008 mm: stations 0 .. 500; the click's rounding would name 5010 mm.
    K().iLen = 5008;
    K().RedundantUpdate();
    K().UM->MarkStale(DesignResult::dimXG);
    K().UM->MarkStale(DesignResult::allXS);
    K().XG->UpdateAllXS();
    K().fLocationLine = true;
    winCurveArea& w = OpenWindow();
    w.resize(2036 + 4, w.height());
    testing_qt::ProcessPostedEvents();
    const int32_t width = w.cnMainCurveArea->width();
    w.cnMainCurveArea_MouseDown(width - 1, 0);
    EXPECT_LE(K().iLocation, 5008);
    EXPECT_EQ(K().iLocation % 10, 0);  // the slider's handler rounds down
    EXPECT_EQ(LocationPanel::LocationStation(K()), 500);
    w.slLocation->setValue(w.slLocation->maximum());
    EXPECT_EQ(K().iLocation, 5000);
    EXPECT_TRUE(services.messages.empty());
}

TEST(CurveAreaLimit, StationsRunFiftyMillimetresApartToPastTheExit) {
    // Entry 200, exit 4950, length 5000: 250, 300, ... 5000, 96 stations, the last behind the exit.
    const std::vector<int32_t> a = CurveAreaText::LimitStations(200, 4950, 5000);
    ASSERT_EQ(a.size(), 96u);
    EXPECT_EQ(a.front(), 250);
    EXPECT_EQ(a.back(), 5000);
    // Entry 210, exit 4990: station 5010 is taken at the length and ends the run.
    const std::vector<int32_t> b = CurveAreaText::LimitStations(210, 4990, 5000);
    EXPECT_EQ(b[b.size() - 2], 4960);
    EXPECT_EQ(b.back(), 5000);
    EXPECT_EQ(b.size(), 96u);
}

TEST_F(CurveAreaGraph, LimitColumnOnOnePixelIsAVerticalLineAndThePenEndsBlack) {
    winCurveArea& w = OpenWindow();
    platform::RecordingGraphics g(1000, 100);
    const platform::Color pink = platform::Color::RGB(255, 220, 220);
    // Stations 1000 and 1002 mm of a 5000 mm graph both fall on column 200.
    w.FillTiltTopColumn(g, 1000, 30, 1002, 40, 5000, 100, pink);
    ASSERT_EQ(g.Count("DrawLine"), 1u);
    EXPECT_EQ(g.CallsOf("DrawLine")[0].args, (std::vector<int32_t>{200, 30, 200, 0}));
    w.FillTiltTopColumn(g, 1000, 30, 2000, 40, 5000, 100, pink);
    ASSERT_EQ(g.Count("FillPolygon"), 1u);
    EXPECT_EQ(g.CallsOf("FillPolygon")[0].args, (std::vector<int32_t>{0, 200, 0, 200, 30, 400, 40, 400, 0}));
    EXPECT_EQ(g.CurrentColor(), platform::Color::RGB(0, 0, 0));
    // A graph of no area has no scale: nothing is drawn.
    g.Clear();
    w.FillTiltTopColumn(g, 0, 0, 100, 0, 5000, 0, pink);
    EXPECT_EQ(g.Calls().size(), 0u);
}

TEST_F(CurveAreaGraph, LimitAreaFillsTheEndsAndLeavesRoomWhereTheSectionFits) {
    winCurveArea& w = OpenWindow();
    w.cbLimit->setChecked(true);  // the redraw puts the limit area beneath the curve
    const QImage& picture = w.cnMainCurveArea->Picture();
    const QColor limit(255, 220, 220);
    const int width = picture.width();
    const int height = picture.height();
    // Ahead of the entry (200 mm, column 40) the whole height is limit.
    EXPECT_EQ(QColor(picture.pixel(20 * width / 1000, 10)), limit);
    EXPECT_EQ(QColor(picture.pixel(20 * width / 1000, height - 10)), limit);
    // At the maximum (3200 mm) both angle limits are right angles, so the limit is
    // the rectangle 2 x 265 x 140 = 74200 mm², above the 51000 mm² maximum: no fill.
    EXPECT_EQ(QColor(picture.pixel(3200 * (width - 1) / 5000, 2)), QColor(Qt::white));
}

TEST_F(CurveAreaGraph, RepaintOfTheGraphLeavesAFieldBeingTypedInAlone) {
    winCurveArea& w = OpenWindow();
    w.efAb->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.efAb->hasFocus(); }, 1000));
    w.efAb->selectAll();
    Press(w.efAb, Qt::Key_6, "6");
    Press(w.efAb, Qt::Key_0, "0");
    // A resize makes the graph's picture anew through its paint handler.
    w.resize(w.width() + 40, w.height() + 30);
    testing_qt::ProcessPostedEvents();
    w.cnMainCurveArea_Paint();
    EXPECT_TRUE(w.efAb->hasFocus());
    EXPECT_EQ(K().CA->iAb, 26);
    EXPECT_EQ(Text(w.efAb), "60");
    // Refresh commits first, as every drawing that reads the design does.
    w.ClearMainGraphic();
    EXPECT_FALSE(w.efAb->hasFocus());
    EXPECT_EQ(K().CA->iAb, 60);
}

TEST_F(CurveAreaGraph, AnchoredControlsFollowAResize) {
    winCurveArea& w = OpenWindow();
    ASSERT_EQ(w.Body()->size(), QSize(1020, 722));
    EXPECT_EQ(w.pbRefresh->geometry(), QRect(946, 309, 69, 20));
    EXPECT_EQ(w.cnCA_XS->geometry(), QRect(670, 450, 340, 250));
    const int frame = w.height() - w.Body()->height();
    w.resize(1020 + 100, 722 + 60 + frame);
    testing_qt::ProcessPostedEvents();
    ASSERT_EQ(w.Body()->size(), QSize(1120, 782));
    EXPECT_EQ(w.cnMainCurveArea->geometry(), QRect(2, 24, 1116, 335));
    EXPECT_EQ(w.pbRefresh->geometry(), QRect(1046, 369, 69, 20));
    EXPECT_EQ(w.stRight->geometry(), QRect(1077, 3, 38, 20));
    EXPECT_EQ(w.stLeft->geometry(), QRect(5, 3, 36, 20));
    EXPECT_EQ(w.efLength->geometry(), QRect(341, 379, 46, 22));
    EXPECT_EQ(w.cnCA_XS->geometry(), QRect(670, 510, 340, 250));
}
