// Drawn range, canvas drag law, dial geometry and the handle picture.
#include "visual/ViewGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

using namespace ViewGeometry;

TEST(Range, ModelRangeAndLastDrawn) {
    // The three values are the first station, the last one asked for and the interval, all counted
    // from the bow.
    const Range r{5, 497, 20};
    // 497 - 5 = 492 holds 24 whole steps of 20, so the last station drawn is 5 + 480 = 485, short
    // of the 497 asked for.
    EXPECT_EQ(LastDrawn(r), 485);
    const ModelRange m = ToModel(r, 500);
    // The model counts from the other end, so the range is mirrored: 500 - 485 = 15 and 500 - 5 =
    // 495. Starting from the last station drawn, not from 497, keeps steps of 20 on the same
    // stations.
    EXPECT_EQ(m.start, 15);
    EXPECT_EQ(m.end, 495);
    EXPECT_EQ(m.step, 20);
    // First beyond last: the first station alone.
    const ModelRange alone = ToModel(Range{75, 60, 75}, 500);
    // 500 - 75 = 425 at both ends; the last of 60 plays no part.
    EXPECT_EQ(alone.start, 425);
    EXPECT_EQ(alone.end, 425);
}

TEST(Range, ButtonsOnTheGenericDesign) {
    // SplitStation turns 3200 into 320, a factor of ten, so lengths go in as millimetres and
    // stations come out as centimetres.
    const int32_t lp = 499, split = SplitStation(3200);
    EXPECT_EQ(split, 320);
    const Range start{5, 499, 10};
    const Range bow = BowOnly(start, split, lp), stern = SternOnly(start, split, lp), all = Entire(start, lp);
    // Bow and stern share station 320, so neither half leaves a gap at the split. The first of 5
    // is not kept: the bow and the entire range both begin at 10.
    EXPECT_EQ(std::pair(bow.first, bow.last), std::pair(10, 320));
    EXPECT_EQ(std::pair(stern.first, stern.last), std::pair(320, 499));
    EXPECT_EQ(std::pair(all.first, all.last), std::pair(10, 499));
    // (499 - 10) / 10 gives 48 whole steps, so 10 + 480 = 490 is drawn last although the range
    // itself runs to 499.
    EXPECT_EQ(LastDrawn(all), 490);
    EXPECT_EQ(all.interval, 10);
    // The limit is not proportional to the length: 75 is a twentieth of 1500, but a twentieth of
    // 5000 would be 250, and 100 is expected.
    EXPECT_EQ(IntervalLimit(5000), 100);
    EXPECT_EQ(IntervalLimit(1500), 75);
}

TEST(Range, OrderRulesKeepTheRangeOnStationsWithOutlines) {
    const int32_t lp = 499;
    // A typed first beyond the last pulls the last up to the same station.
    EXPECT_EQ(StartTyped({5, 200, 10}, 300, lp).last, 300);
    // A typed last below the first pulls the first to one station under it, 100 - 1 = 99. With a
    // last of 1 the same rule would give 0, so the first stops at 1.
    EXPECT_EQ(StopTyped({150, 499, 10}, 100, lp).first, 99);
    EXPECT_EQ(StopTyped({5, 499, 10}, 1, lp).first, 1);
    // Stepping is not symmetric: going up past the last sets the last one station beyond the
    // first, while going down past the first puts both on the same station.
    const Range up = StartStepped({200, 200, 10}, 201, lp);
    EXPECT_EQ(std::pair(up.first, up.last), std::pair(201, 202));
    const Range down = StopStepped({200, 200, 10}, 199, lp);
    EXPECT_EQ(std::pair(down.first, down.last), std::pair(199, 199));
    // Stepping the first up to the last station must not push the last past it.
    const Range top = StartStepped({498, 498, 10}, 499, lp);
    EXPECT_EQ(std::pair(top.first, top.last), std::pair(499, 499));
    // A split station below 1 cm (the seam's widest point within 10 mm of the bow).
    const Range bow = BowOnly({5, 499, 10}, SplitStation(5), lp);
    // Five millimetres is less than one station, and the split is held at 1. A drawn station 0
    // would mirror to 500 - 0 = 500, outside the 1 to 499 checked below.
    EXPECT_EQ(bow.last, 1);
    EXPECT_GE(ToModel(bow, 500).start, 1);
    EXPECT_LE(ToModel(bow, 500).end, 499);
}

