// What one shape-exponent edit in the curve-of-areas window recomputes before the
// next frame: the curve's own results by its 1 mm integration, then every
// section. Each iteration is one edit, a bow exponent stepping between two
// values, on the generic design and on the 9 m canoe: the crosswise one, which
// leaves every millimetre's lengthwise search as it was, and the lengthwise
// one, which moves every millimetre of the bow quadrant.
//
// The answer is checked before timing against figures stored from a run of the
// straightforward code: the areas held by the built bottoms (integrated from
// their outlines, not read back from the curve), their girths and their angles
// at the waterline, at a few stations and summed over the hull. A bottom builder
// or a curve evaluator that goes wrong moves them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "BenchDesign.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"

namespace {

// The exponent an edit changes and its value after the edit.
struct ExponentEdit {
    int32_t CurveArea::*exponent;
    int32_t edited;
};
constexpr ExponentEdit kEdits[] = {{&CurveArea::iAb, 30}, {&CurveArea::iAmb, 80}};

// The window's recompute after an exponent change, less the drawing. Kept out of
// line so that a profiler can count one edit (callgrind --toggle-collect).
[[gnu::noinline]] void Edit(Kayak& k, int32_t CurveArea::*exponent, int32_t value) {
    CurveArea& ca = *k.CA;
    ca.*exponent = value;
    ca.CalcDispPrisCOB();
    if (ca.iDispOrMaxArea == 0)
        ca.MaxAreaFromDisplacement();
    else
        ca.DisplacementFromMaxArea();
    k.UM->allXS_Up2D = false;
    k.XG->UpdateAllXS();
}

// Both halves of the underwater outline by Simpson's rule over 200 strips; the
// arc ends make it accurate to a few parts in 10^5, plenty to tell a broken
// bottom from a sound one.
double OutlineArea(const CrossSection& xs) {
    const double w = xs.rWatHalfWth;
    if (!(w > 0.0) || !(xs.rDraft > 0.0)) return 0.0;
    constexpr int32_t kStrips = 200;
    const double h = w / kStrips;
    double sum = -xs.rHullY_X(0.0) - xs.rHullY_X(w);
    for (int32_t i = 1; i < kStrips; ++i) sum += (i % 2 == 1 ? 4.0 : 2.0) * -xs.rHullY_X(i * h);
    return 2.0 * sum * h / 3.0;
}

struct StationFigures {
    int32_t station;  // index, 10 mm apart
    double area;      // mm², from the outline
    double girth;     // mm, both halves
    double angle;     // radians from the horizontal
};

struct HullFigures {
    double volume;    // cm³: the outline areas as 1 cm slices
    double girths;    // mm, summed over the stations
    double angles;    // radians, summed
    int32_t maxArea;  // mm², derived from the displacement
};

struct Reference {
    StationFigures stations[5];
    HullFigures hull;
};

// Stored from a run after each edit, [design][edit]: the crosswise figures from
// the straightforward code, the lengthwise ones from searches checked equal to it.
// The outline areas of the end stations 25, 35 and 60 were taken again once an
// overhanging corner's heights ran out to the corner, as its half-breadths do.
const Reference kReference[2][2] = {{
    {
    {{25, 57.98523041, 57.50896456, 1.535889742},
     {40, 1397.32005, 97.3511392, 1.568614665},
     {150, 23717.37796, 478.0848651, 0.4658810068},
     {320, 49325.435, 608.7999829, 0.9372346637},
     {470, 7233.939356, 220.6038375, 1.570796327}},
    {130061.2508, 205335.9324, 492.268178, 49332},
},
{
    {{25, 50.18873755, 19.28323862, 1.005363297},
     {40, 691.8033556, 77.36920767, 0.7065091929},
     {150, 19763.12557, 483.7953484, 0.2607110765},
     {320, 53323.8029, 622.0461719, 1.06846989},
     {470, 7817.849588, 228.8912317, 1.570796327}},
    {130078.493, 207907.1079, 436.8430391, 53328},
},
}, {
{
    {{35, 38.17468487, 115.8530816, 1.546658795},
     {60, 2587.524261, 242.7574308, 1.570796327},
     {300, 88546.62876, 856.8267026, 0.8281866514},
     {600, 91462.76521, 815.2641442, 1.120982017},
     {860, 1715.507625, 136.530373, 1.570796327}},
    {549093.8569, 554277.9309, 1059.114978, 116917},
},
{
    {{35, 38.17468487, 28.18134076, 1.434011587},
     {60, 1829.865685, 108.5676503, 1.284001222},
     {300, 82377.57273, 846.3739558, 0.7269439194},
     {600, 97173.23506, 835.7158985, 1.271257803},
     {860, 1822.399957, 139.2145445, 1.570796327}},
    {549468.8278, 551735.7116, 1011.477411, 124228},
},
}};

// Relative, with an absolute floor for the near-empty end sections.
bool Near(double got, double want, double floor) {
    return std::fabs(got - want) <= 1e-4 * std::fabs(want) + floor;
}

void Check(const Kayak& k, const Reference& ref) {
    const XsecGroup& xg = *k.XG;
    bool ok = true;
    for (const StationFigures& f : ref.stations) {
        const CrossSection& xs = xg.axXS[static_cast<size_t>(f.station)];
        const double area = OutlineArea(xs);
        const bool here = Near(area, f.area, 0.01) && Near(xs.rWetSurOneSec, f.girth, 1e-4) &&
                          Near(xs.rActualWatAng, f.angle, 1e-7);
        if (!here)
            std::fprintf(stderr, "station %d: area %.10g girth %.10g angle %.10g\n", f.station, area, xs.rWetSurOneSec,
                         xs.rActualWatAng);
        ok = ok && here;
    }
    HullFigures sum{0.0, 0.0, 0.0, k.CA->iMaxArea};
    for (const CrossSection& xs : xg.axXS) {
        sum.volume += OutlineArea(xs) * 0.01;
        sum.girths += xs.rWetSurOneSec;
        sum.angles += xs.rActualWatAng;
    }
    const bool whole = Near(sum.volume, ref.hull.volume, 0.01) && Near(sum.girths, ref.hull.girths, 0.01) &&
                       Near(sum.angles, ref.hull.angles, 1e-6) && sum.maxArea == ref.hull.maxArea;
    if (!whole)
        std::fprintf(stderr, "hull: volume %.10g girths %.10g angles %.10g max area %d\n", sum.volume, sum.girths,
                     sum.angles, sum.maxArea);
    Require(ok && whole, "sections after an exponent edit against the stored figures");
}

void BM_EditRecompute(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    const bool lengthwise = state.range(1) != 0;
    const ExponentEdit& edit = kEdits[lengthwise ? 1 : 0];
    Kayak& k = BenchDesign(longDesign);
    k.SV->CalcHighestDeck();
    k.CA->DisplacementFromMaxArea();
    const int32_t original = (*k.CA).*edit.exponent;
    Edit(k, edit.exponent, edit.edited);
    Check(k, kReference[longDesign ? 1 : 0][lengthwise ? 1 : 0]);
    int32_t next = original;
    for (auto _ : state) {
        Edit(k, edit.exponent, next);
        next = next == original ? edit.edited : original;
        benchmark::DoNotOptimize(k.XG->axXS.data());
    }
    state.SetLabel(std::string(longDesign ? "canoe_9m" : "generic") + (lengthwise ? " lengthwise" : " crosswise"));
}
BENCHMARK(BM_EditRecompute)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
