// The group's station outline builders, checked against the section's own
// outline: every built row on the section's bottom, deck or side, the area the
// rows hold, the girth and waterline angle they write, their row counts and
// landmarks, closed forms worked by hand, the end-station marker, and the
// guards that keep non-finite values out of the array and the station.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "app/App.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSectionBottomProbe.h"
#include "platform/RecordingGraphics.h"
#include "platform/RecordingServices.h"

namespace {

using probe::kPi;
using probe::kRight;
using probe::Pt;

double Bernstein(double p0, double p1, double p2, double p3, double t) {
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

std::vector<Pt> Rows(const cnIsotropic& cn) {
    std::vector<Pt> out;
    for (int32_t j = 0; j <= cn.TRA.uBound(); ++j) out.push_back({cn.TRA.get1(j), cn.TRA.get2(j)});
    return out;
}

double DistanceToSegment(Pt p, Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double DistanceToOutline(Pt p, const std::vector<Pt>& outline) {
    double best = 1e300;
    for (size_t i = 1; i < outline.size(); ++i) best = std::min(best, DistanceToSegment(p, outline[i - 1], outline[i]));
    return best;
}

// Rows of each bottom type (0 where a type writes none in the sweep).
int32_t ExpectedRows(const CrossSection& xs) {
    static const int32_t rows[] = {2, 13, 13, 33, 10, 10, 3, 21, 21, 22, 22, 23, 4, 4};
    if (xs.iTypeBottom == 3 && !(xs.rWatHalfWth - std::trunc(xs.rMinHalfKeel) < xs.rDraft)) return 0;
    if (xs.iTypeBottom == 13 && !(xs.rArea / 2 - xs.rDraft * std::trunc(xs.rMinHalfKeel) <
                                  xs.rDraft * (xs.rWatHalfWth - std::trunc(xs.rMinHalfKeel))))
        return 3;
    return rows[xs.iTypeBottom];
}

// The station as a one-station group, built through the dispatcher.
struct Built {
    XsecGroup g;
    platform::RecordingGraphics graphics;
    cnIsotropic cn{graphics};
    CrossSection before;
    explicit Built(const CrossSection& xs) {
        g.axXS.assign(2, CrossSection());
        g.axXS[1] = xs;
        before = xs;
        cn.TRA.myRedim(40);  // a longer array the builder must replace
        g.ProvideHullArray_X(1, cn);
    }
    const CrossSection& xs() const { return g.axXS[1]; }
};

struct Counts {
    int32_t byType[14] = {};
};

// What every built bottom of types 1 to 12 satisfies.
void CheckAgainstSection(const CrossSection& section, Counts& counts) {
    SCOPED_TRACE(testing::Message() << "type " << section.iTypeBottom << " w " << section.rWatHalfWth << " d "
                                    << section.rDraft << " k " << section.rMinHalfKeel << " area "
                                    << section.rArea << " keel " << section.rMaxKeelAng << " water "
                                    << section.rMaxWatAng);
    const int32_t type = section.iTypeBottom;
    Built b(section);
    const std::vector<Pt> rows = Rows(b.cn);
    ASSERT_EQ(static_cast<int32_t>(rows.size()), ExpectedRows(section));
    ++counts.byType[type];
    const double d = section.rDraft, w = section.rWatHalfWth, k = section.rMinHalfKeel;
    const double scale = std::max(w, d);
    for (const Pt& p : rows) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    ASSERT_TRUE(std::isfinite(b.xs().rWetSurOneSec));
    ASSERT_TRUE(std::isfinite(b.xs().rActualWatAng));
    if (rows.empty()) {
        // Type 3 on the waterline side: the station's values only, equal to the
        // section's own (one shared search and arc).
        EXPECT_NEAR(b.xs().rWetSurOneSec, section.rWetSurOneSec, 1e-9 * scale);
        EXPECT_EQ(b.xs().rActualWatAng, 0.0);
        return;
    }
    // Landmarks: the waterline-first types start at the waterline point, the
    // others at the keel centre; each ends at the other landmark.
    const bool fromWater = type <= 6;
    const Pt first = rows.front(), last = rows.back();
    const Pt water{w, 0}, keel{0, -d}, corner{k, -d};
    const Pt end = (type == 4 || type == 5) ? corner : keel;
    const double landmark = 1e-9 * scale;
    EXPECT_NEAR(fromWater ? first.x : last.x, water.x, landmark);
    EXPECT_NEAR(fromWater ? first.y : last.y, water.y, landmark);
    EXPECT_NEAR(fromWater ? last.x : first.x, end.x, landmark);
    EXPECT_NEAR(fromWater ? last.y : first.y, end.y, landmark);

    // Every row on the section's own outline: with a whole keel strip both
    // families run one construction per type, the slide search of type 9 and
    // the fillet of type 11 included, so the rows lie on it to rounding.
    const std::vector<Pt> own = probe::HalfOutline(section, 2000);  // sag below 1e-7 R
    const double onOutline = 1e-6 * scale;
    for (const Pt& p : rows) EXPECT_LE(DistanceToOutline(p, own), onOutline) << p.x << ", " << p.y;

    // Area: the rows, closed by the centreline (from the keel corner for the
    // types that end there) and the waterline, hold half the area, short of the
    // segments between the sampled arc and its chords, (n - 1) R^2/2 (delta -
    // sin delta) for n points delta apart, and of the searches' tolerances (the
    // chord-angle search stops within 1e-3 of the segment, the slide searches
    // within 1e-4 of the area).
    std::vector<Pt> ring = rows;
    if (!fromWater) std::reverse(ring.begin(), ring.end());  // waterline point first
    if (type == 4 || type == 5) ring.push_back(keel);
    const double quadrant = (w - k) * d;
    static const int32_t arcPoints[] = {0, 10, 10, 30, 10, 10, 0, 20, 20, 20, 20, 20, 0};
    double chordLoss = 0;
    if (arcPoints[type] > 0 && section.rRadius > 0) {
        const int32_t n = arcPoints[type];
        const double delta = std::fabs(section.angEnd - section.angStart) / (n - 1);
        chordLoss = (n - 1) * section.rRadius * section.rRadius / 2 * (delta - std::sin(delta));
    }
    const double areaTol = 1.01 * chordLoss + 1e-3 * quadrant + std::max(1e-4 * section.rArea / 2, 1e-4);
    EXPECT_NEAR(probe::EnclosedArea(ring), section.rArea / 2, areaTol);

    // Girth: twice the rows' length (the keel strip added where the rows stop
    // at the keel corner); chords are shorter than their arcs by at most
    // L delta^2 / 24 with delta <= 20 degrees.
    const double strip = (type == 4 || type == 5) ? k : 0.0;
    const double polyline = 2 * (probe::Length(rows) + strip);
    EXPECT_GE(b.xs().rWetSurOneSec, polyline - 1e-9 * scale);
    EXPECT_LE(b.xs().rWetSurOneSec, polyline * (1 + 0.0026));
    // ... and the section's own girth for the same bottom (whole-number area of
    // type 1 aside, which the sweep's whole keel strips make exact up to 0.5 mm^2).
    EXPECT_NEAR(b.xs().rWetSurOneSec, section.rWetSurOneSec, type == 1 ? 1e-3 : 1e-9 * scale);
    EXPECT_NEAR(b.xs().rActualWatAng, section.rActualWatAng, 1e-9);
}

TEST(XsecGroupOutline, EveryBottomTypeAgreesWithTheSectionsOwn) {
    platform::RecordingServices svc;
    Counts counts;
    for (const probe::Geometry& g : probe::Geometries()) {
        const double w = g.w - g.k, d = g.d;
        const CrossSection ref = probe::Build({g.w, g.d, g.k, g.keel, g.water, 2 * (w * d / 2 + d * g.k)});
        std::vector<double> beyonds;
        for (int32_t i = 1; i <= 24; ++i) beyonds.push_back(w * d * 1.25 * i / 24.0);
        beyonds.push_back(ref.rQuadDiaArcArea);
        beyonds.push_back(ref.rQuadIsoArcArea);
        beyonds.push_back(ref.rQuadArea);
        beyonds.push_back(w * d / 2);
        beyonds.push_back((ref.rQuadDiaArcArea + ref.rQuadIsoArcArea) / 2);
        beyonds.push_back((ref.rQuadIsoArcArea + ref.rQuadArea) / 2);
        const double s = std::fmin(w, d);
        beyonds.push_back(s * s * 0.21460183660255172);
        beyonds.push_back(s * s * 0.1);
        for (double beyond : beyonds) {
            // Whole square millimetres, as type 1 reads the area.
            const double area = std::round(2 * (beyond + d * g.k));
            const CrossSection xs = probe::Build({g.w, g.d, g.k, g.keel, g.water, area});
            if (xs.iTypeBottom < 1 || xs.iTypeBottom > 12 || xs.fBuildFailed) continue;
            CheckAgainstSection(xs, counts);
            if (HasFatalFailure()) return;
        }
    }
    for (int32_t t = 1; t <= 12; ++t) EXPECT_GT(counts.byType[t], 0) << "type " << t;
}

// ---- Closed forms worked by hand ----

struct Station {
    XsecGroup g;
    platform::RecordingGraphics graphics{400, 300};
    cnIsotropic cn{graphics};
    explicit Station(const CrossSection& xs) {
        g.axXS.assign(3, CrossSection());
        g.axXS[1] = xs;
    }
    CrossSection& xs() { return g.axXS[1]; }
};

CrossSection Plain(double w, double d, double k, double area, int32_t type) {
    CrossSection xs(10);
    xs.rWatHalfWth = w;
    xs.rDraft = d;
    xs.rMinHalfKeel = k;
    xs.rArea = area;
    xs.iTypeBottom = type;
    xs.rActualWatAng = -7;
    xs.rWetSurOneSec = -7;
    return xs;
}

TEST(XsecGroupOutline, DiagonalBottomOfKeel12Draft100Width112) {
    Station st(Plain(112, 100, 12, 2 * (100 * 100 / 2.0 + 1200), 6));
    st.g.ProvideHullArray_X(1, st.cn);
    const std::vector<Pt> rows = Rows(st.cn);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].x, 112); EXPECT_EQ(rows[0].y, 0);
    EXPECT_EQ(rows[1].x, 12); EXPECT_EQ(rows[1].y, -100);
    EXPECT_EQ(rows[2].x, 0); EXPECT_EQ(rows[2].y, -100);
    EXPECT_NEAR(st.xs().rActualWatAng, kPi / 4, 1e-15);
    EXPECT_NEAR(st.xs().rWetSurOneSec, 2 * (100 * std::sqrt(2.0) + 12), 1e-12);
}

TEST(XsecGroupOutline, CornerFilletsInClosedForm) {
    // Type 1 with no area beyond the keel: the bare box, girth 2 (D + W).
    {
        Station st(Plain(150, 80, 20, 2 * 80 * 20, 1));
        st.g.ProvideHullArray_X(1, st.cn);
        const std::vector<Pt> rows = Rows(st.cn);
        ASSERT_EQ(rows.size(), 13u);
        for (int32_t j = 1; j <= 10; ++j) {
            EXPECT_NEAR(rows[j].x, 20, 1e-12);
            EXPECT_NEAR(rows[j].y, 0, 1e-12);
        }
        EXPECT_NEAR(st.xs().rWetSurOneSec, 2 * (80 + 150), 1e-12);
        EXPECT_EQ(st.xs().rActualWatAng, 0);
    }
    // Type 2 with W - K = D: a quarter circle from the waterline point to the
    // keel corner, girth 2 (K + D pi/2).
    {
        Station st(Plain(110, 90, 20, 0, 2));
        st.g.ProvideHullArray_X(1, st.cn);
        const std::vector<Pt> rows = Rows(st.cn);
        ASSERT_EQ(rows.size(), 13u);
        EXPECT_NEAR(rows[1].x, 110, 1e-12); EXPECT_NEAR(rows[1].y, 0, 1e-12);
        EXPECT_NEAR(rows[10].x, 20, 1e-12); EXPECT_NEAR(rows[10].y, -90, 1e-12);
        for (int32_t j = 1; j <= 10; ++j) EXPECT_NEAR(std::hypot(rows[j].x - 110, rows[j].y + 90), 90, 1e-9);
        EXPECT_NEAR(st.xs().rWetSurOneSec, 2 * (20 + 90 * kPi / 2), 1e-9);
    }
}

TEST(XsecGroupOutline, IsoArcUnderRightLimitsHasRadiusChordOverRootTwo) {
    // Flat bottom, vertical side, wider than deep (intersection type 3): the
    // arc is a quarter circle of radius D touching the bottom at (W - D, -D)
    // and the side at the waterline point.
    const probe::Geometry g{200, 100, 0, kRight, kRight, 0};
    const CrossSection ref = probe::Build({g.w, g.d, g.k, g.keel, g.water, 1});
    const CrossSection xs = probe::Build({g.w, g.d, g.k, g.keel, g.water, 2 * ref.rQuadIsoArcArea});
    ASSERT_EQ(xs.iTypeBottom, 10);
    ASSERT_EQ(xs.iTypeIntersection, 3);
    Station st(xs);
    st.g.ProvideHullArray_X(1, st.cn);
    const std::vector<Pt> rows = Rows(st.cn);
    ASSERT_EQ(rows.size(), 22u);
    const double r = xs.rQuadChord / std::sqrt(2.0);
    EXPECT_NEAR(r, 100, 1e-9);
    for (int32_t j = 2; j <= 21; ++j) EXPECT_NEAR(std::hypot(rows[j].x - 100, rows[j].y), 100, 1e-9);
    EXPECT_NEAR(rows[2].x, 100, 1e-9); EXPECT_NEAR(rows[2].y, -100, 1e-9);
    EXPECT_NEAR(rows[21].x, 200, 1e-9); EXPECT_NEAR(rows[21].y, 0, 1e-9);
    EXPECT_NEAR(st.xs().rWetSurOneSec, 2 * (100 * kPi / 2 + 0 + 200 - 100), 1e-9);
    EXPECT_EQ(st.xs().rActualWatAng, xs.rMaxWatAng);
}

TEST(XsecGroupOutline, TooBigBottomCountsTheKeelStripOnce) {
    // rem = D W exactly: case B with no overhang.
    {
        Station st(Plain(150, 80, 0, 2 * 150 * 80, 13));
        st.g.ProvideHullArray_X(1, st.cn);
        const std::vector<Pt> rows = Rows(st.cn);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].x, 0); EXPECT_EQ(rows[0].y, -80);
        EXPECT_EQ(rows[1].x, 150); EXPECT_EQ(rows[1].y, -80);
        EXPECT_EQ(rows[2].x, 150); EXPECT_EQ(rows[2].y, 0);
        EXPECT_EQ(st.xs().rActualWatAng, kRight);
        EXPECT_NEAR(st.xs().rWetSurOneSec, 2 * (150 + 80), 1e-12);
    }
    // Case B with a keel strip: the flat run from the centreline plus the
    // slanted side, no keel strip on top; the overhang's triangle holds what
    // the rectangle beyond the strip lacks (e = 2 * 800 / 80 = 20).
    {
        const double rem = 130 * 80 + 800;
        Station st(Plain(150, 80, 20, 2 * (rem + 80 * 20), 13));
        st.g.ProvideHullArray_X(1, st.cn);
        const std::vector<Pt> rows = Rows(st.cn);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_NEAR(rows[1].x, 170, 1e-12);
        EXPECT_NEAR(st.xs().rWetSurOneSec, 2 * (170 + std::hypot(20.0, 80.0)), 1e-12);
        EXPECT_NEAR(st.xs().rWetSurOneSec, 2 * probe::Length(rows), 1e-9);
        std::vector<Pt> ring(rows.rbegin(), rows.rend());
        EXPECT_NEAR(probe::EnclosedArea(ring), st.xs().rArea / 2, 1e-9);
    }
    // Case A with a keel strip: keel strip, keel corner to P, P to the
    // waterline point, each once; the corner point set in from (W, -D) with the
    // slope (D - Y_ip) / (W - (K + X_ip)), and the polygon holds half the area.
    {
        CrossSection xs = Plain(150, 80, 20, 0, 13);
        xs.X_ip = 100;  // half-breadth 120
        xs.Y_ip = -40;
        xs.rArea = 2 * (130 * 80 - 1000 + 80 * 20);
        Station st(xs);
        st.g.ProvideHullArray_X(1, st.cn);
        const std::vector<Pt> rows = Rows(st.cn);
        ASSERT_EQ(rows.size(), 4u);
        const double m = 1000;
        const double slope = (80 + 40.0) / (150 - 120.0);
        const double ar = 2 * m / (80 + slope * 130);
        EXPECT_NEAR(rows[2].x, 150 - ar, 1e-9);
        EXPECT_NEAR(rows[2].y, -80 + slope * ar, 1e-9);
        EXPECT_NEAR(st.xs().rWetSurOneSec, 2 * probe::Length(rows), 1e-9);
        EXPECT_NEAR(st.xs().rActualWatAng, std::atan((80 - slope * ar) / ar), 1e-12);
        std::vector<Pt> ring(rows.rbegin(), rows.rend());
        EXPECT_NEAR(probe::EnclosedArea(ring), xs.rArea / 2, 1e-9);
    }
    // Case A without a keel strip holds exactly half the area.
    {
        CrossSection xs = Plain(150, 80, 0, 2 * (150 * 80 - 900), 13);
        xs.X_ip = 120;
        xs.Y_ip = -30;
        Station st(xs);
        st.g.ProvideHullArray_X(1, st.cn);
        const std::vector<Pt> rows = Rows(st.cn);
        ASSERT_EQ(rows.size(), 4u);
        std::vector<Pt> ring(rows.rbegin(), rows.rend());
        EXPECT_NEAR(probe::EnclosedArea(ring), xs.rArea / 2, 1e-9);
        EXPECT_NEAR(st.xs().rWetSurOneSec, 2 * probe::Length(rows), 1e-9);
    }
}

