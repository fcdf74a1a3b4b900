#include "model/curves/Sideview.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "support/FreshDesign.h"

namespace {

class SideviewTest : public FreshDesign {};

TEST_F(SideviewTest, NewProfileHasTheGenericDeckAndUnknownRuns) {
    const Sideview sv;
    EXPECT_EQ(sv.aiDeckLocHt.uBound(), 5);
    EXPECT_EQ(sv.aiDeckLocHt.get1(5), 4980);
    EXPECT_EQ(sv.aiDeckLocHt.get2(0), 390);
    EXPECT_EQ(sv.iHighestDeck, 390);
    EXPECT_EQ(sv.iStartBowMultiplyDelta, -1);
    EXPECT_EQ(sv.iStartSternMultiplyDelta, -1);
}

TEST_F(SideviewTest, SeamFallsToTheLowestPointAndRisesToTheStern) {
    const Sideview& sv = *K().SV;
    double previous = sv.rSeamHeightAtPoint(0);
    for (int32_t a = 10; a <= 2900; a += 10) {
        const double h = sv.rSeamHeightAtPoint(a);
        EXPECT_LE(h, previous + 1e-9) << a;
        previous = h;
    }
    for (int32_t a = 2910; a <= 5000; a += 10) {
        const double h = sv.rSeamHeightAtPoint(a);
        EXPECT_GE(h, previous - 1e-9) << a;
        previous = h;
    }
    // Beyond the tips the search closes on the tip's own height.
    EXPECT_EQ(sv.rSeamHeightAtPoint(-20), 330.0);
    EXPECT_EQ(sv.rSeamHeightAtPoint(5020), 180.0);
}

TEST_F(SideviewTest, SeamExactPointsAreTestedBowLowestStern) {
    Sideview& sv = *K().SV;
    sv.iLocSeamHtLow = 0;
    EXPECT_EQ(sv.rSeamHeightAtPoint(0), 330.0);
    sv.iLocSeamHtLow = 5000;
    EXPECT_EQ(sv.rSeamHeightAtPoint(5000), 150.0);
}

// ---- Keel rocker ----

struct RockerDesign {
    const char* what;
    int32_t len, enter, leave, lowRk, dft, rb, rmb, rms, rs, seamBow, seamStern;
};

const RockerDesign kRockers[] = {
    {"generic", 5000, 200, 4950, 2700, 140, 50, 140, 140, 130, 330, 180},
    {"canoe 9 m", 9000, 300, 8700, 4600, 180, 80, 200, 180, 90, 600, 550},
    {"flat, long runs", 5000, 400, 4600, 2500, 60, 200, 60, 60, 200, 250, 250},
    {"deep, steep ends", 4000, 150, 3900, 1200, 250, 30, 300, 90, 40, 200, 150},
};

void apply(Kayak& k, const RockerDesign& d) {
    k.iLen = d.len;
    k.iEnter = d.enter;
    k.iLeave = d.leave;
    Sideview& sv = *k.SV;
    sv.iLocLowRk = d.lowRk;
    sv.iDft = d.dft;
    sv.iRb = d.rb;
    sv.iRmb = d.rmb;
    sv.iRms = d.rms;
    sv.iRs = d.rs;
    sv.iSeamHtBow = d.seamBow;
    sv.iSeamHtStern = d.seamStern;
    k.RedundantUpdate();
}

class RockerInvariants : public FreshDesign, public ::testing::WithParamInterface<RockerDesign> {};

TEST_P(RockerInvariants, ExactPointsAndNoJumpAnywhere) {
    const RockerDesign& d = GetParam();
    apply(K(), d);
    Sideview& sv = *K().SV;
    EXPECT_EQ(sv.rDraftAtPoint(0), -d.seamBow);
    EXPECT_EQ(sv.rDraftAtPoint(d.enter), 0.0);
    EXPECT_EQ(sv.rDraftAtPoint(d.lowRk), d.dft);
    EXPECT_EQ(sv.rDraftAtPoint(d.leave), 0.0);
    EXPECT_EQ(sv.rDraftAtPoint(d.len), -d.seamStern);
    // A jump shows as a step between neighbouring millimetres far larger than the
    // steps on either side of it; the profile is steep near the tips, so compare
    // each step with its neighbours rather than with a fixed bound.
    std::vector<double> depth;
    for (int32_t a = 0; a <= d.len; ++a) depth.push_back(sv.rDraftAtPoint(a));
    for (int32_t a = 2; a + 2 <= d.len; ++a) {
        const double step = std::abs(depth[a + 1] - depth[a]);
        const double around = std::max(std::abs(depth[a] - depth[a - 1]), std::abs(depth[a + 2] - depth[a + 1]));
        ASSERT_LE(step, 2.0 * around + 0.05) << d.what << " at " << a;
    }
    EXPECT_TRUE(services.messages.empty()) << d.what << ": " << services.messages.front();
}

TEST_P(RockerInvariants, ProfileLeavesTheWaterlineAlongTheStraightRun) {
    const RockerDesign& d = GetParam();
    apply(K(), d);
    Sideview& sv = *K().SV;
    sv.DetermineStartEndAngleRocker();
    // The run's slope from a station on it against the profile's slope at the
    // waterline, extrapolated from 1 and 2 mm (2 s1 - s2 cancels the curvature).
    // Allowed: 3 % for what the extrapolation leaves, plus the Bezier search's
    // station tolerance (1/10000 of the overhang) as a height error over 1 mm.
    auto check = [&](double run, double s1, double s2, double overhang, const char* end) {
        const double tangent = 2.0 * s1 - s2;
        EXPECT_NEAR(tangent, run, 0.03 * std::abs(run) + 2.0 * std::abs(run) * overhang / 10000.0) << d.what << end;
    };
    check(sv.rDraftAtPoint(d.enter + 1), -sv.rDraftAtPoint(d.enter - 1), -sv.rDraftAtPoint(d.enter - 2) / 2.0,
          d.enter, " bow");
    check(sv.rDraftAtPoint(d.leave - 1), -sv.rDraftAtPoint(d.leave + 1), -sv.rDraftAtPoint(d.leave + 2) / 2.0,
          d.len - d.leave, " stern");
}

std::string rockerName(const ::testing::TestParamInfo<RockerDesign>& info) {
    std::string n;
    for (const char* c = info.param.what; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Designs, RockerInvariants, ::testing::ValuesIn(kRockers), rockerName);

TEST_F(SideviewTest, SteepBowRunLowersTheExponentAtEachResetUntilAStepPasses) {
    // Entry 600, deepest point 1000, draft 200, bow seam 300, iRb 50: every step is
    // steeper than half the overhang's slope.
    Kayak& k = K();
    k.iEnter = 600;
    Sideview& sv = *k.SV;
    sv.iLocLowRk = 1000;
    sv.iDft = 200;
    sv.iSeamHtBow = 300;
    sv.iRb = 50;
    k.RedundantUpdate();
    sv.rDraftAtPoint(800);
    EXPECT_EQ(sv.iStartBowMultiplyDelta, 98);
    EXPECT_EQ(sv.iRb, 40);
    // Still too steep at 40: the next reset lowers it again, and the one after;
    // 26 passes at step 17.
    const int32_t exponents[] = {32, 26};
    for (const int32_t e : exponents) {
        k.RedundantUpdate();
        sv.rDraftAtPoint(800);
        EXPECT_EQ(sv.iRb, e);
    }
    EXPECT_EQ(sv.iStartBowMultiplyDelta, 17);
    // Settled: forgetting the runs (every consistency pass does) takes them again.
    for (int i = 0; i < 10; ++i) {
        k.RedundantUpdate();
        ASSERT_EQ(sv.iStartBowMultiplyDelta, -1);
        sv.rDraftAtPoint(800);
    }
    EXPECT_EQ(sv.iStartBowMultiplyDelta, 17);
    EXPECT_EQ(sv.iRb, 26);
    // A changed shape is searched anew, exactly as a profile that never searched.
    k.iEnter = 610;
    k.RedundantUpdate();
    sv.rDraftAtPoint(800);
    Sideview fresh = sv;
    fresh.ForgetRockerRuns();
    fresh.DetermineStartEndAngleRocker();
    EXPECT_EQ(sv.iRb, fresh.iRb);
    EXPECT_EQ(sv.iStartBowMultiplyDelta, fresh.iStartBowMultiplyDelta);
}

TEST_F(SideviewTest, SettlingSearchesUntilAFreshSearchFindsTheSameRuns) {
    // The consistency pass settles the runs at once: the exponent and step a
    // fresh search of the settled profile (as opening its file) finds again.
    struct Case {
        int32_t enter, deepest, draft, seam, exponent;
        int32_t settledExponent;  // worked out by lowering a fifth, rounded
    };
    const Case cases[] = {
        {600, 1000, 200, 300, 50, 26},   // 50, 40, 32, 26
        {600, 1000, 200, 300, 500, 27},  // 500, 400, 320, 256, 205, ..., 43, 34, 27
        {200, 2700, 140, 330, 50, 50},   // the generic rocker passes as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exponent);
        Sideview sv;
        sv.iLen = 5000;
        sv.iEnter = c.enter;
        sv.iLeave = 4950;
        sv.iLocLowRk = c.deepest;
        sv.iDft = c.draft;
        sv.iSeamHtBow = c.seam;
        sv.iRb = c.exponent;
        sv.SettleRockerRuns();
        EXPECT_EQ(sv.iRb, c.settledExponent);
        Sideview reopened = sv;
        reopened.ForgetRockerRuns();
        const int32_t lowered = reopened.ExponentsLowered();
        reopened.DetermineStartEndAngleRocker();
        EXPECT_EQ(reopened.ExponentsLowered(), lowered);
        EXPECT_EQ(reopened.iRb, sv.iRb);
        EXPECT_EQ(reopened.iStartBowMultiplyDelta, sv.iStartBowMultiplyDelta);
        EXPECT_EQ(reopened.iStartSternMultiplyDelta, sv.iStartSternMultiplyDelta);
    }
}

TEST_F(SideviewTest, RunEndsBelongToTheStraightRuns) {
    Sideview& sv = *K().SV;
    sv.DetermineStartEndAngleRocker();
    // Generic: the bow run is 10.8 mm long, so 210 lies on it; its depth is the
    // straight line through 0 at the entry.
    EXPECT_NEAR(sv.rDraftAtPoint(210), 2.0 * sv.rDraftAtPoint(205), 1e-9);
    EXPECT_NEAR(sv.rDraftAtPoint(4940), 2.0 * sv.rDraftAtPoint(4945), 1e-9);
}

TEST_F(SideviewTest, DeepestPointAtTheEntryOrExitNeitherHangsNorChangesTheDesign) {
    // Fault guarded: a straight run of no length gave arctan(0 / 0), and the NaN
    // then sent the end profile's Bezier search into an endless loop.
    struct Case {
        const char* what;
        int32_t lowRk, dft;
    } cases[] = {{"at entry", 200, 140}, {"at exit", 4950, 140}, {"at entry, no draft", 200, 0},
                 {"at exit, no draft", 4950, 0}};
    for (const Case& c : cases) {
        App::Get().Open();
        Sideview& sv = *K().SV;
        sv.iLocLowRk = c.lowRk;
        sv.iDft = c.dft;
        for (int32_t a = 0; a <= 5000; a += 5) {
            const double d = sv.rDraftAtPoint(a);
            ASSERT_TRUE(std::isfinite(d)) << c.what << " at " << a;
        }
        EXPECT_EQ(sv.iRb, 50) << c.what;
        EXPECT_EQ(sv.iRs, 130) << c.what;
        // Exact points in their order: the entry before the deepest point, the
        // deepest point before the exit.
        EXPECT_EQ(sv.rDraftAtPoint(200), 0.0) << c.what;
        EXPECT_EQ(sv.rDraftAtPoint(4950), c.lowRk == 4950 ? c.dft : 0.0) << c.what;
    }
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
}

TEST_F(SideviewTest, EntryAtTheBowTipStillGivesFiniteDepths) {
    Kayak& k = K();
    k.iEnter = 0;
    k.iLeave = 5000;
    k.RedundantUpdate();
    for (int32_t a = 0; a <= 5000; a += 10) ASSERT_TRUE(std::isfinite(k.SV->rDraftAtPoint(a))) << a;
}

TEST_F(SideviewTest, LateralPlaneAgreesWithAMillimetreIntegralOfTheDraft) {
    Sideview& sv = *K().SV;
    sv.CalcLateralPlane();
    double area = 0.0, moment = 0.0;
    for (int32_t a = 200; a < 4950; ++a) {
        const double strip = (sv.rDraftAtPoint(a) + sv.rDraftAtPoint(a + 1)) / 2.0;
        area += strip;
        moment += strip * (a + 0.5);
    }
    // 10 mm strips against 1 mm strips: the trapezoid error grows with the square
    // of the strip; the end pieces are triangles against a curved keel.
    EXPECT_NEAR(sv.rLateralPlaneArea / area, 1.0, 1e-3);
    EXPECT_NEAR(sv.iCenterLateralArea, moment / area, 2.0);
    EXPECT_TRUE(K().UM->CLA_Up2D);
}

}  // namespace
