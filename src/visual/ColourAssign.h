#pragma once
// Which colour scheme the 3D view's controls choose for each layer, and the
// view-dependent state the schemes read: the far side, the nearer end and the
// seam junction's two colours. Also the title notes of the colour controls.
#include <cstdint>
#include <utility>

#include "visual/ColourSchemes.h"

namespace ColourAssign {

// A box the dispatch tests: off, on, or not read.
enum class Box { Off, On, Any };

struct Dispatch {
    int32_t row;  // the scheme pop-up's row
    Box fog;
    Box fadeFarSide;
    const ColourSchemes::SchemeRow* scheme;
};

// 12 edge rows and 9 fill rows, in pop-up order.
extern const Dispatch kEdgeDispatch[12];
extern const Dispatch kFillDispatch[9];

// The scheme the layer's controls choose; nullptr when the pop-up has no row
// selected (-1) or a row beyond the table.
const ColourSchemes::SchemeRow* Choose(int32_t layer, const ColourSchemes::LayerInputs& controls);

// Runs the edge scheme, then the fill scheme. An exception (a station outside
// the model) ends the whole assignment and passes to the caller; the colours
// stored so far stay.
void AssignHullSideDeck(PolarKayak& model, const Palette& palette, const ColourSchemes::SchemeInputs& in);

// The far side for a left-right angle: 1 left, -1 right, 0 seen end-on.
int32_t FarSideOf(int32_t longitude);
// The nearer end: 1 bow (-90..90), -1 stern.
int32_t BowSternOf(int32_t longitude);
// The seam junction's left and right colours. They follow the sign of the
// angle alone, so at 180 and -180 one side stays faded.
std::pair<platform::Color, platform::Color> JunctionColours(platform::Color junction, bool fadeFarSide,
                                                            int32_t longitude);

inline constexpr const char* kNothingToSee =
    "One of the Deck, Side or Hull checkboxes has to be checked to have any effect.";
inline constexpr const char* kNoFarSide = "Boat is facing straight on, so there is no far side.";

// True when none of a layer's three parts is drawn, so a colour option of it shows nothing.
inline bool NothingToSee(bool deck, bool side, bool hull) { return !deck && !side && !hull; }

}  // namespace ColourAssign
