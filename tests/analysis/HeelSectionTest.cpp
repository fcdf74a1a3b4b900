// The heeled ring and its cut: the ring's shape and extremes, the cut of a box
// against its closed forms upright and on its side, the edge cases of a
// waterline through a vertex, dry and drowned sections, and a ring cut four
// times.
#include "analysis/HeelSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/StabilityFixtures.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/UpToDateManager.h"
#include "model/group/PolyKayak.h"
#include "model/group/XsecGroup.h"
#include "support/FreshDesign.h"
#include "support/RandomDesign.h"

namespace {

using HeelSection::AreaCentroidTiltPoly;
using HeelSection::CreateTiltPolygon;
using HeelSection::Cut;
using HeelSection::kNoCrossing;
using HeelSection::Turn;

struct Ring {
    TwoSingleArray poly;
    int32_t hi = -1, lo = -1;
};

Ring Build(const stabtest::Points& half, int32_t heel, int32_t draft = 100, int32_t deck = 100) {
    Ring r;
    const auto flat = stabtest::Flat(half);
    CreateTiltPolygon(*flat, Turn(heel), r.poly, true, draft, deck, r.hi, r.lo);
    return r;
}

const stabtest::Points kRect{{0, -100}, {200, -100}, {200, 100}, {0, 100}};

TEST(HeelSectionTest, RingOfNPlusOneRowsHasTwoNRowsMirroredAndTheKeelLowest) {
    // Flat keel: rows 1 and 2N-1 lie as low as the keel; the strict test keeps row 0.
    const Ring r = Build(kRect, 0);
    ASSERT_EQ(r.poly.uBound(), 5);
    const float x[] = {0, 200, 200, 0, -200, -200};
    const float y[] = {-100, -100, 100, 100, 100, -100};
    for (int32_t i = 0; i <= 5; ++i) {
        EXPECT_EQ(r.poly.get1(i), x[i]) << i;
        EXPECT_EQ(r.poly.get2(i), y[i]) << i;
    }
    EXPECT_EQ(r.lo, 0);
    EXPECT_EQ(r.hi, 2);  // the first of the two deck corners
}

// Exact: the rectangle's cut areas and centroids are whole numbers in float.
TEST(HeelSectionTest, RectangleUprightAndOnItsSide) {
    const Ring up = Build(kRect, 0);
    const Cut a = AreaCentroidTiltPoly(up.poly, up.hi, up.lo, 0.0);
    EXPECT_EQ(a.area, 400.0);
    EXPECT_EQ(a.cx, 0.0);
    EXPECT_EQ(a.cy, -50.0);
    EXPECT_EQ(a.down, -200.0f);
    EXPECT_EQ(a.up, 200.0f);

    // At 90 degrees two vertices lie on the waterline: neither is below it, and
    // the crossings are those vertices, each taken once.
    const Ring side = Build(kRect, 90);
    const Cut b = AreaCentroidTiltPoly(side.poly, side.hi, side.lo, 0.0);
    EXPECT_NEAR(b.area, 400.0, 1e-4);  // the turned corners are Singles
    EXPECT_NEAR(b.cx, 0.0, 1e-4);  // the turned corners carry the factor's rounding
    EXPECT_NEAR(b.cy, -100.0, 1e-4);
    EXPECT_NEAR(b.up - b.down, 200.0f, 1e-3f);
}

TEST(HeelSectionTest, DryAndDrownedSectionsHaveNoCrossing) {
    const Ring r = Build(kRect, 0);
    struct Case {
        double wl;
        double area;
        double cy;
    } cases[] = {
        {-150.0, 0.0, 0.0},    // below the keel
        {-100.0, 0.0, 0.0},    // through the lowest vertex: dry
        {100.0, 800.0, 0.0},   // through the highest vertex: the whole section
        {250.0, 800.0, 0.0},   // above it
    };
    for (const Case& c : cases) {
        const Cut cut = AreaCentroidTiltPoly(r.poly, r.hi, r.lo, c.wl);
        EXPECT_EQ(cut.area, c.area) << c.wl;
        EXPECT_EQ(cut.cy, c.cy) << c.wl;
        EXPECT_EQ(cut.cx, 0.0) << c.wl;
        EXPECT_FALSE(cut.crossed()) << c.wl;
        EXPECT_EQ(cut.down, kNoCrossing);
    }
    // The positive case beside them: just above the keel the section is crossed.
    const Cut wet = AreaCentroidTiltPoly(r.poly, r.hi, r.lo, -99.0);
    EXPECT_TRUE(wet.crossed());
    EXPECT_NEAR(wet.area, 4.0, 1e-9);  // 400 mm × 1 mm
}

TEST(HeelSectionTest, AreaIsNeverNegativeAtAnyHeel) {
    const stabtest::Points box = stabtest::Box(300, 100, 200);
    for (int32_t heel = 1; heel <= 90; ++heel) {
        const Ring r = Build(box, heel, 100, 200);
        for (const double wl : {-150.0, -50.0, 0.0, 60.0, 250.0}) {
            const Cut c = AreaCentroidTiltPoly(r.poly, r.hi, r.lo, wl);
            EXPECT_GE(c.area, 0.0) << heel << " " << wl;
            EXPECT_LE(c.area, 1800.0 * (1 + 1e-6));  // the whole section, up to Single rounding
        }
    }
}

TEST(HeelSectionTest, AFourTimesCutRingCountsTheDryPocketAsSubmerged) {
    // An outline with a notch in its bottom: the waterline through the notch
    // crosses the ring four times; inside the submerged stretch the outline
    // runs along the waterline between the inner crossings, and the two
    // crossings are the outer ones.
    const stabtest::Points notched{{0, -40}, {50, -40}, {50, -100}, {200, -100}, {200, 100}, {0, 100}};
    const Ring r = Build(notched, 0);
    const Cut c = AreaCentroidTiltPoly(r.poly, r.hi, r.lo, -50.0);
    // Below -50: the two feet, 150 × 50 each, 15000 mm² = 150 cm²; the notch
    // below the waterline stays outside the polygon.
    EXPECT_NEAR(c.area, 150.0, 1e-3);
    EXPECT_EQ(c.down, -200.0f);
    EXPECT_EQ(c.up, 200.0f);
}

TEST(HeelSectionTest, WithoutExtremesTheIndexesStay) {
    const auto flat = stabtest::Flat(kRect);
    TwoSingleArray poly;
    int32_t hi = 77, lo = 66;
    CreateTiltPolygon(*flat, Turn(30), poly, false, 100, 100, hi, lo);
    EXPECT_EQ(hi, 77);
    EXPECT_EQ(lo, 66);
    // Counter-clockwise: the positive-x corner at the keel rises.
    const double a = 30 * HeelSection::kDegToRad;
    EXPECT_NEAR(poly.get2(1), -100 * std::cos(a) + 200 * std::sin(a), 1e-3);
}

}  // namespace

