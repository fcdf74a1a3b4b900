// Deck line in profile: from the seam at the bow through or past the deck points
// to the seam at the stern, straight from point to point or, softened, as a
// chain of cubic Bezier curves between the midpoints of the chain's legs.
#include "drawing/SideviewDeckDraw.h"

#include <functional>
#include <vector>

#include "drawing/PlainCanvas.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/MathMethods.h"
#include "model/curves/Sideview.h"
#include "platform/Graphics.h"

namespace {

const platform::Color kBlack = platform::Color::RGB(0, 0, 0);
const platform::Color kSternStub = platform::Color::RGB(200, 133, 133);
constexpr int32_t kStraight = 10;
constexpr int32_t kCurveSteps = 20;
constexpr double kTopAboveSeam = 10.0;  // mm: the bow and stern tops above the seam

using Segment = std::function<void(double x1, double h1, double x2, double h2)>;

struct Point {
    double x, h;
};

Point towards(Point from, Point to, double f) { return {from.x + f * (to.x - from.x), from.h + f * (to.h - from.h)}; }

// The three draws differ only in their softened ends.
enum class Form { Pixels, Iso, OldIso };

// 21 lines: from `start` to B(0), B(0) to B(0.05), ... B(0.9) to B(0.95), then to P3.
void curve(Point start, Point p0, Point p1, Point p2, Point p3, const Segment& segment) {
    Point previous = start;
    for (int32_t j = 0; j < kCurveSteps; ++j) {
        const double t = static_cast<double>(j) / kCurveSteps;
        const Point b{MathMethods::rBezierX_From_t(p0.x, p3.x, p1.x, p2.x, t),
                      MathMethods::rBezierY_From_t(p0.h, p3.h, p1.h, p2.h, t)};
        segment(previous.x, previous.h, b.x, b.h);
        previous = b;
    }
    segment(previous.x, previous.h, p3.x, p3.h);
}

// `sternStub` runs just before the pixel draw's last softened line, which has a colour of its own.
void walkDeck(const Sideview& v, const TwoIntArray& deck, Form form, const Segment& segment,
              const std::function<void()>& sternStub) {
    const int32_t n = deck.uBound() + 1;
    const Point bowSeam{0.0, static_cast<double>(v.iSeamHtBow)};
    const Point sternSeam{static_cast<double>(v.iLen), static_cast<double>(v.iSeamHtStern)};
    const Point bowTop{0.0, v.iSeamHtBow + kTopAboveSeam};
    const Point sternTop{static_cast<double>(v.iLen), v.iSeamHtStern + kTopAboveSeam};
    auto line = [&](Point a, Point b) { segment(a.x, a.h, b.x, b.h); };

    if (n == 0) {
        line(bowSeam, bowTop);
        line(bowTop, sternTop);
        line(sternTop, sternSeam);
        return;
    }
    auto point = [&](int32_t i) { return Point{static_cast<double>(deck.get1(i)), static_cast<double>(deck.get2(i))}; };
    if (v.iDeckSoft == kStraight) {
        line(bowSeam, bowTop);
        Point previous = bowTop;
        for (int32_t i = 0; i < n; ++i) {
            line(previous, point(i));
            previous = point(i);
        }
        line(previous, sternTop);
        line(sternTop, sternSeam);
        return;
    }
    if (v.iDeckSoft < 1 || v.iDeckSoft > 9) return;

    const double f = v.iDeckSoft / 10.0 + 0.09;
    // Midpoints: whole-number sums of the coordinates, halved as reals.
    const Point before = form == Form::OldIso ? bowSeam : bowTop;
    const Point after = form == Form::OldIso ? sternSeam : sternTop;
    std::vector<Point> mid(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i <= n; ++i) {
        const Point a = i == 0 ? before : point(i - 1);
        const Point b = i == n ? after : point(i);
        mid[static_cast<size_t>(i)] = {(a.x + b.x) / 2.0, (a.h + b.h) / 2.0};
    }
    const Point m0 = mid.front();
    const Point mn = mid.back();

    switch (form) {
        case Form::Pixels:
            line(bowSeam, bowTop);
            curve(bowTop, bowTop, {0.0, v.iSeamHtBow + kTopAboveSeam + 30.0 * f}, towards(m0, bowTop, f), m0, segment);
            break;
        case Form::Iso:
            curve(bowSeam, bowSeam, {0.0, v.iSeamHtBow + 10.0 * f}, towards(m0, bowTop, f), m0, segment);
            break;
        case Form::OldIso:
            curve(bowTop, bowSeam, {0.0, v.iSeamHtBow + 20.0 * f}, towards(m0, bowTop, f), m0, segment);
            break;
    }
    for (int32_t k = 1; k <= n; ++k) {
        const Point c = point(k - 1);
        const Point a = mid[static_cast<size_t>(k) - 1];
        const Point b = mid[static_cast<size_t>(k)];
        curve(a, a, towards(a, c, f), towards(b, c, f), b, segment);
    }
    switch (form) {
        case Form::Pixels:
            curve(mn, mn, towards(mn, sternTop, f), {static_cast<double>(v.iLen), v.iSeamHtStern + kTopAboveSeam + 30.0 * f},
                  sternTop, segment);
            sternStub();
            line(sternTop, sternSeam);
            break;
        case Form::Iso:
            curve(mn, mn, towards(mn, sternTop, f), {static_cast<double>(v.iLen), v.iSeamHtStern + 10.0 * f}, sternSeam,
                  segment);
            line(sternSeam, sternSeam);
            break;
        case Form::OldIso:
            curve(mn, mn, towards(mn, sternTop, f), {static_cast<double>(v.iLen), v.iSeamHtStern + kTopAboveSeam + 30.0 * f},
                  sternTop, segment);
            line(sternTop, sternSeam);
            break;
    }
}

void drawIso(const Sideview& v, const TwoIntArray& deck, Form form, cnIsotropic& canvas, platform::Color colour) {
    canvas.Graphics().SetColor(colour);
    walkDeck(v, deck, form, [&](double x1, double h1, double x2, double h2) { canvas.DrawRealLine(x1, h1, x2, h2); },
             [] {});
    canvas.Graphics().SetColor(kBlack);
}

}  // namespace

