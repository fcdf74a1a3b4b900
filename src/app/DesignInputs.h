#pragma once
// What a window that shows or edits a design is given when it is made: the
// design, the preferences it is shown under, and the store of earlier
// stability curves. The application hands in its own (App::Inputs); a test may
// hand in a design of its own. Each must outlive the window.
class Kayak;
class Pref;
class PriorStability;

struct DesignInputs {
    Kayak& design;
    Pref& prefer;
    PriorStability& priors;
};