TEST(Drag, AngleForADisplacement) {
    // Pairs of displacement and angle. They follow the arcsine of the displacement over 400, cut
    // to whole degrees: 50 / 400 gives 7.18, so 7. The sign is dropped, 200 lands on 29 rather
    // than 30, and 400 and -1000 both stop at 89.
    const int32_t cases[][2] = {{0, 0}, {6, 0}, {-6, 0}, {7, 1}, {50, 7}, {100, 14},
                                {200, 29}, {283, 45}, {399, 85}, {400, 89}, {-1000, 89}};
    for (const auto& c : cases) EXPECT_EQ(DragAngle(c[0]), c[1]) << c[0];
}

TEST(Drag, AnglesWrapAndFlip) {
    EXPECT_EQ(AnglesForDrag(200, 0, 10, 0).longitude, 39);
    // 170 + 14 = 184 passes 180 and wraps to 184 - 360 = -176; the next line is the same wrap the
    // other way.
    EXPECT_EQ(AnglesForDrag(100, 0, 170, 0).longitude, -176);
    EXPECT_EQ(AnglesForDrag(-100, 0, -170, 0).longitude, 176);
    // 300 / 400 gives 48 degrees. The vertical drag lowers the latitude while the longitude is
    // within 90 and raises it beyond that, as at 120; 90 itself still counts as within.
    EXPECT_EQ(AnglesForDrag(0, 300, 0, 0).latitude, -48);
    EXPECT_EQ(AnglesForDrag(0, 300, 120, 0).latitude, 48);
    EXPECT_EQ(AnglesForDrag(0, 300, 90, 0).latitude, -48);
    // 60 + 48 = 108: the latitude is not stopped at 90.
    EXPECT_EQ(AnglesForDrag(0, -300, 0, 60).latitude, 108);
    const DragAngles a = AnglesForDrag(200, 0, 10, 0);
    // The title is compared as a whole, so the 23 spaces between its two halves are part of what
    // must stay the same.
    EXPECT_EQ(DragTitle(a), "Right/Left: 39   delta: 29" + std::string(23, ' ') + "Up/Down: 0   delta: 0");
}

// Expected centres lie on circles of radius 20, rounded to whole pixels, with y growing downward.
// Dial 1 turns about (33, 33) with 0 at the bottom, dial 2 about (33, 86) with 0 at the right, and
// dial 3 about (33, 140) with 0 at the top. Dial 2 at 30 gives x = 33 + 17.3 = 50 and y = 86 - 10
// = 76.
TEST(Dials, HandlePlacement) {
    const struct {
        int32_t dial, angle;
        Point at;
    } cases[] = {{1, 0, {33, 53}},   {1, 45, {47, 47}},  {1, 90, {53, 33}},   {1, 135, {47, 19}},
                 {1, 180, {33, 13}}, {1, -180, {33, 13}}, {1, -90, {13, 33}}, {1, -135, {19, 19}},
                 {2, 0, {53, 86}},   {2, 30, {50, 76}},  {2, 90, {33, 66}},   {2, -90, {33, 106}},
                 {3, 0, {33, 120}},  {3, 30, {23, 123}}, {3, 45, {19, 126}},  {3, 90, {13, 140}},
                 {3, -90, {53, 140}}};
    for (const auto& c : cases) EXPECT_EQ(HandleAt(c.dial, c.angle), c.at) << c.dial << " " << c.angle;
}