namespace SideviewDeckDraw {

// The deck points are those the deck heights are evaluated through, so the line
// drawn is the line the sections use.
void DrawDeck(const Sideview& sv, platform::Graphics& canvas, platform::Color colour, int32_t percent) {
    canvas.SetColor(colour);
    const double s = PlainCanvas::Scale(sv.iLen, sv.iHighestDeck + sv.iDft, canvas.Width(), canvas.Height());
    const int32_t r0 = PlainCanvas::WaterlineRow(canvas.Height(), percent);
    walkDeck(
        sv, sv.deckPointsInUse(), Form::Pixels,
        [&](double x1, double h1, double x2, double h2) {
            int32_t a = 0, b = 0, c = 0, d = 0;
            if (PlainCanvas::Pixel(s, x1, r0, -h1, a, b) && PlainCanvas::Pixel(s, x2, r0, -h2, c, d))
                canvas.DrawLine(a, b, c, d);
        },
        [&] { canvas.SetColor(kSternStub); });
    canvas.SetColor(kBlack);
}

void DrawDeckIso(const Sideview& sv, cnIsotropic& canvas, platform::Color colour) {
    drawIso(sv, sv.deckPointsInUse(), Form::Iso, canvas, colour);
}

void DrawDeckIso__(const Sideview& sv, cnIsotropic& canvas, platform::Color colour) {
    drawIso(sv, sv.deckPointsInUse(), Form::OldIso, canvas, colour);
}

}  // namespace SideviewDeckDraw
