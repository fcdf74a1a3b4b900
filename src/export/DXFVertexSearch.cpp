#include "export/DXFVertexSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "export/DXF.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

using dxfmeasure::Chord;
using dxfmeasure::Furthest;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A NaN counts as unbounded.
[[gnu::always_inline]] inline double Unbounded(double v) {
    return v <= std::numeric_limits<double>::max() ? v : kInfinity;
}

// Where the measures' rounding can lie: far beyond it (a few units in the last
// place of the coordinates, and of their squares over the chord), and still far
// below any accuracy the meshing works to, so that a bound is never lower than
// a measure of the same interval.
constexpr double kRoundingRoom = 1e-9;

}  // namespace

DXFVertexSearch::DXFVertexSearch(DXF& m, bool bounded) : m_(m), bounded_(bounded) {
    n_ = m.TotalVertexNum;
    last_ = m.TotBulk - 1;
    lists_[0] = &m.VertexDK;
    lists_[1] = &m.VertexSD;
    lists_[2] = &m.VertexUW;
}

Furthest DXFVertexSearch::Measure(int32_t p, int32_t i, int32_t k) const {
    const Part& part = parts_[p][static_cast<size_t>(i)];
    switch (p) {
        case 0:
            return dxfmeasure::MeasureRow(m_, part.view, part.heights, m_.VertexDK, k,
                                          [&](int32_t j) { return m_.GetActDK_Y(i, j); }, nullptr, 0);
        case 1:
            // The side check is exact (tolerance 0), the underwater one allows for rounding.
            return dxfmeasure::MeasureRow(m_, part.view, part.heights, m_.VertexSD, k,
                                          [&](int32_t j) { return m_.GetActSD_Y(i, j); },
                                          "BUG BiggestDiscrepancySideXS", 0);
        default:
            return dxfmeasure::MeasureRow(m_, part.view, part.heights, m_.VertexUW, k,
                                          [&](int32_t j) { return m_.GetActUW_Y(i, j); },
                                          "BUG BiggestDiscrepancyUnderWaterXS", 1e-11);
    }
}

// Whether measuring the interval now could raise a consistency message: the
// vertices in order, every sample's x between the chord's ends (so the chord's
// height at it lies between the chord's end heights, rounding included) and
// that height not below the part's end.
bool DXFVertexSearch::Quiet(int32_t p, const Part& part, int32_t k, const Chord& c) const {
    if (p == 0) return true;  // the deck has no such checks
    const double tol = p == 1 ? 0 : 1e-11;
    if (k > 0 && !(c.xP - c.xN >= -tol * 10)) return false;
    if (c.first > c.last) return true;
    // x is monotonic in the sample index, so its extremes lie at the ends.
    const double x1 = part.view.X(c.first), x2 = part.view.X(c.last);
    if (!(x1 <= c.xP && x2 <= c.xP && x1 >= c.xN && x2 >= c.xN)) return false;
    const double lowest = std::min(c.yP, c.yP - (c.yP - c.yN));
    return lowest + tol >= part.view.yE;
}

// No sample of the interval lies further than this from its chord. A
// sample's distance from the chord is a sum over the second differences
// inside, each weighed by the chord's Green's function G(j, k), which is at
// most G(k, k) = (k - a)(b - k) / L between ends a and b, L apart: so at most
// the sum of G(k, k) times their sizes, read from running sums at once
// (LooseBound); or at most the largest of u = G |second differences|, worked
// out over the interval (TightBound), which is the distance itself where the
// heights bend one way only. A perpendicular distance is the vertical one
// scaled by the chord's cosine.
double DXFVertexSearch::LooseBound(const Part& part, const Chord& c) const {
    // Sums of the bend times 1, k and k^2 give the sum of (k - a)(b - k)
    // times the bend; they round by far less than a part in 1e6 of the
    // whole bend's sum.
    const double steps = static_cast<double>(c.last - c.first + 2);
    const Moments& lo = part.sums[c.first];
    const Moments& hi = part.sums[c.last + 1];
    const double s0 = hi.s0 - lo.s0;
    const double s1 = hi.s1 - lo.s1;
    const double s2 = hi.s2 - lo.s2;
    const double a = c.first - 1, b = c.last + 1;
    const double weighed = (-s2 + (a + b) * s1 - a * b * s0) / steps;
    const double room = 1e-6 * part.sums[n_].s0;
    return Perpendicular(part, c, std::min(steps * 0.25 * s0, weighed) + room);
}

