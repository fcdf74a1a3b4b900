// The end widths of the seam line and the keel, the two maximum widths with their
// steppers, and the locations of the maxima. The seam line stays wider than the
// waterline and the keel's end no wider than the seam's.
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntDotHalf.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/squColor.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/birdview/winBirdview.h"

namespace {
constexpr int32_t kNarrowest = DesignLimits::kWidth.min;  // mm
constexpr int32_t kWidest = DesignLimits::kWidth.max;
constexpr auto kLeastHalf = DesignLimits::kLeastHalfWidth;
// Shared by both width steppers. From 600 mm a plain step gives 601 or 599, a Shift step 610 or
// 590 and a Shift-Control step 620 or 580.
constexpr StepperSteps::Steps kWidthSteps{
    .min = kNarrowest, .max = kWidest, .jump = 1, .shiftJump = 10, .shiftControlJump = 20};
constexpr const char* kWaterAdjusted = "The waterline width adjusted so as to be less than the seam width";
constexpr const char* kSeamAdjusted = "The seam line width adjusted so as to be greater than the waterline width";
}  // namespace

// ---- End widths ----

void winBirdview::efMinSeamWth_Open() {
    // Both end widths open with the same limits, so a number one field accepts is also in range
    // for the other when endHalfWidthCommit copies it across.
    efMinSeamWth->OpenAt(DesignLimits::kLeastHalfWidth, design().BV->iMinSeamHalf);
}

void winBirdview::efMinKeelWth_Open() {
    efMinKeelWth->OpenAt(DesignLimits::kLeastHalfWidth, design().BV->iMinKeelHalf);
}

// Commits one end width and, where needed, drags the other along, the edited field winning. The
// references chosen at the top let one body serve both ends and write straight into the design.
void winBirdview::endHalfWidthCommit(bool seam) {
    Kayak& k = design();
    EditField_PosIntDotHalf* own = seam ? efMinSeamWth : efMinKeelWth;
    EditField_PosIntDotHalf* other = seam ? efMinKeelWth : efMinSeamWth;
    int32_t& ownHalf = seam ? k.BV->iMinSeamHalf : k.BV->iMinKeelHalf;
    int32_t& otherHalf = seam ? k.BV->iMinKeelHalf : k.BV->iMinSeamHalf;
    // Always asks whether the seam is below the keel, whichever field was left. Equal values pass.
    // With the seam at 30 and 40 typed for the keel, the seam is raised to 40; with the keel at 30
    // and 20 typed for the seam, the keel drops to 20.
    const bool otherMoved = efMinSeamWth->value < efMinKeelWth->value;
    if (otherMoved) {
        other->value = own->value;
        other->OK_Promulgate();
        otherHalf = own->value;
    }
    ownHalf = own->value;
    SetFocus();
    // Reported only after both halves are stored, so that whatever reacts to the change finds a
    // consistent pair.
    k.UM->ItemChanged(seam ? DesignItem::iMinSeamHalf : DesignItem::iMinKeelHalf);
    // The other end moved with it: its sections are out of date too.
    if (otherMoved) k.UM->ItemChanged(seam ? DesignItem::iMinKeelHalf : DesignItem::iMinSeamHalf);
    tiDrawXS->Start();
}

void winBirdview::efMinSeamWth_TellWindowLostFocus() { endHalfWidthCommit(true); }
void winBirdview::efMinKeelWth_TellWindowLostFocus() { endHalfWidthCommit(false); }

// ---- Maximum widths ----

void winBirdview::efMaxSeamWth_Open() { openEchoed(efMaxSeamWth, kNarrowest, kWidest, design().BV->iMaxSeamWth); }
void winBirdview::efMaxWL_Wth_Open() { openEchoed(efMaxWL_Wth, kNarrowest, kWidest, design().BV->iMaxWL_Wth); }

void winBirdview::laMaxSeamWth_Open() { laMaxSeamWth->SetSteps(kWidthSteps, design().BV->iMaxSeamWth); }
void winBirdview::laMaxWL_Wth_Open() { laMaxWL_Wth->SetSteps(kWidthSteps, design().BV->iMaxWL_Wth); }

void winBirdview::laMaxSeamWth_preClick() { SetFocus(); }
void winBirdview::laMaxWL_Wth_preClick() { SetFocus(); }

