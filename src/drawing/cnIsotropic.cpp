#include "drawing/cnIsotropic.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "drawing/PixelRule.h"
#include "model/arrays/TwoSingleArray.h"
#include "platform/Graphics.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const platform::Color kBlack = platform::Color::RGB(0, 0, 0);
const platform::Color kWhite = platform::Color::RGB(255, 255, 255);
const platform::Color kLightGray = platform::Color::RGB(250, 250, 250);

constexpr double kHalfTurn = 3.141592653589793;
// A hair short of pi/20, so that the last arc point's sine rounds to no pixel.
constexpr double kHemiStep = kHalfTurn / 20.0 - 1e-10;
constexpr int32_t kHemiSteps = 20;
constexpr int32_t kTextWrap = 200;
constexpr int32_t kCornerMargin = 5;

}  // namespace

cnIsotropic::cnIsotropic(platform::Graphics& graphics) : graphics_(&graphics) {}

void cnIsotropic::Open() { TRA = TwoRealArray(); }

cnIsotropic::Fit cnIsotropic::fit() const {
    const double w = Graphics().Width();
    const double h = Graphics().Height();
    const double dx = static_cast<double>(static_cast<int64_t>(xMax) - xMin);
    const double dy = static_cast<double>(static_cast<int64_t>(yMax) - yMin);
    // An extent of no size, or one whose maximum lies below its minimum, cannot
    // limit the scale: its ratio counts as infinite, so the other direction sets it.
    constexpr double kInfinite = std::numeric_limits<double>::infinity();
    const double ratioX = dx > 0 ? w / dx : kInfinite;
    const double ratioY = dy > 0 ? h / dy : kInfinite;
    // One less than the size: the limiting extent spans the first to the last pixel.
    const double spanX = w > 1 ? w - 1 : 0.0;
    const double spanY = h > 1 ? h - 1 : 0.0;
    if (ratioY < ratioX) return {spanY / dy, spanY > 0 ? dy / spanY : 0.0};
    if (dx > 0) return {spanX / dx, spanX > 0 ? dx / spanX : 0.0};
    // Neither direction has an extent: one pixel a millimetre about the centre.
    return {1.0, 1.0};
}

bool cnIsotropic::ToPixels(const float* xs, const float* ys, size_t count, int32_t* xy, char* placed) const {
    bool all = true;
    auto one = [&](size_t i) {
        xy[2 * i] = xy[2 * i + 1] = 0;
        placed[i] = ToPixel(xs[i], ys[i], xy[2 * i], xy[2 * i + 1]);
        all = all && placed[i];
    };
    size_t i = 0;
#if defined(__SSE2__)
    // Two points at a time, PixelRule::Scaled step for step: the truncation and
    // the remainder are exact below the limit, the half decides the step, and
    // with both zero pixels within the limit the sum fits 32 bits before it is
    // held at the limit. A pair with a value at or past the limit, or not a
    // number, takes ToPixel itself.
    const int32_t limit = PixelRule::kLimit;
    if (std::abs(xZeroPix) <= limit && std::abs(yZeroPix) <= limit) {
        const __m128d scaleX = _mm_set1_pd(xToPixel), scaleY = _mm_set1_pd(yToPixel);
        const __m128d far = _mm_set1_pd(limit), half = _mm_set1_pd(0.5), minusHalf = _mm_set1_pd(-0.5);
        const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
        const __m128i zeroX = _mm_set1_epi32(xZeroPix), zeroY = _mm_set1_epi32(yZeroPix);
        const __m128i high = _mm_set1_epi32(limit), low = _mm_set1_epi32(-limit);
        auto lowDwords = [](__m128d mask) { return _mm_shuffle_epi32(_mm_castpd_si128(mask), _MM_SHUFFLE(3, 3, 2, 0)); };
        auto held = [&](__m128i v) {
            const __m128i over = _mm_cmpgt_epi32(v, high), under = _mm_cmplt_epi32(v, low);
            v = _mm_or_si128(_mm_and_si128(over, high), _mm_andnot_si128(over, v));
            return _mm_or_si128(_mm_and_si128(under, low), _mm_andnot_si128(under, v));
        };
        auto rounded = [&](__m128d v, __m128i zero) {
            const __m128i whole = _mm_cvttpd_epi32(v);
            const __m128d rest = _mm_sub_pd(v, _mm_cvtepi32_pd(whole));
            // A mask of all ones is -1: taking the up mask away steps up, adding the down one steps down.
            const __m128i up = lowDwords(_mm_cmpge_pd(rest, half)), down = lowDwords(_mm_cmple_pd(rest, minusHalf));
            return held(_mm_add_epi32(_mm_add_epi32(_mm_sub_epi32(whole, up), down), zero));
        };
        for (; i + 2 <= count; i += 2) {
            const __m128d x = _mm_mul_pd(
                _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(xs + i)))), scaleX);
            const __m128d y = _mm_mul_pd(
                _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(ys + i)))), scaleY);
            const __m128d near = _mm_and_pd(_mm_cmplt_pd(_mm_and_pd(x, magnitude), far),
                                            _mm_cmplt_pd(_mm_and_pd(y, magnitude), far));
            if (_mm_movemask_pd(near) != 3) {
                one(i);
                one(i + 1);
                continue;
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(xy + 2 * i),
                             _mm_unpacklo_epi32(rounded(x, zeroX), rounded(y, zeroY)));
            placed[i] = placed[i + 1] = 1;
        }
    }
