// The underwater outline functions: hand-worked values of the fillet, the
// diagonal and a convex arc, the exact edges of their tolerance tests, the end
// stations, the types without a builder, and over many built sections that
// both functions trace the stored bottom, invert each other and never give NaN.
// Guards the type-13 outline that ignored its corner and inverse trigonometry
// fed with arguments just outside [-1, 1].
#include <gtest/gtest.h>

#include <cmath>

#include "CrossSectionBottomProbe.h"
#include "app/App.h"
#include "support/FreshDesign.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/curves/Sideview.h"
#include "platform/RecordingServices.h"

namespace {

using probe::kPi;
using probe::kRight;

constexpr double kNoPoint = -99999.0;

class HullOutline : public FreshDesign {
protected:
    static Kayak& K() { return *App::Get().Oskra; }
    platform::RecordingServices svc;

    // w 200, D 100, k 20 with the given type, station in the middle of the hull.
    static CrossSection Section(int32_t type, int32_t station = 2500) {
        CrossSection xs(K(), station);
        xs.rWatHalfWth = 200;
        xs.rDraft = 100;
        xs.rMinHalfKeel = 20;
        xs.iTypeBottom = type;
        return xs;
    }
    // The fillet: centre (70, -50), radius 50, from the waterline (pi/2) to the
    // keel strip's side (pi).
    static CrossSection Type1() {
        CrossSection xs = Section(1);
        xs.xCenter = 70;
        xs.yCenter = -50;
        xs.rRadius = 50;
        xs.angStart = kPi / 2;
        xs.angEnd = kPi;
        return xs;
    }
    // A convex arc from the keel corner to the waterline point: centre (20, 112),
    // radius 212 (to (20, -100) and, as 180^2 + 112^2 = 212^2, to (200, 0)).
    static CrossSection Type7() {
        CrossSection xs = Section(7);
        xs.xCenter = 20;
        xs.yCenter = 112;
        xs.rRadius = 212;
        xs.angStart = 3 * kPi / 2;
        xs.angEnd = 2 * kPi - std::atan(112.0 / 180.0);
        return xs;
    }
};

struct Value {
    double in, out, tolerance;
};

// On the fillet: y = -50 + sqrt(50^2 - (70 - x)^2), x = 70 - sqrt(50^2 - (y + 50)^2).
TEST_F(HullOutline, Type1Fillet) {
    const CrossSection xs = Type1();
    const Value heights[] = {{20, -100, 0}, {45, -50 + std::sqrt(2500.0 - 625), 1e-12}, {150, 0, 0}, {200, 0, 0}};
    for (const Value& v : heights) EXPECT_NEAR(xs.rHullY_X(v.in), v.out, v.tolerance) << v.in;
    EXPECT_NEAR(xs.rHullY_X(45), -6.70, 0.005);
    const Value widths[] = {{-75, 20, 0}, {-25, 70 - std::sqrt(2500.0 - 625), 1e-12}, {0, 200, 0}};
    for (const Value& v : widths) EXPECT_NEAR(xs.rHullX_Y(v.in), v.out, v.tolerance) << v.in;
    EXPECT_NEAR(xs.rHullX_Y(-25), 26.70, 0.005);
}

TEST_F(HullOutline, Type6Diagonal) {
    const CrossSection xs = Section(6);
    EXPECT_DOUBLE_EQ(xs.rHullY_X(110), -50);
    EXPECT_DOUBLE_EQ(xs.rHullX_Y(-50), 110);
}

// y = 112 - sqrt(212^2 - (x - 20)^2); x = 20 + sqrt(212^2 - (112 - y)^2).
TEST_F(HullOutline, Type7ConvexArc) {
    const CrossSection xs = Type7();
    EXPECT_NEAR(xs.rHullY_X(110), 112 - std::sqrt(212.0 * 212 - 90 * 90), 1e-9);
    EXPECT_NEAR(xs.rHullY_X(110), -79.948, 0.0005);
    EXPECT_NEAR(xs.rHullX_Y(-50), 20 + std::sqrt(212.0 * 212 - 162 * 162), 1e-9);
    EXPECT_NEAR(xs.rHullX_Y(-50), 156.748, 0.0005);
    // Just inside the ends the arc answers, and stays finite, thanks to the
    // snapped ends and the clamped arguments.
    EXPECT_NEAR(xs.rHullY_X(20.00002), -100, 1e-3);
    EXPECT_NEAR(xs.rHullY_X(199.99998), 0, 1e-3);
    EXPECT_NEAR(xs.rHullX_Y(-99.99998), 20, 0.2);
}

TEST_F(HullOutline, ToleranceEdges) {
    const CrossSection xs = Type1();
    EXPECT_EQ(xs.rHullY_X(200.00002), kNoPoint);
    EXPECT_EQ(xs.rHullY_X(-0.00002), kNoPoint);
    EXPECT_EQ(xs.rHullY_X(200.000005), 0);
    CrossSection above = xs;
    above.rDraft = -5;
    EXPECT_EQ(above.rHullY_X(200.000005), 5);
    EXPECT_EQ(xs.rHullX_Y(0.000005), 200);
    EXPECT_EQ(xs.rHullX_Y(0.5), kNoPoint);
    EXPECT_EQ(xs.rHullX_Y(-100.5), kNoPoint);
    for (int32_t type : {-1, 0, 1, 6, 7, 12, 13}) {
        CrossSection t = type == 1 ? Type1() : (type == 7 ? Type7() : Section(type));
        t.xFirst = 150;
        t.yFirst = -60;
        EXPECT_EQ(t.rHullX_Y(-100), 20) << type;
    }
}

TEST_F(HullOutline, EndStations) {
    const double bow = K().SV->iSeamHtBow, stern = K().SV->iSeamHtStern;
    const CrossSection atBow = Section(13, 0);
    EXPECT_EQ(atBow.rHullY_X(0), bow);
    EXPECT_NE(atBow.rHullY_X(0.00001), bow);  // strict at the bow
    EXPECT_EQ(atBow.rHullX_Y(bow), 0);
    EXPECT_EQ(atBow.rHullX_Y(-50), kNoPoint);
    const CrossSection atStern = Section(13, K().iLen);
    EXPECT_EQ(atStern.rHullY_X(0.00001), stern);  // not strict at the stern
    EXPECT_EQ(atStern.rHullX_Y(stern + 0.000005), 0);
    EXPECT_EQ(atStern.rHullX_Y(stern + 0.00002), kNoPoint);
    EXPECT_EQ(atStern.rHullX_Y(-50), kNoPoint);
}

TEST_F(HullOutline, NoAreaAndKeelOnly) {
    const CrossSection none = Section(0);
    for (double x : {0.00001, 50.0, 199.99999}) EXPECT_EQ(none.rHullY_X(x), kNoPoint) << x;
    EXPECT_EQ(none.rHullY_X(0.000005), -100);
    for (double y : {-99.9, -50.0, -0.1}) EXPECT_EQ(none.rHullX_Y(y), 0) << y;

    const CrossSection keel = Section(-1);
    EXPECT_EQ(keel.rHullY_X(10), -100);
    EXPECT_EQ(keel.rHullY_X(100), 0);
    EXPECT_EQ(keel.rHullX_Y(-40), 20);
}

// Type 12 and type 13 follow their stored corner: straight from the keel corner
// to it and on to the waterline point.
TEST_F(HullOutline, CornerTypesFollowTheirCorner) {
    for (int32_t type : {12, 13}) {
        CrossSection xs = Section(type);
        xs.xFirst = 150;
        xs.yFirst = -60;
        SCOPED_TRACE(type);
        EXPECT_DOUBLE_EQ(xs.rHullY_X(150), -60);
        EXPECT_DOUBLE_EQ(xs.rHullY_X(85), -100 + 40 * 65.0 / 130);  // keel corner to corner
        EXPECT_DOUBLE_EQ(xs.rHullY_X(175), -60 * 25.0 / 50);       // corner to waterline point
        EXPECT_DOUBLE_EQ(xs.rHullX_Y(-80), 20 + 130 * 20.0 / 40);
        EXPECT_DOUBLE_EQ(xs.rHullX_Y(-30), 150 + 50 * 30.0 / 60);
    }
}

// A type-13 corner outboard of the waterline point: level bottom out to it,
// the side leaning back in to the waterline point.
TEST_F(HullOutline, Type13CornerOutboardOfTheWaterline) {
    CrossSection xs = Section(13);
    xs.xFirst = 320;
    xs.yFirst = -100;
    EXPECT_EQ(xs.rHullY_X(150), -100);
    EXPECT_EQ(xs.rHullY_X(199.9), -100);
    EXPECT_DOUBLE_EQ(xs.rHullX_Y(-50), 200 + 120 * 0.5);
    EXPECT_DOUBLE_EQ(xs.rHullX_Y(-99.9), 200 + 120 * 0.999);
}

// An arc whose stored ends put the argument of arccos or arcsin a hair beyond
// 1 (a radius one part in 1e15 short) answers the arc's extreme, not NaN.
TEST_F(HullOutline, ArgumentsJustOutsideTheUnitRangeAreClamped) {
    CrossSection xs = Type1();
    xs.rRadius = 50 * (1 - 1e-15);
    EXPECT_TRUE(std::isfinite(xs.rHullY_X(20.000011)));
    EXPECT_TRUE(std::isfinite(xs.rHullX_Y(-99.99998)));
    CrossSection flat = Type1();
    flat.rRadius = 0;  // a type without builder keeps whatever arc it had
    flat.iTypeBottom = -2;
    for (double x : {10.0, 20.00002, 40.0, 120.0}) EXPECT_TRUE(std::isfinite(flat.rHullY_X(x))) << x;
    for (double y : {-90.0, -40.0, -0.1}) EXPECT_TRUE(std::isfinite(flat.rHullX_Y(y))) << y;
}

// Every answer inside the outline is finite; the height at a sampled point of
// the stored bottom is that point's height (and its half-breadth that point's),
// and rHullX_Y(rHullY_X(x)) returns x wherever the outline is neither level
// nor vertical. Returns the number of points compared.
int32_t CheckTraces(const CrossSection& xs) {
    const double w = xs.rWatHalfWth, d = xs.rDraft, k = xs.rMinHalfKeel;
    for (int32_t j = 0; j <= 60; ++j) {
        const double x = w * j / 60.0;
        const double y = -d * j / 60.0;
        EXPECT_TRUE(std::isfinite(xs.rHullY_X(x))) << x;
        EXPECT_TRUE(std::isfinite(xs.rHullX_Y(y))) << y;
    }
    if (xs.iTypeBottom < 1) return 0;
    const auto outline = probe::HalfOutline(xs, 80);
    const double scale = w + d;
    const double margin = 1e-4 * scale;
    int32_t checked = 0;
    for (size_t j = 2; j + 1 < outline.size(); ++j) {
        const probe::Pt p = outline[j];
        const probe::Pt a = outline[j - 1], b = outline[j + 1];
        const double dx = std::fabs(b.x - a.x), dy = std::fabs(b.y - a.y);
        // Away from the ends of every piece, where the outline is a graph both
        // ways with a slope of moderate size.
        if (p.x < k + margin || p.x > w - margin || p.y > -margin || p.y < -d + margin) continue;
        if (dx < 1e-3 * dy || dy < 1e-3 * dx) continue;
        const double slope = dy / dx;
        EXPECT_NEAR(xs.rHullY_X(p.x), p.y, 1e-6 * scale * (1 + slope)) << p.x;
        EXPECT_NEAR(xs.rHullX_Y(p.y), p.x, 1e-6 * scale * (1 + 1 / slope)) << p.y;
        EXPECT_NEAR(xs.rHullX_Y(xs.rHullY_X(p.x)), p.x, 1e-6 * scale * (1 + 1 / slope)) << p.x;
        ++checked;
    }
    return checked;
}

TEST_F(HullOutline, TracesTheBuiltBottomAndInvertsOverManySections) {
    int32_t checked = 0;
    for (const probe::Geometry& g : probe::Geometries()) {
        const double w = g.w - g.k, d = g.d;
        for (int32_t i = 1; i <= 26; ++i) {
            const double beyond = w * d * 1.3 * i / 26.0;
            const CrossSection xs = probe::Build({g.w, g.d, g.k, g.keel, g.water, 2 * (beyond + d * g.k)}, 2500);
            SCOPED_TRACE(testing::Message() << "type " << xs.iTypeBottom << " w " << g.w << " d " << d << " k "
                                            << g.k << " keel " << g.keel << " water " << g.water << " beyond "
                                            << beyond);
            checked += CheckTraces(xs);
        }
    }
    EXPECT_GT(checked, 3000);
}

TEST_F(HullOutline, TracesEveryStationOfSeveralDesigns) {
    for (const probe::DesignCase& c : probe::Designs()) {
        SCOPED_TRACE(c.name);
        App::Get().Open();
        Kayak& k = *App::Get().Oskra;
        probe::Shape(k, c);
        k.XG->UpdateAllXS();
        int32_t checked = 0;
        for (const CrossSection& xs : k.XG->axXS) {
            SCOPED_TRACE(testing::Message() << "station " << xs.iPoint << " type " << xs.iTypeBottom);
            checked += CheckTraces(xs);
        }
        EXPECT_GT(checked, 300);
    }
}

}  // namespace
