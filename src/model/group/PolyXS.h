#pragma once
// One station's section as a polygon of whole-millimetre points: the half
// outline from the keel on the centre line up the side to the seam and over the
// deck to the deck top, a point at every multiple of 5 mm of height in between.
// Each row also holds the point's distance from the origin and the area of the
// whole section (both sides) below it.
#include <cstdint>
#include <memory>

#include "model/arrays/FourIntegerArray.h"

class Kayak;

class PolyXS {
public:
    // The design this part belongs to: it reads that design's other parts and
    // sets that design's up-to-date flags. Set by the design; a part on its own
    // (none) computes only itself.
    void SetOwner(Kayak* design) { owner_ = design; }
    // Columns: 1 half-breadth x, 2 height y (0 at the design waterline), 3 the
    // distance from the origin, 4 the running area in mm^2. Null until built.
    std::unique_ptr<FourIntegerArray> iFlat;
    int32_t iPolyZ = 0;       // the station it was built from
    int32_t seamElement = 0;  // the seam point's row
    double Area = 0.0;        // whole section, cm^2

    // Does nothing; kept as an operation of the class.
    void CreatePoly_(int32_t station);
    // Area by the shoelace rule over the stored rows closed along the centre line;
    // -1 for fewer than three rows.
    void CalcAreaGreen_();
    // Area by trapezoids over the stored rows, after saying that it is no longer used.
    void CalcArea_();
    // Builds the polygon from the current design's section at the station, as the
    // section stands. A height at which the outline has no point is left out (the
    // neighbouring points join across it) and reported once per build; a station
    // outside the sections throws std::out_of_range before anything is replaced.
    void CreatePoly(int32_t station);
    // The rows into the debug folder under "The flat polygon kayak".
    void Disk_iFlat();
    // An empty polygon again (no rows, station, seam row or area), belonging to
    // the design; the storage of its rows is kept for its next build.
    void Empty(Kayak* design);

    static constexpr const char* kMissingPointMessage =
        "A section polygon has heights at which the hull outline has no point; those points were left out.";

private:
    Kayak* owner_ = nullptr;
    // Rows no longer shown, whose columns the next build writes into: the hull's
    // polygons are built anew after every change, a thousand tables at a time.
    std::unique_ptr<FourIntegerArray> spare_;
};
