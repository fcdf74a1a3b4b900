// The section preview: the section at the window's station standing in water,
// over the zones its limits exclude. It draws the sections as last computed;
// the zones already show the limits as edited.
#include <QCheckBox>

#include "controls/EditField_PosIntegerMemory.h"
#include "controls/IsotropicCanvas.h"
#include "controls/squColor.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "windows/constraint/winConstraint.h"

namespace {

const CrossSection* sectionAt(const XsecGroup& group, int32_t station) {
    if (station < 0 || station >= static_cast<int32_t>(group.axXS.size())) return nullptr;
    return &group.axXS[static_cast<size_t>(station)];
}

}  // namespace

void winConstraint::cnXS_TellWindowOpen() { fitPreview(); }

void winConstraint::fitPreview() {
    Kayak& k = design();
    cnXS->Graphics();  // the picture takes the canvas's size before the scale is fitted to it
    cnIsotropic& xs = cnXS->Core();
    const ConstraintPreview::Extents e =
        ConstraintPreview::PreviewExtents(k.BV->iMaxSeamWth, k.SV->iSeamHtBow, k.SV->iSeamHtStern, k.SV->iDft);
    xs.InitialDimension(e.xMin, e.xMax, e.yMin, e.yMax);
}

// The canvas was shown or took a new size: the preview is fitted to it again
// and drawn whole, as the opening fits and draws it.
void winConstraint::cnXS_Paint() {
    fitPreview();
    DrawLocationXS(locationCM);
}

void winConstraint::GetIntersectionPoint() {
    X_ip = 0.0;
    Y_ip = 0.0;
    const XsecGroup& group = *design().XG;
    const CrossSection* s = sectionAt(group, locationCM);
    if (!s) return;
    const ConstraintPreview::Point p = ConstraintPreview::GetIntersectionPoint(
        *s, efMaxWatAng->Value, efMaxKeelAng->Value, group.rMaxWatAng, group.rMaxKeelAng);
    X_ip = p.x;
    Y_ip = p.y;
}

std::vector<ConstraintPreview::ZoneStep> winConstraint::zoneSteps() {
    const CrossSection* s = sectionAt(*design().XG, locationCM);
    if (!s) return {};
    return ConstraintPreview::UnavailableSteps(*s, {X_ip, Y_ip}, cbUnderwaterAng->isChecked(),
                                               efUnderwaterAngle->Value);
}

ConstraintPreview::Inks winConstraint::inks() {
    const Palette& pal = *design().PAL;
    return {cnMaxWatAng->MyColor, cnMaxKeelAng->MyColor, cnAddAng->MyColor, pal.colorGhostWhite, pal.colorGhostGray};
}

void winConstraint::DrawUnavailable() { ConstraintPreview::DrawUnavailable(cnXS->Core(), zoneSteps(), inks()); }

void winConstraint::DrawLocationXS(int32_t location) {
    const Palette& pal = *design().PAL;
    ConstraintPreview::DrawLocationXS(cnXS->Core(), *design().XG, location, zoneSteps(),
                                      {inks(), pal.colorWater, cnLocation->MyColor, pal.colorAreaTooBig});
}

void winConstraint::DrawLittleRedCornerSquares() {
    ConstraintPreview::DrawLittleRedCornerSquares(cnXS->Core(), cnXS->Core().Graphics().Width(),
                                                  design().PAL->colorAreaTooBig);
}