// ---- Dispatch and hex outline ----

TEST(XsecGroupOutline, KeelStripTypesAndDryStationsLeaveAnEmptyArray) {
    for (int32_t type : {-1, -2, 0, 14}) {
        SCOPED_TRACE(type);
        CrossSection xs = Plain(100, 5, 10, 100, type);
        Station st(xs);
        st.cn.TRA.myRedim(7);
        st.g.ProvideHullArray_X(1, st.cn);
        EXPECT_EQ(st.cn.TRA.uBound(), -1);
        EXPECT_EQ(st.xs().rActualWatAng, -7);
        EXPECT_EQ(st.xs().rWetSurOneSec, -7);
    }
    // A keel just on the water: the waterline from its point to the centreline.
    Station st(Plain(40, 0, 0, 0, 0));
    st.g.ProvideHullArray_X(1, st.cn);
    const std::vector<Pt> rows = Rows(st.cn);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].x, 40); EXPECT_EQ(rows[1].x, 0);
    EXPECT_EQ(st.xs().rActualWatAng, 0);
    EXPECT_EQ(st.xs().rWetSurOneSec, 0);
}

TEST(XsecGroupOutline, HexOutlineAfterALongerArrayHasFiveRows) {
    CrossSection xs = Plain(300, -20, 15, 0, -1);
    xs.rSeamHalfWth = 320;
    xs.rSeamHt = 150;
    xs.rDeckHt = 260;
    Station st(xs);
    st.cn.TRA.myRedim(30);
    st.g.ProvideHexArray_X(1, st.cn);
    const std::vector<Pt> rows = Rows(st.cn);
    ASSERT_EQ(rows.size(), 5u);
    const Pt want[] = {{0, 20}, {15, 20}, {300, 0}, {320, 150}, {0, 260}};
    for (int32_t j = 0; j < 5; ++j) {
        EXPECT_EQ(rows[j].x, want[j].x);
        EXPECT_EQ(rows[j].y, want[j].y);
    }
}

