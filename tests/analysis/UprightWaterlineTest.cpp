// The upright hull for a test weight: the waterline table's exact row, the
// line between two rows, a weight outside it (message, sentinel); the centre
// of buoyancy of a box; the test-weight cap; the stations the heel picture
// draws, never past the polygons.
#include "analysis/UprightWaterline.h"

#include <gtest/gtest.h>

#include "analysis/StabilityFixtures.h"
#include "analysis/StabilitySweep.h"
#include "model/arrays/TwoIntArray.h"
#include "platform/RecordingServices.h"

namespace {

using UprightWaterline::GetFlatWaterlineForWeight;

TwoIntArray Table() {
    TwoIntArray t;
    t.append(0, 0);  // row 0, not searched
    t.append(-10, 80000);
    t.append(-5, 90000);
    t.append(0, 100000);
    t.append(5, 110000);
    return t;
}

TEST(UprightWaterlineTest, ExactRowHalfwayAndTheDesignWeight) {
    platform::RecordingServices services;
    const TwoIntArray t = Table();
    const struct {
        int32_t kg;
        double wl;
        const char* readout;
    } cases[] = {
        {90, -5.0, "-.50"},    // a tabulated volume: its row exactly
        {85, -7.5, "-.75"},    // halfway between two rows
        {107, 3.5, ".35"},
        {100, 0.0, "0"},       // the design weight (100.4 kg rounds to it): no search
    };
    for (const auto& c : cases) {
        const auto f = GetFlatWaterlineForWeight(t, c.kg, 100400.0);
        EXPECT_TRUE(f.found) << c.kg;
        EXPECT_DOUBLE_EQ(f.allWaterline, c.wl) << c.kg;
        EXPECT_EQ(f.readout, c.readout) << c.kg;
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST(UprightWaterlineTest, AWeightOutsideTheTableGivesTheMessageAndTheSentinel) {
    platform::RecordingServices services;
    const TwoIntArray t = Table();
    for (const int32_t kg : {70, 120}) {
        const auto f = GetFlatWaterlineForWeight(t, kg, 100000.0);
        EXPECT_FALSE(f.found);
        EXPECT_EQ(f.allWaterline, StabilitySweep::kNoWaterline);
        EXPECT_TRUE(f.readout.empty());
    }
    const auto empty = GetFlatWaterlineForWeight(TwoIntArray(), 50, 100000.0);
    EXPECT_FALSE(empty.found);
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[0], UprightWaterline::kNotFound);
}

TEST(UprightWaterlineTest, CentroidOfABoxIsHalfItsImmersion) {
    const PolyKayak hull = stabtest::Hull(stabtest::Box(300, 100, 200), 4);
    // Cut at W, the box's immersed part spans -100 .. W: its centre (W - 100) / 2.
    for (const double W : {-60.0, -2.5, 0.0, 37.0}) EXPECT_NEAR(UprightWaterline::CentroidY_Flat(hull, W), (W - 100) / 2, 1e-4) << W;
    // Top at or below the waterline: the whole section; bottom at it: nothing.
    EXPECT_NEAR(UprightWaterline::CentroidY_Flat(hull, 400.0), 50.0, 1e-4);
    EXPECT_EQ(UprightWaterline::CentroidY_Flat(hull, -100.0), 0.0);
}

TEST(UprightWaterlineTest, TestWeightCapIsNinetyPercentDownToTens) {
    const struct {
        double total;
        int32_t cap;
    } cases[] = {{1234.5, 1110}, {1100.0, 990}, {9.99, 0}, {400.5, 360}, {-1.0, 0}};
    for (const auto& c : cases) EXPECT_EQ(UprightWaterline::TestWeightCap(c.total), c.cap) << c.total;
}

TEST(UprightWaterlineTest, DrawnStationsStopBeforeTheSternTipAndThePolygonsEnd) {
    using UprightWaterline::DrawnStations;
    using V = std::vector<int32_t>;
    EXPECT_EQ(DrawnStations(30, 20, 100, 5000, 499), (V{30, 50, 70, 90}));
    // Length 5000: the stop 500 is the stern tip, so 499 is the last candidate.
    EXPECT_EQ(DrawnStations(400, 33, 500, 5000, 499).back(), 499);
    // Length 5005: the stop 500 is no tip, yet polygon 500 does not exist.
    EXPECT_EQ(DrawnStations(470, 30, 500, 5005, 499), (V{470}));
    EXPECT_EQ(DrawnStations(497, 1, 500, 5005, 499), (V{497, 498, 499}));
    EXPECT_TRUE(DrawnStations(200, 20, 150, 5000, 499).empty());
    EXPECT_EQ(DrawnStations(200, 20, 200, 5000, 499), (V{200}));
}

}  // namespace
