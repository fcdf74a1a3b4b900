/*
 * Turns one station's stored half outline into a painted section of the 3D view.
 * rawXY_CalcDistZeroZero fills the distance column, rawXY_to_rawTiltXY uses it to turn both halves
 * by the heel, and one of the two SphereXY methods projects either the stored or the heeled rows
 * into ppXY. The projection also leaves the drawing bounds and the projected middles of the
 * waterline and seam, which Draw_ppXY needs along with ppXY, so projecting comes before drawing.
 * The row marks eWaterLeft, eSeamLeft and their right partners tie the steps together, since they
 * split each half into hull, side and deck. The SphereXY, heel, distance and drawing methods catch
 * their own exceptions and report them in a message box, so a caller gets no failure result.
 */
#include "visual/PolarShape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "drawing/cnIsotropic.h"
#include "platform/Graphics.h"
#include "platform/Services.h"
#include "visual/PolarKayak.h"

namespace {
const platform::Color kBlack = platform::Color::RGB(0, 0, 0);
const platform::Color kLightGrey = platform::Color::RGB(245, 245, 245);
}  // namespace

// A new station has light grey fills and black lines, so it can be drawn before any colour is
// stored in it.
PolarShape::PolarShape() {
    cDeckFillLeft = cSideFillLeft = cHullFillLeft = kLightGrey;
    cDeckFillRight = cHullFillRight = cSideFillRight = kLightGrey;
    cDeckRight = cDeckLeft = cSideRight = cSideLeft = cHullRight = cHullLeft = kBlack;
    cSeamLine = cSeamJunction = cWaterline = kBlack;
}

// Each point turns about the section's origin by tilt degrees: x' = x cos t - y sin t, y' = y cos
// t + x sin t. With tilt 30, the point (300, 0) goes to about (259.8, 150) and its mirror (-300,
// 0) to (-259.8, -150). The distance column must be filled beforehand.
void PolarShape::rawXY_to_rawTiltXY(int32_t tilt) {
    // The result is kept by angle alone: asking for the same heel again does no work, even if
    // rawXY has changed since, unless rawTiltDeg is changed too. A heel of 0 leaves the heeled
    // rows as they are, because the upright section is projected straight from rawXY.
    if (tilt == 0 || tilt == rawTiltDeg) return;
    try {
        const double t = tilt * kDegToRad;
        const double cosT = std::cos(t), sinT = std::sin(t);
        const int32_t n = rawXY.ar1.Count();
        // The loop reads the columns through raw pointers, which check no bounds, so unequal
        // lengths have to be stopped here.
        if (rawXY.ar2.Count() != n || rawXY.ar3.Count() != n) throw std::out_of_range("outline columns");
        // The argument is the upper bound, so this gives 2n rows. The output pointers are taken
        // after it because resizing may move the storage.
        rawTiltXY.myRedim(2 * n - 1);
        const float* const xs = rawXY.ar1.Items().data();
        const float* const ys = rawXY.ar2.Items().data();
        const float* const rs = rawXY.ar3.Items().data();
        float* const xo = rawTiltXY.ar1.Items().data();
        float* const yo = rawTiltXY.ar2.Items().data();
        // Row i and its mirror n + i turned together: the same distance, the
        // same tests, x of the other sign.
        for (int32_t i = 0; i < n; ++i) {
            const double x = xs[i], y = ys[i], r = rs[i];
            const auto j = static_cast<size_t>(i) + static_cast<size_t>(n);
            // A point at the origin stays there under any heel. Writing exact zeros also avoids a
            // division by a distance close to zero.
            if (std::fabs(x) < 0.000001 && std::fabs(y) < 0.000001) {
                xo[i] = yo[i] = xo[j] = yo[j] = 0;
                continue;
            }
            // MathMethods::OnCircleTwoPoint_PassRad step for step, with the
            // angle's cosine and sine taken once for the whole station.
            if (r == 0) {
                // A distance of 0 cannot be divided by, so such a row is copied and mirrored
                // without being turned.
                xo[i] = static_cast<float>(x);
                yo[i] = static_cast<float>(y);
                xo[j] = static_cast<float>(-x);
                yo[j] = static_cast<float>(y);
                continue;
            }
            // Multiplying by r here and dividing by it later cancels out on paper, but it fixes
            // how the result rounds; simplifying it could change the last digit.
            const double k = r * cosT, s = r * sinT;
#if defined(__SSE2__)
            // Both halves' quotients two to a division, which is what a heeled
            // frame waits on; each lane rounds as the scalar operation does.
            const __m128d px = _mm_set_pd(-x, x), py = _mm_set1_pd(y), pr = _mm_set1_pd(r);
            const __m128d pk = _mm_set1_pd(k), ps = _mm_set1_pd(s);
            const __m128d qx = _mm_div_pd(_mm_sub_pd(_mm_mul_pd(pk, px), _mm_mul_pd(ps, py)), pr);
            const __m128d qy = _mm_div_pd(_mm_add_pd(_mm_mul_pd(pk, py), _mm_mul_pd(ps, px)), pr);
            alignas(16) float fx[4], fy[4];
            _mm_store_ps(fx, _mm_cvtpd_ps(qx));
            _mm_store_ps(fy, _mm_cvtpd_ps(qy));
            xo[i] = fx[0];
            xo[j] = fx[1];
            yo[i] = fy[0];
            yo[j] = fy[1];
#else
            xo[i] = static_cast<float>((k * x - s * y) / r);
            yo[i] = static_cast<float>((k * y + s * x) / r);
            xo[j] = static_cast<float>((k * -x - s * y) / r);
            yo[j] = static_cast<float>((k * y + s * -x) / r);
#endif
        }
        // Recorded only after every row is turned, so a failed attempt is not taken for a finished
        // one at the next call.
        rawTiltDeg = tilt;
    } catch (...) {
        platform::Svc().MessageBox("Exception:PolarShape:rawXY_to_rawTiltXY");
    }
}

