// The generic design's published figures, one table: each value is worked out by
// hand or quoted to the digits given, and each tolerance is the half-unit of the
// last digit quoted unless the row says otherwise. Guards against any drift in
// the curve evaluators, their search caps and tolerances, and the integrations.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "model/curves/GeneralMethods.h"
#include "support/FreshDesign.h"

namespace {

// Checks the generic design against a table of expected figures, each row becoming a test of its
// own. A row holds a callable that gets the fixture's design, runs whatever calculation or
// reshaping the figure needs and returns one double. The parameterized test compares that number
// with the row's expected value and then checks that working it out showed no message. Helpers
// ahead of the table set the deck case and rework the rocker's straight runs. The half angles are
// kept as texts, so a separate fixture and test cover them.
struct Figure {
    const char* what;
    // The design is passed by non-const reference because many rows change it or run a calculation
    // that stores its result in a member. Such changes must stay within one test, so a row may not
    // count on what another row did.
    std::function<double(Kayak&)> value;
    double expected;
    // Largest difference allowed, bounds included. Zero therefore asks for exact equality, which
    // suits points where the curve has to return the entered number itself, such as 51000 at the
    // maximum area.
    double tolerance;
};

// Returns the same design, not a copy, so a row can set the deck and read a height in one
// expression. The two seam heights are not set here; they come from the generic design.
Kayak& withDeck(Kayak& k, int32_t softness) {
    // The worked deck case: bow seam 330, stern seam 180, deck points (2000, 400), (4000, 300).
    TwoIntArray deck;
    deck.append(2000, 400);
    deck.append(4000, 300);
    // Replaces the generic design's own deck points instead of adding to them; the expected
    // heights hold for these two points alone.
    k.SV->aiDeckLocHt = deck;
    // The larger the number, the closer the line comes to the deck points. At 2000, where the
    // point is 400 high, the table expects 365.7 for 1, 377.7 for 5, 389.7 for 9 and 400 for 10.
    k.SV->iDeckSoft = softness;
    return k;
}

// Straight-run end of the rocker at a step: length and depth (the run's own formulas).
double runLength(double quadrant, int32_t step, int32_t exp) {
    // The factor is a hundredth of a quarter turn, so step 7 is about 0.110 radians. The bow
    // quadrant is 2500, from the entry at 200 to the deepest point at 2700; with exponent 140 the
    // cosine term is about 2489.2, which leaves a run of 10.8.
    return quadrant - quadrant * GeneralMethods::rCosRadianExp(step * 0.01570796326794897, exp);
}
// Uses the same angle per step as the length, so both describe one end point. For the bow, draft
// 140, step 7 and exponent 50 give about 1.69, quoted as 1.7 in the table.
double runDepth(int32_t draft, int32_t step, int32_t exp) {
    return draft * GeneralMethods::rSinRadianExp(step * 0.01570796326794897, exp);
}

// Rows that read a stored result, such as iCenterBuoy or iHighestDeck, first call the method that
// fills it. The bare and straight deck lines run from 340 to 190, yet the tips themselves are
// expected at the seam heights 330 and 180, hence the separate rows at 0, 1 and 5000. On the
// straight deck, 4900 gives 300 - 110 * 900 / 1000 = 201.
const Figure kFigures[] = {
    // Curve of areas.
    {"area at entry", [](Kayak& k) { return k.CA->rAreaAtPoint(200); }, 0.0, 0.0},
    {"area at exit", [](Kayak& k) { return k.CA->rAreaAtPoint(4950); }, 0.0, 0.0},
    {"area at maximum (exact)", [](Kayak& k) { return k.CA->rAreaAtPoint(3200); }, 51000.0, 0.0},
    {"area at 1000 mm", [](Kayak& k) { return k.CA->rAreaAtPoint(1000); }, 10116.0, 0.5},
    // Quoted as "about 34,300": three significant figures.
    {"area at 4000 mm", [](Kayak& k) { return k.CA->rAreaAtPoint(4000); }, 34300.0, 50.0},
    {"area at 3201 mm", [](Kayak& k) { return k.CA->rAreaAtPoint(3201); }, 50999.8, 0.05},
    {"displacement cm3", [](Kayak& k) { return k.CA->rDisplacement; }, 130080.0, 0.5},
    {"prismatic coefficient", [](Kayak& k) { return k.CA->rPrismaticCoefficient(); }, 0.537, 0.0005},
    {"centre of buoyancy mm",
     [](Kayak& k) { k.CA->CalcDispPrisCOB(); return static_cast<double>(k.CA->iCenterBuoy); }, 2877.0, 0.0},
    {"bow prismatic", [](Kayak& k) { k.CA->CalcDispPrisCOB(); return static_cast<double>(k.CA->rBowPrismatic); },
     0.514, 0.0005},
    {"stern prismatic",
     [](Kayak& k) { k.CA->CalcDispPrisCOB(); return static_cast<double>(k.CA->rSternPrismatic); }, 0.576, 0.0005},
    // Plan view.
    {"seam half-width at maximum (exact)", [](Kayak& k) { return k.BV->rSeamWidthHalfAtPoint(3200); }, 290.0, 0.0},
    {"seam half-width at 1000 mm", [](Kayak& k) { return k.BV->rSeamWidthHalfAtPoint(1000); }, 208.9, 0.05},
    {"seam half-width at 4000 mm", [](Kayak& k) { return k.BV->rSeamWidthHalfAtPoint(4000); }, 228.0, 0.05},
    {"waterline half-width at maximum (exact)", [](Kayak& k) { return k.BV->rWatWthHalfAtPoint(3000); }, 265.0, 0.0},
    {"waterline half-width at 1000 mm", [](Kayak& k) { return k.BV->rWatWthHalfAtPoint(1000); }, 134.8, 0.05},
    {"waterline half-width at 4000 mm", [](Kayak& k) { return k.BV->rWatWthHalfAtPoint(4000); }, 179.8, 0.05},
    {"waterplane mm2", [](Kayak& k) { k.BV->CalcWaterplane(); return k.BV->rWaterPlaneArea; }, 1672194.0, 0.5},
    {"centre of flotation mm",
     [](Kayak& k) { k.BV->CalcWaterplane(); return static_cast<double>(k.BV->iLongCenterFloat); }, 2639.0, 0.0},
    {"automatic bow distance",
     [](Kayak& k) { k.BV->HalfAngleAutoCalc(); return static_cast<double>(k.BV->iBowDistHalfAng); }, 800.0, 0.0},
    {"automatic stern distance",
     [](Kayak& k) { k.BV->HalfAngleAutoCalc(); return static_cast<double>(k.BV->iSternDistHalfAng); }, 100.0, 0.0},
    // Profile: seam line.
    {"seam height at bow tip", [](Kayak& k) { return k.SV->rSeamHeightAtPoint(0); }, 330.0, 0.0},
    {"seam height at lowest point", [](Kayak& k) { return k.SV->rSeamHeightAtPoint(2900); }, 150.0, 0.0},
    {"seam height at stern tip", [](Kayak& k) { return k.SV->rSeamHeightAtPoint(5000); }, 180.0, 0.0},
    // Keel rocker: straight runs end at steps 7 and 10.
    {"bow run step", [](Kayak& k) { k.SV->DetermineStartEndAngleRocker(); return 1.0 * k.SV->iStartBowMultiplyDelta; },
     7.0, 0.0},
    {"stern run step",
     [](Kayak& k) { k.SV->DetermineStartEndAngleRocker(); return 1.0 * k.SV->iStartSternMultiplyDelta; }, 10.0, 0.0},
    {"bow run length wB", [](Kayak&) { return runLength(2500.0, 7, 140); }, 10.8, 0.05},
    {"bow run depth dB", [](Kayak&) { return runDepth(140, 7, 50); }, 1.7, 0.05},
    {"stern run length wS", [](Kayak&) { return runLength(2250.0, 10, 140); }, 19.8, 0.05},
    {"stern run depth dS", [](Kayak&) { return runDepth(140, 10, 130); }, 33.6, 0.05},
    // On the straight bow run the depth is the run's straight line.
    {"depth 5 mm aft of the entry",
     [](Kayak& k) { return k.SV->rDraftAtPoint(205); }, runDepth(140, 7, 50) * 5.0 / runLength(2500.0, 7, 140), 1e-9},
    {"no rocker exponent lowered (bow)", [](Kayak& k) { k.SV->rDraftAtPoint(1000); return 1.0 * k.SV->iRb; }, 50, 0},
    {"no rocker exponent lowered (stern)", [](Kayak& k) { k.SV->rDraftAtPoint(1000); return 1.0 * k.SV->iRs; }, 130, 0},
    {"depth at bow tip", [](Kayak& k) { return k.SV->rDraftAtPoint(0); }, -330.0, 0.0},
    {"depth at entry", [](Kayak& k) { return k.SV->rDraftAtPoint(200); }, 0.0, 0.0},
    {"depth at deepest point", [](Kayak& k) { return k.SV->rDraftAtPoint(2700); }, 140.0, 0.0},
    {"depth at exit", [](Kayak& k) { return k.SV->rDraftAtPoint(4950); }, 0.0, 0.0},
    {"depth at stern tip", [](Kayak& k) { return k.SV->rDraftAtPoint(5000); }, -180.0, 0.0},
    // Deck line without deck points: 340 + (-150 * a) / 5000.
    {"bare deck at 2500",
     [](Kayak& k) { k.SV->aiDeckLocHt.myRedim(-1); return k.SV->rDeckHeightAtPoint(2500); }, 265.0, 1e-12},
    {"bare deck at 1", [](Kayak& k) { k.SV->aiDeckLocHt.myRedim(-1); return k.SV->rDeckHeightAtPoint(1); }, 339.97,
     1e-12},
    {"bare deck at 0", [](Kayak& k) { k.SV->aiDeckLocHt.myRedim(-1); return k.SV->rDeckHeightAtPoint(0); }, 330.0, 0},
    {"bare deck at 5000", [](Kayak& k) { k.SV->aiDeckLocHt.myRedim(-1); return k.SV->rDeckHeightAtPoint(5000); },
     180.0, 0},
    // Straight deck segments through (0, 340), (2000, 400), (4000, 300), (5000, 190).
    {"straight deck at 2000", [](Kayak& k) { return withDeck(k, 10).SV->rDeckHeightAtPoint(2000); }, 400.0, 0},
    {"straight deck at 1", [](Kayak& k) { return withDeck(k, 10).SV->rDeckHeightAtPoint(1); }, 340.03, 1e-12},
    {"straight deck at 4900", [](Kayak& k) { return withDeck(k, 10).SV->rDeckHeightAtPoint(4900); }, 201.0, 1e-12},
    {"straight deck at 5000", [](Kayak& k) { return withDeck(k, 10).SV->rDeckHeightAtPoint(5000); }, 180.0, 0},
    // Softness 5: through the midpoints (1000, 370) and (3000, 350) exactly.
    {"soft deck at midpoint 1000", [](Kayak& k) { return withDeck(k, 5).SV->rDeckHeightAtPoint(1000); }, 370.0, 0},
    {"soft deck at midpoint 3000", [](Kayak& k) { return withDeck(k, 5).SV->rDeckHeightAtPoint(3000); }, 350.0, 0},
    {"soft deck at 2000", [](Kayak& k) { return withDeck(k, 5).SV->rDeckHeightAtPoint(2000); }, 377.7, 0.05},
    {"soft deck at 1", [](Kayak& k) { return withDeck(k, 5).SV->rDeckHeightAtPoint(1); }, 331.3, 0.05},
    {"soft deck at 4999", [](Kayak& k) { return withDeck(k, 5).SV->rDeckHeightAtPoint(4999); }, 190.8, 0.05},
    {"soft deck at 5000", [](Kayak& k) { return withDeck(k, 5).SV->rDeckHeightAtPoint(5000); }, 180.0, 0},
    {"softness 1 at 2000", [](Kayak& k) { return withDeck(k, 1).SV->rDeckHeightAtPoint(2000); }, 365.7, 0.05},
    {"softness 9 at 2000", [](Kayak& k) { return withDeck(k, 9).SV->rDeckHeightAtPoint(2000); }, 389.7, 0.05},
    {"highest deck, generic points",
     [](Kayak& k) { k.SV->CalcHighestDeck(); return 1.0 * k.SV->iHighestDeck; }, 390.0, 0},
    {"highest deck, no points",
     [](Kayak& k) { k.SV->aiDeckLocHt.myRedim(-1); k.SV->CalcHighestDeck(); return 1.0 * k.SV->iHighestDeck; }, 340.0,
     0},
};

class GenericDesignValues : public FreshDesign, public ::testing::WithParamInterface<Figure> {};

TEST_P(GenericDesignValues, MatchesThePublishedFigure) {
    const Figure& f = GetParam();
    // The value has to be worked out before the messages are looked at, since it is this call that
    // could cause one.
    EXPECT_NEAR(f.value(K()), f.expected, f.tolerance) << f.what;
    // The streamed text is evaluated only when the expectation fails, so front() is not reached
    // while the list is empty.
    EXPECT_TRUE(services.messages.empty()) << f.what << ": " << services.messages.front();
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, and each name must
// be unique in the suite. "area at 1000 mm" becomes "area_at_1000_mm"; two labels that differ only
// in punctuation would collide.
std::string figureName(const ::testing::TestParamInfo<Figure>& info) {
    std::string n;
    // The cast matters because isalnum is undefined for negative values, which a plain char
    // outside ASCII can have.
    for (const char* c = info.param.what; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Table, GenericDesignValues, ::testing::ValuesIn(kFigures), figureName);

// A plain fixture of its own, because TEST_F tests cannot share a suite with the parameterized
// ones.
class GenericHalfAngles : public FreshDesign {};

TEST_F(GenericHalfAngles, AutomaticAndFixedDistancesGiveThePublishedTexts) {
    // A reference into the design, so the changes below act on the plan view that the second
    // calculation reads.
    Birdview& bv = *K().BV;
    // Relies on the fresh design having automatic distances switched on; the table expects this
    // call to choose 800 for the bow and 100 for the stern.
    bv.HalfAngleAutoCalc();
    EXPECT_EQ(bv.sHalfAngleEntry, "9.6");
    EXPECT_EQ(bv.sHalfAngleExit, "12.8");
    // Must be off before the second calculation, or the distances set next would give way to
    // automatic ones.
    bv.fAutoBowSternAngle = false;
    bv.iBowDistHalfAng = 1000;
    bv.iSternDistHalfAng = 1000;
    bv.HalfAngleAutoCalc();
    EXPECT_EQ(bv.sHalfAngleEntry, "9.5");
    EXPECT_EQ(bv.sHalfAngleExit, "10.6");
}

}  // namespace
