#pragma once
// The profile's deck line drawn on a plain or an equal-scale canvas.
#include <cstdint>

#include "platform/Color.h"

class Sideview;
class cnIsotropic;
namespace platform {
class Graphics;
}

namespace SideviewDeckDraw {

// Plain canvas, as SideviewDraw::DrawSideSeamline.
void DrawDeck(const Sideview& sv, platform::Graphics& canvas, platform::Color colour, int32_t percent);
// Equal-scale canvas, model millimetres, heights up from the design waterline.
void DrawDeckIso(const Sideview& sv, cnIsotropic& canvas, platform::Color colour);
// The older deck draw with other end geometry.
void DrawDeckIso__(const Sideview& sv, cnIsotropic& canvas, platform::Color colour);

}  // namespace SideviewDeckDraw
