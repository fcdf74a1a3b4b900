// The curve-of-areas plot: the pixel frame of both draws, the draw-and-compute
// pass's results on the generic design, and maximum area and displacement tied
// by one integration so that deriving one from the other changes nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "model/design/UpToDateManager.h"
#include "drawing/CurveAreaDraw.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshDesign.h"
#include "support/Superellipse.h"

using platform::Color;
using platform::RecordingGraphics;

namespace {

using Args = std::vector<int32_t>;
const Color kBlack = Color::RGB(0, 0, 0);

class CurveAreaDraw : public FreshDesign {
protected:
    CurveArea& CA() { return *K().CA; }
};

Args end(const RecordingGraphics::Call& c) { return {c.args[2], c.args[3]}; }

TEST_F(CurveAreaDraw, PlainCurveSpansBowToLengthAndZeroToTheTopRow) {
    // 501 x 201 and 5000 mm: 0.1 px a mm; entry 200 -> column 20, maximum 3200 ->
    // 320 on row 0, exit 4950 -> 495, zero area on row 200.
    RecordingGraphics g(501, 201);
    g.SetColor(Color::RGB(255, 0, 0));
    ::CurveAreaDraw::DrawCurveOfAreas(CA(), g);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 202u);
    EXPECT_EQ(lines[0].args, (Args{20, 200, 20, 200})) << "the first line has no length";
    EXPECT_EQ(end(lines[100]), (Args{320, 0}));
    EXPECT_EQ(lines[101].args, (Args{495, 200, 495, 200}));
    EXPECT_EQ(end(lines[201]), (Args{320, 0}));
    for (const auto& l : lines) EXPECT_EQ(l.colour, kBlack);
    EXPECT_EQ(g.CurrentColor(), kBlack);
}

TEST_F(CurveAreaDraw, TheTopAlwaysTouchesTheTopEdge) {
    RecordingGraphics once(501, 201), twice(501, 201);
    ::CurveAreaDraw::DrawCurveOfAreas(CA(), once);
    CA().iMaxArea *= 2;
    ::CurveAreaDraw::DrawCurveOfAreas(CA(), twice);
    ASSERT_EQ(once.Calls().size(), twice.Calls().size());
    for (size_t i = 0; i < once.Calls().size(); ++i) EXPECT_EQ(once.Calls()[i].args, twice.Calls()[i].args);
}

TEST_F(CurveAreaDraw, ExponentsOfFiftyDrawStraightLinesAndOfHundredQuarterEllipses) {
    // 50: x = entry + run sin^2, height sin^2, so every point is on the line from
    // (20, 200) to (320, 0) up to the rounding of each coordinate (half a pixel
    // each way: 0.5 + 0.5 x 2/3 across the line's slope). 100: on the ellipse
    // ((x - 320) / run)^2 + (y / 200)^2 = 1 to within 1/run + 1/200.
    for (int32_t e : {50, 100}) {
        CA().iAb = CA().iAmb = CA().iAms = CA().iAs = e;
        RecordingGraphics g(501, 201);
        ::CurveAreaDraw::DrawCurveOfAreas(CA(), g);
        const auto lines = g.CallsOf("DrawLine");
        for (size_t i = 0; i < lines.size(); ++i) {
            const double x = lines[i].args[2], up = 200 - lines[i].args[3];
            const double run = i <= 100 ? 300.0 : 175.0;
            const double along = std::abs(x - 320.0) / run;  // 1 at the end, 0 at the maximum
            if (e == 50) {
                EXPECT_NEAR(up / 200.0, 1.0 - along, (0.5 + 0.5 * 200.0 / run) / 200.0 + 1e-9) << e << " " << i;
            } else {
                EXPECT_NEAR(along * along + (up / 200.0) * (up / 200.0), 1.0, 1.0 / run + 1.0 / 200.0) << e << " " << i;
            }
        }
    }
}

