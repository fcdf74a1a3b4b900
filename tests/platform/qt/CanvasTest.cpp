// A canvas keeps its own picture: what code draws outside paintEvent must survive
// any number of repaints and a resize, and the window's paint handler must run
// only when the picture has to be made anew (first show, new size), never from
// paintEvent, or every expose would redraw and move the focus.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "EventLoop.h"
#include "platform/RecordingServices.h"
#include "platform/qt/Canvas.h"

using platform::Color;
using platform::qt::Canvas;
using testing_qt::ProcessPostedEvents;
using testing_qt::SpinUntil;

namespace {

QRgb onScreen(Canvas& canvas, int x, int y) { return canvas.grab().toImage().pixel(x, y); }

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

TEST(Canvas, DrawingOutsidePaintPersistsAcrossRepaints) {
    Canvas canvas;
    canvas.resize(60, 40);
    canvas.show();
    ASSERT_TRUE(SpinUntil([&] { return canvas.isVisible(); }));

    auto& g = canvas.Graphics();
    g.SetColor(Color::RGB(255, 0, 0));
    g.FillRect(10, 10, 5, 5);
    ProcessPostedEvents();  // the scheduled update paints
    EXPECT_EQ(onScreen(canvas, 12, 12), kRed);
    EXPECT_EQ(onScreen(canvas, 30, 30), kWhite);

    for (int i = 0; i < 3; ++i) canvas.repaint();
    canvas.update();
    ProcessPostedEvents();
    EXPECT_EQ(onScreen(canvas, 10, 10), kRed);
    EXPECT_EQ(onScreen(canvas, 14, 14), kRed);
    EXPECT_EQ(onScreen(canvas, 15, 15), kWhite);
}

TEST(Canvas, PaintHandlerRunsOnFirstShowAndNewSizeOnly) {
    Canvas canvas;
    int paints = 0;
    canvas.SetPaintHandler([&](platform::Graphics& g) {
        ++paints;
        g.SetColor(Color::RGB(0, 0, 255));
        g.FillRect(g.Width() - 2, g.Height() - 2, 2, 2);  // a mark in the corner of the current size
    });
    canvas.resize(60, 40);
    EXPECT_EQ(paints, 0);  // not shown yet
    canvas.show();
    ProcessPostedEvents();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(onScreen(canvas, 59, 39), kBlue);

    canvas.Graphics().SetColor(Color::RGB(255, 0, 0));
    canvas.Graphics().FillRect(10, 10, 5, 5);
    for (int i = 0; i < 3; ++i) canvas.repaint();
    ProcessPostedEvents();
    EXPECT_EQ(paints, 1) << "a repaint only copies the picture";

    canvas.resize(90, 70);
    ProcessPostedEvents();
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(canvas.Graphics().Width(), 90);
    EXPECT_EQ(canvas.Graphics().Height(), 70);
    EXPECT_EQ(onScreen(canvas, 12, 12), kRed) << "the picture keeps its content on growing";
    EXPECT_EQ(onScreen(canvas, 59, 39), kBlue) << "the old corner mark is kept";
    EXPECT_EQ(onScreen(canvas, 89, 69), kBlue);
    EXPECT_EQ(onScreen(canvas, 80, 5), kWhite) << "the new part starts white";

    canvas.resize(40, 30);
    ProcessPostedEvents();
    EXPECT_EQ(paints, 3);
    EXPECT_EQ(onScreen(canvas, 12, 12), kRed);
    EXPECT_EQ(onScreen(canvas, 39, 29), kBlue);

    canvas.hide();
    canvas.show();
    ProcessPostedEvents();
    EXPECT_EQ(paints, 3) << "showing again at the same size keeps the picture";
}

TEST(Canvas, HiddenCanvasDrawsAtItsLaidOutSize) {
    // A window's open handler draws before the window is shown.
    Canvas canvas;
    canvas.resize(40, 30);
    EXPECT_EQ(canvas.Graphics().Width(), 40);
    EXPECT_EQ(canvas.Graphics().Height(), 30);
    canvas.Graphics().SetColor(Color::RGB(255, 0, 0));
    canvas.Graphics().FillRect(0, 0, 40, 30);
    canvas.show();
    ProcessPostedEvents();
    EXPECT_EQ(onScreen(canvas, 39, 29), kRed);
}

TEST(Canvas, UpdateNowShowsTheDrawingWithoutTheEventLoop) {
    Canvas canvas;
    canvas.resize(20, 20);
    canvas.show();
    ProcessPostedEvents();
    canvas.Graphics().SetColor(Color::RGB(0, 0, 255));
    canvas.Graphics().FillRect(0, 0, 20, 20);
    canvas.UpdateNow();
    EXPECT_EQ(canvas.Picture().pixel(5, 5), kBlue);
    EXPECT_EQ(onScreen(canvas, 5, 5), kBlue);
}

TEST(Canvas, ExceptionInAHandlerIsReportedNotPropagated) {
    platform::RecordingServices services;
    Canvas canvas;
    canvas.setObjectName("cnTest");
    canvas.SetPaintHandler([](platform::Graphics&) { throw std::runtime_error("boom"); });
    canvas.resize(20, 20);
    canvas.show();
    ProcessPostedEvents();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Exception:cnTest:Paint");
}

}  // namespace
