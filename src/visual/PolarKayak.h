#pragma once
// The hull as the 3D view sees it: one station outline per centimetre of hull
// length (index 0 at the stern end, 10 mm per index), the heel and view angles,
// the drawn range and the drawing switches. It holds no reference to the
// design: the two sizes it needs are copied at construction.
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "visual/PolarShape.h"

class Kayak;
class cnIsotropic;
class TwoSingleArray;

struct DrawWhat {
    bool HullEdge = false;
    bool SideEdge = false;
    bool DeckEdge = false;
    bool DeckFill = false;
    bool SideFill = false;
    bool HullFill = false;
    bool SeamLine = false;
    bool WaterLine = false;
    bool SeamJunction = false;
};

class PolarKayak {
public:
    // `width` is kept for the callers' sake; the sizes come from the design.
    PolarKayak(int32_t stations, int32_t width, const Kayak& design);

    void DrawPolarKayak(cnIsotropic& canvas, int32_t fitMode);
    void FillRawXY(int32_t station, const TwoSingleArray& outline, int32_t waterRow, int32_t seamRow);
    // Stores one colour slot: kind 0 edge, else fill; side 0 left, else right;
    // part 0 hull, 1 side, 2 deck, any other nothing. A station outside
    // 0..uBoundPolar throws platform::OutOfBoundsException.
    void ColorHSD_LR_EF(int32_t station, platform::Color colour, int32_t part, int32_t side, int32_t kind);
    void SetTilt(int32_t degrees) { kaTilt = degrees; }
    void SetLongitude(int32_t degrees) { kaLongitude = degrees < 0 ? degrees + 360 : degrees; }
    void SetLatitude(int32_t degrees) { kaLatitude = degrees; }
    void SetStartEndInterval(int32_t start, int32_t end, int32_t interval);
    void SetPolarDrawWhat(bool hullEdge, bool sideEdge, bool deckEdge, bool hullFill, bool sideFill, bool deckFill,
                          bool seamLine, bool waterLine, bool seamJunction);
    void ColorWaterSeam(platform::Color water, platform::Color seam);
    void SetSeamJunctionLeftRightColor(platform::Color left, platform::Color right);

    // Sets the canvas box from the drawing's bounds: mode 0 a square of side
    // about `biggest` round the drawing's middle, mode 1 the bounds widened by 4
    // mm, any other mode leaves the box alone.
    static void FitBox(cnIsotropic& canvas, int32_t fitMode, double smallX, double bigX, double smallY,
                       double bigY, int32_t biggest);
    // The last station the range reaches from drStart in steps of drInterval.
    int32_t LastStation() const;
    // Stations actually drawn by the last DrawPolarKayak.
    int32_t StationsDrawn() const { return stationsDrawn_; }

    std::vector<PolarShape> axPolar;
    int32_t uBoundPolar = -1;
    int32_t kaTilt = 0;
    int32_t kaLongitude = 0;
    int32_t kaLatitude = 0;
    int32_t drStart = 0;
    int32_t drEnd = 0;
    int32_t drInterval = 0;
    DrawWhat PolarDrawWhat;
    int32_t widestMM = 0;
    platform::Color cSeamJunctionLeft;
    platform::Color cSeamJunctionRight;
    int32_t tallestMM = 0;

private:
    int32_t stationsDrawn_ = 0;
};
