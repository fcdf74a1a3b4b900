#include "export/SkinPolygon.h"

#include <cmath>
#include <cstdint>

#include "model/curves/MathMethods.h"
#include "model/sections/CrossSection.h"

namespace SkinPolygon {
namespace {

// One build: `deck` chooses the outline functions, the ends and the direction
// of the height steps (down from the peak, up from the keel). One instance for
// each, so that a row asks no more which.
template <bool deck>
std::vector<Point> build(const CrossSection& xs, double t, std::vector<bool>* heightSteps) {
    const double S = xs.rSeamHt;
    const double W = xs.rSeamHalfWth;
    auto Y = [&](double x) { return deck ? xs.rChosenDeckY_X(x) : xs.rChosenSideHullY_X(x); };
    auto X = [&](double y) { return deck ? xs.rChosenDeckX_Y(y) : xs.rChosenSideHullX_Y(y); };

    std::vector<Point> rows(kLastRow + 1);
    rows[0] = deck ? Point{0.0, MathMethods::rBiggerOfTwo(xs.rDeckHt - t, S)}
                   : Point{0.0, MathMethods::rSmallerOfTwo(t - xs.rDraft, S)};
    rows[kLastRow] = Point{MathMethods::rBiggerOfTwo(W - t, 0.0), S};

    Point P{0.0, deck ? xs.rDeckHt : -xs.rDraft};
    Point L{MathMethods::rSmallerOfTwo(W, 1.0), 0.0};
    L.y = Y(L.x);
    Point N, B;
    int32_t n = kLastRow - 1;
    for (int32_t i = 1; i < kLastRow; ++i) {
        const bool byWidth = P.y - L.y < L.x - P.x;
        if (heightSteps) heightSteps->push_back(!byWidth);
        if (byWidth) {
            N.x = P.x + (W - P.x) / (n + 1);
            N.y = Y(N.x);
            L.x = MathMethods::rSmallerOfTwo(W, N.x + 1.0);
            L.y = Y(L.x);
            B.x = N.x - 1.0;
            B.y = Y(B.x);
        } else {
            N.y = P.y - (P.y - S) / (n + 1);
            N.x = X(N.y);
            if (deck) {
                L.y = MathMethods::rBiggerOfTwo(S, L.y - 1.0);
                L.x = X(L.y);
                B.y = L.y + 1.0;
            } else {
                L.y = MathMethods::rBiggerOfTwo(S, L.y + 1.0);
                L.x = X(L.y);
                B.y = L.y - 1.0;
            }
            B.x = X(B.y);
        }
        Point row;
        const bool vertical = std::fabs(B.x - L.x) < 0.00001;
        if (!vertical && B.y == L.y) {
            // A level chord (flat keel strip, a deck as high as its seam) has a
            // vertical perpendicular; the inner surface lies straight inward:
            // below the deck, above the keel.
            row = Point{N.x, deck ? N.y - t : N.y + t};
        } else {
            MathMethods::Pt4DistFromPt1_PerpToLinePt2Pt3(t, N.x, N.y, B.x, B.y, L.x, L.y, row.x, row.y);
        }
        rows[i] = row;
        --n;
        P = N;
    }
    return rows;
}

}  // namespace

std::vector<Point> Deck(const CrossSection& section, double skin, std::vector<bool>* heightSteps) {
    return build<true>(section, skin, heightSteps);
}
std::vector<Point> Hull(const CrossSection& section, double skin, std::vector<bool>* heightSteps) {
    return build<false>(section, skin, heightSteps);
}

std::vector<double> HeightsAt(const std::vector<Point>& polygon, int32_t step, double limit) {
    std::vector<double> heights;
    ForEachHeight(polygon, step, limit, [&](double h) { heights.push_back(h); });
    return heights;
}

}  // namespace SkinPolygon
