// The 3D view's colour assignment over every station, an edge and a fill
// scheme together: the gradients, and the monochrome fog ramps, on the generic
// design and on the 9 m canoe. Each checks its answer (every slot of both
// layers written, the start station holding the start colour) before it times.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"

#include "model/design/Palette.h"
#include "visual/ColourAssign.h"
#include "visual/HullOutline.h"
#include "visual/PolarKayak.h"

namespace {

using platform::Color;

const Color kMark = Color::RGB(1, 2, 3);

bool Written(const PolarShape& s) {
    for (const Color& c : {s.cHullLeft, s.cSideLeft, s.cDeckLeft, s.cHullRight, s.cSideRight, s.cDeckRight,
                           s.cHullFillLeft, s.cSideFillLeft, s.cDeckFillLeft, s.cHullFillRight, s.cSideFillRight,
                           s.cDeckFillRight})
        if (c == kMark) return false;
    return true;
}

void BM_3D_ColourAssign(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    const bool gradient = state.range(1) != 0;
    Kayak& k = BenchDesign(longDesign);
    const Palette& pal = *k.PAL;
    const int32_t lengthCM = HullOutline::LengthCM(k);
    PolarKayak m(lengthCM, 0, k);
    for (int32_t i = 0; i < lengthCM; ++i)
        for (int32_t part = 0; part < 3; ++part)
            for (int32_t side = 0; side < 2; ++side)
                for (int32_t layer = 0; layer < 2; ++layer) m.ColorHSD_LR_EF(i, kMark, part, side, layer);

    ColourSchemes::SchemeInputs in;
    in.lengthCM = lengthCM;
    in.lastPointCM = lengthCM - 1;
    in.laStart = 1;  // every station with an outline: polar lengthCM - 1 down to 1
    in.laStop = lengthCM - 1;
    in.BowStern = 1;
    for (ColourSchemes::LayerInputs& L : in.layer) {
        L.row = gradient ? 3 : 0;
        L.fog = true;
        L.fadeFarSide = true;
        L.hullFade = true;
    }
    in.FarLeft = 1;
    in.layer[0].gradStart = pal.colorGradStart;
    in.layer[0].gradStop = pal.colorGradStop;
    in.layer[1].gradStart = pal.colorGradStartFill;
    in.layer[1].gradStop = pal.colorGradStopFill;

    ColourAssign::AssignHullSideDeck(m, pal, in);
    for (int32_t i = 1; i < lengthCM; ++i) Require(Written(m.axPolar[static_cast<size_t>(i)]), "every slot written");
    Require(m.axPolar[0].cHullLeft == kMark, "polar 0 left alone");
    const PolarShape& start = m.axPolar[static_cast<size_t>(lengthCM - 1)];
    // The start station: range fraction 0, no fog; the right side is near and
    // its side part undimmed. The default monochrome edge is grey: the grey ramp.
    const Color want = gradient ? pal.colorGradStart : Color::HSV(0, 0, pal.colorHullXS.Value() * 3 / 4);
    Require(start.cSideRight == want, "start colour at the start station");

    for (auto _ : state) {
        ColourAssign::AssignHullSideDeck(m, pal, in);
        benchmark::DoNotOptimize(m.axPolar.data());
    }
    state.SetLabel(std::string(longDesign ? "canoe_9m" : "generic") + (gradient ? " gradient" : " mono fog"));
}

}  // namespace

BENCHMARK(BM_3D_ColourAssign)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
