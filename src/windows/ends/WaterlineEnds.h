#pragma once
// The waterline's entry and exit as the plan and side views edit them: each
// end held clear of the three locations that must lie inside the waterline,
// the design made consistent, and the other end's limit moved with it. Each
// window gives its echo, its redraw and its reload of the fields the design's
// order rules may have moved, and the section at the location then follows
// (its shape and every readout of the location panel change with the ends).
#include <functional>

class Kayak;
class NumericField;

class WaterlineEnds {
public:
    enum class End { Entry, Exit };

    struct Hooks {
        std::function<void(NumericField*)> echo;
        std::function<void()> redraw;
        std::function<void()> refresh;
        std::function<void()> reload;
        std::function<void()> section;
    };

    WaterlineEnds() = default;
    WaterlineEnds(NumericField* entry, NumericField* exit, Hooks hooks)
        : entry_(entry), exit_(exit), hooks_(std::move(hooks)) {}

    // The end's field taken into the design when it changed.
    void Commit(Kayak& k, End end) const;

private:
    NumericField* entry_ = nullptr;
    NumericField* exit_ = nullptr;
    Hooks hooks_;
};
