/*
 * Turns control input for a three-dimensional view into plain numbers: station ranges, longitude
 * and latitude from a canvas drag, dial angles with their handle positions, and the pixels and
 * masks of the round handles. The range functions take a Range by value and hand back an adjusted
 * copy, which ToModel mirrors onto the model's stations. For the dials, HandleAt goes from angle
 * to handle position and DialDrag goes from pointer position back to angle. ThreeAxisState keeps
 * the angles, the handle centres and the dial last hit; Reset fills the centres through HandleAt,
 * and ClickedDragBubble tests a click against them with the mask of the shared BlueHandle picture.
 */
#include "visual/ViewGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/curves/GeneralMethods.h"

namespace ViewGeometry {

namespace {
constexpr double kDegToRad = 0.017453293;
constexpr double kRadToDeg = 57.29577951;  // a hair below 180 / pi: 400 px gives 89, not 90

int32_t roundPixel(double v) { return static_cast<int32_t>(std::lround(v)); }
}  // namespace

// ---- Range ----

int32_t ClampStation(int32_t station, int32_t lastPointCM) {
    // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when its
    // bounds are reversed. A last point of 0 therefore gives station 1.
    return std::clamp(station, 1, std::max(1, lastPointCM));
}

// A reversed range or an interval of 0 or less answers the first station, so iLastSliceToDraw is
// called with an ordered range and a positive step.
int32_t LastDrawn(const Range& r) {
    if (r.last < r.first || r.interval <= 0) return r.first;
    return GeneralMethods::iLastSliceToDraw(r.first, r.last, r.interval);
}

// The model counts from the opposite end, so the two ends swap as they are mirrored. With a length
// of 500, a first station of 20 and a last drawn one of 470, the result runs from 30 to 480.
// Mirroring the last drawn station rather than r.last keeps the stepped stations the same from
// either end.
ModelRange ToModel(const Range& r, int32_t lengthCM) {
    return {lengthCM - LastDrawn(r), lengthCM - r.first, std::max(1, r.interval)};
}

// Whole division: 1500 mm gives 75, 2000 mm and more give 100, and a length below 20 mm gives 0.
int32_t IntervalLimit(int32_t lengthMM) { return std::min(100, lengthMM / 20); }

// The product is cut, not rounded: 2437 gives 243.
int32_t SplitStation(int32_t locMaxSeamWidthMM) { return static_cast<int32_t>(locMaxSeamWidthMM * 0.1); }

// A typed start beyond the stop pulls the stop along to the same station: with a stop of 50,
// typing 80 gives 80 to 80. StartStepped would give 80 to 81.
Range StartTyped(Range r, int32_t first, int32_t lp) {
    r.first = ClampStation(first, lp);
    if (r.last < r.first) r.last = r.first;
    return r;
}

// A typed stop before the start moves the start to one station below it. At station 1 the clamp
// makes both ends 1.
Range StopTyped(Range r, int32_t last, int32_t lp) {
    r.last = ClampStation(last, lp);
    if (r.last < r.first) r.first = ClampStation(r.last - 1, lp);
    return r;
}

// Stepping the start past the stop keeps the stop one station ahead, until the clamp at lp lets
// the two meet.
Range StartStepped(Range r, int32_t first, int32_t lp) {
    r.first = ClampStation(first, lp);
    if (r.last < r.first) r.last = ClampStation(r.first + 1, lp);
    return r;
}

// Here the start drops onto the stop itself, not one below it as in StopTyped; r.last is already
// clamped, so it needs no second clamp.
Range StopStepped(Range r, int32_t last, int32_t lp) {
    r.last = ClampStation(last, lp);
    if (r.last < r.first) r.first = r.last;
    return r;
}

// The range starts one interval in from the end, not at station 1. The ends are not put in order
// here: an interval of 30 with a split of 20 leaves first above last, which LastDrawn answers with
// first.
Range BowOnly(Range r, int32_t split, int32_t lp) {
    r.first = ClampStation(r.interval, lp);
    r.last = ClampStation(split, lp);
    return r;
}

Range SternOnly(Range r, int32_t split, int32_t lp) {
    r.first = ClampStation(split, lp);
    r.last = ClampStation(lp, lp);
    return r;
}

Range Entire(Range r, int32_t lp) {
    r.first = ClampStation(r.interval, lp);
    r.last = ClampStation(lp, lp);
    return r;
}

// ---- Canvas drag ----

int32_t DragAngle(int32_t d) {
    // Converting to double before taking the absolute value avoids overflow at the lowest int32_t,
    // and the cap at 400 keeps asin within its domain. The sign is lost here and put back by
    // AnglesForDrag. Because the factor is slightly low and the result is floored, 200 px gives
    // 29, not 30.
    const double m = std::min(std::abs(static_cast<double>(d)), 400.0);
    return static_cast<int32_t>(std::floor(std::asin(m / 400.0) * kRadToDeg));
}

DragAngles AnglesForDrag(int32_t dx, int32_t dy, int32_t longitude, int32_t latitude) {
    int32_t dLon = DragAngle(dx);
    if (dx < 0) dLon = -dLon;
    // Pixel rows grow downward, so a drag down lowers the latitude.
    int32_t dLat = DragAngle(dy);
    if (dy > 0) dLat = -dLat;
    // Past 90 degrees either way the vertical sense reverses. The test uses the longitude passed
    // in, before this drag's change is added.
    if (longitude > 90 || longitude < -90) dLat = -dLat;
    int32_t lon = longitude + dLon;
    // One turn is enough for a starting longitude within 180 either way, as the change is at most
    // 89. For example, 170 plus 29 is 199 and becomes -161. The latitude is returned as a plain
    // sum.
    if (lon > 180) lon -= 360;
    if (lon < -180) lon += 360;
    return {lon, latitude + dLat, dLon, dLat};
}

std::string DragTitle(const DragAngles& a) {
    return "Right/Left: " + std::to_string(a.longitude) + "   delta: " + std::to_string(a.deltaLongitude) +
           std::string(23, ' ') + "Up/Down: " + std::to_string(a.latitude) + "   delta: " +
           std::to_string(a.deltaLatitude);
}

// ---- Dials ----

Point DialOrigin(int32_t dial) {
    switch (dial) {
        case 1: return {33, 33};
        case 2: return {33, 86};
        case 3: return {33, 140};
        default: return {0, 0};
    }
}

// Dial 1 has zero straight below its centre and grows toward the right. Dial 2 has zero at the
// right and grows upward. Dial 3 has zero at the top and grows toward the left. DialDrag must keep
// these same conventions, or a handle would jump when redrawn from its angle.
Point HandleAt(int32_t dial, int32_t angle) {
    const Point o = DialOrigin(dial);
    const double r = kRadius;
    switch (dial) {
        case 1: return {roundPixel(o.x + r * std::sin(angle * kDegToRad)), roundPixel(o.y + r * std::cos(angle * kDegToRad))};
        case 2: return {roundPixel(o.x + r * std::cos(angle * kDegToRad)), roundPixel(o.y - r * std::sin(angle * kDegToRad))};
        case 3: {
            const double a = (90 - angle) * kDegToRad;
            return {roundPixel(o.x - r * std::cos(a)), roundPixel(o.y - r * std::sin(a))};
        }
        default: return o;
    }
}

// The inverse of HandleAt, with the handle held on the dial's circle. When the answer is false,
// angle and handle keep their former values.
bool DialDrag(int32_t dial, int32_t x, int32_t y, int32_t& angle, Point& handle) {
    const Point o = DialOrigin(dial);
    const int32_t R = kRadius;
    if (std::abs((o.x - x) + (o.y - y)) > kHandleSize + R) return false;
    const int32_t dx = x - o.x, dy = y - o.y;
    double oa = 0;
    int32_t e = 0;
    Point p = o;
    if (dx != 0) {
        // Absolute offsets fold the four quadrants into 0 to 90 degrees, and the signs below
        // restore the side. The position uses the unrounded angle, so the handle moves more finely
        // than whole degrees. Offsets of 30 right and 30 up give e = 45, which becomes 135 on dial
        // 1, 45 on dial 2 and -45 on dial 3.
        oa = std::atan(std::abs(static_cast<double>(dy)) / std::abs(static_cast<double>(dx)));
        e = static_cast<int32_t>(std::lround(oa * kRadToDeg));
        const int32_t sx = dx > 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
        p = {roundPixel(o.x + sx * R * std::cos(oa)), roundPixel(o.y + sy * R * std::sin(oa))};
    }
    switch (dial) {
        case 1:
            if (dx == 0) {
                angle = dy >= 0 ? 0 : 180;
                handle = {o.x, dy >= 0 ? o.y + R : o.y - R};
            } else {
                angle = dx > 0 ? (dy >= 0 ? 90 - e : 90 + e) : (dy < 0 ? -90 - e : -90 + e);
                handle = p;
            }
            return true;
        case 2:
            // This dial covers just its right half: a pointer at or left of the centre line pins
            // the angle to -90 or 90 according to its height.
            if (dx <= 0) {
                angle = dy >= 0 ? -90 : 90;
                handle = {o.x, dy >= 0 ? o.y + R : o.y - R};
            } else {
                angle = dy >= 0 ? -e : e;
                handle = p;
            }
            return true;
        case 3:
            // This dial covers its upper half. A pointer level with the centre or lower is pinned
            // to the nearer side, except exactly on the centre line, where the handle goes to the
            // top.
            if (dx == 0) {
                angle = 0;
                handle = {o.x, o.y - R};
            } else if (dy >= 0) {
                angle = dx > 0 ? -90 : 90;
                handle = {dx > 0 ? o.x + R : o.x - R, o.y};
            } else {
                angle = dx > 0 ? e - 90 : 90 - e;
                handle = p;
            }
            return true;
        default: return false;
    }
}

// ---- Handle picture ----

char BlueHandleKind(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= kHandleSize || y >= kHandleSize) return 'W';
    const double dx = x - 5.5, dy = y - 4.5;
    // The disc is tested before the shadow, so the shadow shows just where the disc does not cover
    // it. The centre lies between pixels, up and to the right, which leaves column 0 and row 10
    // free for the shadow.
    if (dx * dx + dy * dy <= 30) return 'B';
    const bool shadow = (x == 0 && y >= 4 && y <= 8) || (y == 8 && (x == 1 || x == 10)) ||
                        (y == 9 && (x == 1 || x == 2 || x == 9 || x == 10)) || (y == 10 && x >= 2 && x <= 9);
    return shadow ? 'S' : 'W';
}

