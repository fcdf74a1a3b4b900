// QtGraphics must reproduce the canvas pixel rules exactly: drawing code places
// curves, swatches and section outlines by whole pixels, and an off-by-one in a
// rectangle or oval shows as a gap or an overlap. Expected pictures are counted
// by hand from the rules in QtGraphics.h ('#' drawn, '.' untouched white).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/QtGraphics.h"

using platform::Color;
using platform::qt::QtGraphics;

namespace {

std::vector<std::string> picture(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) row += image.pixel(x, y) == qRgb(255, 255, 255) ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

QImage whiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

struct ShapeCase {
    const char* name;
    std::function<void(QtGraphics&)> draw;
    std::vector<std::string> expected;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeExtents : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeExtents, MatchHandCountedPixels) {
    const ShapeCase& c = GetParam();
    QImage image = whiteImage(static_cast<int>(c.expected.front().size()), static_cast<int>(c.expected.size()));
    QtGraphics g(image);
    g.SetColor(Color::RGB(0, 0, 0));
    c.draw(g);
    g.End();
    EXPECT_EQ(picture(image), c.expected) << c.name;
}

const ShapeCase kShapes[] = {
    {"FillRect covers left..left+width-1",
     [](QtGraphics& g) { g.FillRect(2, 1, 3, 2); },
     {"........",
      "..###...",
      "..###...",
      "........"}},
    {"DrawRect pen 1 is the outermost ring of the same box",
     [](QtGraphics& g) { g.DrawRect(1, 1, 5, 4); },
     {"........",
      ".#####..",
      ".#...#..",
      ".#...#..",
      ".#####..",
      "........"}},
    {"DrawRect pen 2 grows inwards",
     [](QtGraphics& g) { g.SetPenWidth(2); g.DrawRect(0, 0, 7, 6); },
     {"#######.",
      "#######.",
      "##...##.",
      "##...##.",
      "#######.",
      "#######."}},
    {"DrawRect whose pen fills it is a filled box",
     [](QtGraphics& g) { g.SetPenWidth(2); g.DrawRect(1, 0, 3, 3); },
     {".###.",
      ".###.",
      ".###.",
      "....."}},
    {"FillOval 4x4 keeps the pixel centres inside the circle",
     [](QtGraphics& g) { g.FillOval(0, 0, 4, 4); },
     {".##...",
      "####..",
      "####..",
      ".##...",
      "......"}},
    {"FillOval 5x3 touches all four sides of its box",
     [](QtGraphics& g) { g.FillOval(1, 0, 5, 3); },
     {"..###..",
      ".#####.",
      "..###..",
      "......."}},
    {"DrawOval pen 1 is the oval minus the oval inset by one",
     [](QtGraphics& g) { g.DrawOval(0, 0, 7, 7); },
     {"..###...",
      ".#...#..",
      "#.....#.",
      "#.....#.",
      "#.....#.",
      ".#...#..",
      "..###...",
      "........"}},
    {"FillPolygon of a square on grid corners",
     [](QtGraphics& g) { g.FillPolygon({0, 1, 1, 5, 1, 5, 5, 1, 5}); },
     {".......",
      ".####..",
      ".####..",
      ".####..",
      ".####..",
      "......."}},
    {"FillPolygon of a triangle of area 16 fills 16 pixels",
     [](QtGraphics& g) { g.FillPolygon({0, 0, 0, 8, 0, 0, 4}); },
     {"#######..",
      "#####....",
      "###......",
      "#........",
      "........."}},
    {"FillPolygon ignores element 0 and a trailing odd element",
     [](QtGraphics& g) { g.FillPolygon({99, 1, 0, 3, 0, 3, 2, 1, 2, 77}); },
     {".##..",
      ".##..",
      "....."}},
    {"DrawLine pen 1 includes both end points",
     [](QtGraphics& g) { g.DrawLine(1, 1, 6, 1); g.DrawLine(0, 0, 0, 3); },
     {"#.......",
      "#######.",
      "#.......",
      "#.......",
      "........"}},
    {"DrawLine pen 2 hangs right and down from the path",
     [](QtGraphics& g) { g.SetPenWidth(2); g.DrawLine(1, 1, 4, 1); },
     {"........",
      ".#####..",
      ".#####..",
      "........"}},
    {"DrawPolygon closes from the last vertex to the first",
     [](QtGraphics& g) { g.DrawPolygon({0, 0, 0, 4, 0, 4, 4}); },
     {"#####",
      ".#..#",
      "..#.#",
      "...##",
      "....#"}},
    {"Shapes of no size draw nothing",
     [](QtGraphics& g) {
         g.FillRect(1, 1, 0, 3);
         g.FillRect(1, 1, -2, 3);
         g.DrawRect(1, 1, 3, 0);
         g.FillOval(1, 1, 0, 2);
         g.DrawOval(1, 1, 2, -1);
         g.FillPolygon({0, 1, 1, 3, 1});
     },
     {".....",
      ".....",
      "....."}},
};

std::string caseName(const ::testing::TestParamInfo<ShapeCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(QtGraphics, ShapeExtents, ::testing::ValuesIn(kShapes), caseName);

TEST(QtGraphics, ColourPixelAndClear) {
    QImage image = whiteImage(6, 4);
    QtGraphics g(image);
    g.SetColor(Color::RGB(10, 20, 30));
    EXPECT_EQ(g.CurrentColor(), Color::RGB(10, 20, 30));
    g.FillRect(0, 0, 6, 4);
    g.ClearRect(1, 1, 2, 2);
    EXPECT_EQ(g.Pixel(0, 0), Color::RGB(10, 20, 30));
    EXPECT_EQ(g.Pixel(1, 1), Color::RGB(255, 255, 255));
    EXPECT_EQ(g.Pixel(2, 2), Color::RGB(255, 255, 255));
    EXPECT_EQ(g.Pixel(3, 2), Color::RGB(10, 20, 30));
    g.SetPixel(5, 3, Color::RGB(200, 100, 50));
    EXPECT_EQ(g.Pixel(5, 3), Color::RGB(200, 100, 50));
    // The pixel set with its own colour leaves the current colour alone.
    EXPECT_EQ(g.CurrentColor(), Color::RGB(10, 20, 30));
    // Outside the image: nothing is written, and reading gives the white background.
    g.SetPixel(-1, 0, Color::RGB(0, 0, 0));
    g.SetPixel(6, 0, Color::RGB(0, 0, 0));
    EXPECT_EQ(g.Pixel(-1, 0), Color::RGB(255, 255, 255));
    EXPECT_EQ(g.Pixel(6, 4), Color::RGB(255, 255, 255));
    EXPECT_EQ(g.Width(), 6);
    EXPECT_EQ(g.Height(), 4);
}

TEST(QtGraphics, DrawingAfterReadingContinues) {
    // Reading a pixel ends the painting in progress; later drawing must begin again
    // with the same colour and pen.
    QImage image = whiteImage(5, 3);
    QtGraphics g(image);
    g.SetColor(Color::RGB(0, 0, 255));
    g.SetPenWidth(2);
    g.DrawLine(0, 0, 0, 0);
    EXPECT_EQ(g.Pixel(1, 1), Color::RGB(0, 0, 255));
    g.DrawLine(3, 0, 3, 0);
    EXPECT_EQ(g.Pixel(4, 1), Color::RGB(0, 0, 255));
    EXPECT_EQ(g.Pixel(2, 1), Color::RGB(255, 255, 255));
}

TEST(QtGraphics, HugeCoordinatesStayBoundedAndClipped) {
    // A scale error in drawing code can send coordinates far off the canvas; the
    // work must stay proportional to the image and the visible part be right.
    QImage image = whiteImage(10, 10);
    QtGraphics g(image);
    g.SetColor(Color::RGB(0, 0, 0));
    QElapsedTimer clock;
    clock.start();
    g.FillOval(-1000000000, -1000000000, 2000000000, 2000000000);
    EXPECT_EQ(g.Pixel(0, 0), Color::RGB(0, 0, 0));  // deep inside an ellipse of radius 1e9
    EXPECT_EQ(g.Pixel(9, 9), Color::RGB(0, 0, 0));
    g.ClearRect(-2000000000, -2000000000, 2147483647, 2147483647);
    EXPECT_EQ(g.Pixel(9, 9), Color::RGB(255, 255, 255));
    g.DrawOval(-2000000000, 5, 2147483647, 2147483647);
    g.DrawLine(-2000000000, 5, 2000000000, 5);
    g.SetPenWidth(3);
    g.DrawLine(-2000000000, -2000000000, 2000000000, 2000000000);
    g.FillPolygon({0, -2000000000, 0, 2000000000, 0, 0, 2000000000});
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(g.Pixel(5, 0), Color::RGB(0, 0, 0));
}

TEST(QtGraphics, TextMetricsFollowSizeAndContent) {
    QImage image = whiteImage(10, 10);
    QtGraphics g(image);
    g.SetTextFont("System");
    g.SetTextSize(12);
    const int32_t one = g.TextWidth("ab");
    EXPECT_GT(one, 0);
    EXPECT_NEAR(g.TextWidth("abab"), 2 * one, 1);  // kerning may move one pixel
    const int32_t height12 = g.TextHeight();
    g.SetTextSize(24);
    EXPECT_GT(g.TextHeight(), height12);
    EXPECT_GT(g.TextWidth("ab"), one);
    EXPECT_EQ(g.TextWidth(""), 0);
}

// Rows and columns that hold any ink.
struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;
};

Ink inkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
                if (ink.left < 0 || x < ink.left) ink.left = x;
                if (x > ink.right) ink.right = x;
            }
    return ink;
}

