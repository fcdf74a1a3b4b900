#pragma once
// The section's outline pieces and its not-yet-computed marks, reached through
// the section's own operations where the section model has them. (The full
// section model is arriving; until it has, a piece it cannot give is not drawn.)
#include <cstdint>

#include "model/CrossSection.h"
#include "model/TwoRealArray.h"

namespace CurveAreaSectionOutline {

enum class Piece { Hull, SideHollow, SideStraight, SideBezier, SideSponson, DeckEllipse, DeckArch, DeckBezier };

// Replaces the list with the piece of the section's half outline; false when the
// section gives no such piece (the list is then left as it was).
template <class XS>
bool Provide(const XS& s, Piece piece, TwoRealArray& tra) {
    switch (piece) {
        case Piece::Hull:
            if constexpr (requires { s.ProvideHullDrawArray(tra); }) return s.ProvideHullDrawArray(tra), true;
            break;
        case Piece::SideHollow:
            if constexpr (requires { s.ProvideSideArrayHollow(tra); }) return s.ProvideSideArrayHollow(tra), true;
            break;
        case Piece::SideStraight:
            if constexpr (requires { s.ProvideSideArrayStraight(tra); })
                return s.ProvideSideArrayStraight(tra), true;
            break;
        case Piece::SideBezier:
            if constexpr (requires { s.ProvideSideArrayBezier(tra); }) return s.ProvideSideArrayBezier(tra), true;
            break;
        case Piece::SideSponson:
            if constexpr (requires { s.ProvideSideArraySponson(tra); }) return s.ProvideSideArraySponson(tra), true;
            break;
        case Piece::DeckEllipse:
            if constexpr (requires { s.ProvideDeckArrayEllipse(tra); }) return s.ProvideDeckArrayEllipse(tra), true;
            break;
        case Piece::DeckArch:
            if constexpr (requires { s.ProvideDeckArrayArch(tra); }) return s.ProvideDeckArrayArch(tra), true;
            break;
        case Piece::DeckBezier:
            if constexpr (requires { s.ProvideDeckArrayBezier(tra); }) return s.ProvideDeckArrayBezier(tra), true;
            break;
    }
    return false;
}

// Marks the section's waterline angle and wetted girth as not computed.
template <class XS>
void MarkNotComputed(XS& s) {
    if constexpr (requires { s.rActualWatAng; }) s.rActualWatAng = -1;
    s.rWetSurOneSec = -1;
}

}  // namespace CurveAreaSectionOutline
