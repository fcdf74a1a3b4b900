// Rules the outline of every section keeps, over a table of random designs
// (support/RandomDesign.h) saved and opened again as File > Open does. Faults
// these guard against: a type-13 section whose half-breadths of height ran out
// along a side that slopes back to the waterline point while its heights of
// half-breadth had the bottom end at that point (skin rows folded back onto
// the bottom); a keel above the seam near a steep bow, which the DXF export's
// side check reported as a bug; and a straight side whose waterline arc turned
// back below the waterline point (a spur on every drawn section).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/WettedSurface.h"
#include "app/App.h"
#include "export/DXF.h"
#include "export/DXFExport.h"
#include "model/arrays/TwoRealArray.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "model/group/XsecGroup.h"
#include "support/FreshDesign.h"
#include "support/RandomDesign.h"

namespace {

constexpr double kNoPoint = -99999;

struct Seed {
    uint32_t seed;
    const char* shows;  // what the design showed before its mend
};

// 2: type-13 corners at the seam (station 28); 43: a seam that dives at the bow
// as steeply as the keel; 180, 187, 209: straight sides whose tangent angle lies
// within a few hundredths of the hull's angle at the waterline; the others for
// breadth (every side and deck type, bottoms of every type).
const Seed kSeeds[] = {{2, "type-13 corners at the seam"},
                       {43, "keel above the seam at 10 mm"},
                       {180, "straight side folds 3.2 mm below the waterline"},
                       {187, "straight side folds 0.7 mm below the waterline"},
                       {209, "straight side folds 0.3 mm below the waterline"},
                       {5, ""},
                       {16, ""},
                       {20, ""},
                       {37, ""},
                       {64, ""},
                       {101, ""},
                       {150, ""}};

class RandomDesignsOutlineRules : public FreshDesign {
protected:
    void Load(uint32_t seed) {
        App::Get().Open();
        randomdesign::Make(K(), seed);
        const auto file = Folder() / "random.txt";
        ASSERT_TRUE(K().SaveKayakPro(file));
        App::Get().Open();
        ASSERT_TRUE(App::Get().OpenDesignFile(file));
        K().UM->UpdateIfNecessary(DesignResult::allXS);
        services.messages.clear();
    }
    // A section with an underwater outline of its own.
    bool HasBottom(const CrossSection& s) const { return s.rDraft > 0 && s.iPoint != 0 && s.iPoint != K().iLen; }
};

// The evaluators' own tolerance at the ends of a curve (0.01 mm).
constexpr double kOnOutline = 0.01;

TEST_F(RandomDesignsOutlineRules, HeightsAndHalfBreadthsDescribeOneOutline) {
    for (const Seed& c : kSeeds) {
        SCOPED_TRACE("random design " + std::to_string(c.seed) + " (" + c.shows + ")");
        Load(c.seed);
        int32_t failures = 0;
        for (const CrossSection& s : K().XG->axXS) {
            if (!HasBottom(s) || failures > 2) continue;
            SCOPED_TRACE("station " + std::to_string(s.iPoint) + ", bottom type " + std::to_string(s.iTypeBottom));
            const double d = s.rDraft;
            // The half-breadth at a height lies where the outline is at or below
            // that height: the bottom never lies above a point of its own side.
            // (Just inboard of it, for a wall straight up to the waterline point,
            // where the height of the half-breadth is the wall's top.)
            for (int32_t i = 1; i < 50; ++i) {
                const double y = -d + d * i / 50;
                const double x = s.rChosenSideHullX_Y(y);
                ASSERT_NE(x, kNoPoint);
                const double below = std::min(s.rChosenSideHullY_X(x), s.rChosenSideHullY_X(x - kOnOutline));
                if (below == kNoPoint || below > y + kOnOutline) {
                    ADD_FAILURE() << "at height " << y << " the outline is " << x << " out, where its height is "
                                  << below << "; waterline " << s.rWatHalfWth << ", corner (" << s.xFirst << ", "
                                  << s.yFirst << ")";
                    ++failures;
                    break;
                }
            }
            // And the outline at the height of a half-breadth reaches out to it.
            for (int32_t j = 1; j < 50; ++j) {
                const double x = s.rWatHalfWth * j / 50;
                const double y = s.rChosenSideHullY_X(x);
                ASSERT_NE(y, kNoPoint);
                const double out = s.rChosenSideHullX_Y(std::min(y + kOnOutline, 0.0));
                if (out < x - kOnOutline) {
                    ADD_FAILURE() << "at half-breadth " << x << " the height is " << y << ", where the outline is only "
                                  << out << " out";
                    ++failures;
                    break;
                }
            }
        }
    }
}

TEST_F(RandomDesignsOutlineRules, WettedGirthIsAtLeastTheHalfCircleOfItsArea) {
    for (const Seed& c : kSeeds) {
        SCOPED_TRACE("random design " + std::to_string(c.seed) + " (" + c.shows + ")");
        Load(c.seed);
        const WettedSurface::Series series = WettedSurface::ComputeSeries(K());
        for (int32_t j = series.range.first; j <= series.range.last; ++j) {
            const size_t i = static_cast<size_t>(j);
            // A half circle is the shortest outline for its area; rounding only.
            if (series.hemi[i] > 0.0) {
                EXPECT_GE(series.girth[i] / series.hemi[i], 1.0 - 1e-9) << "station " << j;
            }
        }
    }
}

TEST_F(RandomDesignsOutlineRules, KeelStaysAtOrBelowTheSeam) {
    for (const Seed& c : kSeeds) {
        SCOPED_TRACE("random design " + std::to_string(c.seed) + " (" + c.shows + ")");
        Load(c.seed);
        Sideview& sv = *K().SV;
        // Every millimetre of the two profiles above the water, where the keel
        // rises to meet the seam at the tips.
        auto check = [&](int32_t from, int32_t to) {
            for (int32_t a = from; a <= to; ++a) {
                const double keel = -sv.rDraftAtPoint(a);
                const double seam = sv.rSeamHeightAtPoint(a);
                if (keel > seam) {
                    ADD_FAILURE() << "at " << a << " mm the keel is at " << keel << " mm, the seam at " << seam;
                    return;
                }
            }
        };
        check(0, sv.iEnter);
        check(sv.iLeave, sv.iLen);
        for (const CrossSection& s : K().XG->axXS) EXPECT_LE(-s.rDraft, s.rSeamHt) << "station " << s.iPoint;
    }
}

TEST_F(RandomDesignsOutlineRules, DxfExportOfASteepBowRaisesNoBug) {
    Load(43);
    DXF m;
    m.CheckPointToLine = true;
    ASSERT_TRUE(DXFExport::Export(m, K(), nullptr).has_value());
    for (const std::string& text : services.messages) EXPECT_EQ(text.find("BUG"), std::string::npos) << text;
}

TEST_F(RandomDesignsOutlineRules, StraightSideRisesFromTheWaterlinePointToTheSeam) {
    for (const Seed& c : kSeeds) {
        SCOPED_TRACE("random design " + std::to_string(c.seed) + " (" + c.shows + ")");
        Load(c.seed);
        // Every design gets the straight side: it is built from each section's
        // values as they stand, whatever side the design draws.
        K().XG->iSideType = 1;
        TwoRealArray tra;
        int32_t failures = 0;
        for (const CrossSection& s : K().XG->axXS) {
            if (s.iPoint == 0 || s.iPoint == K().iLen || failures > 2) continue;
            SCOPED_TRACE("station " + std::to_string(s.iPoint));
            s.ProvideSideArrayStraight(tra);
            ASSERT_GE(tra.uBound(), 1);
            const double yw = tra.get2(0);
            for (int32_t r = 1; r <= tra.uBound(); ++r) {
                // Rounding of the arc points, far below a drawing's pixel.
                if (tra.get2(r) < tra.get2(r - 1) - 1e-9) {
                    ADD_FAILURE() << "row " << r << " at height " << tra.get2(r) << " below row " << r - 1 << " at "
                                  << tra.get2(r - 1) << "; waterline point height " << yw << ", hull angle "
                                  << s.rActualWatAng;
                    ++failures;
                    break;
                }
            }
            // The evaluators follow the same side: no height below the start,
            // and a half-breadth at every height up to the seam.
            const double xw = tra.get1(0);
            const double xs = s.rSeamHalfWth;
            for (int32_t i = 0; i <= 40 && xs > xw; ++i) {
                const double y = s.rStraightSideY_X(xw + (xs - xw) * i / 40);
                if (y == kNoPoint) continue;  // a side that leans inboard has no height there
                EXPECT_GE(y, yw - 1e-9);
            }
            for (int32_t i = 1; i < 40 && s.rSeamHt > yw; ++i)
                EXPECT_NE(s.rStraightSideX_Y(yw + (s.rSeamHt - yw) * i / 40), kNoPoint);
        }
    }
}

}  // namespace
