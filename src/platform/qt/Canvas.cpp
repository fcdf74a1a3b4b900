/*
 * Keeps one image in step with the widget's size and shares it between drawing code and painting.
 * Drawing on the surface is ended before the image is read or replaced. Reported changes merge
 * into one pending update, and handlers run behind guards that stop their exceptions.
 */
#include "platform/qt/Canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/GuardedCall.h"

namespace platform::qt {

Canvas::Canvas(QWidget* parent) : QWidget(parent), surface_(image_) {
    // The picture covers the whole widget; Qt need not erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    surface_.SetChangedHandler([this] { scheduleUpdate(); });
    fitImage();
}

Canvas::~Canvas() { surface_.End(); }

platform::Graphics& Canvas::Graphics() {
    fitImage();  // a hidden widget gets its resize event only when shown
    return surface_;
}

QtGraphics& Canvas::Surface() {
    fitImage();
    return surface_;
}

const QImage& Canvas::Picture() {
    fitImage();
    surface_.End();
    return image_;
}

// A widget grown from 100 to 200 pixels wide keeps its old picture in the left 100 columns;
// shrinking crops for good what falls outside.
void Canvas::fitImage() {
    const QSize wanted = size().expandedTo(QSize(0, 0));
    if (image_.size() == wanted) return;
    surface_.End();
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (!image_.isNull() && !grown.isNull()) {
        QPainter copy(&grown);
        copy.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
}

void Canvas::scheduleUpdate() {
    if (updateScheduled_) return;
    updateScheduled_ = true;
    update();
}

void Canvas::UpdateNow() {
    surface_.End();
    repaint();
}

void Canvas::paintEvent(QPaintEvent* event) {
    // Cleared first, so that a change reported from here on can schedule the next update.
    updateScheduled_ = false;
    fitImage();
    surface_.End();
    QPainter screen(this);
    screen.drawImage(event->rect(), image_, event->rect());
}

void Canvas::repaintIfResized() {
    fitImage();
    if (size() == paintedSize_) return;
    // Noted before the handler runs, so that a resize or show it sets off at this same size does
    // not run it again.
    paintedSize_ = size();
    if (paint_) GuardedCall(this, "Paint", [this] { paint_(surface_); });
    scheduleUpdate();
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // While hidden, paintedSize_ stays as it was, so showEvent runs the paint handler if the size
    // differs by then.
    if (isVisible())
        repaintIfResized();
    else
        fitImage();
}

void Canvas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    repaintIfResized();
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A press whose handler is missing, declines or throws gets no drag or up calls.
    tracking_ = mouseDown_ && GuardedAnswer(this, "MouseDown", false, [&] { return mouseDown_(p.x(), p.y()); });
    event->accept();
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    if (!tracking_ || event->buttons() == Qt::NoButton) return;
    const QPoint p = event->position().toPoint();
    if (mouseDrag_) GuardedCall(this, "MouseDrag", [&] { mouseDrag_(p.x(), p.y()); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!tracking_) return;
    tracking_ = false;
    const QPoint p = event->position().toPoint();
    if (mouseUp_) GuardedCall(this, "MouseUp", [&] { mouseUp_(p.x(), p.y()); });
}

void Canvas::keyPressEvent(QKeyEvent* event) {
    // A handler that throws counts as having consumed the key, so the base class does not act on
    // it too.
    if (keyDown_ && GuardedAnswer(this, "KeyDown", true, [&] { return keyDown_(*event); })) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Canvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (gotFocus_) GuardedCall(this, "GotFocus", [this] { gotFocus_(); });
}

void Canvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (lostFocus_) GuardedCall(this, "LostFocus", [this] { lostFocus_(); });
}

}  // namespace platform::qt
