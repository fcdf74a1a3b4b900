/*
 * Checks a search for the height of a Bezier segment at a given x: its results on a known line,
 * its ends, and its refusals. The arguments are the x and y of the two ends, then of the two
 * controls, then the x asked for. A recorder made before the call collects the messages, so a
 * valid call is known by an empty list and a refusal by one message and the answer 0.
 */
#include "model/SideviewBezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/RecordingServices.h"

namespace {
using SideviewBezier::rBezierY_FromKnownX;

// The tolerance is the slope, 0.2, times a ten-thousandth of the 300 wide segment, 0.006 in
// height. At x = 150 the line gives 10 + 30 = 40 in either direction.
TEST(SideviewBezier, ControlsAtTheThirdsGiveAStraightLine) {
    platform::RecordingServices services;
    // x(t) = 300 t and y(t) = 10 + 60 t: y is linear in x.
    for (double x : {0.0, 1.0, 77.7, 150.0, 299.0, 300.0})
        EXPECT_NEAR(rBezierY_FromKnownX(0, 10, 300, 70, 100, 30, 200, 50, x), 10.0 + 0.2 * x, 0.2 * 300 / 10000.0);
    // Decreasing segment, the same line walked backwards.
    EXPECT_NEAR(rBezierY_FromKnownX(300, 70, 0, 10, 200, 50, 100, 30, 150.0), 40.0, 0.2 * 300 / 10000.0);
    EXPECT_TRUE(services.messages.empty());
}

// Each control has the x of its end, the limit still accepted: only a control beyond its end
// counts as a loop. The ends are compared exactly, without a tolerance.
TEST(SideviewBezier, EndsAnswerTheirHeightsAndControlsLevelWithTheEndsPass) {
    platform::RecordingServices services;
    EXPECT_EQ(rBezierY_FromKnownX(0, 5, 10, 9, 0, 7, 10, 8, 0.0), 5.0);
    EXPECT_EQ(rBezierY_FromKnownX(0, 5, 10, 9, 0, 7, 10, 8, 10.0), 9.0);
    EXPECT_TRUE(std::isfinite(rBezierY_FromKnownX(0, 5, 10, 9, 0, 7, 10, 8, 3.0)));
    EXPECT_TRUE(services.messages.empty());
}

TEST(SideviewBezier, RefusalsShowTheirMessageAndAnswerZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        // In the order of the function's parameters, with the x asked for last.
        double a[9];
        const char* message;
    } cases[] = {
        {{5, 1, 5, 2, 5, 1, 5, 2, 5}, "rBezierY_FromKnownX  -- E1x cannot equal E2x"},
        {{0, 1, 10, 2, 3, 1, 7, 2, 11},
         "rBezierY_FromKnownX  -- passed an invalid X parameter. Has to be between E1x and E2x"},
        {{0, 1, 10, 2, -1, 1, 7, 2, 5},
         "rBezierY_FromKnownX  -- you cannot pass a loop function. C1x should be greater than E1x if E2x is."},
        {{0, 1, 10, 2, 3, 1, 11, 2, 5},
         "rBezierY_FromKnownX  -- you cannot pass a loop function. C2x should be less than E2x if E1x is."},
        {{10, 1, 0, 2, 7, 1, 3, 2, -1},
         "rBezierY_FromKnownX  -- passed an invalid X parameter.  Has to be between E1x and E2x"},
        {{10, 1, 0, 2, 11, 1, 3, 2, 5},
         "rBezierY_FromKnownX  -- you cannot pass a loop function. C1x should be less than E1x if E2x is."},
        {{10, 1, 0, 2, 7, 1, -1, 2, 5},
         "rBezierY_FromKnownX  -- you cannot pass a loop function. C2x should be greater than E2x if E1x is."},
        // Fault guarded: a NaN passed every check and the search never ended.
        {{0, 1, 10, 2, 3, nan, 7, 2, 5}, "rBezierY_FromKnownX  -- every argument has to be a finite number"},
        {{0, 1, 10, 2, 3, 1, 7, 2, nan}, "rBezierY_FromKnownX  -- every argument has to be a finite number"},
        {{0, 1, inf, 2, 3, 1, 7, 2, 5}, "rBezierY_FromKnownX  -- every argument has to be a finite number"},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so the count of one message belongs to this call alone.
        platform::RecordingServices services;
        const double* a = c.a;
        EXPECT_EQ(rBezierY_FromKnownX(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]), 0.0) << c.message;
        ASSERT_EQ(services.messages.size(), 1u) << c.message;
        // Compared to the letter: the range messages for rising and falling segments differ by one
        // blank.
        EXPECT_EQ(services.messages[0], c.message);
    }
}

}  // namespace
