/*
 * Draws three dials with their spokes and handles into buffer_, copies that to the screen, and
 * passes mouse presses and drags on to two callbacks. paintEvent calls PrepareBuffer when the size
 * has changed, then RedrawEntireBuffer, which lays backdrop, spokes and handles over one another.
 * Angles and handle places sit in state_, which the owner of the control changes through the
 * setters; the mouse code here does not touch it itself.
 */
#include "windows/threed/ThreeAxis.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"

using ViewGeometry::kHandleSize;

ThreeAxis::ThreeAxis(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Qt skips erasing the background before a paint, so the copy of the full-size buffer does not
    // flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int32_t ThreeAxis::GetOriginX(int32_t dial) const {
    if (dial < 1 || dial > 3) {
        platform::Svc().MessageBox("Error: GetOriginX");
        return 0;
    }
    return ViewGeometry::DialOrigin(dial).x;
}

int32_t ThreeAxis::GetOriginY(int32_t dial) const {
    if (dial < 1 || dial > 3) {
        platform::Svc().MessageBox("Error: GetOriginY");
        return 0;
    }
    return ViewGeometry::DialOrigin(dial).y;
}

bool ThreeAxis::PrepareBuffer() {
    if (width() <= 0 || height() <= 0) {
        buffer_ = QImage();
    } else if (buffer_.size() != size()) {
        // A null image when memory does not suffice.
        buffer_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        // The faces depend only on the size, so they are drawn once for each new buffer and not at
        // every redraw.
        backdrop_ = buffer_.isNull() ? QImage() : Axis(width(), height());
    }
    if (buffer_.isNull()) {
        // Ending the program here would lose unsaved work: say so once and try
        // again at the next paint.
        if (!reportedNoBuffer_) platform::Svc().MessageBox("Out of memory: ThreeAxis:PrepareBuffer");
        reportedNoBuffer_ = true;
        return false;
    }
    reportedNoBuffer_ = false;
    return true;
}

QImage ThreeAxis::Axis(int width, int height) {
    QImage face(width, height, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::white);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    for (int32_t dial = 1; dial <= 3; ++dial) {
        const ViewGeometry::Point o = ViewGeometry::DialOrigin(dial);
        const int r = ViewGeometry::kRadius;
        p.setPen(QPen(QColor(160, 160, 160), 1));
        p.setBrush(QColor(238, 238, 238));
        // The half pixel puts the centre in the middle of its pixel, so the antialiased rim comes
        // out even on both sides.
        p.drawEllipse(QPointF(o.x + 0.5, o.y + 0.5), r, r);
        p.setBrush(QColor(120, 120, 120));
        p.drawEllipse(QPointF(o.x + 0.5, o.y + 0.5), 2, 2);
    }
    return face;
}

const QImage& ThreeAxis::HandleImage() {
    static const QImage image = [] {
        QImage img(kHandleSize, kHandleSize, QImage::Format_ARGB32);
        const ViewGeometry::HandlePicture& pic = ViewGeometry::BlueHandle();
        for (int y = 0; y < kHandleSize; ++y) {
            for (int x = 0; x < kHandleSize; ++x) {
                const platform::Color c = pic.Pixel(x, y);
                // A mask grey of 0 gives alpha 255, a solid pixel; 255 gives alpha 0, which lets
                // the dial show through.
                img.setPixel(x, y, qRgba(c.red, c.green, c.blue, 255 - pic.Mask(x, y)));
            }
        }
        return img;
    }();
    return image;
}

void ThreeAxis::RedrawEntireBuffer() {
    if (buffer_.isNull() && !PrepareBuffer()) return;
    QPainter p(&buffer_);
    if (!backdrop_.isNull()) p.drawImage(0, 0, backdrop_);
    else buffer_.fill(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    for (int32_t dial = 1; dial <= 3; ++dial) {
        const ViewGeometry::Point o = ViewGeometry::DialOrigin(dial), c = state_.Center(dial);
        p.drawLine(o.x, o.y, c.x, c.y);
    }
    // A second loop, so that every handle lies on top of all three spokes.
    for (int32_t dial = 1; dial <= 3; ++dial) {
        const ViewGeometry::Point c = state_.Center(dial);
        p.drawImage(c.x - kHandleSize / 2, c.y - kHandleSize / 2, HandleImage());
    }
}

void ThreeAxis::paintEvent(QPaintEvent*) {
    platform::qt::GuardedCall(this, "Paint", [this] {
        if (buffer_.size() != size() && !PrepareBuffer()) return;
        RedrawEntireBuffer();
        QPainter(this).drawImage(0, 0, buffer_);
    });
}

void ThreeAxis::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Drags are passed on only after a press that onMouseDown answered with true; without a
    // handler the answer is false.
    tracking_ = platform::qt::GuardedAnswer(this, "MouseDown", false,
                                            [&] { return onMouseDown ? onMouseDown(p.x(), p.y()) : false; });
}

void ThreeAxis::mouseMoveEvent(QMouseEvent* event) {
    if (!tracking_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint p = event->position().toPoint();
    platform::qt::GuardedCall(this, "MouseDrag", [&] {
        if (onMouseDrag) onMouseDrag(p.x(), p.y());
    });
}

void ThreeAxis::mouseReleaseEvent(QMouseEvent*) { tracking_ = false; }
