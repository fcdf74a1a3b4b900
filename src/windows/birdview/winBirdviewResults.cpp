// The imperial echoes of the length fields and of the two centres, and the
// results that follow the plan: centres of flotation and buoyancy, half angles.
#include <QLabel>

#include "app/Pref.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "model/design/Kayak.h"
#include "model/fields/ImperialEcho.h"
#include "platform/NumberText.h"
#include "windows/birdview/winBirdview.h"

namespace {

// When LengthEcho returns no text the label keeps what it had.
void echo(QLabel* label, int32_t mm, int32_t imperial) {
    if (const auto text = ImperialEcho::LengthEcho(mm, imperial)) label->setText(QString::fromStdString(*text));
}

// Converts millimetres to centimetres without decimals, so 2253 shows as 225.
std::string wholeCm(int32_t mm) { return platform::Format(mm * 0.1, "###,###,##0"); }

}  // namespace

// Finds the echo label by the field's address and takes the number from the field, not the design,
// so the field must hold its new value before the call. Other widgets are ignored.
void winBirdview::Imperial(const QWidget* field) {
    if (field == efMaxWL_Wth) echo(stMaxWL_WthImp, efMaxWL_Wth->value, prefer().Imperial);
    if (field == efMaxSeamWth) echo(stMaxSeamWthImp, efMaxSeamWth->value, prefer().Imperial);
    if (field == efEnter) echo(stEnterImp, efEnter->Value, prefer().Imperial);
    if (field == efLength) echo(stLengthImp, efLength->Value, prefer().Imperial);
    if (field == efLocMaxSeamWth) echo(stLocMaxSeamWthImp, efLocMaxSeamWth->Value, prefer().Imperial);
    if (field == efLocMaxWL_Wth) echo(stLocMaxWL_WthImp, efLocMaxWL_Wth->Value, prefer().Imperial);
    if (field == efLeave) echo(stLeaveImp, efLeave->Value, prefer().Imperial);
}

// The centres are results without an edit field, so they are chosen by name and read from the
// design.
void winBirdview::ImperialParticular(const std::string& which) {
    if (which == "CB") echo(stCB_Imp, design().CA->iCenterBuoy, prefer().Imperial);
    if (which == "CF") echo(stCF_Imp, design().BV->iLongCenterFloat, prefer().Imperial);
}

// Recalculates only the results flagged as out of date and rewrites their labels in the same step.
// Each flag is tested before its update, so a result brought up to date elsewhere beforehand is
// not written to its label here.
void winBirdview::RefreshAfterChange() {
    Kayak& k = design();
    UpToDateManager& um = *k.UM;
    if (!um.CF_Up2D) {
        um.UpdateIfNecessary(DesignResult::CF);
        stCF_->setText(QString::fromStdString(wholeCm(k.BV->iLongCenterFloat)));
        ImperialParticular("CF");
    }
    if (!um.CB_Up2D) {
        um.UpdateIfNecessary(DesignResult::CB);
        stCB_->setText(QString::fromStdString(wholeCm(k.CA->iCenterBuoy)));
        ImperialParticular("CB");
    }
    // Writes both angles whichever one was stale. If both were, the first call may still show the
    // old exit angle, and the second call, after the exit's update, replaces it.
    auto showAngles = [&] {
        stHalfAngEntry_->setText(QString::fromStdString(k.BV->sHalfAngleEntry));
        stHalfAngExit_->setText(QString::fromStdString(k.BV->sHalfAngleExit));
    };
    if (!um.halfAngEntryUp2D) {
        um.UpdateIfNecessary(DesignResult::halfAngleEntry);
        showAngles();
    }
    if (!um.halfAngExitUp2D) {
        um.UpdateIfNecessary(DesignResult::halfAngleExit);
        showAngles();
    }
}
