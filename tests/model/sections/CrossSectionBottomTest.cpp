// The bottom builders. Worked cases per type, and over many geometries and
// areas the built half bottom read back independently (arcs finely sampled,
// shoelace area, summed length): its area plus the keel strip is half the
// section's area, twice its length is the girth, it arrives at the waterline
// at the stored angle. Guards the faults once seen here: failed builders that
// left -1 as angle and girth, and a type-13 corner that held half its surplus.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "model/sections/CrossSectionBottomProbe.h"
#include "app/App.h"
#include "model/design/UpToDateManager.h"
#include "support/FreshDesign.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/MessageBatch.h"
#include "platform/RecordingServices.h"

namespace {

using probe::kPi;
using probe::kRight;

// ---- Worked cases ----

// w 200, D 100, k 20, area beyond the keel 50^2 (1 - pi/4): the quarter circle
// of radius 50 in the corner above the keel corner. Girth by pieces: keel 20,
// side 50, arc 25 pi, waterline run 130.
TEST(CrossSectionBottom, Type1QuarterCircleFillet) {
    const double beyond = 2500 * (1 - kPi / 4) * 0.999;  // inside band 1
    const CrossSection xs = probe::Build({200, 100, 20, kRight, kRight, 2 * (beyond + 2000)});
    ASSERT_EQ(xs.iTypeBottom, 1);
    const double r = std::sqrt(beyond / (1 - kPi / 4));
    EXPECT_NEAR(xs.rRadius, r, 1e-9);
    EXPECT_NEAR(xs.xCenter, 20 + r, 1e-9);
    EXPECT_NEAR(xs.yCenter, -r, 1e-9);
    EXPECT_EQ(xs.angStart, kRight);
    EXPECT_EQ(xs.angEnd, kPi);
    EXPECT_EQ(xs.rActualWatAng, 0);
    EXPECT_NEAR(xs.rWetSurOneSec, 2 * (20 + (100 - r) + r * kPi / 2 + (200 - 20 - r)), 1e-9);
}

TEST(CrossSectionBottom, Type2WholeSquareOfTheShorterSide) {
    const CrossSection xs = probe::Build({200, 100, 20, kRight, kRight, 2 * (100 * 100 * (1 - kPi / 4) + 2000)});
    ASSERT_EQ(xs.iTypeBottom, 2);
    EXPECT_DOUBLE_EQ(xs.rRadius, 100);
    EXPECT_DOUBLE_EQ(xs.xCenter, 120);
    EXPECT_DOUBLE_EQ(xs.yCenter, -100);
}

// The straight diagonal: girth 2 (k + sqrt(180^2 + 100^2)), angle atan(100/180).
TEST(CrossSectionBottom, Type6StraightDiagonal) {
    CrossSection xs = probe::Build({200, 100, 20, kRight, kRight, 2 * (9000 + 2000)});
    ASSERT_EQ(xs.iTypeBottom, 6);
    EXPECT_EQ(xs.rRadius, -1);
    EXPECT_EQ(xs.xFirst, 200);
    EXPECT_EQ(xs.yFirst, 0);
    EXPECT_NEAR(xs.rActualWatAng, std::atan(100.0 / 180), 1e-15);
    EXPECT_NEAR(xs.rWetSurOneSec, 2 * (20 + std::hypot(180.0, 100.0)), 1e-9);
}

// Right limits: the limit quadrilateral is the whole quadrant, the corner its
// outer bottom corner.
TEST(CrossSectionBottom, Type12WithRightLimitsIsTheBox) {
    const CrossSection xs = probe::Build({200, 100, 20, kRight, kRight, 2 * (18000 + 2000)});
    ASSERT_EQ(xs.iTypeBottom, 12);
    EXPECT_DOUBLE_EQ(xs.xFirst, 200);
    EXPECT_DOUBLE_EQ(xs.yFirst, -100);
    EXPECT_DOUBLE_EQ(xs.rWetSurOneSec, 2 * (100 + 200));
    EXPECT_EQ(xs.rActualWatAng, kRight);
    EXPECT_FALSE(xs.fBuildFailed);
}

// Type 12 with a keel strip puts the corner k further out than X_ip.
TEST(CrossSectionBottom, Type12CornerIsTheIntersectionPointInTheSectionFrame) {
    CrossSection xs = probe::Build({215, 100, 15, 1.3, 1.2, 2 * 1500});
    xs.Bot12Maximum();
    EXPECT_DOUBLE_EQ(xs.xFirst, 15 + xs.X_ip);
    EXPECT_DOUBLE_EQ(xs.yFirst, xs.Y_ip);
    EXPECT_EQ(xs.rActualWatAng, xs.rMaxWatAng);
}

struct TooBigCase {
    double w, d, k, beyond;
    double xF, yF, girth, angle;
};

// Type 13 against hand-worked corners. Half box 200 x 100 = 20000 (k = 0):
// - exactly the box: corner (200, -100), girth 2 (200 + 100);
// - 26000: the triangle beyond w holds 6000 = e 100 / 2, so e = 120 and the
//   corner is (320, -100), girth 2 (320 + hypot(120, 100));
// - 19000 with right limits (X_ip = w): the corner stands below the waterline
//   point, cutting 1000 = 200 o / 2 off the box: o = 10, corner (200, -90).
// With a 20 mm keel strip the quadrant is measured from the keel corner.
TEST(CrossSectionBottom, Type13CornerHoldsTheArea) {
    const TooBigCase cases[] = {
        {200, 100, 0, 20000, 200, -100, 2 * (200 + 100), kRight},
        {200, 100, 0, 26000, 320, -100, 2 * (320 + std::hypot(120.0, 100.0)), kRight},
        {200, 100, 0, 19000, 200, -90, 2 * (90 + std::hypot(200.0, 10.0)), kRight},
        {220, 100, 20, 26000, 340, -100, 2 * (340 + std::hypot(120.0, 100.0)), kRight},
        {220, 100, 20, 19000, 220, -90, 2 * (20 + 90 + std::hypot(200.0, 10.0)), kRight},
    };
    for (const TooBigCase& c : cases) {
        CrossSection xs = probe::Build({c.w, c.d, c.k, kRight, kRight, 2 * (c.beyond + c.d * c.k)});
        xs.iTypeBottom = 13;  // 19000 would be type 11 by the limits; the corner is asked for here
        xs.Bot13TooBig();
        SCOPED_TRACE(c.beyond);
        EXPECT_NEAR(xs.xFirst, c.xF, 1e-9);
        EXPECT_NEAR(xs.yFirst, c.yF, 1e-9);
        EXPECT_NEAR(xs.rWetSurOneSec, c.girth, 1e-9);
        EXPECT_EQ(xs.rActualWatAng, c.angle);
        EXPECT_EQ(xs.rRadius, -1);
        EXPECT_NEAR(probe::EnclosedArea(probe::HalfOutline(xs)), c.beyond + c.d * c.k, 1e-9);
    }
}

// Before: a corner beyond the waterline point ran out past the seam, for metres
// where the draft near an end is a fraction of a millimetre. It stops at the
// seam: 26000 over a half box of 20000 with the seam at 260 gives the corner
// (260, -100), holding 20000 + 60 x 100 / 2 = 23000, all the box can hold.
TEST(CrossSectionBottom, Type13CornerStopsAtTheSeam) {
    struct Case {
        double seam, xF, held;
    } cases[] = {{260, 260, 23000}, {400, 320, 26000}, {150, 200, 20000}};
    for (const Case& c : cases) {
        CrossSection xs = probe::Build({200, 100, 0, kRight, kRight, 2 * 26000.0});
        xs.rSeamHalfWth = c.seam;
        xs.iTypeBottom = 13;
        xs.Bot13TooBig();
        SCOPED_TRACE(c.seam);
        EXPECT_NEAR(xs.xFirst, c.xF, 1e-9);
        EXPECT_EQ(xs.yFirst, -100);
        EXPECT_NEAR(xs.rWetSurOneSec, 2 * (c.xF + std::hypot(c.xF - 200, 100.0)), 1e-9);
        EXPECT_NEAR(probe::EnclosedArea(probe::HalfOutline(xs)), c.held, 1e-9);
    }
}

// Tight limits: the corner moves off the box corner with the slope from the
// intersection point, and the outline still holds the area.
TEST(CrossSectionBottom, Type13InsideTheBoxWithTightLimits) {
    const probe::Geometry s{215, 100, 15, 1.0, 1.0, 2 * (19500 + 1500)};
    const CrossSection xs = probe::Build(s);
    ASSERT_EQ(xs.iTypeBottom, 13);
    EXPECT_LT(xs.xFirst, 215);
    EXPECT_GT(xs.xFirst, 15);
    EXPECT_NEAR(probe::EnclosedArea(probe::HalfOutline(xs)), s.area / 2, 1e-9);
    EXPECT_NEAR(probe::Length(probe::HalfOutline(xs)) * 2, xs.rWetSurOneSec, 1e-9);
}

// Area where the keel lies at the waterline: nothing can hold it; the section
// is left flat and flagged rather than dividing by the draft.
TEST(CrossSectionBottom, Type13WithoutDraftIsFlaggedAndFinite) {
    CrossSection xs = probe::Build({150, 0, 0, kRight, kRight, 500});
    ASSERT_EQ(xs.iTypeBottom, 13);
    EXPECT_TRUE(xs.fBuildFailed);
    EXPECT_TRUE(std::isfinite(xs.xFirst));
    EXPECT_TRUE(std::isfinite(xs.rWetSurOneSec));
    EXPECT_TRUE(std::isfinite(xs.rActualWatAng));
}

// ---- Failures ----

// A builder that cannot find its arc (here: an iso chord of no length, so the
// circles about its ends cannot cross) leaves a corner bottom holding the
// area, with a real angle and girth, flags the section and says so once per
// batch, however many sections fail.
TEST(CrossSectionBottom, FailedBuilderFallsBackToACornerThatHoldsTheArea) {
    platform::RecordingServices svc;
    const CrossSection ref = probe::Build({200, 100, 0, 1.2, 1.3, 2 * 10000});
    const double beyond = ref.rQuadIsoArcArea;
    {
        platform::MessageBatch batch;
        for (int32_t i = 0; i < 3; ++i) {
            CrossSection xs = probe::Build({200, 100, 0, 1.2, 1.3, 2 * beyond});
            ASSERT_EQ(xs.iTypeBottom, 10);
            ASSERT_EQ(xs.iTypeIntersection, 3);
            xs.rQuadChord = 0;
            xs.rActualWatAng = -1;
            xs.rWetSurOneSec = -1;
            xs.Bot10SquareDiagonal();
            EXPECT_TRUE(xs.fBuildFailed);
            EXPECT_EQ(xs.iTypeBottom, 12);
            EXPECT_EQ(xs.rRadius, -1);
            const auto outline = probe::HalfOutline(xs);
            EXPECT_NEAR(probe::EnclosedArea(outline), beyond, 1e-6);
            EXPECT_NEAR(probe::Length(outline) * 2, xs.rWetSurOneSec, 1e-9);
            EXPECT_NEAR(probe::ArrivalAngle(outline), xs.rActualWatAng, 1e-12);
            EXPECT_GT(xs.rActualWatAng, 0);
            EXPECT_LE(xs.rActualWatAng, xs.rMaxWatAng);
            // Below the diagonal, on the side of the intersection point.
            EXPECT_LT(xs.yFirst, -100 + 100 * xs.xFirst / 200);
        }
        EXPECT_TRUE(svc.messages.empty());
    }
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0],
              "bug in Bot10: circle intersections not two: Type 3\r(3 times during this calculation)");
}

