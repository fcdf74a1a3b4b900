#pragma once
// The curve of sectional areas drawn on a plain canvas.
class CurveArea;
namespace platform {
class Graphics;
}

namespace CurveAreaDraw {

// The curve in black, bow tip on column 0, end of the length on the last
// column, zero area on the bottom row and the maximum on the top row.
void DrawCurveOfAreas(const CurveArea& ca, platform::Graphics& canvas);
// The curve from its dimensions in whole centimetres in the current colour;
// writes the centre of buoyancy, the prismatics and, by iDispOrMaxArea, the
// maximum area or the displacement.
void DrawCurveOfAreas_CalcAlso(CurveArea& ca, platform::Graphics& canvas);

}  // namespace CurveAreaDraw
