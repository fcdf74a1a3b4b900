// The hull polygons: the record's own operations; on four whole designs the
// polygons' volume below the design waterline against the curve of areas'
// displacement and the waterline table's order and reach; the total volume's
// lazy computation, including the fault that it summed polygons left from an
// earlier design (possibly of another length); and the waterline table of a
// hand-made polygon.
#include "model/group/PolyKayak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "model/design/HullDesignCases.h"
#include "model/design/UpToDateManager.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/curves/Sideview.h"
#include "model/group/XsecGroup.h"
#include "support/FreshDesign.h"

namespace {

TEST(PolyKayakTest, NewRecordNilValuesAndANewTable) {
    PolyKayak p;
    EXPECT_EQ(p.PolyNum, 0);
    EXPECT_EQ(p.TotalVolumeCM3, 0);
    EXPECT_EQ(p.VolWaterlineCM3.uBound(), -1);
    p.PolyNum = 12;
    p.VolWaterlineCM3.myRedim(4);
    p.NilDisplacementValues();
    EXPECT_EQ(p.PolyNum, 12);
    EXPECT_EQ(p.TotalVolumeCM3, -1);
    EXPECT_EQ(p.TotalDisplacementKG, -1.0);
    EXPECT_EQ(p.VolWaterlineCM3.uBound(), -1);
    p.VolWaterlineCM3.myRedim(4);
    p.CreateVolWaterline();
    EXPECT_EQ(p.VolWaterlineCM3.uBound(), -1);
}

class HullPolygons : public FreshDesign {
protected:
    PolyKayak& P() { return *K().PolyOskra; }
    // The stability window's way: fresh polygons, every one built.
    void Build() {
        P().CalcPolyNum();
        P().CreateThePolys();
        P().PopulateThePolys();
    }
    double SumOfAreas() {
        double s = 0;
        for (int32_t i = 1; i <= P().PolyNum; ++i) s += P().axPoly[static_cast<size_t>(i)].Area;
        return s;
    }
    int32_t RowOfHeight(int32_t h) {
        const TwoIntArray& t = P().VolWaterlineCM3;
        for (int32_t r = 1; r <= t.uBound(); ++r) {
            if (t.get1(r) == h) return r;
        }
        return -1;
    }
};

TEST_F(HullPolygons, FiveMetreHullHasPolygonsForStations10To4990) {
    Build();
    EXPECT_EQ(P().PolyNum, 499);
    ASSERT_EQ(P().axPoly.size(), 500u);
    EXPECT_FALSE(P().axPoly[0].iFlat);  // the bow tip is never built
    for (int32_t i = 1; i <= 499; ++i) {
        ASSERT_TRUE(P().axPoly[static_cast<size_t>(i)].iFlat) << i;
        EXPECT_EQ(P().axPoly[static_cast<size_t>(i)].iPolyZ, i);
    }
    EXPECT_TRUE(K().UM->allXS_Up2D) << "the sections are brought up to date first";
    EXPECT_TRUE(services.messages.empty());
}

// Three ways to the same hull: the curve of areas integrated by 1 mm
// trapezoids (its displacement), its sections summed as 1 cm slices, and the
// polygons below the design waterline.
TEST_F(HullPolygons, VolumesAgreeWithTheCurveOfAreasOnFourDesigns) {
    for (const hull::DesignCase& c : hull::Designs()) {
        SCOPED_TRACE(c.name);
        App::Get().Open();
        hull::Shape(K(), c);
        K().XG->UpdateAllXS();
        const double displacement = K().CA->rDisplacement;  // cm^3
        ASSERT_GT(displacement, 10000);

        // 1 cm rectangles against 1 mm trapezoids of the same smooth curve, which
        // is 0 at both ends: they differ by a few thousandths of a percent. A
        // station dropped or counted twice amidships moves the sum by 0.2 % or more.
        double slices = 0;
        for (const CrossSection& xs : K().XG->axXS) slices += xs.rArea * 0.01;
        EXPECT_NEAR(slices / displacement, 1.0, 0.0005);

        Build();
        P().CalcTotalVolume();
        P().CalcDisplacementAtWaterlines();
        const TwoIntArray& t = P().VolWaterlineCM3;
        const int32_t water = RowOfHeight(0);
        ASSERT_GT(water, 0);
        // The points lie on each section's outline; the bottoms are mostly convex,
        // so their chords lie inside and the polygons hold a little less: 0.15 %
        // to 0.35 % on these hulls, the most on the flattest bottoms, where a
        // chord rising 5 mm from the keel is longest. More than the curve by over
        // 0.05 % would be a point off the outline or a slice counted twice.
        const double ratio = t.get2(water) / displacement;
        EXPECT_LT(ratio, 1.0005);
        EXPECT_GT(ratio, 0.99);

        // The volume below a waterline never falls as the waterline rises, and the
        // table's last waterline, just below the highest deck point, holds all but
        // the deck caps above it.
        for (int32_t r = 2; r <= t.uBound(); ++r) ASSERT_GE(t.get2(r), t.get2(r - 1)) << r;
        EXPECT_EQ(t.get1(1), -(((K().SV->iDft - 1) / 5) * 5));
        EXPECT_LE(t.get2(t.uBound()), P().TotalVolumeCM3);
        EXPECT_GE(t.get2(t.uBound()), 0.999 * P().TotalVolumeCM3);
        // Above every deck top the whole hull is below the waterline.
        K().SV->iHighestDeck += 200;
        P().VolWaterlineCM3.myRedim(-1);
        P().CalcDisplacementAtWaterlines();
        EXPECT_EQ(t.get2(t.uBound()), P().TotalVolumeCM3);

        // Per section: between two rows at most 5.5 mm apart (the first from the
        // keel) the outline stays inside the box of the two points, so it differs
        // from their chord by at most half that box on each side; over the bottom
        // that is 5.5 mm times the run of x from the keel to the waterline (each
        // stored x within 0.5 mm), plus the running area's cut (under 1 mm^2 for
        // each of the at most 40 rows).
        for (int32_t i = 1; i <= P().PolyNum; ++i) {
            const FourIntegerArray& f = *P().axPoly[static_cast<size_t>(i)].iFlat;
            const CrossSection& xs = K().XG->axXS[static_cast<size_t>(i)];
            double below = 0;
            double run = 0;
            for (int32_t r = 0; r <= f.uBound() && f.ai2[r] <= 0; ++r) {
                if (r > 0) run += std::abs(f.ai1[r] - f.ai1[r - 1]) + 1;
                if (f.ai2[r] == 0) {
                    below = f.ai4[r];
                    break;
                }
            }
            EXPECT_NEAR(below, xs.rArea, 5.5 * run + 40) << "station " << i;
        }
        EXPECT_TRUE(services.messages.empty()) << services.messages.front();
    }
}

TEST_F(HullPolygons, TotalVolumeIsTheRoundedSumAndItsWeight) {
    Build();
    const double sum = SumOfAreas();
    P().CalcTotalVolume();
    EXPECT_EQ(P().TotalVolumeCM3, static_cast<int32_t>(std::lround(sum)));
    EXPECT_DOUBLE_EQ(P().TotalDisplacementKG, sum * 0.001);
    EXPECT_TRUE(K().UM->totalVolumeUp2D);
    EXPECT_EQ(P().PolyNum, 499) << "polygons that existed stay";
}

TEST_F(HullPolygons, CurrentVolumeIsLeftAlone) {
    Build();
    P().CalcTotalVolume();
    const int32_t volume = P().TotalVolumeCM3;
    P().axPoly[200].Area += 1000;
    P().CalcTotalVolume();
    EXPECT_EQ(P().TotalVolumeCM3, volume);
}

// The fault: with polygons left from an earlier computation, an out-of-date
// volume was their sum, whatever the design had become since.
TEST_F(HullPolygons, OutOfDateVolumeRebuildsPolygonsLeftFromAnotherLength) {
    Build();
    P().CalcTotalVolume();
    P().CalcDisplacementAtWaterlines();
    ASSERT_GT(P().VolWaterlineCM3.uBound(), 0);
    const int32_t fiveMetres = P().TotalVolumeCM3;

    // A shorter hull: the length and its copies, reported as a length change does.
    K().iLen = 4000;
    K().iLeave = 3950;
    K().LocationConsistant();
    K().UM->ItemChanged(DesignItem::iLen);
    K().UM->MarkStale(DesignResult::totalVolume);
    P().CalcTotalVolume();
    EXPECT_EQ(P().PolyNum, 399);
    EXPECT_EQ(P().axPoly.size(), 400u);
    EXPECT_LT(P().TotalVolumeCM3, fiveMetres);
    EXPECT_EQ(P().VolWaterlineCM3.uBound(), -1) << "the table of the old polygons goes with them";

    // The same as temporary polygons of the new design give.
    const int32_t rebuilt = P().TotalVolumeCM3;
    P().DestroyThePolys();
    K().UM->MarkStale(DesignResult::totalVolume);
    P().CalcTotalVolume();
    EXPECT_EQ(P().TotalVolumeCM3, rebuilt);
}

TEST_F(HullPolygons, WithoutPolygonsTheVolumeComesFromTemporaryOnes) {
    for (const int32_t start : {0, -1}) {
        SCOPED_TRACE(start);
        K().UM->MarkStale(DesignResult::totalVolume);
        P().PolyNum = start;
        P().CalcTotalVolume();
        EXPECT_EQ(P().PolyNum, -1);
        EXPECT_TRUE(P().axPoly.empty());
        EXPECT_EQ(P().VolWaterlineCM3.uBound(), -1);
        EXPECT_TRUE(K().UM->totalVolumeUp2D);
        EXPECT_GT(P().TotalVolumeCM3, 500000);
        EXPECT_NEAR(P().TotalDisplacementKG, P().TotalVolumeCM3 * 0.001, 0.0005);
    }
}

TEST_F(HullPolygons, WaterlineTableWithoutPolygonsIsAnError) {
    for (const int32_t n : {0, -1}) {
        services.messages.clear();
        P().PolyNum = n;
        P().CalcDisplacementAtWaterlines();
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0], "Error: CalcDisplacementAtWaterlines expects polygons to exist");
        EXPECT_EQ(P().VolWaterlineCM3.uBound(), -1);
    }
}