const HandlePicture& BlueHandle() {
    // Built once on the first call and then shared; callers get a reference to the same constant
    // picture.
    static const HandlePicture picture = [] {
        HandlePicture p{};
        using platform::Color;
        // Row shades of the disc: dark navy on top, a bright band in row 2, mid
        // blue growing lighter downward, a darker lower rim.
        const Color rows[kHandleSize] = {Color::RGB(24, 24, 99),    Color::RGB(0, 41, 123),
                                         Color::RGB(214, 231, 255), Color::RGB(66, 132, 214),
                                         Color::RGB(82, 150, 222),  Color::RGB(90, 165, 231),
                                         Color::RGB(123, 198, 239), Color::RGB(156, 222, 247),
                                         Color::RGB(181, 239, 255), Color::RGB(99, 148, 231),
                                         Color::RGB(99, 148, 231)};
        const int32_t leftShadow[5] = {247, 239, 239, 239, 247};
        const int32_t bottom[8] = {239, 222, 206, 198, 198, 206, 222, 239};
        for (int32_t y = 0; y < kHandleSize; ++y) {
            for (int32_t x = 0; x < kHandleSize; ++x) {
                const size_t i = static_cast<size_t>(y * kHandleSize + x);
                const char kind = BlueHandleKind(x, y);
                Color c = Color::RGB(255, 255, 255);
                if (kind == 'B') {
                    c = rows[y];
                    // Darker rim at the disc's edge in rows 1 and 2.
                    if (y == 1 && (x <= 3 || x >= 8)) c = Color::RGB(0, 41, 123);
                    if (y == 2 && (x <= 2 || x >= 9)) c = Color::RGB(0, 49, 132);
                    if (y == 8 && x == 6) c = Color::RGB(189, 239, 255);
                } else if (kind == 'S') {
                    int32_t g = 214;
                    // BlueHandleKind limits the shadow to rows 4 to 8 in column 0 and to columns 2
                    // to 9 in row 10, which keeps both table indexes in range. Changing its shape
                    // means changing these tables too.
                    if (x == 0) g = leftShadow[y - 4];
                    else if (y == 10) g = bottom[x - 2];
                    c = Color::RGB(g, g, g);
                }
                p.pixels[i] = c;
                // The shadow gets the same mask value as the disc, so a click on either is judged
                // alike.
                p.mask[i] = kind == 'W' ? 255 : 64;
            }
        }
        return p;
    }();
    return picture;
}

