// The section group: its defaults, the rebuilt stations, the lazy
// recomputation of all sections (after which no section is left with the -1
// markers, once added into the wetted surface), the end-zone waterline angles
// (including the fault that hulls of one or two stations read stations that do
// not exist), the extra section, the wetted-surface totals and the shape names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "model/design/UpToDateManager.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/design/HullDesignCases.h"
#include "platform/RecordingServices.h"
#include "support/FreshDesign.h"

namespace {

class SectionGroup : public FreshDesign {
protected:
    static Kayak& K() { return *App::Get().Oskra; }
    XsecGroup& G() { return *K().XG; }
    platform::RecordingServices svc;
};

TEST_F(SectionGroup, Defaults) {
    const XsecGroup g;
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
    EXPECT_EQ(g.iPointXS, -99999);
    EXPECT_EQ(g.SpecificXS.iPoint, 0);
    EXPECT_EQ(g.SpecificXS.rArea, 0);
    ASSERT_EQ(g.axXS.size(), 501u);
    for (size_t i = 0; i < g.axXS.size(); ++i) EXPECT_EQ(g.axXS[i].iPoint, static_cast<int32_t>(10 * i));
}

TEST_F(SectionGroup, RedimMakesEveryStationBlank) {
    K().UM->MarkStale(DesignResult::allXS);
    G().UpdateAllXS();
    ASSERT_GT(G().axXS[250].rArea, 0);
    K().UM->MarkStale(DesignResult::dimXG);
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
    K().UM->MarkStale(DesignResult::allXS);
    G().UpdateAllXS();
    EXPECT_TRUE(K().UM->allXS_Up2D);
    for (const CrossSection& xs : G().axXS) {
        SCOPED_TRACE(xs.iPoint);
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
    G().iLenCM = 400;
    K().UM->MarkStale(DesignResult::dimXG);
    K().UM->MarkStale(DesignResult::allXS);
    G().UpdateAllXS();
    EXPECT_EQ(G().axXS.size(), 401u);
    EXPECT_TRUE(K().UM->dimXG_Up2D);
    EXPECT_TRUE(K().UM->allXS_Up2D);
    EXPECT_EQ(G().axXS[400].rArea, K().CA->rAreaAtPoint(4000));
}

// ---- End-zone waterline angles ----

constexpr double k85 = 1.48352986419518;

class EndAngles : public FreshDesign {
protected:
    XsecGroup& G() { return *K().XG; }
    // Stations 0..last with the given areas (the rest 0) and distinct own angles.
    void Stations(int32_t last, const std::vector<double>& areas) {
        G().iLenCM = last;
        G().axXS.assign(static_cast<size_t>(last) + 1, CrossSection{});
        for (CrossSection& xs : G().axXS) xs.SetOwner(&K());
        for (int32_t i = 0; i <= last; ++i) {
            CrossSection& xs = G().axXS[static_cast<size_t>(i)];
            xs.iPoint = 10 * i;
            xs.rArea = i < static_cast<int32_t>(areas.size()) ? areas[static_cast<size_t>(i)] : 0;
            xs.rActualWatAng = Own(i);
        }
    }
    static double Own(int32_t i) { return 0.3 + 0.01 * i; }
    double Angle(int32_t i) { return G().axXS[static_cast<size_t>(i)].rActualWatAng; }
    // The straight line through 85 degrees at station `from` and the anchor's
    // own angle at station `anchor`.
    static double Line(int32_t from, int32_t anchor, int32_t j) {
        return k85 + (Own(anchor) - k85) * double(j - from) / double(anchor - from);
    }
};

TEST_F(EndAngles, BlendsRunFromStationOneAndTheLastButOneToTheFirstLargeStation) {
    // 21 stations; 2000 mm^2 from station 5 to 15; 1500 (the threshold) counts as small.
    std::vector<double> areas(21, 1000);
    for (int32_t i = 5; i <= 15; ++i) areas[static_cast<size_t>(i)] = 2000;
    areas[4] = 1500;
    Stations(20, areas);
    G().SetEndWaterAngles();
    for (int32_t j = 0; j <= 20; ++j) {
        SCOPED_TRACE(j);
        if (j >= 2 && j <= 4) {
            EXPECT_NEAR(Angle(j), Line(1, 5, j), 1e-12);  // 1/4, 2/4, 3/4 of the way
        } else if (j >= 16 && j <= 18) {
            EXPECT_NEAR(Angle(j), Line(19, 15, j), 1e-12);
        } else {
            EXPECT_EQ(Angle(j), Own(j));
        }
    }
}

TEST_F(EndAngles, WithoutALargeStationBothBlendsMeetAndTheSternWinsTheMiddle) {
    Stations(20, {});
    G().SetEndWaterAngles();
    for (int32_t j = 2; j <= 9; ++j) EXPECT_NEAR(Angle(j), Line(1, 11, j), 1e-12) << j;
    // The stern pass comes second: its anchor, station 9, already holds the bow
    // blend's angle.
    const double anchor = Line(1, 11, 9);
    for (int32_t j = 10; j <= 18; ++j) EXPECT_NEAR(Angle(j), k85 + (anchor - k85) * (19 - j) / 10.0, 1e-12) << j;
    for (const int32_t j : {0, 1, 19, 20}) EXPECT_EQ(Angle(j), Own(j)) << j;
}

TEST_F(EndAngles, AnchorNextToTheEndChangesNothing) {
    std::vector<double> areas(21, 5000);
    Stations(20, areas);
    G().SetEndWaterAngles();
    areas[1] = 0;
    areas[19] = 0;
    Stations(20, areas);  // anchors at 2 and 18
    G().SetEndWaterAngles();
    for (int32_t j = 0; j <= 20; ++j) EXPECT_EQ(Angle(j), Own(j)) << j;
}

// The fault: with one station the bow search read station 1, and with two the
// stern search read station -1.
TEST_F(EndAngles, HullsOfOneTwoOrThreeStationsAreLeftAsTheyAre) {
    for (const int32_t last : {0, 1, 2}) {
        SCOPED_TRACE(last);
        Stations(last, {});
        EXPECT_NO_THROW(G().SetEndWaterAngles());
        for (int32_t j = 0; j <= last; ++j) EXPECT_EQ(Angle(j), Own(j));
    }
    // Through the whole sweep as well.
    for (const int32_t last : {0, 1}) {
        G().iLenCM = last;
        K().UM->MarkStale(DesignResult::dimXG);
        K().UM->MarkStale(DesignResult::allXS);
        EXPECT_NO_THROW(G().UpdateAllXS());
        EXPECT_EQ(G().axXS.size(), static_cast<size_t>(last) + 1);
        EXPECT_TRUE(K().UM->allXS_Up2D);
    }
}

TEST_F(EndAngles, SweepBlendsOnlyTheEndZonesOfEachDesign) {
    for (const hull::DesignCase& c : hull::Designs()) {
        SCOPED_TRACE(c.name);
        App::Get().Open();
        hull::Shape(K(), c);
        G().UpdateAllXS();
        const int32_t last = G().iLenCM;
        int32_t bow = 1;
        while (!(G().axXS[static_cast<size_t>(bow)].rArea > G().iAreaTooSmallForAng) && bow <= last / 2) ++bow;
        int32_t stern = last - 1;
        while (!(G().axXS[static_cast<size_t>(stern)].rArea > G().iAreaTooSmallForAng) && stern >= last / 2) --stern;
        ASSERT_GT(bow, 2);
        ASSERT_LT(stern, last - 2);
        for (int32_t j = 0; j <= last; ++j) {
            CrossSection own(K(), 10 * j);
            own.UpdateProperties();
            const double a = G().axXS[static_cast<size_t>(j)].rActualWatAng;
            if (j > 1 && j < bow) {
                const double anchor = G().axXS[static_cast<size_t>(bow)].rActualWatAng;
                EXPECT_NEAR(a, k85 + (anchor - k85) * (j - 1) / (bow - 1), 1e-12) << j;
            } else if (j > stern && j < last - 1) {
                const double anchor = G().axXS[static_cast<size_t>(stern)].rActualWatAng;
                EXPECT_NEAR(a, k85 + (anchor - k85) * (last - 1 - j) / (last - 1 - stern), 1e-12) << j;
            } else {
                EXPECT_EQ(a, own.rActualWatAng) << j;
            }
            // Only the angle is blended: the girth is the section's own.
            EXPECT_EQ(G().axXS[static_cast<size_t>(j)].rWetSurOneSec, own.rWetSurOneSec) << j;
        }
        EXPECT_TRUE(services.messages.empty());
    }
}

// ---- The extra section ----

class ExtraSection : public EndAngles {
protected:
    void SetUp() override {
        EndAngles::SetUp();
        K().UM->MarkStale(DesignResult::allXS);
        G().UpdateAllXS();
    }
    // The section at p as its own computation leaves it.
    static CrossSection Own(int32_t p) {
        CrossSection xs(K(), p);
        xs.UpdateProperties();
        return xs;
    }
    void At(int32_t p) {
        G().iPointXS = p;
        K().UM->MarkStale(DesignResult::specificXS);
        G().UpdateSpecificXS();
    }
    int32_t FirstLargeFromBow() {
        int32_t k = 1;
        while (!(G().axXS[static_cast<size_t>(k)].rArea > G().iAreaTooSmallForAng) && k <= G().iLenCM / 2) ++k;
        return k;
    }
    int32_t FirstLargeFromStern() {
        int32_t k = G().iLenCM - 1;
        while (!(G().axXS[static_cast<size_t>(k)].rArea > G().iAreaTooSmallForAng) && k >= G().iLenCM / 2) --k;
        return k;
    }
};

TEST_F(ExtraSection, NoneMeansNothingChangesAndTheFlagStaysClear) {
    G().iPointXS = XsecGroup::kNoExtraSection;
    K().UM->MarkStale(DesignResult::specificXS);
    G().UpdateSpecificXS();
    EXPECT_FALSE(K().UM->specificXS_Up2D);
    EXPECT_EQ(G().SpecificXS.iPoint, 0);
    EXPECT_EQ(G().SpecificXS.rArea, 0);
}

TEST_F(ExtraSection, CurrentFlagLeavesItEvenWhenMoved) {
    At(2345);
    const double area = G().SpecificXS.rArea;
    G().iPointXS = 1111;
    G().UpdateSpecificXS();
    EXPECT_EQ(G().SpecificXS.iPoint, 2345);
    EXPECT_EQ(G().SpecificXS.rArea, area);
}

TEST_F(ExtraSection, LargeSectionKeepsItsOwnAngle) {
    At(2345);
    EXPECT_TRUE(K().UM->specificXS_Up2D);
    const CrossSection own = Own(2345);
    EXPECT_EQ(G().SpecificXS.rArea, own.rArea);
    EXPECT_EQ(G().SpecificXS.rActualWatAng, own.rActualWatAng);
    EXPECT_EQ(G().SpecificXS.rWetSurOneSec, own.rWetSurOneSec);
}

TEST_F(ExtraSection, BowBlendRunsInMillimetresFromTheTip) {
    const int32_t k = FirstLargeFromBow();
    const int32_t p = (k - 1) * 10 - 3;
    ASSERT_LT(Own(p).rArea, G().iAreaTooSmallForAng);
    At(p);
    const double anchor = G().axXS[static_cast<size_t>(k)].rActualWatAng;
    EXPECT_NEAR(G().SpecificXS.rActualWatAng, k85 + (anchor - k85) * p / (10.0 * k), 1e-12);
}

TEST_F(ExtraSection, SternBlendUsesTheStationsSternAnchor) {
    const int32_t k = FirstLargeFromStern();
    const int32_t p = (k + 1) * 10 + 3;
    const int32_t len = K().iLen;
    ASSERT_LT(Own(p).rArea, G().iAreaTooSmallForAng);
    At(p);
    const double anchor = G().axXS[static_cast<size_t>(k)].rActualWatAng;
    EXPECT_NEAR(G().SpecificXS.rActualWatAng, k85 + (anchor - k85) * (len - p) / double(len - 10 * k), 1e-12);
}

TEST_F(ExtraSection, AreaEqualToTheThresholdIsNotBlended) {
    // Ahead of the water entry the area is 0: with a threshold of 0 it is not
    // below it, with 1 it is.
    const int32_t p = K().iEnter / 2;
    G().iAreaTooSmallForAng = 0;
    K().UM->MarkStale(DesignResult::allXS);
    At(p);
    EXPECT_EQ(G().SpecificXS.rActualWatAng, Own(p).rActualWatAng);
    G().iAreaTooSmallForAng = 1;
    K().UM->MarkStale(DesignResult::allXS);
    At(p);
    const int32_t k = FirstLargeFromBow();
    const double anchor = G().axXS[static_cast<size_t>(k)].rActualWatAng;
    EXPECT_NEAR(G().SpecificXS.rActualWatAng, k85 + (anchor - k85) * p / (10.0 * k), 1e-12);
}

TEST_F(ExtraSection, HullOfOneStationKeepsItsOwnAngle) {
    G().iLenCM = 0;
    K().UM->MarkStale(DesignResult::dimXG);
    K().UM->MarkStale(DesignResult::allXS);
    EXPECT_NO_THROW(At(50));
    EXPECT_TRUE(K().UM->specificXS_Up2D);
    EXPECT_EQ(G().SpecificXS.rActualWatAng, Own(50).rActualWatAng);
}

// ---- Wetted-surface totals and shape names ----

class WettedTotals : public EndAngles {
protected:
    // Stations of given areas (mm^2) and girths (mm).
    void Set(const std::vector<double>& areas, const std::vector<double>& girths) {
        Stations(static_cast<int32_t>(areas.size()) - 1, areas);
        for (size_t i = 0; i < girths.size(); ++i) G().axXS[i].rWetSurOneSec = girths[i];
    }
};

constexpr double kPi = 3.141592653589793;

TEST_F(WettedTotals, HandWorkedStrips) {
    // A half circle of radius 10 mm holds 50 pi mm^2, of 100 mm 5000 pi; its
    // girth is pi times the radius: 31.4159... mm and 314.159... mm.
    const double r10 = 50 * kPi, r100 = 5000 * kPi, g100 = 100 * kPi;
    const double s101 = std::sqrt(101.0);  // slant of a strip whose radius grows by 10 cm
    struct Case {
        const char* name;
        std::vector<double> areas, girths;
        double surface, hemicircle;
    };
    const std::vector<Case> cases = {
        {"one station", {r100}, {250}, 0, 0},
        // Girths 30 and 32 cm, equal radii: the mean girth over 1 cm.
        {"equal radii", {0, 0}, {300, 320}, 31, 0},
        // The radius grows by 1 cm: the strip is sqrt(2) cm long.
        {"radius grows 1 cm", {0, r10}, {300, 320}, 31 * std::sqrt(2.0), std::sqrt(2.0) * kPi / 2},
        // A half-circle section has the half circle's girth: both totals agree.
        {"half circle", {0, r100}, {0, g100}, s101 * 31.4159265358979 / 2, s101 * 31.4159265358979 / 2},
        // Station 0's radius counts as 0 even with area; its half-circle girth too.
        {"area at the bow tip", {r100, r100}, {g100, g100}, s101 * 31.4159265358979, s101 * 31.4159265358979 / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.areas, c.girths);
        EXPECT_NEAR(G().rTotalWettedSurface(), c.surface, 1e-9);
        EXPECT_NEAR(G().rTotalWettedHemicircle(), c.hemicircle, 1e-9);
    }
}

// The half circle has the shortest girth of any section of its area that
// meets the waterline across its width, so no hull wets less than its
// hemicircle comparison; with every girth set to its half circle's the two
// totals are one.
TEST_F(WettedTotals, DesignsWetAtLeastTheirHemicircleHull) {
    for (const hull::DesignCase& c : hull::Designs()) {
        SCOPED_TRACE(c.name);
        App::Get().Open();
        hull::Shape(K(), c);
        G().UpdateAllXS();
        const double surface = G().rTotalWettedSurface();
        const double hemicircle = G().rTotalWettedHemicircle();
        EXPECT_GT(hemicircle, 0);
        EXPECT_GE(surface, hemicircle);
        for (CrossSection& xs : G().axXS) xs.rWetSurOneSec = kPi * std::sqrt(2 * xs.rArea / kPi);
        G().axXS[0].rWetSurOneSec = 0;  // the comparison takes the bow tip's girth as 0
        EXPECT_NEAR(G().rTotalWettedSurface(), hemicircle, 1e-9 * hemicircle);
    }
}

TEST_F(WettedTotals, ShapeNames) {
    const std::vector<std::pair<int32_t, std::string>> sides = {
        {0, "Hollow"}, {1, "Straight"}, {2, "Bezier"}, {3, "Sponson"}, {4, "Unspecified"}, {-1, "Unspecified"}};
    for (const auto& [code, name] : sides) {
        G().iSideType = code;
        EXPECT_EQ(G().rsSideType(), name) << code;
    }
    const std::vector<std::pair<int32_t, std::string>> decks = {
        {0, "SemiEllipse"}, {1, "Arch"}, {2, "Bezier"}, {3, "Unspecified"}};
    for (const auto& [code, name] : decks) {
        G().iDeckType = code;
        EXPECT_EQ(G().rsDeckType(), name) << code;
    }
}

}  // namespace
