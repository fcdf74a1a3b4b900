#include "model/curves/CurveArea.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/FreshDesign.h"
#include "support/Superellipse.h"

namespace {

class CurveAreaTest : public FreshDesign {};

TEST_F(CurveAreaTest, AreaIsZeroOffTheWaterlineAndExactAtTheMaximum) {
    const CurveArea& ca = *K().CA;
    for (int32_t t : {-100, 0, 199, 200, 4950, 4951, 5000, 6000}) EXPECT_EQ(ca.rAreaAtPoint(t), 0.0) << t;
    EXPECT_EQ(ca.rAreaAtPoint(3200), 51000.0);
}

struct ExponentCase {
    int32_t ab, amb, ams, as;
};

// The generic exponents, straight, elliptic, and full and hollow ends on either side.
const ExponentCase kExponents[] = {{26, 91, 86, 38}, {50, 50, 50, 50},  {100, 100, 100, 100}, {60, 200, 150, 300},
                                   {35, 145, 85, 50}, {300, 300, 40, 40}, {80, 60, 120, 200}};

TEST_F(CurveAreaTest, DisplacementPrismaticsAndCentreAgreeWithTheGammaClosedForm) {
    CurveArea& ca = *K().CA;
    for (const ExponentCase& e : kExponents) {
        ca.iAb = e.ab;
        ca.iAmb = e.amb;
        ca.iAms = e.ams;
        ca.iAs = e.as;
        ca.DisplacementFromMaxArea();
        ca.CalcDispPrisCOB();
        const auto exact = Superellipse::TwoQuadrants(200, 3200, 4950, ca.iMaxArea, e.amb, e.ab, e.ams, e.as);
        // Every station is found to within 0.5 mm; were all shifted one way, the
        // volume would move by at most 0.5 mm over the 1750 mm stern quadrant, 3e-4.
        EXPECT_NEAR(ca.rDisplacement * 1000.0 / exact.area, 1.0, 3e-4) << e.ab << " " << e.amb;
        EXPECT_NEAR(ca.rPrismaticCoefficient(), exact.area / (51000.0 * 4750.0), 3e-4) << e.ab << " " << e.amb;
        // 100 equal angle steps per quadrant: error of the order (pi/200)^2 = 2.5e-4.
        EXPECT_NEAR(ca.rBowPrismatic / Superellipse::AreaFraction(e.amb, e.ab), 1.0, 2.5e-4) << e.ab;
        EXPECT_NEAR(ca.rSternPrismatic / Superellipse::AreaFraction(e.ams, e.as), 1.0, 2.5e-4) << e.as;
        // Rounded to whole millimetres, plus the integration error.
        EXPECT_NEAR(ca.iCenterBuoy, exact.centre, 1.0) << e.ab << " " << e.amb;
    }
}

TEST_F(CurveAreaTest, StraightQuadrantsHaveQuadrantPrismaticsOfOneHalf) {
    CurveArea& ca = *K().CA;
    ca.iAb = ca.iAmb = ca.iAms = ca.iAs = 50;
    ca.CalcDispPrisCOB();
    EXPECT_NEAR(ca.rBowPrismatic, 0.5, 1e-6);  // single precision
    EXPECT_NEAR(ca.rSternPrismatic, 0.5, 1e-6);
}

TEST_F(CurveAreaTest, BowPrismaticUsesWholeCentimetreLengthAndRealEntry) {
    // Entry 205 mm: g = 20.5 cm, h = 299 whole cm; the straight bow quadrant's
    // area is h / 2 = 149.5 and the divisor m - g = 299.5.
    CurveArea& ca = *K().CA;
    ca.iEnter = 205;
    ca.iAb = ca.iAmb = ca.iAms = ca.iAs = 50;
    ca.CalcDispPrisCOB();
    EXPECT_NEAR(ca.rBowPrismatic, 149.5 / 299.5, 1e-6);
}

TEST_F(CurveAreaTest, CentreOfBuoyancyMarksItsResultCurrent) {
    K().UM->MarkStale(DesignResult::CB);
    K().CA->CalcDispPrisCOB();
    EXPECT_TRUE(K().UM->CB_Up2D);
}

TEST_F(CurveAreaTest, PrismaticCoefficientOfALargeHullDoesNotOverflow) {
    // Fault guarded: the divisor was a 32-bit product; 600000 mm2 times a 9000 mm
    // waterline is 5.4e9 and wrapped to a wrong, even negative, coefficient.
    CurveArea& ca = *K().CA;
    ca.iLen = 10000;
    ca.iEnter = 500;
    ca.iLeave = 9500;
    ca.iLocMaxArea = 5000;
    ca.iMaxArea = 600000;
    ca.iAb = ca.iAmb = ca.iAms = ca.iAs = 50;  // two triangles: coefficient 1/2
    ca.DisplacementFromMaxArea();
    EXPECT_NEAR(ca.rPrismaticCoefficient(), 0.5, 1e-4);
    // A curve without waterline length has no coefficient rather than a division by 0.
    ca.iLeave = ca.iEnter;
    EXPECT_EQ(ca.rPrismaticCoefficient(), 0.0);
}

TEST_F(CurveAreaTest, ConstructorTakesThePreferenceAndComputesTheDisplacement) {
    const CurveArea fresh(1);
    EXPECT_EQ(fresh.iDispOrMaxArea, 1);
    EXPECT_NEAR(fresh.rDisplacement, 130080.0, 0.5);
    EXPECT_EQ(CurveArea().iDispOrMaxArea, 0);
    // A design's curve starts from the preferences the design is given.
    App::Get().Prefer->Disp_MaxArea = 1;
    App::Get().RestoreGenericDesign();
    EXPECT_EQ(K().CA->iDispOrMaxArea, 1);
    DesignPreferences prefs;
    prefs.Disp_MaxArea = 1;
    const Kayak own(&prefs);
    EXPECT_EQ(own.CA->iDispOrMaxArea, 1);
    EXPECT_NEAR(own.CA->rDisplacement, 130080.0, 0.5);
    EXPECT_EQ(Kayak().CA->iDispOrMaxArea, 0);
    App::Get().Prefer->Disp_MaxArea = 0;
}

}  // namespace

