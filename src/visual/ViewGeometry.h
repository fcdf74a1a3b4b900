#pragma once
// The 3D view's rules that need no window: the drawn station range and its
// order rules, the angle a canvas drag gives, and the rotation control's
// dials (handle placement, the angle a dragged handle takes) and handle
// picture with its hit mask.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Color.h"

namespace ViewGeometry {

// ---- Drawn range (stations in cm from the bow; outlines on 1 .. lastPointCM) ----
struct Range {
    int32_t first = 5;
    int32_t last = 0;
    int32_t interval = 10;
};
// Holds a station to the stations that carry an outline.
int32_t ClampStation(int32_t station, int32_t lastPointCM);
// The last station drawn: first + interval * ((last - first) div interval);
// first alone when last lies below first.
int32_t LastDrawn(const Range& r);
// The model's start, end and step for the range (model index = lengthCM - station).
struct ModelRange {
    int32_t start, end, step;
};
ModelRange ToModel(const Range& r, int32_t lengthCM);
// The interval limit: half the length in whole cm, at most 100.
int32_t IntervalLimit(int32_t lengthMM);
// The split station of the Bow and Stern buttons: the maximum seam width's place in cm.
int32_t SplitStation(int32_t locMaxSeamWidthMM);

// Order rules, each returning the new range; every end held to 1 .. lastPointCM.
Range StartTyped(Range r, int32_t first, int32_t lastPointCM);
Range StopTyped(Range r, int32_t last, int32_t lastPointCM);
Range StartStepped(Range r, int32_t first, int32_t lastPointCM);
Range StopStepped(Range r, int32_t last, int32_t lastPointCM);
Range BowOnly(Range r, int32_t split, int32_t lastPointCM);
Range SternOnly(Range r, int32_t split, int32_t lastPointCM);
Range Entire(Range r, int32_t lastPointCM);

// ---- Canvas drag ----
// Degrees for a displacement of d pixels along one axis: 0 .. 89.
int32_t DragAngle(int32_t d);
struct DragAngles {
    int32_t longitude, latitude, deltaLongitude, deltaLatitude;
};
DragAngles AnglesForDrag(int32_t dx, int32_t dy, int32_t longitude, int32_t latitude);
// "Right/Left: 39   delta: 29" ... "Up/Down: ..." title while dragging.
std::string DragTitle(const DragAngles& a);

// ---- Dials ----
struct Point {
    int32_t x, y;
    bool operator==(const Point&) const = default;
};
constexpr int32_t kRadius = 20;
constexpr int32_t kHandleSize = 11;
Point DialOrigin(int32_t dial);  // 1 right-left (33,33), 2 up-down (33,86), 3 heel (33,140)
// Where a dial's handle sits for an angle in whole degrees.
Point HandleAt(int32_t dial, int32_t angle);
// A drag of dial's handle to the mouse (x, y): false when the far-off test drops
// it; otherwise the angle and the handle's new centre.
bool DialDrag(int32_t dial, int32_t x, int32_t y, int32_t& angle, Point& handle);

// ---- Handle picture ----
// The 11 x 11 blue handle and its mask (grey 64 shows, 255 is transparent),
// row by row.
struct HandlePicture {
    std::array<platform::Color, kHandleSize * kHandleSize> pixels;
    std::array<uint8_t, kHandleSize * kHandleSize> mask;
    platform::Color Pixel(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y * kHandleSize + x)]; }
    uint8_t Mask(int32_t x, int32_t y) const { return mask[static_cast<size_t>(y * kHandleSize + x)]; }
};
const HandlePicture& BlueHandle();
// Pixel kinds of the blue handle: 'B' disc, 'S' shadow, 'W' white corner.
char BlueHandleKind(int32_t x, int32_t y);

// The handle's four paintings. CreateBlueButton writes every pixel and mask
// pixel (BlueHandle). The other three, which the control does not use, paint
// the 97 pixels within sqrt(30) of the centre pixel (5, 5), leaving the corners
// as the picture held them, and make the mask 255 with one 10 x 10 oval of 64
// from (0, 0): green, purple (green with green and blue exchanged), and a blue
// top over the green's rows 3 to 10.
void CreateBlueButton(HandlePicture& picture);
void CreateGreenButton(HandlePicture& picture);
void CreatePurpleButton(HandlePicture& picture);
void CreateBlueButton_(HandlePicture& picture);
// Whether (x, y) lies in the 97-pixel disc those three paint.
bool InRoundDisc(int32_t x, int32_t y);
// Whether the pixel (x, y) lies in the oval filled in a w x h box from (0, 0):
// its centre within the ellipse inscribed in the box.
bool InOval(int32_t x, int32_t y, int32_t w, int32_t h);

// The rotation control's state without its drawing: angles, handle centres,
// the dial being dragged and the last mouse position.
class ThreeAxisState {
public:
    ThreeAxisState() { Reset(); }
    // Angles 0, handles at their angle-0 places, no dial dragged; the last mouse
    // position is kept.
    void Reset();
    // The first handle (1, 2, 3) whose mask is hit at (x, y), or -1; stored as CurrentDrag.
    bool ClickedDragBubble(int32_t x, int32_t y);
    void SetAngle(int32_t dial, int32_t angle);
    int32_t Angle(int32_t dial) const;
    Point Center(int32_t dial) const { return centers_[static_cast<size_t>(dial - 1)]; }
    void SetCenter(int32_t dial, Point p) { centers_[static_cast<size_t>(dial - 1)] = p; }
    void SetLastMouse(int32_t x, int32_t y) { lastX_ = x; lastY_ = y; }
    int32_t LastMouseX() const { return lastX_; }
    int32_t LastMouseY() const { return lastY_; }
    int32_t CurrentDrag() const { return current_; }
    // Stored unchecked; the control's own hit test sets it otherwise.
    void SetCurrentDrag(int32_t dial) { current_ = dial; }
    static constexpr int32_t kMaskHitValue = 220;

private:
    std::array<Point, 3> centers_{};
    std::array<int32_t, 3> angles_{};
    int32_t current_ = -1;
    int32_t lastX_ = 0;
    int32_t lastY_ = 0;
};

}  // namespace ViewGeometry
