// Change tracking against the curve the window opened on, the title notes, and
// Command-R as a push of Refresh.
#include <QPushButton>

#include "app/App.h"
#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/curvearea/winCurveArea.h"

void winCurveArea::Dirty() {
    // A field still being typed in commits first.
    SetFocus();
    Kayak& k = design();
    const CurveArea& ca = *k.CA;
    const bool changed = orig_iAb != ca.iAb || orig_iAmb != ca.iAmb || orig_iAms != ca.iAms || orig_iAs != ca.iAs ||
                         orig_iLength != ca.iLen || orig_iEnter != ca.iEnter || orig_iLeave != ca.iLeave ||
                         orig_iLocMaxArea != ca.iLocMaxArea || orig_iMaxArea != ca.iMaxArea;
    if (!changed) return;
    LocalChange = true;
    // Unsaved only against the curve as last saved: after a save from this
    // window the design is not marked changed again for edits made before it.
    if (ChangedSinceSave()) k.fDirty = true;
}

std::vector<int32_t> winCurveArea::TrackedValues() const {
    const CurveArea& ca = *design().CA;
    return {ca.iAb, ca.iAmb, ca.iAms, ca.iAs, ca.iLen, ca.iEnter, ca.iLeave, ca.iLocMaxArea, ca.iMaxArea};
}

void winCurveArea::TitleMessage(const std::string& text, int32_t seconds) { ShowTitleNote(tiTitleMessage, text, seconds); }

bool winCurveArea::RefreshCloverleafR(const std::string& key) {
    // The Command key is Control on this platform.
    if (!platform::Svc().ControlDown()) return false;
    if (key != "r") return false;
    pbRefresh->click();
    return true;
}
