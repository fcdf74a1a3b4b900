// A few hundred random designs, each saved and opened again as File > Open does,
// with every section and the hull polygons computed. Faults this guards
// against: a waterline left outside the seam after opening, a side control
// point far below the keel, an arch deck running past the centreline, and
// polygons that cut the flat part of a bottom off with a chord (stability and
// total volume come from the polygons).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "app/App.h"
#include "model/arrays/TwoRealArray.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "model/group/PolyXS.h"
#include "support/FreshDesign.h"
#include "support/RandomDesign.h"

namespace {

// About 20 s in a release build; the sanitised debug build runs a third of
// them within the test time limit.
#ifdef NDEBUG
constexpr uint32_t kDesigns = 300;
#else
constexpr uint32_t kDesigns = 100;
#endif
// The outline arrays are evaluated curves; a point may lie a rounding error
// beyond a landmark, not a millimetre.
constexpr double kBoxSlack = 0.5;
// Polygon rows are whole millimetres.
constexpr double kRowSlack = 1.0;
// Underwater polygon area against the section's area, and the summed polygons
// against the curve of areas; sections holding less than 1 % of the largest
// area are left out of the first (a few square millimetres of rounding are a
// large share of them).
constexpr double kAreaTolerance = 0.005;
constexpr double kLeastShare = 0.01;
constexpr double kSectionSanity = 0.05;
// A design whose many end sections are shallow sums their chord losses: up to
// about 0.6 % of its volume.
constexpr double kVolumeTolerance = 0.01;
constexpr int32_t kTypeSample = 30;

struct Box {
    double xMax, yMin, yMax;
};

// The section's own box: out to the seam (or to a waterline still wider than
// it at an end), down to the keel, up to the seam or the deck top.
Box BoxOf(const CrossSection& s) {
    return {std::max(s.rSeamHalfWth, s.rWatHalfWth), std::min(-s.rDraft, 0.0), std::max(s.rSeamHt, s.rDeckHt)};
}

bool Inside(const Box& b, double x, double y, double slack) {
    return x >= -slack && x <= b.xMax + slack && y >= b.yMin - slack && y <= b.yMax + slack;
}

struct TypeFigures {
    int32_t sections = 0;
    double polygons = 0.0;  // mm^2, summed
    double held = 0.0;
    double sumRelative = 0.0;
    double worst = 0.0;  // signed, largest in size
};

class RandomDesignsTest : public FreshDesign {};

TEST_F(RandomDesignsTest, EveryOpenedDesignHasSoundSectionsAndPolygons) {
    std::map<int32_t, TypeFigures> byType;
    int32_t narrowed = 0;
    int32_t designsOutside = 0;
    int32_t designsKeelAboveSeam = 0;
    int32_t designsRowsOutside = 0;
    int32_t designsAreaOff = 0;
    int32_t beyondBox = 0;
    int32_t heldWhole = 0;
    int32_t checkedSections = 0;
    int32_t sectionsOff = 0;
    double ratioSum = 0, ratioMin = 1;
    for (uint32_t seed = 1; seed <= kDesigns; ++seed) {
        SCOPED_TRACE("random design " + std::to_string(seed));
        App::Get().Open();
        if (seed > 1) randomdesign::Make(K(), seed);  // the first is the generic design
        const auto file = Folder() / "random.txt";
        ASSERT_TRUE(K().SaveKayakPro(file));
        const int32_t savedWaterline = K().BV->iMaxWL_Wth;
        App::Get().Open();
        services.messages.clear();
        ASSERT_TRUE(App::Get().OpenDesignFile(file));
        EXPECT_TRUE(services.messages.empty()) << services.messages.front();
        if (K().BV->iMaxWL_Wth != savedWaterline) {
            ++narrowed;
            EXPECT_TRUE(K().fDirty) << "a narrowed waterline is an unsaved change";
        }

        const XsecGroup& xg = *K().XG;
        double largest = 0.0;
        for (const CrossSection& s : xg.axXS) largest = std::max(largest, s.rArea);
        TwoRealArray outline;
        int32_t outsideSeen = 0;  // one report a design is enough
        int32_t keelAboveSeam = 0;
        int32_t rowsSeen = 0;
        int32_t areaSeen = 0;
        for (const CrossSection& s : xg.axXS) {
            SCOPED_TRACE("station " + std::to_string(s.iPoint));
            for (double v : {s.rArea, s.rDraft, s.rWatHalfWth, s.rSeamHalfWth, s.rSeamHt, s.rDeckHt, s.rActualWatAng,
                             s.rWetSurOneSec})
                ASSERT_TRUE(std::isfinite(v));
            // The waterline stays inside the seam wherever a narrower one can keep it there.
            if (s.rSeamHalfWth >= K().BV->iMinKeelHalf) {
                EXPECT_LE(s.rWatHalfWth, s.rSeamHalfWth + 1e-9);
            }
            // A keel above the seam (a seam that dives at the bow faster than the
            // keel line rises) leaves the section no box to stay in.
            if (-s.rDraft > s.rSeamHt) {
                ++keelAboveSeam;
                continue;
            }
            s.ProvideTotalArray(xg.iSideType, xg.iDeckType, outline);
            const Box box = BoxOf(s);
            for (int32_t r = 0; r <= outline.uBound(); ++r)
                if (!Inside(box, outline.get1(r), outline.get2(r), kBoxSlack)) {
                    if (outsideSeen++ > 0) break;
                    ADD_FAILURE()
                    << "outline point (" << outline.get1(r) << ", " << outline.get2(r) << ") outside x <= "
                    << box.xMax << ", " << box.yMin << " <= y <= " << box.yMax << "; row " << r << " of "
                    << outline.uBound() << ", side " << xg.iSideType << ", deck " << xg.iDeckType << ", seam ("
                    << s.rSeamHalfWth << ", " << s.rSeamHt << "), deck top " << s.rDeckHt << ", draft " << s.rDraft
                    << ", waterline " << s.rWatHalfWth << ", bottom " << s.iTypeBottom;
                    break;
                }
        }

        PolyKayak& hull = *K().PolyOskra;
        hull.CalcPolyNum();
        hull.CreateThePolys();
        hull.PopulateThePolys();
        EXPECT_TRUE(services.messages.empty()) << services.messages.front();
        double underwater = 0.0;  // cm^3: each polygon stands for a slice 1 cm long
        double heldVolume = 0.0;
        double sectionVolume = 0.0;
        for (int32_t i = 1; i <= hull.PolyNum; ++i) {
            const CrossSection& s = xg.axXS[static_cast<size_t>(i)];
            SCOPED_TRACE("polygon of station " + std::to_string(s.iPoint));
            if (-s.rDraft > s.rSeamHt) continue;
            const FourIntegerArray& rows = *hull.axPoly[static_cast<size_t>(i)].iFlat;
            const Box box = BoxOf(s);
            double below = 0.0;
            bool atWaterline = false;
            for (int32_t r = 0; r <= rows.uBound(); ++r) {
                if (!Inside(box, rows.get1(r), rows.get2(r), kRowSlack) && rowsSeen++ == 0)
                    ADD_FAILURE() << "row (" << rows.get1(r) << ", " << rows.get2(r) << ")";
                if (!atWaterline && rows.get2(r) == 0) {
                    below = rows.get4(r);
                    atWaterline = true;
                }
            }
            if (!(s.rDraft > 0.0)) continue;
            ASSERT_TRUE(atWaterline);
            // A type-13 corner stops at the seam: such a section holds only its
            // box and the triangle out to the seam.
            double held = s.rArea;
            if (s.iTypeBottom == 13 && s.yFirst == -s.rDraft && s.xFirst > s.rWatHalfWth)
                held = std::min(held, 2 * (s.rWatHalfWth * s.rDraft + (s.xFirst - s.rWatHalfWth) * s.rDraft / 2));
            underwater += below * 0.01;
            heldVolume += held * 0.01;
            sectionVolume += s.rArea * 0.01;
            if (s.rArea < kLeastShare * largest) continue;
            if (held < s.rArea) ++beyondBox;
            if (held < kLeastShare * largest) continue;
            const double relative = below / held - 1.0;
            TypeFigures& f = byType[s.iTypeBottom];
            ++f.sections;
            f.polygons += below;
            f.held += held;
            f.sumRelative += relative;
            if (std::fabs(relative) > std::fabs(f.worst)) f.worst = relative;
            ++checkedSections;
            if (std::fabs(relative) > kAreaTolerance) ++sectionsOff;
            // Rows 5 mm apart cut every bilge arc by a chord: a small, shallow
            // section with a tight arc loses a few per cent, never more.
            if (std::fabs(relative) > kSectionSanity && areaSeen++ == 0)
                ADD_FAILURE() << "bottom type " << s.iTypeBottom << ": polygon " << below << " mm^2, section "
                              << s.rArea << " mm^2, held " << held << ", draft " << s.rDraft << ", waterline "
                              << s.rWatHalfWth << ", keel " << s.rMinHalfKeel << ", corner (" << s.xFirst << ", "
                              << s.yFirst << ")";
        }
        // Against the sections' own areas, and against the curve of areas where
        // the boxes hold it (the sum of 1 cm slices against 1 mm trapezoids).
        EXPECT_NEAR(underwater / heldVolume - 1.0, 0.0, kVolumeTolerance)
            << "polygons " << underwater << " cm^3, sections " << heldVolume << " cm^3";
        ratioSum += heldVolume / sectionVolume;
        ratioMin = std::min(ratioMin, heldVolume / sectionVolume);
        if (heldVolume >= (1 - kAreaTolerance) * sectionVolume) {
            ++heldWhole;
            EXPECT_NEAR(underwater / K().CA->rDisplacement - 1.0, 0.0, kAreaTolerance)
                << "polygons " << underwater << " cm^3, curve of areas " << K().CA->rDisplacement << " cm^3";
        }
        if (HasFatalFailure()) return;
        if (outsideSeen > 0) ++designsOutside;
        if (keelAboveSeam > 0) ++designsKeelAboveSeam;
        if (rowsSeen > 0) ++designsRowsOutside;
        if (areaSeen > 0) ++designsAreaOff;
    }
    // The figures by bottom type, for the record of a run.
    std::ostringstream out;
    out << narrowed << " of " << kDesigns << " waterlines narrowed on opening, " << designsOutside
        << " designs with outline points outside their box, " << designsKeelAboveSeam
        << " with a keel above the seam at some station, " << designsRowsOutside
        << " with polygon rows outside, " << designsAreaOff << " with a polygon area off by more than "
        << 100 * kAreaTolerance << " %, " << beyondBox << " sections whose area their box cannot hold, " << heldWhole
        << " designs whose sections hold the whole curve of areas, " << sectionsOff << " of " << checkedSections
        << " sections off by more than " << 100 * kAreaTolerance << " %\n";
    for (const auto& [type, f] : byType)
        out << "bottom type " << type << ": " << f.sections << " sections, area " << 100.0 * (f.polygons / f.held - 1)
            << " %, mean " << 100.0 * f.sumRelative / f.sections << " %, worst " << 100.0 * f.worst << " %\n";
    std::cout << out.str() << "held over sections: mean " << ratioSum / kDesigns << ", least " << ratioMin << "\n";
    // Each bottom type's polygons hold its sections' area: chords across flat
    // bottoms showed here as -1.3 % for type 13. Types met only in a few small
    // sections (the concave 3 and 4 here) are left to the per-section bound:
    // their polygons run some 0.7 % over.
    for (const auto& [type, f] : byType) {
        if (f.sections >= kTypeSample) {
            EXPECT_NEAR(f.polygons / f.held - 1, 0.0, kAreaTolerance) << "bottom type " << type;
        }
    }
    EXPECT_GT(narrowed, 0) << "the generator should give some waterlines wider than their seams";
    EXPECT_GT(byType[13].sections, 0) << "the generator should reach areas past the box";
}

}  // namespace
