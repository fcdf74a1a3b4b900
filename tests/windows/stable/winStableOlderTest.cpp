// The window's older builder and cut of a heeled section, which nothing calls:
// the message first, a section without a polygon (the station the window
// opens at) leaving the outline and its extremes as they were, an outline
// built at a heel, and its cut against the sweep's with the red outline of
// every thirtieth section on the heel picture.
#include <gtest/gtest.h>

#include <QImage>
#include <utility>
#include <vector>

#include "analysis/HeelSection.h"
#include "controls/IsotropicCanvas.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "windows/stable/StableFixture.h"

namespace {

class StableOlder : public StableFixture {};

std::vector<std::pair<float, float>> Rows(const TwoSingleArray& a) {
    std::vector<std::pair<float, float>> r;
    for (int32_t i = 0; i <= a.uBound(); ++i) r.emplace_back(a.get1(i), a.get2(i));
    return r;
}

constexpr const char* kNotUsed = "CreateTiltPoly_ is not being used";

TEST_F(StableOlder, ASectionWithoutPolygonKeepsTheOutlineAndBothIndexes) {
    winStable& w = OpenReady();
    ASSERT_EQ(w.sweep.tiltPolyPosCM, 0) << "the window opens at the bow tip, which has no polygon";
    w.sweep.tiltPoly.append(1, 2);
    w.sweep.highestVertexIndex = 7;
    w.sweep.lowestVertexIndex = 8;
    for (const int32_t s : {0, K().PolyOskra->PolyNum + 1}) {
        services.messages.clear();
        w.sweep.tiltPolyPosCM = s;
        w.CreateTiltPoly_();
        ASSERT_EQ(services.messages.size(), 1u) << s;
        EXPECT_EQ(services.messages[0], kNotUsed);
        EXPECT_EQ(Rows(w.sweep.tiltPoly), (std::vector<std::pair<float, float>>{{1, 2}})) << s;
        EXPECT_EQ(w.sweep.highestVertexIndex, 7) << s;
        EXPECT_EQ(w.sweep.lowestVertexIndex, 8) << s;
    }
}

TEST_F(StableOlder, AnOutlineBuiltAtAHeelIsCutAsTheSweepCutsItAndEveryThirtiethIsDrawnInRed) {
    winStable& w = OpenReady();
    const PolyKayak& polys = *K().PolyOskra;
    const int32_t drawn = polys.PolyNum / 60 * 30;  // near the middle, a thirtieth section
    ASSERT_GE(drawn, 30);
    // An empty outline (as the window opens) cuts to zeros and draws nothing.
    double area = -1, cx = -1, cy = -1;
    w.sweep.tiltPolyPosCM = drawn;
    const QImage before = w.cnTilt->Picture().copy();
    w.AreaCentroidTiltPoly_(area, cx, cy);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(cx, 0.0);
    EXPECT_EQ(cy, 0.0);
    EXPECT_EQ(w.cnTilt->Picture(), before);

    for (const int32_t s : {drawn, drawn + 1}) {
        services.messages.clear();
        w.sweep.tiltPolyPosCM = s;
        w.sweep.allTiltAngle = 25;
        w.sweep.tiltWaterline = w.allWaterline;
        w.CreateTiltPoly_();
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0], kNotUsed);
        const FourIntegerArray& flat = *polys.axPoly[static_cast<size_t>(s)].iFlat;
        TwoSingleArray ring;
        int32_t hi = 0, lo = 0;
        HeelSection::CreateTiltPolygon(flat, HeelSection::Turn(25), ring, true, K().SV->iDft, K().SV->iHighestDeck,
                                       hi, lo);
        EXPECT_EQ(Rows(w.sweep.tiltPoly), Rows(ring)) << s;
        EXPECT_EQ(w.sweep.highestVertexIndex, hi) << "heeled to port, the top lies on the stored half";

        const HeelSection::Cut newer = HeelSection::AreaCentroidTiltPoly(ring, hi, lo, w.allWaterline);
        ASSERT_TRUE(newer.crossed());
        const std::vector<float> tables{w.sweep.tkCentroidArea.get3(s), w.sweep.tkDownUpWL.get1(s)};
        const QImage picture = w.cnTilt->Picture().copy();
        w.AreaCentroidTiltPoly_(area, cx, cy);
        EXPECT_EQ(area, newer.area) << s;
        EXPECT_EQ(cx, newer.cx) << s;
        EXPECT_EQ(cy, newer.cy) << s;
        EXPECT_GT(area, 0.0);
        EXPECT_EQ((std::vector<float>{w.sweep.tkCentroidArea.get3(s), w.sweep.tkDownUpWL.get1(s)}), tables)
            << "the per-section tables are the sweep's";

        const QImage& now = w.cnTilt->Picture();
        int32_t changed = 0, red = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != picture.pixel(x, y)) {
                    ++changed;
                    red += now.pixel(x, y) == qRgb(255, 0, 0);
                }
        if (s % 30 == 0) {
            EXPECT_GT(changed, 50) << "the submerged outline is drawn";
            EXPECT_EQ(red, changed) << "in red alone";
        } else {
            EXPECT_EQ(changed, 0) << s;
        }
    }
}

}  // namespace