// The side-leg case of type 10 adds the parameter listing to its message.
TEST(CrossSectionBottom, FailedIsoArcOnTheSideLegListsTheParameters) {
    platform::RecordingServices svc;
    const CrossSection ref = probe::Build({60, 150, 0, kRight, kRight, 2 * 3000}, 1770);
    ASSERT_EQ(ref.iTypeIntersection, 4);
    CrossSection xs = probe::Build({60, 150, 0, kRight, kRight, 2 * ref.rQuadIsoArcArea}, 1770);
    ASSERT_EQ(xs.iTypeBottom, 10);
    xs.rQuadChord = 0;
    xs.Bot10SquareDiagonal();
    EXPECT_TRUE(xs.fBuildFailed);
    EXPECT_NEAR(probe::EnclosedArea(probe::HalfOutline(xs)), ref.rQuadIsoArcArea, 1e-6);
    ASSERT_EQ(svc.messages.size(), 2u);
    EXPECT_EQ(svc.messages[0], "bug in Bot10: circle intersections not two: Type 4, POINT: 1770");
    EXPECT_EQ(svc.messages[1].rfind("iPoint (mm) 1770\r", 0), 0u);
    EXPECT_NE(svc.messages[1].find("TypeBottom 10\r"), std::string::npos);
}

