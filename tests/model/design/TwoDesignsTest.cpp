// Two designs computed side by side, each from its own values, with no
// application object: every part reaches its own design, never a current one.
// The fault this guards against is a part that reads or marks some other design
// (the one a global points at): then the second design's sweep would use the
// first's length, widths or flags, and one of the checks below would fail.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/arrays/TwoIntArray.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "model/group/XsecGroup.h"
#include "platform/RecordingServices.h"
#include "support/NineMetreCanoe.h"
#include "support/Superellipse.h"

namespace {

// The displacement of a design's curve of areas in closed form, cm^3.
double closedFormDisplacement(const Kayak& k) {
    const CurveArea& ca = *k.CA;
    return Superellipse::TwoQuadrants(ca.iEnter, ca.iLocMaxArea, ca.iLeave, ca.iMaxArea, ca.iAmb, ca.iAb, ca.iAms,
                                      ca.iAs)
               .area /
           1000.0;
}

// The volume below the design waterline from the hull polygons, cm^3.
int32_t polygonDisplacement(Kayak& k) {
    PolyKayak& p = *k.PolyOskra;
    p.CalcPolyNum();
    p.CreateThePolys();
    p.PopulateThePolys();
    p.CalcDisplacementAtWaterlines();
    const TwoIntArray& t = p.VolWaterlineCM3;
    for (int32_t r = 1; r <= t.uBound(); ++r)
        if (t.get1(r) == 0) return t.get2(r);
    ADD_FAILURE() << "no row at the design waterline";
    return 0;
}

TEST(TwoDesigns, EachIsComputedFromItsOwnValues) {
    platform::RecordingServices services;
    Kayak generic;
    Kayak canoe;
    ShapeNineMetreCanoe(canoe);
    canoe.CA->DisplacementFromMaxArea();
    canoe.SV->CalcHighestDeck();

    // Interleaved: the canoe's sweep runs between the generic design's sweep and
    // its polygons.
    generic.XG->UpdateAllXS();
    canoe.UM->ItemChanged(DesignItem::iLen);
    canoe.XG->UpdateAllXS();
    EXPECT_TRUE(generic.UM->allXS_Up2D);
    ASSERT_EQ(generic.XG->axXS.size(), 501u);  // 5 m, a station every centimetre
    ASSERT_EQ(canoe.XG->axXS.size(), 901u);    // 9 m

    // At the location of the widest waterline a section's half-width is half the
    // maximum width; at the location of the largest area its area is that area.
    struct Expect {
        Kayak* k;
        double halfWidth;
        double maxArea;
    } expects[] = {{&generic, generic.BV->iMaxWL_Wth / 2.0, static_cast<double>(generic.CA->iMaxArea)},
                   {&canoe, 410.0, 120000.0}};
    for (const Expect& e : expects) {
        const Kayak& k = *e.k;
        const auto& widest = k.XG->axXS[static_cast<size_t>(k.BV->iLocMaxWL_Wth / 10)];
        EXPECT_NEAR(widest.rWatHalfWth, e.halfWidth, 1e-9) << k.iLen;
        const auto& fullest = k.XG->axXS[static_cast<size_t>(k.CA->iLocMaxArea / 10)];
        EXPECT_EQ(fullest.rArea, e.maxArea) << k.iLen;
        // The stern tip is each design's own length.
        EXPECT_EQ(k.XG->axXS.back().iPoint, k.iLen);
    }

    // Second method: the polygons' volume below the waterline against the closed
    // form of each curve of areas. The polygon chords cut the convex bottoms
    // slightly (0.15 % to 0.35 % on such hulls), never add to them.
    for (Kayak* k : {&generic, &canoe}) {
        const double exact = closedFormDisplacement(*k);
        const double ratio = polygonDisplacement(*k) / exact;
        EXPECT_GT(ratio, 0.99) << k->iLen;
        EXPECT_LT(ratio, 1.0005) << k->iLen;
    }
    // The canoe holds far more than the generic design: the two never mixed.
    EXPECT_GT(closedFormDisplacement(canoe), 2.0 * closedFormDisplacement(generic));

    // An edit reported to one design leaves the other's results current.
    generic.PolyOskra->TotalVolumeCM3 = 1234;
    canoe.UM->ItemChanged(DesignItem::iDft);
    EXPECT_FALSE(canoe.UM->allXS_Up2D);
    EXPECT_TRUE(generic.UM->allXS_Up2D);
    EXPECT_EQ(generic.PolyOskra->TotalVolumeCM3, 1234);
    EXPECT_EQ(canoe.PolyOskra->VolWaterlineCM3.uBound(), -1);
    EXPECT_TRUE(services.messages.empty());
}

// The rule behind the test above, checked on the sources: no computing-core
// file includes anything of the application folder, so none can fetch a current
// design.
TEST(TwoDesigns, NoCoreFileIncludesTheApplication) {
    const std::filesystem::path src = STRAKEON_SOURCE_DIR;
    int32_t files = 0;
    for (const char* folder : {"model", "analysis", "visual", "export", "drawing", "platform"}) {
        if (!std::filesystem::exists(src / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(src / folder)) {
            if (!entry.is_regular_file()) continue;
            if (entry.path().string().find("/platform/qt/") != std::string::npos) continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line))
                EXPECT_EQ(line.find("#include \"app/"), std::string::npos) << entry.path() << ": " << line;
        }
    }
    EXPECT_GT(files, 50) << "the sources were not found";
}

}  // namespace
