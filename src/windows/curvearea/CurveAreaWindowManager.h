#pragma once
// What the curve-of-areas window asks of the window manager, in one place: its
// remembered size and its announcement as the window in front.
#include <cstdint>

namespace CurveAreaWindowManager {

int32_t CurveWth();
int32_t CurveHt();
void SetCurveSize(int32_t width, int32_t height);
// The window announces itself with its code when it opens.
void NewWindowIs(int32_t code);

}  // namespace CurveAreaWindowManager
