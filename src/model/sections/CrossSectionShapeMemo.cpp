// The shapes of one section built once for many one-point answers: each is
// built by the section's own builder before the memo is linked in, so the
// evaluators that read it get the very values they would have built.
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"

CrossSection::ShapeMemo::ShapeMemo(const CrossSection& section)
    : s_(section), outer_(section.memo_.memo), hull_(OutlineSolver::HullOf(section)) {
    // Without a design the evaluators refuse before they build anything.
    if (const Kayak* design = section.owner_; design != nullptr && design->SV && design->XG) {
        endStation_ = section.iShapeEndStation(*design);
        const int32_t side = design->XG->iSideType;
        if (side == 2 || side == 4) {
            side_ = section.BuildBezierSide(*design);
            bezierSide_ = true;
        } else if (side == 0 || side == 3) {
            hollow_ = side == 0;
            twoPiece_ = section.BuildTwoPieceSide(hollow_);
            twoPieceSide_ = true;
        }
        const int32_t deck = design->XG->iDeckType;
        if (deck == 1) {
            archStraight_ = design->XG->iPeak >= CrossSectionConstants::kStraightArchPeak;
            arch_ = section.BuildArchDeck(*design, archStraight_);
            archDeck_ = true;
        } else if (deck == 2) {
            deck_ = section.BuildBezierDeck(*design);
            bezierDeck_ = true;
        }
    }
    section.memo_.memo = this;
}

CrossSection::ShapeMemo::~ShapeMemo() { s_.memo_.memo = outer_; }
