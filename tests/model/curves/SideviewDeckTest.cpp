// The deck line's handling of deck points that are out of order, repeated or off
// the hull, and its location search.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "model/curves/Sideview.h"
#include "platform/MessageBatch.h"
#include "support/FreshDesign.h"

namespace {

class SideviewDeckTest : public FreshDesign {};

TwoIntArray points(std::initializer_list<std::pair<int32_t, int32_t>> rows) {
    TwoIntArray d;
    for (const auto& [x, y] : rows) d.append(x, y);
    return d;
}

std::vector<std::pair<int32_t, int32_t>> rows(const TwoIntArray& d) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t r = 0; r <= d.uBound(); ++r) out.emplace_back(d.get1(r), d.get2(r));
    return out;
}

TEST_F(SideviewDeckTest, SetterRefusesUnusablePointsOnceAndKeepsTheCurrentOnes) {
    Sideview& sv = *K().SV;
    const TwoIntArray before = sv.aiDeckLocHt;
    const TwoIntArray bad[] = {
        points({{3000, 300}, {2000, 400}}),               // out of order
        points({{2000, 300}, {2000, 400}}),               // a location twice
        points({{-5, 300}, {2000, 400}}),                 // before the bow
        points({{2000, 300}, {5001, 400}}),               // past the stern
    };
    for (const TwoIntArray& d : bad) {
        services.messages.clear();
        EXPECT_FALSE(sv.SetDeckPoints(d));
        EXPECT_EQ(rows(sv.aiDeckLocHt), rows(before));
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0], Sideview::kDeckPointsRefused);
    }
    services.messages.clear();
    const TwoIntArray good = points({{0, 345}, {2000, 400}, {5000, 190}});
    EXPECT_TRUE(sv.SetDeckPoints(good));
    EXPECT_EQ(rows(sv.aiDeckLocHt), rows(good));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SideviewDeckTest, UnsortedPointsFromAFileAreReportedOncePerComputation) {
    // Fault guarded: points that reached the deck line out of order raised the
    // Bezier routine's loop message at every station of a section sweep.
    Kayak& k = K();
    Sideview& sv = *k.SV;
    const TwoIntArray sorted = points({{1800, 220}, {2350, 260}, {3000, 270}});
    for (int32_t softness : {10, 5}) {
        sv.iDeckSoft = softness;
        sv.aiDeckLocHt = sorted;
        std::vector<double> expected;
        for (int32_t a = 0; a <= 5000; a += 10) expected.push_back(sv.rDeckHeightAtPoint(a));

        services.messages.clear();
        sv.aiDeckLocHt = points({{3000, 270}, {1800, 220}, {2350, 260}, {1800, 999}});  // as read from a file
        k.UM->MarkStale(DesignResult::allXS);
        k.XG->UpdateAllXS();
        ASSERT_EQ(services.messages.size(), 1u) << softness;
        EXPECT_EQ(services.messages[0], Sideview::kDeckPointsReordered);
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(k.XG->axXS[i].rDeckHt, expected[i]) << softness << " station " << i;
        // Evaluating the same list again, outside any batch, reports nothing more.
        for (int32_t a = 0; a <= 5000; a += 100) sv.rDeckHeightAtPoint(a);
        EXPECT_EQ(services.messages.size(), 1u);
    }
}

TEST_F(SideviewDeckTest, ValidPointsAreUsedAsTheyStand) {
    // The guard must not touch a usable list: heights through the stored points.
    Sideview& sv = *K().SV;
    sv.aiDeckLocHt = points({{1000, 400}, {4000, 250}});
    EXPECT_EQ(sv.rDeckHeightAtPoint(1000), 400.0);
    EXPECT_EQ(sv.rDeckHeightAtPoint(2500), 325.0);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SideviewDeckTest, StraightSegmentsStayFiniteForPointsOnTheTips) {
    Sideview& sv = *K().SV;
    sv.aiDeckLocHt = points({{0, 345}, {5000, 195}});
    for (int32_t a : {-10, 1, 2500, 4999, 5010}) EXPECT_TRUE(std::isfinite(sv.rDeckHeightAtPoint(a))) << a;
    EXPECT_EQ(sv.rDeckHeightAtPoint(2500), 270.0);
}

TEST_F(SideviewDeckTest, LocationOfAHeight) {
    Sideview& sv = *K().SV;
    // Generic deck: straight from (0, 340) up to (50, 390), 1 mm of height per mm.
    EXPECT_EQ(sv.rDeckLocOfHt_1LocA2LocB3Ht(25.0, 25.0, 1000.0), 25.0);
    EXPECT_EQ(sv.rDeckLocOfHt_1LocA2LocB3Ht(10.0, 40.0, 500.0), -99999.0);
    EXPECT_EQ(sv.rDeckLocOfHt_1LocA2LocB3Ht(10.0, 40.0, 300.0), -99999.0);
    const double at = sv.rDeckLocOfHt_1LocA2LocB3Ht(10.0, 40.0, 365.0);
    EXPECT_EQ(sv.rDeckHeightAtPoint(static_cast<int32_t>(at)), 365.0);
    EXPECT_TRUE(services.messages.empty());
    // Between whole millimetres the height is never met: the search ends at its cap
    // and says so.
    sv.rDeckLocOfHt_1LocA2LocB3Ht(10.0, 40.0, 365.5);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Problem with loop in SV.rDeckLocOfHt_1LocA2LocB3Ht");
    EXPECT_EQ(sv.rDeckLocOfHt_1LocA2LocB3Ht(NAN, 40.0, 365.0), -99999.0);
}

TEST_F(SideviewDeckTest, HighestDeckAndItsTwinMarkTheResultAndKeepThePoints) {
    Kayak& k = K();
    Sideview& sv = *k.SV;
    sv.iSeamHtStern = 400;
    k.UM->MarkStale(DesignResult::deck);
    sv.KillLocationsPastEndOfKayak();
    EXPECT_EQ(sv.iHighestDeck, 410);  // the stern anchor beats the points
    EXPECT_TRUE(k.UM->highestDeckUp2D);
    EXPECT_EQ(sv.aiDeckLocHt.uBound(), 5);
}

}  // namespace