TEST_F(CurveAreaDraw, TheGenericDesignGivesTheWorkedResults) {
    // The generic design's published figures: centre of buoyancy 2877 mm, bow and
    // stern prismatics 0.514 and 0.576 (given to three places, so half a
    // thousandth), and the total prismatic about 0.537.
    CA().iDispOrMaxArea = 1;
    K().UM->MarkStale(DesignResult::CB);
    RecordingGraphics g(1001, 401);
    ::CurveAreaDraw::DrawCurveOfAreas_CalcAlso(CA(), g);
    EXPECT_EQ(CA().iCenterBuoy, 2877);
    EXPECT_NEAR(CA().rBowPrismatic, 0.514, 5e-4);
    EXPECT_NEAR(CA().rSternPrismatic, 0.576, 5e-4);
    EXPECT_TRUE(K().UM->CB_Up2D);
    EXPECT_NEAR(CA().rPrismaticCoefficient(), 0.537, 5e-4);
    // The same prismatics from the Gamma closed form of each quadrant: 100 equal
    // angle steps leave an error of the order (pi/200)^2.
    EXPECT_NEAR(CA().rBowPrismatic / Superellipse::AreaFraction(91, 26), 1.0, 2.5e-4);
    EXPECT_NEAR(CA().rSternPrismatic / Superellipse::AreaFraction(86, 38), 1.0, 2.5e-4);
}

TEST_F(CurveAreaDraw, AreaDrivenDisplacementIsTheOneADesignOpensWith) {
    // The centimetre steps of the plot give 130,075 cm³, while opening a design
    // computes 130,080 by 1 mm strips; the pass now gives the latter, so the two
    // never disagree. The closed form of the two quadrants,
    // 130,078.8 cm³, lies between them: both are within 5e-5 of it.
    CA().iDispOrMaxArea = 1;
    CA().DisplacementFromMaxArea();
    const double opened = CA().rDisplacement;
    CA().rDisplacement = 0;
    RecordingGraphics g(1001, 401);
    ::CurveAreaDraw::DrawCurveOfAreas_CalcAlso(CA(), g);
    EXPECT_EQ(CA().rDisplacement, opened);
    EXPECT_EQ(CA().iMaxArea, 51000) << "area-driven: the area is the input";
    const double exact = Superellipse::TwoQuadrants(200, 3200, 4950, 51000, 91, 26, 86, 38).area / 1000.0;
    EXPECT_NEAR(CA().rDisplacement / exact, 1.0, 5e-5);
    EXPECT_NEAR(130075.0 / exact, 1.0, 5e-5);
}

TEST_F(CurveAreaDraw, ResultsAreThoseOfTheCentreOfBuoyancyComputation) {
    struct Shape {
        int32_t enter, loc, leave, ab, amb, ams, as;
    };
    const Shape shapes[] = {{200, 3200, 4950, 26, 91, 86, 38}, {205, 3200, 4950, 50, 50, 50, 50},
                            {357, 2611, 4433, 100, 100, 100, 100}, {120, 2000, 4990, 60, 200, 150, 300}};
    for (const Shape& s : shapes) {
        CA().iEnter = s.enter;
        CA().iLocMaxArea = s.loc;
        CA().iLeave = s.leave;
        CA().iAb = s.ab;
        CA().iAmb = s.amb;
        CA().iAms = s.ams;
        CA().iAs = s.as;
        CA().CalcDispPrisCOB();
        const int32_t cb = CA().iCenterBuoy;
        const float bow = CA().rBowPrismatic, stern = CA().rSternPrismatic;
        CA().iCenterBuoy = 0;
        RecordingGraphics g(801, 301);
        ::CurveAreaDraw::DrawCurveOfAreas_CalcAlso(CA(), g);
        EXPECT_EQ(CA().iCenterBuoy, cb) << s.enter;
        EXPECT_EQ(CA().rBowPrismatic, bow) << s.enter;
        EXPECT_EQ(CA().rSternPrismatic, stern) << s.enter;
    }
}

