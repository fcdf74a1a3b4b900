#include "platform/qt/QtGraphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QStringList>
#include <QStyle>
#include <algorithm>

#include "platform/qt/RasterShapes.h"

namespace platform::qt {
namespace {

constexpr int32_t kMaxPenWidth = 1000;
constexpr int32_t kDefaultTextSize = 12;
constexpr int32_t kCautionIconSize = 32;

QColor toQColor(Color c) { return QColor(c.red, c.green, c.blue); }

QString normaliseLineBreaks(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Greedy word wrap; a word wider than the width keeps a line of its own.
QStringList wrapParagraph(const QString& paragraph, const QFontMetrics& metrics, int32_t width) {
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    lines << line;
    return lines;
}

}  // namespace

QtGraphics::QtGraphics(QImage& image) : image_(image) { font_.setPixelSize(kDefaultTextSize); }

QtGraphics::~QtGraphics() { end(); }

void QtGraphics::End() { end(); }

void QtGraphics::end() const {
    if (painter_ && painter_->isActive()) painter_->end();
    direct_ = {};  // the image may be read, copied or replaced now
}

QPainter& QtGraphics::begun() {
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->isActive()) {
        painter_->begin(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setPen(QPen(toQColor(colour_), 0));
        painter_->setBrush(Qt::NoBrush);
        painter_->setFont(font_);
        mode_ = Mode::Outline;
        modeColour_ = colour_;
    }
    return *painter_;
}

QPainter& QtGraphics::painter() {
    begun();
    if (mode_ != Mode::Outline || !(modeColour_ == colour_)) {
        // A new pen for every change of colour costs more than the short
        // segments it draws, so it is set only when the painter needs it.
        painter_->setPen(QPen(toQColor(colour_), 0));
        if (mode_ != Mode::Outline) painter_->setBrush(Qt::NoBrush);
        mode_ = Mode::Outline;
        modeColour_ = colour_;
    }
    return *painter_;
}

QPainter& QtGraphics::fillPainter() {
    QPainter& p = begun();
    if (mode_ != Mode::Fill || !(modeColour_ == colour_)) {
        if (mode_ != Mode::Fill) p.setPen(Qt::NoPen);
        p.setBrush(toQColor(colour_));
        mode_ = Mode::Fill;
        modeColour_ = colour_;
    }
    return p;
}

void QtGraphics::changed() {
    whole_.known = false;
    if (changed_) changed_();
}

int32_t QtGraphics::Width() const { return image_.width(); }
int32_t QtGraphics::Height() const { return image_.height(); }

void QtGraphics::SetColor(Color colour) { colour_ = colour; }

void QtGraphics::SetPenWidth(int32_t pixels) { penWidth_ = std::clamp(pixels, 1, kMaxPenWidth); }

void QtGraphics::fillClipped(int64_t left, int64_t top, int64_t width, int64_t height, const QColor& colour) {
    if (width <= 0 || height <= 0) return;
    const int64_t x1 = std::max<int64_t>(left, 0);
    const int64_t y1 = std::max<int64_t>(top, 0);
    const int64_t x2 = std::min<int64_t>(left + width, image_.width());
    const int64_t y2 = std::min<int64_t>(top + height, image_.height());
    if (x1 >= x2 || y1 >= y2) return;
    begun().fillRect(QRect(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
                             static_cast<int>(y2 - y1)),
                       colour);
}

void QtGraphics::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // The 3D view's short one-pixel segments, on pixels already at hand, set
    // here without a call per step of the way.
    const SpanRasterizer::Target& t = direct_;
    if (penWidth_ == 1 && t.bits && x1 >= 0 && x2 >= 0 && y1 >= 0 && y2 >= 0 && x1 < t.width && x2 < t.width &&
        y1 < t.height && y2 < t.height && image_.isDetached()) {
        const QRgb c = directPixel();
        RasterShapes::CosmeticLine(x1, y1, x2, y2, [&](int32_t x, int32_t y) { t.bits[y * t.stride + x] = c; });
        changed();
        return;
    }
    if (image_.isNull()) return;  // a canvas of no size
    if (penWidth_ > 1)
        wideLine(x1, y1, x2, y2);
    else
        thinLine(x1, y1, x2, y2);
    changed();
}

void QtGraphics::thinLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // A cosmetic aliased pen draws both end points and clips far coordinates itself.
    if (!directLine(x1, y1, x2, y2)) painter().drawLine(QPoint(x1, y1), QPoint(x2, y2));
}

