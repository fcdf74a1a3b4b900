#pragma once
// The abstract canvas that all drawing code paints on. Coordinates are whole
// pixels from the canvas's top-left corner. The Qt layer implements it over a
// backing image; tests use RecordingGraphics.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace platform {

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;

    virtual void SetColor(Color colour) = 0;
    virtual Color CurrentColor() const = 0;
    virtual void SetPenWidth(int32_t pixels) = 0;

    virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // Line pieces in the current colour, as DrawLine draws each in turn: `xy`
    // holds x1, y1, x2, y2 of every piece. A canvas that draws a run of short
    // pieces faster in one go overrides it.
    virtual void DrawLines(const int32_t* xy, size_t pieces) {
        for (size_t i = 0; i < pieces; ++i, xy += 4) DrawLine(xy[0], xy[1], xy[2], xy[3]);
    }
    // The segments joining points 0 and 1, 1 and 2, ... of `points` points
    // (x, y pairs from `xy`), each drawn as SetColor(colour) and then DrawLine
    // would draw it. A canvas that draws a long run of short segments faster in
    // one go overrides it.
    virtual void DrawColouredRun(Color colour, const int32_t* xy, size_t points) {
        for (size_t i = 1; i < points; ++i, xy += 2) {
            SetColor(colour);
            DrawLine(xy[0], xy[1], xy[2], xy[3]);
        }
    }
    virtual void DrawRect(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
    virtual void FillRect(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
    virtual void DrawOval(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
    virtual void FillOval(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
    // Erases the rectangle to the canvas background (white).
    virtual void ClearRect(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
    // Vertices as x1, y1, x2, y2, ... starting at element 1 (element 0 is unused);
    // the polygon closes from the last vertex to the first.
    virtual void DrawPolygon(const std::vector<int32_t>& points) = 0;
    virtual void FillPolygon(const std::vector<int32_t>& points) = 0;

    virtual void SetPixel(int32_t x, int32_t y, Color colour) = 0;
    virtual Color Pixel(int32_t x, int32_t y) const = 0;

    virtual void SetTextFont(const std::string& name) = 0;
    virtual void SetTextSize(int32_t points) = 0;
    virtual void SetBold(bool bold) = 0;
    virtual int32_t TextHeight() const = 0;
    virtual int32_t TextWidth(const std::string& text) const = 0;
    // Draws the text with (x, y) at the start of its first line's baseline; a wrap
    // width above 0 breaks lines at that width, condense narrows the text to fit.
    virtual void DrawString(const std::string& text, int32_t x, int32_t y, int32_t wrapWidth = 0,
                            bool condense = false) = 0;
    // The platform's caution (warning) icon with its top-left at (x, y).
    virtual void DrawCautionIcon(int32_t x, int32_t y) = 0;
};

}  // namespace platform
