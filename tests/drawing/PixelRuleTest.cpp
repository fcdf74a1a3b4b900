// The one real-to-pixel conversion: no value that is not a number may become a
// pixel (converting one to an integer is undefined), and a huge one is held
// where the rasteriser can still take it.
#include "drawing/PixelRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(PixelRule, RoundsHalvesAwayFromZeroAndTruncatesTowardsIt) {
    struct Case {
        double value;
        int32_t rounded, truncated;
    };
    const Case cases[] = {{2.5, 3, 2}, {-2.5, -3, -2}, {2.49, 2, 2}, {-0.4, 0, 0}, {7.0, 7, 7}, {-7.9, -8, -7}};
    for (const Case& k : cases) {
        int32_t r = 99, t = 99;
        EXPECT_TRUE(PixelRule::Round(k.value, r));
        EXPECT_TRUE(PixelRule::Truncate(k.value, t));
        EXPECT_EQ(r, k.rounded) << k.value;
        EXPECT_EQ(t, k.truncated) << k.value;
    }
}

TEST(PixelRule, RefusesWhatIsNotANumberAndHoldsHugeValuesAtTheLimit) {
    for (double bad : {kNaN, kInf, -kInf}) {
        int32_t p = 42;
        EXPECT_FALSE(PixelRule::Round(bad, p));
        EXPECT_FALSE(PixelRule::Truncate(bad, p));
        EXPECT_FALSE(PixelRule::Scaled(1.0, bad, 0, p));
        EXPECT_FALSE(PixelRule::Scaled(bad, 1.0, 0, p));
        EXPECT_EQ(p, 42) << "left untouched";
    }
    int32_t p = 0;
    EXPECT_TRUE(PixelRule::Round(1e300, p));
    EXPECT_EQ(p, PixelRule::kLimit);
    EXPECT_TRUE(PixelRule::Truncate(-3e9, p));
    EXPECT_EQ(p, -PixelRule::kLimit);
    EXPECT_EQ(PixelRule::Add(PixelRule::kLimit, PixelRule::kLimit), PixelRule::kLimit);
    EXPECT_EQ(PixelRule::Add(std::numeric_limits<int32_t>::min(), -1), -PixelRule::kLimit);
    EXPECT_EQ(PixelRule::Add(-5, 12), 7);
    // A product rounded first, the zero pixel added after: round(1.25 x 2) + 10.
    EXPECT_TRUE(PixelRule::Scaled(1.25, 2.0, 10, p));
    EXPECT_EQ(p, 13);
}

// The rounding takes no library call; it must still agree with std::round
// wherever a pixel can land, at the values where a shortcut such as adding one
// half goes wrong (the largest double below a half rounds up when 0.5 is added)
// and next to the limit, and it must be odd, as the mirrored outlines rely on.
TEST(PixelRule, RoundAgreesWithTheLibraryAndIsOdd) {
    const double below = std::nextafter(0.5, 0.0);
    const double limit = PixelRule::kLimit;
    const double values[] = {0.0,   -0.0,  below, -below, 0.5,         -0.5,         1.5,          -1.5,
                             2.5,   -2.5,  1e-300, 4503599.5, limit - 0.5, -(limit - 0.5), std::nextafter(limit, 0.0),
                             limit, -limit, limit + 0.5, 123456.49999999999};
    for (double v : values) {
        int32_t got = 99, mirrored = 99;
        ASSERT_TRUE(PixelRule::Round(v, got)) << v;
        ASSERT_TRUE(PixelRule::Round(-v, mirrored)) << v;
        const double want = std::fmin(std::fmax(std::round(v), -limit), limit);
        EXPECT_EQ(got, static_cast<int32_t>(want)) << v;
        EXPECT_EQ(mirrored, -got) << v;
    }
}

}  // namespace