TEST(QtGraphics, DrawStringStandsOnTheBaseline) {
    QImage image = whiteImage(80, 40);
    QtGraphics g(image);
    g.SetColor(Color::RGB(0, 0, 0));
    g.SetTextSize(16);
    g.DrawString("HH", 5, 25);
    g.End();
    const Ink ink = inkOf(image);
    ASSERT_GE(ink.top, 0) << "nothing drawn";
    // "H" has no descender: its lowest ink is the row just above the baseline
    // (one row of slack for the font's hinting).
    EXPECT_GE(ink.bottom, 23);
    EXPECT_LE(ink.bottom, 25);
    EXPECT_GE(ink.left, 5);
}

TEST(QtGraphics, DrawStringWrapsAtTheWidthAndCondenses) {
    QImage wrapped = whiteImage(200, 120);
    QtGraphics g(wrapped);
    g.SetColor(Color::RGB(0, 0, 0));
    g.SetTextSize(14);
    const int32_t word = g.TextWidth("HHH");
    g.DrawString("HHH HHH HHH", 2, 20, word + 2);
    g.End();
    const Ink three = inkOf(wrapped);
    const int lineSpacing = QFontMetrics(g.Font()).lineSpacing();
    EXPECT_LE(three.right, 2 + word + 1);
    // The third line's baseline is two line spacings below the first.
    EXPECT_GE(three.bottom, 20 + 2 * lineSpacing - 2);
    EXPECT_LE(three.bottom, 20 + 2 * lineSpacing);

    QImage condensed = whiteImage(200, 40);
    QtGraphics c(condensed);
    c.SetColor(Color::RGB(0, 0, 0));
    c.SetTextSize(14);
    ASSERT_GT(c.TextWidth("HHHHHHHHHH"), 40);
    c.DrawString("HHHHHHHHHH", 2, 20, 40, true);
    c.End();
    const Ink squeezed = inkOf(condensed);
    EXPECT_LE(squeezed.right, 2 + 40 + 1);  // one pixel of antialiased edge
    EXPECT_LE(squeezed.bottom, 20);  // one line, not wrapped

    // A carriage return starts a new line.
    QImage lines = whiteImage(200, 80);
    QtGraphics l(lines);
    l.SetColor(Color::RGB(0, 0, 0));
    l.SetTextSize(14);
    l.DrawString("HH\rHH", 2, 20);
    l.End();
    EXPECT_GE(inkOf(lines).bottom, 20 + lineSpacing - 2);
}