TEST_F(CurveAreaDraw, CalcAlsoDrawsFromWholeCentimetresInTheCurrentColour) {
    // A length of 5009 mm is drawn at 500 whole cm: the curve stands wider than
    // the plain draw's (the exit at column 495, not 494; the top at 320, not 319).
    CA().iLen = 5009;
    RecordingGraphics plain(501, 201), calc(501, 201);
    ::CurveAreaDraw::DrawCurveOfAreas(CA(), plain);
    calc.SetColor(Color::RGB(0, 0, 200));
    ::CurveAreaDraw::DrawCurveOfAreas_CalcAlso(CA(), calc);
    const auto p = plain.CallsOf("DrawLine"), c = calc.CallsOf("DrawLine");
    ASSERT_EQ(c.size(), 202u);
    EXPECT_EQ(p[101].args[0], 494);
    EXPECT_EQ(c[101].args[0], 495);
    EXPECT_EQ(end(p[100])[0], 319);
    EXPECT_EQ(end(c[100])[0], 320);
    EXPECT_EQ(calc.Count("SetColor"), 1u) << "the pen is not set";
    EXPECT_EQ(c[0].colour, Color::RGB(0, 0, 200));

    // An entry of 205 mm: 20.5 cm and a bow run of 299 whole cm, so at 2 px a cm
    // the bow top stops at 319.5 cm (column 639) while the stern top is at 640.
    CA().iLen = 5000;
    CA().iEnter = 205;
    RecordingGraphics wide(1001, 201);
    ::CurveAreaDraw::DrawCurveOfAreas_CalcAlso(CA(), wide);
    const auto w = wide.CallsOf("DrawLine");
    EXPECT_EQ(w[0].args[0], 41);
    EXPECT_EQ(end(w[100])[0], 639);
    EXPECT_EQ(end(w[201])[0], 640);
}

// ---- Maximum area and displacement ----

struct Design {
    int32_t len, enter, loc, leave, maxArea, ab, amb, ams, as;
};

// The generic design, a short and fine one, a long canoe with a full curve, and
// shapes with straight or hollow ends: kayaks from 3 m to 7 m.
const Design kDesigns[] = {
    {5000, 200, 3200, 4950, 51000, 26, 91, 86, 38},    {3000, 150, 1600, 2900, 27000, 50, 50, 50, 50},
    {7000, 300, 3800, 6800, 95000, 60, 120, 110, 70},  {4200, 90, 2500, 4150, 40511, 35, 145, 85, 50},
    {5500, 250, 2600, 5300, 63333, 100, 100, 100, 100}, {3600, 410, 1900, 3480, 18765, 300, 40, 200, 45},
};

void apply(CurveArea& ca, const Design& d) {
    ca.iLen = d.len;
    ca.iEnter = d.enter;
    ca.iLocMaxArea = d.loc;
    ca.iLeave = d.leave;
    ca.iMaxArea = d.maxArea;
    ca.iAb = d.ab;
    ca.iAmb = d.amb;
    ca.iAms = d.ams;
    ca.iAs = d.as;
}

TEST_F(CurveAreaDraw, MaximumAreaToDisplacementAndBackReturnsTheSameWholeNumber) {
    // Fault guarded: in the displacement-driven pass the maximum area was derived
    // from a displacement integrated in 1 mm strips (as opening a design does) by
    // the centimetre integration of the drawing, which gave 51,002 mm² for the
    // generic 51,000; every open and save moved the stored area by about 2 mm².
    for (const Design& d : kDesigns) {
        apply(CA(), d);
        CA().DisplacementFromMaxArea();
        CA().MaxAreaFromDisplacement();
        EXPECT_EQ(CA().iMaxArea, d.maxArea) << d.len;
        // The window keeps the displacement in whole cm³; that must not move it either.
        CA().rDisplacement = std::trunc(CA().rDisplacement);
        CA().MaxAreaFromDisplacement();
        EXPECT_EQ(CA().iMaxArea, d.maxArea) << d.len;
    }
}

TEST_F(CurveAreaDraw, OpeningAndSavingAnUnchangedDesignChangesNothing) {
    // Open (displacement by 1 mm strips), the window's pass in displacement mode,
    // the window's whole-cm³ copy, save; three times over.
    for (const Design& d : kDesigns) {
        apply(CA(), d);
        CA().iDispOrMaxArea = 0;
        for (int round = 0; round < 3; ++round) {
            CA().DisplacementFromMaxArea();
            RecordingGraphics g(801, 301);
            ::CurveAreaDraw::DrawCurveOfAreas_CalcAlso(CA(), g);
            CA().rDisplacement = std::trunc(CA().rDisplacement);
            ::CurveAreaDraw::DrawCurveOfAreas_CalcAlso(CA(), g);
        }
        EXPECT_EQ(CA().iMaxArea, d.maxArea) << d.len;
    }
}