// Stores each point's distance from the section's origin in the third column, where the heel step
// reads it. It has to run again whenever the outline's points change.
void PolarShape::rawXY_CalcDistZeroZero() {
    try {
        for (int32_t i = 0; i < rawXY.ar1.Count(); ++i) {
            const double x = rawXY.ar1[i], y = rawXY.ar2[i];
            rawXY.ar3[i] = static_cast<float>(std::sqrt(x * x + y * y));
        }
        // Set after the whole pass, so an exception on the way leaves the flag as it was.
        KnowDistZeroZero = true;
    } catch (...) {
        platform::Svc().MessageBox("Exception:PolarShape:rawXY_CalcDistZeroZero");
    }
}

// Brings an angle in radians into one turn, adding or taking off a single turn: -1 becomes
// 5.283185307 and 7 becomes 0.716814693. An angle further out stays out of range, as -7 gives
// -0.716814693. Values within 0.000001 of a full turn are set just below it, and those as close to
// 0 become 0.
double PolarShape::longitAngInRange(double angle) {
    if (std::fabs(6.283185307 - angle) < 0.000001) return 6.283184307;
    if (std::fabs(angle) < 0.000001) return 0;
    if (angle < 0) return angle + 6.283185307;
    if (angle > 6.283185307) return angle - 6.283185307;
    return angle;
}

// Only the two ends are adjusted: an angle within 0.000001 of pi is moved just below it and one as
// near to 0 becomes 0. Nothing is wrapped, so the caller must pass an angle already between 0 and
// pi.
double PolarShape::colatAngInRange(double angle) {
    if (std::fabs(3.141592653589793 - angle) < 0.000001) return 3.141591653589793;
    if (std::fabs(angle) < 0.000001) return 0;
    return angle;
}

