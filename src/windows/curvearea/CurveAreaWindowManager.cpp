#include "windows/curvearea/CurveAreaWindowManager.h"

namespace CurveAreaWindowManager {

namespace {
// Until the application keeps a window manager, the size is remembered here,
// for the run.
int32_t rememberedWidth = 1020;
int32_t rememberedHeight = 722;
}  // namespace

int32_t CurveWth() { return rememberedWidth; }
int32_t CurveHt() { return rememberedHeight; }

void SetCurveSize(int32_t width, int32_t height) {
    rememberedWidth = width;
    rememberedHeight = height;
}

void NewWindowIs(int32_t) {}

}  // namespace CurveAreaWindowManager
