#pragma once
// The profile's seam line and keel line, and the whole profile, drawn on a
// plain or an equal-scale canvas.
#include <cstdint>

#include "platform/Color.h"

class Sideview;
class cnIsotropic;
namespace platform {
class Graphics;
}

namespace SideviewDraw {

// Plain canvas: bow at the left, the design waterline `percent` of the height
// above the bottom edge, one scale fitting length or highest deck plus draft.
void DrawSideSeamline(const Sideview& sv, platform::Graphics& canvas, platform::Color colour, int32_t percent);
// The keel line; finds the straight end runs first when they are not known.
void DrawRocker(Sideview& sv, platform::Graphics& canvas, platform::Color colour, int32_t percent);
// The keel line sampled every 10 mm through rDraftAtPoint, waterline at mid-height.
void SlowDrawRocker(Sideview& sv, platform::Graphics& canvas, platform::Color colour);
// Deck, seam and keel lines with the waterline at 30 percent.
void DrawSideview(Sideview& sv, platform::Graphics& canvas, platform::Color deck, platform::Color seam,
                  platform::Color keel);
// Equal-scale canvas, model millimetres, heights up from the design waterline.
void DrawSideSeamIso(const Sideview& sv, cnIsotropic& canvas, platform::Color colour);
void DrawRockerIso(Sideview& sv, cnIsotropic& canvas, platform::Color colour);
void DrawSideIso(Sideview& sv, cnIsotropic& canvas, platform::Color deck, platform::Color seam, platform::Color keel);

}  // namespace SideviewDraw
