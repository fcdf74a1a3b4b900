// Bulkhead refinement: one bulkhead at a time where the straight lines between
// bulkheads stray furthest from the profile curves.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "export/DXF.h"
#include "export/FirstLargestTree.h"
#include "model/curves/GeneralMethods.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

int32_t DXF::jWhereBiggestProfileDelta() {
    const int32_t n = ActDkY.UBound();
    const int32_t nw = ActWaX.UBound();
    double best = -1;
    int32_t station = 0;
    std::string name;
    auto consider = [&](double e, int32_t z, const char* curve) {
        if (e > best) {
            best = e;
            station = z;
            name = curve;
        }
    };
    // On a steep stretch a vertical difference overstates how far the curve
    // lies from the chord; the cosine of the slope's angle scales it back.
    auto slopeFactor = [&](const platform::DoubleArray& a, int32_t i) {
        if (!CheckPointToLine || i <= 0 || i >= n) return 1.0;
        const double s = std::fabs((a[i + 1] - a[i - 1]) / static_cast<double>(ActPreZmm[i + 1] - ActPreZmm[i - 1]));
        return 1.0 / std::sqrt(1.0 + s * s);
    };
    for (int32_t i = 0; i <= n; ++i)
        consider(std::fabs(ActDkY[i] - PreDkY[i]) * slopeFactor(ActDkY, i), ActPreZmm[i], "Deck");
    for (int32_t i = 0; i <= n; ++i) {
        const double dx = ActSmX[i] - PreSmX[i];
        const double dy = ActSmY[i] - PreSmY[i];
        consider(std::sqrt(dx * dx + dy * dy), ActPreZmm[i], "Seam");
    }
    for (int32_t j = 0; j <= nw; ++j)
        consider(std::fabs(ActWaX[j] - PreWaX[j]), ActPreZmm[j + OffsetActPreWa], "Waterline");
    for (int32_t i = 0; i <= n; ++i)
        consider(std::fabs(ActKlY[i] - PreKlY[i]) * slopeFactor(ActKlY, i), ActPreZmm[i], "Keel");
    Discrepancy = best;
    if (ShowMsgBoxes)
        platform::ShowMessage(name + "  BiggestYet: " + platform::Str(best) + "   Position: " + platform::Str(station));
    return station;
}

namespace {

using Node = std::pair<int32_t, double>;

// A prediction between two bulkheads, as the predictions' walk computes it.
double Between(const Node& prior, const Node& next, int32_t z) {
    const double span = static_cast<double>(next.first - prior.first);
    return prior.second + ((next.second - prior.second) * static_cast<double>(z - prior.first)) / span;
}

// The predictions of one curve at the samples strictly between the bulkheads
// either side of a new one at sample `at`: before it on the chord from `lo`,
// from it on on the chord to `hi`. The samples outside keep their chords, so
// their predictions stand. Gives the range refilled; false (nothing changed)
// where a chord would have no length or the new bulkhead is no sample here.
bool Refill(const platform::IntArray& stations, platform::DoubleArray& out, int32_t offset, int32_t at,
            const Node& lo, const Node& mid, const Node& hi, int32_t& first, int32_t& last) {
    const int32_t n = out.UBound();
    if (at < 0 || at > n || stations[at + offset] != mid.first) return false;
    if (!(lo.first < mid.first && mid.first < hi.first)) return false;
    int32_t i = at;
    while (i > 0 && stations[i - 1 + offset] > lo.first) --i;
    first = i;
    for (; i < at; ++i) out[i] = Between(lo, mid, stations[i + offset]);
    for (; i <= n && stations[i + offset] < hi.first; ++i) out[i] = Between(mid, hi, stations[i + offset]);
    last = i - 1;
    return true;
}

// How far each sample's prediction strays from its curve, kept per curve and
// brought up to date where a new bulkhead changed the predictions: the search
// for the next bulkhead then reads these instead of working them all out
// again. The same sums as jWhereBiggestProfileDelta, so the same bulkheads; the
// first of the furthest is kept in a tree over the four curves in the order
// deck, seam, waterline, keel, each from bow to stern, rather than found by a
// walk over the whole hull.
class Deviations {
public:
    explicit Deviations(const DXF& m) {
        n_ = m.ActDkY.UBound();
        nw_ = m.ActWaX.UBound();
        deckFactor_.assign(static_cast<size_t>(n_ + 1), 1.0);
        keelFactor_.assign(static_cast<size_t>(n_ + 1), 1.0);
        auto slopeFactor = [&](const platform::DoubleArray& a, int32_t i) {
            if (!m.CheckPointToLine || i <= 0 || i >= n_) return 1.0;
            const double s =
                std::fabs((a[i + 1] - a[i - 1]) / static_cast<double>(m.ActPreZmm[i + 1] - m.ActPreZmm[i - 1]));
            return 1.0 / std::sqrt(1.0 + s * s);
        };
        for (int32_t i = 0; i <= n_; ++i) {
            deckFactor_[static_cast<size_t>(i)] = slopeFactor(m.ActDkY, i);
            keelFactor_[static_cast<size_t>(i)] = slopeFactor(m.ActKlY, i);
        }
        const size_t curve = static_cast<size_t>(n_ + 1);
        seamAt_ = curve;
        waterAt_ = 2 * curve;
        keelAt_ = waterAt_ + static_cast<size_t>(nw_ + 1);
        tree_ = FirstLargestTree(keelAt_ + curve, -1);
        Update(m, 0, n_);
        UpdateWater(m, 0, nw_);
    }

