// Station outline: heel, projection, extremes and the angle range functions,
// against the closed forms of a rotation and of an orthographic projection.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/RecordingServices.h"
#include "visual/PolarKayak.h"
#include "visual/PolarShape.h"

namespace {

// A station of n rows: keel (0, -100), water (100, 0), seam (120, 50), top (0, 80).
PolarShape Station(int32_t z = 0) {
    PolarShape s;
    s.rawXY.append(0, -100, -1);
    s.rawXY.append(100, 0, -1);
    s.rawXY.append(120, 50, -1);
    s.rawXY.append(0, 80, -1);
    s.eWaterLeft = 1;
    s.eSeamLeft = 2;
    s.zDistance = z;
    return s;
}

TEST(PolarShape, NewShapeHasTheConstructorsState) {
    const PolarShape s;
    EXPECT_EQ(s.rawXY.ar1.Count(), 0);
    EXPECT_EQ(s.ppXY.ar1.Count(), 0);
    EXPECT_EQ(s.rawTiltXY.ar1.Count(), 0);
    EXPECT_EQ(s.rawTiltDeg, 0);
    EXPECT_FALSE(s.KnowDistZeroZero);
    EXPECT_EQ(s.cHullFillLeft, platform::Color::RGB(245, 245, 245));
    EXPECT_EQ(s.cDeckFillRight, platform::Color::RGB(245, 245, 245));
    EXPECT_EQ(s.cSideRight, platform::Color::RGB(0, 0, 0));
    EXPECT_EQ(s.eSeamLeft + s.eWaterLeft + s.zDistance, 0);
}

TEST(PolarShape, HeelNinetyTurnsBothHalvesCounterClockwise) {
    PolarShape s = Station();
    s.rawXY_to_rawTiltXY(90);
    const int32_t n = 4;
    // Left (100, 0) -> (0, 100); its mirror (-100, 0) -> (0, -100).
    EXPECT_NEAR(s.rawTiltXY.get1(1), 0, 1e-5);
    EXPECT_NEAR(s.rawTiltXY.get2(1), 100, 1e-5);
    EXPECT_NEAR(s.rawTiltXY.get1(n + 1), 0, 1e-5);
    EXPECT_NEAR(s.rawTiltXY.get2(n + 1), -100, 1e-5);
    EXPECT_EQ(s.rawTiltDeg, 90);
}

TEST(PolarShape, HeelCacheKeysOnTheTiltAndIgnoresZero) {
    PolarShape s = Station();
    s.rawXY_to_rawTiltXY(30);
    s.rawTiltXY.set(0, 999, 999);  // a marker that a recomputation would overwrite
    s.rawXY_to_rawTiltXY(30);
    s.rawXY_to_rawTiltXY(0);
    EXPECT_EQ(s.rawTiltXY.get1(0), 999);
    EXPECT_EQ(s.rawTiltDeg, 30);
    s.rawXY_to_rawTiltXY(-30);
    EXPECT_NE(s.rawTiltXY.get1(0), 999);
}

TEST(PolarShape, PointAtTheOriginStaysExactlyThere) {
    PolarShape s;
    s.rawXY.append(0.0000005f, -0.0000005f, -1);
    s.rawXY_to_rawTiltXY(45);
    EXPECT_EQ(s.rawTiltXY.get1(0), 0.0f);
    EXPECT_EQ(s.rawTiltXY.get2(0), 0.0f);
    EXPECT_EQ(s.rawTiltXY.get1(1), 0.0f);
    EXPECT_EQ(s.rawTiltXY.get2(1), 0.0f);
}

// The heel turns both halves of a row together; every heeled value must be the
// one the turn of each point on its own gives, bit for bit (the righting arms
// and the pictures rest on them): random rows of every size and sign, rows at
// and near the origin, distances of 0 and the unset -1, every whole heel.
TEST(PolarShape, HeelOfBothHalvesTogetherIsEachPointsOwnTurnBitForBit) {
    uint32_t seed = 17;
    auto unit = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / 16777216.0;
    };
    PolarShape s;
    const float specials[][3] = {{0, 0, 0},         {0.0000005f, -0.0000009f, 1}, {0.000002f, 0, 0.000002f},
                                 {12.5f, -3, 0},     {12.5f, -3, -1},              {-7, 0.25f, 7.0045f},
                                 {0, 300, 300},      {600, 0, 600},                {1e-7f, 450, 450}};
    for (const auto& p : specials) s.rawXY.append(p[0], p[1], p[2]);
    for (int i = 0; i < 3000; ++i) {
        const double scale = std::pow(10.0, std::floor(unit() * 8) - 4);
        const auto x = static_cast<float>((unit() * 2 - 1) * scale), y = static_cast<float>((unit() * 2 - 1) * scale);
        const double r = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y);
        // The distance as stored, or a little off it as a rounded or stale one is.
        const float stored = i % 3 == 0 ? static_cast<float>(r) : static_cast<float>(r * (1 + (unit() - 0.5) * 1e-3));
        s.rawXY.append(x, y, stored);
    }
    const int32_t n = s.rawXY.ar1.Count();
    for (int32_t tilt = -180; tilt <= 180; ++tilt) {
        if (tilt == 0) continue;
        s.rawXY_to_rawTiltXY(tilt);
        ASSERT_EQ(s.rawTiltXY.ar1.Count(), 2 * n);
        const double t = tilt * PolarShape::kDegToRad;
        const double cosT = std::cos(t), sinT = std::sin(t);
        for (int32_t row = 0; row < 2 * n; ++row) {
            const int32_t i = row % n;
            const double x = row < n ? static_cast<double>(s.rawXY.get1(i)) : -static_cast<double>(s.rawXY.get1(i));
            const double y = s.rawXY.get2(i), r = s.rawXY.ar3[i];
            float wantX = 0, wantY = 0;
            if (std::fabs(x) < 0.000001 && std::fabs(y) < 0.000001) {
            } else if (r == 0) {
                wantX = static_cast<float>(x);
                wantY = static_cast<float>(y);
            } else {
                const double k = r * cosT, sn = r * sinT;
                wantX = static_cast<float>((k * x - sn * y) / r);
                wantY = static_cast<float>((k * y + sn * x) / r);
            }
            ASSERT_EQ(std::bit_cast<uint32_t>(s.rawTiltXY.get1(row)), std::bit_cast<uint32_t>(wantX))
                << "heel " << tilt << " row " << row;
            ASSERT_EQ(std::bit_cast<uint32_t>(s.rawTiltXY.get2(row)), std::bit_cast<uint32_t>(wantY))
                << "heel " << tilt << " row " << row;
        }
    }
}

