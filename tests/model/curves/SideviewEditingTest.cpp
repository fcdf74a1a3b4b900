// The side view's editing rules: profile extents and the click's station, the
// deck-point rules (floors, row texts, stepping over taken locations, neighbours
// passed), seam-height limits, the order of the profile's locations, and the
// rocker's straight runs kept for an unchanged shape.
#include "model/curves/SideviewEditing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/arrays/TwoIntArray.h"
#include "model/curves/Sideview.h"
#include "support/FreshDesign.h"

namespace {

class SideviewEditingTest : public FreshDesign {};

TwoIntArray points(std::initializer_list<std::pair<int32_t, int32_t>> rows) {
    TwoIntArray t;
    for (auto [x, y] : rows) t.append(x, y);
    return t;
}

TEST(SideviewEditingExtents, TenMillimetreMarginsAroundTheProfile) {
    const auto e = SideviewEditing::ProfileExtents(5000, 150, 350);
    EXPECT_EQ(e.xMin, -10);
    EXPECT_EQ(e.xMax, 5010);
    EXPECT_EQ(e.yMin, -160);
    EXPECT_EQ(e.yMax, 360);
}

TEST(SideviewEditingClick, OnlyAProfileSpanningTheWidthTakesClicks) {
    // 5020 x 550 mm. On the window's 1016 x 200 canvas the width decides the
    // scale (200/550 > 1016/5020) and the drawing spans it; 5 px high and 100 px
    // wide, the height decides and the drawing is narrower than the canvas.
    const auto e = SideviewEditing::ProfileExtents(5000, 140, 390);
    EXPECT_TRUE(SideviewEditing::ProfileSpansWidth(1016, 200, e));
    EXPECT_TRUE(SideviewEditing::ProfileSpansWidth(1016, 2000, e));
    EXPECT_FALSE(SideviewEditing::ProfileSpansWidth(100, 5, e));
    EXPECT_FALSE(SideviewEditing::ProfileSpansWidth(0, 200, e));
    EXPECT_FALSE(SideviewEditing::ProfileSpansWidth(1016, 200, SideviewEditing::Extents{}));
}

TEST_F(SideviewEditingTest, SeamEndHeights) {
    Sideview& sv = *K().SV;  // bow 330, stern 180
    EXPECT_EQ(SideviewEditing::BowSternLowestHt(sv), 180);
    EXPECT_EQ(SideviewEditing::HighestSeam(sv), 330);
    sv.iSeamHtStern = 330;
    EXPECT_EQ(SideviewEditing::HighestSeam(sv), 330);
    EXPECT_EQ(SideviewEditing::BowSternLowestHt(sv), 330);
}

TEST_F(SideviewEditingTest, DeckFloorIsTheSeamPlusTenAtTheLocation) {
    // The bow half of the generic seam in closed form: 1100 = 2900 (1 - c^1.25),
    // height = 330 - 180 s^(100/60) with s = sqrt(1 - c^2).
    const double c = std::pow(1.0 - 1100.0 / 2900.0, 0.8);
    const double seam = 330.0 - 180.0 * std::pow(std::sqrt(1.0 - c * c), 100.0 / 60.0);
    ASSERT_NEAR(seam, 223.3, 0.05);
    // The profile's evaluator searches its parameter: a hundredth of a millimetre.
    EXPECT_NEAR(SideviewEditing::DeckFloor(*K().SV, 1100), seam + 10.0, 0.01);
    EXPECT_DOUBLE_EQ(SideviewEditing::DeckFloor(*K().SV, 0), 340.0);  // the bow height itself
}

TEST_F(SideviewEditingTest, DeckRowsOfTheGenericDesign) {
    const auto rows = SideviewEditing::DeckRows(K().SV->aiDeckLocHt);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"5", "39.0"}, {"180", "22.0"}, {"235", "26.0"}, {"280", "19.0"}, {"300", "27.0"}, {"498", "20.0"}};
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(SideviewEditing::DeckRows(TwoIntArray()).empty());
}

TEST(SideviewEditingDeck, PreExistingLocation) {
    EXPECT_EQ(SideviewEditing::PreExistDeckValue(TwoIntArray(), 100), -1);
    const TwoIntArray t = points({{100, 300}, {200, 250}, {200, 260}});
    EXPECT_EQ(SideviewEditing::PreExistDeckValue(t, 200), 1);  // the lower of two rows
    EXPECT_EQ(SideviewEditing::PreExistDeckValue(t, 150), -1);
}

TEST(SideviewEditingDeck, DeckLocationsEndTenMillimetresBeforeTheStern) {
    EXPECT_EQ(SideviewEditing::DeckLocationMaxCm(5000), 499);
    EXPECT_EQ(SideviewEditing::DeckLocationMaxCm(5009), 499);
    EXPECT_EQ(SideviewEditing::DeckLocationMaxCm(5010), 500);
}