// ---- Guards ----

TEST(XsecGroupOutline, GuardsKeepNonFiniteValuesOut) {
    platform::RecordingServices svc;
    // Type 1 whose half area beyond the keel is negative after the whole-number
    // conversions: the bare keel box, girth 2 (D + W).
    {
        // 2 D k = 3200.16 < 3200.3, but 3200 / 2 - D * 20 = -0.08.
        Station st(Plain(150, 80.004, 20, 3200.3, 1));
        st.g.ProvideHullArray_X(1, st.cn);
        ASSERT_EQ(st.cn.TRA.uBound(), 12);
        for (const Pt& p : Rows(st.cn)) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_NEAR(st.xs().rWetSurOneSec, 2 * (80.004 + 150), 1e-9);
    }
    // Type 8 tangent to a keel limit steeper than the diagonal: a negative
    // chord angle, no circle; the message once, no rows, the girth kept.
    {
        CrossSection xs = Plain(200, 100, 0, 2 * 12000, 8);
        xs.iTypeIntersection = 3;
        xs.rMaxKeelAng = 0.5;  // atan(200/100) = 1.107
        Station st(xs);
        svc.messages.clear();
        st.g.ProvideHullArray_X(1, st.cn);
        EXPECT_EQ(st.cn.TRA.uBound(), -1);
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0], "bug in Bottom08DiagonalMore");
        EXPECT_EQ(st.xs().rWetSurOneSec, -7);
        EXPECT_TRUE(std::isfinite(st.xs().rActualWatAng));
    }
    // Arch deck without rise or without breadth: the flat or vertical chord.
    for (const auto& [w, s, top] : {std::tuple{300.0, 150.0, 150.0}, std::tuple{0.0, 150.0, 220.0},
                                    std::tuple{300.0, 150.0, 120.0}}) {
        CrossSection xs = Plain(250, 100, 0, 0, -1);
        xs.rSeamHalfWth = w;
        xs.rSeamHt = s;
        xs.rDeckHt = top;
        for (int32_t peak : {0, 30}) {
            Station st(xs);
            st.g.iPeak = peak;
            svc.messages.clear();
            st.g.ProvideDeckArrayArch_X(1, st.cn, 5000);
            const std::vector<Pt> rows = Rows(st.cn);
            ASSERT_EQ(rows.size(), peak >= 30 ? 10u : 20u);
            for (const Pt& p : rows) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_EQ(rows.front().x, w); EXPECT_EQ(rows.front().y, s);
            EXPECT_EQ(rows.back().x, 0); EXPECT_EQ(rows.back().y, std::max(s, top));
            EXPECT_TRUE(svc.messages.empty());
        }
    }
}

