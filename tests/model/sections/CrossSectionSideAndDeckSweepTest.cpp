// Every station of the generic design and of a long canoe, every side and deck type: the drawn
// pieces join (side from its lower end to the seam point, deck from the seam
// point to the deck top), nothing is NaN, and no search fails on a sound hull.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "app/App.h"
#include "model/sections/CrossSection.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/curves/Sideview.h"
#include "model/arrays/TwoIntArray.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/MessageBatch.h"
#include "support/FreshDesign.h"
#include "support/NineMetreCanoe.h"

namespace {

constexpr double kNoPoint = -99999.0;

// The no-point value -99999 is itself finite and passes here, so this refuses only NaN and
// infinities; a caller that must have a real point compares with kNoPoint as well.
bool FiniteOrNoPoint(double v) { return std::isfinite(v); }

class ShapeSweep : public FreshDesign {
protected:

    // Draws the shape named by the argument, while the rChosen evaluators take no type and go by
    // the design's iSideType. The test therefore sets iSideType to the same number before calling,
    // so both speak of one shape.
    void Side(const CrossSection& xs, int32_t type, TwoRealArray& tra) {
        switch (type) {
            case 0: xs.ProvideSideArrayHollow(tra); break;
            case 1: xs.ProvideSideArrayStraight(tra); break;
            case 2: xs.ProvideSideArrayBezier(tra); break;
            default: xs.ProvideSideArraySponson(tra); break;
        }
    }
    void Deck(const CrossSection& xs, int32_t type, TwoRealArray& tra) {
        switch (type) {
            case 0: xs.ProvideDeckArrayEllipse(tra); break;
            case 1: xs.ProvideDeckArrayArch(tra); break;
            default: xs.ProvideDeckArrayBezier(tra); break;
        }
    }
};

void MakeCanoe(Kayak& k) { ShapeNineMetreCanoe(k); }

// The fixture already brings in gtest's Test through FreshDesign, so only the parameter interface
// is added; TestWithParam would bring in a second Test base.
class ShapeSweepOf : public ShapeSweep, public ::testing::WithParamInterface<bool> {};

TEST_P(ShapeSweepOf, EveryStation) {
    if (GetParam()) MakeCanoe(K());
    const int32_t len = K().iLen;
    int32_t checked = 0;
    {
        // While the batch lives, messages are held back instead of reaching services, so Pending()
        // has to be read inside this scope and services.messages after it.
        platform::MessageBatch batch;
        // The last station is reached only when len is a multiple of 10.
        for (int32_t station = 0; station <= len; station += 10) {
            CrossSection xs(K(), station);
            xs.UpdateProperties();
            const bool end = station == 0 || station == len;
            const std::string at = "station " + std::to_string(station);
            for (int32_t type = 0; type <= 3; ++type) {
                // The section reads its design at each call, so a type set here applies to the
                // section already built above.
                K().XG->iSideType = type;
                TwoRealArray tra;
                Side(xs, type, tra);
                if (end) {
                    // An upper bound of -1 is an empty array: at bow and stern no side is drawn.
                    EXPECT_EQ(tra.uBound(), -1) << at << " side " << type;
                    continue;
                }
                ASSERT_GT(tra.uBound(), 0) << at << " side " << type;
                for (int32_t i = 0; i <= tra.uBound(); ++i) {
                    ASSERT_TRUE(std::isfinite(tra.get1(i)) && std::isfinite(tra.get2(i))) << at << " side " << type;
                }
                // The lower end: the straight side starts at the keel corner where
                // the keel is above the water; the curved sides start at the
                // waterline half-breadth at the foot's height.
                const bool keelUp = xs.rDraft < 0;
                const double x0 = type == 1 && keelUp ? xs.rMinHalfKeel : xs.rWatHalfWth;
                // A negative draft is a keel above the water: rDraft -40 starts the side at height
                // 40.
                const double y0 = keelUp ? -xs.rDraft : 0.0;
                // The straight side's drawn centre may be shifted by 0.001 mm.
                const double tol = type == 1 ? 1.1e-3 : 1e-9;
                EXPECT_NEAR(tra.get1(0), x0, tol) << at << " side " << type;
                EXPECT_NEAR(tra.get2(0), y0, tol) << at << " side " << type;
                EXPECT_NEAR(tra.get1(tra.uBound()), xs.rSeamHalfWth, 1e-9) << at << " side " << type;
                EXPECT_NEAR(tra.get2(tra.uBound()), xs.rSeamHt, 1e-9) << at << " side " << type;
                for (double f : {0.1, 0.37, 0.5, 0.81}) {
                    const double x = xs.rWatHalfWth + f * (xs.rSeamHalfWth - xs.rWatHalfWth);
                    EXPECT_TRUE(FiniteOrNoPoint(xs.rChosenSideHullY_X(x))) << at << " side " << type;
                    // Heights are measured from the water, so under a raised keel f * rSeamHt can
                    // fall below the side's foot, where no point is a proper answer; hence only
                    // finiteness is asked.
                    EXPECT_TRUE(FiniteOrNoPoint(xs.rChosenSideHullX_Y(f * xs.rSeamHt))) << at << " side " << type;
                }
                ++checked;
            }
            // A deck top lower than the seam does not pull the deck down: its last point is then
            // expected at the seam's height.
            const double top = xs.rDeckHt > xs.rSeamHt ? xs.rDeckHt : xs.rSeamHt;
            for (int32_t type = 0; type <= 2; ++type) {
                K().XG->iDeckType = type;
                TwoRealArray tra;
                Deck(xs, type, tra);
                // The Bezier deck, type 2, is drawn even at the end stations, so it goes on to the
                // point checks below.
                if (end && type != 2) {
                    EXPECT_EQ(tra.uBound(), -1) << at << " deck " << type;
                    continue;
                }
                ASSERT_GT(tra.uBound(), 0) << at << " deck " << type;
                for (int32_t i = 0; i <= tra.uBound(); ++i) {
                    ASSERT_TRUE(std::isfinite(tra.get1(i)) && std::isfinite(tra.get2(i))) << at << " deck " << type;
                }
                // Side and deck are each held to the same seam point, which proves that they join
                // without comparing the two arrays.
                EXPECT_NEAR(tra.get1(0), xs.rSeamHalfWth, 1e-9) << at << " deck " << type;
                EXPECT_NEAR(tra.get2(0), xs.rSeamHt, 1e-9) << at << " deck " << type;
                EXPECT_NEAR(tra.get1(tra.uBound()), 0, 1e-9) << at << " deck " << type;
                EXPECT_NEAR(tra.get2(tra.uBound()), top, 1e-9) << at << " deck " << type;
                if (end) continue;
                for (double f : {0.1, 0.5, 0.9}) {
                    EXPECT_TRUE(FiniteOrNoPoint(xs.rChosenDeckY_X(f * xs.rSeamHalfWth))) << at << " deck " << type;
                    // Every half-breadth inside the seam has deck above it, so here no point is a
                    // failure too, which the finiteness check alone would let through.
                    EXPECT_NE(xs.rChosenDeckY_X(f * xs.rSeamHalfWth), kNoPoint) << at << " deck " << type;
                    EXPECT_TRUE(FiniteOrNoPoint(xs.rChosenDeckX_Y(xs.rSeamHt + f * (top - xs.rSeamHt))))
                        << at << " deck " << type;
                }
            }
        }
        // A sound hull: no search gave up and nothing was asked outside a piece.
        EXPECT_TRUE(platform::MessageBatch::Pending().empty());
    }
    // Guards against a sweep that skipped its stations. With len 5000 there are 499 stations
    // between the ends, giving 1996 side checks against a floor of 1600.
    EXPECT_GT(checked, 4 * (len / 10 - 100));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Designs, ShapeSweepOf, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Canoe9m" : "Generic"; });

}  // namespace