// With longitude and latitude 0 a point lands at about (x, y), the section seen end on. At
// longitude 90 it lands at about (zDistance, y), so the section shrinks to an upright line placed
// by its distance along the hull. At latitude 90 as well it lands at about (-y, zDistance), the
// view along the section's own y axis.
void PolarShape::project(const float* xs, const float* ys, int32_t n, bool mirror, int32_t longitude,
                         int32_t latitude) {
    const double lambda = longitude * kDegToRad;
    const double theta = (90 - latitude) * kDegToRad;
    const double sinL = std::sin(lambda), cosL = std::cos(lambda);
    const double sinT = std::sin(theta), cosT = std::cos(theta);
    const double z = zDistance;
    // This is where the section's origin lands. Heeling turns the section about that same point,
    // so the value holds for upright and heeled rows alike.
    xSphereMidWater = z * sinL * sinT;
    ySphereMidWater = z * cosT;
    // The extremes start inside out so that the first row replaces them. With no rows they stay
    // so, the maximum below the minimum.
    maxX = maxY = -kNoMin;
    minX = minY = kNoMin;
    const int32_t rows = mirror ? 2 * n : n;
    if (ppXY.ar1.UBound() != rows - 1) ppXY.myRedim(rows - 1);
    float* const ox = ppXY.ar1.Items().data();
    float* const oy = ppXY.ar2.Items().data();
    // The bounds take the rounded float values, the same ones that are stored, so they fit the
    // rows in ppXY exactly.
    auto fold = [this](float sx, float sy) {
        maxX = std::max(maxX, static_cast<double>(sx));
        minX = std::min(minX, static_cast<double>(sx));
        maxY = std::max(maxY, static_cast<double>(sy));
        minY = std::min(minY, static_cast<double>(sy));
    };
    auto put = [&](int32_t row, double x, double y) {
        const float sx = static_cast<float>((xSphereMidWater + x * cosL) - (y * cosT) * sinL);
        const float sy = static_cast<float>(ySphereMidWater + y * sinT);
        ox[row] = sx;
        oy[row] = sy;
        fold(sx, sy);
    };
    int32_t i = 0;
#if defined(__SSE2__)
    // Two rows at a time (a row and its mirror, or two rows on), each lane
    // rounding as the scalar steps do. The extremes are kept a lane each and
    // joined after: the same values, but where the greatest or least is a zero
    // the lanes may hold it with the other sign, so those are found again in
    // the rows' order.
    const __m128d midX = _mm_set1_pd(xSphereMidWater), midY = _mm_set1_pd(ySphereMidWater);
    const __m128d cL = _mm_set1_pd(cosL), sL = _mm_set1_pd(sinL), cT = _mm_set1_pd(cosT), sT = _mm_set1_pd(sinT);
    __m128d hiX = _mm_set1_pd(-kNoMin), loX = _mm_set1_pd(kNoMin), hiY = hiX, loY = loX;
    auto lanes = [&](__m128d x, __m128d y, __m128& fx, __m128& fy) {
        fx = _mm_cvtpd_ps(_mm_sub_pd(_mm_add_pd(midX, _mm_mul_pd(x, cL)), _mm_mul_pd(_mm_mul_pd(y, cT), sL)));
        fy = _mm_cvtpd_ps(_mm_add_pd(midY, _mm_mul_pd(y, sT)));
        // max(v, m) is v > m ? v : m, std::max(m, v) lane by lane; min likewise.
        const __m128d dx = _mm_cvtps_pd(fx), dy = _mm_cvtps_pd(fy);
        // The running extreme must stay the second operand. A coordinate that is not a number then
        // fails the comparison and leaves the extreme alone, as std::max does in the scalar fold.
        hiX = _mm_max_pd(dx, hiX);
        loX = _mm_min_pd(dx, loX);
        hiY = _mm_max_pd(dy, hiY);
        loY = _mm_min_pd(dy, loY);
    };
    alignas(16) float fx4[4], fy4[4];
    if (mirror) {
        for (; i < n; ++i) {
            const double x = xs[i], y = ys[i];
            __m128 fx, fy;
            // _mm_set_pd takes the high lane first, so lane 0 is the left row and lane 1 its
            // mirror, which is the order the stores below rely on.
            lanes(_mm_set_pd(-x, x), _mm_set1_pd(y), fx, fy);
            _mm_store_ps(fx4, fx);
            _mm_store_ps(fy4, fy);
            ox[i] = fx4[0];
            ox[n + i] = fx4[1];
            oy[i] = fy4[0];
            oy[n + i] = fy4[1];
        }
    } else {
        // Each load reads exactly two floats, so the loop stops while a full pair is left. With n
        // = 5 it handles rows 0 to 3, and row 4 falls to the scalar loop.
        for (; i + 2 <= n; i += 2) {
            const __m128d x = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(xs + i))));
            const __m128d y = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(ys + i))));
            __m128 fx, fy;
            lanes(x, y, fx, fy);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(ox + i), _mm_castps_si128(fx));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(oy + i), _mm_castps_si128(fy));
        }
    }
    alignas(16) double hx[2], lx[2], hy[2], ly[2];
    _mm_store_pd(hx, hiX);
    _mm_store_pd(lx, loX);
    _mm_store_pd(hy, hiY);
    _mm_store_pd(ly, loY);
    // The joined extremes go into the members before the scalar loop runs, because its fold
    // carries on from them; doing this afterwards would lose the last odd row.
    maxX = std::max(hx[0], hx[1]);
    minX = std::min(lx[0], lx[1]);
    maxY = std::max(hy[0], hy[1]);
    minY = std::min(ly[0], ly[1]);
