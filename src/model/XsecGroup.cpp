#include "model/XsecGroup.h"


#include "app/App.h"
#include "app/UpToDateManager.h"
#include "model/Kayak.h"
#include "platform/MessageBatch.h"

XsecGroup::XsecGroup() { myRedim(); }

void XsecGroup::myRedim() {
    try {
        const int32_t count = iLenCM >= 0 ? iLenCM + 1 : 0;
        axXS.assign(static_cast<size_t>(count), CrossSection{});
        for (int32_t i = 0; i < count; ++i) axXS[static_cast<size_t>(i)].iPoint = i * 10;
    } catch (...) {
        platform::ShowMessage("A bug in myRedim");
        return;
    }
    // While the first design is being built there is no current design yet; the
    // application marks the dimension itself right afterwards.
    if (Kayak* design = App::Get().Oskra) design->UM->dimXG_Up2D = true;
}

void XsecGroup::UpdateAllXS() {
    Kayak* design = App::Get().Oskra;
    if (!design) return;
    const bool allCurrent = design->UM->allXS_Up2D;
    const bool dimCurrent = design->UM->dimXG_Up2D;
    if (!dimCurrent) myRedim();
    if (allCurrent) return;
    // A bottom that fails at many stations reports in one message box for the
    // whole sweep.
    platform::MessageBatch batch;
    for (CrossSection& section : axXS) {
        section.rActualWatAng = -1.0;
        section.rWetSurOneSec = -1.0;
        section.UpdateProperties();
    }
    design->UM->allXS_Up2D = true;
}
