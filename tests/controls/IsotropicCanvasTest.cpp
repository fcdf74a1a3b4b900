// The equal-scale canvas widget: it opens once, renewing its point list before it
// tells the window, and before the first picture is made, so the window can size
// the canvas for that picture; the core then draws into the widget's own picture
// at the pixels its rule gives. The look test renders the generic design's plan
// and profile curves (and the curve-of-areas overlay on a plain canvas) and,
// when STRAKEON_LOOK_DIR is set, writes them there as PNG files.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/EventLoop.h"
#include "app/App.h"
#include "app/Pref.h"
#include "controls/IsotropicCanvas.h"
#include "drawing/BirdviewDraw.h"
#include "drawing/CurveAreaDraw.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/Canvas.h"
#include "support/FreshDesign.h"

using platform::Color;
using testing_qt::ProcessPostedEvents;
using testing_qt::SpinUntil;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

int countColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) ++n;
    return n;
}

// Saves the picture for a person to look at, when asked to.
void keepForLooking(const QImage& image, const char* name) {
    const char* dir = std::getenv("STRAKEON_LOOK_DIR");
    if (!dir || !*dir) return;
    QDir().mkpath(QString::fromUtf8(dir));
    EXPECT_TRUE(image.save(QString::fromUtf8(dir) + "/" + name + ".png")) << name;
}

TEST(IsotropicCanvas, OpensOnceRenewingThePointListBeforeTellingTheWindowAndBeforeTheFirstPicture) {
    IsotropicCanvas canvas;
    canvas.resize(201, 101);
    canvas.Core().TRA.append(1, 2);  // dropped when the canvas opens
    std::vector<std::string> events;
    int listAtOpen = -2;
    QObject::connect(&canvas, &IsotropicCanvas::TellWindowOpen, [&] {
        events.push_back("open");
        listAtOpen = canvas.Core().TRA.uBound();
        cnIsotropic& c = canvas.Core();
        c.xMin = -10;
        c.xMax = 190;
        c.yMin = -50;
        c.yMax = 50;
        c.InitialDimension();
    });
    canvas.SetPaintHandler([&](platform::Graphics&) {
        events.push_back("paint");
        canvas.Core().WhiteBackground();
        canvas.Core().DrawVerticalLine(0, Color::RGB(255, 0, 0));
    });
    EXPECT_FALSE(canvas.IsOpen());
    canvas.show();
    ASSERT_TRUE(SpinUntil([&] { return canvas.isVisible(); }));
    ProcessPostedEvents();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "open");
    EXPECT_EQ(events[1], "paint");
    EXPECT_EQ(listAtOpen, -1);
    EXPECT_TRUE(canvas.IsOpen());

    // Model x = 0 is column 10 of the 201 x 101 frame (worked by hand in the core canvas's tests).
    const QImage& picture = canvas.Picture();
    EXPECT_EQ(picture.pixel(10, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(10, 100), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(11, 50), kWhite);

    canvas.hide();
    canvas.show();
    canvas.resize(301, 151);
    ProcessPostedEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "open"), 1) << "opened only once";
    EXPECT_EQ(canvas.Core().Graphics().Width(), 301);
    EXPECT_EQ(canvas.Core().Graphics().Height(), 151);
}