TEST(QtGraphics, CautionIconStaysInItsSquare) {
    QImage image = whiteImage(60, 60);
    QtGraphics g(image);
    g.DrawCautionIcon(10, 12);
    g.End();
    const Ink ink = inkOf(image);
    ASSERT_GE(ink.top, 0) << "no icon drawn";
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 12);
    EXPECT_LE(ink.right, 10 + 31);
    EXPECT_LE(ink.bottom, 12 + 31);
}

TEST(QtGraphics, ChangedHandlerRunsAfterDrawing) {
    QImage image = whiteImage(4, 4);
    QtGraphics g(image);
    int changes = 0;
    g.SetChangedHandler([&] { ++changes; });
    g.SetColor(Color::RGB(1, 2, 3));
    EXPECT_EQ(changes, 0);
    g.FillRect(0, 0, 1, 1);
    g.DrawLine(0, 0, 1, 1);
    EXPECT_EQ(changes, 2);
}

}  // namespace

// One-pixel lines on the image are set directly rather than through the
// painter; they must be Qt's own pixels. Every segment from a centre to the
// points around it (each octant, each slope, both directions, a single point),
// long ones across the image, ones along and between its edges, and ones that
// leave it (which the painter clips) are drawn both ways and compared, on the
// window's format and on the premultiplied one, in colours that change between
// segments and with fills in between, as the 3D view draws them.
TEST(QtGraphics, OnePixelLinesAreQtsOwnPixels) {
    struct Segment {
        int x1, y1, x2, y2;
    };
    const int w = 97, h = 61;
    std::vector<Segment> segments;
    for (int dx = -14; dx <= 14; ++dx)
        for (int dy = -14; dy <= 14; ++dy) segments.push_back({48, 30, 48 + dx, 30 + dy});
    uint32_t seed = 7;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    for (int i = 0; i < 400; ++i) segments.push_back({next(w), next(h), next(w), next(h)});
    for (int i = 0; i < 100; ++i) {
        segments.push_back({0, next(h), w - 1, next(h)});
        segments.push_back({next(w), 0, next(w), h - 1});
        segments.push_back({next(w + 40) - 20, next(h + 40) - 20, next(w + 40) - 20, next(h + 40) - 20});
    }
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage ours(w, h, format), theirs(w, h, format);
        ours.fill(Qt::white);
        theirs.fill(Qt::white);
        {
            QtGraphics g(ours);
            QPainter p(&theirs);
            p.setRenderHint(QPainter::Antialiasing, false);
            int n = 0;
            for (const Segment& s : segments) {
                const Color c = Color::RGB(n * 7 % 256, n * 13 % 256, n * 29 % 256);
                g.SetColor(c);
                g.DrawLine(s.x1, s.y1, s.x2, s.y2);
                p.setPen(QPen(QColor(c.red, c.green, c.blue), 0));
                p.drawLine(QPoint(s.x1, s.y1), QPoint(s.x2, s.y2));
                if (++n % 50 == 0) {  // a fill in between, through the painter
                    g.FillPolygon({0, 3, 3, 20, 9, 11, 30});
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(c.red, c.green, c.blue));
                    p.drawPolygon(QPolygon({QPoint(3, 3), QPoint(20, 9), QPoint(11, 30)}));
                    p.setBrush(Qt::NoBrush);
                }
            }
        }
        EXPECT_TRUE(ours == theirs) << "format " << format;
    }
}

