#pragma once
// The station range of the cross-section and stability windows: start, stop
// and interval fields, each with its arrows. A step of an arrow commits what is
// being typed (the window takes the focus), shows the arrow's value in its
// field, and moves the other end along so that the range never turns over.
class ArrowLimited;
class DesignWindow;
class EditField_PosInteger;

namespace StationRange {

// The stop stays at least one station past the start.
void StartStepped(DesignWindow& window, EditField_PosInteger* start, ArrowLimited* startArrows,
                  EditField_PosInteger* stop, ArrowLimited* stopArrows);
// The start comes down to a stop stepped below it.
void StopStepped(DesignWindow& window, EditField_PosInteger* start, ArrowLimited* startArrows,
                 EditField_PosInteger* stop, ArrowLimited* stopArrows);
void IntervalStepped(DesignWindow& window, EditField_PosInteger* interval, ArrowLimited* intervalArrows);

}  // namespace StationRange