TEST_F(HullPolygons, TableRowsFromTheDraftAndTheHighestDeck) {
    struct Case {
        int32_t draft, highest, bottom, top, count;
    };
    Build();
    for (const Case c : {Case{150, 400, -145, 395, 109}, Case{151, 400, -150, 395, 110},
                         Case{150, 401, -145, 400, 110}}) {
        SCOPED_TRACE(c.draft);
        K().SV->iDft = c.draft;
        K().SV->iHighestDeck = c.highest;
        P().VolWaterlineCM3.myRedim(-1);
        P().CalcDisplacementAtWaterlines();
        const TwoIntArray& t = P().VolWaterlineCM3;
        ASSERT_EQ(t.uBound(), c.count);
        EXPECT_EQ(t.get1(0), 0);
        EXPECT_EQ(t.get2(0), 0);
        for (int32_t r = 1; r <= t.uBound(); ++r) EXPECT_EQ(t.get1(r), c.bottom + 5 * (r - 1));
        EXPECT_EQ(t.get1(t.uBound()), c.top);
    }
}

TEST_F(HullPolygons, FilledTableStandsUntilEmptied) {
    Build();
    P().CalcDisplacementAtWaterlines();
    const int32_t rows = P().VolWaterlineCM3.uBound();
    P().VolWaterlineCM3.set2(rows, 7);
    P().CalcDisplacementAtWaterlines();
    EXPECT_EQ(P().VolWaterlineCM3.get2(rows), 7);
    // Emptied with the totals, it is computed again from the polygons present.
    P().NilDisplacementValues();
    EXPECT_EQ(P().PolyNum, 499);
    P().CalcDisplacementAtWaterlines();
    EXPECT_EQ(P().VolWaterlineCM3.uBound(), rows);
    EXPECT_GT(P().VolWaterlineCM3.get2(rows), 7);
}

