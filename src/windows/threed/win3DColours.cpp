// The colour assignment of the 3D view: the controls' values and the palette go
// to the schemes of the core, which store the colours in the hull model; the
// far side, the nearer end, the seam junction and the title notes of the
// colour controls.
#include <QCheckBox>
#include <stdexcept>

#include "app/Palette.h"
#include "controls/ArrowLimited.h"
#include "controls/NoChangePopUp.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "visual/ColourAssign.h"
#include "visual/PolarKayak.h"
#include "windows/threed/win3D.h"

ColourSchemes::SchemeInputs win3D::SchemeControls() const {
    ColourSchemes::SchemeInputs in;
    for (const Panel* p : {&edge, &fillPanel}) {
        ColourSchemes::LayerInputs& L = in.layer[p->fill ? 1 : 0];
        L.row = p->puColors->currentIndex();
        L.fog = p->cbFog->isChecked();
        L.fadeFarSide = p->cbFadeFarSide->isChecked();
        L.deckFade = p->cbDeckFade->isChecked();
        L.sideFade = p->cbSideFade->isChecked();
        L.hullFade = p->cbHullFade->isChecked();
        L.gradStart = p->cnGradStart->MyColor;
        L.gradStop = p->cnGradStop->MyColor;
    }
    in.laStart = laStart->Value;
    in.laStop = laStop->Value;
    in.lengthCM = lengthCM;
    in.lastPointCM = lastPointCM;
    in.FarLeft = FarLeft;
    in.BowStern = BowStern;
    return in;
}

void win3D::ColorAssignHullSideDeck() {
    try {
        if (!polarKest) throw std::logic_error("no hull model");
        ColourAssign::AssignHullSideDeck(*polarKest, *design().PAL, SchemeControls());
    } catch (...) {
        // One message for the whole assignment; the window stays usable.
        platform::Svc().MessageBox("Exception:win3D:ColorAssignHullSideDeck");
    }
}

bool win3D::FarSideChange() {
    const int32_t far = ColourAssign::FarSideOf(laLongitude_X->Value);
    const bool changed = far != FarLeft;
    FarLeft = far;
    return changed;
}

bool win3D::BowSternChange() {
    const int32_t end = ColourAssign::BowSternOf(laLongitude_X->Value);
    const bool changed = end != BowStern;
    BowStern = end;
    return changed;
}

void win3D::SetJunctionColor() {
    if (!polarKest) return;
    const auto [left, right] = ColourAssign::JunctionColours(cnSeamJunction->MyColor,
                                                             edge.cbFadeFarSide->isChecked(), laLongitude_X->Value);
    polarKest->SetSeamJunctionLeftRightColor(left, right);
}

void win3D::EdgeNothingToSee() {
    if (ColourAssign::NothingToSee(edge.cbDeck->isChecked(), edge.cbSide->isChecked(), edge.cbHull->isChecked()))
        TitleNote(ColourAssign::kNothingToSee);
}

void win3D::FillNothingToSee() {
    if (ColourAssign::NothingToSee(fillPanel.cbDeck->isChecked(), fillPanel.cbSide->isChecked(),
                                   fillPanel.cbHull->isChecked()))
        TitleNote(ColourAssign::kNothingToSee);
}
