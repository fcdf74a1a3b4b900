// The size of the curve: the maximum area or the displacement as the typed input,
// the other following by the ratio of the new value to the previous one, and the
// preference that chooses between them.
#include <QLabel>
#include <cmath>

#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosIntKgMmCubed.h"
#include "controls/Ef_PosIntSquCmMm.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/curvearea/CurveAreaText.h"

namespace {

// The ratio of a new value to the previous one, when both quantities it scales
// have a size; otherwise none (0), and the other quantity is worked out from
// the curve instead.
double validRatio(int32_t V, int32_t P, double other) {
    if (P <= 0 || V <= 0 || !(other > 0.0)) return 0.0;
    const double ratio = static_cast<double>(V) / P;
    return std::isfinite(ratio) ? ratio : 0.0;
}

}  // namespace

void winCurveArea::efMaxArea_Open() {
    efMaxArea->OpenAt(DesignLimits::kMaxAreaTyped, design().CA->iMaxArea);
}

void winCurveArea::efDisplacement_Open() {
    // Worked out from the curve: the nearest gram, never one short.
    efDisplacement->OpenAt(DesignLimits::kDisplacementTyped, platform::RoundToInt32(design().CA->rDisplacement));
}

void winCurveArea::laDisplacement_Open() {
    laDisplacement->SetSteps({.min = 3, .max = 2500, .jump = 1, .shiftJump = 5, .shiftControlJump = 10},
                          platform::RoundToInt32(design().CA->rDisplacement * 0.001));
}

void winCurveArea::rescaleUnderwaterArea(double ratio, bool withImperial) {
    Location& loc = *design().LOC;
    loc.rUW_Area = loc.rUW_Area * ratio;
    loc.sUW_Area = platform::Format(loc.rUW_Area * 0.01, "-###0.0");
    stUnderwaterArea_->setText(QString::fromStdString(loc.sUW_Area));
    if (!withImperial) return;
    const int32_t area = platform::ToInt32(loc.rUW_Area);
    switch (prefer().Imperial) {
        case 0: stUnderwaterAreaImp->setText(QString()); break;
        case 1: stUnderwaterAreaImp->setText(QString::fromStdString(GeneralMethods::sDecimal_InchSquared(area))); break;
        case 2: stUnderwaterAreaImp->setText(QString::fromStdString(GeneralMethods::sDecimalFootSquared(area))); break;
        default: break;
    }
}

void winCurveArea::efMaxArea_TellWindowLostFocus() {
    Kayak& k = design();
    const int32_t V = efMaxArea->Value;
    const int32_t P = efMaxArea->LastValue;
    const double ratio = validRatio(V, P, windowDisplacementCM);
    windowMaxAreaMM = V;
    if (ratio > 0.0) {
        windowDisplacementCM = windowDisplacementCM * ratio;
        rescaleUnderwaterArea(ratio, false);
    } else {
        // Nothing to scale from: the displacement of the curve at its new size.
        k.CA->iMaxArea = V;
        k.CA->DisplacementFromMaxArea();
        windowDisplacementCM = k.CA->rDisplacement;
    }
    Imperial(efMaxArea);
    k.CA->iMaxArea = V;
    k.CA->rDisplacement = windowDisplacementCM;
    DisplacementChanged();
    k.UM->MarkStale(DesignResult::allXS);
    tiXS->Start();
    CrossSectionGraphicRecalc();
    // Without a ratio the area at the location comes from the section just recomputed.
    if (ratio <= 0.0) ShowNewLocationValues();
}

void winCurveArea::displacementCommit(bool showReadouts) {
    Kayak& k = design();
    const int32_t V = efDisplacement->Value;
    const int32_t P = efDisplacement->LastValue;
    const double ratio = validRatio(V, P, windowMaxAreaMM);
    windowDisplacementCM = V;
    if (ratio > 0.0) {
        windowMaxAreaMM = windowMaxAreaMM * ratio;
        rescaleUnderwaterArea(ratio, true);
    } else {
        // Nothing to scale from: the maximum area that gives the new displacement.
        k.CA->rDisplacement = V;
        k.CA->MaxAreaFromDisplacement();
        windowMaxAreaMM = k.CA->iMaxArea;
        showReadouts = true;
    }
    k.CA->rDisplacement = V;
    k.CA->iMaxArea = platform::RoundToInt32(windowMaxAreaMM);
    DisplacementChanged();
    k.UM->MarkStale(DesignResult::allXS);
    tiXS->Start();
    CrossSectionGraphicRecalc();
    if (showReadouts) ShowNewLocationValues();
}

void winCurveArea::efDisplacement_TellWindowLostFocus() { displacementCommit(true); }

void winCurveArea::laDisplacement_preClick() { SetFocus(); }

void winCurveArea::laDisplacement_click() {
    efDisplacement->Value = laDisplacement->Value * 1000;
    displacementCommit(false);
}

void winCurveArea::DisplacementChanged() {
    Kayak& k = design();
    // The other quantity comes out of a ratio with a fraction: rounded, so that
    // editing a value and back, or reopening, shows what was shown before.
    efMaxArea->Value = platform::RoundToInt32(windowMaxAreaMM);
    efDisplacement->Value = platform::RoundToInt32(windowDisplacementCM);
    laDisplacement->Value = platform::RoundToInt32(efDisplacement->Value * 0.001);
    k.CA->rDisplacement = efDisplacement->Value;
    efMaxArea->OK_Promulgate();
    stShowMaxArea->setText(efMaxArea->text());
    efDisplacement->OK_Promulgate();
    stShowDisp->setText(efDisplacement->text());
    Imperial(efDisplacement);
    Imperial(efMaxArea);
    stDispLenRatio_->setText(QString::fromStdString(
        CurveAreaText::Ratio(k.CA->rDisplacement, (k.CA->iLeave - k.CA->iEnter) * 0.1, "#,##0")));
    // The midship coefficient follows the maximum area at once.
    showMidshipCoefficient();
}

void winCurveArea::MaxAreaVersusDisplacement() {
    Kayak& k = design();
    k.CA->iDispOrMaxArea = prefer().Disp_MaxArea;
    const bool areaDrives = k.CA->iDispOrMaxArea != 0;
    stShowDisp->setVisible(areaDrives);
    efMaxArea->setVisible(areaDrives);
    stShowMaxArea->setVisible(!areaDrives);
    efDisplacement->setVisible(!areaDrives);
    laDisplacement->setVisible(!areaDrives);
}

void winCurveArea::PrefChange() {
    const bool swapped = prefer().BowSternLeftRight == 1;
    stLeft->setText(swapped ? QStringLiteral("Stern") : QStringLiteral("Bow"));
    stRight->setText(swapped ? QStringLiteral("Bow") : QStringLiteral("Stern"));
    MaxAreaVersusDisplacement();
    RefreshAll_Imperial();
}
