/*
 * Turns the state of the colour controls into a scheme for each layer and has it painted. Choose
 * scans the layer's table for the pop-up row and box states, and AssignHullSideDeck hands the
 * result to Run, edges before fills. The remaining functions are plain sums on the view angle and
 * keep no state.
 */
#include "visual/ColourAssign.h"

#include <iterator>

#include "model/curves/GeneralMethods.h"

namespace ColourAssign {

namespace cs = ColourSchemes;

// For each pop-up row the box patterns cover every on/off combination exactly once, so the order
// of the search does not matter. A new entry must keep this: an overlap would hide the later
// entry, and a gap would make Choose return null.
const Dispatch kEdgeDispatch[12] = {
    {0, Box::On, Box::Off, &cs::clAssFogMono},
    {0, Box::On, Box::On, &cs::clAssFogFadeMono},
    {0, Box::Off, Box::Any, &cs::clAssNoFogMono},
    {1, Box::On, Box::Off, &cs::clAssFogCustom},
    {1, Box::On, Box::On, &cs::clAssFogFadeCustom},
    {1, Box::Off, Box::Any, &cs::clAssNoFogCustom},
    {2, Box::Any, Box::Off, &cs::clAssRainbow},
    {2, Box::Any, Box::On, &cs::clAssRainbowFade},
    {3, Box::Any, Box::Off, &cs::clAssGradient},
    {3, Box::Any, Box::On, &cs::clAssGradientFade},
    {4, Box::Any, Box::Off, &cs::clAssGrayscale},
    {4, Box::Any, Box::On, &cs::clAssGrayscaleFade},
};

const Dispatch kFillDispatch[9] = {
    {0, Box::On, Box::Off, &cs::clAsFiFogMono},
    {0, Box::On, Box::On, &cs::clAsFiFogFadeMono},
    {0, Box::Off, Box::Any, &cs::clAsFiNoFogMono},
    {1, Box::On, Box::Off, &cs::clAsFiFogCustom},
    {1, Box::On, Box::On, &cs::clAsFiFogFadeCustom},
    {1, Box::Off, Box::Any, &cs::clAsFiNoFogCustom},
    {2, Box::Any, Box::Any, &cs::clAsFiRainbow},
    {3, Box::Any, Box::Any, &cs::clAsFiGradient},
    {4, Box::Any, Box::Any, &cs::clAsFiGrayscale},
};

namespace {
bool Matches(Box box, bool on) { return box == Box::Any || (box == Box::On) == on; }
}  // namespace

const cs::SchemeRow* Choose(int32_t layer, const cs::LayerInputs& c) {
    const Dispatch* first = layer == 0 ? std::begin(kEdgeDispatch) : std::begin(kFillDispatch);
    const Dispatch* end = layer == 0 ? std::end(kEdgeDispatch) : std::end(kFillDispatch);
    for (const Dispatch* d = first; d != end; ++d)
        if (d->row == c.row && Matches(d->fog, c.fog) && Matches(d->fadeFarSide, c.fadeFarSide)) return d->scheme;
    return nullptr;
}

void AssignHullSideDeck(PolarKayak& model, const Palette& palette, const cs::SchemeInputs& in) {
    // A layer with no matching scheme is skipped and keeps the colours it already has.
    for (int32_t layer : {0, 1})
        if (const cs::SchemeRow* row = Choose(layer, in.layer[layer])) cs::Run(*row, model, palette, in);
}

int32_t FarSideOf(int32_t v) {
    if (v == 0 || v == 180 || v == -180) return 0;
    return v > 0 ? 1 : -1;
}

int32_t BowSternOf(int32_t v) { return (v > 90 || v < -90) ? -1 : 1; }

std::pair<platform::Color, platform::Color> JunctionColours(platform::Color c, bool fadeFarSide, int32_t v) {
    if (!fadeFarSide || v == 0) return {c, c};
    const platform::Color faded = GeneralMethods::FadeColor(c);
    // A positive angle has the left as its far side, as in FarSideOf, so at 30 the left colour is
    // the faded one.
    return v > 0 ? std::pair{faded, c} : std::pair{c, faded};
}

}  // namespace ColourAssign
