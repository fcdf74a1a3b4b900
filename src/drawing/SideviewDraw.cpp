// Profile seam line and keel line. The keel line is built from the same straight
// runs, rocker quadrants and Bezier end profiles as the draft evaluator, so the
// drawing and rDraftAtPoint coincide.
#include <algorithm>
#include <cmath>
#include <functional>

#include "drawing/SideviewDraw.h"

#include "drawing/PixelRule.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/PlainCanvas.h"
#include "drawing/QuadrantSteps.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/MathMethods.h"
#include "model/curves/Sideview.h"
#include "platform/Graphics.h"

namespace {
using namespace QuadrantSteps;

const platform::Color kBlack = platform::Color::RGB(0, 0, 0);
constexpr double kRightAngle = 1.570796326794897;
constexpr double kAngleGuard = 0.0001;
constexpr double kArmFactor = 0.4;
constexpr int32_t kProfileSteps = 33;
constexpr int32_t kSlowStep = 10;  // mm

using Segment = std::function<void(double x1, double h1, double x2, double h2)>;

// ---- Seam line ----

// A seam point as the plain canvas rounds it: the end's seam height and the drop below it.
struct SeamPoint {
    double x;
    double endHeight;
    double drop;
};

void walkSeam(const Sideview& v, const std::function<void(const SeamPoint&, const SeamPoint&)>& segment) {
    const double ls = v.iLocSeamHtLow;
    // Each quadrant starts 1 mm below its end's seam height.
    SeamPoint previous{0.0, static_cast<double>(v.iSeamHtBow), 1.0};
    for (int32_t i = 1; i <= kSteps; ++i) {
        const double t = i * kStep;
        const SeamPoint p{ls - ls * rCosRadianExp(t, v.iSmb), static_cast<double>(v.iSeamHtBow),
                          (v.iSeamHtBow - v.iSeamHtLow) * rSinRadianExp(t, v.iSb)};
        segment(previous, p);
        previous = p;
    }
    previous = {static_cast<double>(v.iLen), static_cast<double>(v.iSeamHtStern), 1.0};
    for (int32_t i = 1; i <= kSteps; ++i) {
        const double t = i * kStep;
        const SeamPoint p{ls + (v.iLen - ls) * rCosRadianExp(t, v.iSms), static_cast<double>(v.iSeamHtStern),
                          (v.iSeamHtStern - v.iSeamHtLow) * rSinRadianExp(t, v.iSs)};
        segment(previous, p);
        previous = p;
    }
}

// ---- Keel line ----

// Angle below the horizontal of a straight run dropping `depth` over `length`.
// The draft evaluator's rule: a run of no length (the lowest point at the entry
// or the exit) is vertical, and one that neither drops nor runs is level, so a
// zero draft or a lowest point at an end never gives 0/0.
double runAngle(double depth, double length) {
    constexpr double kVertical = 1.5707963267948966;
    if (length == 0.0) return depth > 0.0 ? kVertical : (depth < 0.0 ? -kVertical : 0.0);
    return std::atan(depth / length);
}

// The handle of an end profile: 0.4 of the run's line up to the tip's vertical or
// the seam height, whichever is nearer, never more than the seam height; a
// cosine or sine within 0.0001 of 0 is replaced by 0.0001.
double profileArm(double overhang, double seamHeight, double angle) {
    const double h = std::abs(angle - kRightAngle) < kAngleGuard ? overhang / kAngleGuard : overhang / std::cos(angle);
    const double v = std::abs(angle) < kAngleGuard ? seamHeight / kAngleGuard : seamHeight / std::sin(angle);
    double j = v < h ? v : h;
    if (seamHeight < j) j = seamHeight;
    return kArmFactor * j;
}

struct Point {
    double x, h;
};

// 34 segments through B(k / 33), starting at P0 so the first has no length.
void walkBezier(Point p0, Point p1, Point p2, Point p3, const Segment& segment) {
    Point previous = p0;
    for (int32_t k = 0; k <= kProfileSteps; ++k) {
        const double t = static_cast<double>(k) / kProfileSteps;
        const Point b{MathMethods::rBezierX_From_t(p0.x, p3.x, p1.x, p2.x, t),
                      MathMethods::rBezierY_From_t(p0.h, p3.h, p1.h, p2.h, t)};
        segment(previous.x, previous.h, b.x, b.h);
        previous = b;
    }
}

// Bow rocker, stern rocker, stem profile, stern profile; heights up from the
// design waterline, so the keel below it is negative.
void walkKeel(Sideview& v, const Segment& segment) {
    if (v.iStartBowMultiplyDelta == -1 || v.iStartSternMultiplyDelta == -1) v.DetermineStartEndAngleRocker();
    // The search leaves them within 1 to 98; held to the quadrant so the loops stay bounded.
    const int32_t kb = std::clamp(v.iStartBowMultiplyDelta, 1, kSteps);
    const int32_t ks = std::clamp(v.iStartSternMultiplyDelta, 1, kSteps);
    const double lk = v.iLocLowRk;
    const double bowRun = lk - v.iEnter;
    const double sternRun = static_cast<double>(v.iLeave) - lk;
    auto bowPoint = [&](int32_t i) {
        return Point{lk - bowRun * rCosRadianExp(i * kStep, v.iRmb), -v.iDft * rSinRadianExp(i * kStep, v.iRb)};
    };
    auto sternPoint = [&](int32_t j) {
        return Point{lk + sternRun * rCosRadianExp(j * kStep, v.iRms), -v.iDft * rSinRadianExp(j * kStep, v.iRs)};
    };
    const Point lowest{lk, static_cast<double>(-v.iDft)};

    Point previous{static_cast<double>(v.iEnter), 0.0};
    for (int32_t i = kb; i <= kSteps; ++i) {
        const Point p = bowPoint(i);
        segment(previous.x, previous.h, p.x, p.h);
        previous = p;
    }
    segment(previous.x, previous.h, lowest.x, lowest.h);

    previous = {static_cast<double>(v.iLeave), 0.0};
    for (int32_t j = ks; j <= kSteps; ++j) {
        const Point p = sternPoint(j);
        segment(previous.x, previous.h, p.x, p.h);
        previous = p;
    }
    segment(previous.x, previous.h, lowest.x, lowest.h);

    const double ab = runAngle(v.iDft * rSinRadianExp(kb * kStep, v.iRb),
                               bowRun - bowRun * rCosRadianExp(kb * kStep, v.iRmb));
    const double as = runAngle(v.iDft * rSinRadianExp(ks * kStep, v.iRs),
                               sternRun - sternRun * rCosRadianExp(ks * kStep, v.iRms));
    const double hb = profileArm(v.iEnter, v.iSeamHtBow, ab);
    const double hs = profileArm(static_cast<double>(v.iLen) - v.iLeave, v.iSeamHtStern, as);
    const double bowSeam = v.iSeamHtBow, sternSeam = v.iSeamHtStern;
    walkBezier({0.0, bowSeam}, {0.0, bowSeam - hb}, {v.iEnter - hb * std::cos(ab), hb * std::sin(ab)},
               {static_cast<double>(v.iEnter), 0.0}, segment);
    walkBezier({static_cast<double>(v.iLeave), 0.0}, {v.iLeave + hs * std::cos(as), hs * std::sin(as)},
               {static_cast<double>(v.iLen), sternSeam - hs}, {static_cast<double>(v.iLen), sternSeam}, segment);
}

struct ProfileFrame {
    double s;     // pixels per mm
    int32_t row;  // row of the design waterline
};

ProfileFrame profileFrame(const Sideview& v, const platform::Graphics& g, int32_t percent) {
    return {PlainCanvas::Scale(v.iLen, v.iHighestDeck + v.iDft, g.Width(), g.Height()),
            PlainCanvas::WaterlineRow(g.Height(), percent)};
}

// A keel or deck segment in pixels: row = waterline row + round(s × depth).
void plainLine(platform::Graphics& g, const ProfileFrame& f, double x1, double h1, double x2, double h2) {
    int32_t a = 0, b = 0, c = 0, d = 0;
    if (PlainCanvas::Pixel(f.s, x1, f.row, -h1, a, b) && PlainCanvas::Pixel(f.s, x2, f.row, -h2, c, d))
        g.DrawLine(a, b, c, d);
}

}  // namespace

