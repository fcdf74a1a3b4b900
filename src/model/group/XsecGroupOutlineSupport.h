#pragma once
// What the group's outline builders share: the rows they collect before any is
// written, the whole-number keel half-width, and the one place that moves a
// finished outline into the canvas and the station, so that no builder leaves a
// half-written array or a non-finite value behind.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/cnIsotropic.h"
#include "model/arrays/TwoRealArray.h"
#include "model/curves/MathMethods.h"
#include "model/sections/BottomArcs.h"
#include "model/sections/CrossSection.h"
#include "model/sections/SectionShapes.h"
#include "platform/MessageBatch.h"
#include "platform/TypedArray.h"

namespace xsec_outline {

inline constexpr double kRight = 1.570796326794897;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kThreeHalfPi = 4.7123889803846915;
inline constexpr double kTwoPi = 6.283185307179586;

using Row = SectionShapes::Point;
using Rows = SectionShapes::Points;

// The keel half-width as the builders use it: truncated to whole millimetres.
inline double WholeKeel(double k) {
    if (!std::isfinite(k) || std::fabs(k) > 2.0e9) return 0.0;
    return static_cast<double>(static_cast<int32_t>(k));
}

// n points of the arc from angStart to angEnd, both included.
inline void AppendArc(Rows& rows, int32_t n, double a0, double a1, double cx, double cy, double r,
                      int32_t first = 0) {
    platform::DoubleArray xs, ys;
    MathMethods::PointOnArc(n, a0, a1, cx, cy, r, xs, ys);
    for (int32_t j = first; j < n; ++j) rows.push_back({xs[j], ys[j]});
}

inline bool Finite(const Rows& rows) {
    for (const Row& r : rows)
        if (!std::isfinite(r.x) || !std::isfinite(r.y)) return false;
    return true;
}

// Replaces TRA with the rows and writes the station's girth and waterline angle
// where given. Anything not finite writes nothing and reports the builder.
inline bool Commit(cnIsotropic& cn, CrossSection& xs, const Rows& rows, std::optional<double> girth,
                   std::optional<double> angle, const std::string& builder) {
    if (!Finite(rows) || (girth && !std::isfinite(*girth)) || (angle && !std::isfinite(*angle))) {
        platform::ShowMessage(builder + ": no finite outline at station " + std::to_string(xs.iPoint / 10));
        return false;
    }
    if (!rows.empty()) {
        cn.TRA.myRedim(static_cast<int32_t>(rows.size()) - 1);
        for (int32_t j = 0; j < static_cast<int32_t>(rows.size()); ++j) {
            cn.TRA.set1(j, rows[static_cast<size_t>(j)].x);
            cn.TRA.set2(j, rows[static_cast<size_t>(j)].y);
        }
    }
    if (girth) xs.rWetSurOneSec = *girth;
    if (angle) xs.rActualWatAng = *angle;
    return true;
}

}  // namespace xsec_outline
