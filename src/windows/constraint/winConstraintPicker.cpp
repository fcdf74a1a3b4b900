// The location picker: the plan or profile strip with the location line, the
// two view buttons, the slider and its readout. The window's station is its
// own; the design's location is never written.
#include <QLabel>
#include <QRadioButton>

#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "drawing/BirdviewDraw.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/constraint/winConstraint.h"

void winConstraint::RedimLocVw() {
    Kayak& k = design();
    cnSection->Graphics();  // the picture takes the canvas's size before the scale is fitted to it
    cnIsotropic& strip = cnSection->Core();
    const ConstraintPreview::Extents e = ConstraintPreview::StripExtents(
        rbSideLoc->isChecked(), rbSideLoc->isChecked() ? k.SV->iLen : k.BV->iLen, k.SV->iDft, k.SV->iHighestDeck,
        k.BV->iMaxSeamWth);
    strip.InitialDimension(e.xMin, e.xMax, e.yMin, e.yMax);
}

void winConstraint::UpperLowerLocation() {
    Kayak& k = design();
    const ConstraintPreview::StationLimits limits =
        ConstraintPreview::UpperLowerLocation(*k.XG, k.iEnter, k.CA->iLocMaxArea, k.iLeave);
    bowLimitCM = limits.bowLimitCM;
    sternLimitCM = limits.sternLimitCM;
}

void winConstraint::drawStrip() {
    Kayak& k = design();
    cnIsotropic& strip = cnSection->Core();
    GeneralMethods::ClearCanvas(cnSection->Graphics());
    if (rbBirdLoc->isChecked()) {
        BirdviewDraw::DrawBirdSeamIso(*k.BV, strip, cnBirdSeam->MyColor, cnBirdSeam->MyColor);
        BirdviewDraw::DrawBirdWaterIso(*k.BV, strip, cnBirdWater->MyColor, cnBirdWater->MyColor);
    }
    if (rbSideLoc->isChecked()) {
        SideviewDraw::DrawRockerIso(*k.SV, strip, cnRocker->MyColor);
        SideviewDraw::DrawSideSeamIso(*k.SV, strip, cnSideSeam->MyColor);
        SideviewDeckDraw::DrawDeckIso(*k.SV, strip, cnSideDeck->MyColor);
    }
    strip.DrawVerticalLine(locationCM * 10.0, k.PAL->colorLocation);
}

// The strip was shown or took a new size: its scale is fitted to it again and
// the strip drawn anew, leaving the focus where it is.
void winConstraint::cnSection_Paint() {
    RedimLocVw();
    drawStrip();
}

void winConstraint::MarkLocation() {
    SetFocus();
    drawStrip();
}

void winConstraint::moveLocationLine(int32_t newStation) {
    locationCM = newStation;
    stLocation->setText(QString::number(locationCM));
    GetIntersectionPoint();
    // The strip drawn anew with the line at its new place: painting the old line
    // over in ghost white left faint lines across the plan while the slider moved.
    drawStrip();
    tiMarkLocation->Start();
    DrawLocationXS(locationCM);
}

bool winConstraint::cnSection_MouseDown(int32_t x, int32_t y) {
    SetFocus();
    cnIsotropic& strip = cnSection->Core();
    strip.PixelToXY(x, y);
    const int32_t station =
        ConstraintPreview::ClickStation(strip.PixelToX, design().iLen, {bowLimitCM, sternLimitCM});
    locationCM = station;
    // Raises the slider's handler when the value differs; it repeats the update
    // for the same station, and the steps below complete it.
    slLocation->setValue(locationCM);
    moveLocationLine(locationCM);
    return false;
}

void winConstraint::rbBirdLoc_Action() {
    RedimLocVw();
    MarkLocation();
}

// Either view chosen: the strip is drawn anew in it.
void winConstraint::rbSideLoc_Action() { rbBirdLoc_Action(); }

void winConstraint::slLocation_Open() { slLocation->respondToChange = false; }

void winConstraint::slLocation_TellWindowValueChanged() {
    SetFocus();
    moveLocationLine(slLocation->value());
}

// The delayed redraw leaves a field being typed in as it is.
void winConstraint::tiMarkLocation_Action() { drawStrip(); }
