// Side type 3: the two-segment side of the hollow side, with a fullness factor
// from the section's shape ratio (seam height over the full seam breadth): low,
// wide sections (ratio 0.1 or less) get 0.2, a flat crossing of the third point
// and a full shoulder below the seam; tall, narrow ones (above 0.8) get 0.7.
#include <cmath>

#include "model/sections/CrossSection.h"

double CrossSection::rSponsonFullness() const {
    const double breadth = rSeamHalfWth * 2;
    // A section without seam breadth counts as tall when its seam is above the
    // water, as low and wide otherwise.
    const double ratio = breadth != 0 ? rSeamHt / breadth : (rSeamHt > 0 ? 1.0 : 0.0);
    double w;
    if (!(ratio > 0.1)) {
        w = 0.0;
    } else if (ratio > 0.8) {
        w = 1.0;
    } else {
        w = (std::sin(((ratio - 0.1) / (0.8 - 0.1)) * kShapePi - kShapeHalfPi) + 1) / 2;
    }
    return 0.2 + (0.7 - 0.2) * w;
}

double CrossSection::rSponsonSideY_X(double x) const { return rTwoPieceY_X(x, false); }

double CrossSection::rSponsonSideX_Y(double y) const { return rTwoPieceX_Y(y, false); }

void CrossSection::ProvideSideArraySponson(TwoRealArray& tra) const { ProvideTwoPieceArray(tra, false); }
