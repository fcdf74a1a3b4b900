// Length, entry and exit: the design's own values, copied into its curve parts,
// kept in order with the locations that lie inside the waterline.
#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "drawing/LocationPanel.h"
#include "model/curves/MathMethods.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/birdview/winBirdview.h"

namespace {
constexpr int32_t kLongest = DesignLimits::kLongest;  // mm; the field shows it as 999
constexpr int32_t kShortest = DesignLimits::kShortestTypedInPlanOrSide;
}  // namespace

// OpenAt goes first, because Imperial reads the field's own value to write the echo.
void winBirdview::openEchoed(NumericField* field, int32_t minAllow, int32_t maxAllow, int32_t value) {
    field->OpenAt(minAllow, maxAllow, value);
    Imperial(field);
}

void winBirdview::efLength_Open() { openEchoed(efLength, kShortest, kLongest, design().BV->iLen); }

// Commits a typed length. The design takes the value first, then the plan's extent, slider and
// sections are rebuilt from it, and reloadAfterCorrections shows what the order rules left.
void winBirdview::efLength_TellWindowLostFocus() {
    Kayak& k = design();
    // The hull must end past the exit. With the exit at 4500, a typed 4300 becomes 4510.
    if (efLength->Value <= efLeave->Value) {
        TitleMessage("Length has to be more than the leave location", 8);
        efLength->Value = std::min(efLeave->Value + 10, kLongest);
    }
    if (efLength->Value != efLength->LastValue) {
        const int32_t length = efLength->Value;
        // A location beyond the new end moves to about mid-hull on a multiple of ten: length 4510
        // gives 2250. The line is erased first because the panel's line callback reads iLocation
        // as it draws.
        if (length < k.iLocation) {
            EraseCurrentLocationLine();
            k.iLocation = (length / 20) * 10;
            syncFromCode();
        }
        k.iLen = length;
        k.RedundantUpdate();
        k.LocationConsistant();
        RedimensionMainBird();
        // Lowering the maximum can make Qt move the slider and report a change, so its response
        // stays off until tiTurnOnLocation fires. The slider counts centimetres, hence the
        // division by ten.
        slLocation->respondToChange = false;
        slLocation->setMaximum(length / 10);
        tiTurnOnLocation->Start();
        panel_.RenewLimits(k);
        // The sections are marked stale before the update, which would otherwise have no reason to
        // recalculate them for the new length.
        k.UM->MarkStale(DesignResult::allXS);
        k.XG->myRedim();
        k.UM->UpdateIfNecessary(DesignResult::allXS);
        efLeave->MaxAllow = k.BV->iLen - 10;
        Imperial(efLength);
        drawSeam();
        drawWater();
        k.UM->ItemChanged(DesignItem::iLen);
        // The order rules may have moved the exit, the entry, the maxima or the
        // location: the controls and the location fields' limits follow.
        reloadAfterCorrections();
        tiDrawXS->Start();
    }
    efLength->OK_Promulgate();
    SetFocus();
}

void winBirdview::efEnter_Open() {
    const Birdview& bv = *design().BV;
    openEchoed(efEnter, 10, bv.iLen - 200, bv.iEnter);
}

void winBirdview::efEnter_TellWindowLostFocus() {
    ends_.Commit(design(), WaterlineEnds::End::Entry);
    SetFocus();
}

void winBirdview::efLeave_Open() {
    const Birdview& bv = *design().BV;
    openEchoed(efLeave, bv.iEnter + 200, bv.iLen - 10, bv.iLeave);
}

void winBirdview::efLeave_TellWindowLostFocus() {
    ends_.Commit(design(), WaterlineEnds::End::Exit);
    efLeave->OK_Promulgate();
}

// The seam's maximum keeps 100 mm from either hull end, the waterline's 100 mm from entry and
// exit. With entry 150 and exit 350 the waterline range closes to the single value 250.
void winBirdview::setLocationLimits() {
    const Birdview& bv = *design().BV;
    efLocMaxSeamWth->MaxAllow = bv.iLen - 100;
    efLocMaxSeamWth->MinAllow = 100;
    efLocMaxWL_Wth->MaxAllow = bv.iLeave - 100;
    efLocMaxWL_Wth->MinAllow = bv.iEnter + 100;
}
