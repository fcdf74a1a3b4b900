// The upright hull for a test weight: the waterline table's exact row, the
// line between two rows, a weight outside it (message, sentinel); the centre
// of buoyancy of a box; the test-weight cap; the stations the heel picture
// draws, never past the polygons.
#include "analysis/UprightWaterline.h"

#include <gtest/gtest.h>

#include "analysis/HeelSection.h"
#include "analysis/StabilityFixtures.h"
#include "analysis/StabilitySweep.h"
#include "model/arrays/TwoIntArray.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/UpToDateManager.h"
#include "model/group/PolyKayak.h"
#include "model/group/XsecGroup.h"
#include "platform/NumberText.h"
#include "platform/RecordingServices.h"
#include "support/FreshDesign.h"
#include "support/RandomDesign.h"

namespace {

using UprightWaterline::GetFlatWaterlineForWeight;

TwoIntArray Table() {
    TwoIntArray t;
    t.append(0, 0);  // row 0, not searched
    t.append(-10, 80000);
    t.append(-5, 90000);
    t.append(0, 100000);
    t.append(5, 110000);
    return t;
}

TEST(UprightWaterlineTest, ExactRowHalfwayAndTheDesignWeight) {
    platform::RecordingServices services;
    const TwoIntArray t = Table();
    const struct {
        int32_t kg;
        double wl;
        const char* readout;
    } cases[] = {
        {90, -5.0, "-.50"},    // a tabulated volume: its row exactly
        {85, -7.5, "-.75"},    // halfway between two rows
        {107, 3.5, ".35"},
        {100, 0.0, "0"},       // the design weight (100.4 kg rounds to it): no search
    };
    for (const auto& c : cases) {
        const auto f = GetFlatWaterlineForWeight(t, c.kg, 100400.0);
        EXPECT_TRUE(f.found) << c.kg;
        EXPECT_DOUBLE_EQ(f.allWaterline, c.wl) << c.kg;
        EXPECT_EQ(f.readout, c.readout) << c.kg;
    }
    EXPECT_TRUE(services.messages.empty());
}

// The design weight floats at the design waterline without a search only
// when the polygons hold it there, to the whole kilogram; polygons that hold
// less (sections that cannot hold their areas) float it higher in the table.
TEST(UprightWaterlineTest, TheDesignWeightIsSearchedWhenThePolygonsDoNotHoldIt) {
    platform::RecordingServices services;
    const struct {
        int32_t atZero;  // cm³ below the design waterline
        double wl;
        const char* readout;
    } cases[] = {
        {100000, 0.0, "0"},    // holds 100 kg exactly: no search
        {100499, 0.0, "0"},    // 100.499 kg is 100 to the kilogram
        {99600, 0.0, "0"},
        {99400, 0.3, ".03"},   // 99 kg: 100 kg lies 600 / 10000 of the way to +5
        {95000, 2.5, ".25"},   // halfway from 95 kg at 0 to 105 kg at +5
        {90000, 5.0, ".50"},   // 100 kg is the row at +5 itself
    };
    for (const auto& c : cases) {
        TwoIntArray t;
        t.append(0, 0);
        t.append(-5, c.atZero - 10000);
        t.append(0, c.atZero);
        t.append(5, c.atZero + 10000);
        t.append(10, c.atZero + 20000);
        const bool holds = c.wl == 0.0;
        EXPECT_EQ(UprightWaterline::PolygonsHoldDesignWeight(t, 100400.0), holds) << c.atZero;
        const auto f = GetFlatWaterlineForWeight(t, 100, 100400.0);
        EXPECT_TRUE(f.found) << c.atZero;
        EXPECT_NEAR(f.allWaterline, c.wl, 1e-12) << c.atZero;
        EXPECT_EQ(f.readout, c.readout) << c.atZero;
    }
    // An empty table, none built yet, says nothing against the design waterline.
    EXPECT_TRUE(UprightWaterline::PolygonsHoldDesignWeight(TwoIntArray(), 100400.0));
    const auto none = GetFlatWaterlineForWeight(TwoIntArray(), 100, 100400.0);
    EXPECT_TRUE(none.found);
    EXPECT_EQ(none.allWaterline, 0.0);
    EXPECT_TRUE(services.messages.empty());
}

TEST(UprightWaterlineTest, AWeightOutsideTheTableGivesTheMessageAndTheSentinel) {
    platform::RecordingServices services;
    const TwoIntArray t = Table();
    for (const int32_t kg : {70, 120}) {
        const auto f = GetFlatWaterlineForWeight(t, kg, 100000.0);
        EXPECT_FALSE(f.found);
        EXPECT_EQ(f.allWaterline, StabilitySweep::kNoWaterline);
        EXPECT_TRUE(f.readout.empty());
    }
    const auto empty = GetFlatWaterlineForWeight(TwoIntArray(), 50, 100000.0);
    EXPECT_FALSE(empty.found);
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[0], UprightWaterline::kNotFound);
}