void CreateBlueButton(HandlePicture& picture) { picture = BlueHandle(); }

// This disc is centred on pixel (5, 5), unlike the one in BlueHandleKind. Its row 0 and row 10
// span columns 3 to 7 and its row 1 spans columns 2 to 8; the row tables in greenPixel depend on
// those widths.
bool InRoundDisc(int32_t x, int32_t y) {
    const int32_t dx = x - 5, dy = y - 5;
    return x >= 0 && y >= 0 && x < kHandleSize && y < kHandleSize && dx * dx + dy * dy <= 30;
}

bool InOval(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    // Measures from pixel centres. In a 10 by 10 oval, pixel (0, 0) gives 0.81 + 0.81 and is
    // outside, while (0, 3) gives 0.81 + 0.09 and is inside. The bounds test above has already
    // turned away a zero width or height.
    const double ex = (x + 0.5 - w / 2.0) / (w / 2.0), ey = (y + 0.5 - h / 2.0) / (h / 2.0);
    return ex * ex + ey * ey <= 1.0;
}

namespace {

using platform::Color;

// The green disc: grey top rows, rim and bottom row; green within, darkest at
// the left and right edges and brightening downward, row 9 darker again.
Color greenPixel(int32_t x, int32_t y) {
    // Row 0 and row 1 greys, near-white at the middle of row 1, dark at its ends.
    static const Color row0[5] = {Color::RGB(126, 126, 127), Color::RGB(168, 169, 169), Color::RGB(184, 186, 185),
                                  Color::RGB(168, 169, 169), Color::RGB(126, 126, 127)};
    static const Color row1[7] = {Color::RGB(86, 86, 87),    Color::RGB(171, 173, 172), Color::RGB(222, 225, 223),
                                  Color::RGB(240, 243, 241), Color::RGB(222, 225, 223), Color::RGB(171, 173, 172),
                                  Color::RGB(86, 86, 87)};
    static const Color row10[5] = {Color::RGB(118, 117, 117), Color::RGB(140, 139, 139), Color::RGB(155, 153, 153),
                                   Color::RGB(140, 139, 139), Color::RGB(118, 117, 117)};
    // These lookups need a pixel inside InRoundDisc, which paintRound checks before calling;
    // elsewhere the index could leave the table.
    if (y == 0) return row0[x - 3];
    if (y == 1) return row1[x - 2];
    if (y == 10) return row10[x - 3];
    // The outermost pixel of each row is a grey of the rim.
    if (!InRoundDisc(x - 1, y) || !InRoundDisc(x + 1, y)) return Color::RGB(98, 99, 98);
    // Middle column of rows 2 to 9, then darker towards the edge (41, 80, 44).
    static const Color middle[8] = {Color::RGB(82, 146, 40),   Color::RGB(109, 175, 52), Color::RGB(138, 201, 80),
                                    Color::RGB(165, 226, 106), Color::RGB(188, 240, 124), Color::RGB(208, 250, 140),
                                    Color::RGB(224, 255, 152), Color::RGB(111, 146, 63)};
    // Rows 0, 1 and 10 have returned by now, so y is 2 to 9 and the index 0 to 7.
    const Color base = middle[y - 2];
    int32_t half = 0;  // reach of the green part of the row from column 5
    while (InRoundDisc(5 + half + 2, y)) ++half;
    // The square of the distance keeps the middle bright and darkens quickly near the rim. Row 2
    // has a half of 3, so column 6 gets 1/9 of the dark colour and column 8 all of it.
    const double t = half > 0 ? double((x - 5) * (x - 5)) / (half * half) : 0.0;
    const auto mix = [t](int32_t from, int32_t to) { return static_cast<int32_t>(from + (to - from) * t + 0.5); };
    return Color::RGB(mix(base.red, 41), mix(base.green, 80), mix(base.blue, 44));
}

// The second blue's top rows: greys in row 0, a blue band between dark ends in
// row 1, and in row 2 light blue and mid blue pixels with two black ones.
Color blueTopPixel(int32_t x, int32_t y) {
    if (y == 0) return greenPixel(x, y);
    if (y == 1) return x == 2 || x == 8 ? Color::RGB(86, 86, 87) : Color::RGB(140, 176, 231);
    if (x == 3 || x == 9) return Color::RGB(0, 0, 0);
    if (x == 5 || x == 7) return Color::RGB(189, 214, 247);
    if (x == 1) return Color::RGB(98, 99, 98);
    return Color::RGB(107, 156, 222);
}

// Pixels outside the disc keep whatever the picture held before, whereas the mask is written in
// full.
template <class PixelOf>
void paintRound(HandlePicture& picture, PixelOf pixelOf) {
    for (int32_t y = 0; y < kHandleSize; ++y)
        for (int32_t x = 0; x < kHandleSize; ++x)
            if (InRoundDisc(x, y)) picture.pixels[static_cast<size_t>(y * kHandleSize + x)] = pixelOf(x, y);
    // Cleared to white, then one oval one pixel smaller than the picture.
    for (int32_t y = 0; y < kHandleSize; ++y)
        for (int32_t x = 0; x < kHandleSize; ++x)
            picture.mask[static_cast<size_t>(y * kHandleSize + x)] =
                InOval(x, y, kHandleSize - 1, kHandleSize - 1) ? 64 : 255;
}

}  // namespace

