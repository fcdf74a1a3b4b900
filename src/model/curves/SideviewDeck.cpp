// Deck line: through the deck points from the bow seam to the stern seam, in
// straight segments or, softened, in cubic Bezier segments between the
// midpoints of the chain's legs.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/design/UpToDateManager.h"
#include "model/design/Kayak.h"
#include "model/curves/Sideview.h"
#include "model/curves/MathMethods.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace {
constexpr int32_t kStraightSoftness = 10;
constexpr int32_t kDeckSearchCap = 21;
constexpr double kDeckTolerance = 0.01;  // mm
constexpr double kNotFound = -99999.0;
}  // namespace

bool Sideview::fDeckPointsUsable(const TwoIntArray& points, int32_t length) {
    for (int32_t row = 0; row <= points.uBound(); ++row) {
        const int32_t x = points.get1(row);
        if (x < 0 || x > length) return false;
        if (row > 0 && x <= points.get1(row - 1)) return false;
    }
    return true;
}

bool Sideview::SetDeckPoints(const TwoIntArray& points) {
    if (!fDeckPointsUsable(points, iLen)) {
        platform::ShowMessage(kDeckPointsRefused);
        return false;
    }
    aiDeckLocHt = points;
    return true;
}

const TwoIntArray& Sideview::deckPointsInUse() const {
    // Checked once per distinct list, not per station: a list that arrived out of
    // order is reported once, however many stations are evaluated.
    const std::vector<int32_t>& loc = aiDeckLocHt.aiOne.Items();
    const std::vector<int32_t>& ht = aiDeckLocHt.aiTwo.Items();
    if (checked_ && checkedLen_ == iLen && checkedLoc_ == loc && checkedHt_ == ht)
        return checkedUsable_ ? aiDeckLocHt : cleaned_;
    checked_ = true;
    ++checks_;
    checkedLen_ = iLen;
    checkedLoc_ = loc;
    checkedHt_ = ht;
    checkedUsable_ = fDeckPointsUsable(aiDeckLocHt, iLen);
    if (checkedUsable_) return aiDeckLocHt;
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (int32_t row = 0; row <= aiDeckLocHt.uBound(); ++row) {
        const int32_t x = aiDeckLocHt.get1(row);
        if (x >= 0 && x <= iLen) rows.emplace_back(x, aiDeckLocHt.get2(row));
    }
    // Stable: of points at one location the first in the list is kept.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
    rows.erase(std::unique(rows.begin(), rows.end(), [](const auto& p, const auto& q) { return p.first == q.first; }),
               rows.end());
    cleaned_ = TwoIntArray();
    for (const auto& [x, y] : rows) cleaned_.append(x, y);
    platform::ShowMessage(kDeckPointsReordered);
    return cleaned_;
}

double Sideview::rDeckHeightAtPoint(int32_t a) const {
    // The points in use follow from the stored ones and the length, compared
    // there against the list last checked: checked first, a new list moves the
    // count the kept heights are keyed on.
    deckPointsInUse();
    return deckHeights_.At({iLen, iSeamHtBow, iSeamHtStern, iDeckSoft, checks_}, a, [&] { return deckHeight(a); });
}