#endif
    for (; i < count; ++i) one(i);
    return all;
}

void cnIsotropic::InitialDimension() {
    const int32_t w = Graphics().Width();
    const int32_t h = Graphics().Height();
    const double m = fit().pixelsPerMm;
    const double midX = (static_cast<double>(xMax) + xMin) / 2.0;
    const double midY = (static_cast<double>(yMax) + yMin) / 2.0;
    int32_t shiftX = 0, shiftY = 0;
    PixelRule::Round(m * midX, shiftX);
    PixelRule::Round(m * midY, shiftY);
    xZeroPix = PixelRule::Add((w - 1) / 2, -shiftX);
    yZeroPix = PixelRule::Add((h - 1) / 2, shiftY);
    xToPixel = m;
    yToPixel = -m;
}

void cnIsotropic::InitialDimension(int32_t xMinimum, int32_t xMaximum, int32_t yMinimum, int32_t yMaximum) {
    xMin = xMinimum;
    xMax = xMaximum;
    yMin = yMinimum;
    yMax = yMaximum;
    InitialDimension();
}

void cnIsotropic::PixelToXY(int32_t px, int32_t py) {
    // Its own centre and scale from the present size, not the stored zero pixels:
    // the centre's half pixel is rounded here where InitialDimension drops it.
    int32_t cx = 0, cy = 0;
    PixelRule::Round((Graphics().Width() - 1) / 2.0, cx);
    PixelRule::Round((Graphics().Height() - 1) / 2.0, cy);
    const double w = fit().mmPerPixel;
    PixelToX = (static_cast<double>(xMax) + xMin) / 2.0 + static_cast<double>(static_cast<int64_t>(px) - cx) * w;
    PixelToY = (static_cast<double>(yMax) + yMin) / 2.0 - static_cast<double>(static_cast<int64_t>(py) - cy) * w;
}

bool cnIsotropic::column(double x, int32_t& px) const { return PixelRule::Scaled(x, xToPixel, xZeroPix, px); }

bool cnIsotropic::row(double y, int32_t& py) const { return PixelRule::Scaled(y, yToPixel, yZeroPix, py); }

bool cnIsotropic::length(double a, int32_t& pixels) const { return PixelRule::Round(a * xToPixel, pixels); }

void cnIsotropic::line(double x1, double y1, double x2, double y2) {
    int32_t a = 0, b = 0, c = 0, d = 0;
    if (column(x1, a) && row(y1, b) && column(x2, c) && row(y2, d)) Graphics().DrawLine(a, b, c, d);
}

