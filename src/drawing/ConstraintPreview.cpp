/*
 * Turns a section's dimensions and limit angles into a list of drawing steps, then paints that
 * list under the section's own outline. GetIntersectionPoint gives the corner that
 * UnavailableSteps builds its zones around, and DrawLocationXS passes the steps to DrawUnavailable
 * before it strokes hull, side and deck. The steps hold plain data, so they can be computed
 * without a canvas. The station functions work apart from this: UpperLowerLocation finds the
 * limits, and OpeningStation and ClickStation keep a station within them.
 */
#include "drawing/ConstraintPreview.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "drawing/cnIsotropic.h"
#include "model/curves/GeneralMethods.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"

namespace ConstraintPreview {

// Equating the two lines gives u = (d - D*t) / (c - t). With both angles 60, d = 100, w = 150 and
// k = 50: D = 100, c = 0.577 and t = 1.732, so u = 63.4 and the point is (-113.4, -63.4).
Point GetIntersectionPoint(const CrossSection& s, int32_t watDegrees, int32_t keelDegrees, double watRadians,
                           double keelRadians) {
    const double d = s.rDraft;
    const double w = s.rWatHalfWth;
    const double k = s.rMinHalfKeel;
    const double D = w - k;
    // Keel line y = -d + u*c, water line y = -(D - u)*t, u outward from the keel corner.
    const double c = std::tan(kRightAngle - keelRadians);
    const double t = std::tan(watRadians);
    Point p;
    // The right angles are picked by whole degrees because the tangent of 90 degrees is no usable
    // slope. A water angle of 90 is a vertical line at -w, and a keel angle of 90 is a flat line
    // at -d.
    if (watDegrees == 90 && keelDegrees == 90) {
        p = {-w, -d};
    } else if (watDegrees == 90) {
        p = {-w, -d + D * c};
    } else if (keelDegrees == 90) {
        // On the flat keel line the water line has moved inward by d * tan(90 - angle): 57.7 for a
        // draft of 100 at 60 degrees.
        p = {-w + d * std::tan(kRightAngle - watRadians), -d};
    } else {
        // Within the fields' 60..90 degrees c - t stays below -1.15; the guard
        // only keeps a design value from elsewhere from dividing by zero.
        const double denominator = c - t;
        const double u = std::fabs(denominator) < 1e-12 ? 0.0 : (d - D * t) / denominator;
        p = {-(k + u), -d + u * c};
    }
    // Input that yields an infinity or a NaN falls back to the corner of the full rectangle, so
    // the steps still get real numbers.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) p = {-w, -d};
    return p;
}

double SideSlope(const CrossSection& s) { return std::atan2(s.rSeamHalfWth - s.rWatHalfWth, s.rSeamHt); }

// Without a precision, to_chars writes the shortest text that reads back as the same double, and
// 32 characters hold the longest one. It adds no terminating zero, so the string is built up to
// r.ptr.
std::string CornerText(double mm) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, mm);
    return std::string(buffer, r.ptr);
}

namespace {

// The gap of 1e-9 radians limits the tangent of a positive slope below this to about 1e9.
constexpr double kHorizontal = 1.5707963267948966 - 1e-9;

ZoneStep polygon(Ink ink, std::vector<std::string> corners) {
    ZoneStep step;
    step.kind = ZoneStep::Kind::Polygon;
    step.ink = ink;
    step.corners = std::move(corners);
    return step;
}

ZoneStep line(Ink ink, double x1, double y1, double x2, double y2) {
    ZoneStep step;
    step.kind = ZoneStep::Kind::Line;
    step.ink = ink;
    step.x1 = x1;
    step.y1 = y1;
    step.x2 = x2;
    step.y2 = y2;
    return step;
}

ZoneStep disc(double x, double y) {
    ZoneStep step;
    step.kind = ZoneStep::Kind::Disc;
    step.ink = Ink::Red;
    step.x1 = x;
    step.y1 = y;
    return step;
}

}  // namespace