// Projecting two rows at a time must give every projected value and every
// extreme the rows' own projection gives one row after the other, bit for bit,
// the sign of a zero extreme too: random stations upright (mirrored) and
// heeled, at random views and distances, with rows that are not numbers and
// stations at a straight view whose extremes are zeros of either sign.
TEST(PolarShape, ProjectionTwoRowsAtATimeIsEachRowsOwnBitForBit) {
    uint32_t seed = 23;
    auto unit = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / 16777216.0;
    };
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    for (int trial = 0; trial < 400; ++trial) {
        const bool heeled = trial % 2 == 1;
        const bool zeros = trial % 7 == 0;
        // At 359 degrees the sine is below zero, so the station's own zero is -0 and
        // sums of zeros keep either sign.
        const int32_t lon = zeros ? (trial % 3 == 0 ? 0 : 359) : static_cast<int32_t>(unit() * 360), lat = zeros ? 0 : static_cast<int32_t>(unit() * 181) - 90;
        PolarShape s;
        s.zDistance = zeros ? 0 : static_cast<int32_t>(unit() * 9000);
        const int32_t n = 1 + static_cast<int32_t>(unit() * 40);
        for (int32_t i = 0; i < n; ++i) {
            float x = static_cast<float>((unit() * 2 - 1) * 400), y = static_cast<float>((unit() * 2 - 1) * 300);
            if (zeros) {
                x = unit() < 0.5 ? 0.0f : -0.0f;
                y = unit() < 0.5 ? 0.0f : -0.0f;
            }
            if (!zeros && unit() < 0.03) x = std::numeric_limits<float>::quiet_NaN();
            s.rawXY.append(x, y, static_cast<float>(std::hypot(x, y)));
        }
        s.eWaterLeft = s.eSeamLeft = 0;
        const float* xs = nullptr;
        const float* ys = nullptr;
        int32_t rows = n;
        if (heeled) {
            s.rawXY_to_rawTiltXY(1 + static_cast<int32_t>(unit() * 60));
            if (zeros) {
                // Below zero, then zeros of both signs: the greatest x is a zero
                // that the rows reach with one sign first.
                const float pick[] = {-1.0f, -0.0f, 0.0f};
                for (int32_t r = 0; r < 2 * n; ++r) {
                    s.rawTiltXY.ar1.Items()[static_cast<size_t>(r)] = pick[static_cast<size_t>(unit() * 3) % 3];
                    s.rawTiltXY.ar2.Items()[static_cast<size_t>(r)] = unit() < 0.5 ? 0.0f : -0.0f;
                }
            }
            s.rawTiltXY_to_SphereXY(lon, lat);
            xs = s.rawTiltXY.ar1.Items().data();
            ys = s.rawTiltXY.ar2.Items().data();
            rows = 2 * n;
        } else {
            s.rawXY_to_SphereXY(lon, lat);
            xs = s.rawXY.ar1.Items().data();
            ys = s.rawXY.ar2.Items().data();
        }
        // The rows one after the other, as written before.
        const double lambda = lon * PolarShape::kDegToRad, theta = (90 - lat) * PolarShape::kDegToRad;
        const double sinL = std::sin(lambda), cosL = std::cos(lambda), sinT = std::sin(theta), cosT = std::cos(theta);
        const double z = s.zDistance, midX = z * sinL * sinT, midY = z * cosT;
        double maxX = -PolarShape::kNoMin, maxY = -PolarShape::kNoMin, minX = PolarShape::kNoMin, minY = PolarShape::kNoMin;
        std::vector<float> wantX(static_cast<size_t>(heeled ? rows : 2 * n)), wantY(wantX.size());
        auto put = [&](int32_t row, double x, double y) {
            const float sx = static_cast<float>((midX + x * cosL) - (y * cosT) * sinL);
            const float sy = static_cast<float>(midY + y * sinT);
            wantX[static_cast<size_t>(row)] = sx;
            wantY[static_cast<size_t>(row)] = sy;
            maxX = std::max(maxX, static_cast<double>(sx));
            minX = std::min(minX, static_cast<double>(sx));
            maxY = std::max(maxY, static_cast<double>(sy));
            minY = std::min(minY, static_cast<double>(sy));
        };
        for (int32_t i = 0; i < rows; ++i) {
            put(i, xs[i], ys[i]);
            if (!heeled) put(n + i, -static_cast<double>(xs[i]), ys[i]);
        }
        SCOPED_TRACE("trial " + std::to_string(trial));
        ASSERT_EQ(static_cast<size_t>(s.ppXY.ar1.Count()), wantX.size());
        // A row that is not a number stays one; its sign is the compiler's to choose.
        auto same = [](float got, float want) {
            return std::isnan(want) ? std::isnan(got) : std::bit_cast<uint32_t>(got) == std::bit_cast<uint32_t>(want);
        };
        for (size_t r = 0; r < wantX.size(); ++r) {
            ASSERT_TRUE(same(s.ppXY.ar1.Items()[r], wantX[r])) << "row " << r << ": " << s.ppXY.ar1.Items()[r] << " for " << wantX[r];
            ASSERT_TRUE(same(s.ppXY.ar2.Items()[r], wantY[r])) << "row " << r << ": " << s.ppXY.ar2.Items()[r] << " for " << wantY[r];
        }
        EXPECT_EQ(bits(s.maxX), bits(maxX));
        EXPECT_EQ(bits(s.minX), bits(minX));
        EXPECT_EQ(bits(s.maxY), bits(maxY));
        EXPECT_EQ(bits(s.minY), bits(minY));
    }
}

