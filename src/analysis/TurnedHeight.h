#pragma once
// A ring vertex heeled by a turn: its height y cos + x sin rounded to Single,
// as every cut of the sweep works it out, and the vertex turned. Where SSE2
// is at hand the whole numbers x and y, side by side in memory, become
// doubles and meet their factors in one step each. Every product and sum is
// the one of the expression written out, so the numbers are the same to the
// bit: addition does not care for the order, and x c - y s is x c + (-(y s)).
#include <cstdint>

#include "analysis/HeelSection.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace HeelSection {

class TurnedHeight {
public:
    TurnedHeight(double c, double s)
#if defined(__SSE2__)
        : sc_(_mm_set_pd(c, s)), cc_(_mm_set1_pd(c)), ss_(_mm_set1_pd(s)), negLow_(_mm_set_pd(0.0, -0.0))
#else
        : c_(c), s_(s)
#endif
    {
    }
    [[gnu::always_inline]] float operator()(const RingSums::Point& v) const {
#if defined(__SSE2__)
        static_assert(sizeof(RingSums::Point) == 8, "x and y side by side");
        const __m128i xy = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&v));
        const __m128d p = _mm_mul_pd(_mm_cvtepi32_pd(xy), sc_);
        return static_cast<float>(_mm_cvtsd_f64(_mm_add_sd(p, _mm_unpackhi_pd(p, p))));
#else
        return static_cast<float>(v.y * c_ + v.x * s_);
#endif
    }

    struct Pair {
        double x, y;
    };
    // The vertex turned, x c - y s and y c + x s, in Double.
#if defined(__SSE2__)
    [[gnu::always_inline]] Pair Turned(const RingSums::Point& v) const {
        const __m128d t = Lanes(v);
        return {_mm_cvtsd_f64(t), _mm_cvtsd_f64(_mm_unpackhi_pd(t, t))};
    }
    // v turned and rounded to Single, and o's such pair less v's in Single,
    // both as Double.
    [[gnu::always_inline]] void Towards(const RingSums::Point& v, const RingSums::Point& o, Pair& at,
                                        Pair& by) const {
        const __m128 fv = _mm_cvtpd_ps(Lanes(v)), fo = _mm_cvtpd_ps(Lanes(o));
        const __m128d a = _mm_cvtps_pd(fv), b = _mm_cvtps_pd(_mm_sub_ps(fo, fv));
        at = {_mm_cvtsd_f64(a), _mm_cvtsd_f64(_mm_unpackhi_pd(a, a))};
        by = {_mm_cvtsd_f64(b), _mm_cvtsd_f64(_mm_unpackhi_pd(b, b))};
    }
#else
    Pair Turned(const RingSums::Point& v) const {
        const double x = v.x, y = v.y;
        return {x * c_ - y * s_, y * c_ + x * s_};
    }
    void Towards(const RingSums::Point& v, const RingSums::Point& o, Pair& at, Pair& by) const {
        const Pair tv = Turned(v), to = Turned(o);
        const float vx = static_cast<float>(tv.x), vy = static_cast<float>(tv.y);
        at = {vx, vy};
        by = {static_cast<float>(to.x) - vx, static_cast<float>(to.y) - vy};
    }
#endif

private:
#if defined(__SSE2__)
    // Turned, x in the low lane and y in the high.
    [[gnu::always_inline]] __m128d Lanes(const RingSums::Point& v) const {
        const __m128d xy = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&v)));
        const __m128d yx = _mm_shuffle_pd(xy, xy, 1);
        return _mm_add_pd(_mm_mul_pd(xy, cc_), _mm_xor_pd(_mm_mul_pd(yx, ss_), negLow_));
    }

    __m128d sc_;  // sin low, cos high: x and y in their lanes
    __m128d cc_, ss_, negLow_;
#else
    double c_, s_;
#endif
};

}  // namespace HeelSection
