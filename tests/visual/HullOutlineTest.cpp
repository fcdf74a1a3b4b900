// Half outlines sampled every 10 mm of height, and the station-to-model mapping.
#include "visual/HullOutline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/arrays/TwoSingleArray.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "app/App.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "support/FreshDesign.h"
#include "visual/PolarKayak.h"

namespace {

// The side and deck shapes answer from the current design's curves.
class OutlineSampling : public FreshDesign {};

CrossSection Section(double draft, double keelHalf, double seamHt, double seamHalf, double deckHt) {
    CrossSection xs(*App::Get().Oskra, 2500);
    xs.rDraft = draft;
    xs.rMinHalfKeel = keelHalf;
    xs.rSeamHt = seamHt;
    xs.rSeamHalfWth = seamHalf;
    xs.rDeckHt = deckHt;
    return xs;
}

struct Sampled {
    int32_t rows, water, seam;
    float firstSide;  // height of the first side level (row after keel / keel corner)
};

Sampled Sample(const CrossSection& xs) {
    TwoSingleArray out;
    int32_t w = 99, s = 99;
    HullOutline::CreatePoly(xs, out, w, s);
    const int32_t firstSideRow = xs.rMinHalfKeel > 0 ? 2 : 1;
    return {out.numElement(), w, s, out.get2(firstSideRow)};
}

TEST_F(OutlineSampling, WorkedExample) {
    const CrossSection xs = Section(137.4, 0, 152, 260, 301);
    TwoSingleArray out;
    int32_t w = 0, s = 0;
    HullOutline::CreatePoly(xs, out, w, s);
    ASSERT_EQ(out.numElement(), 47);
    EXPECT_EQ(w, 14);
    EXPECT_EQ(s, 30);
    EXPECT_FLOAT_EQ(out.get2(0), -137.4f);
    EXPECT_EQ(out.get1(0), 0.0f);
    for (int32_t r = 1; r <= 29; ++r) EXPECT_EQ(out.get2(r), -140 + 10 * r) << r;
    EXPECT_EQ(out.get1(30), 260.0f);
    EXPECT_EQ(out.get2(30), 152.0f);
    for (int32_t r = 31; r <= 45; ++r) EXPECT_EQ(out.get2(r), 160 + 10 * (r - 31)) << r;
    EXPECT_EQ(out.get1(46), 0.0f);
    EXPECT_EQ(out.get2(46), 301.0f);
}

TEST_F(OutlineSampling, LevelEdgeCases) {
    const struct {
        const char* name;
        CrossSection xs;
        int32_t water;
        float firstSide;
    } cases[] = {
        {"zero draft", Section(0, 0, 152, 260, 301), -1, 10},
        {"draft under half a mm", Section(0.4, 0, 152, 260, 301), -1, 10},
        {"draft a multiple of 10", Section(140, 0, 152, 260, 301), 14, -130},
        {"keel above the waterline", Section(-23.0, 0, 152, 260, 301), -1, 30},
        {"flat keel", Section(137.4, 40, 152, 260, 301), 15, -130},
    };
    for (const auto& c : cases) {
        const Sampled s = Sample(c.xs);
        EXPECT_EQ(s.water, c.water) << c.name;
        EXPECT_EQ(s.firstSide, c.firstSide) << c.name;
    }
}

TEST_F(OutlineSampling, SeamAndDeckOnMultiplesOfTen) {
    TwoSingleArray out;
    int32_t w = 0, s = 0;
    HullOutline::CreatePoly(Section(140, 0, 150, 260, 300), out, w, s);
    EXPECT_EQ(out.get2(s - 1), 140.0f);  // the side stops below the seam
    EXPECT_EQ(out.get2(s + 1), 160.0f);  // the deck starts above it
    const int32_t u = out.uBound();
    EXPECT_EQ(out.get2(u - 1), 300.0f);  // level 300 sampled ...
    EXPECT_EQ(out.get2(u), 300.0f);      // ... and the peak at the same height
    EXPECT_EQ(out.get1(u), 0.0f);
}

TEST_F(OutlineSampling, SeamAndDeckBelowTheirFirstLevels) {
    TwoSingleArray out;
    int32_t w = 0, s = 0;
    HullOutline::CreatePoly(Section(5, 0, 3, 200, 8), out, w, s);
    // Keel, the level 0 (below the seam at 3), seam, then the peak: the first deck
    // level 10 lies above the deck at 8.
    ASSERT_EQ(out.numElement(), 4);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(out.get2(3), 8.0f);
}

class OutlineSamplingDesign : public FreshDesign {};

TEST_F(OutlineSamplingDesign, LengthInWholeCentimetresAndOutlinesOnStationsOneToLast) {
    Kayak& k = K();
    EXPECT_EQ(HullOutline::LengthCM(k), 500);
    k.UM->MarkStale(DesignResult::allXS);
    k.XG->UpdateAllXS();
    PolarKayak model(500, 0, k);
    TwoSingleArray scratch;
    HullOutline::BuildAll(k, model, scratch);
    EXPECT_FALSE(model.axPolar[0].HasOutline());
    for (int32_t i = 1; i <= 499; ++i) ASSERT_TRUE(model.axPolar[static_cast<size_t>(i)].HasOutline()) << i;
    // Model index 1 is station 499, 1 cm from the stern; index 499 is 1 cm from the bow.
    EXPECT_EQ(model.axPolar[499].zDistance, 4990);
    EXPECT_EQ(HullOutline::TranslatePositionToPolarPosition(500, 499), 1);
    EXPECT_TRUE(services.messages.empty());
    k.iLen = 4999;
    EXPECT_EQ(HullOutline::LengthCM(k), 499);
}

}  // namespace