// The case by hand: heeled rows whose greatest x is a zero, reached first as
// -0 on an odd row while the even rows reach +0; the extreme is the -0.
TEST(PolarShape, AZeroExtremeKeepsTheSignOfItsFirstRow) {
    PolarShape s;
    for (int i = 0; i < 4; ++i) s.rawXY.append(1, 1, 1.5f);
    s.rawXY_to_rawTiltXY(5);
    const float xs[8] = {-1, -0.0f, 0.0f, 0.0f, -0.0f, -1, 0.0f, 0.0f};
    for (size_t r = 0; r < 8; ++r) {
        s.rawTiltXY.ar1.Items()[r] = xs[r];
        s.rawTiltXY.ar2.Items()[r] = 0.0f;
    }
    s.rawTiltXY_to_SphereXY(359, 0);  // the station at z = 0 sits on -0 there
    ASSERT_EQ(s.ppXY.ar1.Items()[1], 0.0f);
    ASSERT_TRUE(std::signbit(s.ppXY.ar1.Items()[1]));
    ASSERT_FALSE(std::signbit(s.ppXY.ar1.Items()[2]));
    EXPECT_EQ(s.maxX, 0.0);
    EXPECT_TRUE(std::signbit(s.maxX));
}

TEST(PolarShape, FrontViewShowsTheSectionAsStored) {
    PolarShape s = Station(10000);
    s.rawXY_to_SphereXY(0, 0);
    for (int32_t i = 0; i < 4; ++i) {
        // cos of the rounded 90 degrees is about 3e-8: 10000 mm of z moves y by < 0.001.
        EXPECT_NEAR(s.ppXY.get1(i), s.rawXY.get1(i), 0.001);
        EXPECT_NEAR(s.ppXY.get2(i), s.rawXY.get2(i), 0.001);
        EXPECT_NEAR(s.ppXY.get1(4 + i), -s.rawXY.get1(i), 0.001);
    }
    EXPECT_EQ(s.xSphereMidWater, 0);
    EXPECT_EQ(s.eSeamRight - s.eSeamLeft, 4);
    EXPECT_EQ(s.eWaterRight - s.eWaterLeft, 4);
    EXPECT_EQ(s.minX, -120);
    EXPECT_EQ(s.maxX, 120);
    EXPECT_NEAR(s.minY, -100, 0.001);
    EXPECT_NEAR(s.maxY, 80, 0.001);
}