struct FallbackCase {
    probe::Geometry geometry;
    double beyond;
};

// The fallback corner for areas from almost nothing to almost the limit
// quadrilateral: it holds the area exactly, lies in the quadrant (below the
// diagonal and inside the limit lines when the area is above the diagonal's),
// and its angle and girth are those of its two straight legs.
TEST(CrossSectionBottom, FallbackCornerHoldsAnyAreaUpToTheLimitQuadrilateral) {
    const probe::Geometry shapes[] = {{200, 100, 0, 1.2, 1.3, 0}, {215, 100, 15, kRight, kRight, 0},
                                  {60, 150, 0, 0.9, 1.0, 0},  {350, 60, 0, 1.3, 0.8, 0}};
    for (const probe::Geometry& g : shapes) {
        const double w = g.w - g.k, d = g.d;
        const CrossSection ref = probe::Build({g.w, g.d, g.k, g.keel, g.water, 2 * (w * d / 2 + d * g.k)});
        for (int32_t i = 1; i < 40; ++i) {
            const double beyond = ref.rQuadArea * i / 40.0;
            CrossSection xs = probe::Build({g.w, g.d, g.k, g.keel, g.water, 2 * (beyond + d * g.k)});
            xs.BotCornerFallback();
            SCOPED_TRACE(testing::Message() << w << " x " << d << " beyond " << beyond);
            EXPECT_TRUE(xs.fBuildFailed);
            EXPECT_EQ(xs.iTypeBottom, 12);
            const auto outline = probe::HalfOutline(xs);
            EXPECT_NEAR(probe::EnclosedArea(outline), beyond + d * g.k, 1e-9 * w * d);
            EXPECT_NEAR(probe::Length(outline) * 2, xs.rWetSurOneSec, 1e-9 * (w + d));
            EXPECT_NEAR(probe::ArrivalAngle(outline), xs.rActualWatAng, 1e-12);
            EXPECT_GE(xs.xFirst, g.k - 1e-9);
            EXPECT_LE(xs.xFirst, g.w + 1e-9);
            EXPECT_GE(xs.yFirst, -d - 1e-9);
            EXPECT_LE(xs.yFirst, 1e-9);
            // Above the diagonal's area the corner is a point of the segment from
            // the diagonal's middle to the intersection point.
            if (beyond > w * d / 2) {
                const double mx = g.k + w / 2, my = -d / 2;
                const double ix = g.k + xs.X_ip, iy = xs.Y_ip;
                const double cross = (xs.xFirst - mx) * (iy - my) - (xs.yFirst - my) * (ix - mx);
                EXPECT_NEAR(cross, 0, 1e-9 * w * d);
            }
        }
    }
}