double DXFVertexSearch::TightBound(const Part& part, const Chord& c) const {
    // v is 0 at the chord's start and at the first sample inside, with
    // -(its second difference) the bend at every sample inside; u is v
    // less the straight line to v's value at the chord's far end.
    const double steps = static_cast<double>(c.last - c.first + 2);
    const double* bend = part.bend;
    double* v = scratch_.data();
    double before = 0, now = 0;
    for (int32_t j = c.first; j <= c.last; ++j) {
        const double next = 2 * now - before - bend[j];
        before = now;
        now = next;
        v[j] = now;  // v one sample further on
    }
    const double far = now;
    double most = std::max(0.0, -far / steps);  // u at the first sample inside
    for (int32_t j = c.first; j < c.last; ++j)
        most = std::max(most, v[j] - far * (static_cast<double>(j - c.first + 2) / steps));
    return Perpendicular(part, c, most);
}

double DXFVertexSearch::Perpendicular(const Part& part, const Chord& c, double vertical) const {
    const double s = 1 + part.scale;
    vertical = vertical * (1 + kRoundingRoom) + kRoundingRoom * s;
    const double span = std::fabs(c.xN - c.xP);
    if (m_.CheckPointToLine) {
        const double length = std::sqrt((c.xN - c.xP) * (c.xN - c.xP) + (c.yN - c.yP) * (c.yN - c.yP));
        if (!(length > 0)) return kInfinity;
        return Unbounded((vertical * span + kRoundingRoom * s * s) / length);
    }
    if (!(span > 0)) return kInfinity;
    return Unbounded(vertical + kRoundingRoom * s * s / span);
}

void DXFVertexSearch::Prepare(int32_t p, int32_t i, int32_t k) {
    Part& part = parts_[p][static_cast<size_t>(i)];
    Interval& iv = At(part, p, k);
    iv.stale = false;
    if (part.heights == nullptr) {
        iv.Set(Measure(p, i, k));
        return;
    }
    const Chord c = dxfmeasure::ChordOf(part.view, part.heights, n_, lists_[p]->Items(), k);
    if (!bounded_ || !Quiet(p, part, k, c)) {
        iv.Set(Measure(p, i, k));
        return;
    }
    iv.Set(Furthest{});
    if (c.first > c.last) return;  // no sample: nothing to measure
    iv.stale = true;
    iv.tight = false;
    iv.bound = LooseBound(part, c);
}

// The intervals are read in the order they were made, which keeps to the
// memory; on a tie the one at the earlier position is the first.
void DXFVertexSearch::Rank(int32_t p, Part& part) {
    const int32_t* position = position_[p].data();
    double staleBound = -1;
    Furthest best;
    int32_t bestInterval = -1;
    const size_t count = part.intervals.size();
    for (size_t made = 0; made < count; ++made) {
        const Interval& iv = part.intervals[made];
        if (iv.stale) {
            staleBound = std::max(staleBound, iv.bound);
        } else if (iv.value > best.value || (iv.value == best.value && bestInterval >= 0 &&
                                             position[made] < bestInterval)) {
            best = iv.Measured();
            bestInterval = position[made];
        }
    }
    part.best = best;
    part.bestInterval = bestInterval;
    part.staleBound = staleBound;
}

// The first of the furthest: the larger distance, on a tie the earlier
// bulkhead, then part, then interval.
void DXFVertexSearch::Consider(Winner& w, int32_t p, int32_t i, int32_t k, const Furthest& f) const {
    bool better = f.value > w.value;
    if (!better && f.value == w.value && w.bulkhead >= 0)
        better = i < w.bulkhead || (i == w.bulkhead && (p < w.part || (p == w.part && k < w.interval)));
    if (better) w = {f.value, p, i, k, f.sample};
}

