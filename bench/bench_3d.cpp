// The 3D view: the outline build of every centimetre station, and one 3D frame
// (every station of the range projected, turned and drawn) on a recording
// canvas and on a 1020 x 722 image canvas, upright and heeled (the heel cache
// filled anew each frame), on the generic design and on a 9 m canoe. Each
// checks its answer (stations drawn, a finite fit box) before it times.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"
#include "BenchQtApp.h"

#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/UpToDateManager.h"
#include "drawing/cnIsotropic.h"
#include "model/arrays/TwoSingleArray.h"
#include "model/group/XsecGroup.h"
#include "platform/RecordingGraphics.h"
#include "platform/qt/QtGraphics.h"
#include "visual/HullOutline.h"
#include "visual/PolarKayak.h"

namespace {

const char* Name(bool longDesign) { return longDesign ? "canoe_9m" : "generic"; }

Kayak& Sections(bool longDesign) {
    Kayak& k = BenchDesign(longDesign);
    k.UM->allXS_Up2D = false;
    k.XG->UpdateAllXS();
    return k;
}

// A model with every outline built, the whole hull drawn every 1 cm.
// `interval` 1 draws every centimetre station, 10 the window's opening range.
std::unique_ptr<PolarKayak> Model(Kayak& k, int32_t interval) {
    const int32_t lengthCM = HullOutline::LengthCM(k);
    auto m = std::make_unique<PolarKayak>(lengthCM, 0, k);
    TwoSingleArray scratch;
    HullOutline::BuildAll(k, *m, scratch);
    m->SetStartEndInterval(1, 1 + ((lengthCM - 2) / interval) * interval, interval);
    m->SetPolarDrawWhat(true, true, true, true, true, true, true, true, true);
    return m;
}

void BM_3D_OutlineBuild(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Sections(longDesign);
    const int32_t lengthCM = HullOutline::LengthCM(k);
    PolarKayak m(lengthCM, 0, k);
    TwoSingleArray scratch;
    HullOutline::BuildAll(k, m, scratch);
    for (int32_t i = 1; i < lengthCM; ++i) Require(m.axPolar[static_cast<size_t>(i)].HasOutline(), "every station built");
    for (auto _ : state) {
        HullOutline::BuildAll(k, m, scratch);
        benchmark::DoNotOptimize(m.axPolar.data());
    }
    state.SetLabel(Name(longDesign));
}

void Check(const PolarKayak& m, const cnIsotropic& c) {
    Require(m.StationsDrawn() == (m.LastStation() - m.drStart) / m.drInterval + 1, "every station of the range drawn");
    Require(c.xMin < c.xMax && c.yMin < c.yMax && std::abs(c.xMax) < 100000 && std::abs(c.yMax) < 100000,
            "fit box finite");
}

template <class MakeGraphics>
void Frame(benchmark::State& state, MakeGraphics make) {
    const bool longDesign = state.range(0) != 0;
    const bool heeled = state.range(1) != 0;
    Kayak& k = Sections(longDesign);
    auto m = Model(k, static_cast<int32_t>(state.range(2)));
    auto g = make();
    cnIsotropic canvas(*g);
    m->SetLongitude(30);
    m->SetLatitude(20);
    int32_t heel = 0;
    auto frame = [&] {
        // A different heel each frame, so the heel cache is filled anew.
        if (heeled) heel = heel % 40 + 1;
        m->SetTilt(heel);
        // The recording canvas would otherwise keep every frame's calls.
        if (auto* rec = dynamic_cast<platform::RecordingGraphics*>(g.get())) rec->Clear();
        m->DrawPolarKayak(canvas, 1);
    };
    frame();
    Check(*m, canvas);
    for (auto _ : state) frame();
    state.SetLabel(std::string(Name(longDesign)) + (heeled ? " heeled" : " upright") + " every " +
                   std::to_string(state.range(2)) + " cm");
}

void BM_3D_FrameRecording(benchmark::State& state) {
    Frame(state, [] {
        return std::make_unique<platform::RecordingGraphics>(1020, 722);
    });
}

void BM_3D_FrameImage(benchmark::State& state) {
    EnsureQtApplication();
    static QImage image(1020, 722, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    Frame(state, [] { return std::make_unique<platform::qt::QtGraphics>(image); });
}

}  // namespace

BENCHMARK(BM_3D_OutlineBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_3D_FrameRecording)->ArgsProduct({{0, 1}, {0, 1}, {1, 10}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_3D_FrameImage)->ArgsProduct({{0, 1}, {0, 1}, {1, 10}})->Unit(benchmark::kMillisecond);