TEST(UprightWaterlineTest, CentroidOfABoxIsHalfItsImmersion) {
    const PolyKayak hull = stabtest::Hull(stabtest::Box(300, 100, 200), 4);
    // Cut at W, the box's immersed part spans -100 .. W: its centre (W - 100) / 2.
    for (const double W : {-60.0, -2.5, 0.0, 37.0}) EXPECT_NEAR(UprightWaterline::CentroidY_Flat(hull, W), (W - 100) / 2, 1e-4) << W;
    // Top at or below the waterline: the whole section; bottom at it: nothing.
    EXPECT_NEAR(UprightWaterline::CentroidY_Flat(hull, 400.0), 50.0, 1e-4);
    EXPECT_EQ(UprightWaterline::CentroidY_Flat(hull, -100.0), 0.0);
}

TEST(UprightWaterlineTest, TestWeightCapIsNinetyPercentDownToTens) {
    const struct {
        double total;
        int32_t cap;
    } cases[] = {{1234.5, 1110}, {1100.0, 990}, {9.99, 0}, {400.5, 360}, {-1.0, 0}};
    for (const auto& c : cases) EXPECT_EQ(UprightWaterline::TestWeightCap(c.total), c.cap) << c.total;
}

TEST(UprightWaterlineTest, DrawnStationsStopBeforeTheSternTipAndThePolygonsEnd) {
    using UprightWaterline::DrawnStations;
    using V = std::vector<int32_t>;
    EXPECT_EQ(DrawnStations(30, 20, 100, 5000, 499), (V{30, 50, 70, 90}));
    // Length 5000: the stop 500 is the stern tip, so 499 is the last candidate.
    EXPECT_EQ(DrawnStations(400, 33, 500, 5000, 499).back(), 499);
    // Length 5005: the stop 500 is no tip, yet polygon 500 does not exist.
    EXPECT_EQ(DrawnStations(470, 30, 500, 5005, 499), (V{470}));
    EXPECT_EQ(DrawnStations(497, 1, 500, 5005, 499), (V{497, 498, 499}));
    EXPECT_TRUE(DrawnStations(200, 20, 150, 5000, 499).empty());
    EXPECT_EQ(DrawnStations(200, 20, 200, 5000, 499), (V{200}));
}

}  // namespace

namespace {

class UprightWaterlineDesign : public FreshDesign {};

// Random design 20 has sections that cannot hold their areas: its polygons
// hold some 5 % less than the design weight at the design waterline. The
// design weight floats where the polygons, cut upright slice by slice, hold
// it, and the sweep's first degree starts from there: its correction of the
// waterline is small, where from the design waterline it has to make up the
// whole difference.
TEST_F(UprightWaterlineDesign, ADesignWhosePolygonsHoldLessFloatsWhereTheyHoldIt) {
    Kayak& k = K();
    randomdesign::Make(k, 20);
    k.SV->CalcHighestDeck();
    k.CA->DisplacementFromMaxArea();
    k.UM->dimXG_Up2D = false;
    k.UM->allXS_Up2D = false;
    k.UM->totalVolumeUp2D = false;
    k.XG->UpdateAllXS();
    PolyKayak& p = *k.PolyOskra;
    p.CalcPolyNum();
    p.CreateThePolys();
    p.CalcTotalVolume();
    p.CalcDisplacementAtWaterlines();
    const int32_t testWt = platform::RoundToInt32(k.CA->rDisplacement * 0.001);
    ASSERT_FALSE(UprightWaterline::PolygonsHoldDesignWeight(p.VolWaterlineCM3, k.CA->rDisplacement));
    const auto f = GetFlatWaterlineForWeight(p.VolWaterlineCM3, testWt, k.CA->rDisplacement);
    ASSERT_TRUE(f.found);
    EXPECT_GT(f.allWaterline, 1.0);
    // The volume below it, slice by slice (1 cm each), against the weight.
    const auto below = [&](double W) {
        std::vector<float> heights;
        double v = 0;
        for (int32_t s = 1; s <= p.PolyNum; ++s) {
            const FourIntegerArray& flat = *p.axPoly[static_cast<size_t>(s)].iFlat;
            HeelSection::RingSums sums;
            HeelSection::PrepareRingSums(flat, sums);
            v += HeelSection::CutSummed(flat, sums, HeelSection::Turn(0), k.SV->iDft, k.SV->iHighestDeck, W, heights).area;
        }
        return v;  // cm³
    };
    // The table's straight line between rows 5 mm apart: the waterplane
    // changes by a few percent over 5 mm, which leaves the line within a
    // thousandth of the volume.
    EXPECT_NEAR(below(f.allWaterline), testWt * 1000.0, 1e-3 * testWt * 1000.0);
    EXPECT_LT(below(0.0), 0.97 * testWt * 1000.0);
    SweepInputs in;
    in.polys = &p;
    in.draft = k.SV->iDft;
    in.highestDeck = k.SV->iHighestDeck;
    in.testWt = testWt;
    in.d = 400.0 - k.SV->iDft;  // 400 mm above the bottom
    in.allWaterline = f.allWaterline;
    StabilitySweep found;
    ASSERT_TRUE(found.Sweep(in).completed);
    in.allWaterline = 0.0;
    StabilitySweep fromZero;
    fromZero.Sweep(in);
    EXPECT_LT(std::fabs(found.akCentXCentY_WL_GZ.get3(1) - f.allWaterline), 0.1 * f.allWaterline);
    EXPECT_GT(std::fabs(fromZero.akCentXCentY_WL_GZ.get3(1)), 0.9 * f.allWaterline);
}

}  // namespace