namespace SideviewDraw {

void DrawSideSeamline(const Sideview& sv, platform::Graphics& canvas, platform::Color colour, int32_t percent) {
    canvas.SetColor(colour);
    const ProfileFrame f = profileFrame(sv, canvas, percent);
    // The end height and the drop are rounded separately.
    auto pixel = [&](const SeamPoint& p, int32_t& col, int32_t& row) {
        int32_t up = 0, down = 0;
        if (!PlainCanvas::Pixel(f.s, p.x, f.row, -p.endHeight, col, up) || !PlainCanvas::Pixel(f.s, p.x, 0, p.drop, col, down))
            return false;
        row = PixelRule::Add(up, down);
        return true;
    };
    walkSeam(sv, [&](const SeamPoint& p, const SeamPoint& q) {
        int32_t a = 0, b = 0, c = 0, d = 0;
        if (pixel(p, a, b) && pixel(q, c, d)) canvas.DrawLine(a, b, c, d);
    });
    canvas.SetColor(kBlack);
}

void DrawRocker(Sideview& sv, platform::Graphics& canvas, platform::Color colour, int32_t percent) {
    canvas.SetColor(colour);
    const ProfileFrame f = profileFrame(sv, canvas, percent);
    walkKeel(sv, [&](double x1, double h1, double x2, double h2) { plainLine(canvas, f, x1, h1, x2, h2); });
    canvas.SetColor(kBlack);
}

void SlowDrawRocker(Sideview& sv, platform::Graphics& canvas, platform::Color colour) {
    canvas.SetColor(colour);
    const double s = (canvas.Width() - 1.0) / sv.iLen;
    const int32_t m = canvas.Height() / 2;
    int32_t pc = 0, pr = 0;
    bool havePrevious = PlainCanvas::Pixel(s, 0.0, m, -static_cast<double>(sv.iSeamHtBow), pc, pr);
    // In 64 bits: the last step past a length near the top of the range must not wrap.
    for (int64_t x = 0; x <= sv.iLen; x += kSlowStep) {
        const double d = sv.rDraftAtPoint(static_cast<int32_t>(x));
        int32_t c = 0, r = 0;
        const bool valid = PlainCanvas::Pixel(s, static_cast<double>(x), m, d, c, r);
        if (valid && havePrevious) canvas.DrawLine(pc, pr, c, r);
        havePrevious = valid;
        pc = c;
        pr = r;
    }
    canvas.SetColor(kBlack);
}

void DrawSideview(Sideview& sv, platform::Graphics& canvas, platform::Color deck, platform::Color seam,
                  platform::Color keel) {
    constexpr int32_t kPercent = 30;
    SideviewDeckDraw::DrawDeck(sv, canvas, deck, kPercent);
    DrawSideSeamline(sv, canvas, seam, kPercent);
    DrawRocker(sv, canvas, keel, kPercent);
}

void DrawSideSeamIso(const Sideview& sv, cnIsotropic& canvas, platform::Color colour) {
    canvas.Graphics().SetColor(colour);
    walkSeam(sv, [&](const SeamPoint& p, const SeamPoint& q) {
        canvas.DrawRealLine(p.x, p.endHeight - p.drop, q.x, q.endHeight - q.drop);
    });
    canvas.Graphics().SetColor(kBlack);
}

void DrawRockerIso(Sideview& sv, cnIsotropic& canvas, platform::Color colour) {
    canvas.Graphics().SetColor(colour);
    walkKeel(sv, [&](double x1, double h1, double x2, double h2) { canvas.DrawRealLine(x1, h1, x2, h2); });
    canvas.Graphics().SetColor(kBlack);
}

void DrawSideIso(Sideview& sv, cnIsotropic& canvas, platform::Color deck, platform::Color seam, platform::Color keel) {
    SideviewDeckDraw::DrawDeckIso(sv, canvas, deck);
    DrawSideSeamIso(sv, canvas, seam);
    DrawRockerIso(sv, canvas, keel);
}

}  // namespace SideviewDraw