void cnIsotropic::fill(const std::vector<int32_t>& polygon) { Graphics().FillPolygon(polygon); }

// ---- Lines, circles, squares ----

void cnIsotropic::DrawRealLine(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2); }

void cnIsotropic::DrawRealLineYM(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2);
    line(-x1, y1, -x2, y2);
}

void cnIsotropic::DrawRealLineXM(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2);
    line(x1, -y1, x2, -y2);
}

void cnIsotropic::DrawCircleCenterRadius(double x, double y, double r) {
    int32_t left = 0, top = 0, side = 0;
    if (column(x - r, left) && row(y + r, top) && length(2 * r, side)) Graphics().DrawOval(left, top, side, side);
}

void cnIsotropic::DrawCircleCenterRadiusYM(double x, double y, double r) {
    DrawCircleCenterRadius(x, y, r);
    DrawCircleCenterRadius(-x, y, r);
}

void cnIsotropic::DrawFillCircleCenterRadius(double x, double y, double r) {
    // The corner one model millimetre further left and higher than the outline's.
    int32_t left = 0, top = 0, side = 0;
    if (column(x - r - 1, left) && row(y + r + 1, top) && length(2 * r, side))
        Graphics().FillOval(left, top, side, side);
}

void cnIsotropic::DrawSquareCenterSide(double x, double y, double s) {
    int32_t left = 0, top = 0, side = 0;
    if (column(x - s / 2, left) && row(y + s / 2, top) && length(s, side)) Graphics().DrawRect(left, top, side, side);
}

// ---- Point list ----

const std::vector<cnIsotropic::TraPixel>& cnIsotropic::traPixels() {
    const int32_t n = TRA.uBound();
    traPixels_.resize(n < 0 ? 0 : static_cast<size_t>(n) + 1);
    const std::vector<double>& xs = TRA.arOne.Items();
    const std::vector<double>& ys = TRA.arTwo.Items();
    const bool held = n < 0 || (xs.size() > static_cast<size_t>(n) && ys.size() > static_cast<size_t>(n));
    for (int32_t i = 0; i <= n; ++i) {
        TraPixel& p = traPixels_[static_cast<size_t>(i)];
        // The rows straight from the columns where both hold them; the guarded
        // getters otherwise, with their report.
        const double x = held ? xs[static_cast<size_t>(i)] : TRA.get1(i);
        const double y = held ? ys[static_cast<size_t>(i)] : TRA.get2(i);
        int32_t rx = 0, ry = 0;
        p.ok = PixelRule::Round(x * xToPixel, rx) && PixelRule::Round(y * yToPixel, ry);
        if (!p.ok) continue;
        p.x = PixelRule::Add(rx, xZeroPix);
        p.mirrorX = PixelRule::Add(-rx, xZeroPix);
        p.y = PixelRule::Add(ry, yZeroPix);
        p.mirrorY = PixelRule::Add(-ry, yZeroPix);
    }
    return traPixels_;
}

// The pieces of the point list, gathered and handed to the graphics in one
// call, in the order single DrawLine calls would make them. `pieces` writes
// the one or two pieces of a segment and answers past them.
template <class Pieces>
void cnIsotropic::traSegments(Pieces pieces) {
    const std::vector<TraPixel>& p = traPixels();
    lines_.resize(p.size() * 8);  // two pieces of four numbers a segment at most
    int32_t* out = lines_.data();
    for (size_t i = 1; i < p.size(); ++i)
        if (p[i - 1].ok && p[i].ok) out = pieces(p[i - 1], p[i], out);
    Graphics().DrawLines(lines_.data(), static_cast<size_t>(out - lines_.data()) / 4);
}

namespace {
int32_t* Piece(int32_t* out, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    out[0] = x1;
    out[1] = y1;
    out[2] = x2;
    out[3] = y2;
    return out + 4;
}
}  // namespace

