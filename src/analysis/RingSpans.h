#pragma once
// How far a ring strays from the chords of its runs of vertices, prepared
// once per slice for the cuts of a whole sweep. Whatever the heel, a vertex
// within distance r of the chord joining two vertices stands no higher than
// the higher of them plus r and no lower than the lower minus r: a run whose
// ends stand clear of the waterline by more than its reach lies wholly on one
// side, so a cut works out the heights of the run ends and looks inside only
// the runs the waterline passes through.
#include <cstdint>
#include <vector>

#include "analysis/HeelSection.h"
#include "model/arrays/FourIntegerArray.h"

namespace HeelSection {

struct RingSpans {
    // A span joins kSpan consecutive edges of the ring, a piece kPiece of
    // them; span b starts at vertex b * kSpan, piece j at j * kPiece, and the
    // last of each ends at vertex 0, closing the ring.
    static constexpr int32_t kSpan = 16;
    static constexpr int32_t kPiece = 4;
    // The first vertex of each span and the farthest a vertex of the span
    // lies from its chord, widened by a slack that covers the rounding of
    // turned heights to Single and rounded up; one more entry, vertex 0, ends
    // the last span. Together and small, as a cut reads them all; in Double,
    // which holds the whole millimetres and the Single reach exactly, so a
    // cut converts nothing.
    struct Span {
        double x = 0, y = 0;
        double reach = 0;
    };
    std::vector<Span> spans;
    std::vector<float> pieceReach;  // as the spans' reach, per piece
    int32_t vertices = 0;  // the ring's, 2N
};

// The reaches of the ring held in `sums` (as PrepareRingSums leaves it).
void PrepareRingSpans(const RingSums& sums, RingSpans& spans);

// The cut of CutSummed, the same values to the bit, found from the heights at
// the span ends and inside only the spans and pieces that the waterline may
// pass through. A ring the waterline crosses more than twice, or one whose
// known heights leave the highest or the lowest vertex in doubt, is cut by
// CutSummed itself, with `highest` as its hint; otherwise `highest` is left
// as it was.
Cut CutSpanned(const FourIntegerArray& flat, const RingSums& sums, const RingSpans& spans, const Turn& turn,
               int32_t draft, int32_t highestDeck, double waterline, std::vector<float>& heights,
               int32_t* highest = nullptr);

}  // namespace HeelSection
