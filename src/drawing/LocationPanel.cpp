/*
 * Turns a click on a hull-long graph into a location in millimetres, and a location into the
 * section drawn for it. The outline passes through one shared point list, stroked part by part.
 * DimensionSectionCanvas sets the extents and scale of the canvas that outline is drawn on.
 */
#include "drawing/LocationPanel.h"

#include <algorithm>

#include "drawing/cnIsotropic.h"
#include "model/design/Kayak.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"

namespace LocationPanel {

int32_t LocationStation(const Kayak& k) {
    // Signed, so an empty list gives -1, which max raises to 0 to keep the clamp's bounds in
    // order.
    const int32_t last = static_cast<int32_t>(k.XG->axXS.size()) - 1;
    // A location at or past the stern tip still names the last station there is.
    return std::clamp(k.iLocation / 10, 0, std::max(last, 0));
}

void ProvideSectionOutline(const CrossSection& section, int32_t sideType, int32_t deckType, TwoRealArray& tra,
                           const std::function<void()>& drawPart) {
    // The three parts share tra, so each must be drawn before the next is filled in.
    section.ProvideHullDrawArray(tra);
    drawPart();
    bool side = true;
    switch (sideType) {
        case 0: section.ProvideSideArrayHollow(tra); break;
        case 1: section.ProvideSideArrayStraight(tra); break;
        case 2:
        case 4: section.ProvideSideArrayBezier(tra); break;
        case 3: section.ProvideSideArraySponson(tra); break;
        default: side = false; break;
    }
    if (side) drawPart();
    bool deck = true;
    switch (deckType) {
        case 0: section.ProvideDeckArrayEllipse(tra); break;
        case 1: section.ProvideDeckArrayArch(tra); break;
        case 2: section.ProvideDeckArrayBezier(tra); break;
        default: deck = false; break;
    }
    if (deck) drawPart();
}

void DrawLocationCrossSection(const Kayak& k, cnIsotropic& xs, platform::Color colour) {
    // LocationStation answers 0 for an empty list too, and that index would not exist.
    if (k.XG->axXS.empty()) return;
    const CrossSection& section = k.XG->axXS[static_cast<size_t>(LocationStation(k))];
    ProvideSectionOutline(section, k.XG->iSideType, k.XG->iDeckType, xs.TRA, [&xs, colour] {
        xs.Graphics().SetColor(colour);
        xs.DrawTRA_AndMirror();
    });
}

void DimensionSectionCanvas(const Kayak& k, cnIsotropic& xs, int32_t margin) {
    // Half the full seam width plus 1 mm, an odd width rounded down.
    const int32_t half = (k.BV->iMaxSeamWth + 2) / 2;
    xs.xMin = -half;
    xs.xMax = half;
    xs.yMax = k.SV->iHighestDeck + margin;
    xs.yMin = -k.SV->iDft - margin;
    // Comes last, because the scale is fitted to the four extents set above.
    xs.InitialDimension();
}

int32_t ClickLocation(int32_t length, int32_t x, int32_t width) {
    if (width <= 0 || length <= 0) return 0;
    const int64_t product = static_cast<int64_t>(length) * x;  // whole numbers first
    const int32_t exact = platform::RoundToInt32(static_cast<double>(product) / width);
    // With length 5000, x 333 and width 1000, exact is 1665 and tens 1670.
    const int32_t tens = static_cast<int32_t>((static_cast<int64_t>(exact) + 5) / 10 * 10);
    // Rounding up may pass the stern tip; no section lies beyond it.
    return std::clamp(tens, 0, length);
}

}  // namespace LocationPanel