// Later steps paint over earlier ones, so each disc comes after the zones that meet at its point.
// The corners of a polygon are x, y pairs in order round its edge.
std::vector<ZoneStep> UnavailableSteps(const CrossSection& s, Point ip, bool sideConstraint, int32_t addDegrees) {
    const double d = s.rDraft;
    const double w = s.rWatHalfWth;
    const double k = s.rMinHalfKeel;
    const auto n = [](double v) { return CornerText(v); };
    // ip lies in the left half, so X is normally negative and mX is its mirror on the right.
    const std::string X = n(ip.x), Y = n(ip.y), mX = n(-ip.x);
    std::vector<ZoneStep> steps;
    steps.push_back(polygon(Ink::WatAng, {"L", "0", n(-w), "0", X, Y, "L", Y}));
    steps.push_back(polygon(Ink::KeelAng, {X, Y, n(-k), n(-d), n(-k), "B", X, "B"}));
    steps.push_back(polygon(Ink::GhostWhite, {"L", Y, X, Y, X, "B", "L", "B"}));
    if (!sideConstraint) {
        steps.push_back(polygon(Ink::WatAng, {"R", "0", n(w), "0", mX, Y, "R", Y}));
        steps.push_back(polygon(Ink::KeelAng, {mX, Y, n(k), n(-d), n(k), "B", mX, "B"}));
        steps.push_back(polygon(Ink::GhostWhite, {"R", Y, mX, Y, mX, "B", "R", "B"}));
        steps.push_back(disc(-ip.x, ip.y));
    }
    steps.push_back(disc(ip.x, ip.y));
    if (sideConstraint) {
        const double sw = s.rSeamHalfWth;
        const double sh = s.rSeamHt;
        const double side = SideSlope(s);
        const double turned = side + addDegrees * kDegToRad;
        steps.push_back(line(Ink::GhostGray, -sw, sh, sw, sh));
        steps.push_back(line(Ink::AddAng, sw, sh, w, 0.0));
        // A line turned to the horizontal or beyond never reaches the draft;
        // the margin keeps the tangent of a slope a hair short of it finite and
        // small enough for the canvas.
        if (turned < kHorizontal) {
            // The side line runs on below the waterline point, inward by d * tan(turned) at the
            // draft. With w = 200, d = 100 and a slope of 45 degrees it ends at x = 100.
            const double xb = w - d * std::tan(turned);
            steps.push_back(polygon(Ink::AddAng, {n(w), "0", "R", "0", "R", n(-d), n(xb), n(-d)}));
        }
        steps.push_back(polygon(Ink::GhostWhite, {"0", n(-d), "R", n(-d), "R", "B", "0", "B"}));
        // With an added angle, the unturned side line is also drawn down to the draft, over the
        // filled zone, so both slopes can be compared. Without one the two would coincide.
        if (addDegrees != 0 && side < kHorizontal) {
            steps.push_back(line(Ink::GhostWhite, w, 0.0, w - d * std::tan(side), -d));
            steps.push_back(disc(w, 0.0));
        }
    }
    return steps;
}

void DrawUnavailable(cnIsotropic& canvas, const std::vector<ZoneStep>& steps, const Inks& inks) {
    const auto colourOf = [&](Ink ink) {
        switch (ink) {
            case Ink::WatAng: return inks.watAng;
            case Ink::KeelAng: return inks.keelAng;
            case Ink::AddAng: return inks.addAng;
            case Ink::GhostWhite: return inks.ghostWhite;
            case Ink::GhostGray: return inks.ghostGray;
            // Red has no entry in Inks; it leaves the switch for the fixed red below, which also
            // serves a value outside the enum.
            case Ink::Red: break;
        }
        return platform::Color::RGB(255, 0, 0);
    };
    for (const ZoneStep& step : steps) {
        const platform::Color colour = colourOf(step.ink);
        switch (step.kind) {
            case ZoneStep::Kind::Polygon: {
                // A polygon step must hold exactly the eight texts that UnavailableSteps gives it,
                // as the indexes are not checked.
                const auto& c = step.corners;
                canvas.DrawFill4VertexPolyEdge(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], colour);
                break;
            }
            case ZoneStep::Kind::Line:
                canvas.Graphics().SetColor(colour);
                canvas.DrawRealLine(step.x1, step.y1, step.x2, step.y2);
                break;
            case ZoneStep::Kind::Disc:
                canvas.Graphics().SetColor(colour);
                canvas.DrawFillCircleCenterRadius(step.x1, step.y1, 3.0);
                break;
        }
    }
}

void DrawLittleRedCornerSquares(cnIsotropic& canvas, int32_t canvasWidth, platform::Color areaTooBig) {
    platform::Graphics& g = canvas.Graphics();
    g.SetColor(areaTooBig);
    g.FillRect(0, 0, 15, 15);
    g.FillRect(canvasWidth - 15, 0, 15, 15);
    g.SetColor(platform::Color::RGB(255, 255, 255));
}