// Stores a new maximum width v and keeps the seam wider than the waterline by moving the other
// width when v breaks that rule. The caller puts v in the edited field and its arrows; only the
// other width's field and arrows are written here.
void winBirdview::widthCommit(bool seam, int32_t v) {
    Kayak& k = design();
    Birdview& bv = *k.BV;
    Ef_PosDotOneCmMm* own = seam ? efMaxSeamWth : efMaxWL_Wth;
    Ef_PosDotOneCmMm* other = seam ? efMaxWL_Wth : efMaxSeamWth;
    ArrowLimited* otherArrows = seam ? laMaxWL_Wth : laMaxSeamWth;
    // Equality counts as a breach, since the seam must be strictly wider. The test reads the other
    // width from the design, not from its field.
    const bool breach = seam ? v <= bv.iMaxWL_Wth : v >= bv.iMaxSeamWth;
    void (winBirdview::*drawOwn)() = seam ? &winBirdview::drawSeam : &winBirdview::drawWater;
    void (winBirdview::*drawOther)() = seam ? &winBirdview::drawWater : &winBirdview::drawSeam;
    if (breach) {
        platform::Svc().Beep();
        TitleMessage(seam ? kWaterAdjusted : kSeamAdjusted, 5);
        // The other width lands 10 mm away: a seam of 550 against a waterline of 560 moves the
        // waterline to 540, and a waterline of 600 against a seam of 600 moves the seam to 610.
        const int32_t moved = seam ? v - 10 : v + 10;
        (seam ? bv.iMaxWL_Wth : bv.iMaxSeamWth) = moved;
        other->value = moved;
        other->OK_Promulgate();
        // Without this the other stepper would go on from the width that was just replaced.
        otherArrows->Value = moved;
        Imperial(other);
        (this->*drawOther)();
        k.UM->ItemChanged(seam ? DesignItem::iMaxWL_Wth : DesignItem::iMaxSeamWth);
    }
    (seam ? bv.iMaxSeamWth : bv.iMaxWL_Wth) = v;
    Imperial(own);
    (this->*drawOwn)();
    k.UM->ItemChanged(seam ? DesignItem::iMaxSeamWth : DesignItem::iMaxWL_Wth);
    // Only a waterline commit ends in a full refresh, once both widths are stored and reported.
    if (!seam) RefreshAfterChange();
}

void winBirdview::maxWidthLeft(bool seam) {
    Ef_PosDotOneCmMm* field = seam ? efMaxSeamWth : efMaxWL_Wth;
    // An unedited field skips the commit, so leaving it causes no beep, message or redraw.
    if (field->value != field->lastValue) {
        const int32_t v = field->value;
        widthCommit(seam, v);
        (seam ? laMaxSeamWth : laMaxWL_Wth)->Value = v;
    }
    field->OK_Promulgate();
    SetFocus();
    tiDrawXS->Start();
}

void winBirdview::efMaxSeamWth_TellWindowLostFocus() { maxWidthLeft(true); }
void winBirdview::efMaxWL_Wth_TellWindowLostFocus() { maxWidthLeft(false); }

void winBirdview::laMaxSeamWth_click() {
    SetFocus();
    efMaxSeamWth->value = laMaxSeamWth->Value;
    // A click that leaves the number as it was skips the commit and goes straight on to the field
    // and the timer.
    if (efMaxSeamWth->value != efMaxSeamWth->lastValue) widthCommit(true, efMaxSeamWth->value);
    efMaxSeamWth->OK_Promulgate();
    tiDrawXS->Start();
}

void winBirdview::laMaxWL_Wth_click() {
    SetFocus();
    // The field takes the stepper's number first, because widthCommit converts what the field
    // holds.
    efMaxWL_Wth->value = laMaxWL_Wth->Value;
    widthCommit(false, efMaxWL_Wth->value);
    efMaxWL_Wth->OK_Promulgate();
    tiDrawXS->Start();
}

// ---- Locations of the maxima ----

void winBirdview::efLocMaxSeamWth_Open() {
    const Birdview& bv = *design().BV;
    // The location stays at least 100 from either end: a length of 5000 allows 100 to 4900. The
    // upper limit is worked out when the field opens.
    openEchoed(efLocMaxSeamWth, 100, bv.iLen - 100, bv.iLocMaxSeamWth);
}

void winBirdview::efLocMaxWL_Wth_Open() {
    const Birdview& bv = *design().BV;
    // Here the bounds come from the waterline's own ends: with iEnter 50 and iLeave 4950 the range
    // is 150 to 4850.
    openEchoed(efLocMaxWL_Wth, bv.iEnter + 100, bv.iLeave - 100, bv.iLocMaxWL_Wth);
}

// Stores an edited location, then redraws and reports the line it belongs to. Both locations share
// this path; the waterline's adds a refresh after the report.
void winBirdview::maxLocationLeft(bool seam) {
    Ef_PosIntCmMm* field = seam ? efLocMaxSeamWth : efLocMaxWL_Wth;
    if (field->Value != field->LastValue) {
        Birdview& bv = *design().BV;
        (seam ? bv.iLocMaxSeamWth : bv.iLocMaxWL_Wth) = field->Value;
        Imperial(field);
        if (seam) {
            drawSeam();
            design().UM->ItemChanged(DesignItem::iLocMaxSeamWth);
        } else {
            drawWater();
            design().UM->ItemChanged(DesignItem::iLocMaxWL_Wth);
            RefreshAfterChange();
        }
    }
    // Runs for edited and unedited fields alike, as do the focus change and the timer below.
    field->OK_Promulgate();
    SetFocus();
    tiDrawXS->Start();
}

void winBirdview::efLocMaxSeamWth_TellWindowLostFocus() { maxLocationLeft(true); }
void winBirdview::efLocMaxWL_Wth_TellWindowLostFocus() { maxLocationLeft(false); }