namespace {

// The sweep cuts the slices nobody draws without storing their rings; the
// values must be those of the stored ring's cut, bit for bit.
TEST(HeelSectionTest, TheCutWithoutAStoredRingIsTheSameCut) {
    TwoSingleArray ring;
    std::vector<float> heights;
    for (const auto& outline : {stabtest::Circle(300), stabtest::Box(300, 100, 200), kRect}) {
        const auto flat = stabtest::Flat(outline);
        for (int32_t heel = 0; heel <= 90; heel += 7) {
            int32_t hi = 0, lo = 0;
            CreateTiltPolygon(*flat, Turn(heel), ring, true, 100, 200, hi, lo);
            for (const double wl : {-250.0, -99.5, -10.0, 0.0, 33.3, 150.0, 400.0}) {
                const Cut a = AreaCentroidTiltPoly(ring, hi, lo, wl);
                const Cut b = HeelSection::CutTurned(*flat, Turn(heel), 100, 200, wl, heights);
                EXPECT_EQ(a.area, b.area) << heel << " " << wl;
                EXPECT_EQ(a.cx, b.cx);
                EXPECT_EQ(a.cy, b.cy);
                EXPECT_EQ(a.down, b.down);
                EXPECT_EQ(a.up, b.up);
            }
        }
    }
}

}  // namespace