TEST_F(CurveAreaDraw, ANewDisplacementScalesTheAreaByTheSameIntegration) {
    // The area is proportional to the displacement (the stations do not depend on
    // it), so 10 % more displacement is 10 % more area, to the whole mm², and that
    // area gives back the displacement to within what one mm² displaces.
    for (const Design& d : kDesigns) {
        apply(CA(), d);
        CA().DisplacementFromMaxArea();
        const double perMm2 = CA().rDisplacement / d.maxArea;
        const double wanted = std::round(CA().rDisplacement * 1.1);
        CA().rDisplacement = wanted;
        CA().MaxAreaFromDisplacement();
        EXPECT_NEAR(CA().iMaxArea, 1.1 * d.maxArea, 1.0) << d.len;
        CA().DisplacementFromMaxArea();
        EXPECT_NEAR(CA().rDisplacement, wanted, perMm2) << d.len;
    }
}

TEST_F(CurveAreaDraw, DeriveTheAreaOnlyWhereThereIsOne) {
    // A curve of no height takes its scale from a probe area; a curve with no
    // waterline length, or a displacement that is not a number, keeps the area.
    apply(CA(), kDesigns[0]);
    CA().DisplacementFromMaxArea();
    const double generic = CA().rDisplacement;
    CA().iMaxArea = 0;
    CA().MaxAreaFromDisplacement();
    EXPECT_NEAR(CA().iMaxArea, 51000, 1);

    CA().iMaxArea = 51000;
    CA().iLeave = CA().iEnter;
    CA().rDisplacement = generic;
    CA().MaxAreaFromDisplacement();
    EXPECT_EQ(CA().iMaxArea, 51000);

    apply(CA(), kDesigns[0]);
    CA().rDisplacement = std::nan("");
    CA().MaxAreaFromDisplacement();
    EXPECT_EQ(CA().iMaxArea, 51000);
    CA().rDisplacement = 0;
    CA().MaxAreaFromDisplacement();
    EXPECT_EQ(CA().iMaxArea, 0) << "no displacement, no area";
}

}  // namespace

TEST_F(CurveAreaDraw, ANewMaximumFromTheDisplacementMakesTheSectionsStale) {
    // A waterline shortened elsewhere keeps the displacement: the pass gives the
    // curve a new maximum, and the sections built from the old one must be
    // rebuilt (the location panel read a stale station). An unchanged curve, or
    // the area-driven pass, leaves them current.
    Kayak& k = K();
    k.XG->UpdateAllXS();
    CA().iDispOrMaxArea = 0;
    RecordingGraphics g(801, 301);
    ::CurveAreaDraw::DrawCurveOfAreas_CalcAlso(CA(), g);
    k.XG->UpdateAllXS();
    ASSERT_TRUE(k.UM->allXS_Up2D);
    ::CurveAreaDraw::DrawCurveOfAreas_CalcAlso(CA(), g);
    EXPECT_TRUE(k.UM->allXS_Up2D) << "the same curve again";

    const int32_t before = CA().iMaxArea;
    CA().iLeave -= 100;
    ::CurveAreaDraw::DrawCurveOfAreas_CalcAlso(CA(), g);
    ASSERT_NE(CA().iMaxArea, before);
    EXPECT_FALSE(k.UM->allXS_Up2D);
    EXPECT_FALSE(k.UM->specificXS_Up2D);

    k.XG->UpdateAllXS();
    CA().iDispOrMaxArea = 1;
    CA().iLeave -= 100;
    ::CurveAreaDraw::DrawCurveOfAreas_CalcAlso(CA(), g);
    EXPECT_TRUE(k.UM->allXS_Up2D) << "the displacement follows; the hull is the same";
}
