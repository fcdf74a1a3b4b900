// The graph canvas widget: it opens once, renewing its point list before it tells
// the window and before the first picture, and the core draws into the widget's
// own picture at the pixels of its two scales. The look test draws a stability-
// style graph and, when STRAKEON_LOOK_DIR is set, writes it there as a PNG file.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/EventLoop.h"
#include "controls/GraphCanvas.h"
#include "platform/RecordingServices.h"

using platform::Color;
using testing_qt::ProcessPostedEvents;
using testing_qt::SpinUntil;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

TEST(GraphCanvas, OpensOnceRenewingThePointListBeforeTellingTheWindowAndBeforeTheFirstPicture) {
    GraphCanvas canvas;
    canvas.resize(461, 201);
    canvas.Core().TRA.append(1, 2);
    std::vector<std::string> events;
    int listAtOpen = -2;
    QObject::connect(&canvas, &GraphCanvas::TellWindowOpen, [&] {
        events.push_back("open");
        listAtOpen = canvas.Core().TRA.uBound();
        canvas.Core().InitialDimension(-2, 90, 0, 10);
    });
    canvas.SetPaintHandler([&](platform::Graphics&) {
        events.push_back("paint");
        canvas.Core().WhiteBackground();
        canvas.Core().DrawColorDot(0, 0, 3, Color::RGB(0, 128, 0));
    });
    canvas.show();
    ASSERT_TRUE(SpinUntil([&] { return canvas.isVisible(); }));
    ProcessPostedEvents();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "open");
    EXPECT_EQ(events[1], "paint");
    EXPECT_EQ(listAtOpen, -1);
    // The dot's 6 x 6 box starts at (7, 198): it covers rows 198 to 200.
    const QImage& picture = canvas.Picture();
    EXPECT_EQ(picture.pixel(10, 200), qRgb(0, 128, 0));
    EXPECT_EQ(picture.pixel(10, 198), qRgb(0, 128, 0));
    EXPECT_EQ(picture.pixel(10, 196), kWhite);

    canvas.hide();
    canvas.show();
    ProcessPostedEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "open"), 1);
}

TEST(GraphCanvas, StabilityStyleGraphLooksRight) {
    platform::RecordingServices services;
    GraphCanvas canvas;
    canvas.resize(461, 201);
    canvas.SetPaintHandler([&](platform::Graphics&) {
        cnGraph& c = canvas.Core();
        c.InitialDimension(-2, 90, -0.5, 3);
        c.WhiteBackground();
        c.DrawColorVertical(0, Color::RGB(128, 128, 128));
        c.DrawColorHorizontal(0, Color::RGB(128, 128, 128));
        // A righting-arm-like curve per degree, and a prior curve from an array.
        platform::SingleArray prior(90);
        for (int32_t d = 0; d <= 90; ++d) prior[d] = static_cast<float>(2.2 * std::sin(d * 3.14159265 / 100.0));
        c.DrawY_X_RangeColor(prior, 0, 90, 1, Color::RGB(0, 0, 255));
        for (int32_t d = 1; d <= 90; ++d)
            c.DrawRealLine(d - 1, 2.5 * std::sin((d - 1) * 3.14159265 / 90.0), d, 2.5 * std::sin(d * 3.14159265 / 90.0));
        c.DrawColorDot(30, 2.5 * std::sin(30 * 3.14159265 / 90.0), 3, Color::RGB(0, 128, 0));
        c.DrawTextLeftLowerCorner("System", 13, Color::RGB(0, 0, 0), "Angle: 30 GZ: 2.17");
    });
    canvas.show();
    ASSERT_TRUE(SpinUntil([&] { return canvas.isVisible(); }));
    ProcessPostedEvents();
    const QImage picture = canvas.Picture();
    if (const char* dir = std::getenv("STRAKEON_LOOK_DIR"); dir && *dir) {
        QDir().mkpath(QString::fromUtf8(dir));
        EXPECT_TRUE(picture.save(QString::fromUtf8(dir) + "/graph.png"));
    }
    EXPECT_TRUE(services.messages.empty()) << "the readout fits";
    // The axes at x = 0 (column 10) and y = 0 (row 171), the curve's peak at 45
    // degrees, the prior curve in blue.
    EXPECT_EQ(picture.pixel(10, 20), qRgb(128, 128, 128));
    EXPECT_EQ(picture.pixel(400, 171), qRgb(128, 128, 128));
    EXPECT_EQ(picture.pixel(235, 28), qRgb(0, 0, 0));  // 2.5 x -200 / 3.5 = -142.9 -> row 171 - 143
    int blue = 0;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixel(x, y) == qRgb(0, 0, 255)) ++blue;
    EXPECT_GT(blue, 300);
}

}  // namespace