// A copy of the image taken while drawing goes on keeps the picture it had:
// pixels set directly must not reach it through the data the two still share.
TEST(QtGraphics, DirectLinesLeaveACopyOfTheImageAlone) {
    QImage image = whiteImage(20, 10);
    QtGraphics g(image);
    g.SetColor(Color::RGB(0, 0, 0));
    g.DrawLine(0, 0, 19, 0);
    g.End();
    const QImage copy = image;  // shares the pixels
    g.DrawLine(0, 5, 19, 5);
    g.FillRect(0, 8, 3, 2);
    g.End();
    EXPECT_EQ(copy.pixel(4, 5), qRgb(255, 255, 255)) << "the copy kept its own picture";
    EXPECT_EQ(copy.pixel(1, 8), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(4, 5), qRgb(0, 0, 0)) << "the image itself got the line";
    EXPECT_EQ(image.pixel(4, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 8), qRgb(0, 0, 0));
}

// A run of pieces handed over at once must set the very pixels the pieces set
// one by one: pieces wholly on the image (short ones of one step, long ones,
// single points), pieces that leave it and go to the painter between pieces
// set directly, at pen width 1 and 3, on both formats. The canvas is told of
// the run.
TEST(QtGraphics, RunsOfPiecesSetTheSinglePiecesPixels) {
    const int w = 41, h = 29;
    std::vector<int32_t> xy;
    uint32_t seed = 11;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(n));
    };
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) xy.insert(xy.end(), {20, 14, 20 + dx, 14 + dy});
    for (int i = 0; i < 150; ++i) xy.insert(xy.end(), {next(w), next(h), next(w), next(h)});
    for (int i = 0; i < 40; ++i) xy.insert(xy.end(), {next(w + 30) - 15, next(h + 30) - 15, next(w), next(h)});
    xy.insert(xy.end(), {-100000, 3, 100000, 20});
    const size_t pieces = xy.size() / 4;
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (int32_t pen : {1, 3}) {
            QImage single(w, h, format), run(w, h, format);
            single.fill(Qt::white);
            run.fill(Qt::white);
            {
                QtGraphics g(single);
                g.SetPenWidth(pen);
                g.SetColor(Color::RGB(10, 120, 200));
                for (size_t i = 0; i < pieces; ++i) g.DrawLine(xy[4 * i], xy[4 * i + 1], xy[4 * i + 2], xy[4 * i + 3]);
            }
            int changes = 0;
            {
                QtGraphics g(run);
                g.SetChangedHandler([&] { ++changes; });
                g.SetPenWidth(pen);
                g.SetColor(Color::RGB(10, 120, 200));
                g.DrawLines(xy.data(), pieces);
            }
            EXPECT_TRUE(single == run) << "format " << format << " pen " << pen;
            EXPECT_GE(changes, 1);
            EXPECT_NE(picture(run), picture(whiteImage(w, h))) << "the run drew nothing";
        }
    }
}

