#pragma once
// A canvas keeps its own picture: code draws on Graphics() at any time (from
// handlers, timers, long loops) into a backing image, and paintEvent only copies
// that image to the screen. The paint handler runs when the picture must be
// made anew, on the first show and when the size changes, never inside
// paintEvent. On a resize the image keeps what it holds; new parts are white.
#include <QImage>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/qt/QtGraphics.h"

class QKeyEvent;

namespace platform::qt {

class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);
    ~Canvas() override;

    // The drawing surface, the canvas's size; drawing shows at the next repaint.
    platform::Graphics& Graphics();
    QtGraphics& Surface();
    // The picture as drawn so far.
    const QImage& Picture();
    // Puts the picture on the screen at once, without waiting for the event loop.
    void UpdateNow();

    // Handlers. A mouse-down handler answers true to receive the drag and up
    // events of that press; a key handler answers true to consume the key.
    void SetPaintHandler(std::function<void(platform::Graphics&)> handler) { paint_ = std::move(handler); }
    void SetMouseDownHandler(std::function<bool(int32_t x, int32_t y)> handler) { mouseDown_ = std::move(handler); }
    void SetMouseDragHandler(std::function<void(int32_t x, int32_t y)> handler) { mouseDrag_ = std::move(handler); }
    void SetMouseUpHandler(std::function<void(int32_t x, int32_t y)> handler) { mouseUp_ = std::move(handler); }
    void SetKeyDownHandler(std::function<bool(const QKeyEvent& key)> handler) { keyDown_ = std::move(handler); }
    void SetGotFocusHandler(std::function<void()> handler) { gotFocus_ = std::move(handler); }
    void SetLostFocusHandler(std::function<void()> handler) { lostFocus_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fitImage();
    void repaintIfResized();
    void scheduleUpdate();

    QImage image_;
    QtGraphics surface_;
    QSize paintedSize_{-1, -1};  // size for which the paint handler last ran
    bool updateScheduled_ = false;
    bool tracking_ = false;      // a press whose drag and up events the handler wanted

    std::function<void(platform::Graphics&)> paint_;
    std::function<bool(int32_t, int32_t)> mouseDown_;
    std::function<void(int32_t, int32_t)> mouseDrag_;
    std::function<void(int32_t, int32_t)> mouseUp_;
    std::function<bool(const QKeyEvent&)> keyDown_;
    std::function<void()> gotFocus_;
    std::function<void()> lostFocus_;
};

}  // namespace platform::qt
