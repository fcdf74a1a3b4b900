/*
 * Builds the seam line from two superellipse quadrants meeting at the lowest seam point, and
 * integrates the draft into the lateral plane's area and centre. Seam heights are kept per station
 * until a member they read changes. The area sums go through rDraftAtPoint, which finds unknown
 * straight runs first and may lower iRb or iRs on the way.
 */
#include "model/curves/Sideview.h"

#include <cmath>

#include "model/design/UpToDateManager.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "model/curves/SuperellipseQuadrant.h"
#include "platform/NumberText.h"

namespace {
namespace SQ = SuperellipseQuadrant;
using GeneralMethods::rSinRadianExp;

constexpr int32_t kSeamSearchCap = 21;
constexpr double kSeamTolerance = 0.01;  // mm

}  // namespace

// ---- Profile ----

Sideview::Sideview() : aiDeckLocHt(5) {
    static constexpr int32_t kGenericDeck[6][2] = {{50, 390},   {1800, 220}, {2350, 260},
                                                   {2800, 190}, {3000, 270}, {4980, 200}};
    for (int32_t row = 0; row < 6; ++row) aiDeckLocHt.set(row, kGenericDeck[row][0], kGenericDeck[row][1]);
    iHighestDeck = aiDeckLocHt.maxTwo();
}

// The key must hold each member seamHeight reads; one left out would let an edit of it return the
// old height.
double Sideview::rSeamHeightAtPoint(int32_t location) const {
    return seamHeights_.At({iLen, iSeamHtBow, iSeamHtLow, iSeamHtStern, iLocSeamHtLow, iSb, iSmb, iSms, iSs}, location,
                           [&] { return seamHeight(location); });
}

double Sideview::seamHeight(int32_t location) const {
    if (location == 0) return iSeamHtBow;
    if (location == iLocSeamHtLow) return iSeamHtLow;
    if (location == iLen) return iSeamHtStern;
    const double m = iLocSeamHtLow;
    const double a = location;
    if (location < iLocSeamHtLow) {
        const SQ::Lengthwise bow{SQ::End::Bow, m, m, iSmb};
        const double theta = SQ::Bisect(bow, a, 0.0, kSeamSearchCap, kSeamTolerance).theta;
        // The sine power runs from 0 at the tip to 1 at the low point: with heights 330 and 150, a
        // power of 0.5 gives 330 - 180 * 0.5 = 240 mm.
        return iSeamHtBow - (iSeamHtBow - iSeamHtLow) * rSinRadianExp(theta, iSb);
    }
    const SQ::Lengthwise stern{SQ::End::Stern, m, static_cast<double>(iLen) - m, iSms};
    const double theta = SQ::Bisect(stern, a, 0.0, kSeamSearchCap, kSeamTolerance).theta;
    return iSeamHtStern - (iSeamHtStern - iSeamHtLow) * rSinRadianExp(theta, iSs);
}

void Sideview::CalcLateralPlane() {
    // Entry 123 gives 120, so the first triangle spans 123 to 130 and the 10 mm strips start at
    // 130; exit 4987 ends them at 4980.
    const int32_t first = (iEnter / 10) * 10;
    const int32_t last = (iLeave / 10) * 10;
    // The two end triangles, each with its middle as lever arm.
    const double entryDepth = rDraftAtPoint(first + 10);
    const double entryArea = entryDepth * ((first + 10) - iEnter) / 2.0;
    const double entryMoment = entryArea * ((first + 10) + iEnter) / 2.0;
    const double exitArea = rDraftAtPoint(last) * (iLeave - last) / 2.0;
    const double exitMoment = exitArea * (iLeave + last) / 2.0;
    double area = entryArea + exitArea;
    double moment = entryMoment + exitMoment;
    double previous = entryDepth;
    for (int32_t s = first + 20; s <= last; s += 10) {
        const double current = rDraftAtPoint(s);
        const double strip = (current + previous) / 2.0 * 10.0;
        area += strip;
        moment += strip * (s - 5);
        previous = current;
    }
    const double centre = area != 0.0 ? moment / area : (iEnter + iLeave) / 2.0;
    // A NaN area passes the zero test above, so the quotient is checked again before it is
    // rounded.
    iCenterLateralArea = std::isfinite(centre) ? platform::RoundToInt32(centre) : (iEnter + iLeave) / 2;
    rLateralPlaneArea = area;
    if (owner_) owner_->UM->CLA_Up2D = true;
}