namespace {

struct InputEdit {
    const char* name;
    int32_t CurveArea::*field;
    int32_t value;
};

// Every input the areas depend on, the ones fixing the stations' search angles
// first; the generic value of each differs from the edited one.
const InputEdit kInputEdits[] = {
    {"entry", &CurveArea::iEnter, 350},          {"exit", &CurveArea::iLeave, 4700},
    {"maximum's station", &CurveArea::iLocMaxArea, 2600}, {"length", &CurveArea::iLen, 9000},
    {"bow lengthwise", &CurveArea::iAmb, 140},   {"stern lengthwise", &CurveArea::iAms, 55},
    {"bow crosswise", &CurveArea::iAb, 70},      {"stern crosswise", &CurveArea::iAs, 90},
    {"maximum area", &CurveArea::iMaxArea, 40000},
};

// An integration with one input changed, then that input put back: every area
// and the displacement must be the generic curve's again, to the last bit, not
// what the angles found for the changed input would give.
TEST(CurveAreaInputs, AreasFollowAnInputPutBackAfterAnIntegration) {
    const CurveArea generic;
    for (const InputEdit& e : kInputEdits) {
        CurveArea ca;
        ca.*e.field = e.value;
        ca.DisplacementFromMaxArea();
        EXPECT_NE(ca.rDisplacement, generic.rDisplacement) << e.name;
        ca.*e.field = generic.*e.field;
        for (int32_t t = 0; t <= generic.iLen; t += 7)
            ASSERT_EQ(ca.rAreaAtPoint(t), generic.rAreaAtPoint(t)) << e.name << ", station " << t;
        ca.DisplacementFromMaxArea();
        EXPECT_EQ(ca.rDisplacement, generic.rDisplacement) << e.name;
        for (int32_t t = 0; t <= generic.iLen; t += 7)
            ASSERT_EQ(ca.rAreaAtPoint(t), generic.rAreaAtPoint(t)) << e.name << ", station " << t;
    }
}

}  // namespace