// One hand-made slice: keel at -20, rows every 5 mm to a deck top at 5, running
// areas 0, 100, 300, 600, 1000, 1500 (and the deck-top row repeating 1500).
class OneSlice : public HullPolygons {
protected:
    void Make(bool withMinus5, bool flatKeel) {
        P().PolyNum = 1;
        P().axPoly.clear();
        P().axPoly.resize(2);
        auto f = std::make_unique<FourIntegerArray>();
        f->append(0, -20, 20, 0);
        if (flatKeel) f->append(8, -20, 22, 0);
        f->append(20, -15, 25, 100);
        f->append(30, -10, 32, 300);
        if (withMinus5) f->append(35, -5, 35, 600);
        f->append(40, 0, 40, withMinus5 ? 1000 : 700);
        f->append(40, 5, 40, 1500);
        f->append(0, 5, 5, 1500);
        P().axPoly[1].iFlat = std::move(f);
        // Waterlines -25 .. 15.
        K().SV->iDft = 30;
        K().SV->iHighestDeck = 20;
        P().VolWaterlineCM3.myRedim(-1);
        P().CalcDisplacementAtWaterlines();
    }
    std::vector<int32_t> Volumes() {
        std::vector<int32_t> v;
        for (int32_t r = 1; r <= P().VolWaterlineCM3.uBound(); ++r) v.push_back(P().VolWaterlineCM3.get2(r));
        return v;
    }
};

TEST_F(OneSlice, BelowTheKeelNothingAtItZeroAboveTheDeckAll) {
    // -25 below the keel, -20 at it, then the rows' areas in cm^2, then the whole
    // section above the deck top.
    Make(true, false);
    EXPECT_EQ(Volumes(), (std::vector<int32_t>{0, 0, 1, 3, 6, 10, 15, 15, 15}));
    Make(true, true);
    EXPECT_EQ(Volumes(), (std::vector<int32_t>{0, 0, 1, 3, 6, 10, 15, 15, 15}));
}

TEST_F(OneSlice, HeightLeftOutOfAPolygonIsBridged) {
    // No row at -5: the area rises linearly from 300 at -10 to 700 at 0.
    Make(false, false);
    EXPECT_EQ(Volumes(), (std::vector<int32_t>{0, 0, 1, 3, 5, 7, 15, 15, 15}));
}

TEST_F(OneSlice, PolygonNeverBuiltIsAnError) {
    P().PolyNum = 1;
    P().axPoly.clear();
    P().axPoly.resize(2);
    EXPECT_THROW(P().CalcDisplacementAtWaterlines(), std::logic_error);
}

TEST_F(HullPolygons, DestroyLeavesNothing) {
    Build();
    P().CalcDisplacementAtWaterlines();
    P().DestroyThePolys();
    EXPECT_EQ(P().PolyNum, -1);
    EXPECT_TRUE(P().axPoly.empty());
    EXPECT_EQ(P().VolWaterlineCM3.uBound(), -1);
}

}  // namespace