// A copy taken before a run keeps its picture, as it does for single lines; a
// run with nothing to draw (no pieces, or a coloured run of one point) draws
// nothing and tells nothing. Each kind of run draws the same two pieces.
TEST(QtGraphics, RunsLeaveACopyAloneAndAnEmptyRunDoesNothing) {
    const int32_t pieces[] = {0, 5, 19, 5, 3, 7, 4, 8};
    const int32_t walk[] = {0, 5, 19, 5, 19, 9};
    struct Kind {
        const char* name;
        std::function<void(QtGraphics&)> empty, draw;
        int32_t x, y;  // a pixel of the second piece
        int32_t offX, offY, offRgb;  // a further pixel and what the run leaves there
    };
    const Kind kinds[] = {
        {"pieces", [&](QtGraphics& g) { g.DrawLines(nullptr, 0); }, [&](QtGraphics& g) { g.DrawLines(pieces, 2); },
         4, 8, 3, 7, static_cast<int32_t>(qRgb(0, 0, 0))},
        {"coloured run", [&](QtGraphics& g) { g.DrawColouredRun(Color::RGB(0, 0, 0), walk, 1); },
         [&](QtGraphics& g) { g.DrawColouredRun(Color::RGB(0, 0, 0), walk, 3); }, 19, 8, 4, 8,
         static_cast<int32_t>(qRgb(255, 255, 255))},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        QImage image = whiteImage(20, 10);
        QtGraphics g(image);
        int changes = 0;
        g.SetChangedHandler([&] { ++changes; });
        g.SetColor(Color::RGB(0, 0, 0));
        kind.empty(g);
        EXPECT_EQ(changes, 0);
        g.DrawLine(0, 0, 19, 0);
        g.End();
        const QImage copy = image;
        kind.draw(g);
        g.End();
        EXPECT_EQ(copy.pixel(4, 5), qRgb(255, 255, 255)) << "the copy kept its own picture";
        EXPECT_EQ(copy.pixel(kind.x, kind.y), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(4, 5), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(kind.x, kind.y), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(kind.offX, kind.offY), static_cast<QRgb>(kind.offRgb));
    }
}

