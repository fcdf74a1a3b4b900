// The slice window's section at a station, handed on to the slice drawing.
#include "controls/IsotropicCanvas.h"
#include "visual/SliceDraw.h"
#include "windows/slice/winSlice.h"

void winSlice::DrawLocationX(IsotropicCanvas* canvas, int32_t station) {
    canvas->Graphics();  // the picture at the canvas's present size
    SliceDraw::DrawLocationX(canvas->Core(), design(), station);
}
