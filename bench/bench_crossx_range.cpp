// One range picture of the cross-section window on a recording canvas of the
// section canvas's size (788 × 422): the Entire range (from one interval to the
// stern) in each of the six styles, on the generic design and on the 9 m canoe,
// at interval 5 and at interval 1. Each checks the number of outlines stroked
// before it times: every outline with a segment that the range's sections
// supply, counted from the sections (the stern tip has none, a section out of
// the water no hull), one per part in the transparent style.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchDesign.h"
#include "app/Palette.h"
#include "drawing/CrossXDraw.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "model/arrays/TwoRealArray.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "platform/RecordingGraphics.h"

namespace {

void RangePicture(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    const int32_t style = static_cast<int32_t>(state.range(1));
    const int32_t interval = static_cast<int32_t>(state.range(2));
    Kayak& k = BenchDesign(longDesign);
    k.XG->UpdateAllXS();

    platform::RecordingGraphics g(788, 422);
    cnIsotropic canvas(g);
    CrossXDraw::Extents e;
    Require(CrossXDraw::SectionExtents(0, k.BV->iMaxSeamWth, k.SV->iHighestDeck, k.SV->iDft, k.SV->iSeamHtLow, e),
            "frame");
    CrossXDraw::Frame(canvas, e);
    CrossXDraw::Settings s;
    s.length = k.iLen;
    s.widestStation = k.BV->iLocMaxSeamWth / 10;
    s.sideType = k.XG->iSideType;
    s.deckType = k.XG->iDeckType;
    const Palette& p = *k.PAL;
    s.colours = {p.colorLocation, p.colorHullXS, p.colorBowDeckXS, p.colorSternDeckXS, p.colorBowSideXS,
                 p.colorSternSideXS, p.colorBowHullXS, p.colorSternHullXS, p.colorAreaTooBig, p.colorHex,
                 p.colorSeam, p.colorWater};
    CrossXDraw::Painter painter(canvas, *k.XG, s);
    // "Entire": from one interval to the stern.
    const CrossXDraw::Range range{interval, k.iLen / 10, interval};

    // The outlines the sections supply, counted from the sections themselves:
    // those with at least one segment are stroked.
    int32_t expected = 0;
    TwoRealArray tra;
    auto stroked = [&] { return tra.uBound() >= 1 ? 1 : 0; };
    for (int32_t i = range.start; i <= range.stop; i += interval) {
        const CrossSection& section = k.XG->axXS[static_cast<size_t>(i)];
        if (style == CrossXDraw::kTransparent) {
            section.ProvideDeckArrayEllipse(tra);
            expected += stroked();
            section.ProvideSideArrayBezier(tra);
            expected += stroked();
            section.ProvideHullDrawArray(tra);
            expected += stroked();
        } else {
            section.ProvideTotalArray(k.XG->iSideType, k.XG->iDeckType, tra);
            expected += stroked();
        }
    }
    Require(k.XG->iDeckType == 0 && k.XG->iSideType == 2, "the designs' shapes");
    Require(painter.DrawRange(style, range, *k.PAL) == expected, "outlines of the range");
    Require(g.Count("DrawLine") > static_cast<size_t>(expected), "segments drawn");

    for (auto _ : state) {
        g.Clear();
        benchmark::DoNotOptimize(painter.DrawRange(style, range, *k.PAL));
    }
    state.SetLabel(longDesign ? "canoe_9m" : "generic");
}

void Cases(benchmark::internal::Benchmark* b) {
    for (int64_t interval : {5, 1})
        for (int64_t design : {0, 1})
            for (int64_t style = 0; style <= 5; ++style) b->Args({design, style, interval});
}

}  // namespace

// Arguments: design (0 generic, 1 canoe), style (0 transparent .. 5 contour), interval.
BENCHMARK(RangePicture)->Apply(Cases)->Unit(benchmark::kMillisecond);
