// The group's deck outlines (semi-ellipse, arch or peak, Bezier) from the seam
// point to the crown, and its Bezier side from the waterline to the seam. The
// curves are the section's own constructions; these builders sample them to
// their rows.
#include <string>

#include "model/group/XsecGroup.h"
#include "model/group/XsecGroupOutlineSupport.h"
#include "model/sections/SectionShapes.h"

using namespace xsec_outline;

namespace {

// The arched deck's fairing radius: a fixed cap, not the group's setting.
constexpr double kArchFairRadius = 100.0;
// iPeak from which the arched deck has straight sides.
constexpr int32_t kStraightPeak = 30;

// The two end stations get a marker instead of a deck.
bool EndStationMarker(int32_t i, int32_t designLen, double seamHt, cnIsotropic& cn) {
    if (i != 0 && i != designLen / 10) return false;
    cn.DrawFillCircleCenterRadius(0.0, seamHt, 4.0);
    return true;
}

void PutRows(cnIsotropic& cn, const Rows& rows) {
    cn.TRA.myRedim(static_cast<int32_t>(rows.size()) - 1);
    for (int32_t j = 0; j < static_cast<int32_t>(rows.size()); ++j) {
        cn.TRA.set1(j, rows[static_cast<size_t>(j)].x);
        cn.TRA.set2(j, rows[static_cast<size_t>(j)].y);
    }
}

// Rows that are not all finite leave TRA as it was and say so.
void PutFiniteRows(cnIsotropic& cn, const Rows& rows, const char* builder, int32_t i) {
    if (!Finite(rows)) {
        platform::ShowMessage(std::string(builder) + ": no finite outline at station " + std::to_string(i));
        return;
    }
    PutRows(cn, rows);
}

// The deck top as the hull's own decks take it, so that the outline lies on them.
double Top(const CrossSection& xs) { return SectionShapes::DeckTop(xs.rDeckHt, xs.rSeamHt); }

}  // namespace

void XsecGroup::ProvideDeckArrayEllipse_X(int32_t i, cnIsotropic& cn, int32_t designLen) {
    const CrossSection& xs = axXS.at(static_cast<size_t>(i));
    if (EndStationMarker(i, designLen, xs.rSeamHt, cn)) return;
    PutFiniteRows(cn, SectionShapes::EllipseDeck(xs.rSeamHalfWth, xs.rSeamHt, Top(xs)), "ProvideDeckArrayEllipse_X", i);
}

void XsecGroup::ProvideDeckArrayArch_X(int32_t i, cnIsotropic& cn, int32_t designLen) {
    const CrossSection& xs = axXS.at(static_cast<size_t>(i));
    if (EndStationMarker(i, designLen, xs.rSeamHt, cn)) return;
    // The fairing centres are held in single precision here.
    const SectionShapes::ArchSettings settings{kArchFairRadius, iPeak, iPeak >= kStraightPeak, true};
    const SectionShapes::Arch arch = SectionShapes::BuildArch(xs.rSeamHalfWth, xs.rSeamHt, Top(xs), settings);
    PutFiniteRows(cn, SectionShapes::ArchPoints(arch), "ProvideDeckArrayArch_X", i);
}

void XsecGroup::ProvideDeckArrayBezier_X(int32_t i, cnIsotropic& cn) {
    const CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const SectionShapes::Curve c =
        SectionShapes::BezierDeck(xs.rSeamHalfWth, xs.rSeamHt, Top(xs), iDeckSeamCp / 10.0, iDeckPeakCp / 10.0);
    PutFiniteRows(cn, SectionShapes::Sample(c, 20), "ProvideDeckArrayBezier_X", i);
}

void XsecGroup::ProvideSideArrayBezier_X(int32_t i, cnIsotropic& cn, int32_t seamHtBow, int32_t seamHtStern) {
    platform::ShowMessage(kSideBezierXMessage);
    const CrossSection& xs = axXS.at(static_cast<size_t>(i));
    // The waterline control's height is measured from the waterline, not from
    // a raised keel.
    const SectionShapes::SideValues v{xs.rWatHalfWth,
                                      xs.rSeamHalfWth,
                                      xs.rSeamHt,
                                      xs.rDraft,
                                      xs.rActualWatAng,
                                      iSideWatCp / 10.0,
                                      iSideSeamCp / 10.0,
                                      MathMethods::rSmallerOfTwo(seamHtBow, seamHtStern),
                                      false};
    PutFiniteRows(cn, SectionShapes::Sample(SectionShapes::BezierSide(v), 20), "ProvideSideArrayBezier_X", i);
}
