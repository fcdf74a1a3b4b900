// The wetted-surface analysis against hand-worked values: half-circle girths,
// the station range, the panel's and the totals' texts, the click and slider
// rules, the frames, and on whole designs the half circle as the lower bound.
#include "analysis/WettedSurface.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/curves/GeneralMethods.h"
#include "model/design/HullDesignCases.h"
#include "support/FreshDesign.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(WettedSurfaceGirth, HalfCircleOfTheArea) {
    // A half disc of 100000 mm^2 has r = sqrt(200000 / pi) = 252.313 mm and
    // girth pi r = 792.665 mm; the cases round as hand-worked to 0.005.
    const double h = WettedSurface::rHemisphereCircumference(100000);
    EXPECT_NEAR(h / kPi, 252.31, 0.005);
    EXPECT_NEAR(h, 792.67, 0.005);
    EXPECT_NEAR(850 - h, 57.33, 0.005);
    EXPECT_EQ(WettedSurface::MaxDifferenceText(850 - h), "5.7");
    EXPECT_EQ(WettedSurface::HemiText(h), "79.3");
    EXPECT_EQ(WettedSurface::PercentText(850, h), "107.2%");
    EXPECT_EQ(WettedSurface::rHemisphereCircumference(0), 0.0);
    EXPECT_EQ(WettedSurface::rHemisphereCircumference(-5), 0.0);  // never the root of a negative
}