// ---- Invariants over many geometries and areas ----

struct Tally {
    std::map<int32_t, int32_t> byType;
};

constexpr int32_t kArcSamples = 1000;

// Half area within what the type promises: the even types are built from their
// reference shape and differ from the area by up to the classification
// tolerance; the searches meet 1e-4 of the area (types 3, 9) or 0.1 % of the
// segment (types 5, 7); the closed forms are exact. The sampled arc, N equal
// chords of an arc turning phi, misses N segments of chord angle phi / 2N:
// N R^2 (phi / N - sin(phi / N)) / 2.
double Allowance(const CrossSection& xs) {
    const double tol = std::fmax(xs.rArea * 0.0001, 0.0001);
    const double beyond = xs.rArea / 2 - xs.rDraft * xs.rMinHalfKeel;
    const double w = xs.rWatHalfWth - xs.rMinHalfKeel;
    const double segment = std::fabs(beyond - w * xs.rDraft / 2);
    double sampling = 0;
    if (xs.rRadius > 0) {
        const double step = std::fabs(xs.angEnd - xs.angStart) / kArcSamples;
        sampling = kArcSamples * xs.rRadius * xs.rRadius * (step - std::sin(step)) / 2;
    }
    return 1.01 * tol + 0.0011 * segment + 1.01 * sampling + 1e-9 * xs.rArea;
}