namespace {

// The sweep cuts from ring sums prepared once per slice: the same decisions
// and crossings as the cut of the turned ring, sums that differ from its
// Single products by rounding only; a ring cut four times is cut as before.
TEST(HeelSectionTest, TheCutFromPreparedSumsIsTheCutOfTheTurnedRing) {
    const stabtest::Points notched{{0, -40}, {50, -40}, {50, -100}, {200, -100}, {200, 100}, {0, 100}};
    std::vector<float> heights;
    int32_t crossed = 0, wholly = 0;
    for (const auto& outline : {stabtest::Circle(300), stabtest::Box(300, 100, 200), kRect, notched}) {
        const auto flat = stabtest::Flat(outline);
        HeelSection::RingSums sums;
        HeelSection::PrepareRingSums(*flat, sums);
        for (int32_t heel = 0; heel <= 90; heel += 3) {
            for (const double wl : {-250.0, -99.5, -60.0, -10.0, 0.0, 33.3, 150.0, 400.0}) {
                const Cut a = HeelSection::CutTurned(*flat, Turn(heel), 100, 200, wl, heights);
                const Cut b = HeelSection::CutSummed(*flat, sums, Turn(heel), 100, 200, wl, heights);
                // Single products of coordinates of some hundred millimetres
                // carry some 0.005 mm² each, over a few hundred edges.
                EXPECT_NEAR(b.area, a.area, 2e-6 * std::fabs(a.area) + 2e-4) << heel << " " << wl;
                // A sliver's centroid carries those roundings over its small area.
                const double at = 2e-3 * std::max(1.0, 1.0 / std::max(a.area, 1e-3));
                EXPECT_NEAR(b.cx, a.cx, at) << heel << " " << wl;
                EXPECT_NEAR(b.cy, a.cy, at) << heel << " " << wl;
                EXPECT_EQ(b.down, a.down) << heel << " " << wl;
                EXPECT_EQ(b.up, a.up) << heel << " " << wl;
                crossed += a.crossed();
                wholly += !a.crossed() && a.area > 0;
            }
        }
    }
    EXPECT_GT(crossed, 300);
    EXPECT_GT(wholly, 20);
}

}  // namespace

