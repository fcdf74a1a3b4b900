#pragma once
// The graph canvas: x-y graphs with a scale of its own for each axis, the two
// ranges stretched over the whole canvas edge to edge and y pointing up. The
// point (x, y) lands on column round(x × xToPixel) + xZeroPix and row
// round(y × yToPixel) + yZeroPix. Drawn straight into the graphics at the time
// of the call; every operation that takes a colour ends black.
#include <cstdint>
#include <string>

#include "model/arrays/TwoRealArray.h"
#include "platform/Color.h"
#include "platform/TypedArray.h"

namespace platform {
class Graphics;
}

class cnGraph {
public:
    explicit cnGraph(platform::Graphics& graphics);

    double PixelToX = 0.0;  // kept for the full interface; no operation uses them
    double PixelToY = 0.0;
    TwoRealArray TRA;  // point list in graph units, drawn by DrawTRA
    double xMax = 0.0;
    double xMin = 0.0;
    double xToPixel = 0.0;  // pixels per x unit
    double yToPixel = 0.0;  // pixels per y unit, negative: rows grow downwards
    int32_t xZeroPix = 0;
    int32_t yZeroPix = 0;
    double yMax = 0.0;
    double yMin = 0.0;

    platform::Graphics& Graphics() const { return *graphics_; }

    // The control's open event: the point list starts empty again.
    void Open();

    // xMin on column 0, xMax on column W - 1, yMin on row H - 1, yMax on row 0.
    void InitialDimension(double xMinimum, double xMaximum, double yMinimum, double yMaximum);
    // The older computation from the stored ranges, in whole-number widths.
    void InitialDimension__();

    void DrawRealLine(double x1, double y1, double x2, double y2);  // current colour
    void DrawTRA();                                                 // current colour
    void WhiteBackground();
    void LightGrayBackground();
    void colorBackground(platform::Color colour);
    // A filled dot of `radius` pixels whose box starts one row lower than centred.
    void DrawColorDot(double x, double y, int32_t radius, platform::Color colour);
    void DrawColorVertical(double x, platform::Color colour);
    void DrawColorHorizontal(double y, platform::Color colour);
    // values(k) at x = start + k × step, from start while x has not passed stop.
    void DrawY_X_RangeColor(const platform::SingleArray& values, int32_t start, int32_t stop, int32_t step,
                            platform::Color colour);
    void DrawTextLeftUpperCorner(const std::string& font, int32_t size, platform::Color colour,
                                 const std::string& text);
    void DrawTextLeftLowerCorner(const std::string& font, int32_t size, platform::Color colour,
                                 const std::string& text);

    static constexpr const char* kCanvasTooSmall =
        "Canvas to small to draw text in- cnIsotropic:  DrawTextLeftUpperCorner";

private:
    bool pixel(double x, double y, int32_t& px, int32_t& py) const;
    void background(platform::Color colour);
    void cornerText(const std::string& font, int32_t size, platform::Color colour, const std::string& text,
                    int32_t margin, bool lower);

    platform::Graphics* graphics_;
};
