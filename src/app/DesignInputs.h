#pragma once
// What a window that shows or edits a design is given when it is made: the
// design, the preferences it is shown under, and the store of earlier
// stability curves. The application hands in its own (App::Inputs); a test may
// hand in a design of its own. Each must outlive the window.
//
// The window and everything of it (its location panel, its swatches) work on
// these alone: `prefer` is the one source of the units, bow side and Bezier
// switches a window shows, never the design's own Prefer, which is what the
// design's files and computations read; the swatches stand for colours of
// `design`'s palette.
class Kayak;
class Pref;
class PriorStability;

struct DesignInputs {
    Kayak& design;
    Pref& prefer;
    PriorStability& priors;
};
