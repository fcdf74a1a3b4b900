/*
 * Keeps the station fields in step with their arrows: the window takes the focus first, so that a
 * number being typed is committed before the two ends are compared and the other end is moved.
 */
#include "windows/range/StationRange.h"

#include "app/gui/DesignWindow.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosInteger.h"

namespace StationRange {

namespace {
void show(EditField_PosInteger* field, int32_t value) {
    field->Value = value;
    field->Value2Text();
}
}  // namespace

void StartStepped(DesignWindow& window, EditField_PosInteger* start, ArrowLimited* startArrows,
                  EditField_PosInteger* stop, ArrowLimited* stopArrows) {
    window.SetFocus();
    if (stop->Value < startArrows->Value) {
        stopArrows->Value = startArrows->Value + 1;
        show(stop, stopArrows->Value);
    }
    show(start, startArrows->Value);
}

void StopStepped(DesignWindow& window, EditField_PosInteger* start, ArrowLimited* startArrows,
                 EditField_PosInteger* stop, ArrowLimited* stopArrows) {
    window.SetFocus();
    if (stopArrows->Value < start->Value) {
        // Arrows and field change together, so that both hold the same number for the next step: a
        // stop stepped to 7 with the start at 8 brings the start to 7.
        startArrows->Value = stopArrows->Value;
        show(start, startArrows->Value);
    }
    show(stop, stopArrows->Value);
}

void IntervalStepped(DesignWindow& window, EditField_PosInteger* interval, ArrowLimited* intervalArrows) {
    window.SetFocus();
    show(interval, intervalArrows->Value);
}

}  // namespace StationRange