// The way back from a mouse point to an angle, and from there to the handle on its circle. Dial 1
// covers the full turn, while in these cases dials 2 and 3 stay within -90 to 90: on dial 2 a
// point left of the centre goes to the nearer end, with (20, 86), level with the centre, taken as
// -90.
TEST(Dials, DragGivesAngleAndHandle) {
    const struct {
        int32_t dial, x, y, angle;
        Point at;
    } cases[] = {{1, 43, 43, 45, {47, 47}},   {1, 43, 23, 135, {47, 19}}, {1, 23, 23, -135, {19, 19}},
                 {1, 33, 10, 180, {33, 13}},  {1, 33, 60, 0, {33, 53}},   {1, 34, 1, 178, {0, 0}},
                 {1, 32, 3, -178, {0, 0}},    {1, 64, 33, 90, {53, 33}},  {1, 133, -67, 135, {47, 19}},
                 {1, 33, 33, 0, {33, 53}},    {2, 20, 86, -90, {33, 106}}, {2, 20, 80, 90, {33, 66}},
                 {2, 43, 76, 45, {47, 72}},   {2, 43, 96, -45, {47, 100}}, {2, 33, 86, -90, {33, 106}},
                 {3, 33, 160, 0, {33, 120}},  {3, 50, 141, -90, {53, 140}}, {3, 43, 130, -45, {47, 126}},
                 {3, 23, 130, 45, {19, 126}}};
    for (const auto& c : cases) {
        // 999 is no angle a dial can give, so a drag that reports success without setting the
        // angle fails.
        int32_t a = 999;
        Point p{};
        ASSERT_TRUE(DialDrag(c.dial, c.x, c.y, a, p)) << c.x << "," << c.y;
        EXPECT_EQ(a, c.angle) << c.dial << " " << c.x << "," << c.y;
        // A handle of (0, 0) in the table means that only the angle is checked in that row, as at
        // 178 degrees.
        if (c.at.x != 0) {
            EXPECT_EQ(p, c.at) << c.dial << " " << c.x << "," << c.y;
        }
    }
    int32_t a = 0;
    Point p{};
    // The limit is on the sum of the two offsets, not on the distance: (64, 33) gives -31 and is
    // accepted, and (133, -67) is accepted far outside the dial because its offsets of -100 and
    // 100 cancel.
    EXPECT_FALSE(DialDrag(1, 65, 33, a, p));  // offset sum -32: too far off
}

TEST(Handle, DiscShadowAndWhiteMask) {
    int32_t disc = 0, shadow = 0;
    std::set<std::pair<int32_t, int32_t>> white;
    for (int32_t y = 0; y < kHandleSize; ++y) {
        for (int32_t x = 0; x < kHandleSize; ++x) {
            const char k = BlueHandleKind(x, y);
            // The disc's centre lies between pixels, at (5.5, 4.5), so the picture is not
            // symmetric about its middle pixel. The comparison below works both ways: each pixel
            // inside must be 'B' and none outside may be.
            const bool inDisc = (x - 5.5) * (x - 5.5) + (y - 4.5) * (y - 4.5) <= 30;
            EXPECT_EQ(k == 'B', inDisc);
            disc += k == 'B';
            shadow += k == 'S';
            // The mask holds two values, 255 and 64. The positions with 255 are collected and
            // compared as a set, so a failure shows which pixel moved.
            if (BlueHandle().Mask(x, y) == 255) {
                white.insert({x, y});
            } else {
                EXPECT_EQ(BlueHandle().Mask(x, y), 64);
            }
            if (k == 'W') {
                EXPECT_EQ(BlueHandle().Pixel(x, y), platform::Color::RGB(255, 255, 255));
            }
        }
    }
    // 88 disc pixels, 19 shadow pixels and the 14 positions listed below add up to 121, an 11 by
    // 11 square.
    EXPECT_EQ(disc, 88);
    EXPECT_EQ(shadow, 19);
    const std::set<std::pair<int32_t, int32_t>> expected = {{0, 0}, {1, 0}, {2, 0}, {9, 0}, {10, 0},
                                                            {0, 1}, {1, 1}, {10, 1}, {0, 2}, {0, 3},
                                                            {0, 9}, {0, 10}, {1, 10}, {10, 10}};
    EXPECT_EQ(white, expected);
    EXPECT_EQ(BlueHandle().Pixel(5, 5), platform::Color::RGB(90, 165, 231));
    EXPECT_EQ(BlueHandle().Pixel(5, 0), platform::Color::RGB(24, 24, 99));
    // (5, 10) is just outside the disc, as 0.25 + 30.25 = 30.5 exceeds 30, and its colour is a
    // neutral grey.
    EXPECT_EQ(BlueHandle().Pixel(5, 10), platform::Color::RGB(198, 198, 198));
}

