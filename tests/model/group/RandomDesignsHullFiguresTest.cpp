// Random designs (the generator of the hull-geometry checks, seed 1 the generic
// design) against figures worked out once by the first way of building the
// polygons (each row's side point searched anew) and of cutting the heeled
// slices (every vertex summed in Single): the total polygon volume, the volume
// below the design waterline from the waterline table, and the righting arm at
// 30 and 60 degrees of heel. A faster polygon or sweep must give the same hull:
// a side or deck curve solved wrongly, a row dropped or a cut summed over the
// wrong stretch moves these. The arms of the designs whose slices the
// waterline meets more than twice are those of the ring cut at its crossings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "analysis/StabilitySweep.h"
#include "app/App.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "model/group/PolyKayak.h"
#include "model/group/XsecGroup.h"
#include "platform/NumberText.h"
#include "support/FreshDesign.h"
#include "support/RandomDesign.h"

namespace {

struct HullFigures {
    uint32_t seed;
    double totalCM3;  // polygons up to the deck
    double belowCM3;  // the waterline table at the design waterline
    double gz30;      // mm; NaN where the sweep stops before that degree
    double gz60;
};

// The relative agreement asked of the figures; a righting arm near zero is
// held to that share of 10 mm instead (single precision sums of some
// hundred millimetres).
constexpr double kShare = 1e-4;
constexpr double kLeastArm = 10.0;

// Seeds 8, 30, 31 and 36, as made, have seams inboard of their waterlines and
// straight sides; their figures were taken again once such a side ran from the
// waterline point instead of from below it (the waterline arc had turned back
// under the waterline, and the side started off the point). Seeds 29 and 36
// have arched decks that rise only 2 to 5 mm above the seam over some twenty
// stations amidships; their figures were taken again once such a deck was the
// arch of its Peak setting instead of the straight line from seam to deck top.
const HullFigures kFigures[] = {
    {1, 602907.38, 129925, 15.9780874, 18.8129158},
    {2, 1519111.4, 413550, 119.470848, 87.3890381},
    {3, 1045700.36, 258290, -19.964323, 32.6776619},
    {4, 2089171.83, 503569, 92.7524338, 125.810623},
    {5, 830423.22, 90715, 33.1510925, 10.3076811},
    {6, 1265380.16, 263549, -8.00524616, 2.84761024},
    {7, 875647.3, 185388, 113.89566, 83.8905411},
    {8, 2163351.79, 360037, 53.8181152, 75.2515488},
    {9, 449962.85, 37808, -33.9986954, -36.6076698},
    {10, 1215155.94, 619948, 17.4825268, 13.553956},
    {11, 1086220.6, 402844, 23.0553303, 66.9157867},
    {12, 922473.04, 216801, -6.3519702, 26.6619892},
    {13, 1980283.05, 553918, 119.708229, 94.1064072},
    {14, 910646.49, 187247, 28.5797119, 27.7541027},
    {15, 1501688.61, 307156, 16.3200493, 57.6373062},
    {16, 902161.48, 226182, 28.2688808, 19.5927963},
    {17, 1013905.02, 108309, 123.826065, 102.389168},
    {18, 1372750.1, 162986, 12.6381216, 29.9825306},
    {19, 1011204.64, 247963, 77.39888, 145.843842},
    {20, 2274065.87, 107868, 193.745636, 95.7739716},
    {21, 370883.38, 80672, -4.81491566, -35.9347916},
    {22, 1027832.76, 275402, 70.525116, 46.0875206},
    {23, 2299538.42, 332190, 67.7747269, 179.067123},
    {24, 1833417.63, 325792, 19.2829533, 64.0514526},
    {25, 908290.65, 261401, -12.7381878, -31.9946175},
    {26, 813906.33, 141161, 90.4614868, 28.2277088},
    {27, 1850976.63, 140229, 97.6044693, 70.5336838},
    {28, 1193536.66, 277689, 25.4504318, 44.469059},
    {29, 1340900.91, 244356, 179.495407, 31.839447},
    {30, 1277162.46, 226623, 59.7366295, 38.5048447},
    {31, 1065663.72, 121235, 124.612976, 59.175808},
    {32, 1161030.99, 119978, 60.9729385, 34.7310677},
    {33, 830777.15, 128950, 162.372513, 46.5030212},
    {34, 1159508.96, 216188, 31.6083317, 103.099022},
    {35, 1128689.66, 410192, 38.7743607, 81.1680222},
    {36, 1620324.85, 609325, 79.7751007, 56.6988449},
    {37, 1888185.47, 170487, 151.625305, 90.42202},
    {38, 1179525.47, 134292, 151.51712, 77.5407715},
    {39, 1347862.52, 214827, 30.1659813, 51.9324799},
    {40, 1978984.54, 484299, 52.4360962, 157.120636},
    {41, 714356.7, 47786, 48.4403229, -20.5423794},
    {42, 1840396.13, 247247, 101.977089, 174.458252},
    {43, 433529.63, 118084, 8.04837799, 13.2642794},
    {44, 1981782.91, 459490, 86.8840332, 67.7162094},
    {45, 3151308.18, 602656, 18.2318764, 74.9937897},
    {46, 1880488.53, 164590, 174.305038, 114.876175},
    {47, 1123995.18, 346451, 97.1789246, 119.204185},
    {48, 748295.1, 215104, 101.737404, 145.369385},
    {49, 830416.85, 168604, 28.4186363, 13.5311708},
    {50, 1147141.34, 291052, 93.4072876, 76.9364624},
    {51, 2266610.22, 223229, 202.522202, 133.409378},
    {52, 1216092.05, 288860, 59.2194519, 15.3576164},
    {53, 930986.78, 507012, 2.80204296, 9.67670631},
    {54, 940920.84, 148769, 175.229156, 68.7296829},
    {55, 332926.25, 65326, 35.0018311, -22.6158772},
    {56, 1860298.14, 722345, 60.8134193, 79.6316833},
    {57, 1641568.35, 412653, 113.724556, 183.009064},
    {58, 1212218.73, 232357, 172.052811, 97.5536118},
    {59, 2997260.96, 963095, 94.3707199, 124.41935},
    {60, 977945.42, 116318, 142.277054, 76.1803589},
};

#ifdef NDEBUG
constexpr size_t kChecked = std::size(kFigures);
#else
constexpr size_t kChecked = 12;  // the sanitised build within its time limit
#endif

HullFigures Compute(Kayak& k, uint32_t seed) {
    HullFigures f{seed, 0, 0, NAN, NAN};
    PolyKayak& p = randomdesign::BuildPolygons(k);
    p.CalcDisplacementAtWaterlines();
    f.totalCM3 = p.TotalDisplacementKG * 1000.0;
    const TwoIntArray& t = p.VolWaterlineCM3;
    for (int32_t r = 1; r <= t.uBound(); ++r)
        if (t.get1(r) == 0) f.belowCM3 = t.get2(r);
    const int32_t testWt = platform::RoundToInt32(k.CA->rDisplacement * 0.001);
    // From the design waterline, as the figures were first worked out: they
    // hold the polygons and the cuts, whatever the upright waterline that the
    // window finds for the design weight (which has its own tests).
    SweepInputs in;
    in.polys = &p;
    in.draft = k.SV->iDft;
    in.highestDeck = k.SV->iHighestDeck;
    in.allWaterline = 0.0;
    in.testWt = testWt;
    in.d = 250.0 - k.SV->iDft;
    StabilitySweep s;
    s.Sweep(in);
    // A stopped sweep leaves the rows after it at 0; the figures say NaN there.
    const FourSingleArray& g = s.akCentXCentY_WL_GZ;
    const bool reached30 = g.get1(30) != 0 || g.get2(30) != 0 || g.get3(30) != 0;
    const bool reached60 = g.get1(60) != 0 || g.get2(60) != 0 || g.get3(60) != 0;
    if (reached30) f.gz30 = g.get4(30);
    if (reached60) f.gz60 = g.get4(60);
    return f;
}

void ExpectClose(double now, double then, double scale, const char* what) {
    if (std::isnan(then)) {
        EXPECT_TRUE(std::isnan(now)) << what << ": the sweep stopped before this degree, now " << now;
        return;
    }
    EXPECT_NEAR(now, then, kShare * std::max(std::fabs(then), scale)) << what;
}

class RandomDesignsHullFigures : public FreshDesign {};

TEST_F(RandomDesignsHullFigures, PolygonVolumesAndRightingArmsAsFirstWorkedOut) {
    for (size_t i = 0; i < kChecked; ++i) {
        const HullFigures& want = kFigures[i];
        SCOPED_TRACE("random design " + std::to_string(want.seed));
        App::Get().Open();
        Kayak& k = K();
        if (want.seed > 1) randomdesign::Make(k, want.seed);
        // The design as made, every derived result brought up to date.
        randomdesign::BringUpToDate(k);
        const HullFigures got = Compute(k, want.seed);
        ExpectClose(got.totalCM3, want.totalCM3, 0, "total polygon volume");
        ExpectClose(got.belowCM3, want.belowCM3, 0, "volume below the design waterline");
        ExpectClose(got.gz30, want.gz30, kLeastArm, "righting arm at 30 degrees");
        ExpectClose(got.gz60, want.gz60, kLeastArm, "righting arm at 60 degrees");
    }
}

}  // namespace
