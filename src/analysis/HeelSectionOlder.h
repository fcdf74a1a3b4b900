#pragma once
// The older builder and cut of a heeled section that the stability window
// keeps beside the sweep's (HeelSection.h); nothing in the sweep calls them.
// The builder tracks its extremes over the stored half only; the cut finds the
// crossings edge by edge around the whole ring, so it needs no lowest vertex.
#include <cstdint>

#include "analysis/HeelSection.h"

class cnIsotropic;

namespace HeelSection {

// The ring of `flat` turned by `heel` degrees, as CreateTiltPolygon builds it.
// The extremes start at 0 and are tracked over rows 0..N (the stored half, not
// its mirror image) on the turned height in Double, strict tests in row order;
// an index whose test no row passes keeps its value.
void CreateTiltPoly_(const FourIntegerArray& flat, int32_t heel, TwoSingleArray& tiltPoly, int32_t& highestVertexIndex,
                     int32_t& lowestVertexIndex);

// The ring cut at the waterline by walking its rows in index order from the
// highest vertex and comparing each with the row before it: an edge with one
// end below the waterline gives its crossing, and only vertices below it are
// kept. `submerged` receives that outline, closed by a copy of its first row
// (empty when nothing lies below). Area (cm²) and centroid (mm) are summed as
// AreaCentroidTiltPoly sums them, a zero sum giving 0 and (0, 0); the
// crossings are not given. An index outside the ring starts the walk at row 0:
// the walk goes round every edge, so the start only turns the outline's order.
Cut AreaCentroidTiltPoly_(const TwoSingleArray& tiltPoly, int32_t highestVertexIndex, double waterline,
                          TwoSingleArray& submerged);

// The submerged outline of AreaCentroidTiltPoly_ on the heel picture, in red;
// the pen black afterwards.
void DrawSubmergedOlder(cnIsotropic& c, const TwoSingleArray& submerged);

}  // namespace HeelSection
