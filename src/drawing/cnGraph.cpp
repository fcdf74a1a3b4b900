/*
 * Maps real x and y values onto a pixel canvas and draws lines, dots, curves and corner texts
 * there. InitialDimension or InitialDimension__ turns the limits into a scale and a zero pixel for
 * each axis, and the draws of real values read these through PixelRule::Scaled, so one of the two
 * must run again after the limits or the canvas size change. DrawTRA joins the points held in TRA,
 * which Open replaces with a new array. A draw that sets a colour puts black back afterwards,
 * while DrawRealLine uses the colour it finds.
 */
#include "drawing/cnGraph.h"

#include <cmath>

#include "drawing/PixelRule.h"
#include "platform/Graphics.h"
#include "platform/MessageBatch.h"

namespace {

const platform::Color kBlack = platform::Color::RGB(0, 0, 0);
const platform::Color kWhite = platform::Color::RGB(255, 255, 255);
const platform::Color kLightGray = platform::Color::RGB(250, 250, 250);

constexpr int32_t kUpperMargin = 5;
constexpr int32_t kLowerMargin = 12;

// A range of no width has no scale: everything on it lands on its zero pixel
// instead of at an infinite or undefined place.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

// Only the address is kept, so the graphics must outlive its use here.
cnGraph::cnGraph(platform::Graphics& graphics) : graphics_(&graphics) {}

void cnGraph::Open() { TRA = TwoRealArray(); }

void cnGraph::InitialDimension(double xMinimum, double xMaximum, double yMinimum, double yMaximum) {
    xMin = xMinimum;
    xMax = xMaximum;
    yMin = yMinimum;
    yMax = yMaximum;
    const double w = Graphics().Width();
    const double h = Graphics().Height();
    // One less than the width, so that xMax lands on the last column: 101 pixels over 0 to 50 give
    // 2 per unit, and 50 falls on column 100.
    xToPixel = finiteOrZero((w - 1) / (xMax - xMin));
    PixelRule::Round(-xMin * xToPixel, xZeroPix);
    // The scale is negative because rows grow downward: 101 rows over 0 to 50 give -2, the zero
    // pixel is 100 and y = 50 lands on row 0.
    yToPixel = finiteOrZero((1 - h) / (yMax - yMin));
    PixelRule::Round((h - 1) - yMin * yToPixel, yZeroPix);
}

// Works from the limits already stored and cuts ranges and zero pixels to whole numbers. A range
// of 10.7 counts as 10, and one of 0.9 counts as 0, which makes the scale 0.
void cnGraph::InitialDimension__() {
    const double w = Graphics().Width();
    const double h = Graphics().Height();
    int32_t widthX = 0, widthY = 0;
    PixelRule::Truncate(xMax - xMin, widthX);
    PixelRule::Truncate(yMax - yMin, widthY);
    xToPixel = widthX != 0 ? (w - 1) / widthX : 0.0;
    yToPixel = widthY != 0 ? (1 - h) / widthY : 0.0;
    PixelRule::Truncate(-xMin * xToPixel, xZeroPix);
    PixelRule::Truncate((h - 1) - yMin * yToPixel, yZeroPix);
}

// On false, px may already have been written, so callers must not use either coordinate.
bool cnGraph::pixel(double x, double y, int32_t& px, int32_t& py) const {
    return PixelRule::Scaled(x, xToPixel, xZeroPix, px) && PixelRule::Scaled(y, yToPixel, yZeroPix, py);
}

void cnGraph::DrawRealLine(double x1, double y1, double x2, double y2) {
    int32_t a = 0, b = 0, c = 0, d = 0;
    // One refused end drops the whole segment.
    if (pixel(x1, y1, a, b) && pixel(x2, y2, c, d)) Graphics().DrawLine(a, b, c, d);
}

void cnGraph::DrawTRA() {
    // uBound is the last index, so a single point draws nothing.
    const int32_t n = TRA.uBound();
    for (int32_t i = 1; i <= n; ++i) DrawRealLine(TRA.get1(i - 1), TRA.get2(i - 1), TRA.get1(i), TRA.get2(i));
}

void cnGraph::background(platform::Color colour) {
    Graphics().SetColor(colour);
    Graphics().FillRect(0, 0, Graphics().Width(), Graphics().Height());
    Graphics().SetColor(kBlack);
}

void cnGraph::WhiteBackground() { background(kWhite); }

void cnGraph::LightGrayBackground() { background(kLightGray); }

void cnGraph::colorBackground(platform::Color colour) { background(colour); }

void cnGraph::DrawColorDot(double x, double y, int32_t radius, platform::Color colour) {
    Graphics().SetColor(colour);
    int32_t px = 0, py = 0;
    if (pixel(x, y, px, py)) {
        const int32_t side = PixelRule::Add(radius, radius);
        // The oval sits one row lower than centred: radius 3 at pixel (50, 40) gives a corner at
        // (47, 38) and a side of 6.
        Graphics().FillOval(PixelRule::Add(px, -radius), PixelRule::Add(PixelRule::Add(py, -radius), 1), side, side);
    }
    Graphics().SetColor(kBlack);
}

void cnGraph::DrawColorVertical(double x, platform::Color colour) {
    int32_t px = 0;
    const bool valid = PixelRule::Scaled(x, xToPixel, xZeroPix, px);
    // The colour is set and then returned to black even when the value is refused, so the state
    // left behind is the same either way.
    Graphics().SetColor(colour);
    if (valid) Graphics().DrawLine(px, 0, px, Graphics().Height());
    Graphics().SetColor(kBlack);
}

void cnGraph::DrawColorHorizontal(double y, platform::Color colour) {
    int32_t py = 0;
    const bool valid = PixelRule::Scaled(y, yToPixel, yZeroPix, py);
    Graphics().SetColor(colour);
    if (valid) Graphics().DrawLine(0, py, Graphics().Width(), py);
    Graphics().SetColor(kBlack);
}

void cnGraph::DrawY_X_RangeColor(const platform::SingleArray& values, int32_t start, int32_t stop, int32_t step,
                                 platform::Color colour) {
    Graphics().SetColor(colour);
    // A step of 0 would never reach the stop, and the curve ends with the values:
    // neither may read past the array or loop without end.
    if (step != 0 && !values.Empty()) {
        double previousX = start;
        double previousY = values[0];
        for (int32_t k = 1; k <= values.UBound(); ++k) {
            // Computed in 64 bits, since a step past a stop near the end of the 32-bit range would
            // overflow before the comparison could end the loop.
            const int64_t x = static_cast<int64_t>(start) + static_cast<int64_t>(k) * step;
            // The stop itself is still drawn if a step lands on it: 0 to 10 by 4 draws to 4 and 8,
            // then breaks at 12.
            if (step > 0 ? x > stop : x < stop) break;
            const double y = values[k];
            DrawRealLine(previousX, previousY, static_cast<double>(x), y);
            previousX = static_cast<double>(x);
            previousY = y;
        }
    }
    Graphics().SetColor(kBlack);
}

void cnGraph::cornerText(const std::string& font, int32_t size, platform::Color colour, const std::string& text,
                         int32_t margin, bool lower) {
    platform::Graphics& g = Graphics();
    // Font and size are set before TextHeight is asked, because the fit test and the text position
    // depend on that height.
    g.SetTextFont(font);
    g.SetTextSize(size);
    const int32_t h = g.TextHeight();
    // A text 20 high with margin 12 needs a canvas more than 44 high; otherwise a message replaces
    // the text.
    if (h + 2 * margin < g.Height() && g.Width() > 100) {
        g.SetColor(colour);
        g.DrawString(text, margin, lower ? g.Height() - h - margin : h + margin, g.Width() - 20, false);
        g.SetColor(kBlack);
    } else {
        platform::ShowMessage(kCanvasTooSmall);
    }
}

void cnGraph::DrawTextLeftUpperCorner(const std::string& font, int32_t size, platform::Color colour,
                                      const std::string& text) {
    cornerText(font, size, colour, text, kUpperMargin, false);
}

void cnGraph::DrawTextLeftLowerCorner(const std::string& font, int32_t size, platform::Color colour,
                                      const std::string& text) {
    cornerText(font, size, colour, text, kLowerMargin, true);
}
