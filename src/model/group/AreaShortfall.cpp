#include "model/group/AreaShortfall.h"

#include <algorithm>

#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"

namespace AreaShortfall {

double rHeldArea(const CrossSection& xs) {
    if (xs.iTypeBottom != 13) return xs.rArea;
    if (!(xs.rDraft > 0.0)) return 0.0;
    if (!(xs.xFirst > xs.rWatHalfWth)) return xs.rArea;
    // The bottom runs level out to the corner and the side slopes back in to the
    // waterline point: the box plus a triangle, the whole area unless the corner
    // was stopped short.
    return std::min(xs.rArea, xs.rDraft * (xs.rWatHalfWth + xs.xFirst));
}

Shortfall Of(const XsecGroup& group) {
    // Far below a square millimetre, far above the rounding of a corner placed
    // to hold its area exactly.
    constexpr double kShare = 1e-9;
    Shortfall s;
    const int32_t last = std::min(group.iLenCM, static_cast<int32_t>(group.axXS.size()) - 1);
    for (int32_t i = 0; i <= last; ++i) {
        const CrossSection& xs = group.axXS[static_cast<size_t>(i)];
        const double lack = xs.rArea - rHeldArea(xs);
        if (!(lack > kShare * xs.rArea)) continue;
        s.stations.push_back(i);
        s.volumeCm3 += lack * 0.01;  // mm^2 over 10 mm, in cm^3
    }
    return s;
}

}  // namespace AreaShortfall