#endif
    for (; i < n; ++i) {
        const double x = xs[i], y = ys[i];
        put(i, x, y);
        if (mirror) put(n + i, -x, y);
    }
    // The test is true for a zero of either sign. The extremes are reset first, since a zero
    // already held would not be replaced by one of the other sign.
    if (maxX == 0 || minX == 0 || maxY == 0 || minY == 0) {
        maxX = maxY = -kNoMin;
        minX = minY = kNoMin;
        for (int32_t r = 0; r < n; ++r) {
            fold(ox[r], oy[r]);
            if (mirror) fold(ox[n + r], oy[n + r]);
        }
    }
}

void PolarShape::rawXY_to_SphereXY(int32_t longitude, int32_t latitude) {
    try {
        const int32_t n = rawXY.ar1.Count();
        if (rawXY.ar2.Count() != n) throw std::out_of_range("outline columns");
        project(rawXY.ar1.Items().data(), rawXY.ar2.Items().data(), n, true, longitude, latitude);
        // A right mark is the left one moved on by n: with n = 20 and the seam at row 12, its
        // partner is row 32. Where eWaterLeft is -1 the right mark becomes n - 1, a row of the
        // left half, so it is eWaterLeft that must be tested for a missing waterline.
        eSeamRight = eSeamLeft + n;
        eWaterRight = eWaterLeft + n;
        // The projection is linear, so the midpoint of the two projected seam points is the
        // projection of the seam's middle on the centre line.
        xSphereMidSeam = (static_cast<double>(ppXY.ar1[eSeamLeft]) + ppXY.ar1[eSeamRight]) / 2;
        ySphereMidSeam = (static_cast<double>(ppXY.ar2[eSeamLeft]) + ppXY.ar2[eSeamRight]) / 2;
    } catch (...) {
        platform::Svc().MessageBox("Exception:PolarShape:rawXY_to_SphereXY");
    }
}

// Needs rawXY_to_rawTiltXY to have run first. The heeled rows already hold both halves, so nothing
// is mirrored, and the seam marks on both sides are used as they stand, not set here.
void PolarShape::rawTiltXY_to_SphereXY(int32_t longitude, int32_t latitude) {
    try {
        const int32_t rows = rawTiltXY.ar1.Count();
        if (rawTiltXY.ar2.Count() != rows) throw std::out_of_range("heeled columns");
        project(rawTiltXY.ar1.Items().data(), rawTiltXY.ar2.Items().data(), rows, false, longitude, latitude);
        xSphereMidSeam = (static_cast<double>(ppXY.ar1[eSeamLeft]) + ppXY.ar1[eSeamRight]) / 2;
        ySphereMidSeam = (static_cast<double>(ppXY.ar2[eSeamLeft]) + ppXY.ar2[eSeamRight]) / 2;
    } catch (...) {
        platform::Svc().MessageBox("Exception:PolarShape:rawTiltXY_to_SphereXY");
    }
}

