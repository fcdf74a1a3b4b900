/*
 * Keeps the deck points as two parallel arrays and derives seam heights and the lateral plane from
 * the profile's curves. The seam is two superellipse quadrants meeting at its low point: a
 * bisection finds the angle that belongs to a station, and that angle gives the height.
 * CalcLateralPlane sums drafts along the waterline, stores the area and its centre, and marks the
 * result up to date on the current design.
 */
#include "model/Sideview.h"

#include <cmath>

#include "app/App.h"
#include "app/UpToDateManager.h"
#include "model/GeneralMethods.h"
#include "model/Kayak.h"
#include "model/SuperellipseQuadrant.h"
#include "platform/NumberText.h"
#include "platform/TypedArray.h"

namespace {
namespace SQ = SuperellipseQuadrant;
using GeneralMethods::rCosRadianExp;
using GeneralMethods::rSinRadianExp;

constexpr int32_t kSeamSearchCap = 21;
constexpr double kSeamTolerance = 0.01;  // mm

void checkRow(int32_t row, int32_t ub) {
    if (row < 0 || row > ub)
        throw platform::OutOfBoundsException("Out of bounds: deck point " + std::to_string(row) +
                                             " with upper bound " + std::to_string(ub));
}
}  // namespace

// ---- Deck point list ----

void DeckPointList::myRedim(int32_t upperBound) {
    // A bound of -1 empties the list; growing adds points of 0, 0 and shrinking drops the last
    // ones.
    if (upperBound < -1) throw platform::OutOfBoundsException("Out of bounds: myRedim " + std::to_string(upperBound));
    loc_.resize(static_cast<size_t>(upperBound + 1), 0);
    ht_.resize(static_cast<size_t>(upperBound + 1), 0);
}

void DeckPointList::set(int32_t row, int32_t location, int32_t height) {
    checkRow(row, uBound());
    loc_[static_cast<size_t>(row)] = location;
    ht_[static_cast<size_t>(row)] = height;
}

int32_t DeckPointList::get1(int32_t row) const {
    checkRow(row, uBound());
    return loc_[static_cast<size_t>(row)];
}

int32_t DeckPointList::get2(int32_t row) const {
    checkRow(row, uBound());
    return ht_[static_cast<size_t>(row)];
}

void DeckPointList::append(int32_t location, int32_t height) {
    loc_.push_back(location);
    ht_.push_back(height);
}

void DeckPointList::remove(int32_t row) {
    checkRow(row, uBound());
    loc_.erase(loc_.begin() + row);
    ht_.erase(ht_.begin() + row);
}

int32_t DeckPointList::maxTwo() const {
    // An empty list has no highest point, so the caller gets -99999, which must not be used as a
    // height.
    if (ht_.empty()) return -99999;
    int32_t m = ht_[0];
    for (int32_t h : ht_)
        if (h > m) m = h;
    return m;
}

void DeckPointList::removeTooBigValue(int32_t limit) {
    // Runs from the last row down, because remove shifts the later points forward and an upward
    // walk would skip the one after each removal.
    for (int32_t row = uBound(); row >= 0; --row)
        if (loc_[static_cast<size_t>(row)] > limit) remove(row);
}

// ---- Profile ----

Sideview::Sideview() : aiDeckLocHt(5) {
    static constexpr int32_t kGenericDeck[6][2] = {{50, 390},   {1800, 220}, {2350, 260},
                                                   {2800, 190}, {3000, 270}, {4980, 200}};
    for (int32_t row = 0; row < 6; ++row) aiDeckLocHt.set(row, kGenericDeck[row][0], kGenericDeck[row][1]);
    iHighestDeck = aiDeckLocHt.maxTwo();
}

double Sideview::rSeamHeightAtPoint(int32_t location) const {
    if (location == 0) return iSeamHtBow;
    if (location == iLocSeamHtLow) return iSeamHtLow;
    if (location == iLen) return iSeamHtStern;
    const double m = iLocSeamHtLow;
    const double a = location;
    // The angle runs from 0 at the bow to a right angle at the low point. With both exponents 100,
    // the low point at 2500 and heights 300 and 200, station 1250 gives cosine 0.5, sine 0.866 and
    // height 213.4.
    if (location < iLocSeamHtLow) {
        const auto s = SQ::Bisect(SQ::End::Bow, a, 0.0, kSeamSearchCap, kSeamTolerance,
                                  [&](double th) { return m - m * rCosRadianExp(th, iSmb); });
        return iSeamHtBow - (iSeamHtBow - iSeamHtLow) * rSinRadianExp(s.theta, iSb);
    }
    const double lengthStern = static_cast<double>(iLen) - m;
    const auto s = SQ::Bisect(SQ::End::Stern, a, 0.0, kSeamSearchCap, kSeamTolerance,
                              [&](double th) { return m + lengthStern * rCosRadianExp(th, iSms); });
    return iSeamHtStern - (iSeamHtStern - iSeamHtLow) * rSinRadianExp(s.theta, iSs);
}

void Sideview::CalcLateralPlane() {
    // Whole-centimetre stations leave a short piece at each end: with entry 203 and exit 4957 the
    // triangles span 203 to 210 and 4950 to 4957, and the strips fill 210 to 4950.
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
        // The lever arm is the middle of the strip, 5 mm before s.
        moment += strip * (s - 5);
        previous = current;
    }
    // Zero area has no centroid, so the midpoint between entry and exit stands in and the division
    // by zero is avoided.
    const double centre = area != 0.0 ? moment / area : (iEnter + iLeave) / 2.0;
    iCenterLateralArea = std::isfinite(centre) ? platform::RoundToInt32(centre) : (iEnter + iLeave) / 2;
    rLateralPlaneArea = area;
    if (Kayak* design = App::Get().Oskra) design->UM->CLA_Up2D = true;
}