void CheckBuilt(const CrossSection& xs, Tally& tally) {
    const int32_t t = xs.iTypeBottom;
    tally.byType[t]++;
    SCOPED_TRACE(testing::Message() << "type " << t << " w " << xs.rWatHalfWth << " d " << xs.rDraft << " k "
                                    << xs.rMinHalfKeel << " keel " << xs.rMaxKeelAng << " water "
                                    << xs.rMaxWatAng << " area " << xs.rArea);
    EXPECT_FALSE(xs.fBuildFailed);
    const auto outline = probe::HalfOutline(xs, kArcSamples);
    EXPECT_NEAR(probe::EnclosedArea(outline), xs.rArea / 2, Allowance(xs));
    const double girth = 2 * probe::Length(outline);
    EXPECT_NEAR(xs.rWetSurOneSec, girth, 1e-6 * girth + 1e-9);
    // A type-13 side leaning out from a corner beyond the waterline point keeps the
    // vertical as its waterline angle, which the side shapes start from.
    if (t == 13 && xs.xFirst > xs.rWatHalfWth) {
        EXPECT_EQ(xs.rActualWatAng, kRight);
    } else {
        // Pieces shorter than the rounding of the arc's end (a few hundred units
        // of the last place of its radius) carry no direction.
        const double gap = 1e-13 * (std::fabs(xs.rRadius) + xs.rWatHalfWth + xs.rDraft);
        // The last chord of a sampled arc turns half a step short of the tangent.
        const double halfStep = xs.rRadius > 0 ? std::fabs(xs.angEnd - xs.angStart) / kArcSamples / 2 : 0;
        EXPECT_NEAR(xs.rActualWatAng, probe::ArrivalAngle(outline, gap), 1.01 * halfStep + 1e-6);
    }
    EXPECT_GE(xs.rActualWatAng, 0);
    EXPECT_LE(xs.rActualWatAng, kRight + 1e-4);
    // Stays in the quadrant (type 13 may reach outboard of the waterline point).
    const double scale = 1e-7 * (xs.rWatHalfWth + xs.rDraft);
    for (const probe::Pt& p : outline) {
        ASSERT_GE(p.x, -scale);
        if (t != 13) {
            ASSERT_LE(p.x, xs.rWatHalfWth + scale);
        }
        ASSERT_GE(p.y, -xs.rDraft - scale);
        ASSERT_LE(p.y, scale);
    }
    if (t >= 1 && t <= 11 && t != 6) {
        // The arc joins its neighbours: the concave one ends on the waterline and
        // on the keel strip's side, the convex one at or beyond the keel corner and
        // at or below the waterline point.
        const probe::Pt a = probe::ArcPoint(xs, xs.angStart);
        const probe::Pt b = probe::ArcPoint(xs, xs.angEnd);
        if (t <= 5) {
            EXPECT_NEAR(a.y, 0, 1e-6 * xs.rDraft);
            EXPECT_NEAR(b.x, xs.rMinHalfKeel, 1e-6 * xs.rWatHalfWth + 1e-9);
        }
        if (t > 5) {
            EXPECT_GE(a.x, xs.rMinHalfKeel - scale);
            EXPECT_LE(b.x, xs.rWatHalfWth + scale);
        }
    }
}

