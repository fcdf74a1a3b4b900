#include "app/App.h"

#include "app/Pref.h"
#include "app/WindowManager.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "model/group/PriorStability.h"
#include "platform/MessageBatch.h"

App& App::Get() {
    static App app;
    return app;
}

App::~App() = default;

void App::Open() {
    // The preferences come first: the design's curve of areas reads them while it
    // is being built.
    wm_.reset();
    WM = nullptr;
    oskra_.reset();
    Oskra = nullptr;
    prefer_ = std::make_unique<Pref>();
    Prefer = prefer_.get();
    oskra_ = std::make_unique<Kayak>(Prefer);
    Oskra = oskra_.get();
    RenewWindowManager();
    oldStable_ = std::make_unique<PriorStability>();
    OldStable = oldStable_.get();
    WindowCompletelyOpen = false;
}

void App::RenewWindowManager() {
    wm_ = std::make_unique<windowManager>();
    WM = wm_.get();
}

bool App::OpenDesignFile(const std::filesystem::path& file) {
    // Reading computes every section, and each narrowing of the waterline below
    // computes them again: a warning they raise is shown once, in one box, when
    // the open ends, not once per sweep.
    platform::MessageBatch batch;
    Kayak& design = *Oskra;
    const int32_t lowered = design.SV->ExponentsLowered();
    if (!design.OpenKayak(file)) return false;
    // A rocker too steep for its file's exponents is lowered as far as the
    // consistency pass would lower it, before any section is built on it.
    design.SV->SettleRockerRuns();
    UpToDateManager& um = *design.UM;
    um.MarkAllStale();
    design.fDirty = false;
    design.XG->myRedim();
    um.UpdateIfNecessary(DesignResult::allXS);
    // A file may hold a waterline wider than its seam somewhere; the check runs
    // as on leaving the plan view, whatever the flag held for the design before.
    // A narrowing changes the design from what the file holds.
    const int32_t fileWaterline = design.BV->iMaxWL_Wth;
    um.MarkStale(DesignResult::seamWaterOverlap);
    design.BV->PreventSeamWaterOverlap();
    if (design.BV->iMaxWL_Wth != fileWaterline) design.fDirty = true;
    // So does a rocker exponent that the straight-run search had to lower (a
    // file this program saved holds settled runs; one written elsewhere or by
    // hand may not), so the person is told the keel moved.
    if (design.SV->ExponentsLowered() != lowered) {
        design.fDirty = true;
        const Sideview::Lowering& l = design.SV->ExponentLowering();
        platform::ShowMessage(RockerLoweredText(l.bowFrom, l.bowTo, l.sternFrom, l.sternTo));
    }
    um.UpdateIfNecessary(DesignResult::deck);
    // The polygons and their volumes are built again when a window asks for them.
    PolyKayak& poly = *design.PolyOskra;
    poly.VolWaterlineCM3.myRedim(-1);
    poly.axPoly.clear();  // polygons of the previous design must never be summed again
    poly.PolyNum = 0;
    poly.TotalVolumeCM3 = 0;
    poly.TotalDisplacementKG = 0.0;
    return true;
}

std::string App::RockerLoweredText(int32_t bowFrom, int32_t bowTo, int32_t sternFrom, int32_t sternTo) {
    std::string ends;
    auto end = [&](const char* which, int32_t from, int32_t to) {
        if (from < 0) return;
        if (!ends.empty()) ends += " and ";
        ends += std::string("the ") + which + " rocker exponent from " + std::to_string(from) + " to " +
                std::to_string(to);
    };
    end("bow", bowFrom, bowTo);
    end("stern", sternFrom, sternTo);
    return "The keel rocker of this design is too steep for its straight end runs, so opening it lowered " + ends +
           ". The keel is no longer the one saved; save the design to keep it.";
}

void App::RestoreGenericDesign() {
    Oskra->Initialise();
    RenewWindowManager();
}
