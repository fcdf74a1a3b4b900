#pragma once
// One section heeled and cut at a waterline. The stored half outline (keel on
// the centre line, up the positive-x side, deck top on the centre line) becomes
// the full outline, both halves, turned counter-clockwise about the zero point
// (the centre line at the design waterline); the cut gives the area below a
// horizontal waterline in the turned frame, its centroid and the two crossings.
// Coordinates are millimetres, areas of the cut cm².
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/arrays/FourIntegerArray.h"
#include "model/arrays/TwoSingleArray.h"

namespace HeelSection {

// Marks a section whose outline the waterline does not cross.
inline constexpr float kNoCrossing = -999999.0f;
// Degrees to radians by the program's own factor, not pi / 180 in full.
inline constexpr double kDegToRad = 0.017453293;

// cos and sin of a whole-degree heel, worked out once per degree.
struct Turn {
    explicit Turn(int32_t heelDeg)
        : degrees(heelDeg), c(std::cos(heelDeg * kDegToRad)), s(std::sin(heelDeg * kDegToRad)) {}
    int32_t degrees;
    double c;
    double s;
};

// The full ring of the half outline `flat` (rows 0..N): rows 0..N turned, then
// the mirror images of rows N-1 down to 1 turned; 2N rows, the first not
// repeated. A vertex at distance 0 (column 3) or a heel of 0 stays where it is.
// With `extremes` the rows of the highest and lowest turned vertex are found
// (strict tests in row order, so the lower row wins a tie), starting from
// high = -draft and low = highestDeck.
void CreateTiltPolygon(const FourIntegerArray& flat, const Turn& turn, TwoSingleArray& tiltPoly, bool extremes,
                       int32_t draft, int32_t highestDeck, int32_t& highestVertexIndex, int32_t& lowestVertexIndex);

// What a cut gives for one section.
struct Cut {
    double area = 0.0;  // cm², below the waterline
    double cx = 0.0;    // centroid, mm, turned frame
    double cy = 0.0;
    // x of the crossing where the ring, leaving the highest vertex in row order,
    // goes under water and where it comes out; kNoCrossing for a section the
    // waterline does not cross (dry or wholly under water).
    float down = kNoCrossing;
    float up = kNoCrossing;
    bool crossed() const { return down != kNoCrossing; }
};

// Cuts the ring at the waterline. A vertex on the waterline counts as above it.
// The down and up crossings are those of the stretch around the highest
// vertex; where the waterline meets the ring more than twice, each stretch of
// the submerged part that rises out of the water gives way to its two
// crossings joined along the waterline, so the part is the ring cut exactly at
// the waterline. A zero shoelace sum gives area 0 and centroid (0, 0).
Cut AreaCentroidTiltPoly(const TwoSingleArray& tiltPoly, int32_t highestVertexIndex, int32_t lowestVertexIndex,
                         double waterline);

// The cut of the ring that CreateTiltPolygon builds with its extremes, without
// storing the ring: the same values, the x of a vertex worked out only where
// the cut reads it. `heights` is scratch room for the ring's heights.
Cut CutTurned(const FourIntegerArray& flat, const Turn& turn, int32_t draft, int32_t highestDeck, double waterline,
              std::vector<float>& heights);

// A slice's ring prepared once for the cuts of a whole sweep: the shoelace
// sums of its edges from the first vertex up to each vertex (the cross
// products, and those times the sum of the edge's x and of its y), upright. A
// turn leaves the cross products as they are and turns the moments with it,
// so the part of a cut along the ring comes from two entries.
struct RingSums {
    // Entry k sums edges 0 .. k-1 (edge j joins vertex j to the next); entry
    // 2N holds the closed ring. The three of an entry lie together: a cut
    // reads a few entries of every slice.
    struct Entry {
        double S = 0, Mx = 0, My = 0;
    };
    std::vector<Entry> sum;
    bool halfBreadthsNonNegative = false;  // every stored row at x >= 0
    // The bounds of kBlock consecutive ring vertices at a time (the last block
    // may be shorter), in whole millimetres, with a slack that covers the
    // rounding of a turned height: a cut works out exact heights only in the
    // blocks that may hold the top or reach the waterline. Only a ring with
    // every half-breadth at 0 or beyond has them.
    static constexpr int32_t kBlock = 16;
    struct Block {
        int32_t xLo = 0, xHi = 0, yLo = 0, yHi = 0;
        double slack = 0;
    };
    std::vector<Block> blocks;
    // The ring's vertices, the mirrored half negated; x and y side by side,
    // so that a cut that reads a vertex reads one line of the memory.
    struct Point {
        // Left as it is when made without coordinates: the ring is filled in
        // whole straight after it is sized.
        Point() {}
        Point(int32_t px, int32_t py) : x(px), y(py) {}
        int32_t x, y;
    };
    std::vector<Point> points;
    int64_t reach = 0;  // the largest |x| or |y| of a vertex
};
void PrepareRingSums(const FourIntegerArray& flat, RingSums& sums);
// The points of the ring alone (and whether every half-breadth is at 0 or
// beyond), for a cut that sums the edges it needs itself; CompleteRingSums
// adds the prefix sums and the blocks when such a cut falls back on the scan.
// PrepareRingSums is the two in turn.
void PrepareRingPoints(const FourIntegerArray& flat, RingSums& sums);
void CompleteRingSums(RingSums& sums);

// The cut of CutTurned from the prepared sums: the same decisions (the same
// heights, extremes and crossings), the sums along the submerged stretch from
// the prepared ones, exact rather than in Single, whatever the number of
// crossings.
// Heights are worked out only where the prepared bounds leave the answer open.
// `highest`, when given, names a vertex near the top (the highest of the slice
// at the degree before, say; any row or -1 will do) and receives this cut's.
Cut CutSummed(const FourIntegerArray& flat, const RingSums& sums, const Turn& turn, int32_t draft, int32_t highestDeck,
              double waterline, std::vector<float>& heights, int32_t* highest = nullptr);

}  // namespace HeelSection
