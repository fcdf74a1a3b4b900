#pragma once
// Test support for the section's bottom: sections made from given defining
// values (without the design's curves), and a second, independent reading of a
// built bottom as a finely sampled half outline from the keel point (0, -D) to
// the waterline point (w, 0), with its area and length.
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/design/UpToDateManager.h"
#include "model/curves/Birdview.h"
#include "model/sections/CrossSection.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/curves/Sideview.h"
#include "model/group/XsecGroup.h"

namespace probe {

constexpr double kRight = 1.570796326794897;
constexpr double kPi = 3.141592653589793;

struct Pt {
    double x, y;
};

struct Geometry {
    double w;      // waterline half-width
    double d;      // draft
    double k;      // keel half-width
    double keel;   // keel angle limit, from the vertical
    double water;  // waterline angle limit, from the horizontal
    double area;   // whole section
};

// The steps of the update after the curves have been read.
inline CrossSection Build(const Geometry& s, int32_t station = 1230) {
    CrossSection xs(station);
    xs.rWatHalfWth = s.w;
    xs.rSeamHalfWth = s.w + 1000;  // far outside: no bottom reaches it
    xs.rDraft = s.d;
    xs.rMinHalfKeel = s.k;
    xs.rMaxKeelAng = s.keel;
    xs.rMaxWatAng = s.water;
    xs.rArea = s.area;
    xs.rActualWatAng = -1;
    xs.rWetSurOneSec = -1;
    xs.GetIntersectionPoint();
    xs.UnderwaterQuadAssignBasicProperties();
    xs.DetermineBottomType();
    xs.BuildBottom();
    return xs;
}

inline Pt ArcPoint(const CrossSection& xs, double angle) {
    return {xs.xCenter + xs.rRadius * std::cos(angle), xs.yCenter + xs.rRadius * std::sin(angle)};
}

// The half outline as the stored fields describe it: the flat keel, then by
// type a vertical run, an arc (sampled with `samples` chords), straight runs or
// one corner, ending at the waterline point.
inline std::vector<Pt> HalfOutline(const CrossSection& xs, int32_t samples = 20000) {
    const double d = xs.rDraft, w = xs.rWatHalfWth, k = xs.rMinHalfKeel;
    const int32_t t = xs.iTypeBottom;
    std::vector<Pt> p{{0, -d}, {k, -d}};
    if (t == -1) {
        p.push_back({k, 0});
    } else if (t >= 1 && t <= 5) {
        // Concave: the keel-side end is at angEnd.
        for (int32_t i = 0; i <= samples; ++i)
            p.push_back(ArcPoint(xs, xs.angEnd + (xs.angStart - xs.angEnd) * i / samples));
    } else if (t >= 7 && t <= 11) {
        for (int32_t i = 0; i <= samples; ++i)
            p.push_back(ArcPoint(xs, xs.angStart + (xs.angEnd - xs.angStart) * i / samples));
    } else if (t == 12 || t == 13) {
        p.push_back({xs.xFirst, xs.yFirst});
    }
    p.push_back({w, 0});
    return p;
}

// Area between the centreline, the waterline and the outline (shoelace over the
// outline closed through (0, 0)).
inline double EnclosedArea(const std::vector<Pt>& outline) {
    std::vector<Pt> ring = outline;
    ring.push_back({0, 0});
    double twice = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Pt& a = ring[i];
        const Pt& b = ring[(i + 1) % ring.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

inline double Length(const std::vector<Pt>& outline) {
    double sum = 0;
    for (size_t i = 1; i < outline.size(); ++i)
        sum += std::hypot(outline[i].x - outline[i - 1].x, outline[i].y - outline[i - 1].y);
    return sum;
}

// Direction from the horizontal in which the outline arrives at the waterline
// point: its last piece longer than `gap`, which should exceed the rounding of
// the arc's end (a few units of the last place of its radius).
inline double ArrivalAngle(const std::vector<Pt>& outline, double gap = 1e-6) {
    for (size_t i = outline.size() - 1; i > 0; --i) {
        const double dx = outline[i].x - outline[i - 1].x;
        const double dy = outline[i].y - outline[i - 1].y;
        if (std::hypot(dx, dy) > gap) return std::atan2(dy, dx);
    }
    return 0;
}

// Geometries to sweep: narrow and deep, square, wide and shallow, with and
// without a keel strip, under right and tighter angle limits.
inline std::vector<Geometry> Geometries() {
    std::vector<Geometry> out;
    const double shapes[][3] = {{20, 10, 0},    {10, 10, 0},   {200, 100, 20}, {60, 150, 0},
                                {270, 150, 0},  {350, 60, 0},  {120, 120, 15}, {40, 160, 10},
                                {450, 35, 30},  {5, 80, 0},    {300, 2, 0},    {180, 90, 0}};
    const double keels[] = {kRight, 1.2, 0.9, 0.5};
    const double waters[] = {kRight, 1.3, 1.0, 0.6};
    for (const auto& s : shapes)
        for (double keel : keels)
            for (double water : waters) out.push_back({s[0] + s[2], s[1], s[2], keel, water, 0});
    return out;
}

struct DesignCase {
    const char* name;
    int32_t len, maxWaterline, maxSeam, maxArea, draft, keelHalf;
    double keelLimit, waterLimit;
    int32_t sideConstraint;
};

// The generic design, a narrow fast hull and a wide flat canoe with a keel
// strip, each under the default right limits and under tight ones with the
// side constraint on.
inline std::vector<DesignCase> Designs() {
    return {
        {"generic", 0, 0, 0, 0, 0, 0, 1.5707963267948, 1.5707963267948, 0},
        {"generic, tight limits", 0, 0, 0, 0, 0, 0, 1.1, 1.2, 1},
        {"narrow fast", 5800, 420, 460, 36000, 120, 0, 1.5707963267948, 1.5707963267948, 0},
        {"narrow fast, tight limits", 5800, 420, 460, 36000, 120, 0, 1.0, 1.3, 1},
        {"wide flat canoe", 4800, 860, 900, 70000, 110, 20, 1.5707963267948, 1.5707963267948, 0},
        {"wide flat canoe, tight limits", 4800, 860, 900, 70000, 110, 20, 1.35, 1.1, 1},
    };
}

// Shapes the current design as the case says and marks its sections stale.
inline void Shape(Kayak& k, const DesignCase& c) {
    if (c.len > 0) {
        k.iLen = c.len;
        k.iLeave = c.len - 50;
        k.BV->iMaxWL_Wth = c.maxWaterline;
        k.BV->iMaxSeamWth = c.maxSeam;
        k.CA->iMaxArea = c.maxArea;
        k.SV->iDft = c.draft;
        k.BV->iMinKeelHalf = c.keelHalf;
        k.RedundantUpdate();  // the profile drops deck points beyond its own length
        k.LocationConsistant();
    }
    k.XG->rMaxKeelAng = c.keelLimit;
    k.XG->rMaxWatAng = c.waterLimit;
    k.XG->iSideConstraint = c.sideConstraint;
    k.XG->iAddAngSide = c.sideConstraint ? 3 : 0;
    k.UM->MarkStale(DesignResult::dimXG);
    k.UM->MarkStale(DesignResult::allXS);
}

// Generic designs with a bow whose first stations lie micrometres deep under a
// wide waterline, or micrometres wide over a deep keel. Under the default right
// limits the slide arcs' chord angles there are a few 1e-8 rad, where the
// segment area R^2 (2a - sin 2a) / 2, formed directly as the stored areas were,
// is rounding noise about as large as the segment: the type-9 slide search
// meets no tolerance in its 20 tries. 0 keeps the generic design's value.
struct SlideFailureCase {
    const char* name;
    int32_t enter, bowSeamHeight, draft, waterline, seam, maxArea;
    int32_t seamBow, rockerBow, waterlineBow, areaBow;  // crosswise exponents, hundredths
    int32_t station;                           // index of the one station that fails
    bool keelLine;                             // intersection type 3: the slide runs along the keel limit
    const char* sectionMessage;
    const char* groupMessage;  // null: the group's builder is never asked for a type-9 bottom there
};

inline std::vector<SlideFailureCase> SlideFailures() {
    return {
        {"shallow under a wide waterline", 0, 0, 0, 930, 980, 36000, 500, 7, 500, 9, 28, true,
         "Not converging properly Bot09 TYPE 3  280", "Not converging properly Bottom9 TYPE 3  28"},
        {"narrow over a deep keel", 10, 600, 500, 0, 0, 53000, 0, 500, 9, 11, 5, false,
         "Not converging properly Bot9 Type 4  50", nullptr},
    };
}

inline void Shape(Kayak& k, const SlideFailureCase& c) {
    const auto set = [](int32_t& field, int32_t value) {
        if (value != 0) field = value;
    };
    set(k.iEnter, c.enter);
    set(k.SV->iSeamHtBow, c.bowSeamHeight);
    set(k.SV->iDft, c.draft);
    set(k.BV->iMaxWL_Wth, c.waterline);
    set(k.BV->iMaxSeamWth, c.seam);
    set(k.CA->iMaxArea, c.maxArea);
    set(k.BV->iPb, c.seamBow);
    set(k.SV->iRb, c.rockerBow);
    set(k.BV->iWb, c.waterlineBow);
    set(k.CA->iAb, c.areaBow);
    // The rules the windows apply after a change, the waterline inside the seam
    // among them (they compute the sections once on the way).
    k.RedundantUpdate();
    k.UM->MarkStale(DesignResult::seamWaterOverlap);
    k.UM->MarkStale(DesignResult::dimXG);
    k.UM->MarkStale(DesignResult::allXS);
    k.ApplyOrderRules();
    k.UM->MarkStale(DesignResult::allXS);
}

}  // namespace probe
