// The bow and stern swatches of the cross-section legend, reached as a person
// reaches them: "Monocolor" unticked by a click on it, then each swatch clicked
// where it shows on the window. The stern deck swatch lay under the "Deck"
// frame made after it, so a click there never reached it.
#include <QGroupBox>
#include <QImage>

#include "windows/crossx/CrossXFixture.h"

namespace {

using platform::Color;
using testing_windows::ClickAt;

struct EndSwatch {
    const char* name;
    squColor* winCrossX::*swatch;
    Color Palette::*colour;
    Color picked;  // one no other element of the drawing takes
};

const EndSwatch kEnds[] = {
    {"cnBowDeckXS", &winCrossX::cnBowDeckXS, &Palette::colorBowDeckXS, Color::RGB(201, 3, 7)},
    {"cnSternDeckXS", &winCrossX::cnSternDeckXS, &Palette::colorSternDeckXS, Color::RGB(3, 201, 7)},
    {"cnBowSideXS", &winCrossX::cnBowSideXS, &Palette::colorBowSideXS, Color::RGB(7, 3, 201)},
    {"cnSternSideXS", &winCrossX::cnSternSideXS, &Palette::colorSternSideXS, Color::RGB(201, 201, 7)},
    {"cnBowHullXS", &winCrossX::cnBowHullXS, &Palette::colorBowHullXS, Color::RGB(201, 7, 201)},
    {"cnSternHullXS", &winCrossX::cnSternHullXS, &Palette::colorSternHullXS, Color::RGB(7, 201, 201)},
};

class CrossXEndSwatches : public CrossXFixture {
protected:
    // The legend's fifteen controls, as unticking "Monocolor" shows them.
    static std::vector<QWidget*> Legend(winCrossX& w) {
        return {w.gbDeck,        w.gbHull,       w.gbSide,      w.cnBowDeckXS, w.cnSternDeckXS,
                w.cnBowHullXS,   w.cnSternHullXS, w.cnBowSideXS, w.cnSternSideXS, w.stBowDeck,
                w.stSternDeck,   w.stBowHull,    w.stSternHull, w.stBowSide,   w.stSternSide};
    }
    // The window with its section drawn (Refresh scales the section view) and
    // "Monocolor" unticked by a click on the box.
    winCrossX& OpenWithTheLegend() {
        winCrossX& w = OpenWindow();
        ClickAt(w.pbRefresh);
        ClickAt(w.cbSameColor);
        EXPECT_FALSE(w.cbSameColor->isChecked());
        return w;
    }
};

TEST_F(CrossXEndSwatches, AClickOnMonocolorShowsAndHidesTheBowAndSternLegend) {
    winCrossX& w = OpenWindow();
    for (QWidget* c : Legend(w)) EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    ClickAt(w.cbSameColor);
    ASSERT_FALSE(w.cbSameColor->isChecked());
    for (QWidget* c : Legend(w)) EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    // Each swatch is what the window shows at its centre, so a click reaches it.
    for (const EndSwatch& e : kEnds) {
        squColor* s = w.*e.swatch;
        EXPECT_EQ(w.childAt(s->mapTo(&w, s->rect().center())), s) << e.name;
    }
    ClickAt(w.cbSameColor);
    ASSERT_TRUE(w.cbSameColor->isChecked());
    for (QWidget* c : Legend(w)) EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
}

TEST_F(CrossXEndSwatches, APlainClickChangesNothingButTheFocus) {
    winCrossX& w = OpenWithTheLegend();
    w.pbDrawRange->click();
    for (const EndSwatch& e : kEnds) {
        SCOPED_TRACE(e.name);
        squColor* s = w.*e.swatch;
        const Color before = s->MyColor;
        const Color stored = (*K().PAL).*e.colour;
        // A start being typed is committed by the click's taking the focus.
        Type(w.efStart, "57");
        const QImage picture = w.cnMainXS->Picture().copy();
        ClickAt(s);
        EXPECT_FALSE(w.efStart->hasFocus());
        EXPECT_EQ(w.laStart->Value, 57);
        EXPECT_EQ(s->MyColor, before);
        EXPECT_EQ((*K().PAL).*e.colour, stored);
        EXPECT_EQ(w.cnMainXS->Picture(), picture) << "a section swatch draws nothing";
        EXPECT_TRUE(services.pickPrompts.empty());
    }
}

TEST_F(CrossXEndSwatches, AShiftClickPicksTheColourThatTheRangeThenDrawsItsPartIn) {
    winCrossX& w = OpenWithTheLegend();
    for (const EndSwatch& e : kEnds) {
        SCOPED_TRACE(e.name);
        squColor* s = w.*e.swatch;
        services.shift = true;
        services.pickedColors.push_back(e.picked);
        const QImage picture = w.cnMainXS->Picture().copy();
        ClickAt(s);
        services.shift = false;
        ASSERT_FALSE(services.pickPrompts.empty());
        EXPECT_EQ(services.pickPrompts.back(), "Pick color");
        EXPECT_EQ(s->MyColor, e.picked);
        EXPECT_EQ((*K().PAL).*e.colour, e.picked);
        EXPECT_EQ(w.cnMainXS->Picture(), picture) << "the new colour shows at the next drawing";
    }
    // A cancelled picker keeps the colour the swatch had.
    services.shift = true;
    ClickAt(w.cnSternDeckXS);
    services.shift = false;
    EXPECT_EQ(w.cnSternDeckXS->MyColor, kEnds[1].picked);

    // The range: every part of each half in its own swatch's colour.
    w.pbClearDraw->click();
    for (const EndSwatch& e : kEnds) EXPECT_GT(Count(w.cnMainXS, e.picked), 10) << e.name;
    // "Monocolor" again: one colour for every part; the end colours stay for later.
    ClickAt(w.cbSameColor);
    w.pbClearDraw->click();
    for (const EndSwatch& e : kEnds) {
        EXPECT_EQ(Count(w.cnMainXS, e.picked), 0) << e.name;
        EXPECT_EQ((w.*e.swatch)->MyColor, e.picked) << e.name;
    }
    EXPECT_GT(Count(w.cnMainXS, w.cnHullXS->MyColor), 10);

    // The palette carries the picks to the next opening.
    CloseWindow();
    winCrossX& again = OpenWindow();
    for (const EndSwatch& e : kEnds) EXPECT_EQ((again.*e.swatch)->MyColor, e.picked) << e.name;
}

}  // namespace