void cnIsotropic::DrawTRA() {
    traSegments([](const TraPixel& a, const TraPixel& b, int32_t* out) { return Piece(out, a.x, a.y, b.x, b.y); });
}

void cnIsotropic::DrawTRA_OnlyMirror() {
    traSegments([](const TraPixel& a, const TraPixel& b, int32_t* out) {
        return Piece(out, a.mirrorX, a.y, b.mirrorX, b.y);
    });
}

void cnIsotropic::DrawTRA_AndMirror() {
    traSegments([](const TraPixel& a, const TraPixel& b, int32_t* out) {
        return Piece(Piece(out, a.x, a.y, b.x, b.y), a.mirrorX, a.y, b.mirrorX, b.y);
    });
}

void cnIsotropic::DrawTRA_AndReflection() {
    traSegments([](const TraPixel& a, const TraPixel& b, int32_t* out) {
        return Piece(Piece(out, a.x, a.y, b.x, b.y), a.x, a.mirrorY, b.x, b.mirrorY);
    });
}

// Every fan triangle is filled before the first outline segment, so no triangle
// covers part of the outline.
void cnIsotropic::DrawTRA_Opaque(double cx, double cy) {
    const int32_t n = TRA.uBound();
    for (int32_t i = 1; i <= n; ++i)
        DrawFillTriangle(cx, cy, TRA.get1(i - 1), TRA.get2(i - 1), TRA.get1(i), TRA.get2(i), kWhite);
    Graphics().SetColor(kBlack);
    for (int32_t i = 1; i <= n; ++i) DrawRealLine(TRA.get1(i - 1), TRA.get2(i - 1), TRA.get1(i), TRA.get2(i));
}

void cnIsotropic::DrawTRA_AndMirrorOpaque(double cx, double cy) {
    const int32_t n = TRA.uBound();
    for (int32_t i = 1; i <= n; ++i)
        DrawFillTriangle(cx, cy, TRA.get1(i - 1), TRA.get2(i - 1), TRA.get1(i), TRA.get2(i), kWhite);
    // The centre stays as passed; it is not mirrored.
    for (int32_t i = 1; i <= n; ++i)
        DrawFillTriangle(cx, cy, -TRA.get1(i - 1), TRA.get2(i - 1), -TRA.get1(i), TRA.get2(i), kWhite);
    Graphics().SetColor(kBlack);
    for (int32_t i = 1; i <= n; ++i) DrawRealLineYM(TRA.get1(i - 1), TRA.get2(i - 1), TRA.get1(i), TRA.get2(i));
}

void cnIsotropic::DrawTRA_OnlyMirrorOpaque(double cx, double cy) {
    const int32_t n = TRA.uBound();
    for (int32_t i = 1; i <= n; ++i)
        DrawFillTriangle(cx, cy, -TRA.get1(i - 1), TRA.get2(i - 1), -TRA.get1(i), TRA.get2(i), kWhite);
    Graphics().SetColor(kBlack);
    for (int32_t i = 1; i <= n; ++i) DrawRealLine(-TRA.get1(i - 1), TRA.get2(i - 1), -TRA.get1(i), TRA.get2(i));
}

// ---- Coloured shapes ----

void cnIsotropic::DrawVerticalLine(double x, platform::Color colour) {
    Graphics().SetColor(colour);
    int32_t px = 0;
    if (column(x, px)) Graphics().DrawLine(px, 0, px, Graphics().Height());
}

void cnIsotropic::DrawHorizontalLine(double y, platform::Color colour) {
    int32_t py = 0;
    const bool valid = row(y, py);
    Graphics().SetColor(colour);
    if (valid) Graphics().DrawLine(0, py, Graphics().Width(), py);
}

void cnIsotropic::DrawWaterRect(platform::Color colour) {
    // From the row of model y = 0 down; the rectangle reaches past the bottom edge.
    Graphics().SetColor(colour);
    Graphics().FillRect(0, yZeroPix, Graphics().Width(), Graphics().Height());
}

