// The legend swatches and overlay buttons of the main graph: a click draws the
// swatch's element over the graph, a Shift-click first picks a new colour; the
// buttons draw groups of elements; "Show Max Limit" puts the limit area into the
// graph's base drawing. Nothing here hides an element: only a clear does.
#include <QCheckBox>

#include "model/design/Kayak.h"
#include "controls/squColor.h"
#include "windows/curvearea/winCurveArea.h"

void winCurveArea::cnOrig_Open() { cnOrig->OpenFromPalette(&Palette::colorOrig); }
void winCurveArea::cnLocMaxArea_Open() { cnLocMaxArea->OpenFromPalette(&Palette::colorLocMaxArea); }
void winCurveArea::cnCB_Open() { cnCB->OpenFromPalette(&Palette::colorCB); }
void winCurveArea::cnFaintBirdSeam_Open() { cnFaintBirdSeam->OpenFromPalette(&Palette::colorFaintBirdSeam); }
void winCurveArea::cnFaintBirdWaterline_Open() {
    cnFaintBirdWaterline->OpenFromPalette(&Palette::colorFaintBirdWaterline);
}
void winCurveArea::cnFaintRocker_Open() { cnFaintRocker->OpenFromPalette(&Palette::colorFaintRocker); }
void winCurveArea::cnFaintSideSeam_Open() { cnFaintSideSeam->OpenFromPalette(&Palette::colorFaintSideSeam); }
void winCurveArea::cnFaintDeck_Open() { cnFaintDeck->OpenFromPalette(&Palette::colorFaintDeck); }
void winCurveArea::cnLimit_Open() { cnLimit->OpenFromPalette(&Palette::colorLimit); }

void winCurveArea::cnStraightLine_Open() {
    // Starts in the palette's colour, but a colour picked for it stays its own.
    cnStraightLine->MyColor = design().PAL->colorStraightLine;
    cnStraightLine->DefaultColor = cnStraightLine->MyColor;
    cnStraightLine->TurnMyColor();
}

bool winCurveArea::swatchClicked(squColor* swatch) {
    swatch->PickOnShift("Pick Color");
    DrawElement(swatch);
    return false;
}

bool winCurveArea::cnOrig_MouseDown() { return swatchClicked(cnOrig); }
bool winCurveArea::cnLocMaxArea_MouseDown() { return swatchClicked(cnLocMaxArea); }
bool winCurveArea::cnCB_MouseDown() { return swatchClicked(cnCB); }
bool winCurveArea::cnStraightLine_MouseDown() { return swatchClicked(cnStraightLine); }
bool winCurveArea::cnFaintBirdSeam_MouseDown() { return swatchClicked(cnFaintBirdSeam); }
bool winCurveArea::cnFaintBirdWaterline_MouseDown() { return swatchClicked(cnFaintBirdWaterline); }
bool winCurveArea::cnFaintRocker_MouseDown() { return swatchClicked(cnFaintRocker); }
bool winCurveArea::cnFaintSideSeam_MouseDown() { return swatchClicked(cnFaintSideSeam); }
bool winCurveArea::cnFaintDeck_MouseDown() { return swatchClicked(cnFaintDeck); }

bool winCurveArea::cnLimit_MouseDown() {
    cnLimit->PickOnShift("Pick Color");
    DrawLimitArea();
    // Checking the box by code runs its handler when it was unchecked.
    cbLimit->setChecked(true);
    return false;
}

void winCurveArea::pbOldCurve_Action() { DrawElement(cnOrig); }
void winCurveArea::pbStraightLine_Action() { DrawElement(cnStraightLine); }

void winCurveArea::pbDrawBird_Action() {
    DrawElement(cnFaintBirdSeam);
    DrawElement(cnFaintBirdWaterline);
}

void winCurveArea::pbSideview_Action() {
    DrawElement(cnFaintRocker);
    DrawElement(cnFaintSideSeam);
    DrawElement(cnFaintDeck);
}

void winCurveArea::cbLimit_Action() { ClearMainGraphic(); }
