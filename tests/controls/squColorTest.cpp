// The colour swatch: its bevelled square, its default colour, and the
// Shift-click protocol with the palette.
#include "controls/squColor.h"

#include <gtest/gtest.h>

#include <QImage>

#include "app/App.h"
#include "model/design/Kayak.h"
#include "platform/RecordingServices.h"
#include "support/FreshDesign.h"

namespace {

using platform::Color;

Color pixel(squColor& s, int x, int y) {
    const QRgb p = s.Picture().pixel(x, y);
    return Color::RGB(qRed(p), qGreen(p), qBlue(p));
}

// The picture the swatch must show: MyColor inside, white top row and left
// column (corners included), black bottom row and right column.
Color expected(int x, int y, int w, int h, Color fill) {
    if (x == 0 || y == 0) return Color::RGB(255, 255, 255);
    if (x == w - 1 || y == h - 1) return Color::RGB(0, 0, 0);
    return fill;
}

void expectBevel(squColor& s, Color fill) {
    const int w = s.width();
    const int h = s.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(pixel(s, x, y), expected(x, y, w, h, fill)) << x << "," << y;
}

}  // namespace

class squColorTest : public FreshDesign {};

TEST_F(squColorTest, TurnMyColorPaintsARaisedSquareAtOnce) {
    for (const QSize size : {QSize(15, 15), QSize(14, 14), QSize(30, 12)}) {
        squColor s;
        s.resize(size);
        s.MyColor = Color::RGB(192, 230, 255);
        s.TurnMyColor();
        expectBevel(s, s.MyColor);
        s.TurnMyColor();  // twice gives the same picture
        expectBevel(s, s.MyColor);
    }
}

TEST_F(squColorTest, ANewSwatchIsBlackAndRestoresToBlack) {
    squColor s;
    s.resize(15, 15);
    EXPECT_EQ(s.MyColor, Color::RGB(0, 0, 0));
    EXPECT_FALSE(s.Showing);
    s.MyColor = Color::RGB(255, 0, 0);
    s.RestoreDefaultColor();
    EXPECT_EQ(s.MyColor, Color::RGB(0, 0, 0));
    expectBevel(s, Color::RGB(0, 0, 0));
}

TEST_F(squColorTest, OpeningTakesThePaletteColourAsItsDefault) {
    K().PAL->cs03 = Color::RGB(10, 20, 30);  // picked earlier in the run
    squColor s;
    s.resize(15, 15);
    s.SetPalette(K().PAL.get());
    s.SetPaletteColor(&Palette::cs03);
    s.OpenFromPalette();
    EXPECT_EQ(s.MyColor, Color::RGB(10, 20, 30));
    EXPECT_EQ(s.DefaultColor, Color::RGB(10, 20, 30));
    expectBevel(s, Color::RGB(10, 20, 30));
}

TEST_F(squColorTest, OpeningWithAPaletteColourStandsForItFromThenOn) {
    K().PAL->cs03 = Color::RGB(10, 20, 30);
    squColor s;
    s.resize(15, 15);
    s.SetPalette(K().PAL.get());
    s.OpenFromPalette(&Palette::cs03);
    EXPECT_EQ(s.PaletteColorOf(), &Palette::cs03);
    EXPECT_EQ(s.MyColor, Color::RGB(10, 20, 30));
    EXPECT_EQ(s.DefaultColor, Color::RGB(10, 20, 30));
    expectBevel(s, Color::RGB(10, 20, 30));
    // A later change of the palette reaches the swatch through the colour it
    // stands for, at its next opening.
    K().PAL->cs03 = Color::RGB(200, 100, 0);
    s.OpenFromPalette();
    EXPECT_EQ(s.MyColor, Color::RGB(200, 100, 0));
}

TEST_F(squColorTest, ShiftClickPicksForSwatchAndPaletteAndCancelKeepsTheColour) {
    squColor s;
    s.resize(15, 15);
    s.SetPalette(K().PAL.get());
    s.SetPaletteColor(&Palette::cs03);
    s.OpenFromPalette();
    const Color before = s.MyColor;
    // Without Shift nothing is picked.
    services.pickedColors = {Color::RGB(1, 1, 1)};
    EXPECT_FALSE(s.PickOnShift());
    EXPECT_EQ(s.MyColor, before);
    services.shift = true;
    services.pickedColors = {std::nullopt};
    EXPECT_TRUE(s.PickOnShift());
    EXPECT_EQ(s.MyColor, before);
    expectBevel(s, before);
    services.pickedColors = {Color::RGB(0, 200, 100)};
    EXPECT_TRUE(s.PickOnShift());
    EXPECT_EQ(s.MyColor, Color::RGB(0, 200, 100));
    EXPECT_EQ(K().PAL->cs03, Color::RGB(0, 200, 100));
    expectBevel(s, Color::RGB(0, 200, 100));
}

