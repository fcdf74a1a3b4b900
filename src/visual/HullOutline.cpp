/*
 * Samples each cross-section into a list of half-width and height points, running from the keel up
 * to the deck's centreline, and stores the lists in the model under indices counted from the
 * stern. One scratch array serves all stations, since CreatePoly empties it before filling it.
 */
#include "visual/HullOutline.h"

#include <cmath>

#include "model/arrays/TwoSingleArray.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "visual/PolarKayak.h"

namespace HullOutline {

namespace {
constexpr int32_t kStep = 10;  // mm of height between sampled levels

int32_t nearestMM(double v) { return static_cast<int32_t>(std::lround(v)); }
}  // namespace

void CreatePoly(const CrossSection& xs, TwoSingleArray& out, int32_t& waterIndex, int32_t& seamIndex) {
    const double d = xs.rDraft;
    out.myRedim(-1);
    waterIndex = -1;
    out.append(0.0f, static_cast<float>(-d));
    if (xs.rMinHalfKeel > 0) out.append(static_cast<float>(xs.rMinHalfKeel), static_cast<float>(-d));
    int32_t v = nearestMM(-d);
    int32_t y;
    // Finds the first level above the keel, which already has its point. A draft of 123 gives
    // -123, and division truncates towards zero to -120; a draft of 120 starts at -110, so the
    // keel level is not repeated.
    if (v % kStep == 0) {
        y = v + kStep;
    } else if (-d < 0) {
        y = (v / kStep) * kStep;
    } else {
        y = (v / kStep) * kStep + kStep;
    }
    // Stops short of the seam, whose exact point is added next. waterIndex stays -1 when no level
    // at 0 is sampled.
    for (; y < xs.rSeamHt; y += kStep) {
        out.append(static_cast<float>(xs.rChosenSideHullX_Y(y)), static_cast<float>(y));
        if (y == 0) waterIndex = out.ar1.UBound();
    }
    out.append(static_cast<float>(xs.rSeamHalfWth), static_cast<float>(xs.rSeamHt));
    seamIndex = out.ar1.UBound();
    v = nearestMM(xs.rSeamHt);
    // Goes to the next multiple of 10 above the seam: both 250 and 253 give 260.
    y = (v % kStep == 0) ? v + kStep : (v / kStep) * kStep + kStep;
    for (; y <= xs.rDeckHt; y += kStep) {
        out.append(static_cast<float>(xs.rChosenDeckX_Y(y)), static_cast<float>(y));
    }
    out.append(0.0f, static_cast<float>(xs.rDeckHt));
}

int32_t LengthCM(const Kayak& design) { return static_cast<int32_t>(design.iLen * 0.1); }

void BuildAll(const Kayak& design, PolarKayak& model, TwoSingleArray& scratch,
              void (*progress)(void*, int32_t, int32_t), void* context) {
    const int32_t lengthCM = LengthCM(design);
    const int32_t last = lengthCM - 1;
    const auto& sections = design.XG->axXS;
    for (int32_t i = 1; i <= last; ++i) {
        // With fewer sections than the length calls for, the remaining stations get no outline and
        // no progress call.
        if (static_cast<size_t>(i) >= sections.size()) break;
        int32_t w = -1, s = 0;
        CreatePoly(sections[static_cast<size_t>(i)], scratch, w, s);
        model.FillRawXY(TranslatePositionToPolarPosition(lengthCM, i), scratch, w, s);
        if (progress) progress(context, i, last);
    }
}

}  // namespace HullOutline