// A coloured run must set the very pixels its segments set one by one with the
// colour set before each: walks of short steps as a station's edge makes them,
// with long steps among them, walks that leave the image and come back, at pen
// width 1 and 3, on both formats. The run leaves its colour current and tells
// the canvas.
TEST(QtGraphics, ColouredRunsSetTheSingleSegmentsPixels) {
    const int w = 53, h = 37;
    uint32_t seed = 5;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(n));
    };
    struct Walk {
        int32_t step, margin;  // the largest step; how far the walk may stray off the image
    };
    const Walk walks[] = {{1, 0}, {2, 0}, {9, 0}, {2, 12}, {30, 40}};
    const Color colour = Color::RGB(200, 30, 70);
    for (const Walk& walk : walks) {
        std::vector<int32_t> xy{w / 2, h / 2};
        for (int i = 0; i < 400; ++i) {
            const int32_t x = xy[xy.size() - 2] + next(2 * walk.step + 1) - walk.step;
            const int32_t y = xy[xy.size() - 1] + next(2 * walk.step + 1) - walk.step;
            xy.push_back(std::clamp(x, -walk.margin, w - 1 + walk.margin));
            xy.push_back(std::clamp(y, -walk.margin, h - 1 + walk.margin));
        }
        const size_t points = xy.size() / 2;
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            for (int32_t pen : {1, 3}) {
                SCOPED_TRACE("step " + std::to_string(walk.step) + " margin " + std::to_string(walk.margin) +
                             " format " + std::to_string(format) + " pen " + std::to_string(pen));
                QImage single(w, h, format), run(w, h, format);
                single.fill(Qt::white);
                run.fill(Qt::white);
                {
                    QtGraphics g(single);
                    g.SetPenWidth(pen);
                    for (size_t i = 1; i < points; ++i) {
                        g.SetColor(colour);
                        g.DrawLine(xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1]);
                    }
                }
                int changes = 0;
                {
                    QtGraphics g(run);
                    g.SetChangedHandler([&] { ++changes; });
                    g.SetPenWidth(pen);
                    g.SetColor(Color::RGB(0, 0, 0));
                    g.DrawColouredRun(colour, xy.data(), points);
                    EXPECT_EQ(g.CurrentColor(), colour);
                }
                EXPECT_TRUE(single == run);
                EXPECT_GE(changes, 1);
                EXPECT_NE(picture(run), picture(whiteImage(w, h))) << "the run drew nothing";
            }
        }
    }
}