TEST(WettedSurfaceTexts, Masks) {
    struct Case {
        std::string got, expected;
    };
    const double h = 500.0;
    const Case cases[] = {
        {WettedSurface::MaxDifferenceText(12345.6), "1,234.6"},
        {WettedSurface::MaxDifferenceText(4), "0.4"},
        {WettedSurface::MaxDifferenceText(0), "0.0"},
        {WettedSurface::PercentText(0.95 * h, h), "095.0%"},
        {WettedSurface::PercentText(12.5 * h, h), "1,250.0%"},
        {WettedSurface::LocationText(2500), "250"},
        {WettedSurface::LocationText(2537), "253.7"},
        {WettedSurface::LocationText(0), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(WettedSurfaceTexts, NoHalfCircleLeavesTheHalfCircleTextsEmpty) {
    for (double h : {0.0, 1e-12, 1e-11}) {
        EXPECT_EQ(WettedSurface::HemiText(h), "") << h;
        EXPECT_EQ(WettedSurface::PercentText(300, h), "") << h;
    }
    // Just above the limit both are written.
    EXPECT_NE(WettedSurface::HemiText(2e-11), "");
    EXPECT_NE(WettedSurface::PercentText(300, 2e-11), "");
    EXPECT_EQ(WettedSurface::HemiText(std::nan("")), "");
}

TEST(WettedSurfaceTexts, Totals) {
    // 3,500,000 mm^2 x 0.0000107641 = 37.67 ft^2; 3,100,000 mm^2 = 33.37 ft^2;
    // 35000 / 31000 = 1.12903.
    for (int32_t pref : {1, 2}) {
        const WettedSurface::TotalsTexts t = WettedSurface::Totals(35000, 31000, pref);
        EXPECT_EQ(t.total, "35,000");
        EXPECT_EQ(t.hemi, "31,000");
        EXPECT_EQ(t.percent, "112.9%");
        EXPECT_EQ(t.totalImp, "37.7 ft^2");
        EXPECT_EQ(t.hemiImp, "33.4 ft^2");
    }
    const WettedSurface::TotalsTexts none = WettedSurface::Totals(35000, 31000, 0);
    EXPECT_EQ(none.totalImp, "");
    EXPECT_EQ(none.hemiImp, "");
    EXPECT_EQ(none.percent, "112.9%");
    EXPECT_FALSE(WettedSurface::Totals(35000, 31000, 7).totalImp.has_value());
}

TEST(WettedSurfaceTexts, ZeroHalfCircleTotalGivesNoRatio) {
    // A design with no underwater area: no infinity or NaN is shown.
    EXPECT_EQ(WettedSurface::Totals(0, 0, 1).percent, "");
    EXPECT_EQ(WettedSurface::Totals(1200, 0, 1).percent, "");
    EXPECT_EQ(WettedSurface::Totals(0, 0, 1).total, "0");
}

TEST(WettedSurfaceEchoes, ByPreference) {
    const auto none = WettedSurface::Echoes(2500, 51000, 700, 560, 0);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->location + none->area + none->girth + none->hemi, "");
    const auto feet = WettedSurface::Echoes(2500, 51000, 700, 560, 1);
    ASSERT_TRUE(feet);
    EXPECT_EQ(feet->location, GeneralMethods::sFeetInch(2500));
    EXPECT_EQ(feet->area, GeneralMethods::sDecimal_InchSquared(51000));
    EXPECT_EQ(feet->girth, GeneralMethods::sFeetInch(700));
    EXPECT_EQ(feet->hemi, GeneralMethods::sFeetInch(560));
    const auto decimal = WettedSurface::Echoes(2500, 51000.7, 700.9, 560.9, 2);
    ASSERT_TRUE(decimal);
    EXPECT_EQ(decimal->location, GeneralMethods::sDecimalFeet(2500));
    EXPECT_EQ(decimal->area, GeneralMethods::sDecimalFootSquared(51000));
    EXPECT_EQ(decimal->girth, GeneralMethods::sDecimalFeet(700));
    EXPECT_EQ(decimal->hemi, GeneralMethods::sDecimalFeet(560));
    // Outside the water every echo is empty, whatever the preference.
    for (int32_t pref : {1, 2}) EXPECT_EQ(WettedSurface::Echoes(0, 0, 0, 0, pref)->hemi, "");
    EXPECT_FALSE(WettedSurface::Echoes(2500, 51000, 700, 560, 3));
}

TEST(WettedSurfaceStations, RangeFromEntryAndExit) {
    struct Case {
        int32_t len, enter, leave, sections, n, first, last;
    };
    const Case cases[] = {
        {5000, 200, 4950, 501, 500, 20, 495},
        {5000, 205, 4945, 501, 500, 20, 495},  // entry rounded down, exit up
        {5005, 200, 4950, 501, 500, 20, 495},
        // Entry at the bow tip, exit at the stern: every station read exists.
        {5000, 0, 5000, 501, 500, 1, 500},
        {5005, 0, 5005, 501, 500, 1, 500},
        // Fewer sections than the length asks (stale group): held to them.
        {5000, 200, 4950, 401, 500, 20, 400},
    };
    for (const Case& c : cases) {
        const WettedSurface::StationRange r = WettedSurface::Stations(c.len, c.enter, c.leave, c.sections);
        EXPECT_EQ(r.n, c.n) << c.len << " " << c.enter;
        EXPECT_EQ(r.first, c.first) << c.len << " " << c.enter;
        EXPECT_EQ(r.last, c.last) << c.len << " " << c.enter;
    }
}

TEST(WettedSurfaceLocation, ClickSliderAndStation) {
    struct Case {
        double x;
        int32_t len, location;
    };
    const Case cases[] = {{1234.4, 5000, 1230}, {1235, 5000, 1240}, {-40, 5000, 0},  {-3, 5000, 0},
                          {5100, 5005, 5005},   {5004, 5005, 5000}, {4999, 5000, 5000}, {1e12, 5000, 5000}};
    for (const Case& c : cases) EXPECT_EQ(WettedSurface::LocationFromClick(c.x, c.len), c.location) << c.x;
    EXPECT_EQ(WettedSurface::StationOf(5005, 501), 500);
    EXPECT_EQ(WettedSurface::StationOf(5010, 501), 500);  // a step past the length still has a section
    EXPECT_EQ(WettedSurface::StationOf(-10, 501), 0);
    EXPECT_EQ(WettedSurface::SnapToCentimetre(2537), 2530);
    EXPECT_EQ(WettedSurface::StationOf(WettedSurface::SnapToCentimetre(2537), 501), 253);
}

TEST(WettedSurfaceFrames, LocatorAndSection) {
    const WettedSurface::Frame loc = WettedSurface::LocatorFrame(5000, 580);
    EXPECT_EQ(loc.xMin, -10);
    EXPECT_EQ(loc.xMax, 5010);
    EXPECT_EQ(loc.yMax, 295);
    EXPECT_EQ(loc.yMin, -295);
    EXPECT_EQ(WettedSurface::LocatorFrame(5000, 581).yMax, 295);  // 591 / 2, remainder dropped
    // r = sqrt(2 x 51000 / pi) = 180.19 mm is deeper than the 140 mm draft.
    const WettedSurface::Frame xs = WettedSurface::SectionFrame(51000, 140, 580, 390);
    EXPECT_EQ(xs.xMin, -291);
    EXPECT_EQ(xs.xMax, 291);
    EXPECT_EQ(xs.yMax, 391);
    EXPECT_EQ(xs.yMin, -181);
    // A draft deeper than the half circle sets the bottom.
    EXPECT_EQ(WettedSurface::SectionFrame(20000, 200, 580, 390).yMin, -201);
}

TEST(WettedSurfaceGraph, TopHasHeadRoomAndNeverCollapses) {
    EXPECT_DOUBLE_EQ(WettedSurface::GraphTop(100), 105);
    EXPECT_DOUBLE_EQ(WettedSurface::GraphTop(0), 1);
    EXPECT_DOUBLE_EQ(WettedSurface::GraphTop(0.5), 1);
}

class WettedSurfaceDesign : public FreshDesign {};

TEST_F(WettedSurfaceDesign, SeriesOfTheGenericDesign) {
    K().XG->UpdateAllXS();
    const WettedSurface::Series s = WettedSurface::ComputeSeries(K());
    EXPECT_EQ(s.range.first, 20);
    EXPECT_EQ(s.range.last, 495);
    ASSERT_EQ(s.hemi.size(), 501u);
    // Outside the computed stations the lists stay 0; at the entry and exit
    // the area is 0, and so are both girths.
    EXPECT_EQ(s.hemi[19], 0.0);
    EXPECT_EQ(s.hemi[20], 0.0);
    EXPECT_EQ(s.hemi[495], 0.0);
    EXPECT_EQ(s.difference[496], 0.0);
    // Station 250: the curve of areas' own area, half-circle girth by hand.
    const double area = K().CA->rAreaAtPoint(2500);
    EXPECT_NEAR(s.hemi[250], kPi * std::sqrt(2 * area / kPi), 1e-9);
    EXPECT_DOUBLE_EQ(s.difference[250], K().XG->axXS[250].rWetSurOneSec - s.hemi[250]);
    double largest = 0;
    for (double d : s.difference) largest = std::max(largest, d);
    EXPECT_DOUBLE_EQ(s.maxDifference, largest);
    EXPECT_GT(s.maxDifference, 0);
    EXPECT_GT(WettedSurface::LargestGirth(K()), 0);
}

// A half circle is the shortest wetted outline for a given underwater area, so
// no section's girth may fall below pi times the radius from its own area, and
// the whole hull wets at least the half-circle hull.
TEST_F(WettedSurfaceDesign, HalfCircleIsTheLowerBoundOnWholeDesigns) {
    for (const hull::DesignCase& c : hull::Designs()) {
        SCOPED_TRACE(c.name);
        App::Get().Open();
        hull::Shape(K(), c);
        K().XG->UpdateAllXS();
        int32_t wet = 0;
        for (const CrossSection& xs : K().XG->axXS) {
            if (xs.rArea <= 0) continue;
            ++wet;
            // 1e-6 relative: the girth and area are sums of the same outline's
            // pieces, rounding only in the last digits.
            const double least = kPi * std::sqrt(2 * xs.rArea / kPi);
            EXPECT_GE(xs.rWetSurOneSec, least * (1 - 1e-6)) << xs.iPoint;
        }
        EXPECT_GT(wet, 100);
        EXPECT_GE(K().XG->rTotalWettedSurface(), K().XG->rTotalWettedHemicircle());
    }
}

TEST_F(WettedSurfaceDesign, GenericTotalsAsTheLandedSectionsGiveThem) {
    K().XG->UpdateAllXS();
    const double t = K().XG->rTotalWettedSurface();
    const double h = K().XG->rTotalWettedHemicircle();
    // Pinned from the section model as it stands (strips of 1 cm over the
    // stations' girths): 20,635.4648 and 18,203.6688 cm^2. 0.01 cm^2 leaves room
    // for the last digits of the sums only: a change of the section model shows here.
    EXPECT_NEAR(t, 20635.4648, 0.01);
    EXPECT_NEAR(h, 18203.6688, 0.01);
    const WettedSurface::TotalsTexts texts = WettedSurface::Totals(t, h, 1);
    EXPECT_EQ(texts.percent, "113.4%");
}

}  // namespace
