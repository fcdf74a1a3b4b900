/*
 * Applies the side view's editing rules to plain values, a deck-point list or a Sideview. Most
 * functions only answer a question; RaiseAllAboveSeam changes the heights in the list it is given,
 * and KeepOrderSensible moves the profile's locations and reports which ones. Model values are in
 * mm, while the location search and the row texts work in cm.
 */
#include "model/curves/SideviewEditing.h"

#include <algorithm>

#include "model/arrays/TwoIntArray.h"
#include "model/curves/Sideview.h"
#include "platform/NumberText.h"

namespace SideviewEditing {

Extents ProfileExtents(int32_t length, int32_t draft, int32_t highestDeck) {
    return {-10, length + 10, -(draft + 10), highestDeck + 10};
}

bool ProfileSpansWidth(int32_t width, int32_t height, const Extents& extents) {
    const double xSpan = static_cast<double>(extents.xMax) - extents.xMin;
    const double ySpan = static_cast<double>(extents.yMax) - extents.yMin;
    if (width <= 0 || height <= 0 || xSpan <= 0 || ySpan <= 0) return false;
    // The width decides when its scale is the smaller: a 5020 by 550 mm profile on 1004 pixels
    // draws at 0.2 pixels per mm and needs a height of at least 110.
    return height / ySpan >= width / xSpan;
}

int32_t BowSternLowestHt(const Sideview& sv) { return std::min(sv.iSeamHtBow, sv.iSeamHtStern); }

int32_t HighestSeam(const Sideview& sv) { return std::max(sv.iSeamHtBow, sv.iSeamHtStern); }

double DeckFloor(const Sideview& sv, int32_t locationMm) {
    return sv.rSeamHeightAtPoint(locationMm) + kDeckAboveSeam;
}

int32_t PreExistDeckValue(const TwoIntArray& points, int32_t locationMm) {
    for (int32_t row = 0; row <= points.uBound(); ++row)
        if (points.get1(row) == locationMm) return row;
    return -1;
}

std::vector<std::pair<std::string, std::string>> DeckRows(const TwoIntArray& points) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int32_t row = 0; row <= points.uBound(); ++row)
        rows.emplace_back(platform::Format(points.get1(row) * 0.1, "0"), platform::Format(points.get2(row) * 0.1, "0.0"));
    return rows;
}

int32_t DeckLocationMaxCm(int32_t length) { return std::max((length - 10) / 10, 1); }

bool RaiseAllAboveSeam(TwoIntArray& points, const Sideview& sv) {
    bool raised = false;
    for (int32_t row = 0; row <= points.uBound(); ++row) {
        // The seam is cut to whole mm before the 10 is added: 150.7 gives a floor of 160, where
        // DeckFloor answers 160.7.
        const int32_t floor = platform::ToInt32(sv.rSeamHeightAtPoint(points.get1(row))) + kDeckAboveSeam;
        if (points.get2(row) < floor) {
            points.set2(row, floor);
            raised = true;
        }
    }
    return raised;
}

std::optional<FreeLocation> StepOverTakenLocations(const TwoIntArray& points, int32_t cm, int32_t direction,
                                                   int32_t length) {
    FreeLocation found{cm, false};
    if (direction == 0) return found;
    const int32_t lengthCm = length / 10;
    // Half the hull in cm, 250 for 5000 mm. Going up, the search tests 499 last and then wraps to
    // 250, so locations below both the start and the middle are not tried.
    const int32_t middle = length / 20;
    // Every location is visited at most once before the search has gone over
    // the whole hull; beyond that no free one is left in this direction.
    for (int32_t passes = 0; passes <= lengthCm + 1; ++passes) {
        if (points.hasThisOneValue(found.cm * 10) == -1) return found;
        if (direction > 0) {
            if (found.cm < lengthCm - 1) {
                ++found.cm;
            } else {
                found.cm = middle;
                found.resort = true;
            }
        } else {
            if (found.cm > 1) {
                --found.cm;
            } else {
                found.cm = middle;
                found.resort = true;
            }
        }
    }
    return std::nullopt;
}

// Looks at the adjacent row only, and strictly: landing exactly on a neighbour's location does not
// count as passing it.
bool PassedNeighbour(const TwoIntArray& points, int32_t row, int32_t locationMm, int32_t direction) {
    if (direction > 0) return row < points.uBound() && points.get1(row + 1) < locationMm;
    if (direction < 0) return row > 0 && locationMm < points.get1(row - 1);
    return false;
}

OrderCorrections KeepOrderSensible(Sideview& sv) {
    OrderCorrections c;
    if (sv.iLeave >= sv.iLen) {
        sv.iLeave = sv.iLen - 50;
        c.leave = true;
    }
    // Tests against the exit as just corrected, so one shortening can cascade: length 3000 puts an
    // exit of 4800 at 2950, and a low point of 2960 then moves to 2900.
    if (sv.iLocLowRk >= sv.iLeave) {
        sv.iLocLowRk = sv.iLeave - 50;
        c.lowRocker = true;
    }
    if (sv.iEnter >= sv.iLocLowRk) {
        sv.iEnter = sv.iLocLowRk - 50;
        c.enter = true;
    }
    if (sv.iLocSeamHtLow >= sv.iLen) {
        sv.iLocSeamHtLow = sv.iLen - 50;
        c.lowSeam = true;
    }
    // Only the steps are reset. The inputs of the last search stay, so
    // DetermineStartEndAngleRocker can take settled runs again when nothing it reads has changed.
    sv.iStartBowMultiplyDelta = -1;
    sv.iStartSternMultiplyDelta = -1;
    return c;
}

}  // namespace SideviewEditing