// The three unused paintings: each writes the 97-pixel disc round (5, 5) and no
// corner, with the colours quoted for it, and a mask of one 10 x 10 oval.
TEST(Handle, TheOtherPaintingsHaveTheirDiscColoursAndOvalMask) {
    using platform::Color;
    const Color held = Color::RGB(1, 2, 3);  // what a picture held before
    auto painted = [&](void (*paint)(HandlePicture&)) {
        HandlePicture p{};
        // Both fills are markers: a pixel still holding the first colour was not painted, and a
        // mask byte still at 7 is neither 64 nor 255 and fails.
        p.pixels.fill(held);
        p.mask.fill(7);
        paint(p);
        return p;
    };
    const HandlePicture green = painted(CreateGreenButton);
    const HandlePicture purple = painted(CreatePurpleButton);
    const HandlePicture blue = painted(CreateBlueButton_);
    int32_t disc = 0, oval = 0;
    for (int32_t y = 0; y < kHandleSize; ++y) {
        for (int32_t x = 0; x < kHandleSize; ++x) {
            // This disc is centred on a whole pixel, unlike the one of the blue handle, which is
            // why it counts 97 pixels and not 88.
            const bool inDisc = (x - 5) * (x - 5) + (y - 5) * (y - 5) <= 30;
            disc += inDisc;
            for (const HandlePicture* p : {&green, &purple, &blue})
                EXPECT_EQ(p->Pixel(x, y) == held, !inDisc) << x << "," << y;
            // The oval in a 10 x 10 box from (0, 0): pixel centres within radius 5 of (5, 5).
            const double ox = x + 0.5 - 5, oy = y + 0.5 - 5;
            // Column 10 and row 10 fall outside the oval, since 5.5 squared is 30.25. The disc
            // reaches (5, 10), so some painted pixels have a mask of 255.
            const uint8_t mask = ox * ox + oy * oy <= 25 ? 64 : 255;
            oval += mask == 64;
            for (const HandlePicture* p : {&green, &purple, &blue}) EXPECT_EQ(p->Mask(x, y), mask) << x << "," << y;
            if (!inDisc) continue;
            const Color g = green.Pixel(x, y);
            // Purple is the green picture with its green and blue channels exchanged: (109, 175,
            // 52) becomes (109, 52, 175).
            EXPECT_EQ(purple.Pixel(x, y), Color::RGB(g.red, g.blue, g.green)) << x << "," << y;
            if (y >= 3) {
                EXPECT_EQ(blue.Pixel(x, y), g) << x << "," << y;
            }
            // Rows 0, 1 and 10 and each row's outermost pixels are greys.
            const bool outermost = (x - 6) * (x - 6) + (y - 5) * (y - 5) > 30 ||
                                   (x - 4) * (x - 4) + (y - 5) * (y - 5) > 30;
            // A pixel is outermost when its left or right neighbour is off the disc, which is what
            // the shifted centres 6 and 4 test. (0, 3) is outermost; (1, 3) is not and must be
            // green. Row 9 inside its ends is left to the quoted colours below.
            if (y <= 1 || y == 10 || outermost) {
                EXPECT_LE(std::abs(g.red - g.green), 3) << x << "," << y;
                EXPECT_LE(std::abs(g.green - g.blue), 3) << x << "," << y;
            } else if (y <= 8) {
                EXPECT_GT(g.green, g.red) << "green within, " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(disc, 97);
    EXPECT_EQ(oval, 80);
    const struct {
        int32_t x, y;
        Color colour;
    } quoted[] = {{5, 1, Color::RGB(240, 243, 241)}, {8, 1, Color::RGB(86, 86, 87)},
                  {1, 3, Color::RGB(41, 80, 44)},    {5, 3, Color::RGB(109, 175, 52)},
                  {5, 5, Color::RGB(165, 226, 106)}, {5, 8, Color::RGB(224, 255, 152)},
                  {5, 9, Color::RGB(111, 146, 63)},  {5, 10, Color::RGB(155, 153, 153)}};
    for (const auto& q : quoted) EXPECT_EQ(green.Pixel(q.x, q.y), q.colour) << q.x << "," << q.y;
    EXPECT_EQ(purple.Pixel(5, 3), Color::RGB(109, 52, 175));
    // The green brightens downward from row 3 to row 8, and row 9 is darker again.
    for (int32_t y = 3; y < 8; ++y) EXPECT_LT(green.Pixel(5, y).green, green.Pixel(5, y + 1).green) << y;
    EXPECT_LT(green.Pixel(5, 9).green, green.Pixel(5, 8).green);
    // From row 3 down this picture equals the green one, so row 2 is where its own colours are
    // pinned.
    EXPECT_EQ(blue.Pixel(3, 2), Color::RGB(0, 0, 0));
    EXPECT_EQ(blue.Pixel(9, 2), Color::RGB(0, 0, 0));
    EXPECT_EQ(blue.Pixel(5, 2), Color::RGB(189, 214, 247));
    EXPECT_EQ(blue.Pixel(7, 2), Color::RGB(189, 214, 247));
    EXPECT_GT(blue.Pixel(4, 2).blue, blue.Pixel(4, 2).red) << "a blue top";

    // The blue button after any of them is the blue button painted once.
    for (void (*first)(HandlePicture&) : {CreateGreenButton, CreatePurpleButton, CreateBlueButton_}) {
        HandlePicture p = painted(first);
        CreateBlueButton(p);
        EXPECT_EQ(p.pixels, BlueHandle().pixels);
        EXPECT_EQ(p.mask, BlueHandle().mask);
    }
}

TEST(Control, SetCurrentDragStoresUnchecked) {
    ThreeAxisState s;
    for (const int32_t n : {2, 7, -5, -1}) {
        // Numbers that belong to no dial are stored as they are; a range check here would break
        // this.
        s.SetCurrentDrag(n);
        EXPECT_EQ(s.CurrentDrag(), n);
    }
    s.SetCurrentDrag(3);
    // (33, 33) is the centre of dial 1, 20 pixels from its handle, so the click misses.
    EXPECT_FALSE(s.ClickedDragBubble(33, 33)) << "a miss resets it as always";
    EXPECT_EQ(s.CurrentDrag(), -1);
}

TEST(Control, StartStateAndHitTest) {
    ThreeAxisState s;
    EXPECT_EQ(s.Center(1), (Point{33, 53}));
    EXPECT_EQ(s.Center(2), (Point{53, 86}));
    EXPECT_EQ(s.Center(3), (Point{33, 120}));
    EXPECT_EQ(s.CurrentDrag(), -1);
    const struct {
        int32_t x, y, dial;
    } cases[] = {{33, 53, 1}, {53, 86, 2}, {33, 120, 3}, {37, 57, 1}, {29, 49, -1}, {38, 53, -1}, {33, 33, -1}};
    // The order matters: the misses come after hits, so they also show that a miss puts the
    // current dial back to -1.
    for (const auto& c : cases) {
        EXPECT_EQ(s.ClickedDragBubble(c.x, c.y), c.dial != -1) << c.x << "," << c.y;
        EXPECT_EQ(s.CurrentDrag(), c.dial);
    }
    int32_t hits = 0;
    // The scan covers 30 by 30 points round the handle of dial 1 and stays clear of the other two.
    // The hit area is lopsided: (37, 57) hits, but (29, 49), as far off the other way, does not. A
    // full 9 by 9 square would give 81.
    for (int32_t y = 40; y < 70; ++y)
        for (int32_t x = 20; x < 50; ++x) hits += s.ClickedDragBubble(x, y) ? 1 : 0;
    EXPECT_EQ(hits, 80);
}

TEST(Control, SetAngleIgnoresOtherDialsAndResetKeepsTheMouse) {
    ThreeAxisState s;
    // Dials are numbered from 1 to 3, so 4 and 0 must change nothing.
    s.SetAngle(4, 10);
    s.SetAngle(0, 10);
    s.SetAngle(1, 45);
    EXPECT_EQ(s.Angle(1), 45);
    EXPECT_EQ(s.Angle(2), 0);
    // Setting an angle does not move the handle: at 45 degrees it would belong at (47, 47). The
    // centre has to be set separately.
    EXPECT_EQ(s.Center(1), (Point{33, 53}));
    s.SetLastMouse(7, 8);
    s.SetCenter(2, {1, 1});
    s.Reset();
    EXPECT_EQ(s.Center(2), (Point{53, 86}));
    EXPECT_EQ(s.Angle(1), 0);
    // Angles and centres go back to their start, but the mouse position survives the reset.
    EXPECT_EQ(s.LastMouseX(), 7);
}

}  // namespace