void cnIsotropic::DrawStartStopVerticalBlock(double start, double stop, platform::Color colour) {
    Graphics().SetColor(colour);
    int32_t left = 0, width = 0;
    // The width gets no rounding of its own: its fraction is dropped.
    if (column(start, left) && PixelRule::Truncate((stop - start) * xToPixel, width))
        Graphics().FillRect(left, 0, width, Graphics().Height());
}

void cnIsotropic::DrawFill4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                      double y4, platform::Color colour) {
    Graphics().SetColor(colour);
    std::vector<int32_t> polygon(9, 0);
    if (column(x1, polygon[1]) && row(y1, polygon[2]) && column(x2, polygon[3]) && row(y2, polygon[4]) &&
        column(x3, polygon[5]) && row(y3, polygon[6]) && column(x4, polygon[7]) && row(y4, polygon[8]))
        fill(polygon);
}

void cnIsotropic::DrawFill4VertexPolyEdge(const std::string& t1, const std::string& t2, const std::string& t3,
                                          const std::string& t4, const std::string& t5, const std::string& t6,
                                          const std::string& t7, const std::string& t8, platform::Color colour) {
    const std::string* texts[8] = {&t1, &t2, &t3, &t4, &t5, &t6, &t7, &t8};
    std::vector<int32_t> polygon(9, 0);
    bool valid = true;
    for (int32_t i = 0; i < 8; ++i) {
        const std::string& t = *texts[i];
        int32_t& p = polygon[static_cast<size_t>(i) + 1];
        // The letters are tested in this order whatever the position.
        if (t == "L") p = 0;
        else if (t == "R") p = Graphics().Width();
        else if (t == "T") p = 0;
        else if (t == "B") p = Graphics().Height();
        else if (i % 2 == 0) valid = column(platform::Val(t), p) && valid;
        else valid = row(platform::Val(t), p) && valid;
    }
    Graphics().SetColor(colour);
    if (valid) fill(polygon);
}

void cnIsotropic::DrawFillTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                                   platform::Color colour) {
    Graphics().SetColor(colour);
    std::vector<int32_t> polygon(7, 0);
    if (column(x1, polygon[1]) && row(y1, polygon[2]) && column(x2, polygon[3]) && row(y2, polygon[4]) &&
        column(x3, polygon[5]) && row(y3, polygon[6]))
        fill(polygon);
}

void cnIsotropic::DrawFillPoly(const TwoSingleArray& points, platform::Color colour) {
    const int32_t n = points.uBound();
    std::vector<int32_t> polygon(static_cast<size_t>(2 * static_cast<int64_t>(n) + 3), 0);
    bool valid = true;
    for (int32_t i = 0; i <= n; ++i) {
        const size_t k = 2 * static_cast<size_t>(i);
        valid = column(static_cast<double>(points.get1(i)), polygon[k + 1]) &&
                row(static_cast<double>(points.get2(i)), polygon[k + 2]) && valid;
    }
    Graphics().SetColor(colour);
    if (valid) fill(polygon);
}

void cnIsotropic::DrawFillPolyOneArray(const platform::DoubleArray& values, platform::Color colour) {
    const int32_t m = values.UBound();
    std::vector<int32_t> polygon(static_cast<size_t>(m < 0 ? 1 : m + 1), 0);
    bool valid = true;
    // A trailing x without its y (an odd upper bound) is left out.
    for (int32_t i = 1; i + 1 <= m; i += 2) {
        valid = column(values[i], polygon[static_cast<size_t>(i)]) &&
                row(values[i + 1], polygon[static_cast<size_t>(i) + 1]) && valid;
    }
    Graphics().SetColor(colour);
    if (valid) fill(polygon);
}

// ---- Backgrounds ----

void cnIsotropic::WhiteBackground() { ColorBackground(kWhite); }

void cnIsotropic::LightGrayBackground() { ColorBackground(kLightGray); }

void cnIsotropic::ColorBackground(platform::Color colour) {
    Graphics().SetColor(colour);
    Graphics().FillRect(0, 0, Graphics().Width(), Graphics().Height());
    Graphics().SetColor(kBlack);
}

