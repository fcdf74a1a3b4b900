// The location panel: slider, field and stepper of the current location, the
// location swatch and line, the section at the location on its equal-scale
// canvas, the seven readouts there with their imperial echoes, and the centres
// of buoyancy and lateral area.
#include <QCheckBox>
#include <QLabel>
#include <algorithm>

#include "app/App.h"
#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/SideviewEditing.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/curvearea/CurveAreaText.h"
#include "windows/sideview/winSideview.h"

namespace {

void echo(QLabel* label, const std::optional<std::string>& text) {
    if (text) label->setText(QString::fromStdString(*text));
}

void showText(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }

}  // namespace

int32_t winSideview::LocationStation() const {
    const Kayak& k = *App::Get().Oskra;
    const int32_t last = static_cast<int32_t>(k.XG->axXS.size()) - 1;
    return std::clamp(platform::ToInt32(k.iLocation * 0.1), 0, std::max(last, 0));
}

void winSideview::clampLocation() {
    Kayak& k = design();
    k.iLocation = std::clamp(k.iLocation, 0, SideviewEditing::LastStationLocation(k.iLen));
    // Stations left from another length are made anew, so every location has its section.
    const size_t wanted = static_cast<size_t>(std::max(k.iLen / 10, 0)) + 1;
    if (k.XG->axXS.size() != wanted) {
        k.XG->iLenCM = k.iLen / 10;
        k.XG->myRedim();
        k.UM->allXS_Up2D = false;
    }
}

void winSideview::renewLocationLimits() {
    const Kayak& k = design();
    const int32_t last = SideviewEditing::LastStationLocation(k.iLen);
    const bool deaf = slLocation->respondToChange;
    slLocation->respondToChange = false;
    slLocation->setMinimum(0);
    slLocation->setMaximum(last / 10);
    slLocation->respondToChange = deaf;
    efLocation->MaxAllow = last;
    efLocation->MinAllow = std::min(10, last);
    laLocation->Max = last;
    laLocation->Min = 0;
}

void winSideview::slLocation_Open() {
    Kayak& k = design();
    slLocation->respondToChange = false;
    slLocation->setMinimum(0);
    slLocation->setMaximum(SideviewEditing::LastStationLocation(k.iLen) / 10);
    slLocation->setValue(platform::ToInt32(k.iLocation * 0.1));
    tiTurnOnLocation->Start();
}

void winSideview::slLocation_TellWindowValueChanged() {
    if (!slLocation->respondToChange) return;
    SetFocus();
    if (cbShowLocation->isChecked()) {
        EraseCurrentLocationLine();
        tiCleanUp->Start();
    }
    design().iLocation = slLocation->value() * 10;
    LocationSync();
    ClearAndDrawXS();
}

void winSideview::efLocation_Open() {
    Kayak& k = design();
    efLocation->MaxAllow = SideviewEditing::LastStationLocation(k.iLen);
    efLocation->MinAllow = 10;
    efLocation->Value = k.iLocation;
    efLocation->OK_Promulgate();
}

void winSideview::efLocation_TellWindowLostFocus() {
    EraseCurrentLocationLine();
    tiCleanUp->Stop();
    design().iLocation = efLocation->Value;
    slLocation->respondToChange = false;
    LocationSync();
    tiTurnOnLocation->Start();
    ClearAndDrawXS();
}

void winSideview::laLocation_Open() {
    Kayak& k = design();
    laLocation->Max = SideviewEditing::LastStationLocation(k.iLen);
    laLocation->Min = 0;
    laLocation->Jump = 10;
    laLocation->ShiftJump = 100;
    laLocation->ShiftControlJump = 200;
    laLocation->Value = k.iLocation;
}

void winSideview::laLocation_preClick() { SetFocus(); }

void winSideview::laLocation_click() {
    SetFocus();
    EraseCurrentLocationLine();
    design().iLocation = laLocation->Value;
    slLocation->respondToChange = false;
    LocationSync();
    tiTurnOnLocation->Start();
    ClearAndDrawXS();
}

void winSideview::tiTurnOnLocation_Action() { slLocation->respondToChange = true; }