namespace {

// The prepared cut reads exact heights only where its bounds leave the answer
// open: on a long outline whose side swells in and out, cut at every degree
// and at waterlines through the blocks' edges and through vertices, it keeps
// the turned ring's decisions, crossings and (to rounding) sums, four-times
// cut rings and the upright and quarter-turned ones among them; a hint of the
// top vertex changes nothing and is handed back as the ring's highest.
TEST(HeelSectionTest, TheCutFromPreparedBoundsKeepsEveryDecision) {
    stabtest::Points wavy{{0, -160}};
    for (int32_t y = -160; y <= 160; y += 5)
        wavy.push_back({static_cast<int32_t>(std::lround(200 + 45 * std::sin(y / 23.0))), y});
    wavy.push_back({0, 160});
    // A ring of a few thousand vertices: over two hundred blocks to walk past.
    stabtest::Points tall{{0, -2600}};
    for (int32_t y = -2600; y <= 2600; y += 5)
        tall.push_back({static_cast<int32_t>(std::lround(200 + 45 * std::sin(y / 23.0))), y});
    tall.push_back({0, 2600});
    std::vector<float> heights;
    int32_t crossed = 0, fourTimes = 0, dry = 0;
    for (const auto& outline : {wavy, stabtest::Circle(300), tall}) {
        // The turned ring's Single products of coordinates of metres over
        // thousands of edges leave its sums a tenth of a millimetre off: the
        // tall ring is held to the same decisions and crossings only.
        const bool sumsComparable = outline.size() < 1000;
        const auto flat = stabtest::Flat(outline);
        HeelSection::RingSums sums;
        HeelSection::PrepareRingSums(*flat, sums);
        for (int32_t heel = 0; heel <= 90; ++heel) {
            std::vector<double> wls{-320.0, 0.0, 155.0, 160.0, 161.0, 330.0};
            for (double wl = -240.0; wl <= 240.0; wl += 13.7) wls.push_back(wl);
            TwoSingleArray ring;
            int32_t hi = 0, lo = 0;
            CreateTiltPolygon(*flat, Turn(heel), ring, true, 100, 200, hi, lo);
            for (int32_t k = 0; k < static_cast<int32_t>(ring.ar2.Items().size()); k += 17)
                wls.push_back(ring.ar2.Items()[static_cast<size_t>(k)]);
            for (const double wl : wls) {
                const Cut a = HeelSection::CutTurned(*flat, Turn(heel), 100, 200, wl, heights);
                const Cut b = HeelSection::CutSummed(*flat, sums, Turn(heel), 100, 200, wl, heights);
                ASSERT_EQ(b.down, a.down) << heel << " " << wl;
                ASSERT_EQ(b.up, a.up) << heel << " " << wl;
                if (sumsComparable) {
                    EXPECT_NEAR(b.area, a.area, 2e-6 * std::fabs(a.area) + 2e-4) << heel << " " << wl;
                    const double at = 2e-3 * std::max(1.0, 1.0 / std::max(a.area, 1e-3));
                    EXPECT_NEAR(b.cx, a.cx, at) << heel << " " << wl;
                    EXPECT_NEAR(b.cy, a.cy, at) << heel << " " << wl;
                }
                // A hint of the top, however poor, changes nothing.
                const int32_t L = static_cast<int32_t>(ring.ar2.Items().size());
                for (const int32_t hint : {-1, 0, L / 3, L - 1, hi, L + 5}) {
                    int32_t h = hint;
                    const Cut e = HeelSection::CutSummed(*flat, sums, Turn(heel), 100, 200, wl, heights, &h);
                    EXPECT_EQ(e.area, b.area) << heel << " " << wl << " " << hint;
                    EXPECT_EQ(e.cx, b.cx);
                    EXPECT_EQ(e.cy, b.cy);
                    EXPECT_EQ(e.down, b.down);
                    EXPECT_EQ(e.up, b.up);
                    if (heel > 0) {
                        EXPECT_EQ(h, hi) << heel << " " << wl << " " << hint;
                    }
                }
                crossed += a.crossed();
                dry += a.area == 0;
                // More than two sign changes of height - waterline round the ring.
                int32_t changes = 0;
                const auto& Y = ring.ar2.Items();
                for (size_t k = 0; k < Y.size(); ++k)
                    changes += (Y[k] < wl) != (Y[(k + 1) % Y.size()] < wl);
                fourTimes += a.crossed() && changes > 2;
            }
        }
    }
    EXPECT_GT(crossed, 3000);
    EXPECT_GT(fourTimes, 100);
    EXPECT_GT(dry, 100);
}

}  // namespace

