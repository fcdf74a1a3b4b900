// The heel sweep against closed forms: a box barge's righting arm (clipping at
// constant area), a circle's (the centre of buoyancy stays under the centre),
// the replay of remembered rows, the waterline correction, and the degrees the
// sweep must refuse rather than divide by zero.
#include "analysis/StabilitySweep.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/HeelSection.h"
#include "analysis/StabilityFixtures.h"
#include "model/group/PriorStability.h"

namespace {

SweepInputs Inputs(const PolyKayak& hull, int32_t draft, int32_t deck, double wl, int32_t testWt, double d) {
    SweepInputs in;
    in.polys = &hull;
    in.draft = draft;
    in.highestDeck = deck;
    in.allWaterline = wl;
    in.testWt = testWt;
    in.d = d;
    return in;
}

double Rad(int32_t deg) { return deg * HeelSection::kDegToRad; }

// Box B 600, D 300 (keel at -100, deck at +200), T 100: 10 slices of 600 cm²
// float 6 kg at the design waterline. CG 250 above the keel: d = 150.
TEST(StabilitySweepTest, BoxBargeRightingArmMatchesExactClipping) {
    const PolyKayak hull = stabtest::Hull(stabtest::Box(300, 100, 200), 10);
    StabilitySweep sweep;
    const auto out = sweep.Sweep(Inputs(hull, 100, 200, 0.0, 6, 150.0));
    ASSERT_TRUE(out.completed) << out.message;
    EXPECT_FALSE(out.replayed);
    // GZ (mm) of the box cut at the exact waterline, worked out by clipping the
    // rectangle at constant area; below 18.43 degrees also sin φ (GM + BM/2
    // tan² φ) with GM = KB + B²/(12T) − KG = 50 + 300 − 250 = 100.
    // 0.2 mm: one correction of the extrapolated waterline reproduces them
    // within 0.12 mm, worst just after the bilge emerges.
    const struct {
        int32_t deg;
        double gz;
    } cases[] = {{5, 8.816},   {10, 18.175}, {15, 28.669}, {18, 35.795}, {20, 40.374},
                 {30, 47.069}, {45, 30.936}, {60, -8.478}, {75, -54.883}, {90, -100.000}};
    for (const auto& c : cases) EXPECT_NEAR(sweep.akCentXCentY_WL_GZ.get4(c.deg), c.gz, 0.2) << c.deg;
    // Small angles against the wall-sided formula itself.
    for (const int32_t deg : {1, 2, 3}) {
        const double p = Rad(deg);
        EXPECT_NEAR(sweep.akCentXCentY_WL_GZ.get4(deg), std::sin(p) * (100 + 150 * std::tan(p) * std::tan(p)), 0.05);
    }
    for (int32_t col = 1; col <= 4; ++col) EXPECT_EQ(sweep.akCentXCentY_WL_GZ.get(col, 0), 0.0f);
    // Row 90: the centre of gravity lies at -d, single precision.
    EXPECT_NEAR(sweep.akCentXCentY_WL_GZ.get4(90) + sweep.akCentXCentY_WL_GZ.get1(90), -150.0, 1e-3);
}

// A circle about the zero point keeps its submerged shape at every heel: the
// waterline stays where it floats upright and the centre of buoyancy under
// the centre, so GZ = -d sin θ whatever d.
TEST(StabilitySweepTest, CircleKeepsItsWaterlineAndGZIsMinusDSinTheta) {
    const stabtest::Points circle = stabtest::Circle(300);
    const PolyKayak hull = stabtest::Hull(circle, 10);
    // Its upright waterline for 14 kg, found by halving on the cut itself.
    TwoSingleArray ring;
    int32_t hi = 0, lo = 0;
    const auto flat = stabtest::Flat(circle);
    HeelSection::CreateTiltPolygon(*flat, HeelSection::Turn(0), ring, true, 300, 300, hi, lo);
    double a = -100, b = 100;
    for (int i = 0; i < 60; ++i) {
        const double m = (a + b) / 2;
        (HeelSection::AreaCentroidTiltPoly(ring, hi, lo, m).area * 10 * 0.001 < 14 ? a : b) = m;
    }
    const double W0 = (a + b) / 2;
    for (const double d : {-120.0, 0.0, 80.0, 250.0}) {
        StabilitySweep sweep;
        ASSERT_TRUE(sweep.Sweep(Inputs(hull, 300, 300, W0, 14, d)).completed);
        for (int32_t deg = 1; deg <= 90; ++deg) {
            // 0.01 mm: the whole-mm polygon is nearly, not quite, round.
            EXPECT_NEAR(sweep.akCentXCentY_WL_GZ.get3(deg), W0, 0.01) << deg;
            // 0.25 mm: the chords and whole-mm points move the centroid up to 0.19.
            EXPECT_NEAR(sweep.akCentXCentY_WL_GZ.get4(deg), -d * std::sin(Rad(deg)), 0.25) << deg << " d " << d;
        }
    }
}

TEST(StabilitySweepTest, ReplayChangesGZByExactlyMinusDeltaSinTheta) {
    const PolyKayak hull = stabtest::Hull(stabtest::Box(300, 100, 200), 10);
    StabilitySweep sweep;
    ASSERT_TRUE(sweep.Sweep(Inputs(hull, 100, 200, 0.0, 6, 150.0)).completed);
    const FourSingleArray first = sweep.akCentXCentY_WL_GZ;
    const double delta = 40.0;
    const auto again = sweep.Sweep(Inputs(hull, 100, 200, 0.0, 6, 150.0 + delta));
    ASSERT_TRUE(again.completed);
    EXPECT_TRUE(again.replayed);
    EXPECT_EQ(sweep.RembrWt.size(), 1u);
    for (int32_t deg = 1; deg <= 90; ++deg) {
        EXPECT_EQ(sweep.akCentXCentY_WL_GZ.get1(deg), first.get1(deg));
        EXPECT_EQ(sweep.akCentXCentY_WL_GZ.get2(deg), first.get2(deg));
        EXPECT_EQ(sweep.akCentXCentY_WL_GZ.get3(deg), first.get3(deg));
        // Float rounding of the two stored values only.
        EXPECT_NEAR(sweep.akCentXCentY_WL_GZ.get4(deg) - first.get4(deg), -delta * std::sin(Rad(deg)), 2e-5);
    }
}

TEST(StabilitySweepTest, WeightsComputedComputedReplayedKeepTwoEntries) {
    // 200 slices of box: 120 kg at the design waterline; W = T / 1.2 - 100 mm.
    const PolyKayak hull = stabtest::Hull(stabtest::Box(300, 100, 200), 200);
    StabilitySweep sweep;
    const auto wl = [](int32_t T) { return T / 1.2 - 100; };
    const auto a = sweep.Sweep(Inputs(hull, 100, 200, wl(100), 100, 150));
    const auto b = sweep.Sweep(Inputs(hull, 100, 200, wl(110), 110, 150));
    const auto c = sweep.Sweep(Inputs(hull, 100, 200, wl(100), 100, 150));
    ASSERT_TRUE(a.completed && b.completed && c.completed);
    EXPECT_FALSE(a.replayed);
    EXPECT_FALSE(b.replayed);
    EXPECT_TRUE(c.replayed);
    ASSERT_EQ(sweep.RembrWt.size(), 2u);
    EXPECT_EQ(sweep.RembrWt[0], 100);
    EXPECT_EQ(sweep.RembrWt[1], 110);
    EXPECT_EQ(sweep.RembrCentXCentYWL[1].uBound(), 90);
    EXPECT_EQ(sweep.RembrCentXCentYWL[0].get3(0), 0.0f);
}

TEST(StabilitySweepTest, TheCorrectedWaterlineDisplacesCloserToTheTestWeight) {
    const PolyKayak hull = stabtest::Hull(stabtest::Box(300, 100, 200), 200);
    StabilitySweep sweep;
    const double W0 = 100 / 1.2 - 100;
    ASSERT_TRUE(sweep.Sweep(Inputs(hull, 100, 200, W0, 100, 150)).completed);
    const auto displaced = [&](int32_t deg, double wl) {
        TwoSingleArray ring;
        int32_t hi = 0, lo = 0;
        HeelSection::CreateTiltPolygon(*hull.axPoly[1].iFlat, HeelSection::Turn(deg), ring, true, 100, 200, hi, lo);
        return HeelSection::AreaCentroidTiltPoly(ring, hi, lo, wl).area * 200 * 0.001;  // kg
    };
    const FourSingleArray& t = sweep.akCentXCentY_WL_GZ;
    for (int32_t deg = 2; deg <= 90; deg += 11) {
        const double guess = deg == 2 ? t.get3(1) + (t.get3(1) - W0) : t.get3(deg - 1) + (t.get3(deg - 1) - t.get3(deg - 2));
        const double before = std::fabs(displaced(deg, guess) - 100);
        const double after = std::fabs(displaced(deg, t.get3(deg)) - 100);
        EXPECT_LE(after, before + 1e-9) << deg;
    }
}

TEST(StabilitySweepTest, ADegreeWithNothingUnderWaterEndsTheSweepWithoutRowOrEntry) {
    const PolyKayak hull = stabtest::Hull(stabtest::Box(300, 100, 200), 10);
    StabilitySweep sweep;
    // A waterline below the keel: nothing is cut at 1 degree.
    const auto out = sweep.Sweep(Inputs(hull, 100, 200, -500.0, 6, 150.0));
    EXPECT_FALSE(out.completed);
    EXPECT_EQ(out.message, StabilitySweep::StoppedAt(1, StabilitySweep::kNothingSubmerged));
    EXPECT_EQ(sweep.akCentXCentY_WL_GZ.get4(1), 0.0f);
    EXPECT_TRUE(sweep.RembrWt.empty());
    for (int32_t col = 1; col <= 4; ++col) EXPECT_TRUE(std::isfinite(sweep.akCentXCentY_WL_GZ.get(col, 1)));

    // Wholly drowned: area but no waterplane.
    StabilitySweep drowned;
    const auto sunk = drowned.Sweep(Inputs(hull, 100, 200, 900.0, 6, 150.0));
    EXPECT_FALSE(sunk.completed);
    EXPECT_EQ(sunk.message, StabilitySweep::StoppedAt(1, StabilitySweep::kNoWaterplane));

    // No upright waterline found: the sweep does not start.
    StabilitySweep none;
    const auto nothing = none.Sweep(Inputs(hull, 100, 200, StabilitySweep::kNoWaterline, 6, 150.0));
    EXPECT_FALSE(nothing.completed);
    EXPECT_EQ(nothing.message, StabilitySweep::kNoUprightWaterline);
}

TEST(StabilitySweepTest, SlicesPastThePolygonsAreNeverRead) {
    PolyKayak hull = stabtest::Hull(stabtest::Box(300, 100, 200), 10);
    hull.PolyNum = 11;  // one more than the polygons held
    StabilitySweep sweep;
    EXPECT_TRUE(sweep.Sweep(Inputs(hull, 100, 200, 0.0, 6, 150.0)).completed);
    EXPECT_EQ(StabilitySweep::LastSlice(hull), 10);
}

}  // namespace