    // Each curve settled on its own: the tree is brought up to date over the
    // range changed, which would span the curves between if set together.
    void Update(const DXF& m, int32_t first, int32_t last) {
        for (int32_t i = first; i <= last; ++i) {
            const auto at = static_cast<size_t>(i);
            tree_.Set(at, std::fabs(m.ActDkY[i] - m.PreDkY[i]) * deckFactor_[at]);
        }
        tree_.Settle();
        for (int32_t i = first; i <= last; ++i) {
            const double dx = m.ActSmX[i] - m.PreSmX[i];
            const double dy = m.ActSmY[i] - m.PreSmY[i];
            tree_.Set(seamAt_ + static_cast<size_t>(i), std::sqrt(dx * dx + dy * dy));
        }
        tree_.Settle();
        for (int32_t i = first; i <= last; ++i) {
            const auto at = static_cast<size_t>(i);
            tree_.Set(keelAt_ + at, std::fabs(m.ActKlY[i] - m.PreKlY[i]) * keelFactor_[at]);
        }
        tree_.Settle();
    }
    void UpdateWater(const DXF& m, int32_t first, int32_t last) {
        for (int32_t j = first; j <= last; ++j)
            tree_.Set(waterAt_ + static_cast<size_t>(j), std::fabs(m.ActWaX[j] - m.PreWaX[j]));
        tree_.Settle();
    }

