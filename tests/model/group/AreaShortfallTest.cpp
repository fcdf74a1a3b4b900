// The sections that cannot hold the area the curve of areas gives them: a
// type-13 corner stops at the seam, so the hull that is built (polygons,
// stability, views, exports) is smaller than the displacement says. Faults
// guarded against: the program staying silent about it, and the wetted-surface
// comparison measuring such a section's girth against the half circle of an
// area it does not hold (below 100 %, which no outline can be). Checked against
// the hull polygons, a second path through the outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "analysis/WettedSurface.h"
#include "app/App.h"
#include "model/arrays/FourIntegerArray.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "model/group/AreaShortfall.h"
#include "model/group/PolyKayak.h"
#include "model/group/PolyXS.h"
#include "model/group/XsecGroup.h"
#include "support/FreshDesign.h"

namespace {

// Polygon rows are 5 mm apart: a section with a bilge arc loses a few per cent
// to the chords, one of straight pieces (the short type-13 sections) only the
// rounding of its rows.
constexpr double kChordLoss = 0.05;
constexpr double kStraightPieces = 0.005;
// The polygon table keeps whole square millimetres, cut at every row.
constexpr double kWholeMm2 = 2.0;

class AreaShortfallTest : public FreshDesign {
protected:
    void Recompute() {
        K().UM->MarkStale(DesignResult::allXS);
        K().UM->UpdateIfNecessary(DesignResult::allXS);
    }
    // Fuller ends (the area exponents of a long, full touring hull) and a
    // midship area of the whole box of draft by waterline width: the sections
    // towards the ends cannot hold their areas even with corners at the seam.
    void MakeOverFull() {
        CurveArea& ca = *K().CA;
        ca.iAb = 40;
        ca.iAs = 43;
        ca.iMaxArea = K().SV->iDft * K().BV->iMaxWL_Wth;
        ca.DisplacementFromMaxArea();
        Recompute();
    }
    // The area each polygon holds below the design waterline, by station.
    std::vector<double> PolygonAreas() {
        PolyKayak& hull = *K().PolyOskra;
        hull.CalcPolyNum();
        hull.CreateThePolys();
        hull.PopulateThePolys();
        std::vector<double> below(K().XG->axXS.size(), 0.0);
        for (int32_t i = 1; i <= hull.PolyNum; ++i) {
            const FourIntegerArray& rows = *hull.axPoly[static_cast<size_t>(i)].iFlat;
            for (int32_t r = 0; r <= rows.uBound(); ++r)
                if (rows.get2(r) == 0) {
                    below[static_cast<size_t>(i)] = rows.get4(r);
                    break;
                }
        }
        return below;
    }
};

TEST_F(AreaShortfallTest, OverFullDesignNamesItsShortStationsAndTheVolumeTheyLack) {
    MakeOverFull();
    const AreaShortfall::Shortfall s = AreaShortfall::Of(*K().XG);
    ASSERT_FALSE(s.stations.empty());
    const std::vector<double> below = PolygonAreas();
    const auto& sections = K().XG->axXS;
    double largest = 0.0;
    for (const CrossSection& xs : sections) largest = std::max(largest, xs.rArea);
    double lackedByPolygons = 0.0;
    double bound = 0.0;
    for (size_t i = 1; i + 1 < sections.size(); ++i) {
        const CrossSection& xs = sections[i];
        SCOPED_TRACE("station " + std::to_string(i));
        const bool listed = std::binary_search(s.stations.begin(), s.stations.end(), static_cast<int32_t>(i));
        if (listed) {
            // The polygon holds what the outline holds, and that is less than the area.
            EXPECT_EQ(xs.iTypeBottom, 13);
            EXPECT_LT(AreaShortfall::rHeldArea(xs), xs.rArea);
            const double tolerance = kStraightPieces * xs.rArea + kWholeMm2;
            EXPECT_NEAR(below[i], AreaShortfall::rHeldArea(xs), tolerance);
            lackedByPolygons += (xs.rArea - below[i]) * 0.01;
            bound += tolerance * 0.01;
        } else if (xs.rArea > 0.01 * largest) {
            EXPECT_NEAR(below[i], xs.rArea, kChordLoss * xs.rArea);
        }
    }
    EXPECT_GT(s.volumeCm3, 1000.0) << "a design over-full on purpose lacks more than a kilogram";
    EXPECT_NEAR(s.volumeCm3, lackedByPolygons, bound);
    // The stations are named once each, in order.
    EXPECT_TRUE(std::is_sorted(s.stations.begin(), s.stations.end()));
    EXPECT_EQ(std::adjacent_find(s.stations.begin(), s.stations.end()), s.stations.end());
}

TEST_F(AreaShortfallTest, NothingIsShortOnceEverySectionHoldsItsArea) {
    CurveArea& ca = *K().CA;
    const CurveArea generic = ca;
    MakeOverFull();
    ASSERT_FALSE(AreaShortfall::Of(*K().XG).stations.empty());
    // Back to the generic ends and size: every section holds its area, and the
    // polygons hold the curve's displacement (1 cm slices against 1 mm
    // trapezoids, less the chords across the bilges).
    ca.iAb = generic.iAb;
    ca.iAs = generic.iAs;
    ca.iMaxArea = generic.iMaxArea;
    ca.DisplacementFromMaxArea();
    Recompute();
    const AreaShortfall::Shortfall s = AreaShortfall::Of(*K().XG);
    EXPECT_TRUE(s.stations.empty());
    EXPECT_EQ(s.volumeCm3, 0.0);
    double polygons = 0.0;
    for (double a : PolygonAreas()) polygons += a * 0.01;
    EXPECT_NEAR(polygons / ca.rDisplacement, 1.0, 0.01);
}

TEST_F(AreaShortfallTest, GenericDesignHoldsItsWholeCurve) {
    K().UM->UpdateIfNecessary(DesignResult::allXS);
    EXPECT_TRUE(AreaShortfall::Of(*K().XG).stations.empty());
}

TEST_F(AreaShortfallTest, WettedGirthIsAtLeastTheHalfCircleOfTheAreaHeld) {
    MakeOverFull();
    const WettedSurface::Series series = WettedSurface::ComputeSeries(K());
    const auto& sections = K().XG->axXS;
    const AreaShortfall::Shortfall s = AreaShortfall::Of(*K().XG);
    ASSERT_FALSE(s.stations.empty());
    for (int32_t j = series.range.first; j <= series.range.last; ++j) {
        const size_t i = static_cast<size_t>(j);
        SCOPED_TRACE("station " + std::to_string(j));
        // A short station is compared with the area its outline holds, the
        // others with the curve's area.
        const bool listed = std::binary_search(s.stations.begin(), s.stations.end(), j);
        const double compared = listed ? AreaShortfall::rHeldArea(sections[i]) : K().CA->rAreaAtPoint(10 * j);
        EXPECT_DOUBLE_EQ(series.hemi[i], WettedSurface::rHemisphereCircumference(compared));
        if (!(series.hemi[i] > 0.0)) continue;
        // A half circle is the shortest outline for its area; rounding only.
        EXPECT_GE(series.girth[i] / series.hemi[i], 1.0 - 1e-9);
    }
}

}  // namespace