TEST(IsotropicCanvas, CoreShapesReachThePicturePixelExact) {
    IsotropicCanvas canvas;
    canvas.resize(401, 101);
    canvas.show();
    ASSERT_TRUE(SpinUntil([&] { return canvas.isVisible(); }));
    cnIsotropic& c = canvas.Core();
    c.xMin = 0;
    c.xMax = 100;
    c.yMin = 0;
    c.yMax = 50;
    c.InitialDimension();  // 2 px a mm, model (0, 0) on pixel (100, 100)
    c.WhiteBackground();
    c.DrawFill4VertexPoly(0, 0, 10, 0, 10, 10, 0, 10, Color::RGB(0, 0, 255));
    c.Graphics().SetColor(Color::RGB(255, 0, 0));
    c.DrawRealLine(0, 50, 100, 50);  // the top row from column 100 to 300
    const QImage& picture = canvas.Picture();
    EXPECT_EQ(picture.pixel(100, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(300, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(99, 0), kWhite);
    EXPECT_EQ(picture.pixel(301, 0), kWhite);
    EXPECT_EQ(picture.pixel(110, 90), qRgb(0, 0, 255)) << "inside the filled square (100..120, 80..100)";
    EXPECT_EQ(picture.pixel(130, 90), kWhite);
}

class CanvasLook : public FreshDesign {};

TEST_F(CanvasLook, GenericDesignCurvesOnEachCanvas) {
    Kayak& k = K();
    const Color seam = Color::RGB(0, 0, 255), water = Color::RGB(0, 150, 255), end = Color::RGB(255, 0, 0);
    const Color deck = Color::RGB(200, 0, 0), keel = Color::RGB(0, 130, 0);

    // Plan view: both curves, both sides, in model millimetres.
    IsotropicCanvas plan;
    plan.resize(900, 200);
    QObject::connect(&plan, &IsotropicCanvas::TellWindowOpen, [&] {
        cnIsotropic& c = plan.Core();
        c.xMin = -50;
        c.xMax = k.iLen + 50;
        c.yMin = -k.BV->iMaxSeamWth / 2 - 30;
        c.yMax = k.BV->iMaxSeamWth / 2 + 30;
        c.InitialDimension();
    });
    plan.SetPaintHandler([&](platform::Graphics&) {
        cnIsotropic& c = plan.Core();
        c.WhiteBackground();
        c.DrawHorizontalLine(0, Color::RGB(200, 200, 200));
        BirdviewDraw::DrawBirdSeamIso(*k.BV, c, seam, end);
        BirdviewDraw::DrawBirdWaterIso(*k.BV, c, water, end);
    });
    // Profile: deck, seam and keel lines above and below the waterline.
    IsotropicCanvas side;
    side.resize(900, 200);
    QObject::connect(&side, &IsotropicCanvas::TellWindowOpen, [&] {
        cnIsotropic& c = side.Core();
        c.xMin = -50;
        c.xMax = k.iLen + 50;
        c.yMin = -k.SV->iDft - 40;
        c.yMax = k.SV->iHighestDeck + 40;
        c.InitialDimension();
    });
    side.SetPaintHandler([&](platform::Graphics&) {
        cnIsotropic& c = side.Core();
        c.WhiteBackground();
        c.DrawHorizontalLine(0, Color::RGB(200, 200, 200));
        SideviewDraw::DrawSideIso(*k.SV, c, deck, seam, keel);
    });
    // The curve-of-areas graph: the curve with the faint plan and profile lines over it.
    platform::qt::Canvas areas;
    areas.resize(900, 400);
    areas.SetPaintHandler([&](platform::Graphics& g) {
        g.SetColor(Color::RGB(255, 255, 255));
        g.FillRect(0, 0, g.Width(), g.Height());
        BirdviewDraw::DrawBirdSeamline(*k.BV, g, Color::RGB(192, 192, 192), Color::RGB(192, 192, 192));
        BirdviewDraw::DrawBirdWaterline(*k.BV, g, Color::RGB(192, 192, 255), Color::RGB(192, 192, 255));
        SideviewDraw::DrawSideSeamline(*k.SV, g, Color::RGB(192, 192, 192), 50);
        SideviewDraw::DrawRocker(*k.SV, g, Color::RGB(192, 192, 255), 50);
        SideviewDeckDraw::DrawDeck(*k.SV, g, Color::RGB(255, 192, 192), 50);
        CurveAreaDraw::DrawCurveOfAreas_CalcAlso(*k.CA, g);
    });

    for (QWidget* w : std::initializer_list<QWidget*>{&plan, &side, &areas}) w->show();
    ASSERT_TRUE(SpinUntil([&] { return plan.isVisible() && side.isVisible() && areas.isVisible(); }));
    ProcessPostedEvents();

    const QImage planPicture = plan.Picture(), sidePicture = side.Picture(), areaPicture = areas.Picture();
    keepForLooking(planPicture, "plan-iso");
    keepForLooking(sidePicture, "profile-iso");
    keepForLooking(areaPicture, "curve-of-areas");

    // Something of each curve is on the picture, in its colour.
    EXPECT_GT(countColour(planPicture, qRgb(0, 0, 255)), 500);
    EXPECT_GT(countColour(planPicture, qRgb(0, 150, 255)), 500);
    EXPECT_GT(countColour(sidePicture, qRgb(200, 0, 0)), 300);
    EXPECT_GT(countColour(sidePicture, qRgb(0, 0, 255)), 300);
    EXPECT_GT(countColour(sidePicture, qRgb(0, 130, 0)), 300);
    EXPECT_GT(countColour(areaPicture, qRgb(0, 0, 0)), 500);
    // The plan is symmetric about its centreline row, up to the one-pixel tie
    // breaks of the rasteriser's lines: every drawn pixel has a mirror partner
    // in its column within one row.
    const int mid = plan.Core().yZeroPix;
    auto drawn = [&](int x, int y) { return y >= 0 && y < planPicture.height() && planPicture.pixel(x, y) != kWhite; };
    int unpaired = 0;
    for (int x = 0; x < planPicture.width(); ++x)
        for (int d = 1; d < 95; ++d)
            if (drawn(x, mid - d) && !drawn(x, mid + d - 1) && !drawn(x, mid + d) && !drawn(x, mid + d + 1)) ++unpaired;
    EXPECT_EQ(unpaired, 0);
    // The curve of areas touches the top row at the maximum's column, 3200 mm.
    EXPECT_EQ(areaPicture.pixel(std::lround(899.0 * 320 / 500), 0), qRgb(0, 0, 0));
}

}  // namespace