// Gives the seam points in projected coordinates, not pixels, so the station must have been
// projected first.
void PolarShape::GetSeamJunction(float& xLeft, float& yLeft, float& xRight, float& yRight) const {
    xLeft = ppXY.ar1[eSeamLeft];
    yLeft = ppXY.ar2[eSeamLeft];
    xRight = ppXY.ar1[eSeamRight];
    yRight = ppXY.ar2[eSeamRight];
}

void PolarShape::Draw_ppXY(cnIsotropic& canvas, const DrawWhat& what, int32_t longitude) const {
    try {
        const int32_t n = ppXY.ar1.Count() / 2;
        const int32_t lastRight = ppXY.ar1.UBound();
        // An eWaterLeft of -1 marks a station with no waterline row; its side then takes in
        // everything below the seam.
        const bool wet = eWaterLeft != -1;
        const bool leftFirst = longitude >= 1 && longitude <= 179;
        platform::Graphics& g = canvas.Graphics();
        // Every row is a vertex of a fill and an end of two segments: placed
        // once, as x, y pairs so that a run of edge segments reads them as they
        // are. The storage is kept from station to station.
        struct Scratch {
            std::vector<int32_t> pxy, poly;
            std::vector<char> placed;
        };
        // One buffer for each thread lets this const method reuse storage without sharing it
        // between threads. The contents are left over from the station before, so every element
        // used has to be written again.
        thread_local Scratch scratch;
        const int32_t rows = ppXY.ar1.Count();
        std::vector<int32_t>& pxy = scratch.pxy;
        std::vector<char>& placed = scratch.placed;
        if (ppXY.ar2.Count() != rows) throw std::out_of_range("projected columns");
        pxy.resize(2 * static_cast<size_t>(rows));
        placed.resize(static_cast<size_t>(rows));
        const bool allPlaced = canvas.ToPixels(ppXY.ar1.Items().data(), ppXY.ar2.Items().data(),
                                               static_cast<size_t>(rows), pxy.data(), placed.data());
        int32_t waterX = 0, waterY = 0, seamX = 0, seamY = 0;
        const bool waterPlaced = canvas.ToPixel(xSphereMidWater, ySphereMidWater, waterX, waterY);
        const bool seamPlaced = canvas.ToPixel(xSphereMidSeam, ySphereMidSeam, seamX, seamY);
        // A fill in whole pixels, as the canvas's filled polygon places it: the
        // colour set whether or not it is drawn, and a polygon with a vertex
        // that is not a number left out.
        std::vector<int32_t>& poly = scratch.poly;
        // The vertices go in a fixed order: the waterline's middle if asked for, rows from..to,
        // then the waterline's or the seam's middle, which closes the half along the centre line.
        // Five rows with both middles make 7 vertices, hence 15 elements with the unused first
        // one.
        auto fill = [&](int32_t from, int32_t to, bool midWaterFirst, bool midWaterLast, bool midSeamLast,
                        platform::Color colour) {
            // An empty run, to == from - 1, is allowed and leaves just the middles. Anything else
            // outside the array throws, because the copy below is unchecked; the rest of this
            // station is then not painted.
            if (to < from - 1) throw std::out_of_range("fill rows");
            if (to >= from && (from < 0 || to >= rows)) throw std::out_of_range("fill rows");
            const int32_t count = (to - from + 1) + midWaterFirst + midWaterLast + midSeamLast;
            poly.resize(1 + 2 * static_cast<size_t>(count));
            poly[0] = 0;  // element 0 is unused
            int32_t* out = poly.data() + 1;
            bool valid = true;
            auto add = [&](int32_t x, int32_t y, bool ok) {
                *out++ = x;
                *out++ = y;
                valid = valid && ok;
            };
            if (midWaterFirst) add(waterX, waterY, waterPlaced);
            if (to >= from) {
                const auto a = static_cast<size_t>(from), b = static_cast<size_t>(to) + 1;
                out = std::copy(pxy.begin() + static_cast<std::ptrdiff_t>(2 * a),
                                pxy.begin() + static_cast<std::ptrdiff_t>(2 * b), out);
                if (!allPlaced)
                    for (size_t i = a; i < b; ++i) valid = valid && placed[i] != 0;
            }
            if (midWaterLast) add(waterX, waterY, waterPlaced);
            if (midSeamLast) add(seamX, seamY, seamPlaced);
            g.SetColor(colour);
            if (valid) g.FillPolygon(poly);
        };
        // Neighbouring parts share their boundary row, so no gap opens between them. With n = 20,
        // water at row 8 and seam at row 12, the left half fills rows 0..8, 8..12 and 12..19, and
        // the right half 20..28, 28..32 and 32..39.
        if (what.HullFill && wet) {
            fill(n, eWaterRight, false, true, false, cHullFillRight);
            fill(0, eWaterLeft, false, true, false, cHullFillLeft);
        }
        if (what.SideFill) {
            if (wet) {
                fill(eWaterRight, eSeamRight, true, false, true, cSideFillRight);
                fill(eWaterLeft, eSeamLeft, true, false, true, cSideFillLeft);
            } else {
                // Without a waterline the side fill starts at the half's first row and covers what
                // would have been hull, closed by the seam's middle alone.
                fill(n, eSeamRight, false, false, true, cSideFillRight);
                fill(0, eSeamLeft, false, false, true, cSideFillLeft);
            }
        }
        if (what.DeckFill) {
            fill(eSeamRight, lastRight, false, false, true, cDeckFillRight);
            fill(eSeamLeft, n - 1, false, false, true, cDeckFillLeft);
        }
        auto line = [&](int32_t a, int32_t b) {
            const auto i = static_cast<size_t>(a), j = static_cast<size_t>(b);
            // The at() calls are the bounds check for the unchecked pixel pairs; a negative row
            // turns into a huge index and throws.
            if (placed.at(i) && placed.at(j)) g.DrawLine(pxy[2 * i], pxy[2 * i + 1], pxy[2 * j], pxy[2 * j + 1]);
        };
        if (what.SeamLine) {
            g.SetColor(cSeamLine);
            line(eSeamRight, eSeamLeft);
        }
        // Without the wet test a row of -1 would reach line(), and the exception would cost the
        // station its edges as well.
        if (what.WaterLine && wet) {
            g.SetColor(cWaterline);
            line(eWaterRight, eWaterLeft);
        }
        // The segments from row `from` to row `to` in one colour, the colour set
        // for each. Every row placed and on the array, they go as one run;
        // otherwise one by one, leaving out those with a row not placed.
        auto run = [&](int32_t from, int32_t to, platform::Color colour) {
            if (allPlaced && from >= 0 && to < rows) {
                // Rows 12 to 19 pass 8 points for 7 segments. A run of a single row has no segment
                // and draws nothing.
                if (to > from) g.DrawColouredRun(colour, &pxy[2 * static_cast<size_t>(from)], static_cast<size_t>(to - from + 1));
                return;
            }
            for (int32_t r = from; r < to; ++r) {
                g.SetColor(colour);
                line(r, r + 1);
            }
        };
        auto edges = [&](int32_t first, int32_t water, int32_t seam, int32_t last, platform::Color hull,
                         platform::Color side, platform::Color deck) {
            // If no edge is switched on for this half, the pen is left black and not in the colour
            // of the last fill or mark.
            g.SetColor(kBlack);
            if (what.HullEdge && wet) run(first, water, hull);
            // The side edge starts at the half's first row when there is no waterline, matching
            // the area the side fill covers.
            if (what.SideEdge) run(wet ? water : first, seam, side);
            if (what.DeckEdge) run(seam, last, deck);
        };
        auto left = [&] { edges(0, eWaterLeft, eSeamLeft, n - 1, cHullLeft, cSideLeft, cDeckLeft); };
        auto right = [&] { edges(n, eWaterRight, eSeamRight, lastRight, cHullRight, cSideRight, cDeckRight); };
        // Only the edges depend on the longitude; the fills above go right before left at any
        // angle.
        if (leftFirst) {
            left();
            right();
        } else {
            right();
            left();
        }
    } catch (...) {
        platform::Svc().MessageBox("Exception:PolarShape:Draw_ppXY");
    }
}
