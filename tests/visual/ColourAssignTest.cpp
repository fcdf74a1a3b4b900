// Choosing the 3D view's colour schemes, the far side, the nearer end and the
// seam junction; and what every scheme may and may not write: its own layer
// only, the station range or every station with an outline, never a station
// outside the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/curves/GeneralMethods.h"
#include "model/design/Palette.h"
#include "platform/TypedArray.h"
#include "support/ColourSlots.h"
#include "support/FreshDesign.h"
#include "visual/ColourAssign.h"

namespace {

using namespace colourtest;
using namespace ColourSchemes;
using ColourAssign::Choose;

// The rows are listed by hand, so a new scheme is covered by the three sweeps over this array only
// after it is added here. Twelve belong to the edge layer and nine to the fill layer, where
// rainbow, gradient and grey scale have no separate far-side variant.
const SchemeRow* const kAllRows[] = {
    &clAssFogMono,    &clAssFogFadeMono,   &clAssNoFogMono,  &clAssFogCustom,      &clAssFogFadeCustom,
    &clAssNoFogCustom, &clAssRainbow,      &clAssRainbowFade, &clAssGradient,      &clAssGradientFade,
    &clAssGrayscale,  &clAssGrayscaleFade, &clAsFiFogMono,   &clAsFiFogFadeMono,   &clAsFiNoFogMono,
    &clAsFiFogCustom, &clAsFiFogFadeCustom, &clAsFiNoFogCustom, &clAsFiRainbow,     &clAsFiGradient,
    &clAsFiGrayscale,
};

// Sets just the pop-up row and the two boxes that the table below varies; the other inputs of the
// layer keep their defaults.
LayerInputs Controls(int32_t row, bool fog, bool far) {
    LayerInputs L;
    L.row = row;
    L.fog = fog;
    L.fadeFarSide = far;
    return L;
}

// For rows 0 and 1 the far-side box counts only while fog is on: {0, 0, false, true} still gives
// clAssNoFogMono. For edge rows 2 to 4 it picks the fade variant, and for fill rows 2 to 4 neither
// box changes the scheme. Rows -1 and 5 lie outside the pop-up and must give null.
TEST(ColourDispatch, EveryPopUpRowAndBoxChoosesItsScheme) {
    struct Case {
        int32_t layer, row;
        bool fog, far;
        const SchemeRow* want;
    } cases[] = {
        {0, 3, false, false, &clAssGradient},  // the window just opened
        {1, 0, false, false, &clAsFiNoFogMono},
        {0, 0, true, false, &clAssFogMono},      {0, 0, true, true, &clAssFogFadeMono},
        {0, 0, false, true, &clAssNoFogMono},    {0, 1, true, false, &clAssFogCustom},
        {0, 1, true, true, &clAssFogFadeCustom}, {0, 1, false, false, &clAssNoFogCustom},
        {0, 1, false, true, &clAssNoFogCustom},  {0, 2, true, false, &clAssRainbow},
        {0, 2, false, false, &clAssRainbow},     {0, 2, true, true, &clAssRainbowFade},
        {0, 3, true, true, &clAssGradientFade},  {0, 3, true, false, &clAssGradient},
        {0, 4, false, false, &clAssGrayscale},   {0, 4, true, true, &clAssGrayscaleFade},
        {1, 0, true, false, &clAsFiFogMono},     {1, 0, true, true, &clAsFiFogFadeMono},
        {1, 0, false, true, &clAsFiNoFogMono},   {1, 1, true, false, &clAsFiFogCustom},
        {1, 1, true, true, &clAsFiFogFadeCustom}, {1, 1, false, true, &clAsFiNoFogCustom},
        {1, 2, true, true, &clAsFiRainbow},      {1, 2, false, false, &clAsFiRainbow},
        {1, 3, true, false, &clAsFiGradient},    {1, 3, false, true, &clAsFiGradient},
        {1, 4, true, true, &clAsFiGrayscale},    {1, 4, false, false, &clAsFiGrayscale},
        {0, -1, false, false, nullptr},          {1, -1, true, true, nullptr},
        {0, 5, false, false, nullptr},
    };
    for (const Case& c : cases) {
        const SchemeRow* got = Choose(c.layer, Controls(c.row, c.fog, c.far));
        // Schemes are compared by address, so Choose has to return the shared row itself and not
        // an equal copy.
        EXPECT_EQ(got, c.want) << "layer " << c.layer << " row " << c.row << " fog " << c.fog << " far " << c.far
                               << ": " << (got ? got->name : "none");
        // The rows without a scheme return null, which has no layer to read.
        if (got) {
            EXPECT_EQ(got->layer, c.layer);
        }
    }
}

// The far side takes the sign of the angle, except that 0 and 180 either way give 0 because
// neither side is turned away. The bow counts as nearer up to and including 90 degrees: 90 gives
// 1, 91 gives -1.
TEST(ColourDispatch, FarSideAndNearerEndFollowTheAngle) {
    struct Case {
        int32_t angle, farLeft, bowStern;
    } cases[] = {{1, 1, 1},     {-1, -1, 1},   {0, 0, 1},    {180, 0, -1}, {-180, 0, -1}, {179, 1, -1},
                 {90, 1, 1},    {-90, -1, 1},  {91, 1, -1},  {-91, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ColourAssign::FarSideOf(c.angle), c.farLeft) << c.angle;
        EXPECT_EQ(ColourAssign::BowSternOf(c.angle), c.bowStern) << c.angle;
    }
}

// Unlike FarSideOf, the junction does not treat 180 as straight on: with the box ticked, 180 fades
// the left colour and -180 the right. Just an angle of 0, or the box left off, keeps both plain.
TEST(ColourDispatch, JunctionFollowsTheSignOfTheAngle) {
    const Color c = Color::RGB(200, 40, 40);
    const Color f = GeneralMethods::FadeColor(c);
    // If fading left this colour unchanged, the table could not tell a faded half from a plain
    // one.
    ASSERT_NE(f, c);
    struct Case {
        bool box;
        int32_t angle;
        Color left, right;
    } cases[] = {{false, 30, c, c}, {false, -30, c, c}, {true, 0, c, c},   {true, 10, f, c},
                 {true, -10, c, f}, {true, 180, f, c},  {true, -180, c, f}};
    for (const Case& k : cases) {
        const auto [left, right] = ColourAssign::JunctionColours(c, k.box, k.angle);
        EXPECT_EQ(left, k.left) << k.box << " " << k.angle;
        EXPECT_EQ(right, k.right) << k.box << " " << k.angle;
    }
}

TEST(ColourDispatch, NothingToSeeOnlyWhenNoPartIsDrawn) {
    EXPECT_TRUE(ColourAssign::NothingToSee(false, false, false));
    // The three low bits of the counter stand for the three parts, so 1 to 7 runs through each
    // combination with at least one part drawn.
    for (int on = 1; on < 8; ++on)
        EXPECT_FALSE(ColourAssign::NothingToSee(on & 1, on & 2, on & 4)) << on;
    // The wording is compared character by character, so a change to either message needs the same
    // change here.
    EXPECT_STREQ(ColourAssign::kNothingToSee,
                 "One of the Deck, Side or Hull checkboxes has to be checked to have any effect.");
    EXPECT_STREQ(ColourAssign::kNoFarSide, "Boat is facing straight on, so there is no far side.");
}

class ColourInvariants : public FreshDesign {
protected:
    // The station count is passed in and not taken from the design, so the polar numbers in these
    // tests hold whatever length the design has.
    PolarKayak Model(int32_t stations = 400) { return PolarKayak(stations, 0, K()); }
    // GoogleTest builds a new fixture for each test, so colours changed in one test do not reach
    // the next.
    Palette pal;
};

// Range 100..300 (polar 100..300): 201 stations for the range schemes, the
// ends included; polar 1..399 for the schemes without a ramp; never polar 0,
// never the other layer.
TEST_F(ColourInvariants, EverySchemeWritesItsLayerAtItsStationsOnly) {
    for (const SchemeRow* row : kAllRows) {
        for (bool boxes : {false, true}) {
            PolarKayak m = Model();
            // Marking comes before the run: a slot that still carries the mark afterwards was not
            // written.
            Mark(m);
            SchemeInputs in = Inputs(400, 100, 300, boxes ? 1 : -1);
            // Ticking the boxes on both layers also shows that the other layer's settings do not
            // make a scheme write there.
            for (LayerInputs& L : in.layer) L.fog = L.fadeFarSide = L.deckFade = L.sideFade = L.hullFade = boxes;
            in.FarLeft = boxes ? 1 : 0;
            ColourSchemes::Run(*row, m, pal, in);
            // Schemes without a ramp ignore laStart and laStop and colour the whole hull, so the
            // expected stations depend on this.
            const bool range = row->ramp != Ramp::None;
            int32_t written = 0;
            for (int32_t i = 0; i < 400; ++i) {
                const bool inside = range ? (i >= 100 && i <= 300) : i >= 1;
                written += Marked(m, i, row->layer) ? 0 : 1;
                EXPECT_EQ(Marked(m, i, row->layer), !inside) << row->name << " station " << i;
                EXPECT_TRUE(Marked(m, i, 1 - row->layer)) << row->name << " other layer, station " << i;
                // Stops at the first wrong station, so that a shifted range does not report
                // hundreds of failures.
                if (Marked(m, i, row->layer) != !inside) break;
            }
            EXPECT_EQ(written, range ? 201 : 399) << row->name;
        }
    }
}

// Without far-side fading both halves of a part are alike (custom colours made
// alike on both sides for this); with it, some station shows a difference.
TEST_F(ColourInvariants, LeftEqualsRightWithoutFarSideFading) {
    // With port and starboard colours equal, a left-right difference can come only from a fade.
    pal.colorStarHull = pal.colorPortHull;
    pal.colorStarSide = pal.colorPortSide;
    pal.colorStarDeck = pal.colorPortDeck;
    pal.colorStarHullFill = pal.colorPortHullFill;
    pal.colorStarSideFill = pal.colorPortSideFill;
    pal.colorStarDeckFill = pal.colorPortDeckFill;
    for (const SchemeRow* row : kAllRows) {
        for (int32_t farLeft : {1, -1}) {
            for (bool box : {false, true}) {
                PolarKayak m = Model();
                SchemeInputs in = Inputs(400, 100, 110, 1);
                // 0 is left out because it means no far side, and then even a fading scheme would
                // colour both halves alike.
                in.FarLeft = farLeft;
                in.layer[row->layer].fadeFarSide = box;
                ColourSchemes::Run(*row, m, pal, in);
                // Far::Always fades whether or not the box is ticked, Far::Box only with it
                // ticked, and the remaining kind not at all.
                const bool fades = row->far == Far::Always || (row->far == Far::Box && box);
                bool differs = false;
                // Range 100..110 is polar 290..300, so these are the stations a ramp scheme has
                // written; one differing pair is enough.
                for (int32_t i = 290; i <= 300; ++i)
                    for (int part = 0; part < 3; ++part)
                        differs |= Slot(m, i, part, 0, row->layer) != Slot(m, i, part, 1, row->layer);
                EXPECT_EQ(differs, fades) << row->name << " FarLeft " << farLeft << " box " << box;
            }
        }
    }
}

// A range reaching past the model (laStart 0 gives polar lengthCM) once wrote
// through an unchecked index. Now the store refuses it with the out-of-bounds
// exception; the stations before it keep what they got.
TEST_F(ColourInvariants, AStationOutsideTheModelThrows) {
    for (const SchemeRow* row : kAllRows) {
        // Without a ramp the range is not used, so a laStart of 0 cannot lead such a scheme out of
        // the model.
        if (row->ramp == Ramp::None) continue;
        PolarKayak m = Model();
        Mark(m);
        EXPECT_THROW(ColourSchemes::Run(*row, m, pal, Inputs(400, 0, 3)), platform::OutOfBoundsException) << row->name;
        // The range 0..3 is polar 397..400. Finding 397 and 399 coloured shows that the run climbs
        // from the laStop station and fails only at 400.
        EXPECT_FALSE(Marked(m, 397, row->layer)) << row->name;
        EXPECT_FALSE(Marked(m, 399, row->layer)) << row->name;
    }
    PolarKayak m = Model(10);
    Mark(m);
    // The indices just below and just above a model of ten, and one far past it; the loop after
    // this checks that no refused call changed a station.
    for (int32_t station : {-1, 10, 400}) {
        EXPECT_THROW(m.ColorHSD_LR_EF(station, Color::RGB(9, 9, 9), 0, 0, 0), platform::OutOfBoundsException)
            << station;
    }
    for (int32_t i = 0; i < 10; ++i) EXPECT_TRUE(Marked(m, i, 0)) << i;
    // The last valid index, so the bounds check must not refuse one station too many.
    m.ColorHSD_LR_EF(9, Color::RGB(9, 9, 9), 0, 1, 0);
    EXPECT_EQ(Slot(m, 9, 0, 1, 0), Color::RGB(9, 9, 9));
    m.ColorHSD_LR_EF(0, Color::RGB(9, 9, 9), 3, 1, 0);  // no such part: nothing stored
    EXPECT_TRUE(Marked(m, 0, 0));
}

// A failure in the edge scheme leaves the exception to the caller before the fill scheme starts,
// and nothing already written is rolled back.
TEST_F(ColourInvariants, AssignmentRunsTheEdgeThenTheFillScheme) {
    struct Case {
        int32_t edgeRow, fillRow;
        int32_t laStart;
        bool throws, edgeWritten, fillWritten;
    } cases[] = {
        {3, 0, 5, false, true, true},     // the opening choice
        {-1, 0, 5, false, false, true},   // no edge row selected: the edge layer runs nothing
        {3, -1, 5, false, true, false},
        {3, 0, 0, true, true, false},     // the edge scheme fails: the fill scheme does not run
        {0, 3, 0, true, true, true},      // edges over every station; the fill range fails part way
    };
    for (const Case& c : cases) {
        PolarKayak m = Model();
        Mark(m);
        SchemeInputs in = Inputs(400, c.laStart, 20, 1);
        in.layer[0].row = c.edgeRow;
        in.layer[1].row = c.fillRow;
        if (c.throws)
            EXPECT_THROW(ColourAssign::AssignHullSideDeck(m, pal, in), platform::OutOfBoundsException);
        else
            EXPECT_NO_THROW(ColourAssign::AssignHullSideDeck(m, pal, in));
        // Station 385 lies in the range for both starts, polar 380..395 for laStart 5 and 380..400
        // for laStart 0. In the failing cases it is reached before 400 throws, so it tells a
        // scheme that failed part way from one that did not run.
        EXPECT_EQ(!Marked(m, 385, 0), c.edgeWritten) << c.edgeRow << "/" << c.fillRow;
        EXPECT_EQ(!Marked(m, 385, 1), c.fillWritten) << c.edgeRow << "/" << c.fillRow;
    }
}

}  // namespace
