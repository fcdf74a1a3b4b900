#include "model/CrossSection.h"

#include "app/App.h"
#include "model/Birdview.h"
#include "model/CurveArea.h"
#include "model/Kayak.h"
#include "model/Sideview.h"

void CrossSection::UpdateHexPoints() {
    Kayak* design = App::Get().Oskra;
    if (!design) return;
    // In this order: the deck line's Bezier search and the draft's straight-run
    // search may report or adjust, and later steps rely on the earlier ones.
    rDeckHt = design->SV->rDeckHeightAtPoint(iPoint);
    rSeamHt = design->SV->rSeamHeightAtPoint(iPoint);
    rSeamHalfWth = design->BV->rSeamWidthHalfAtPoint(iPoint);
    rWatHalfWth = design->BV->rWatWthHalfAtPoint(iPoint);
    rDraft = design->SV->rDraftAtPoint(iPoint);
    rArea = design->CA->rAreaAtPoint(iPoint);
}

void CrossSection::UpdateProperties() { UpdateHexPoints(); }