DXFVertexSearch::Winner DXFVertexSearch::Next() {
    Winner w;
    for (int32_t i = 0; i <= last_; ++i)
        for (int32_t p = 0; p < 3; ++p) {
            const Part& part = parts_[p][static_cast<size_t>(i)];
            if (part.present && part.best.value > w.value)
                w = {part.best.value, p, i, part.bestInterval, part.best.sample};
        }
    // The parts whose stale intervals might reach the furthest so far, the
    // likeliest first, so that the furthest grows fast and fewer need measuring.
    candidates_.clear();
    for (int32_t p = 0; p < 3; ++p)
        for (int32_t i = 0; i <= last_; ++i) {
            const Part& part = parts_[p][static_cast<size_t>(i)];
            if (part.present && part.staleBound >= w.value) candidates_.push_back({part.staleBound, p, i});
        }
    // Taken from a heap, largest bound first: the furthest soon passes the
    // bounds of most, which are then never ordered.
    const auto lower = [](const Candidate& a, const Candidate& b) { return a.bound < b.bound; };
    std::make_heap(candidates_.begin(), candidates_.end(), lower);
    for (auto end = candidates_.end(); end != candidates_.begin(); --end) {
        std::pop_heap(candidates_.begin(), end, lower);
        const Candidate& c = *(end - 1);
        if (c.bound < w.value) break;
        Part& part = parts_[c.p][static_cast<size_t>(c.i)];
        const int32_t* position = position_[c.p].data();
        bool changed = false;
        // In the order made: which intervals get measured on the way does not
        // change the first of the furthest.
        for (size_t made = 0; made < part.intervals.size(); ++made) {
            Interval& iv = part.intervals[made];
            if (!iv.stale || iv.bound < w.value) continue;
            changed = true;
            const int32_t k = position[made];
            if (!iv.tight) {
                // The walk over its second differences may still leave it below.
                const Chord chord = dxfmeasure::ChordOf(part.view, part.heights, n_, lists_[c.p]->Items(), k);
                iv.bound = std::min(iv.bound, TightBound(part, chord));
                iv.tight = true;
                if (iv.bound < w.value) continue;
            }
            iv.Set(Measure(c.p, c.i, k));
            iv.stale = false;
            Consider(w, c.p, c.i, k, iv.Measured());
        }
        if (changed) Rank(c.p, part);
    }
    return w;
}

void DXFVertexSearch::Split(int32_t p, int32_t sample) {
    platform::IntArray& list = *lists_[p];
    list.Append(sample);
    std::sort(list.Items().begin(), list.Items().end());
    const std::vector<int32_t>& items = list.Items();
    const auto k = static_cast<int32_t>(std::lower_bound(items.begin(), items.end(), sample) - items.begin());
    // Interval k keeps the first half; the second, at k + 1, is made anew.
    std::vector<int32_t>& order = order_[p];
    const auto made = static_cast<int32_t>(order.size());
    const int32_t splitAt = order[static_cast<size_t>(k)];
    order.insert(order.begin() + k + 1, made);
    std::vector<int32_t>& position = position_[p];
    for (int32_t& at : position) at += at > k ? 1 : 0;
    position.push_back(k + 1);
    for (int32_t i = 0; i <= last_; ++i) {
        Part& part = parts_[p][static_cast<size_t>(i)];
        if (!part.present) continue;
        const Interval& split = part.intervals[static_cast<size_t>(splitAt)];
        // The split interval held the part's furthest or its largest bound:
        // the part is ranked again.
        const bool again = split.stale ? split.bound >= part.staleBound : part.bestInterval == k;
        part.intervals.emplace_back();
        Prepare(p, i, k);
        Prepare(p, i, k + 1);
        if (again) {
            Rank(p, part);
            continue;
        }
        // The other intervals stand: only the two new ones can change the
        // part's furthest and its largest bound.
        if (part.bestInterval > k) ++part.bestInterval;
        for (int32_t c = k; c <= k + 1; ++c) {
            const Interval& iv = At(part, p, c);
            if (iv.stale) {
                part.staleBound = std::max(part.staleBound, iv.bound);
            } else if (iv.value > part.best.value ||
                       (iv.value == part.best.value && part.bestInterval >= 0 && c < part.bestInterval)) {
                part.best = iv.Measured();
                part.bestInterval = c;
            }
        }
    }
}