// ---- Decks and side against the section's own, on the generic design ----

class OutlineOnGenericDesign : public ::testing::Test {
protected:
    void SetUp() override {
        App::Get().Open();
        K().XG->UpdateAllXS();
    }
    Kayak& K() { return *App::Get().Oskra; }
    platform::RecordingServices svc;
    platform::RecordingGraphics graphics{400, 300};
    cnIsotropic cn{graphics};
};

TEST_F(OutlineOnGenericDesign, DecksLieOnTheSectionsOwnDecks) {
    XsecGroup& g = *K().XG;
    const int32_t last = K().iLen / 10;
    for (int32_t i = 20; i < last - 10; i += 37) {
        const CrossSection& xs = g.axXS[static_cast<size_t>(i)];
        SCOPED_TRACE(testing::Message() << "station " << i);
        g.ProvideDeckArrayEllipse_X(i, cn, K().iLen);
        std::vector<Pt> rows = Rows(cn);
        ASSERT_EQ(rows.size(), 21u);
        EXPECT_EQ(rows[0].x, xs.rSeamHalfWth); EXPECT_EQ(rows[0].y, xs.rSeamHt);
        EXPECT_NEAR(rows[20].x, 0, 1e-12);
        EXPECT_NEAR(rows[20].y, xs.rDeckHt, 1e-12);
        for (const Pt& p : rows) EXPECT_NEAR(xs.rEllipseDeckY_X(std::max(p.x, 0.0)), p.y, 1e-9);

        // The arch's small circles are placed in single precision: a few
        // hundredths of a micrometre on centres of a few hundred millimetres.
        for (int32_t peak : {0, 12, 30}) {
            g.iPeak = peak;
            g.ProvideDeckArrayArch_X(i, cn, K().iLen);
            rows = Rows(cn);
            ASSERT_EQ(rows.size(), peak >= 30 ? 10u : 20u);
            EXPECT_NEAR(rows.front().x, xs.rSeamHalfWth, 1e-4);
            EXPECT_NEAR(rows.back().x, 0, 1e-4);
            EXPECT_NEAR(rows.back().y, xs.rDeckHt, 1e-4);
            for (const Pt& p : rows) EXPECT_NEAR(xs.rArchDeckY_X(std::max(p.x, 0.0)), p.y, 1e-3) << p.x;
        }
        g.iPeak = 0;

        // The section answers its Bezier deck by a search that stops within
        // 0.01 mm of x; the height then moves by at most the slope times that.
        g.ProvideDeckArrayBezier_X(i, cn);
        rows = Rows(cn);
        ASSERT_EQ(rows.size(), 21u);
        for (size_t j = 1; j + 1 < rows.size(); ++j) {
            const double slope = std::fabs((rows[j + 1].y - rows[j - 1].y) / (rows[j + 1].x - rows[j - 1].x));
            EXPECT_NEAR(xs.rBezierDeckY_X(rows[j].x), rows[j].y, 0.02 * (1 + slope));
        }
    }
    EXPECT_TRUE(svc.messages.empty());
}