namespace {

// The ring turned in Double and cut at the waterline by clipping it against
// the half plane below it (every edge that crosses gives its crossing): a
// second way to the submerged part, whatever the number of crossings.
struct Exact {
    double area = 0, cx = 0, cy = 0;  // cm², mm
    int32_t crossings = 0;
};
Exact ClipBelow(const stabtest::Points& half, int32_t heel, double wl) {
    std::vector<std::pair<double, double>> ring;
    for (const auto& [x, y] : half) ring.push_back({double(x), double(y)});
    for (size_t h = half.size() - 2; h >= 1; --h) ring.push_back({-double(half[h].first), double(half[h].second)});
    const double a = heel * HeelSection::kDegToRad, c = std::cos(a), s = std::sin(a);
    for (auto& [x, y] : ring) std::tie(x, y) = std::make_pair(x * c - y * s, y * c + x * s);
    std::vector<std::pair<double, double>> part;
    Exact e;
    for (size_t k = 0; k < ring.size(); ++k) {
        const auto [xa, ya] = ring[k];
        const auto [xb, yb] = ring[(k + 1) % ring.size()];
        if (ya < wl) part.push_back({xa, ya});
        if ((ya < wl) != (yb < wl)) {
            part.push_back({xa + (xb - xa) * (wl - ya) / (yb - ya), wl});
            ++e.crossings;
        }
    }
    double S = 0, Mx = 0, My = 0;
    for (size_t k = 0; k < part.size(); ++k) {
        const auto [xa, ya] = part[k];
        const auto [xb, yb] = part[(k + 1) % part.size()];
        const double cross = xa * yb - xb * ya;
        S += cross;
        Mx += cross * (xa + xb);
        My += cross * (ya + yb);
    }
    if (S != 0) {
        e.area = S / 2 * 0.01;
        e.cx = Mx / (3 * S);
        e.cy = My / (3 * S);
    }
    return e;
}

// A notch with slanting walls: (50, -40) to (100, -100) each side. Cut
// upright between -100 and -40 the waterline crosses the ring four times, and
// each foot is a trapezoid of height h = w + 100 between widths 100 (at the
// keel) and 200 - x_w, x_w = 50 + 50 (-40 - w) / 60 on the wall. Pressing the
// dry vertex (50, -40) down to the waterline added a triangle of the notch.
const stabtest::Points kSlantNotch{{0, -40}, {50, -40}, {100, -100}, {200, -100}, {200, 100}, {0, 100}};

TEST(HeelSectionTest, ARingCutMoreThanTwiceIsCutAtItsCrossings) {
    const auto flat = stabtest::Flat(kSlantNotch);
    HeelSection::RingSums sums;
    HeelSection::PrepareRingSums(*flat, sums);
    std::vector<float> heights;
    for (const double w : {-95.0, -70.0, -50.0, -41.0}) {
        const double xw = 50 + 50 * (-40 - w) / 60, h = w + 100, lo = 100, hi = 200 - xw;
        const double area = 2 * (lo + hi) / 2 * h * 0.01;             // cm²
        const double cy = -100 + h * (lo + 2 * hi) / (3 * (lo + hi));  // the trapezoid's centroid
        const Ring r = Build(kSlantNotch, 0);
        const Cut cuts[] = {AreaCentroidTiltPoly(r.poly, r.hi, r.lo, w),
                            HeelSection::CutTurned(*flat, Turn(0), 100, 100, w, heights),
                            HeelSection::CutSummed(*flat, sums, Turn(0), 100, 100, w, heights)};
        for (const Cut& c : cuts) {
            // Single coordinates of some hundred millimetres: 10^-5 cm² and mm.
            EXPECT_NEAR(c.area, area, 1e-5 * area) << w;
            EXPECT_NEAR(c.cx, 0.0, 1e-5) << w;
            EXPECT_NEAR(c.cy, cy, 1e-5 * std::fabs(cy)) << w;
            EXPECT_EQ(c.down, -200.0f) << w;
            EXPECT_EQ(c.up, 200.0f) << w;
        }
        EXPECT_EQ(ClipBelow(kSlantNotch, 0, w).crossings, 4) << w;
    }
}

// Heeled, the same outlines and a side that swells in and out, cut at every
// third degree through waterlines from keel to deck: the cuts agree with the
// clip of the ring turned in Double, rings met four and six times among them.
TEST(HeelSectionTest, EveryCutIsTheClipOfTheTurnedRing) {
    stabtest::Points wavy{{0, -160}};
    for (int32_t y = -160; y <= 160; y += 5)
        wavy.push_back({static_cast<int32_t>(std::lround(200 + 45 * std::sin(y / 23.0))), y});
    wavy.push_back({0, 160});
    std::vector<float> heights;
    int32_t many = 0, cuts = 0;
    for (const auto& outline : {kSlantNotch, wavy, stabtest::Box(300, 100, 200)}) {
        const auto flat = stabtest::Flat(outline);
        HeelSection::RingSums sums;
        HeelSection::PrepareRingSums(*flat, sums);
        for (int32_t heel = 0; heel <= 90; heel += 3) {
            for (double wl = -300.0; wl <= 300.0; wl += 7.3) {
                const Exact e = ClipBelow(outline, heel, wl);
                const Cut a = HeelSection::CutTurned(*flat, Turn(heel), 100, 200, wl, heights);
                const Cut b = HeelSection::CutSummed(*flat, sums, Turn(heel), 100, 200, wl, heights);
                // The turned ring in Single moves a vertex by up to 3 * 10^-5
                // mm, some 10^-4 cm² along the waterline's few hundred mm;
                // the Single shoelace products add a few times that.
                const double tol = 1e-3 + 1e-6 * e.area;
                EXPECT_NEAR(a.area, e.area, tol) << heel << " " << wl;
                EXPECT_NEAR(b.area, e.area, tol) << heel << " " << wl;
                if (e.area > 1) {
                    // A centroid moves by the area's error times its lever
                    // (under 300 mm) over the area.
                    const double at = 300 * tol / e.area + 1e-4;
                    EXPECT_NEAR(a.cx, e.cx, at) << heel << " " << wl;
                    EXPECT_NEAR(a.cy, e.cy, at) << heel << " " << wl;
                    EXPECT_NEAR(b.cx, e.cx, at) << heel << " " << wl;
                    EXPECT_NEAR(b.cy, e.cy, at) << heel << " " << wl;
                }
                many += e.crossings > 2;
                ++cuts;
            }
        }
    }
    EXPECT_GT(many, 200) << "of " << cuts;
}

}  // namespace

