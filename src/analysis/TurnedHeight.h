#pragma once
// The height of a ring vertex heeled by a turn, y cos + x sin rounded to
// Single, as every cut of the sweep works it out. Where SSE2 is at hand the
// whole numbers x and y, side by side in memory, become doubles and meet
// their factors in one step each; the two products are the same doubles and
// their sum the same (addition does not care for the order), so the height
// is the same to the bit.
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
        : sc_(_mm_set_pd(c, s))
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

private:
#if defined(__SSE2__)
    __m128d sc_;  // sin low, cos high: x and y in their lanes
#else
    double c_, s_;
#endif
};

}  // namespace HeelSection
