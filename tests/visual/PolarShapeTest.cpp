// Station outline: heel, projection, extremes and the angle range functions,
// against the closed forms of a rotation and of an orthographic projection.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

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