// A deck a few millimetres above its seam was drawn by the group, as by the
// section, as the straight line from the seam point to the deck top at every
// Peak but 0. Both now draw the same arch of each Peak, bulging above that line.
TEST_F(OutlineOnGenericDesign, ALowArchDeckIsTheSectionsOwnArch) {
    XsecGroup& g = *K().XG;
    ASSERT_EQ(g.iFairArchDeck, 100);  // the group's builder draws with a radius of 100
    CrossSection& xs = g.axXS[250];
    for (double rise : {1.0, 3.0, 6.0}) {
        xs.rDeckHt = xs.rSeamHt + rise;
        for (int32_t peak : {1, 2, 3, 15}) {
            SCOPED_TRACE(testing::Message() << "rise " << rise << ", peak " << peak);
            g.iPeak = peak;
            g.ProvideDeckArrayArch_X(250, cn, K().iLen);
            const std::vector<Pt> rows = Rows(cn);
            ASSERT_EQ(rows.size(), 20u);
            for (const Pt& p : rows) {
                EXPECT_GE(p.x, -1e-9) << p.y;  // the last rows, on the centreline, to rounding
                // The group's fairing centres, in single precision, lie at most
                // half a Single step (1.5e-5 mm here) off the section's.
                EXPECT_NEAR(xs.rArchDeckY_X(std::max(p.x, 0.0)), p.y, 2e-5) << p.x;
            }
            const Pt mid = rows[10];  // on the main arc
            const double chord = xs.rDeckHt + (mid.x / xs.rSeamHalfWth) * (xs.rSeamHt - xs.rDeckHt);
            EXPECT_GT(mid.y - chord, 0.1 * rise) << mid.x;
        }
    }
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(OutlineOnGenericDesign, EndStationsGetTheMarkerAndKeepTheArray) {
    XsecGroup& g = *K().XG;
    cn.xToPixel = 2;
    cn.yToPixel = -2;
    cn.xZeroPix = 100;
    cn.yZeroPix = 250;
    for (int32_t i : {0, K().iLen / 10}) {
        const double s = g.axXS[static_cast<size_t>(i)].rSeamHt;
        cn.TRA.myRedim(2);
        cn.TRA.set1(1, 77);
        const size_t before = graphics.CallsOf("FillOval").size();
        g.ProvideDeckArrayEllipse_X(i, cn, K().iLen);
        g.ProvideDeckArrayArch_X(i, cn, K().iLen);
        EXPECT_EQ(cn.TRA.uBound(), 2);
        EXPECT_EQ(cn.TRA.get1(1), 77);
        const auto ovals = graphics.CallsOf("FillOval");
        ASSERT_EQ(ovals.size(), before + 2);
        // Corner at the pixel of (-5, s + 5), side round(8 * 2).
        const std::vector<int32_t> want{100 - 10, static_cast<int32_t>(std::lround(-(s + 5) * 2)) + 250, 16, 16};
        EXPECT_EQ(ovals.back().args, want);
    }
}

TEST_F(OutlineOnGenericDesign, BezierSideLiesOnTheSectionsOwnAndSaysItIsNotMeantForUse) {
    XsecGroup& g = *K().XG;
    const int32_t i = 250;
    const CrossSection& xs = g.axXS[i];
    svc.messages.clear();
    g.ProvideSideArrayBezier_X(i, cn, K().SV->iSeamHtBow, K().SV->iSeamHtStern);
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0], "Not supposed to be using this method ProvideSideArrayBezier_X");
    const std::vector<Pt> rows = Rows(cn);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[0].x, xs.rWatHalfWth); EXPECT_EQ(rows[0].y, 0);
    EXPECT_NEAR(rows[20].x, xs.rSeamHalfWth, 1e-9); EXPECT_NEAR(rows[20].y, xs.rSeamHt, 1e-9);
    for (size_t j = 1; j + 1 < rows.size(); ++j) {
        const double slope = std::fabs((rows[j + 1].y - rows[j - 1].y) / (rows[j + 1].x - rows[j - 1].x));
        EXPECT_NEAR(xs.rBezierSideY_X(rows[j].x), rows[j].y, 0.02 * (1 + slope)) << j;
    }
}

