// The section group as far as the sections need it: its defaults, the rebuilt
// stations, and the lazy recomputation of all sections, after which no section
// is left with the -1 markers (once added into the wetted surface).
#include <gtest/gtest.h>

#include <cmath>

#include "app/App.h"
#include "app/UpToDateManager.h"
#include "model/CurveArea.h"
#include "model/Kayak.h"
#include "model/XsecGroup.h"
#include "platform/RecordingServices.h"

namespace {

// Opens a new design for each test. The recorder is a member and so exists before SetUp runs; K()
// and G() are valid only once the design is open.
class SectionGroup : public ::testing::Test {
protected:
    void SetUp() override { App::Get().Open(); }
    Kayak& K() { return *App::Get().Oskra; }
    XsecGroup& G() { return *K().XG; }
    platform::RecordingServices svc;
};

TEST_F(SectionGroup, Defaults) {
    const XsecGroup g;
    // An exact comparison with a rounded quarter turn: a default with more digits of pi/2 would
    // fail here.
    EXPECT_EQ(g.rMaxKeelAng, 1.5707963267948);
    EXPECT_EQ(g.rMaxWatAng, 1.5707963267948);
    EXPECT_EQ(g.iAreaTooSmallForAng, 1500);
    EXPECT_EQ(g.iSideConstraint, 0);
    EXPECT_EQ(g.iAddAngSide, 0);
    EXPECT_EQ(g.iLenCM, 500);
    EXPECT_EQ(g.iSideType, 2);
    EXPECT_EQ(g.iDeckType, 0);
    EXPECT_EQ(g.iFairStraightSide, 100);
    EXPECT_EQ(g.iFairArchDeck, 100);
    EXPECT_EQ(g.iPeak, 0);
    EXPECT_EQ(g.iSideSeamCp, 5);
    EXPECT_EQ(g.iSideWatCp, 5);
    EXPECT_EQ(g.iDeckPeakCp, 5);
    EXPECT_EQ(g.iDeckSeamCp, 5);
    ASSERT_EQ(g.axXS.size(), 501u);
    for (size_t i = 0; i < g.axXS.size(); ++i) EXPECT_EQ(g.axXS[i].iPoint, static_cast<int32_t>(10 * i));
}

TEST_F(SectionGroup, RedimMakesEveryStationBlank) {
    K().UM->allXS_Up2D = false;
    G().UpdateAllXS();
    // Shows that the stations hold computed values first; otherwise the zeros expected after the
    // rebuild would prove nothing.
    ASSERT_GT(G().axXS[250].rArea, 0);
    K().UM->dimXG_Up2D = false;
    // 320 cm give 321 stations, counting both ends.
    G().iLenCM = 320;
    G().myRedim();
    EXPECT_TRUE(K().UM->dimXG_Up2D);
    ASSERT_EQ(G().axXS.size(), 321u);
    for (size_t i = 0; i < G().axXS.size(); ++i) {
        EXPECT_EQ(G().axXS[i].iPoint, static_cast<int32_t>(10 * i));
        EXPECT_EQ(G().axXS[i].rArea, 0);
        EXPECT_EQ(G().axXS[i].iTypeBottom, 0);
    }
}

TEST_F(SectionGroup, UpdateAllComputesEveryStationOnceAndOnlyWhenStale) {
    K().UM->allXS_Up2D = false;
    G().UpdateAllXS();
    EXPECT_TRUE(K().UM->allXS_Up2D);
    for (const CrossSection& xs : G().axXS) {
        SCOPED_TRACE(xs.iPoint);
        // Exact equality, because the section has to take over the curve's area unchanged.
        EXPECT_EQ(xs.rArea, K().CA->rAreaAtPoint(xs.iPoint));
        EXPECT_GE(xs.rWetSurOneSec, 0);
        EXPECT_TRUE(std::isfinite(xs.rActualWatAng));
        EXPECT_GE(xs.rActualWatAng, 0);
        EXPECT_LE(xs.rActualWatAng, 1.570796326794897);
        EXPECT_FALSE(xs.fBuildFailed);
    }
    // Current: nothing is touched.
    G().axXS[100].rWetSurOneSec = 1234.5;
    G().UpdateAllXS();
    EXPECT_EQ(G().axXS[100].rWetSurOneSec, 1234.5);
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(SectionGroup, StaleDimensionIsRebuiltBeforeTheSweep) {
    // Only the group is shortened, the hull stays as it was. The last station, 400, lies at 4000
    // mm and takes the curve's area there, which shows that the sweep ran over the rebuilt
    // stations and not the old 501.
    G().iLenCM = 400;
    K().UM->dimXG_Up2D = false;
    K().UM->allXS_Up2D = false;
    G().UpdateAllXS();
    EXPECT_EQ(G().axXS.size(), 401u);
    EXPECT_TRUE(K().UM->dimXG_Up2D);
    EXPECT_TRUE(K().UM->allXS_Up2D);
    EXPECT_EQ(G().axXS[400].rArea, K().CA->rAreaAtPoint(4000));
}

}  // namespace