TEST(SideviewEditingDeck, SteppingOverTakenLocations) {
    struct Case {
        const char* what;
        TwoIntArray taken;
        int32_t from, direction, length;
        int32_t cm;
        bool resort;
    };
    const TwoIntArray generic = points({{50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}});
    const Case cases[] = {
        {"free already", generic, 290, 1, 5000, 290, false},
        {"300 taken, on to 301", generic, 300, 1, 5000, 301, false},
        {"down over 300", generic, 300, -1, 5000, 299, false},
        {"499 taken: from the middle", points({{4980, 1}, {4990, 1}}), 499, 1, 5000, 250, true},
        {"1 taken downwards: from the middle", points({{10, 1}, {20, 1}}), 1, -1, 5000, 250, true},
        {"middle taken too", points({{4990, 1}, {2500, 1}}), 499, 1, 5000, 251, true},
    };
    for (const Case& c : cases) {
        const auto got = SideviewEditing::StepOverTakenLocations(c.taken, c.from, c.direction, c.length);
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_EQ(got->cm, c.cm) << c.what;
        EXPECT_EQ(got->resort, c.resort) << c.what;
    }
}

TEST(SideviewEditingDeck, SteppingEndsWhenEveryLocationIsTaken) {
    // A 100 mm hull: the upward search reaches 1 .. 8 cm and the middle, 5 cm.
    TwoIntArray full;
    for (int32_t cm = 1; cm <= 9; ++cm) full.append(cm * 10, 100);
    EXPECT_FALSE(SideviewEditing::StepOverTakenLocations(full, 6, 1, 100).has_value());
    EXPECT_FALSE(SideviewEditing::StepOverTakenLocations(full, 4, -1, 100).has_value());
    // With one location free the search finds it.
    full.remove(7);  // 80 mm
    const auto got = SideviewEditing::StepOverTakenLocations(full, 6, 1, 100);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->cm, 8);
}

TEST(SideviewEditingDeck, PassingANeighbour) {
    const TwoIntArray t = points({{50, 1}, {2800, 1}, {3000, 1}});
    EXPECT_TRUE(SideviewEditing::PassedNeighbour(t, 1, 3010, 1));
    EXPECT_FALSE(SideviewEditing::PassedNeighbour(t, 1, 2990, 1));
    EXPECT_FALSE(SideviewEditing::PassedNeighbour(t, 2, 4000, 1));  // the last row has none after it
    EXPECT_TRUE(SideviewEditing::PassedNeighbour(t, 1, 40, -1));
    EXPECT_FALSE(SideviewEditing::PassedNeighbour(t, 0, 10, -1));
    EXPECT_FALSE(SideviewEditing::PassedNeighbour(t, 1, 3010, 0));
}

TEST_F(SideviewEditingTest, RaisingDeckPointsAboveTheSeam) {
    // At the ends the seam stands at whole millimetres: bow 330, stern 180.
    const Sideview& sv = *K().SV;
    TwoIntArray t = points({{0, 340}, {5000, 185}});
    EXPECT_TRUE(SideviewEditing::RaiseAllAboveSeam(t, sv));
    EXPECT_EQ(t.get2(0), 340);  // exactly 10 above stays
    EXPECT_EQ(t.get2(1), 190);
    EXPECT_FALSE(SideviewEditing::RaiseAllAboveSeam(t, sv));
    TwoIntArray none;
    EXPECT_FALSE(SideviewEditing::RaiseAllAboveSeam(none, sv));
}

TEST_F(SideviewEditingTest, KeepOrderSensibleChainsItsCorrections) {
    Sideview& sv = *K().SV;
    sv.iLen = 4000;
    sv.iLeave = 4000;
    sv.iLocLowRk = 3990;
    sv.iEnter = 3980;
    sv.iLocSeamHtLow = 2900;
    sv.iStartBowMultiplyDelta = 5;
    const auto c = SideviewEditing::KeepOrderSensible(sv);
    EXPECT_EQ(sv.iLeave, 3950);
    EXPECT_EQ(sv.iLocLowRk, 3900);
    EXPECT_EQ(sv.iEnter, 3850);
    EXPECT_EQ(sv.iLocSeamHtLow, 2900);
    EXPECT_TRUE(c.leave && c.lowRocker && c.enter);
    EXPECT_FALSE(c.lowSeam);
    EXPECT_EQ(sv.iStartBowMultiplyDelta, -1);
    // In order already: nothing moves, the runs are forgotten all the same.
    sv.iStartSternMultiplyDelta = 7;
    const auto again = SideviewEditing::KeepOrderSensible(sv);
    EXPECT_FALSE(again.leave || again.lowRocker || again.enter || again.lowSeam);
    EXPECT_EQ(sv.iLeave, 3950);
    EXPECT_EQ(sv.iStartSternMultiplyDelta, -1);
    sv.iLocSeamHtLow = 4000;
    EXPECT_TRUE(SideviewEditing::KeepOrderSensible(sv).lowSeam);
    EXPECT_EQ(sv.iLocSeamHtLow, 3950);
}

}  // namespace