TEST(XsecGroupOutline, BezierSideFractionsCloseInAboveTheWater) {
    // A keel half as high above the water as the lower end seam height: the
    // waterline control fraction 0.5 becomes 0.3; the curve's start tangent
    // points at P1, whose distance along the waterline angle shows it.
    platform::RecordingServices svc;
    CrossSection xs = Plain(100, -60, 0, 0, -1);
    xs.rSeamHalfWth = 200;
    xs.rSeamHt = 300;
    xs.rActualWatAng = 0.7;
    Station st(xs);
    st.g.ProvideSideArrayBezier_X(1, st.cn, 120, 400);
    const std::vector<Pt> rows = Rows(st.cn);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[0].x, 100); EXPECT_EQ(rows[0].y, 60);
    // L = min(100 / cos 0.7, 300 / sin 0.7); P1 = (100, 0) + 0.3 L (cos, sin).
    const double len = std::min(100 / std::cos(0.7), 300 / std::sin(0.7));
    const double p1x = 100 + 0.3 * len * std::cos(0.7), p1y = 0.3 * len * std::sin(0.7);
    const double p2y = 300 - 0.3 * 300;
    const double t = 0.25;  // row 5
    EXPECT_NEAR(rows[5].x, Bernstein(100, p1x, 200, 200, t), 1e-9);
    EXPECT_NEAR(rows[5].y, Bernstein(60, p1y, p2y, 300, t), 1e-9);
}