namespace {

class HeelSectionRandomDesign : public FreshDesign {};

// The random design of seed 16 has a flat bottom whose outer corner rises out
// of the water with a hollow side above it: heeled, many of its slices meet
// the waterline four times. Every slice's cut, as the sweep makes it, is the
// clip of its turned ring.
TEST_F(HeelSectionRandomDesign, SlicesMetFourTimesAreCutAtTheirCrossings) {
    Kayak& k = K();
    randomdesign::Make(k, 16);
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
    std::vector<float> heights;
    int32_t many = 0;
    for (const int32_t heel : {16, 24, 32, 40}) {
        for (const double wl : {-40.0, 0.0, 30.0}) {
            for (int32_t s = 1; s <= p.PolyNum; s += 3) {
                const FourIntegerArray& flat = *p.axPoly[static_cast<size_t>(s)].iFlat;
                stabtest::Points half;
                for (int32_t r = 0; r <= flat.uBound(); ++r) half.push_back({flat.get1(r), flat.get2(r)});
                HeelSection::RingSums sums;
                HeelSection::PrepareRingSums(flat, sums);
                const Cut c = HeelSection::CutSummed(flat, sums, Turn(heel), k.SV->iDft, k.SV->iHighestDeck, wl, heights);
                const Exact e = ClipBelow(half, heel, wl);
                // As for the hand-made rings, over outlines of a metre or so.
                const double tol = 2e-3 + 1e-6 * e.area;
                ASSERT_NEAR(c.area, e.area, tol) << heel << " " << wl << " slice " << s;
                if (e.area > 1) {
                    EXPECT_NEAR(c.cx, e.cx, 600 * tol / e.area + 1e-4) << heel << " " << wl << " slice " << s;
                    EXPECT_NEAR(c.cy, e.cy, 600 * tol / e.area + 1e-4) << heel << " " << wl << " slice " << s;
                }
                many += e.crossings > 2;
            }
        }
    }
    EXPECT_GT(many, 20);
}

}  // namespace
