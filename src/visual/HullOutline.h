#pragma once
// Half outlines of the cross-sections for the 3D view, sampled every 10 mm of
// height from the keel up the side to the seam and over the deck to the
// centreline, and the mapping between stations (cm from the bow) and model
// indices (cm from the stern).
#include <cstdint>

class CrossSection;
class Kayak;
class PolarKayak;
class TwoSingleArray;

namespace HullOutline {

// Fills `out` with the half outline of the section; waterIndex is the row
// sampled at height 0 or -1, seamIndex the seam point's row.
void CreatePoly(const CrossSection& xs, TwoSingleArray& out, int32_t& waterIndex, int32_t& seamIndex);

// Station i of the design is model index lengthCM - i.
inline int32_t TranslatePositionToPolarPosition(int32_t lengthCM, int32_t station) { return lengthCM - station; }

// Whole centimetres of the design's length.
int32_t LengthCM(const Kayak& design);

// Builds the outlines of stations 1 .. lengthCM - 1 into the model, from the
// design's sections (which must be up to date). `progress` (may be null) is
// told the stations done so far; it must not run the event loop.
void BuildAll(const Kayak& design, PolarKayak& model, TwoSingleArray& scratch,
              void (*progress)(void* context, int32_t done, int32_t total) = nullptr, void* context = nullptr);

}  // namespace HullOutline
