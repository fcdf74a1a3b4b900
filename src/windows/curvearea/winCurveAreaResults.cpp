// The results under the graph (waterline length, prismatic and midship
// coefficients, centre of buoyancy, displacement-length ratio), the imperial
// echoes of inputs and results, and the corner captions.
#include <QLabel>
#include <QPointer>

#include "app/Pref.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/Ef_PosIntKgMmCubed.h"
#include "controls/Ef_PosIntSquCmMm.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "model/fields/ImperialEcho.h"
#include "model/group/AreaShortfall.h"
#include "platform/NumberText.h"
#include "platform/qt/GuardedCall.h"
#include "windows/curvearea/CurveAreaText.h"
#include "windows/curvearea/winCurveArea.h"

namespace {

void showText(QLabel* label, const std::optional<std::string>& text) {
    if (text) label->setText(QString::fromStdString(*text));
}

void showText(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }


}  // namespace

void winCurveArea::showMidshipCoefficient() {
    const Kayak& k = design();
    const int64_t rectangle = static_cast<int64_t>(k.SV->iDft) * k.BV->iMaxWL_Wth;  // whole mm²
    showText(stCx, CurveAreaText::Ratio(static_cast<double>(k.CA->iMaxArea), static_cast<double>(rectangle), ".00"));
}

void winCurveArea::RefreshAfterCalc() {
    Kayak& k = design();
    const CurveArea& ca = *k.CA;
    const double D = ca.rDisplacement;
    const double A = static_cast<double>(ca.iMaxArea);
    windowDisplacementCM = D;
    windowMaxAreaMM = A;
    DisplacementChanged();
    const int32_t lwl = ca.iLeave - ca.iEnter;
    showText(stWatLen_, CurveAreaText::WaterlineLength(lwl));
    showText(stPrisCo, CurveAreaText::Ratio(D, (A * 0.001) * lwl, ".000"));
    showText(stPrisCoBow_, platform::Format(ca.rBowPrismatic, ".000"));
    showText(stPrisCoStern_, platform::Format(ca.rSternPrismatic, ".000"));
    showMidshipCoefficient();
    showText(stCB_, platform::Format(ca.iCenterBuoy * 0.1, "###,###,##0"));
    showText(stCB_PercentWatLen_, CurveAreaText::Ratio(ca.iCenterBuoy - ca.iEnter, lwl, "###%"));
    // From the unrounded displacement, in place of the text DisplacementChanged wrote.
    showText(stDispLenRatio_, CurveAreaText::Ratio(D, lwl * 0.1, "#,##0"));
    showText(stWatLenImp, ImperialEcho::LengthEcho(lwl, prefer().Imperial));
    showText(stCB_Imp, ImperialEcho::LengthEcho(ca.iCenterBuoy, prefer().Imperial));
    ShowAreaShortfall();
}

void winCurveArea::ShowAreaShortfall() {
    const Kayak& k = design();
    if (!k.UM->allXS_Up2D) {
        // The stations and the weight named belong to the design before the edit.
        if (!stAreaShortfall->text().isEmpty()) showText(stAreaShortfall, CurveAreaText::SectionsPendingNote());
        return;
    }
    const AreaShortfall::Shortfall shortfall = AreaShortfall::Of(*k.XG);
    showText(stAreaShortfall, CurveAreaText::ShortfallNote(shortfall.stations, shortfall.volumeCm3, prefer().Imperial));
}

void winCurveArea::followSections() {
    stopFollowingSections();
    // Guarded by pointer: a window that Qt has not deleted yet, or one whose
    // design was replaced under it, is never reached through a stale listener.
    QPointer<winCurveArea> self(this);
    sectionsListener_ = design().UM->allXS_Up2D.Listen([self](bool) {
        if (self) platform::qt::GuardedCall(self, "ShowAreaShortfall", [&self] { self->ShowAreaShortfall(); });
    });
}

void winCurveArea::stopFollowingSections() {
    // A design replaced since (Restore Generic Kayak) took its listener with it.
    if (sectionsListener_ != 0) design().UM->allXS_Up2D.Forget(sectionsListener_);
    sectionsListener_ = 0;
}

void winCurveArea::RefreshAll_Imperial() {
    const CurveArea& ca = *design().CA;
    const int32_t unit = prefer().Imperial;
    showText(stLbsDisplacement, CurveAreaText::WeightEcho(ca.rDisplacement, unit));
    showText(stWatLenImp, ImperialEcho::LengthEcho(ca.iLeave - ca.iEnter, unit));
    showText(stCB_Imp, ImperialEcho::LengthEcho(ca.iCenterBuoy, unit));
    showText(stMaxAreaImp, ImperialEcho::AreaEcho(ca.iMaxArea, unit));
    showText(stEnterImp, ImperialEcho::LengthEcho(ca.iEnter, unit));
    showText(stLeaveImp, ImperialEcho::LengthEcho(ca.iLeave, unit));
    showText(stLocMaxAreaImp, ImperialEcho::LengthEcho(ca.iLocMaxArea, unit));
    showText(stLengthImp, ImperialEcho::LengthEcho(ca.iLen, unit));
    ShowAreaShortfall();
}

void winCurveArea::Imperial(const QWidget* field) {
    // The field by identity; any other control (the location and shape fields
    // among them) changes nothing.
    const int32_t unit = prefer().Imperial;
    if (field == efEnter) {
        showText(stEnterImp, ImperialEcho::LengthEcho(efEnter->value, unit));
    } else if (field == efLocMaxArea) {
        showText(stLocMaxAreaImp, ImperialEcho::LengthEcho(efLocMaxArea->value, unit));
    } else if (field == efLeave) {
        showText(stLeaveImp, ImperialEcho::LengthEcho(efLeave->value, unit));
    } else if (field == efLength) {
        showText(stLengthImp, ImperialEcho::LengthEcho(efLength->Value, unit));
    } else if (field == efMaxArea) {
        showText(stMaxAreaImp, ImperialEcho::AreaEcho(efMaxArea->Value, unit));
    } else if (field == efDisplacement) {
        // From the design's displacement, not from the field.
        showText(stLbsDisplacement, CurveAreaText::WeightEcho(design().CA->rDisplacement, unit));
    }
}

void winCurveArea::stLeft_Open() {
    stLeft->setText(prefer().BowSternLeftRight == 1 ? QStringLiteral("Stern") : QStringLiteral("Bow"));
}

void winCurveArea::stRight_Open() {
    stRight->setText(prefer().BowSternLeftRight == 1 ? QStringLiteral("Bow") : QStringLiteral("Stern"));
}