void winSideview::cbShowLocation_Open() {
    const bool quiet = cbShowLocation->blockSignals(true);
    cbShowLocation->setChecked(design().fLocationLine);
    cbShowLocation->blockSignals(quiet);
}

void winSideview::cbShowLocation_Action() {
    if (cbShowLocation->isChecked()) {
        DrawCurrentLocationLine();
    } else {
        drawLocationLine(design().PAL->colorGhostWhite);
        tiCleanUp->Start();
    }
    design().fLocationLine = cbShowLocation->isChecked();
}

bool winSideview::cnLocation_MouseDown() {
    cnLocation->PickOnShift("Pick Color");
    ClearAndDrawXS();
    cbShowLocation->setChecked(true);
    design().fLocationLine = true;
    DrawCurrentLocationLine();
    return false;
}

void winSideview::drawLocationLine(platform::Color colour) { Profile().DrawVerticalLine(design().iLocation, colour); }

void winSideview::DrawCurrentLocationLine() {
    if (cbShowLocation->isChecked()) drawLocationLine(cnLocation->MyColor);
}

void winSideview::EraseCurrentLocationLine() {
    if (!cbShowLocation->isChecked()) return;
    drawLocationLine(design().PAL->colorGhostWhite);
    tiCleanUp->Start();
}

void winSideview::LocationSync() {
    Kayak& k = design();
    clampLocation();
    UpdateOnlyShowingXS_Values();
    efLocation->Value = k.iLocation;
    efLocation->OK_Promulgate();
    laLocation->Value = k.iLocation;
    slLocation->setValue(platform::ToInt32(k.iLocation * 0.1));
    k.LOC->iLocation = k.iLocation;
    k.LocationValues();
    setReadouts();
    ImperialLocation();
    DrawCurrentLocationLine();
}

void winSideview::CalcAndShowNewLocationValues() {
    clampLocation();
    design().LocationValues();
    setReadouts();
    ImperialLocation();
}

void winSideview::setReadouts() {
    const Location& loc = *design().LOC;
    showText(stDeckHt_, loc.sDeckHt);
    showText(stDraftLocal_, loc.sDraft);
    showText(stWatWth_, loc.sWatWth);
    showText(stSeamWth_, loc.sSeamWth);
    showText(stSeamHt_, loc.sSeamHt);
    showText(stUnderwaterArea_, loc.sUW_Area);
    showText(stWetSur_, loc.sWetSur);
}

void winSideview::UpdateOnlyShowingXS_Values() {
    Kayak& k = design();
    if (k.UM->allXS_Up2D || k.XG->axXS.empty()) return;
    CrossSection& section = k.XG->axXS[static_cast<size_t>(LocationStation())];
    section.rActualWatAng = -1;
    section.rWetSurOneSec = -1;
    section.UpdateProperties();
}

void winSideview::ImperialLocation() {
    const Location& loc = *design().LOC;
    const int32_t unit = App::Get().Prefer->Imperial;
    if (unit != 0 && unit != 1 && unit != 2) return;
    echo(stLocationImp, CurveAreaText::LengthEcho(efLocation->Value, unit));
    echo(stDeckHtImp, CurveAreaText::LengthEcho(loc.rDeckHt, unit));
    echo(stSeamHtImp, CurveAreaText::LengthEcho(loc.rSeamHt, unit));
    echo(stSeamWthImp, CurveAreaText::LengthEcho(2 * loc.rSeamWth, unit));
    echo(stWatWthImp, CurveAreaText::LengthEcho(2 * loc.rWatWth, unit));
    echo(stDraftLocalImp, CurveAreaText::LengthEcho(loc.rDraft, unit));
    echo(stUnderwaterAreaImp, CurveAreaText::AreaEcho(platform::ToInt32(loc.rUW_Area), unit));
    echo(stWetSurImp, CurveAreaText::LengthEcho(loc.rWetSur, unit));
}

// ---- The section at the location ----

void winSideview::RedimensionSideXS() {
    Kayak& k = design();
    cnSideXS->Graphics();  // the picture takes the canvas's size before the scale is fitted to it
    cnIsotropic& xs = cnSideXS->Core();
    const int32_t half = (k.BV->iMaxSeamWth + 2) / 2;
    xs.xMax = half;
    xs.xMin = -half;
    xs.yMax = k.SV->iHighestDeck + 1;
    xs.yMin = -k.SV->iDft - 1;
    xs.InitialDimension();
}

