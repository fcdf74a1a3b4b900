// Change tracking against the curve the window opened on, the title notes, and
// Command-R as a push of Refresh.
#include <QPushButton>

#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/curvearea/winCurveArea.h"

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
