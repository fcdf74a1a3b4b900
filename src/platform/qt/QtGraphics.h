#pragma once
// Graphics over a QPainter on a QImage (a canvas's backing image or a picture).
//
// Pixel extents follow the usual canvas rules, independent of how Qt rasterises:
// a rectangle or oval at (left, top, width, height) covers the pixels left to
// left + width - 1 and top to top + height - 1; an outline of pen width w covers
// the outermost w pixels of that shape; a line of pen width w is the w × w pen
// dragged from one end to the other, hanging right and down from the path; an
// oval holds the pixels whose centres lie in the ellipse inscribed in its box;
// a filled polygon holds the pixels whose centres lie inside it. No antialiasing.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "platform/Graphics.h"
#include "platform/SpanRasterizer.h"

namespace platform::qt {

class QtGraphics : public platform::Graphics {
public:
    // The image is not owned and may be replaced (e.g. resized) between calls,
    // provided End() is called before it is.
    explicit QtGraphics(QImage& image);
    ~QtGraphics() override;
    QtGraphics(const QtGraphics&) = delete;
    QtGraphics& operator=(const QtGraphics&) = delete;

    // Finishes the painting in progress so that the image may be read, copied or replaced.
    void End();
    // Called after every drawing call (a canvas schedules a screen update).
    void SetChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

    int32_t Width() const override;
    int32_t Height() const override;

    void SetColor(Color colour) override;
    Color CurrentColor() const override { return colour_; }
    void SetPenWidth(int32_t pixels) override;
    int32_t PenWidth() const { return penWidth_; }

    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void DrawLines(const int32_t* xy, size_t pieces) override;
    void DrawColouredRun(Color colour, const int32_t* xy, size_t points) override;
    void DrawRect(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void FillRect(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void DrawOval(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void FillOval(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void ClearRect(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void DrawPolygon(const std::vector<int32_t>& points) override;
    void FillPolygon(const std::vector<int32_t>& points) override;

    void SetPixel(int32_t x, int32_t y, Color colour) override;
    Color Pixel(int32_t x, int32_t y) const override;

    void SetTextFont(const std::string& name) override;
    void SetTextSize(int32_t points) override;
    void SetBold(bool bold) override;
    int32_t TextHeight() const override;
    int32_t TextWidth(const std::string& text) const override;
    void DrawString(const std::string& text, int32_t x, int32_t y, int32_t wrapWidth = 0,
                    bool condense = false) override;
    void DrawCautionIcon(int32_t x, int32_t y) override;

    const QFont& Font() const { return font_; }

private:
    // The painter ready for outlines (a cosmetic pen of the current colour, no
    // brush) or for fills (no pen, a brush of the current colour). Both keep
    // what the painter already holds, so a run of one kind sets nothing again.
    QPainter& begun();  // as it stands, begun on the image if it was not
    QPainter& painter();
    QPainter& fillPainter();
    void end() const;
    void thinLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    bool directLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    SpanRasterizer::Target directTarget();
    QRgb directPixel() const;
    void changed();
    void fillClipped(int64_t left, int64_t top, int64_t width, int64_t height, const QColor& colour);
    void areaFill(int32_t left, int32_t top, int32_t width, int32_t height, const QColor& colour);
    void oval(int32_t left, int32_t top, int32_t width, int32_t height, int32_t ring);
    void wideLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void drawCautionTriangle(int32_t x, int32_t y);

    QImage& image_;
    mutable std::unique_ptr<QPainter> painter_;  // begun lazily, ended before the image is read
    std::function<void()> changed_;
    Color colour_{};
    // What the painter holds: an outline pen or a fill brush, of which colour.
    enum class Mode { Outline, Fill };
    Mode mode_ = Mode::Outline;
    Color modeColour_{};
    QPolygon polygon_;  // kept between fills for its storage
    SpanRasterizer fill_;
    mutable SpanRasterizer::Target direct_;  // the image's pixels while drawing on them directly
    int32_t penWidth_ = 1;
    QFont font_;
    // The image filled in whole with one colour, and the image's key just
    // after; forgotten at the next drawing.
    struct WholeFill {
        bool known = false;
        QRgb colour = 0;
        qint64 key = 0;
    } whole_;
};

}  // namespace platform::qt