// A line wholly on an image of 32-bit pixels is set pixel by pixel with Qt's
// own rule, at a small part of the painter's cost for the short segments the
// outlines are made of. False where the painter must draw it.
bool QtGraphics::directLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const SpanRasterizer::Target t = directTarget();
    if (!t.bits) return false;
    const int32_t w = t.width, h = t.height;
    if (x1 < 0 || x2 < 0 || y1 < 0 || y2 < 0 || x1 >= w || x2 >= w || y1 >= h || y2 >= h) return false;
    const QRgb c = directPixel();
    RasterShapes::CosmeticLine(x1, y1, x2, y2, [&](int32_t x, int32_t y) { t.bits[y * t.stride + x] = c; });
    return true;
}

// The image's pixels for drawing on them directly, or none where the image
// is not of 32-bit pixels (the painter then draws).
SpanRasterizer::Target QtGraphics::directTarget() {
    // Kept from the last call while the image holds its pixels alone: the
    // outlines come as a hundred thousand short segments a frame.
    if (direct_.bits && image_.isDetached()) return direct_;
    const QImage::Format f = image_.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return {};
    // A painter paints into the pixels the image held when it began; should the
    // image share them now, writing would first copy them away from it.
    if (painter_ && painter_->isActive() && !image_.isDetached()) end();
    SpanRasterizer::Target t;
    t.bits = reinterpret_cast<uint32_t*>(image_.bits());
    t.stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(uint32_t));
    t.width = image_.width();
    t.height = image_.height();
    direct_ = t;
    return t;
}

// The current colour as a pixel: opaque, so the same in all three formats.
QRgb QtGraphics::directPixel() const { return qRgb(colour_.red, colour_.green, colour_.blue); }

// The pieces of a run share one colour and are opaque, so the pixels are the
// same whatever the order: the pixels are found once for the run, and the
// pieces on the image set straight into them; the others go to the painter.
void QtGraphics::DrawLines(const int32_t* xy, size_t pieces) {
    if (pieces == 0 || image_.isNull()) return;
    if (penWidth_ > 1) {
        for (size_t i = 0; i < pieces; ++i, xy += 4) wideLine(xy[0], xy[1], xy[2], xy[3]);
        changed();
        return;
    }
    const int w = image_.width(), h = image_.height();
    SpanRasterizer::Target t = directTarget();
    const QRgb c = directPixel();
    auto put = [&t, c](int32_t x, int32_t y) { t.bits[y * t.stride + x] = c; };
    for (size_t i = 0; i < pieces; ++i, xy += 4) {
        const int32_t x1 = xy[0], y1 = xy[1], x2 = xy[2], y2 = xy[3];
        const bool on = x1 >= 0 && x2 >= 0 && y1 >= 0 && y2 >= 0 && x1 < w && x2 < w && y1 < h && y2 < h;
        if (t.bits && on) {
            RasterShapes::CosmeticLine(x1, y1, x2, y2, put);
        } else {
            painter().drawLine(QPoint(x1, y1), QPoint(x2, y2));
            if (t.bits) t = directTarget();  // as the painter left them
        }
    }
    changed();
}

// A station's edge comes as one run of some hundred segments a pixel or two
// long: set straight into the pixels while they lie on the image, the colour
// taken once. A run that leaves the image goes on segment by segment.
void QtGraphics::DrawColouredRun(Color colour, const int32_t* xy, size_t points) {
    colour_ = colour;
    if (points < 2) return;
    size_t i = 1;
    if (penWidth_ == 1 && !image_.isNull()) {
        if (const SpanRasterizer::Target t = directTarget(); t.bits) {
            const QRgb c = directPixel();
            const auto w = static_cast<uint32_t>(t.width), h = static_cast<uint32_t>(t.height);
            auto on = [w, h](int32_t x, int32_t y) { return static_cast<uint32_t>(x) < w && static_cast<uint32_t>(y) < h; };
            auto put = [&t, c](int32_t x, int32_t y) { t.bits[y * t.stride + x] = c; };
            if (on(xy[0], xy[1]))
                for (; i < points && on(xy[2], xy[3]); ++i, xy += 2)
                    RasterShapes::CosmeticLine(xy[0], xy[1], xy[2], xy[3], put);
            if (i > 1) changed();
        }
    }
    for (; i < points; ++i, xy += 2) DrawLine(xy[0], xy[1], xy[2], xy[3]);
}