void winSideview::ClearAndDrawXS() {
    cnSideXS->Graphics();
    cnIsotropic& xs = cnSideXS->Core();
    GeneralMethods::ClearCanvas(xs.Graphics());
    xs.WhiteBackground();
    xs.DrawWaterRect(design().PAL->colorWater);
    DrawLocationCrossSection();
}

void winSideview::DrawLocationCrossSection() {
    Kayak& k = design();
    if (k.XG->axXS.empty()) return;
    const CrossSection& section = k.XG->axXS[static_cast<size_t>(LocationStation())];
    cnSideXS->Graphics();
    cnIsotropic& xs = cnSideXS->Core();
    TwoRealArray& tra = xs.TRA;
    xs.Graphics().SetColor(cnLocation->MyColor);
    section.ProvideHullDrawArray(tra);
    xs.DrawTRA_AndMirror();
    bool side = true;
    switch (k.XG->iSideType) {
        case 0: section.ProvideSideArrayHollow(tra); break;
        case 1: section.ProvideSideArrayStraight(tra); break;
        // Type 4 is the Bezier side wherever the sections are computed; drawn so here too.
        case 2:
        case 4: section.ProvideSideArrayBezier(tra); break;
        case 3: section.ProvideSideArraySponson(tra); break;
        default: side = false; break;
    }
    if (side) {
        xs.Graphics().SetColor(cnLocation->MyColor);
        xs.DrawTRA_AndMirror();
    }
    bool deck = true;
    switch (k.XG->iDeckType) {
        case 0: section.ProvideDeckArrayEllipse(tra); break;
        case 1: section.ProvideDeckArrayArch(tra); break;
        case 2: section.ProvideDeckArrayBezier(tra); break;
        default: deck = false; break;
    }
    if (deck) {
        xs.Graphics().SetColor(cnLocation->MyColor);
        xs.DrawTRA_AndMirror();
    }
}

void winSideview::cnSideXS_TellWindowOpen() { RedimensionSideXS(); }

bool winSideview::cnSideXS_MouseDown() {
    ClearAndDrawXS();
    return false;
}

void winSideview::tiDrawXS_Action() {
    UpdateOnlyShowingXS_Values();
    DrawLocationCrossSection();
    clampLocation();
    design().LocationValues();
    showText(stWetSur_, design().LOC->sWetSur);
}

// ---- Centres of buoyancy and lateral area ----

void winSideview::stCB__Open() {
    Kayak& k = design();
    k.UM->UpdateIfNecessary("CB");
    showText(stCB_, platform::Format(k.CA->iCenterBuoy * 0.1, "###,###,##0"));
    ImperialParticular("CB");
}

void winSideview::stCLA__Open() {
    Kayak& k = design();
    k.UM->UpdateIfNecessary("CLA");
    showText(stCLA_, platform::Format(k.SV->iCenterLateralArea * 0.1, "###,###,##0"));
    ImperialParticular("CLA");
}

void winSideview::RefreshAfterChange() {
    Kayak& k = design();
    if (!k.UM->CLA_Up2D) {
        k.UM->UpdateIfNecessary("CLA");
        showText(stCLA_, platform::Format(k.SV->iCenterLateralArea * 0.1, "###,###,##0"));
        ImperialParticular("CLA");
    }
    if (!k.UM->CB_Up2D) {
        k.UM->UpdateIfNecessary("CB");
        showText(stCB_, platform::Format(k.CA->iCenterBuoy * 0.1, "###,###,##0"));
        ImperialParticular("CB");
    }
}

void winSideview::ImperialParticular(const std::string& which) {
    const Kayak& k = design();
    const int32_t unit = App::Get().Prefer->Imperial;
    if (which == "CB") echo(stCB_Imp, CurveAreaText::LengthEcho(k.CA->iCenterBuoy, unit));
    if (which == "CLA") echo(stCLA_Imp, CurveAreaText::LengthEcho(k.SV->iCenterLateralArea, unit));
}
