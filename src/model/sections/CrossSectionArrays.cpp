// Point lists of the underwater hull, the hex points and the seam, for drawing.
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/TypedArray.h"

namespace {

void Put(TwoRealArray& tra, int32_t row, double x, double y) {
    tra.set1(row, x);
    tra.set2(row, y);
}

// An arc outline has 20 points: 17 on the arc and three fixed ones.
constexpr int32_t kArcPoints = 17;

}  // namespace

void CrossSection::ProvideHullDrawArray(TwoRealArray& tra) const {
    const Kayak* design = owner_;
    const double d = rDraft;
    const double w = rWatHalfWth;
    const double k = rMinHalfKeel;
    const int32_t t = iTypeBottom;

    // An end station's outline is a single point above the waterline.
    if (iPoint == 0 || (design && iPoint == design->iLen)) {
        tra.myRedim(-1);
        return;
    }
    if (d == 0.0 && w > 0.0) {
        tra.myRedim(1);
        Put(tra, 0, w, 0.0);
        Put(tra, 1, 0.0, 0.0);
        return;
    }
    if (t == -1) {
        tra.myRedim(3);
        Put(tra, 0, w, 0.0);
        Put(tra, 1, k, 0.0);
        Put(tra, 2, k, -d);
        Put(tra, 3, 0.0, -d);
        return;
    }
    if (t == 0) {
        tra.myRedim(-1);
        return;
    }
    if (t == 6) {
        tra.myRedim(2);
        Put(tra, 0, w, 0.0);
        Put(tra, 1, k, -d);
        Put(tra, 2, 0.0, -d);
        return;
    }
    if (t == 12) {
        tra.myRedim(3);
        Put(tra, 0, 0.0, -d);
        Put(tra, 1, k, -d);
        Put(tra, 2, xFirst, yFirst);
        Put(tra, 3, w, 0.0);
        return;
    }
    if (t == 13) {
        tra.myRedim(3);
        Put(tra, 0, w, 0.0);
        Put(tra, 1, xFirst, yFirst);
        Put(tra, 2, k, -d);
        Put(tra, 3, 0.0, -d);
        return;
    }

    platform::DoubleArray xs;
    platform::DoubleArray ys;
    MathMethods::PointOnArc(kArcPoints, angStart, angEnd, xCenter, yCenter, rRadius, xs, ys);
    tra.myRedim(kArcPoints + 2);
    if (t < 6) {
        // Concave: from the waterline point down the arc to the keel.
        Put(tra, 0, w, 0.0);
        for (int32_t i = 0; i < kArcPoints; ++i) Put(tra, i + 1, xs[i], ys[i]);
        Put(tra, kArcPoints + 1, k, -d);
        Put(tra, kArcPoints + 2, 0.0, -d);
    } else {
        // Convex: from the keel up the arc to the waterline point.
        Put(tra, 0, 0.0, -d);
        Put(tra, 1, k, -d);
        for (int32_t i = 0; i < kArcPoints; ++i) Put(tra, i + 2, xs[i], ys[i]);
        Put(tra, kArcPoints + 2, w, 0.0);
    }
}

void CrossSection::ProvideHexArray(TwoRealArray& tra) const {
    tra.myRedim(4);
    Put(tra, 0, 0.0, -rDraft);
    Put(tra, 1, rMinHalfKeel, -rDraft);
    // A keel above the waterline has no waterline point below the seam.
    if (rDraft < 0.0)
        Put(tra, 2, rMinHalfKeel, -rDraft);
    else
        Put(tra, 2, rWatHalfWth, 0.0);
    Put(tra, 3, rSeamHalfWth, rSeamHt);
    Put(tra, 4, 0.0, rDeckHt);
}

void CrossSection::ProvideSeamArray(TwoRealArray& tra) const {
    tra.myRedim(1);
    Put(tra, 0, 0.0, rSeamHt);
    Put(tra, 1, rSeamHalfWth, rSeamHt);
}

namespace {

// Appends every row of the list to the scratch.
void AppendRows(TwoRealArray& scratch, const TwoRealArray& part) {
    const int32_t first = scratch.uBound() + 1;
    const int32_t last = part.uBound();
    if (last < 0) return;
    scratch.myRedim(first + last);
    for (int32_t i = 0; i <= last; ++i) Put(scratch, first + i, part.get1(i), part.get2(i));
}

}  // namespace

void CrossSection::ProvideTotalArray(int32_t sideType, int32_t deckType, TwoRealArray& tra) const {
    TwoRealArray scratch;
    ProvideHullDrawArray(tra);
    AppendRows(scratch, tra);
    // The joined outline starts at the keel on the centreline.
    if (scratch.uBound() != -1 && scratch.get1(0) != 0.0) scratch.reverse();

    bool sideGiven = true;
    switch (sideType) {
        case 0: ProvideSideArrayHollow(tra); break;
        case 1: ProvideSideArrayStraight(tra); break;
        case 2: ProvideSideArrayBezier(tra); break;
        case 3: ProvideSideArraySponson(tra); break;
        case 4: ProvideSideArrayBezier(tra); break;
        default: sideGiven = false; break;
    }
    if (sideGiven) AppendRows(scratch, tra);

    bool deckGiven = true;
    switch (deckType) {
        case 0: ProvideDeckArrayEllipse(tra); break;
        case 1: ProvideDeckArrayArch(tra); break;
        case 2: ProvideDeckArrayBezier(tra); break;
        default: deckGiven = false; break;
    }
    if (deckGiven) AppendRows(scratch, tra);

    tra.myRedim(scratch.uBound());
    for (int32_t i = 0; i <= scratch.uBound(); ++i) Put(tra, i, scratch.get1(i), scratch.get2(i));
}