// The pen square swept along the segment.
void QtGraphics::wideLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    fillPainter().drawPolygon(RasterShapes::PenSweep(x1, y1, x2, y2, penWidth_));
}

void QtGraphics::DrawRect(int32_t left, int32_t top, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return;
    const int64_t l = left, t = top, w = width, h = height, p = penWidth_;
    const QColor c = toQColor(colour_);
    if (2 * p >= w || 2 * p >= h) {
        fillClipped(l, t, w, h, c);
    } else {
        fillClipped(l, t, w, p, c);
        fillClipped(l, t + h - p, w, p, c);
        fillClipped(l, t + p, p, h - 2 * p, c);
        fillClipped(l + w - p, t + p, p, h - 2 * p, c);
    }
    changed();
}

void QtGraphics::FillRect(int32_t left, int32_t top, int32_t width, int32_t height) {
    areaFill(left, top, width, height, toQColor(colour_));
}

void QtGraphics::ClearRect(int32_t left, int32_t top, int32_t width, int32_t height) {
    areaFill(left, top, width, height, Qt::white);
}

// A view clears its image and then lays its background over the whole of it:
// some 3 MB of pixels each for the 3D view's frame. A fill of the whole image
// in the colour it was last filled with in whole, with nothing drawn since and
// the pixels not touched from outside (any writer to them detaches the image,
// which changes its key), would set every pixel to what it holds.
void QtGraphics::areaFill(int32_t left, int32_t top, int32_t width, int32_t height, const QColor& colour) {
    const bool whole = !image_.isNull() && left <= 0 && top <= 0 &&
                       int64_t{left} + width >= image_.width() && int64_t{top} + height >= image_.height();
    const QRgb rgb = colour.rgb();
    if (whole && whole_.known && whole_.colour == rgb && whole_.key == image_.cacheKey()) {
        if (changed_) changed_();
        return;
    }
    fillClipped(left, top, width, height, colour);
    changed();
    if (whole) whole_ = {true, rgb, image_.cacheKey()};
}

// Scan-converts the oval row by row, only over the rows and columns of the image,
// so a huge box costs no more than the image. With ring > 0 only the outermost
// `ring` pixels are drawn: the oval minus the oval of the box inset by `ring`.
void QtGraphics::oval(int32_t left, int32_t top, int32_t width, int32_t height, int32_t ring) {
    if (width <= 0 || height <= 0) return;
    const double l = left, t = top, w = width, h = height;
    const int64_t yFirst = std::max<int64_t>(top, 0);
    const int64_t yEnd = std::min<int64_t>(static_cast<int64_t>(top) + height, image_.height());
    const QColor c = toQColor(colour_);
    for (int64_t y = yFirst; y < yEnd; ++y) {
        int64_t a = 0, b = 0;
        if (!RasterShapes::OvalSpan(l, t, w, h, y, a, b)) continue;
        int64_t ia = 0, ib = 0;
        if (ring > 0 && RasterShapes::OvalSpan(l + ring, t + ring, w - 2.0 * ring, h - 2.0 * ring, y, ia, ib)) {
            fillClipped(a, y, std::max<int64_t>(ia, a) - a, 1, c);
            fillClipped(ib + 1, y, b - ib, 1, c);
        } else {
            fillClipped(a, y, b - a + 1, 1, c);
        }
    }
}

void QtGraphics::DrawOval(int32_t left, int32_t top, int32_t width, int32_t height) {
    oval(left, top, width, height, penWidth_);
    changed();
}

void QtGraphics::FillOval(int32_t left, int32_t top, int32_t width, int32_t height) {
    oval(left, top, width, height, 0);
    changed();
}

void QtGraphics::DrawPolygon(const std::vector<int32_t>& points) {
    if (image_.isNull()) return;  // a canvas of no size
    const size_t n = points.empty() ? 0 : (points.size() - 1) / 2;
    if (n == 0) return;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const int32_t x1 = points[1 + 2 * i], y1 = points[2 + 2 * i];
        const int32_t x2 = points[1 + 2 * j], y2 = points[2 + 2 * j];
        if (penWidth_ > 1)
            wideLine(x1, y1, x2, y2);
        else
            thinLine(x1, y1, x2, y2);
    }
    changed();
}