void DXFVertexSearch::Bends(Part& part, double* bend, Moments* sums) const {
    const double* h = part.heights;
    const dxfmeasure::PartView& v = part.view;
    double scale = std::max({std::fabs(v.xS), std::fabs(v.xE), std::fabs(v.yS), std::fabs(v.yE)});
    Moments sum{0, 0, 0};
    sums[0] = sum;
    for (int32_t j = 0; j < n_; ++j) {
        const double before = j > 0 ? h[j - 1] : v.yS;
        const double after = j + 1 < n_ ? h[j + 1] : v.yE;
        const double g = Unbounded(std::fabs(before - 2 * h[j] + after));
        const double k = static_cast<double>(j);
        bend[j] = g;
        scale = std::max(scale, std::fabs(h[j]));
        sum.s0 = sum.s0 + g;
        sum.s1 = sum.s1 + k * g;
        sum.s2 = sum.s2 + k * k * g;
        sums[j + 1] = sum;
    }
    part.scale = Unbounded(scale);
    part.bend = bend;
    part.sums = sums;
}

void DXFVertexSearch::Run(int32_t (&counts)[3]) {
    // Rows are read directly only where every vertex names a sample of them.
    bool direct = n_ > 0;
    for (const platform::IntArray* list : lists_)
        for (int32_t v : list->Items()) direct = direct && v >= 0 && v < n_;
    const platform::DoubleArray* samples[3] = {&m_.XSActDK, &m_.XSActSD, &m_.XSActUW};
    scratch_.assign(static_cast<size_t>(std::max(n_, 0)), 0.0);
    const size_t bulkheads = static_cast<size_t>(std::max(last_ + 1, 0));
    const size_t rows = direct ? 3 * bulkheads : 0;
    bends_ = std::make_unique_for_overwrite<double[]>(rows * static_cast<size_t>(n_));
    sums_ = std::make_unique_for_overwrite<Moments[]>(rows * static_cast<size_t>(n_ + 1));
    size_t row = 0;
    // Part by part and bulkhead by bulkhead, as a walk over them all measures.
    for (int32_t p = 0; p < 3; ++p) {
        const int32_t count = lists_[p]->Count();
        order_[p].resize(static_cast<size_t>(count + 1));
        position_[p].resize(static_cast<size_t>(count + 1));
        for (int32_t k = 0; k <= count; ++k)
            order_[p][static_cast<size_t>(k)] = position_[p][static_cast<size_t>(k)] = k;
        parts_[p].assign(bulkheads, Part{});
        for (int32_t i = 0; i <= last_; ++i) {
            if (p == 2 && !(i > m_.EnterNB && i < m_.LeaveNB)) continue;
            Part& part = parts_[p][static_cast<size_t>(i)];
            part.present = true;
            part.view = p == 0 ? dxfmeasure::DeckView(m_, i)
                               : (p == 1 ? dxfmeasure::SideView(m_, i) : dxfmeasure::UnderwaterView(m_, i));
            part.heights = direct ? dxfmeasure::Row(*samples[p], p == 2 ? i - m_.OffsetUW : i, n_) : nullptr;
            if (part.heights != nullptr) {
                Bends(part, bends_.get() + row * static_cast<size_t>(n_),
                      sums_.get() + row * static_cast<size_t>(n_ + 1));
                ++row;
            }
            // Room for the splits of a usual search.
            part.intervals.reserve(static_cast<size_t>(count + 1 + std::clamp(n_, 0, 64)));
            part.intervals.resize(static_cast<size_t>(count + 1));
            for (int32_t k = 0; k <= count; ++k) Prepare(p, i, k);
            Rank(p, part);
        }
    }
    int32_t passes = 0;
    while (true) {
        ++passes;
        const Winner w = Next();
        const int32_t part = w.bulkhead >= 0 ? w.part + 1 : 0;
        const int32_t sample = w.bulkhead >= 0 ? w.sample : -1;
        if (part != 0) {
            Split(w.part, sample);
            ++counts[w.part];
        }
        if (m_.ShowMsgBoxes)
            platform::ShowMessage("WINNER!!!   Discrepancy: " + platform::Str(w.value) +
                                  "  IndexVertex: " + platform::Str(sample) + "  PART: " + platform::Str(part));
        if (w.value < m_.AccuracyXS || passes == m_.TotBulk - 3) break;
    }
}