// The decks and the side keep inside the station's box where the section's own
// do: faults of the outline builders before they shared the section's curves.
// An arch deck a millimetre above the seam ran past the centreline to about
// x = -W; a negative iPeak from a file moved the arch's centre through the
// fairing circles; a deck below the seam hung a quarter ellipse or a Bezier
// curve under it; a seam inside the waterline threw the side's first control
// point far below the keel.
TEST(XsecGroupOutline, DecksAndSideStayInTheStationsBox) {
    enum Builder { kEllipse, kArch, kBezierDeck, kBezierSide };
    // The group holds the arch's fairing centres in single precision: at a
    // seam of 276.2 mm they lie up to half a Single step (1.5e-5 mm) off, and so
    // do the seam and deck-top rows. The peak centre's x, 0, is exact, so the
    // centreline is held to rounding in every case.
    constexpr double kSingleCentres = 2e-5;
    struct Case {
        const char* what;
        Builder builder;
        double seamW, seamHt, deckHt, watW, draft, waterAngle;
        int32_t peak;
        double xMin, xMax, yMin, yMax;
        double slack = 1e-9;  // beyond xMax, yMin and yMax
    } cases[] = {
        {"arch just above the seam, peak 1", kArch, 283, 276.2, 277.1, 250, 100, 1.0, 1, 0, 283, 276.2, 277.1,
         kSingleCentres},
        {"arch just above the seam, peak 15", kArch, 283, 276.2, 277.1, 250, 100, 1.0, 15, 0, 283, 276.2, 277.1,
         kSingleCentres},
        {"arch just above the seam, peak 29", kArch, 283, 276.2, 276.3, 250, 100, 1.0, 29, 0, 283, 276.2, 276.3,
         kSingleCentres},
        {"arch with iPeak -10", kArch, 280, 240, 330, 250, 100, 1.0, -10, 0, 280, 240, 330},
        {"arch with iPeak -40", kArch, 280, 240, 330, 250, 100, 1.0, -40, 0, 280, 240, 330},
        {"ellipse below the seam", kEllipse, 280, 240, 200, 250, 100, 1.0, 0, 0, 280, 240, 240},
        {"Bezier deck below the seam", kBezierDeck, 280, 240, 200, 250, 100, 1.0, 0, 0, 280, 240, 240},
        {"side, seam inside the waterline, 0.3", kBezierSide, 280, 250, 300, 300, 100, 0.3, 0, 280, 300, 0, 250},
        {"side, seam inside the waterline, 1.0", kBezierSide, 280, 250, 300, 300, 100, 1.0, 0, 280, 300, 0, 250},
        {"side, seam inside the waterline, steep", kBezierSide, 280, 250, 300, 300, 100, kRight - 0.01, 0, 280, 300, 0,
         250},
    };
    platform::RecordingServices svc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CrossSection xs = Plain(c.watW, c.draft, 0, 0, -1);
        xs.rSeamHalfWth = c.seamW;
        xs.rSeamHt = c.seamHt;
        xs.rDeckHt = c.deckHt;
        xs.rActualWatAng = c.waterAngle;
        Station st(xs);
        st.g.iPeak = c.peak;
        switch (c.builder) {
            case kEllipse: st.g.ProvideDeckArrayEllipse_X(1, st.cn, 5000); break;
            case kArch: st.g.ProvideDeckArrayArch_X(1, st.cn, 5000); break;
            case kBezierDeck: st.g.ProvideDeckArrayBezier_X(1, st.cn); break;
            case kBezierSide: st.g.ProvideSideArrayBezier_X(1, st.cn, 400, 450); break;
        }
        const std::vector<Pt> rows = Rows(st.cn);
        ASSERT_FALSE(rows.empty());
        for (const Pt& p : rows) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_GE(p.x, c.xMin - 1e-9) << p.y;
            EXPECT_LE(p.x, c.xMax + c.slack) << p.y;
            EXPECT_GE(p.y, c.yMin - c.slack) << p.x;
            EXPECT_LE(p.y, c.yMax + c.slack) << p.x;
        }
    }
}

