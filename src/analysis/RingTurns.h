#pragma once
// Where the heights along a ring rise and where they fall, kept up to date
// over the degrees of a sweep. An edge's rise at heel t is dy cos t + dx sin t,
// which changes sign at most once between 1 and 90 degrees, at a degree fixed
// by the edge: worked out once per sweep, the ring's turning vertices (where
// rising gives way to falling or back) follow from a few toggles a degree.
// Between two turning vertices the heights run one way, so the waterline
// crosses that run once when it passes between the run's ends and else not at
// all: a cut works out the heights of the turning vertices alone, then
// searches for its two crossings inside the runs that hold them.
#include <cstdint>
#include <vector>

#include "analysis/HeelSection.h"
#include "model/arrays/FourIntegerArray.h"

namespace HeelSection {

// The fields a cut reads come first, in three lines of the memory: a sweep
// reads them for every slice at every degree.
struct alignas(64) RingTurns {
    static constexpr int32_t kFirstDegree = 1;
    static constexpr int32_t kLastDegree = 90;
    int32_t vertices = 0;  // the ring's, 2N; 0 when the ring cannot be followed
    int32_t degree = 0;    // of the turning bits, 0 before the first
    // Where the last cut of `crossedDegree` went under water and came out,
    // and where the cuts of the next degree are guessed to, moved on as far
    // again (-1 for none).
    int32_t crossedDegree = 0;
    int32_t downAt = -1, upAt = -1, downNext = -1, upNext = -1;
    bool listed = false;  // whether `list` holds the turning vertices of `degree`
    size_t next = 0;      // the first toggle not yet made
    // Bit t: at degree t an edge lies so near level that the rounding of its
    // ends' heights may order them either way.
    uint64_t doubtful[2] = {0, 0};
    // The points of the ring prepared (those of the RingSums given), which
    // a followed cut reads without the rest of the RingSums.
    const RingSums::Point* points = nullptr;
    // Bit k: vertex k starts an edge that runs the other way from the last
    // edge of nonzero length before it, at `degree`.
    std::vector<uint64_t> turning;
    // The turning vertices in ring order with their coordinates, when
    // `listed`: a cut reads them together.
    struct Vertex {
        RingSums::Point at;
        int32_t k;
    };
    std::vector<Vertex> list;
    // Degree << 24 | vertex, in order of degree: the vertices whose bit
    // changes at that degree; a last entry past every degree ends the list.
    std::vector<uint32_t> toggles;
    // The upright sums of the `length` edges from vertex `from` on to
    // vertex `to` (the stretch under water at the last crossed cut), moved
    // on with the crossings from cut to cut; and those of the whole ring
    // once a cut has needed them. Whole numbers, exact: the ring is followed
    // only when its size keeps every sum of its edges exact.
    struct Stretch {
        int32_t from = 0, to = 0, length = 0;
        int64_t S = 0, Mx = 0, My = 0;
    };
    Stretch wet;
    Stretch whole;
    bool wholeSummed = false;
    std::vector<uint64_t> first;  // the turning bits at degree 1
};

// The turning degrees of the ring whose points `sums` holds (PrepareRingPoints
// is enough), which `turns` reads from then on: a ring with a negative
// half-breadth, too few points or too large a reach is not followed.
void PrepareRingTurns(const RingSums& sums, RingTurns& turns);

// Brings the turning vertices to those of `degree`, from any degree held;
// false, leaving them as they are, when the degree lies outside 1..90, and
// false when it is doubtful.
bool TurnTo(RingTurns& turns, int32_t degree);

// The cut of CutSummed, the same values to the bit, for a ring whose points
// and turns were prepared from `flat` itself (which it reads only when the
// cut falls back on the scan): from the heights of the turning vertices and a
// search inside the two runs the waterline crosses, from where the cuts of
// the degrees before crossed (which `turns` keeps), the sums along the ring
// moved on from the last cut's. A ring crossed more than twice, a doubtful
// degree, or known heights that leave the scan's decisions in doubt go to
// CutSummed itself, with `highest` as its hint (the ring's prefix sums
// completed first when `sums` holds only its points); otherwise `highest` is
// left as it was.
Cut CutFollowed(const FourIntegerArray& flat, RingSums& sums, RingTurns& turns, const Turn& turn, int32_t draft,
                int32_t highestDeck, double waterline, std::vector<float>& heights, int32_t* highest = nullptr);

// Asks the memory for the lines the ring's next cut will most likely read:
// its turning bits and toggles, and the ring where the degree before guessed
// the next crossings. A sweep's rings outgrow the caches and a cut reads a
// few scattered lines, each only once it has the one before; a sweep asks
// for them a few slices ahead. Changes nothing.
void PrefetchCut(const RingTurns& turns);

}  // namespace HeelSection