    // The station of the first of the furthest; the distance goes to
    // Discrepancy (-1 and station 0 when there is none).
    int32_t Biggest(DXF& m) const {
        const size_t first = tree_.First();
        if (first == FirstLargestTree::kNone) {
            m.Discrepancy = -1;
            return 0;
        }
        m.Discrepancy = tree_.Largest();
        int32_t i = static_cast<int32_t>(first);
        if (first >= keelAt_) i = static_cast<int32_t>(first - keelAt_);
        else if (first >= waterAt_) i = static_cast<int32_t>(first - waterAt_) + m.OffsetActPreWa;
        else if (first >= seamAt_) i = static_cast<int32_t>(first - seamAt_);
        return m.ActPreZmm[i];
    }

private:
    int32_t n_ = -1, nw_ = -1;
    std::vector<double> deckFactor_, keelFactor_;
    size_t seamAt_ = 0, waterAt_ = 0, keelAt_ = 0;  // where each curve's values start in the tree
    FirstLargestTree tree_;
};

// The predictions around the bulkhead just added at station p, index k.
bool RefillAround(DXF& m, Deviations& d, int32_t p) {
    int32_t k = 0;
    while (k < m.TotBulk && m.BZ[k] != p) ++k;
    if (k == m.TotBulk) return false;
    const int32_t at = GeneralMethods::FindInSortedArray(m.ActPreZmm, p);
    auto node = [&](int32_t j, double bow, double stern, const std::function<double(int32_t)>& value) {
        if (j < 0) return Node{m.zBow, bow};
        if (j >= m.TotBulk) return Node{m.zStern, stern};
        return Node{m.BZ[j], value(j)};
    };
    auto refill = [&](platform::DoubleArray& out, double bow, double stern, const std::function<double(int32_t)>& value,
                      int32_t& first, int32_t& last) {
        return Refill(m.ActPreZmm, out, 0, at, node(k - 1, bow, stern, value), node(k, bow, stern, value),
                      node(k + 1, bow, stern, value), first, last);
    };
    // The exit bulkhead's keel lies on the waterline.
    auto keel = [&](int32_t j) {
        if (j == m.LeaveNB) return 0.0;
        if (j > m.EnterNB && j < m.LeaveNB) return m.UW[j - m.OffsetUW].get2(m.NumUW - 1);
        return m.SD[j].get2(m.NumSD - 1);
    };
    int32_t first = 0, last = -1, f = 0, l = -1;
    if (!refill(m.PreDkY, m.yBow, m.yStern, [&](int32_t j) { return m.DK[j].get2(0); }, first, last)) return false;
    if (!refill(m.PreSmX, m.xBow, m.xStern, [&](int32_t j) { return m.SD[j].get1(0); }, f, l) || f != first || l != last)
        return false;
    if (!refill(m.PreSmY, m.yBow, m.yStern, [&](int32_t j) { return m.SD[j].get2(0); }, f, l) || f != first || l != last)
        return false;
    if (!refill(m.PreKlY, m.yBow, m.yStern, keel, f, l) || f != first || l != last) return false;
    d.Update(m, first, last);
    // The waterline's chords run from the entry to the exit through the
    // bulkheads in the water; one outside it changes none of them.
    if (k > m.EnterNB && k < m.LeaveNB && m.PreWaX.UBound() >= 0) {
        const double keelWidth = static_cast<double>(m.xEnterLeave);
        auto water = [&](int32_t j) {
            if (j <= m.EnterNB) return Node{m.zEnter, keelWidth};
            if (j >= m.LeaveNB) return Node{m.zLeave, keelWidth};
            return Node{m.BZ[j], m.SD[j].get1(m.NumSD - 1)};
        };
        if (!Refill(m.ActPreZmm, m.PreWaX, m.OffsetActPreWa, at - m.OffsetActPreWa, water(k - 1), water(k),
                    water(k + 1), f, l))
            return false;
        d.UpdateWater(m, f, l);
    }
    return true;
}

}  // namespace

void DXF::AddEnoughBulkheads() {
    Discrepancy = -1;
    const bool dimensioned = PreDkY.UBound() >= 0 && PreDkY.UBound() == ActDkY.UBound() &&
                             PreWaX.UBound() == ActWaX.UBound();
    if (ShowMsgBoxes || !dimensioned) {
        // Each pass's message names its curve: the full search.
        int32_t r = 0;
        while (true) {
            ++r;
            const int32_t p = jWhereBiggestProfileDelta();
            // A station that holds a bulkhead already has a prediction equal to
            // its curve, so it can only win when nothing better is left: stop.
            if (!AddBulkhead(p)) return;
            FillPredictions();
            if (Discrepancy < AccuracyProfile || r >= TotalVertexNum - 2) return;
        }
    }
    Deviations d(*this);
    int32_t r = 0;
    while (true) {
        ++r;
        const int32_t p = d.Biggest(*this);
        if (!AddBulkhead(p)) return;
        bool local = false;
        try {
            local = RefillAround(*this, d, p);
        } catch (...) {
            local = false;
        }
        if (!local) {
            // The whole walk, with its own messages, and every distance anew.
            FillPredictions();
            d = Deviations(*this);
        }
        if (Discrepancy < AccuracyProfile || r >= TotalVertexNum - 2) return;
    }
}
