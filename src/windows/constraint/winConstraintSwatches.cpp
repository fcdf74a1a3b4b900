// The legend swatches: each takes its palette colour when the window opens; a
// Shift-click picks another for the swatch and the palette. The strip's swatches
// and the location swatch then redraw the strip; the angle swatches show their
// colour in the preview's next drawing.
#include "controls/squColor.h"
#include "windows/constraint/winConstraint.h"

void winConstraint::cnBirdSeam_Open() { cnBirdSeam->OpenFromPalette(&Palette::colorBirdSeam); }
void winConstraint::cnBirdWater_Open() { cnBirdWater->OpenFromPalette(&Palette::colorBirdWater); }
void winConstraint::cnSideSeam_Open() { cnSideSeam->OpenFromPalette(&Palette::colorSideSeam); }
void winConstraint::cnRocker_Open() { cnRocker->OpenFromPalette(&Palette::colorRocker); }
void winConstraint::cnSideDeck_Open() { cnSideDeck->OpenFromPalette(&Palette::colorSideDeck); }
void winConstraint::cnLocation_Open() { cnLocation->OpenFromPalette(&Palette::colorLocation); }
void winConstraint::cnMaxWatAng_Open() { cnMaxWatAng->OpenFromPalette(&Palette::colorWatAng); }
void winConstraint::cnMaxKeelAng_Open() { cnMaxKeelAng->OpenFromPalette(&Palette::colorKeelAng); }
void winConstraint::cnAddAng_Open() { cnAddAng->OpenFromPalette(&Palette::colorAddAng); }

bool winConstraint::swatchPicked(squColor* swatch, bool redrawsStrip) {
    // A plain click changes nothing; a cancelled pick keeps the colour but the
    // strip is still drawn again.
    if (swatch->PickOnShift("Pick Color") && redrawsStrip) MarkLocation();
    return false;
}

bool winConstraint::cnBirdSeam_MouseDown() { return swatchPicked(cnBirdSeam, true); }
bool winConstraint::cnBirdWater_MouseDown() { return swatchPicked(cnBirdWater, true); }
bool winConstraint::cnSideSeam_MouseDown() { return swatchPicked(cnSideSeam, true); }
bool winConstraint::cnRocker_MouseDown() { return swatchPicked(cnRocker, true); }
bool winConstraint::cnSideDeck_MouseDown() { return swatchPicked(cnSideDeck, true); }
bool winConstraint::cnLocation_MouseDown() { return swatchPicked(cnLocation, true); }
bool winConstraint::cnMaxWatAng_MouseDown() { return swatchPicked(cnMaxWatAng, false); }
bool winConstraint::cnMaxKeelAng_MouseDown() { return swatchPicked(cnMaxKeelAng, false); }
bool winConstraint::cnAddAng_MouseDown() { return swatchPicked(cnAddAng, false); }