double Sideview::deckHeight(int32_t a) const {
    if (a == 0) return iSeamHtBow;
    if (a == iLen) return iSeamHtStern;
    const int32_t bh = iSeamHtBow + 10;
    const int32_t sh = iSeamHtStern + 10;
    const TwoIntArray& deck = deckPointsInUse();
    const int32_t n = deck.uBound();
    // Whole-millimetre products as the deck line has always formed them, in 64
    // bits so that no hull size can overflow them.
    if (n == -1) return bh + static_cast<double>(static_cast<int64_t>(sh - bh) * a) / iLen;

    if (iDeckSoft == kStraightSoftness) {
        int32_t x0 = 0, y0 = bh, x1 = iLen, y1 = sh;
        int32_t row = 0;
        while (row <= n && deck.get1(row) < a) ++row;
        if (row <= n) {
            x1 = deck.get1(row);
            y1 = deck.get2(row);
            if (row > 0) {
                x0 = deck.get1(row - 1);
                y0 = deck.get2(row - 1);
            }
        } else {
            x0 = deck.get1(n);
            y0 = deck.get2(n);
        }
        // Only a station off the hull can meet a segment of no width (a deck
        // point on a tip); it takes that point's height.
        if (x1 == x0) return y1;
        return y0 + static_cast<double>(static_cast<int64_t>(y1 - y0) * (static_cast<int64_t>(a) - x0)) / (x1 - x0);
    }

    // Chain P(-1) .. P(n+1): the bow anchor, the deck points, the stern anchor.
    auto px = [&](int32_t k) -> double { return k < 0 ? 0.0 : (k > n ? iLen : deck.get1(k)); };
    auto py = [&](int32_t k) -> double { return k < 0 ? bh : (k > n ? sh : deck.get2(k)); };
    auto mx = [&](int32_t k) { return (px(k - 1) + px(k)) / 2.0; };
    auto my = [&](int32_t k) { return (py(k - 1) + py(k)) / 2.0; };
    const double f = iDeckSoft / 10.0 + 0.09;
    for (int32_t k = 0; k <= n + 1; ++k)
        if (a == mx(k)) return my(k);
    int32_t k = 0;
    while (k <= n + 1 && !(a < mx(k))) ++k;

    double e1x, e1y, e2x, e2y, c1x, c1y, c2x, c2y;
    if (k == 0) {
        e1x = 0.0;
        e1y = iSeamHtBow;
        e2x = mx(0);
        e2y = my(0);
        c1x = 0.0;
        c1y = bh + 10.0 * f;
        c2x = e2x - f * e2x;
        c2y = e2y - f * (e2y - bh);
    } else if (k <= n + 1) {
        e1x = mx(k - 1);
        e1y = my(k - 1);
        e2x = mx(k);
        e2y = my(k);
        c1x = e1x + f * (px(k - 1) - e1x);
        c1y = e1y + f * (py(k - 1) - e1y);
        c2x = e2x + f * (px(k - 1) - e2x);
        c2y = e2y + f * (py(k - 1) - e2y);
    } else {
        e1x = mx(n + 1);
        e1y = my(n + 1);
        e2x = iLen;
        e2y = sh;
        c1x = e1x + f * (px(n + 1) - e1x);
        c1y = e1y + f * (py(n + 1) - e1y);
        c2x = iLen;
        c2y = sh + 10.0 * f;
    }
    return MathMethods::rBezierY_FromKnownX(e1x, e1y, e2x, e2y, c1x, c1y, c2x, c2y, a);
}

void Sideview::CalcHighestDeck() {
    // Over the deck points and the two anchors, not over the Bezier curve.
    iHighestDeck = platform::ToInt32(
        MathMethods::rBiggestOfThree(aiDeckLocHt.maxTwo(), iSeamHtBow + 10, iSeamHtStern + 10));
    if (owner_) owner_->UM->highestDeckUp2D = true;
}

void Sideview::KillLocationsPastEndOfKayak() { CalcHighestDeck(); }

double Sideview::rDeckLocOfHt_1LocA2LocB3Ht(double locationA, double locationB, double height) const {
    if (locationA == locationB) return locationA;
    // Fractional locations are truncated to whole millimetres; a location that is
    // not a number has no station to evaluate.
    if (!std::isfinite(locationA) || !std::isfinite(locationB) || !std::isfinite(height)) return kNotFound;
    const double ha = rDeckHeightAtPoint(platform::ToInt32(locationA));
    const double hb = rDeckHeightAtPoint(platform::ToInt32(locationB));
    double high = locationB, low = locationA;
    if (hb < ha) {
        high = locationA;
        low = locationB;
    }
    const double greater = std::max(ha, hb);
    const double smaller = std::min(ha, hb);
    if (height > greater || height < smaller) return kNotFound;
    double mid = (high + low) / 2.0;
    int32_t iterations = 0;
    for (;;) {
        mid = (high + low) / 2.0;
        const double g = rDeckHeightAtPoint(platform::ToInt32(mid));
        if (g < height) low = mid; else high = mid;
        ++iterations;
        if (iterations >= kDeckSearchCap) break;
        if (std::abs(g - height) < kDeckTolerance) break;
    }
    if (iterations >= kDeckSearchCap) platform::ShowMessage("Problem with loop in SV.rDeckLocOfHt_1LocA2LocB3Ht");
    return mid;
}