void DrawLocationXS(cnIsotropic& canvas, const XsecGroup& group, int32_t station, const std::vector<ZoneStep>& steps,
                    const PreviewColours& colours) {
    GeneralMethods::ClearCanvas(canvas.Graphics());
    canvas.WhiteBackground();
    canvas.DrawWaterRect(colours.water);
    DrawUnavailable(canvas, steps, colours.inks);
    // A station outside the group still gets the background, water and zones, but no outline.
    if (station < 0 || station >= static_cast<int32_t>(group.axXS.size())) return;
    const CrossSection& s = group.axXS[static_cast<size_t>(station)];
    const bool tooBig = s.iTypeBottom == 13;
    canvas.Graphics().SetColor(tooBig ? colours.areaTooBig : colours.outline);
    // Hull, side and deck all pass through the one array canvas.TRA, so each must be stroked
    // before the next is provided.
    s.ProvideHullDrawArray(canvas.TRA);
    canvas.DrawTRA_AndMirror();
    switch (group.iSideType) {
        case 0: s.ProvideSideArrayHollow(canvas.TRA); break;
        case 1: s.ProvideSideArrayStraight(canvas.TRA); break;
        case 3: s.ProvideSideArraySponson(canvas.TRA); break;
        default: s.ProvideSideArrayBezier(canvas.TRA); break;  // 2, and 4 drawn as 2
    }
    canvas.DrawTRA_AndMirror();
    switch (group.iDeckType) {
        case 1: s.ProvideDeckArrayArch(canvas.TRA); break;
        case 2: s.ProvideDeckArrayBezier(canvas.TRA); break;
        default: s.ProvideDeckArrayEllipse(canvas.TRA); break;
    }
    canvas.DrawTRA_AndMirror();
    if (tooBig) DrawLittleRedCornerSquares(canvas, canvas.Graphics().Width(), colours.areaTooBig);
}

// Adding 2 before halving leaves about 1 mm beyond the seam on each side: a width of 2000 gives
// -1001 to 1001.
Extents PreviewExtents(int32_t maxSeamWidth, int32_t seamHtBow, int32_t seamHtStern, int32_t draft) {
    const int32_t half = (maxSeamWidth + 2) / 2;
    return {-half, half, -draft - 10, std::max(seamHtBow, seamHtStern)};
}

Extents StripExtents(bool profile, int32_t length, int32_t draft, int32_t highestDeck, int32_t maxSeamWidth) {
    if (profile) return {-10, length + 10, -draft - 10, highestDeck + 10};
    const int32_t half = (maxSeamWidth + 10) / 2;
    return {-10, length + 10, -half, half};
}

namespace {

// A station without a section counts as area 0, so for a threshold of 0 or more the bisection
// treats it as too small.
double areaAt(const XsecGroup& group, int32_t station) {
    if (station < 0 || station >= static_cast<int32_t>(group.axXS.size())) return 0.0;
    return group.axXS[static_cast<size_t>(station)].rArea;
}

}  // namespace

// Locations come in mm and are divided by 10 to give station numbers. If areas first exceed the
// threshold at station 60, with enter 0 and locMaxArea 2000, the bow probes are 100, 50, 75, 62,
// 56, 59 and 60. The bracket is then 59 to 60, and the limit is 59.
StationLimits UpperLowerLocation(const XsecGroup& group, int32_t enter, int32_t locMaxArea, int32_t leave) {
    const double threshold = group.iAreaTooSmallForAng;
    StationLimits limits;
    int32_t lo = enter / 10, hi = locMaxArea / 10, count = 0;
    do {
        ++count;
        const int32_t mid = (lo + hi) / 2;
        if (threshold < areaAt(group, mid))
            hi = mid;
        else
            lo = mid;
    } while (count != 10 && hi - lo >= 3);
    // The lower end is taken, so the bow limit is a station whose area was not above the
    // threshold, or the untested entry.
    limits.bowLimitCM = lo;
    lo = locMaxArea / 10;
    hi = leave / 10;
    count = 0;
    do {
        ++count;
        const int32_t mid = (lo + hi) / 2;
        if (threshold < areaAt(group, mid))
            lo = mid;
        else
            hi = mid;
    } while (count != 10 && hi - lo >= 3);
    // The stern search is the mirror image: the large areas lie at the lower end, so the outer end
    // is hi.
    limits.sternLimitCM = hi;
    return limits;
}

// With limits 59 and 400, a location of 300 mm is station 30 and opens at 60. A location exactly
// on a limit stays there.
int32_t OpeningStation(int32_t locationMM, StationLimits limits) {
    int32_t station = locationMM / 10;
    if (station < limits.bowLimitCM) station = limits.bowLimitCM + 1;
    if (station > limits.sternLimitCM) station = limits.sternLimitCM - 1;
    return station;
}

int32_t ClickStation(double x, int32_t length, StationLimits limits) {
    int32_t m = platform::RoundToInt32(x);
    // The clamp leaves room for adding 5 and for the multiplication without overflow.
    m = std::clamp(m, -1000000000, 1000000000);
    m = ((m + 5) / 10) * 10;  // the nearest 10 mm, a half upward
    if (m < 0) m = 0;
    if (length < m) m = length;
    // The hull length need not be a multiple of 10, so the comparison keeps the fraction: 5187 mm
    // counts as 518.7 and is moved back to a stern limit of 518. The final division then gives a
    // whole station.
    if (m * 0.1 < limits.bowLimitCM) m = limits.bowLimitCM * 10;
    if (limits.sternLimitCM < m * 0.1) m = limits.sternLimitCM * 10;
    return m / 10;
}

}  // namespace ConstraintPreview