TEST_F(squColorTest, OpeningFromThePaletteDropsAPickedColour) {
    squColor s;
    s.resize(15, 15);
    s.SetPalette(K().PAL.get());
    s.SetPaletteColor(&Palette::cs03);
    s.OpenFromPalette();
    services.shift = true;
    services.pickedColors = {Color::RGB(0, 200, 100)};
    s.PickOnShift();
    K().PAL->SetDefaults();
    s.RestoreDefaultColor();  // back to the colour it opened on, not the palette's
    EXPECT_EQ(s.MyColor, Color::RGB(64, 64, 255));
    s.MyColor = Color::RGB(0, 200, 100);
    s.OpenFromPalette();
    EXPECT_EQ(s.MyColor, K().PAL->cs03);
    EXPECT_EQ(s.DefaultColor, K().PAL->cs03);
    squColor unbound;
    unbound.SetPalette(K().PAL.get());
    unbound.MyColor = Color::RGB(5, 5, 5);
    unbound.OpenFromPalette();
    EXPECT_EQ(unbound.MyColor, Color::RGB(5, 5, 5));
}

// After the palette is made anew, a swatch's default is the palette's colour
// again, not the colour picked before its window opened; one that stands for
// no palette colour, or has no palette, keeps its own.
TEST_F(squColorTest, TheDefaultFromThePaletteReplacesTheColourItOpenedWith) {
    const Color picked = Color::RGB(0, 200, 100);
    K().PAL->cs03 = picked;  // picked on an earlier opening
    squColor s;
    s.resize(15, 15);
    s.SetPalette(K().PAL.get());
    s.OpenFromPalette(&Palette::cs03);
    ASSERT_EQ(s.DefaultColor, picked);
    K().PAL->SetDefaults();
    s.DefaultFromPalette();
    EXPECT_EQ(s.DefaultColor, Color::RGB(64, 64, 255));
    EXPECT_EQ(s.MyColor, picked) << "shown only when restored";
    s.RestoreDefaultColor();
    expectBevel(s, Color::RGB(64, 64, 255));
    squColor unbound, loose;
    unbound.SetPalette(K().PAL.get());
    for (squColor* other : {&unbound, &loose}) {
        other->DefaultColor = picked;
        other->DefaultFromPalette();
        EXPECT_EQ(other->DefaultColor, picked);
    }
    loose.SetPaletteColor(&Palette::cs03);
    loose.DefaultFromPalette();
    EXPECT_EQ(loose.DefaultColor, picked) << "no palette to read";
}

// The swatch stands for a colour of the palette it was handed, whichever
// design that palette belongs to: the application's is neither read nor written.
TEST_F(squColorTest, ASwatchReadsAndWritesThePaletteItWasHanded) {
    Palette own;
    own.cs03 = Color::RGB(9, 8, 7);
    const Color application = K().PAL->cs03;
    squColor s;
    s.resize(15, 15);
    s.SetPalette(&own);
    s.OpenFromPalette(&Palette::cs03);
    EXPECT_EQ(s.PaletteOf(), &own);
    EXPECT_EQ(s.MyColor, Color::RGB(9, 8, 7));
    services.shift = true;
    services.pickedColors = {Color::RGB(0, 200, 100)};
    ASSERT_TRUE(s.PickOnShift());
    EXPECT_EQ(own.cs03, Color::RGB(0, 200, 100));
    EXPECT_EQ(K().PAL->cs03, application);
    // Handed none, it keeps its own colour and writes nowhere.
    squColor loose;
    loose.resize(15, 15);
    loose.MyColor = Color::RGB(5, 5, 5);
    loose.OpenFromPalette(&Palette::cs03);
    EXPECT_EQ(loose.MyColor, Color::RGB(5, 5, 5));
    services.pickedColors = {Color::RGB(1, 2, 3)};
    ASSERT_TRUE(loose.PickOnShift());
    EXPECT_EQ(loose.MyColor, Color::RGB(1, 2, 3));
    EXPECT_EQ(K().PAL->cs03, application);
    EXPECT_EQ(own.cs03, Color::RGB(0, 200, 100));
}