TEST(CrossSectionBottom, BuiltBottomHoldsTheAreaOverManySections) {
    platform::RecordingServices svc;
    Tally tally;
    for (const probe::Geometry& g : probe::Geometries()) {
        const double w = g.w - g.k, d = g.d;
        // A first build gives the reference areas; then areas across the bands
        // and exactly on each reference area.
        const CrossSection ref = probe::Build({g.w, g.d, g.k, g.keel, g.water, 2 * (w * d / 2 + d * g.k)});
        std::vector<double> beyonds;
        for (int32_t i = 1; i <= 50; ++i) beyonds.push_back(w * d * 1.3 * i / 50.0);
        const double s = std::fmin(w, d);
        beyonds.push_back(s * s * 0.21460183660255172);
        const double theta = std::atan(s / std::fmax(w, d));
        const double radius = std::hypot(w, d) / (2 * std::sin(theta));
        beyonds.push_back(w * d / 2 - radius * radius * (2 * theta - std::sin(2 * theta)) / 2);
        beyonds.push_back(w * d / 2);
        beyonds.push_back(ref.rQuadDiaArcArea);
        beyonds.push_back(ref.rQuadIsoArcArea);
        beyonds.push_back(ref.rQuadArea);
        beyonds.push_back((ref.rQuadDiaArcArea + ref.rQuadIsoArcArea) / 2);
        beyonds.push_back((ref.rQuadIsoArcArea + ref.rQuadArea) / 2);
        beyonds.push_back(ref.rQuadArea * 0.99999);
        for (double beyond : beyonds) {
            const CrossSection xs = probe::Build({g.w, g.d, g.k, g.keel, g.water, 2 * (beyond + d * g.k)});
            CheckBuilt(xs, tally);
        }
    }
    // Every bottom type from 1 to 13 was built somewhere in the sweep.
    for (int32_t t = 1; t <= 13; ++t) EXPECT_GT(tally.byType[t], 0) << "type " << t;
    EXPECT_TRUE(svc.messages.empty()) << svc.messages.front();
}

// ---- Invariants over every station of whole designs ----

// Whole designs need the application state of a fresh design.
class CrossSectionBottomDesigns : public FreshDesign {};

TEST_F(CrossSectionBottomDesigns, EveryStationHoldsItsAreaAndTracesItsOutline) {
    for (const probe::DesignCase& c : probe::Designs()) {
        SCOPED_TRACE(c.name);
        platform::RecordingServices svc;
        App::Get().Open();
        Kayak& k = *App::Get().Oskra;
        probe::Shape(k, c);
        k.XG->UpdateAllXS();
        Tally tally;
        int32_t withArea = 0;
        for (const CrossSection& station : k.XG->axXS) {
            // The group blends the end stations' waterline angles; each bottom's
            // own angle is checked here.
            CrossSection xs(k, station.iPoint);
            xs.UpdateProperties();
            SCOPED_TRACE(testing::Message() << "station " << xs.iPoint);
            ASSERT_TRUE(std::isfinite(xs.rActualWatAng));
            ASSERT_GE(xs.rWetSurOneSec, 0);
            for (int32_t j = 0; j <= 50; ++j) {
                ASSERT_TRUE(std::isfinite(xs.rHullY_X(xs.rWatHalfWth * j / 50.0)));
                ASSERT_TRUE(std::isfinite(xs.rHullX_Y(-xs.rDraft * j / 50.0)));
            }
            if (xs.iTypeBottom < 1) continue;
            ++withArea;
            CheckBuilt(xs, tally);
        }
        EXPECT_GT(withArea, 400);
        EXPECT_TRUE(svc.messages.empty()) << svc.messages.front();
        // The stations span several bottom types (a fillet to the corner bottom).
        EXPECT_GE(tally.byType.size(), 4u);
    }
}

