#pragma once
// The search of the vertex refinement: one vertex at a time, at the sample
// that strays furthest from its chord over every bulkhead's deck, side and
// underwater part (the first of the furthest in bulkhead order, deck before
// side before underwater), until the furthest is within the accuracy.
//
// A new vertex splits one interval of its part in every bulkhead. A split
// interval is measured at once only where it could hold the next winner: else
// it keeps an upper bound of its distance, from the largest second difference
// of its heights, and is measured when that bound reaches the furthest found.
// So the search picks the same vertices as measuring every split interval.
#include <cstdint>
#include <memory>
#include <vector>

#include "export/DXFPartMeasure.h"

class DXF;

class DXFVertexSearch {
public:
    // The model's samples filled (no missing sample left) and its vertex
    // lists as the search starts from. Unbounded, every split interval is
    // measured at once: the same vertices and messages, more slowly.
    explicit DXFVertexSearch(DXF& m, bool bounded = true);

    // Adds the vertices to the model's lists; `counts` (deck, side, underwater,
    // with the fixed ones) grow by the vertices added.
    void Run(int32_t (&counts)[3]);

private:
    struct Interval {
        double bound = 0;        // when stale: no sample lies further from the chord
        double value = -1;       // its measure, distance and sample, when not stale
        int32_t sample = -1;
        bool stale = false;      // not measured since it was made: `bound` holds
        bool tight = false;      // `bound` is the walk's over the interval, not the running sums'
        dxfmeasure::Furthest Measured() const { return {value, sample}; }
        void Set(const dxfmeasure::Furthest& f) {
            value = f.value;
            sample = f.sample;
        }
    };
    // The running sums of the bend, of the bend times the sample index and of
    // the bend times its square, up to one sample.
    struct Moments {
        double s0, s1, s2;
    };
    // One part of one bulkhead. Its intervals are kept in the order they were
    // made; order_ gives the one at each position along the part, the same in
    // every bulkhead, so a split appends one interval to each part instead of
    // moving every later one.
    struct Part {
        bool present = false;
        const double* heights = nullptr;  // null: measured through the model's getters, never left stale
        dxfmeasure::PartView view{};
        double scale = 0;                 // the largest magnitude of its coordinates
        const double* bend = nullptr;     // |second difference| at each sample, the end points beside them
        const Moments* sums = nullptr;    // the sums before each sample and after the last, 0 first
        std::vector<Interval> intervals;  // in the order made
        dxfmeasure::Furthest best;        // the first of the furthest measured interval
        int32_t bestInterval = -1;        // its position
        double staleBound = -1;           // the largest bound of a stale interval, -1 when none is stale
    };
    struct Winner {
        double value = -1;
        int32_t part = -1, bulkhead = -1, interval = -1, sample = -1;
    };

    // Interval k (its position) of a part of kind p.
    Interval& At(Part& part, int32_t p, int32_t k) {
        return part.intervals[static_cast<size_t>(order_[p][static_cast<size_t>(k)])];
    }
    // The bend of a part read directly and its running sums, from its heights.
    void Bends(Part& part, double* bend, Moments* sums) const;
    // Measures interval k of part p of bulkhead i as the refinement does.
    dxfmeasure::Furthest Measure(int32_t p, int32_t i, int32_t k) const;
    // Makes interval k anew: stale with its bound where it is sure to raise no
    // consistency message, measured at once where it may.
    void Prepare(int32_t p, int32_t i, int32_t k);
    bool Quiet(int32_t p, const Part& part, int32_t k, const dxfmeasure::Chord& c) const;
    double LooseBound(const Part& part, const dxfmeasure::Chord& c) const;
    double TightBound(const Part& part, const dxfmeasure::Chord& c) const;
    double Perpendicular(const Part& part, const dxfmeasure::Chord& c, double vertical) const;
    void Rank(int32_t p, Part& part);
    void Consider(Winner& w, int32_t p, int32_t i, int32_t k, const dxfmeasure::Furthest& f) const;
    Winner Next();
    void Split(int32_t p, int32_t sample);

    struct Candidate {
        double bound;
        int32_t p, i;
    };

    DXF& m_;
    bool bounded_ = true;
    int32_t n_ = 0;
    int32_t last_ = -1;
    platform::IntArray* lists_[3];
    std::vector<Part> parts_[3];        // per part kind, per bulkhead
    std::vector<int32_t> order_[3];     // per part kind: the interval made at each position
    std::vector<int32_t> position_[3];  // and the position of each interval made
    std::unique_ptr<double[]> bends_;   // one block: the bends of the parts read directly, n_ each
    std::unique_ptr<Moments[]> sums_;   // and their sums, n_ + 1 each
    std::vector<Candidate> candidates_;
    mutable std::vector<double> scratch_;  // one row's worth, for the tight bounds
};
