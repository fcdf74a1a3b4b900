#pragma once
// The equal-scale canvas: draws in model millimetres with one scale on both axes
// and y pointing up, the extents fitted into the canvas and centred. A model point
// (x, y) lands on column round(x × xToPixel) + xZeroPix and row
// round(y × yToPixel) + yZeroPix. Everything is drawn straight into the graphics
// at the time of the call; the canvas keeps no picture and never redraws itself.
// Its widget binds it to the widget's graphics once and renews the point list
// when the widget opens.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/PixelRule.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/Color.h"
#include "platform/TypedArray.h"

namespace platform {
class Graphics;
}
class TwoSingleArray;

class cnIsotropic {
public:
    explicit cnIsotropic(platform::Graphics& graphics);

    int32_t xMax = 0;  // model extent to show, mm
    int32_t yMax = 0;
    int32_t xZeroPix = 0;  // pixel of model 0, set by InitialDimension
    int32_t yZeroPix = 0;
    int32_t xMin = 0;
    int32_t yMin = 0;
    double xToPixel = 0.0;  // pixels per mm; yToPixel is always its negative
    double yToPixel = 0.0;
    platform::DoubleArray arX{1};  // two elements kept for the full interface; unused
    platform::DoubleArray arY{1};
    TwoRealArray TRA;  // point list in mm, filled by callers through its own operations
    double PixelToX = 0.0;  // model point of the pixel given to the last PixelToXY
    double PixelToY = 0.0;

    platform::Graphics& Graphics() const { return *graphics_; }

    // The pixel of a model point, as the drawing calls place it; false for a
    // point that is not a number.
    // Inline: every outline point of the 3D view passes here once a frame.
    bool ToPixel(double x, double y, int32_t& px, int32_t& py) const {
        return PixelRule::Scaled(x, xToPixel, xZeroPix, px) && PixelRule::Scaled(y, yToPixel, yZeroPix, py);
    }

    // ToPixel for `count` points at once, from float columns: (xy[2i], xy[2i + 1])
    // and placed[i] get what ToPixel(xs[i], ys[i], ...) gives, a coordinate it
    // leaves alone set to 0. True when every point is placed.
    bool ToPixels(const float* xs, const float* ys, size_t count, int32_t* xy, char* placed) const;

    // The control's open event: the point list starts empty again.
    void Open();

    void InitialDimension();
    // The extents to show, then the frame fitted to them.
    void InitialDimension(int32_t xMinimum, int32_t xMaximum, int32_t yMinimum, int32_t yMaximum);
    void PixelToXY(int32_t px, int32_t py);

    // ---- Lines, circles, squares in the current colour ----
    void DrawRealLine(double x1, double y1, double x2, double y2);
    void DrawRealLineYM(double x1, double y1, double x2, double y2);  // and its mirror in x = 0
    void DrawRealLineXM(double x1, double y1, double x2, double y2);  // and its mirror in y = 0
    void DrawCircleCenterRadius(double x, double y, double r);
    void DrawCircleCenterRadiusYM(double x, double y, double r);
    void DrawFillCircleCenterRadius(double x, double y, double r);
    void DrawSquareCenterSide(double x, double y, double side);

    // ---- The point list as a polyline, in the current colour ----
    void DrawTRA();
    void DrawTRA_OnlyMirror();
    void DrawTRA_AndMirror();
    void DrawTRA_AndReflection();
    // Over a white fan from (cx, cy), so the outline hides what lies inside it; end black.
    void DrawTRA_Opaque(double cx, double cy);
    void DrawTRA_AndMirrorOpaque(double cx, double cy);
    void DrawTRA_OnlyMirrorOpaque(double cx, double cy);

    // ---- Coloured shapes; the colour stays current ----
    void DrawVerticalLine(double x, platform::Color colour);
    void DrawHorizontalLine(double y, platform::Color colour);
    void DrawWaterRect(platform::Color colour);
    void DrawStartStopVerticalBlock(double start, double stop, platform::Color colour);
    void DrawFill4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                             platform::Color colour);
    // Corners as texts: "L" 0, "R" the width, "T" 0, "B" the height, else a number in mm.
    void DrawFill4VertexPolyEdge(const std::string& t1, const std::string& t2, const std::string& t3,
                                 const std::string& t4, const std::string& t5, const std::string& t6,
                                 const std::string& t7, const std::string& t8, platform::Color colour);
    void DrawFillTriangle(double x1, double y1, double x2, double y2, double x3, double y3, platform::Color colour);
    void DrawFillPoly(const TwoSingleArray& points, platform::Color colour);
    // values(1), values(2) the first vertex, values(3), values(4) the second, ...; element 0 unused.
    void DrawFillPolyOneArray(const platform::DoubleArray& values, platform::Color colour);

    // ---- Backgrounds; they end black ----
    void WhiteBackground();
    void LightGrayBackground();
    void ColorBackground(platform::Color colour);

    // ---- Text; they end black ----
    void DrawText(const std::string& font, int32_t size, platform::Color colour, double x, double y,
                  const std::string& text);
    void DrawTextLeftUpperCorner(const std::string& font, int32_t size, platform::Color colour,
                                 const std::string& text);

    // ---- Dots and half circles in the current colour ----
    void DrawFillCircleCenterPixel(double x, double y, int32_t radius);  // radius in pixels
    void DrawDownHemiCircleCenterRadius(double x, double y, double r);
    void DrawFillDownHemiCircleCenterRadius(double x, double y, double r);

    static constexpr const char* kCanvasTooSmall =
        "Canvas to small to draw text in- cnIsotropic:  DrawTextLeftUpperCorner";

private:
    bool column(double x, int32_t& px) const;
    bool row(double y, int32_t& py) const;
    bool length(double a, int32_t& pixels) const;
    void line(double x1, double y1, double x2, double y2);
    // The point list in pixels, each point once, with its mirrors in x = 0 and
    // y = 0: the rounding is odd-symmetric, so a mirror's pixel is the zero pixel
    // less the rounded product. A point that is not a number is marked, and
    // every segment that touches it is left out, as DrawRealLine leaves it out.
    struct TraPixel {
        int32_t x, y, mirrorX, mirrorY;
        bool ok;
    };
    const std::vector<TraPixel>& traPixels();
    template <class Pieces>
    void traSegments(Pieces pieces);
    std::vector<TraPixel> traPixels_;  // kept for its storage
    std::vector<int32_t> lines_;       // the pieces of one polyline, x1, y1, x2, y2 each; kept for its storage
    void fill(const std::vector<int32_t>& polygon);
    // The half circle's arc points P(0) .. P(20), its end E and start S, in pixels.
    bool hemiPoints(double x, double y, double r, std::vector<int32_t>& polygon, int32_t& startX) const;

    // The extent ratio test shared by InitialDimension and PixelToXY: pixels per
    // mm and mm per pixel of the limiting direction.
    struct Fit {
        double pixelsPerMm;
        double mmPerPixel;
    };
    Fit fit() const;

    platform::Graphics* graphics_;
};