// A slide search that meets no tolerance in its 20 tries says so once, naming
// the station in millimetres. Along the keel limit the section still gets the
// arc on the last try's slide point, every field written; along the water
// limit it gets the corner bottom that holds the area instead.
TEST_F(CrossSectionBottomDesigns, ASlideSearchThatDoesNotConvergeSaysSoOnce) {
    for (const probe::SlideFailureCase& c : probe::SlideFailures()) {
        SCOPED_TRACE(c.name);
        platform::RecordingServices svc;
        App::Get().Open();
        Kayak& k = *App::Get().Oskra;
        probe::Shape(k, c);
        // The order rules keep the design as set: no narrowed waterline, no
        // lowered rocker exponent, the entry where it was put.
        if (c.waterline != 0) {
            EXPECT_EQ(k.BV->iMaxWL_Wth, c.waterline);
        }
        EXPECT_EQ(k.SV->iRb, c.rockerBow);
        if (c.enter != 0) {
            EXPECT_EQ(k.iEnter, c.enter);
        }
        svc.messages.clear();
        k.XG->UpdateAllXS();
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0], c.sectionMessage);

        // The station on its own, without the group's blend of the end angles.
        svc.messages.clear();
        CrossSection xs(k, k.XG->axXS[static_cast<size_t>(c.station)].iPoint);
        xs.UpdateProperties();
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0], c.sectionMessage);
        EXPECT_EQ(xs.iTypeIntersection, c.keelLine ? 3 : 4);
        const auto outline = probe::HalfOutline(xs);
        EXPECT_TRUE(std::isfinite(xs.rActualWatAng));
        if (c.keelLine) {
            EXPECT_EQ(xs.iTypeBottom, 9);
            EXPECT_FALSE(xs.fBuildFailed);
            EXPECT_GT(xs.rRadius, 0);
            // From a slide point between the keel corner and the iso point to the
            // waterline point. The radius is some 1.6e10 mm, so the last place of
            // an angle or of the centre moves the arc's ends by up to a few 1e-4
            // mm: so much for the ends and the girth.
            const probe::Pt start = probe::ArcPoint(xs, xs.angStart);
            const probe::Pt end = probe::ArcPoint(xs, xs.angEnd);
            EXPECT_GT(start.x, xs.rMinHalfKeel);
            EXPECT_LT(start.x, xs.rMinHalfKeel + xs.X_sp);
            EXPECT_NEAR(end.x, xs.rWatHalfWth, 1e-3);
            EXPECT_NEAR(end.y, 0, 1e-3);
            EXPECT_NEAR(probe::Length(outline) * 2, xs.rWetSurOneSec, 2e-3);
            EXPECT_GE(xs.rActualWatAng, 0);
        } else {
            EXPECT_EQ(xs.iTypeBottom, 12);
            EXPECT_TRUE(xs.fBuildFailed);
            EXPECT_NEAR(probe::Length(outline) * 2, xs.rWetSurOneSec, 1e-9 * xs.rWetSurOneSec);
            EXPECT_NEAR(probe::EnclosedArea(outline), xs.rArea / 2, 1e-9 * xs.rArea + 1e-12);
            EXPECT_NEAR(probe::ArrivalAngle(outline), xs.rActualWatAng, 1e-9);
        }
    }
}

}  // namespace