void QtGraphics::FillPolygon(const std::vector<int32_t>& points) {
    if (image_.isNull()) return;  // a canvas of no size
    const size_t n = points.empty() ? 0 : (points.size() - 1) / 2;
    if (n < 3) return;
    // The painter's own pixels, filled directly; the painter fills what the
    // rasteriser refuses.
    if (const SpanRasterizer::Target t = directTarget(); t.bits && fill_.FillPolygon(&points[1], n, t, directPixel())) {
        changed();
        return;
    }
    polygon_.resize(static_cast<qsizetype>(n));
    for (size_t i = 0; i < n; ++i) polygon_[static_cast<qsizetype>(i)] = QPoint(points[1 + 2 * i], points[2 + 2 * i]);
    fillPainter().drawPolygon(polygon_);
    changed();
}

void QtGraphics::SetPixel(int32_t x, int32_t y, Color colour) {
    fillClipped(x, y, 1, 1, toQColor(colour));
    changed();
}

Color QtGraphics::Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return Color::RGB(255, 255, 255);
    end();
    const QRgb rgb = image_.pixel(x, y);
    return Color::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void QtGraphics::SetTextFont(const std::string& name) {
    // "System" and "SmallSystem" name the platform's interface font.
    if (name.empty() || name == "System" || name == "SmallSystem")
        font_.setFamily(QGuiApplication::font().family());
    else
        font_.setFamily(QString::fromStdString(name));
    if (painter_ && painter_->isActive()) painter_->setFont(font_);
}

void QtGraphics::SetTextSize(int32_t points) {
    // Layouts are given in points at one pixel each; 0 means the default size.
    font_.setPixelSize(points > 0 ? std::min(points, 1000) : kDefaultTextSize);
    if (painter_ && painter_->isActive()) painter_->setFont(font_);
}

void QtGraphics::SetBold(bool bold) {
    font_.setBold(bold);
    if (painter_ && painter_->isActive()) painter_->setFont(font_);
}

int32_t QtGraphics::TextHeight() const { return QFontMetrics(font_).height(); }

int32_t QtGraphics::TextWidth(const std::string& text) const {
    return QFontMetrics(font_).horizontalAdvance(QString::fromStdString(text));
}

void QtGraphics::DrawString(const std::string& text, int32_t x, int32_t y, int32_t wrapWidth, bool condense) {
    if (image_.isNull()) return;  // a canvas of no size
    const QFontMetrics metrics(font_);
    QStringList lines;
    for (const QString& paragraph : normaliseLineBreaks(text).split(QLatin1Char('\n'))) {
        if (wrapWidth > 0 && !condense)
            lines << wrapParagraph(paragraph, metrics, wrapWidth);
        else
            lines << paragraph;
    }
    QPainter& p = painter();
    int64_t baseline = y;
    for (const QString& line : lines) {
        if (baseline > image_.height() + metrics.ascent()) break;  // the rest would fall below the image
        const int width = metrics.horizontalAdvance(line);
        if (condense && wrapWidth > 0 && width > wrapWidth) {
            p.save();
            p.translate(x, static_cast<double>(baseline));
            p.scale(static_cast<double>(wrapWidth) / width, 1.0);
            p.drawText(QPoint(0, 0), line);
            p.restore();
        } else {
            p.drawText(QPoint(x, static_cast<int>(baseline)), line);
        }
        baseline += metrics.lineSpacing();
    }
    changed();
}

void QtGraphics::DrawCautionIcon(int32_t x, int32_t y) {
    if (image_.isNull()) return;  // a canvas of no size
    QIcon icon;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QPixmap pixmap = icon.isNull() ? QPixmap() : icon.pixmap(kCautionIconSize, kCautionIconSize);
    if (pixmap.isNull()) {
        drawCautionTriangle(x, y);
    } else {
        begun().drawPixmap(QRect(x, y, kCautionIconSize, kCautionIconSize), pixmap);
    }
    changed();
}

// Stand-in when the style has no warning icon: a yellow triangle with a "!".
void QtGraphics::drawCautionTriangle(int32_t x, int32_t y) {
    const int32_t s = kCautionIconSize;
    QPainter& p = painter();
    const QPolygon triangle({QPoint(x + s / 2, y + 1), QPoint(x + s - 1, y + s - 2), QPoint(x, y + s - 2)});
    p.setBrush(QColor(255, 204, 0));
    p.setPen(QPen(Qt::black, 0));
    p.drawPolygon(triangle);
    p.fillRect(QRect(x + s / 2 - 1, y + 10, 3, 11), Qt::black);
    p.fillRect(QRect(x + s / 2 - 1, y + 23, 3, 3), Qt::black);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(toQColor(colour_), 0));
    mode_ = Mode::Outline;
    modeColour_ = colour_;
}

}  // namespace platform::qt