TEST(PolarShape, TopViewGivesXAndZExactly) {
    PolarShape s = Station(2500);
    s.rawXY_to_SphereXY(0, 90);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.ppXY.get1(i), s.rawXY.get1(i));
        EXPECT_EQ(s.ppXY.get2(i), 2500.0f);
    }
}

TEST(PolarShape, SideViewSeesTheStationEdgeOn) {
    for (int32_t z : {0, 3700, 10000}) {
        PolarShape s = Station(z);
        s.rawXY_to_SphereXY(90, 0);
        for (int32_t i = 0; i < 8; ++i) EXPECT_NEAR(s.ppXY.get1(i), z, 0.001) << z << " row " << i;
    }
}

TEST(PolarShape, GeneralViewMatchesTheRotatedPoint) {
    // Independently: tip about x by the latitude, then turn about y by the
    // longitude, drop the depth.
    const int32_t lon = 30, lat = 20, z = 1500;
    PolarShape s = Station(z);
    s.rawXY_to_SphereXY(lon, lat);
    const double L = lon * 0.017453293, P = lat * 0.017453293;
    for (int32_t i = 0; i < 4; ++i) {
        const double x = s.rawXY.get1(i), y = s.rawXY.get2(i);
        const double yTip = y * std::cos(P) + z * std::sin(P);
        const double zTip = z * std::cos(P) - y * std::sin(P);
        const double sx = x * std::cos(L) + zTip * std::sin(L);
        EXPECT_NEAR(s.ppXY.get1(i), sx, 0.01);
        EXPECT_NEAR(s.ppXY.get2(i), yTip, 0.01);
    }
}

TEST(PolarShape, HeeledProjectionEqualsRotationThenProjection) {
    PolarShape s = Station(800);
    s.rawXY_to_rawTiltXY(30);
    s.rawTiltXY_to_SphereXY(0, 0);
    const double t = 30 * 0.017453293;
    // Right-half seam point: (-120, 50) turned by 30 degrees.
    EXPECT_NEAR(s.ppXY.get1(6), -120 * std::cos(t) - 50 * std::sin(t), 0.001);
    EXPECT_NEAR(s.ppXY.get2(6), 50 * std::cos(t) - 120 * std::sin(t), 0.01);
}

TEST(PolarShape, EmptyOutlineLeavesSentinelExtremesAndReports) {
    platform::RecordingServices services;
    PolarShape s;
    s.rawXY_to_SphereXY(10, 10);
    EXPECT_EQ(s.ppXY.ar1.Count(), 0);
    EXPECT_EQ(s.minX, 1999999999.0);
    EXPECT_EQ(s.maxY, -1999999999.0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Exception:PolarShape:rawXY_to_SphereXY");
}

TEST(PolarShape, LongitudeRange) {
    const struct {
        double in, out;
    } cases[] = {{-0.5, 5.783185307},     {7, 0.716814693},          {-7, -0.716814693}, {13, 6.716814693},
                 {6.2831858, 6.283184307}, {6.283185307, 6.283184307}, {0.0000005, 0},     {-0.0000005, 0},
                 {6.2831843, 6.2831843}};
    for (const auto& c : cases) EXPECT_NEAR(PolarShape::longitAngInRange(c.in), c.out, 1e-9) << c.in;
}

TEST(PolarShape, ColatitudeRange) {
    EXPECT_EQ(PolarShape::colatAngInRange(3.141592653589793), 3.141591653589793);
    EXPECT_EQ(PolarShape::colatAngInRange(0.0000005), 0);
    EXPECT_EQ(PolarShape::colatAngInRange(4), 4);
    EXPECT_EQ(PolarShape::colatAngInRange(-1), -1);
}

TEST(PolarShape, DistancesFillTheThirdColumn) {
    PolarShape s = Station();
    s.rawXY_CalcDistZeroZero();
    EXPECT_FLOAT_EQ(s.rawXY.get3(2), static_cast<float>(std::sqrt(120.0 * 120 + 50 * 50)));
    EXPECT_TRUE(s.KnowDistZeroZero);
}

}  // namespace