// ---- Text ----

void cnIsotropic::DrawText(const std::string& font, int32_t size, platform::Color colour, double x, double y,
                           const std::string& text) {
    Graphics().SetTextFont(font);
    Graphics().SetTextSize(size);
    int32_t px = 0, py = 0;
    const bool valid = column(x, px) && row(y, py);
    Graphics().SetColor(colour);
    if (valid) Graphics().DrawString(text, px, py, kTextWrap, false);
    Graphics().SetColor(kBlack);
}

void cnIsotropic::DrawTextLeftUpperCorner(const std::string& font, int32_t size, platform::Color colour,
                                          const std::string& text) {
    Graphics().SetTextFont(font);
    Graphics().SetTextSize(size);
    const int32_t h = Graphics().TextHeight();
    if (h + 2 * kCornerMargin < Graphics().Height() && Graphics().Width() > 100) {
        Graphics().SetColor(colour);
        Graphics().DrawString(text, kCornerMargin, h + kCornerMargin, Graphics().Width() - 20, false);
        Graphics().SetColor(kBlack);
    } else {
        platform::ShowMessage(kCanvasTooSmall);
    }
}

// ---- Dots and half circles ----

void cnIsotropic::DrawFillCircleCenterPixel(double x, double y, int32_t radius) {
    int32_t px = 0, py = 0;
    if (!column(x, px) || !row(y, py)) return;
    const int32_t side = PixelRule::Add(radius, radius);
    Graphics().FillOval(PixelRule::Add(px, -radius), PixelRule::Add(py, -radius), side, side);
}

bool cnIsotropic::hemiPoints(double x, double y, double r, std::vector<int32_t>& polygon, int32_t& startX) const {
    int32_t cx = 0, cy = 0;
    if (!column(x, cx) || !row(y, cy)) return false;
    // The radius through the x scale, not rounded on its own.
    const double big = r * xToPixel;
    polygon.assign(2 * (kHemiSteps + 2) + 1, 0);
    for (int32_t i = 0; i <= kHemiSteps; ++i) {
        int32_t dx = 0, dy = 0;
        if (!PixelRule::Round(big * std::cos(i * kHemiStep), dx) || !PixelRule::Round(big * std::sin(i * kHemiStep), dy))
            return false;
        polygon[static_cast<size_t>(2 * i + 1)] = PixelRule::Add(cx, -dx);
        polygon[static_cast<size_t>(2 * i + 2)] = PixelRule::Add(cy, dy);
    }
    int32_t endX = 0;
    if (!PixelRule::Truncate(cx + big, endX) || !PixelRule::Round(cx - big, startX)) return false;
    polygon[2 * (kHemiSteps + 1) + 1] = endX;
    polygon[2 * (kHemiSteps + 1) + 2] = cy;
    return true;
}

void cnIsotropic::DrawDownHemiCircleCenterRadius(double x, double y, double r) {
    std::vector<int32_t> p;
    int32_t startX = 0;
    if (!hemiPoints(x, y, r, p, startX)) return;
    auto px = [&](int32_t i) { return p[static_cast<size_t>(2 * i + 1)]; };
    auto py = [&](int32_t i) { return p[static_cast<size_t>(2 * i + 2)]; };
    platform::Graphics& g = Graphics();
    // S to P(0), the 20 chords, P(20) to E; the diameter itself is not drawn.
    g.DrawLine(startX, py(0), px(0), py(0));
    for (int32_t i = 1; i <= kHemiSteps; ++i) g.DrawLine(px(i - 1), py(i - 1), px(i), py(i));
    g.DrawLine(px(kHemiSteps), py(kHemiSteps), px(kHemiSteps + 1), py(kHemiSteps + 1));
}

void cnIsotropic::DrawFillDownHemiCircleCenterRadius(double x, double y, double r) {
    std::vector<int32_t> p;
    int32_t startX = 0;
    if (hemiPoints(x, y, r, p, startX)) fill(p);
}