void CreateGreenButton(HandlePicture& picture) { paintRound(picture, greenPixel); }

void CreatePurpleButton(HandlePicture& picture) {
    paintRound(picture, [](int32_t x, int32_t y) {
        const Color g = greenPixel(x, y);
        // Swapping green and blue turns the green disc purple: (82, 146, 40) becomes (82, 40,
        // 146). The greys hardly change, since their channels are nearly equal.
        return Color::RGB(g.red, g.blue, g.green);
    });
}

void CreateBlueButton_(HandlePicture& picture) {
    paintRound(picture, [](int32_t x, int32_t y) { return y <= 2 ? blueTopPixel(x, y) : greenPixel(x, y); });
}

// ---- Control state ----

void ThreeAxisState::Reset() {
    angles_ = {0, 0, 0};
    current_ = -1;
    for (int32_t d = 1; d <= 3; ++d) centers_[static_cast<size_t>(d - 1)] = HandleAt(d, 0);
}

// Dials are tried in order and the first hit becomes current; a miss clears current_ to -1. The
// strict comparisons also keep the mask lookup inside the picture.
bool ThreeAxisState::ClickedDragBubble(int32_t x, int32_t y) {
    const int32_t hw = kHandleSize / 2, hh = kHandleSize / 2;
    const HandlePicture& pic = BlueHandle();
    for (int32_t d = 1; d <= 3; ++d) {
        const Point c = Center(d);
        if (std::abs(x - c.x) < hw && std::abs(y - c.y) < hh &&
            pic.Mask(x - c.x + hw, y - c.y + hh) <= kMaskHitValue) {
            current_ = d;
            return true;
        }
    }
    current_ = -1;
    return false;
}

// Stores the angle as given and leaves the handle centre where it is; a dial outside 1 to 3 is
// ignored.
void ThreeAxisState::SetAngle(int32_t dial, int32_t angle) {
    if (dial >= 1 && dial <= 3) angles_[static_cast<size_t>(dial - 1)] = angle;
}

// An unknown dial answers 0, which cannot be told from a dial standing at zero.
int32_t ThreeAxisState::Angle(int32_t dial) const {
    return dial >= 1 && dial <= 3 ? angles_[static_cast<size_t>(dial - 1)] : 0;
}

}  // namespace ViewGeometry
