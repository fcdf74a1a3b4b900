#pragma once
// The rotation control of the 3D view: three dials one above another (right-
// left, up-down, heel), each a rim with a spoke from its centre to a small blue
// handle. It paints itself into an off-screen buffer and copies that to the
// screen in one piece; its window moves the handles and turns mouse motion
// into angles.
#include <QImage>
#include <QWidget>
#include <functional>
#include <cstdint>
#include <string>

#include "visual/ViewGeometry.h"

class ThreeAxis : public QWidget {
    Q_OBJECT

public:
    explicit ThreeAxis(QWidget* parent = nullptr);

    // Angles 0, handles at their angle-0 places, no dial dragged.
    void Reset() { state_.Reset(); }
    // Makes the buffer the control's size. A control without area, or one whose
    // buffer cannot be allocated, has none: drawing is skipped, with one message
    // until a buffer has been made again.
    bool PrepareBuffer();
    void PrepareDragItems() {}
    void RedrawEntireBuffer();
    void BlitEntireBuffer() { update(); }
    bool ClickedDragBubble(int32_t x, int32_t y) { return state_.ClickedDragBubble(x, y); }
    // The same test under its older name; nothing calls it.
    bool ClickedDragRL_(int32_t x, int32_t y) { return ClickedDragBubble(x, y); }
    void SetLastMouse(int32_t x, int32_t y) { state_.SetLastMouse(x, y); }
    int32_t GetLastMouseX() const { return state_.LastMouseX(); }
    int32_t GetLastMouseY() const { return state_.LastMouseY(); }
    int32_t GetCurrentDrag() const { return state_.CurrentDrag(); }
    // Stored unchecked; nothing calls it.
    void SetCurrentDrag(int32_t dial) { state_.SetCurrentDrag(dial); }
    int32_t GetOriginX(int32_t dial) const;
    int32_t GetOriginY(int32_t dial) const;
    int32_t GetRadius() const { return ViewGeometry::kRadius; }
    void SetAngle(int32_t dial, int32_t angle) { state_.SetAngle(dial, angle); }
    int32_t Angle(int32_t dial) const { return state_.Angle(dial); }
    void SetCenter(int32_t dial, ViewGeometry::Point p) { state_.SetCenter(dial, p); }
    ViewGeometry::Point Center(int32_t dial) const { return state_.Center(dial); }

    const QImage& Buffer() const { return buffer_; }
    // The dial faces drawn under the spokes: a rim round each dial's centre.
    static QImage Axis(int width, int height);
    // The handle as an image whose alpha is 255 - the mask's grey.
    static const QImage& HandleImage();

    std::function<bool(int32_t, int32_t)> onMouseDown;
    std::function<void(int32_t, int32_t)> onMouseDrag;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ViewGeometry::ThreeAxisState state_;
    QImage buffer_;
    QImage backdrop_;
    bool tracking_ = false;
    bool reportedNoBuffer_ = false;
};
