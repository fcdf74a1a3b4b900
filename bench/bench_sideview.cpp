// The side view's work after a deck or rocker edit, on the generic design and on
// a 9 m canoe: the profile redrawn on a canvas of the window's size (1016 x 200),
// the section at the current location recomputed with its readouts, and the
// lateral plane with the highest deck point. The answers are checked first: the
// seam line is two halves of 100 segments each, and the redraw draws the same
// calls every time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchDesign.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/SideviewEditing.h"
#include "model/group/XsecGroup.h"
#include "platform/RecordingGraphics.h"

namespace {

const platform::Color kSeam = platform::Color::RGB(0, 0, 255);
const platform::Color kRocker = platform::Color::RGB(255, 0, 0);
const platform::Color kDeck = platform::Color::RGB(0, 128, 0);
const platform::Color kWater = platform::Color::RGB(200, 220, 255);

void Redraw(Sideview& sv, cnIsotropic& c) {
    const auto e = SideviewEditing::ProfileExtents(sv.iLen, sv.iDft, sv.iHighestDeck);
    c.xMin = e.xMin;
    c.xMax = e.xMax;
    c.yMin = e.yMin;
    c.yMax = e.yMax;
    c.InitialDimension();
    c.WhiteBackground();
    c.DrawWaterRect(kWater);
    SideviewDraw::DrawSideSeamIso(sv, c, kSeam);
    SideviewDraw::DrawRockerIso(sv, c, kRocker);
    SideviewDeckDraw::DrawDeckIso(sv, c, kDeck);
}

void SectionAtTheLocation(Kayak& k) {
    CrossSection& s = k.XG->axXS[static_cast<size_t>(k.iLocation / 10)];
    s.rActualWatAng = -1;
    s.rWetSurOneSec = -1;
    s.UpdateProperties();
    k.LocationValues();
}

void BM_SideviewAfterEdit(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = BenchDesign(longDesign);
    k.SV->CalcHighestDeck();
    k.XG->myRedim();
    k.UM->allXS_Up2D = false;
    k.XG->UpdateAllXS();
    Sideview& sv = *k.SV;

    platform::RecordingGraphics g(1016, 200);
    cnIsotropic c(g);
    Redraw(sv, c);
    g.Clear();
    SideviewDraw::DrawSideSeamIso(sv, c, kSeam);
    Require(g.Count("DrawLine") == 200, "seam line of two halves of 100 segments");
    g.Clear();
    Redraw(sv, c);
    const size_t calls = g.Calls().size();
    Require(g.Count("DrawLine") > 200 && g.Count("FillRect") >= 2, "profile: background, water and three lines");
    g.Clear();
    Redraw(sv, c);
    Require(g.Calls().size() == calls, "the same redraw every time");
    SectionAtTheLocation(k);
    Require(!k.LOC->sWetSur.empty() && k.LOC->rWetSur > 0, "wetted girth at the location");

    for (auto _ : state) {
        g.Clear();
        Redraw(sv, c);
        SectionAtTheLocation(k);
        sv.CalcLateralPlane();
        sv.CalcHighestDeck();
        benchmark::DoNotOptimize(sv.iCenterLateralArea);
    }
    state.SetLabel(longDesign ? "canoe_9m" : "generic");
}
BENCHMARK(BM_SideviewAfterEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