// Before: an arch deck a hair above its seam had its main centre so far below
// the deck that its rows were lost in rounding: they ran above the deck top,
// below the seam and left of the centreline. Below a rise of a micrometre the
// builder draws the chord from the seam point to the deck top, exactly inside.
TEST(XsecGroupOutline, AnArchAHairAboveTheSeamStaysInTheStationsBox) {
    platform::RecordingServices svc;
    for (double seamHt : {250.0, 20.0}) {
        for (double w : {300.0, 40.0}) {
            for (double rise = 1e-14; rise < 2e-5; rise *= 10) {
                const double deckHt = seamHt + rise;
                for (int32_t peak : {0, 1, 3, 10, 29, 30}) {
                    SCOPED_TRACE(testing::Message() << "seam " << seamHt << ", w " << w << ", rise "
                                                    << deckHt - seamHt << ", peak " << peak);
                    CrossSection xs = Plain(250, 100, 0, 0, -1);
                    xs.rSeamHalfWth = w;
                    xs.rSeamHt = seamHt;
                    xs.rDeckHt = deckHt;
                    Station st(xs);
                    st.g.iPeak = peak;
                    st.g.ProvideDeckArrayArch_X(1, st.cn, 5000);
                    const std::vector<Pt> rows = Rows(st.cn);
                    ASSERT_EQ(rows.size(), peak >= 30 ? 10u : 20u);
                    EXPECT_EQ(rows.front().x, w);
                    EXPECT_EQ(rows.front().y, seamHt);
                    EXPECT_EQ(rows.back().x, 0);
                    EXPECT_EQ(rows.back().y, deckHt);
                    for (const Pt& p : rows) {
                        EXPECT_GE(p.x, 0.0) << p.y;
                        EXPECT_LE(p.x, w) << p.y;
                        EXPECT_GE(p.y, seamHt) << p.x;
                        EXPECT_LE(p.y, deckHt) << p.x;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(svc.messages.empty());
}

// ---- Whole designs: every station through the dispatcher ----

TEST(XsecGroupOutlineDesigns, EveryStationsOutlineIsFiniteAndOnTheSectionsOwn) {
    for (const probe::DesignCase& c : probe::Designs()) {
        SCOPED_TRACE(c.name);
        platform::RecordingServices svc;
        App::Get().Open();
        Kayak& k = *App::Get().Oskra;
        probe::Shape(k, c);
        k.XG->UpdateAllXS();
        XsecGroup& g = *k.XG;
        platform::RecordingGraphics graphics;
        cnIsotropic cn(graphics);
        Counts counts;
        for (size_t i = 0; i < g.axXS.size(); ++i) {
            const CrossSection section = g.axXS[i];
            SCOPED_TRACE(testing::Message() << "station " << i << " type " << section.iTypeBottom);
            cn.TRA.myRedim(50);
            g.ProvideHullArray_X(static_cast<int32_t>(i), cn);
            for (const Pt& p : Rows(cn)) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            ASSERT_TRUE(std::isfinite(g.axXS[i].rWetSurOneSec));
            ASSERT_TRUE(std::isfinite(g.axXS[i].rActualWatAng));
            const int32_t t = section.iTypeBottom;
            if (t >= 0 && t <= 13) ++counts.byType[t];
            if (t < 1 || t > 12 || section.fBuildFailed) {
                if (t < 0) { EXPECT_EQ(cn.TRA.uBound(), -1); }
                continue;
            }
            // Type 1 reads the area in whole square millimetres, the section
            // does not; the sweep of given geometries checks it with whole areas.
            if (section.rMinHalfKeel != std::trunc(section.rMinHalfKeel) || t == 1) continue;
            const std::vector<Pt> rows = Rows(cn);
            ASSERT_EQ(static_cast<int32_t>(rows.size()), ExpectedRows(section));
            const std::vector<Pt> own = probe::HalfOutline(section, 2000);  // sag below 1e-7 R
            const double scale = std::max(section.rWatHalfWth, section.rDraft);
            for (const Pt& p : rows) EXPECT_LE(DistanceToOutline(p, own), 1e-6 * scale);
            EXPECT_NEAR(g.axXS[i].rWetSurOneSec, section.rWetSurOneSec, 1e-9 * scale);
        }
        int32_t kinds = 0;
        for (int32_t t = 0; t <= 13; ++t) kinds += counts.byType[t] > 0;
        EXPECT_GE(kinds, 3);
    }
}

// The group's type-9 builder runs the section's own slide search: where it
// fails along the keel limit the builder says so once, naming the station's
// index, and still draws the outline of the last try, as the section built it.
// Where it fails along the water limit the section has already fallen back to
// its corner bottom, which the dispatcher draws without a word.
TEST(XsecGroupOutlineDesigns, ASlideSearchThatDoesNotConvergeSaysSoOnce) {
    for (const probe::SlideFailureCase& c : probe::SlideFailures()) {
        SCOPED_TRACE(c.name);
        platform::RecordingServices svc;
        App::Get().Open();
        Kayak& k = *App::Get().Oskra;
        probe::Shape(k, c);
        svc.messages.clear();
        k.XG->UpdateAllXS();
        ASSERT_EQ(svc.messages.size(), 1u);  // the section's own
        svc.messages.clear();
        XsecGroup& g = *k.XG;
        const CrossSection section = g.axXS[static_cast<size_t>(c.station)];
        platform::RecordingGraphics graphics;
        cnIsotropic cn(graphics);
        cn.TRA.myRedim(50);
        g.ProvideHullArray_X(c.station, cn);
        const std::vector<Pt> rows = Rows(cn);
        ASSERT_EQ(static_cast<int32_t>(rows.size()), ExpectedRows(section));
        if (c.groupMessage == nullptr) {
            EXPECT_EQ(section.iTypeBottom, 12);
            EXPECT_TRUE(svc.messages.empty()) << svc.messages.front();
            continue;
        }
        ASSERT_EQ(section.iTypeBottom, 9);
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0], c.groupMessage);
        const double d = section.rDraft, w = section.rWatHalfWth;
        EXPECT_EQ(rows.front().x, 0); EXPECT_EQ(rows.front().y, -d);
        EXPECT_EQ(rows[1].x, section.rMinHalfKeel); EXPECT_EQ(rows[1].y, -d);
        // Arc rows about a centre some 1.6e10 mm away lie up to a few 1e-4 mm off
        // where exact angles and centre would put them.
        EXPECT_NEAR(rows.back().x, w, 1e-3); EXPECT_NEAR(rows.back().y, 0, 1e-3);
        const std::vector<Pt> own = probe::HalfOutline(section, 2000);
        for (const Pt& p : rows) EXPECT_LE(DistanceToOutline(p, own), 1e-3) << p.x << ", " << p.y;
        EXPECT_NEAR(g.axXS[static_cast<size_t>(c.station)].rWetSurOneSec, section.rWetSurOneSec, 1e-9 * w);
    }
}

TEST(XsecGroupOutline, ArchCornerRadiusFollowsBreadthAndRise) {
    // Peaked decks: rows 0 to 4 lie on the corner circle about (W - rc, S),
    // rows 5 to 9 on the crown circle about (0, H - rc). W 299 caps rc at
    // W / 3 = 99.67; W 300 at 100; a rise of 80 lowers it to 3 / 4 of 80.
    struct Case {
        double w, rise, rc;
    } cases[] = {{299, 400, 299 / 3.0}, {300, 400, 100}, {500, 80, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        CrossSection xs = Plain(250, 100, 0, 0, -1);
        xs.rSeamHalfWth = c.w;
        xs.rSeamHt = 150;
        xs.rDeckHt = 150 + c.rise;
        Station st(xs);
        st.g.iPeak = 30;
        st.g.ProvideDeckArrayArch_X(1, st.cn, 5000);
        const std::vector<Pt> rows = Rows(st.cn);
        ASSERT_EQ(rows.size(), 10u);
        // Centres held in single precision: within 1e-4 mm.
        for (int32_t j = 0; j < 5; ++j) EXPECT_NEAR(std::hypot(rows[j].x - (c.w - c.rc), rows[j].y - 150), c.rc, 1e-4);
        for (int32_t j = 5; j < 10; ++j) EXPECT_NEAR(std::hypot(rows[j].x, rows[j].y - (xs.rDeckHt - c.rc)), c.rc, 1e-4);
        EXPECT_NEAR(rows[0].x, c.w, 1e-4);
        // Row 0 is the corner centre, as held in single precision, plus rc.
        EXPECT_EQ(rows[0].x, static_cast<double>(static_cast<float>(c.w - c.rc)) + c.rc);
        EXPECT_NEAR(rows[9].y, xs.rDeckHt, 1e-4);
        // The straight side between the circles is their common tangent.
        const double dx = rows[5].x - rows[4].x, dy = rows[5].y - rows[4].y;
        const double rx = rows[4].x - (c.w - c.rc), ry = rows[4].y - 150;
        EXPECT_NEAR((dx * rx + dy * ry) / std::hypot(dx, dy), 0, 1e-3);
    }
}

}  // namespace