namespace {

TEST(StabilitySweepTest, TheFirstCurveOfARunArchivesNothingTheSecondListsTheFirst) {
    PriorStability store;
    FourSingleArray curve(90);
    curve.set(30, 0, 0, 0, 25.0f);
    StabilitySweep::HandToPriors(store, curve, 250, "A fifteen chars", 100, "00:15:30");
    EXPECT_EQ(store.NumPrior, 0);
    EXPECT_EQ(store.CurrentName, "A fifteen ch");  // first 12 characters
    StabilitySweep::HandToPriors(store, curve, 300, "Short", 100, "00:16:00");
    ASSERT_EQ(store.NumPrior, 1);
    EXPECT_EQ(store.GetNm(0), "A fifteen ch");
    EXPECT_EQ(store.GetHt(0), 250);
    EXPECT_EQ(store.GetWt(0), 100);
    EXPECT_FLOAT_EQ(store.GZ.ar1[30], 2.5f);  // mm to cm
    EXPECT_EQ(store.CurrentName, "Short");
}

}  // namespace

namespace {

// What the window draws while a sweep runs: every degree starts and ends once,
// only the chosen slices are handed over heeled, and a replay heels none.
class RecordingObserver : public SweepObserver {
public:
    int starts = 0, done = 0, replayed = 0;
    std::vector<int32_t> slices;
    bool WantsSlice(int32_t s) override { return s == 3 || s == 7; }
    void DegreeStarts(int32_t, double, bool r) override {
        ++starts;
        replayed += r;
    }
    void Slice(int32_t s, const TwoSingleArray& ring) override {
        slices.push_back(s);
        EXPECT_EQ(ring.uBound(), 2 * (static_cast<int32_t>(stabtest::Box(300, 100, 200).size()) - 1) - 1);
    }
    void DegreeDone(int32_t) override { ++done; }
};

TEST(StabilitySweepTest, TheObserverSeesEachDegreeAndOnlyTheChosenSlices) {
    const PolyKayak hull = stabtest::Hull(stabtest::Box(300, 100, 200), 10);
    StabilitySweep sweep;
    RecordingObserver seen;
    ASSERT_TRUE(sweep.Sweep(Inputs(hull, 100, 200, 0.0, 6, 150.0), &seen).completed);
    EXPECT_EQ(seen.starts, 90);
    EXPECT_EQ(seen.done, 90);
    EXPECT_EQ(seen.replayed, 0);
    EXPECT_EQ(seen.slices.size(), 180u);
    // The drawn slices are cut from their stored rings: the same curve as without an observer.
    StabilitySweep plain;
    ASSERT_TRUE(plain.Sweep(Inputs(hull, 100, 200, 0.0, 6, 150.0)).completed);
    for (int32_t deg = 1; deg <= 90; ++deg) EXPECT_EQ(sweep.akCentXCentY_WL_GZ.get4(deg), plain.akCentXCentY_WL_GZ.get4(deg));

    RecordingObserver again;
    ASSERT_TRUE(sweep.Sweep(Inputs(hull, 100, 200, 0.0, 6, 200.0), &again).completed);
    EXPECT_EQ(again.replayed, 90);
    EXPECT_TRUE(again.slices.empty());
}

}  // namespace
