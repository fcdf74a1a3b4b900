// The 3D hull model and its drawing pass, by recording the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/cnIsotropic.h"
#include "model/arrays/TwoSingleArray.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshDesign.h"
#include "visual/PolarKayak.h"

namespace {

using platform::Color;

// Base for both groups of tests here: those that read the model's fields directly, and the drawing
// tests of DrawPass, which build on the same outline.
class PolarKayakTest : public FreshDesign {
protected:
    // A half outline of `rows` rows: keel, side points, seam, deck, top, scaled by s.
    static TwoSingleArray Outline(double s = 1.0) {
        // Rows are appended from keel to top, so a row's index is what FillRawXY takes as its
        // water or seam row. The scale multiplies x and y alike, which keeps water at row 2 and
        // seam at row 3 for stations of different size.
        TwoSingleArray o;
        o.append(0, static_cast<float>(-100 * s));
        o.append(static_cast<float>(80 * s), static_cast<float>(-50 * s));
        o.append(static_cast<float>(100 * s), 0);
        o.append(static_cast<float>(120 * s), static_cast<float>(50 * s));
        o.append(static_cast<float>(60 * s), static_cast<float>(70 * s));
        o.append(0, static_cast<float>(80 * s));
        return o;  // water row 2, seam row 3
    }
};

TEST_F(PolarKayakTest, ConstructorRangeAndSwitches) {
    // 519 stations give indices 0 to 518. With the default step of 20 the range ends at 500, the
    // last multiple of 20 that still is an index.
    const PolarKayak m(519, 58, K());
    EXPECT_EQ(m.uBoundPolar, 518);
    EXPECT_EQ(m.drStart, 20);
    EXPECT_EQ(m.drEnd, 500);
    EXPECT_EQ(m.drInterval, 20);
    EXPECT_TRUE(m.PolarDrawWhat.HullEdge && m.PolarDrawWhat.SideEdge && m.PolarDrawWhat.DeckEdge);
    EXPECT_FALSE(m.PolarDrawWhat.HullFill || m.PolarDrawWhat.SideFill || m.PolarDrawWhat.DeckFill ||
                 m.PolarDrawWhat.SeamLine || m.PolarDrawWhat.WaterLine || m.PolarDrawWhat.SeamJunction);
    EXPECT_EQ(m.tallestMM, K().SV->iDft + K().SV->iHighestDeck);
    EXPECT_EQ(m.widestMM, K().BV->iMaxSeamWth);
    // The highest index here is 19, less than one step, so the end falls back to 0.
    EXPECT_EQ(PolarKayak(20, 0, K()).drEnd, 0);
    EXPECT_EQ(PolarKayak(1, 0, K()).uBoundPolar, 0);
}

TEST_F(PolarKayakTest, SetLongitudeAddsOneTurnToNegativesOnly) {
    PolarKayak m(10, 0, K());
    // One turn is added once and to negative angles alone: -90 becomes 270, but -400 becomes -40
    // and stays negative, and 400 is not reduced. Code that reads kaLongitude cannot assume 0 to
    // 359.
    const int32_t cases[][2] = {{-90, 270}, {-360, 0}, {-400, -40}, {400, 400}, {0, 0}};
    for (const auto& c : cases) {
        m.SetLongitude(c[0]);
        EXPECT_EQ(m.kaLongitude, c[1]) << c[0];
    }
}

TEST_F(PolarKayakTest, FillRawXYStoresTheRowsOfBothHalves) {
    PolarKayak m(100, 0, K());
    TwoSingleArray o;
    for (int32_t i = 0; i <= 40; ++i) o.append(static_cast<float>(i), static_cast<float>(i * 2));
    // With 41 rows per half, a right-hand row is the left-hand row plus 41: water 6 + 41 = 47,
    // seam 21 + 41 = 62. Station 7 lies at 7 * 10 = 70.
    m.FillRawXY(7, o, 6, 21);
    const PolarShape& s = m.axPolar[7];
    EXPECT_EQ(s.rawXY.ar1.Count(), 41);
    EXPECT_EQ(s.rawXY.get3(40), -1.0f);
    EXPECT_EQ(s.rawXY.get2(40), 80.0f);
    EXPECT_EQ(s.eWaterRight, 47);
    EXPECT_EQ(s.eSeamRight, 62);
    EXPECT_EQ(s.zDistance, 70);
    // A water row of -1 means no row at the water. The right-hand value is shifted all the same,
    // -1 + 41 = 40, which is a valid row of the left half, so a dry station can be recognised by
    // its left value but not by its right one.
    m.FillRawXY(8, o, -1, 21);
    EXPECT_EQ(m.axPolar[8].eWaterRight, 40);
}

TEST_F(PolarKayakTest, FillRawXYOutsideTheModelReportsAndReturns) {
    PolarKayak m(10, 0, K());
    // Ten stations end at index 9, so 10 is the first index outside.
    m.FillRawXY(10, Outline(), 2, 3);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Exception:PolarKayak:FillRawXY");
}

TEST_F(PolarKayakTest, ColourTableAndWaterSeam) {
    PolarKayak m(5, 0, K());
    const Color c = Color::RGB(1, 2, 3);
    m.ColorHSD_LR_EF(2, c, 3, 0, 0);  // no such part
    m.ColorHSD_LR_EF(2, c, 1, 2, 0);  // side 2 counts as right
    m.ColorHSD_LR_EF(2, c, 2, 0, 5);  // kind 5 counts as fill
    const PolarShape& s = m.axPolar[2];
    EXPECT_EQ(s.cSideRight, c);
    EXPECT_EQ(s.cDeckFillLeft, c);
    EXPECT_EQ(s.cSideLeft, Color::RGB(0, 0, 0));
    EXPECT_EQ(s.cHullFillLeft, Color::RGB(245, 245, 245));
    m.ColorWaterSeam(Color::RGB(0, 0, 200), Color::RGB(200, 0, 0));
    // Station 0 keeps the black it was constructed with, while the last station, 4, takes both
    // colours.
    EXPECT_EQ(m.axPolar[0].cWaterline, Color::RGB(0, 0, 0));
    EXPECT_EQ(m.axPolar[4].cWaterline, Color::RGB(0, 0, 200));
    EXPECT_EQ(m.axPolar[4].cSeamLine, Color::RGB(200, 0, 0));
}

TEST_F(PolarKayakTest, SetPolarDrawWhatTakesFillsHullSideDeck) {
    PolarKayak m(5, 0, K());
    // The sixth flag is the deck fill. Were the fills taken in the order deck, side, hull, this
    // call would set HullFill instead.
    m.SetPolarDrawWhat(true, false, false, false, false, true, false, false, false);
    EXPECT_TRUE(m.PolarDrawWhat.HullEdge);
    EXPECT_TRUE(m.PolarDrawWhat.DeckFill);
    EXPECT_FALSE(m.PolarDrawWhat.SideEdge || m.PolarDrawWhat.DeckEdge || m.PolarDrawWhat.HullFill ||
                 m.PolarDrawWhat.SideFill);
}

TEST_F(PolarKayakTest, FitBoxModes) {
    platform::RecordingGraphics g(1020, 722);
    cnIsotropic c(g);
    // Mode 1 goes 4 beyond the extremes and rounds outward: -300.2 - 4 = -304.2 gives -305, 310.7
    // + 4 = 314.7 gives 315, and 330 + 4 stays 334.
    PolarKayak::FitBox(c, 1, -300.2f, 310.7f, -150.5f, 330.0f, 0);
    EXPECT_EQ(c.xMin, -305);
    EXPECT_EQ(c.xMax, 315);
    EXPECT_EQ(c.yMin, -155);
    EXPECT_EQ(c.yMax, 334);
    // Mode 0 centres a square of the given size on the extremes and rounds outward. The x centre
    // is (-300.2 + 310.7) / 2 = 5.25, so 5.25 - 2500 = -2494.75 gives -2495 and 2505.25 gives
    // 2506.
    PolarKayak::FitBox(c, 0, -300.2f, 310.7f, -150.5f, 330.0f, 5000);
    EXPECT_EQ(c.xMin, -2495);
    EXPECT_EQ(c.xMax, 2506);
    EXPECT_EQ(c.yMin, -2411);
    EXPECT_EQ(c.yMax, 2590);
    PolarKayak::FitBox(c, 2, 0, 1, 0, 1, 10);
    EXPECT_EQ(c.xMin, -2495);  // untouched
}

TEST_F(PolarKayakTest, LastStationOfARangeThatDoesNotFit) {
    PolarKayak m(200, 0, K());
    // The stations are 20, 40, 60 and 80; the next would be 100, past 95, so the last one drawn
    // differs from the range's end.
    m.SetStartEndInterval(20, 95, 20);
    EXPECT_EQ(m.LastStation(), 80);
    m.SetStartEndInterval(30, 30, 20);
    EXPECT_EQ(m.LastStation(), 30);
    m.SetStartEndInterval(30, 50, 0);  // a step of 0 must still end
    EXPECT_EQ(m.LastStation(), 30);
}

// A model with outlines on stations 1..n-1 (station k scaled by 1 + k/100).
class DrawPass : public PolarKayakTest {
protected:
    void Build(int32_t stations) {
        model = std::make_unique<PolarKayak>(stations, 0, K());
        // Starting at 1 leaves station 0 without an outline, which the skipping test relies on.
        // Dividing by 100.0 keeps the fraction; integer division would give stations 1 to 99 the
        // same size.
        for (int32_t k = 1; k < stations; ++k) model->FillRawXY(k, Outline(1 + k / 100.0), 2, 3);
    }
    std::unique_ptr<PolarKayak> model;
    // Must stay declared before canvas, because members are initialised in declaration order and
    // canvas is built on g.
    platform::RecordingGraphics g{1020, 722};
    cnIsotropic canvas{g};
};

TEST_F(DrawPass, DrawsEveryStationOfTheRangeAndSkipsOnesWithoutOutline) {
    Build(30);
    model->SetStartEndInterval(0, 25, 5);  // station 0 has no outline
    model->DrawPolarKayak(canvas, 1);
    EXPECT_EQ(model->StationsDrawn(), 5);
    // Three edge parts on each half: (2 + 1 + 2) segments x 2 halves x 5 stations.
    EXPECT_EQ(g.Count("DrawLine"), 50u);
    // Skipping a station that has no outline is normal and must not be reported as an error.
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DrawPass, SeamJunctionJoinsSuccessiveStations) {
    Build(501);
    model->SetStartEndInterval(20, 500, 20);
    model->SetPolarDrawWhat(false, false, false, false, false, false, false, false, true);
    model->SetSeamJunctionLeftRightColor(Color::RGB(9, 0, 0), Color::RGB(0, 9, 0));
    model->DrawPolarKayak(canvas, 1);
    int32_t left = 0, right = 0;
    for (const auto& c : g.CallsOf("DrawLine")) {
        if (c.colour == Color::RGB(9, 0, 0)) ++left;
        if (c.colour == Color::RGB(0, 9, 0)) ++right;
    }
    // Stations 20 to 500 in steps of 20 are 25, and each junction line spans a gap between two
    // neighbours, hence 24 on each side.
    EXPECT_EQ(left, 24);
    EXPECT_EQ(right, 24);
}

// Mean pixel row of the lines drawn in the last `count` DrawLine calls.
double MeanRow(const std::vector<platform::RecordingGraphics::Call>& lines, size_t from, size_t count) {
    double sum = 0;
    // Arguments 1 and 3 are the rows of a line's two ends, so the sum holds two values per line
    // and is divided by twice the count.
    for (size_t i = from; i < from + count; ++i) sum += lines[i].args[1] + lines[i].args[3];
    return sum / (2.0 * count);
}

TEST_F(DrawPass, PaintingOrderFollowsTheLongitude) {
    Build(200);
    model->SetStartEndInterval(50, 150, 100);  // two stations; 150 nearer the bow
    // A station's centre rises by its distance times the sine of the latitude, here 250 for
    // station 50 and 750 for station 150. At latitude 0 both centres would share one height and
    // the rows could not tell the stations apart.
    model->SetLatitude(30);                      // the bow station rises on screen
    for (int32_t lon : {0, 89, 271, 359, 400, 90, 180, 270}) {
        g.Clear();
        model->SetLongitude(lon);
        model->DrawPolarKayak(canvas, 1);
        const auto lines = g.CallsOf("DrawLine");
        // Two stations of ten lines each. This has to stop the test on failure, since MeanRow
        // reads indices 0 to 19 unchecked.
        ASSERT_EQ(lines.size(), 20u);
        const bool bowLast = MeanRow(lines, 10, 10) < MeanRow(lines, 0, 10);  // higher = smaller row
        // 400 is stored as it is and passes through the "above 270" branch. 90 and 270 themselves
        // belong to the other order.
        const bool upward = lon < 90 || lon > 270;
        EXPECT_EQ(bowLast, upward) << lon;
    }
}

TEST_F(DrawPass, LeftHalfIsPortAtPositiveScreenXAndDrawnFirstFromOneTo179) {
    Build(3);
    model->SetStartEndInterval(1, 1, 1);
    for (int32_t lon : {0, 1, 30, 179, 180, 359}) {
        g.Clear();
        model->SetLongitude(lon);
        model->DrawPolarKayak(canvas, 1);
        const auto lines = g.CallsOf("DrawLine");
        ASSERT_EQ(lines.size(), 10u);
        // The keel-to-bottom segment of the first group: its far end's side.
        const int32_t firstX = lines[0].args[2] - canvas.xZeroPix;
        const bool leftFirst = lon >= 1 && lon <= 179;
        const double cosL = std::cos(lon * 0.017453293);
        // The left (stored) half lies on the side of +x cos(lon).
        const bool firstOnPlus = firstX > 0;
        // The right half mirrors x, so its sign is opposite to the cosine's. At 179 the left half
        // comes first and cos is about -1, giving the minus side; at 180 the right half comes
        // first, giving the plus side. 90 and 270 are left out because the cosine vanishes there.
        EXPECT_EQ(firstOnPlus, leftFirst ? cosL > 0 : cosL < 0) << lon;
    }
    // At longitude 0 port (the left half) is on the right of the screen, +x.
    g.Clear();
    model->SetLongitude(0);
    model->DrawPolarKayak(canvas, 1);
    const auto lines = g.CallsOf("DrawLine");
    // Each half makes five lines, so index 5 opens the second half.
    EXPECT_GT(lines[5].args[2], canvas.xZeroPix);  // second group: left half
}

TEST_F(DrawPass, FillsLieUnderMarksUnderEdges) {
    Build(3);
    model->SetStartEndInterval(1, 1, 1);
    model->SetPolarDrawWhat(true, true, true, true, true, true, true, true, false);
    // Blue and red set the marks apart from the edges, as all of them are recorded as DrawLine and
    // the loop below sorts them by colour.
    model->ColorWaterSeam(Color::RGB(0, 0, 255), Color::RGB(255, 0, 0));
    model->DrawPolarKayak(canvas, 1);
    const auto& calls = g.Calls();
    // The two "first" indices start past the end so that std::min can lower them to the first
    // match.
    size_t lastFill = 0, firstMark = calls.size(), lastMark = 0, firstEdge = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op == "FillPolygon") lastFill = i;
        if (calls[i].op != "DrawLine") continue;
        const bool mark = calls[i].colour == Color::RGB(0, 0, 255) || calls[i].colour == Color::RGB(255, 0, 0);
        if (mark) {
            firstMark = std::min(firstMark, i);
            lastMark = i;
        } else {
            firstEdge = std::min(firstEdge, i);
        }
    }
    EXPECT_EQ(g.Count("FillPolygon"), 6u);
    // Comparing the last of one kind with the first of the next covers both halves at once:
    // finishing one half before starting the other would put edges ahead of fills and fail.
    EXPECT_LT(lastFill, firstMark);
    EXPECT_LT(lastMark, firstEdge);
}

TEST_F(DrawPass, DryStationHasNoHullPart) {
    model = std::make_unique<PolarKayak>(3, 0, K());
    // Filled by hand because Build passes water row 2 for every station.
    model->FillRawXY(1, Outline(), -1, 3);
    model->SetStartEndInterval(1, 1, 1);
    model->SetPolarDrawWhat(true, true, true, true, true, true, false, true, false);
    model->DrawPolarKayak(canvas, 1);
    // Side from the keel (3 segments) and deck (2) per half; no waterline mark.
    EXPECT_EQ(g.Count("DrawLine"), 10u);
    // A wet station also has ten edge lines, 2 + 1 + 2 per half, so it is the polygon count, 4
    // instead of 6, that shows the hull part is gone.
    EXPECT_EQ(g.Count("FillPolygon"), 4u);  // side and deck of each half
}

}  // namespace
