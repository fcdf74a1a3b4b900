// Keeping the waterline inside the seam line. Guards the narrowing rule and the
// fault that the passes had no end where narrowing cannot help.
#include <gtest/gtest.h>

#include "model/curves/Birdview.h"
#include "support/FreshDesign.h"

namespace {

class OverlapTest : public FreshDesign {
protected:
    // Sections that are current, with one station whose waterline sticks out by `by`.
    void FakeCurrentOverlap(double by) {
        Kayak& k = K();
        k.XG->UpdateAllXS();
        k.XG->axXS[150].rWatHalfWth = k.XG->axXS[150].rSeamHalfWth + by;
        k.UM->allXS_Up2D = true;
        k.UM->MarkStale(DesignResult::seamWaterOverlap);
    }
    static void ExpectInsideAtEverySection() {
        for (const CrossSection& xs : K().XG->axXS)
            EXPECT_LE(xs.rWatHalfWth, xs.rSeamHalfWth) << "station " << xs.iPoint;
    }
};

TEST_F(OverlapTest, CurrentCheckRecomputesAndChangesNothing) {
    Kayak& k = K();
    k.BV->iMaxWL_Wth = 900;  // would overlap
    k.UM->seamWaterOverlapUp2D = true;
    k.BV->PreventSeamWaterOverlap();
    EXPECT_EQ(k.BV->iMaxWL_Wth, 900);
    EXPECT_FALSE(k.UM->allXS_Up2D);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OverlapTest, NoOverlapOnePassThatOnlyUpdatesTheSections) {
    Kayak& k = K();
    k.UM->MarkStale(DesignResult::seamWaterOverlap);
    k.BV->PreventSeamWaterOverlap();
    EXPECT_EQ(k.BV->iMaxWL_Wth, 530);
    EXPECT_TRUE(k.UM->allXS_Up2D);
    EXPECT_TRUE(k.UM->seamWaterOverlapUp2D);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OverlapTest, NarrowsByTheDeepestOverlapRoundedUpPlusTenMillimetres) {
    struct Case {
        double overlap;
        int32_t narrowed;
    } cases[] = {{0.3, 11}, {2.0, 12}, {2.01, 13}};
    for (const Case& c : cases) {
        App::Get().Open();
        FakeCurrentOverlap(c.overlap);
        services.messages.clear();
        K().BV->PreventSeamWaterOverlap();
        EXPECT_EQ(K().BV->iMaxWL_Wth, 530 - c.narrowed) << c.overlap;
        EXPECT_TRUE(K().UM->seamWaterOverlapUp2D);
        EXPECT_TRUE(services.messages.empty()) << "a successful narrowing is a title note, not a box";
        EXPECT_EQ(K().BV->sCorrectionNote, "The maximum waterline width was narrowed from 530 mm to " +
                                               std::to_string(530 - c.narrowed) +
                                               " mm so that the waterline stays inside the seam line.");
    }
}

TEST_F(OverlapTest, WideWaterlinesEndInsideTheSeamLine) {
    struct Case {
        int32_t maxWL, locWL, wb, ws;
    } cases[] = {{700, 3000, 35, 50}, {580, 1500, 200, 200}, {560, 3200, 300, 40}, {1200, 4000, 50, 300}};
    for (const Case& c : cases) {
        App::Get().Open();
        Birdview& bv = *K().BV;
        bv.iMaxWL_Wth = c.maxWL;
        bv.iLocMaxWL_Wth = c.locWL;
        bv.iWb = c.wb;
        bv.iWs = c.ws;
        K().UM->ItemChanged(DesignItem::iMaxWL_Wth);
        bv.PreventSeamWaterOverlap();
        EXPECT_LT(bv.iMaxWL_Wth, c.maxWL);
        EXPECT_GT(bv.iMaxWL_Wth, 0);
        ExpectInsideAtEverySection();
    }
}

TEST_F(OverlapTest, KeelWiderThanTheSeamEndsWithAMessageAndAPositiveWidth) {
    // A minimum keel half-width of 100 mm at an entry where the seam is about 18 mm
    // half-width: no waterline width helps there. Formerly the passes never ended
    // and the width went negative.
    Kayak& k = K();
    k.BV->iMinKeelHalf = 100;
    k.RedundantUpdate();
    k.UM->ItemChanged(DesignItem::iMinKeelHalf);
    k.UM->MarkStale(DesignResult::seamWaterOverlap);
    k.BV->PreventSeamWaterOverlap();
    EXPECT_GE(k.BV->iMaxWL_Wth, 200);  // never below twice the keel half-width
    EXPECT_TRUE(k.UM->seamWaterOverlapUp2D);
    ASSERT_FALSE(services.messages.empty());
    EXPECT_NE(services.messages.back().find("could not be kept inside the seam line"), std::string::npos);
    // Where the seam is wide enough for the keel, the waterline is inside it.
    for (const CrossSection& xs : k.XG->axXS)
        if (xs.rSeamHalfWth >= 100) {
            EXPECT_LE(xs.rWatHalfWth, xs.rSeamHalfWth) << xs.iPoint;
        }
}

TEST_F(OverlapTest, WidthAlreadyAtItsNarrowestStopsAtOnce) {
    Kayak& k = K();
    k.BV->iMaxWL_Wth = 2;
    FakeCurrentOverlap(5.0);
    k.BV->PreventSeamWaterOverlap();
    EXPECT_EQ(k.BV->iMaxWL_Wth, 2);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].find("could not be kept inside the seam line"), std::string::npos);
}

}  // namespace