// A whole-image fill in the colour the image was last filled with in whole may
// be left out, but only while nothing has changed a pixel since: each step
// below, between two such fills, changes pixels by a way of its own, and the
// second fill must still leave the whole image in its colour. A fill in another
// colour, or over part of the image, must paint as ever.
TEST(QtGraphics, AWholeFillAgainStillCoversWhatWasDrawnSince) {
    struct Step {
        const char* name;
        std::function<void(QImage&, QtGraphics&)> act;
    };
    const Color ink = Color::RGB(40, 90, 160);
    const Step steps[] = {
        {"nothing", [](QImage&, QtGraphics&) {}},
        {"a line", [&](QImage&, QtGraphics& g) { g.SetColor(ink); g.DrawLine(1, 1, 6, 3); }},
        {"a fill", [&](QImage&, QtGraphics& g) { g.SetColor(ink); g.FillPolygon({0, 1, 1, 6, 1, 3, 4}); }},
        {"a coloured run",
         [&](QImage&, QtGraphics& g) {
             const int32_t xy[] = {0, 0, 2, 1, 5, 4};
             g.DrawColouredRun(ink, xy, 3);
         }},
        {"a pixel", [&](QImage&, QtGraphics& g) { g.SetPixel(3, 2, ink); }},
        {"part filled", [&](QImage&, QtGraphics& g) { g.SetColor(ink); g.FillRect(2, 1, 2, 2); }},
        {"text", [](QImage&, QtGraphics& g) { g.SetTextSize(12); g.DrawString("W", 0, 10); }},
        {"set outside while painting", [](QImage& image, QtGraphics&) { image.setPixel(4, 1, qRgb(1, 2, 3)); }},
        {"set outside after the end",
         [](QImage& image, QtGraphics& g) {
             g.End();
             image.setPixel(4, 1, qRgb(1, 2, 3));
         }},
        {"painted outside",
         [](QImage& image, QtGraphics& g) {
             g.End();
             QPainter p(&image);
             p.fillRect(QRect(1, 1, 3, 3), QColor(9, 9, 9));
         }},
        {"another picture in its place",
         [](QImage& image, QtGraphics& g) {
             g.End();
             QImage other(image.size(), image.format());
             other.fill(QColor(7, 8, 9));
             image = other;
         }},
    };
    const Color fills[] = {Color::RGB(255, 255, 255), Color::RGB(250, 200, 10)};
    for (const Step& step : steps) {
        for (const Color& fill : fills) {
            for (bool clear : {true, false}) {
                if (clear && !(fill == Color::RGB(255, 255, 255))) continue;
                SCOPED_TRACE(std::string(step.name) + (clear ? " between clears" : " between fills"));
                QImage image = whiteImage(8, 5);
                QtGraphics g(image);
                auto whole = [&] {
                    g.SetColor(fill);
                    if (clear)
                        g.ClearRect(0, 0, 8, 5);
                    else
                        g.FillRect(-3, -1, 20, 9);
                };
                whole();
                step.act(image, g);
                whole();
                g.End();
                const QRgb want = qRgb(fill.red, fill.green, fill.blue);
                int differ = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) differ += image.pixel(x, y) != want;
                EXPECT_EQ(differ, 0);
            }
        }
    }
    // After a whole fill, one in another colour and one over a part still paint.
    QImage image = whiteImage(8, 5);
    QtGraphics g(image);
    g.SetColor(Color::RGB(255, 255, 255));
    g.FillRect(0, 0, 8, 5);
    g.SetColor(Color::RGB(1, 2, 3));
    g.FillRect(0, 0, 8, 5);
    EXPECT_EQ(g.Pixel(7, 4), Color::RGB(1, 2, 3));
    g.ClearRect(0, 0, 8, 5);
    g.SetColor(Color::RGB(255, 255, 255));
    g.FillRect(0, 0, 8, 5);
    g.ClearRect(1, 1, 2, 2);
    g.SetColor(Color::RGB(5, 5, 5));
    g.FillRect(1, 1, 2, 2);
    EXPECT_EQ(g.Pixel(2, 2), Color::RGB(5, 5, 5));
    EXPECT_EQ(g.Pixel(3, 2), Color::RGB(255, 255, 255));
}
