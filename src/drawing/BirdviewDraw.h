#pragma once
// The plan view's seam line and waterline drawn on a plain or an equal-scale
// canvas.
#include "platform/Color.h"

class Birdview;
class cnIsotropic;
namespace platform {
class Graphics;
}

namespace BirdviewDraw {

// Plain canvas, scaled so the seam line fits, bow at the left, the centreline
// across the middle row; end lines first where the end half-width is not 0.
void DrawBirdSeamline(const Birdview& bv, platform::Graphics& canvas, platform::Color line, platform::Color endLine);
// At the seam line's scale, so it lands right when drawn with the seam line.
void DrawBirdWaterline(const Birdview& bv, platform::Graphics& canvas, platform::Color line, platform::Color endLine);
void DrawBirdview(const Birdview& bv, platform::Graphics& canvas, platform::Color seam, platform::Color waterline,
                  platform::Color seamEnd, platform::Color waterlineEnd);
// Equal-scale canvas, model millimetres, both sides of y = 0.
void DrawBirdSeamIso(const Birdview& bv, cnIsotropic& canvas, platform::Color line, platform::Color endLine);
void DrawBirdWaterIso(const Birdview& bv, cnIsotropic& canvas, platform::Color line, platform::Color endLine);

}  // namespace BirdviewDraw
