// The drawn station range: first and last station and the interval, each a
// field with a stepper, and the Bow, Stern and Entire buttons. Every end is
// held to the stations that carry an outline (1 .. lastPointCM).
#include <QCheckBox>

#include "controls/ArrowLimited.h"
#include "controls/EditField_PosInteger.h"
#include "controls/NoChangePopUp.h"
#include "model/curves/Birdview.h"
#include "model/design/Kayak.h"
#include "windows/threed/win3D.h"

// Each value of the range is held twice, in a typed field and in a stepper; range() reads the
// steppers, and setRange writes both. The handlers share one path: settle the new range, mostly
// through ViewGeometry, store it with setRange, then let rangeTail pass it to polarKest and ask
// for a drawing. Typed values ask for a wait of 2000 ms, while steppers and buttons pass 0 and
// keep the timer's present period.
ViewGeometry::Range win3D::range() const { return {laStart->Value, laStop->Value, laInterval->Value}; }

// Nothing is clamped here, so callers must pass a range that is already settled.
void win3D::setRange(const ViewGeometry::Range& r) {
    efStop->Value = laStop->Value = r.last;
    efStart->Value = laStart->Value = r.first;
    efInterval->Value = laInterval->Value = r.interval;
    efStop->Value2Text();
    efStart->Value2Text();
    efInterval->Value2Text();
}

void win3D::rangeTail(int32_t periodMs) {
    AssignStartEndInterval_InPolar();
    // The assignment reads laStart and laStop, so it must come after setRange. Row 2 is Rainbow.
    if (edge.cbFog->isChecked() || edge.puColors->currentIndex() == 2) ColorAssignHullSideDeck();
    RedrawRequest(periodMs);
}

void win3D::efStart_TellWindowLostFocus() {
    // The stepper still holds the old start here, so StartTyped receives both the old range and
    // the typed value.
    setRange(ViewGeometry::StartTyped(range(), efStart->Value, lastPointCM));
    rangeTail(2000);
}

void win3D::efStop_TellWindowLostFocus() {
    setRange(ViewGeometry::StopTyped(range(), efStop->Value, lastPointCM));
    rangeTail(2000);
}

void win3D::efInterval_TellWindowLostFocus() {
    ViewGeometry::Range r = range();
    // A typed 0 becomes 1, while 15 stays 15.
    r.interval = std::max(1, efInterval->Value);
    setRange(r);
    rangeTail(2000);
}

void win3D::laStart_click() {
    SetFocus();
    setRange(ViewGeometry::StartStepped(range(), laStart->Value, lastPointCM));
    rangeTail(0);
}

void win3D::laStop_click() {
    SetFocus();
    setRange(ViewGeometry::StopStepped(range(), laStop->Value, lastPointCM));
    rangeTail(0);
}

void win3D::laInterval_click() {
    SetFocus();
    // Not a null step: it copies the stepper's new interval into the typed field and its text.
    setRange(range());
    rangeTail(0);
}

void win3D::pbBowOnly_Action() {
    SetFocus();
    // Taken from the design at each press, so it follows a changed iLocMaxSeamWth.
    const int32_t split = ViewGeometry::SplitStation(design().BV->iLocMaxSeamWth);
    setRange(ViewGeometry::BowOnly(range(), split, lastPointCM));
    rangeTail(0);
}

void win3D::pbSternOnly_Action() {
    SetFocus();
    const int32_t split = ViewGeometry::SplitStation(design().BV->iLocMaxSeamWth);
    setRange(ViewGeometry::SternOnly(range(), split, lastPointCM));
    rangeTail(0);
}

void win3D::pbEntire_Action() {
    SetFocus();
    setRange(ViewGeometry::Entire(range(), lastPointCM));
    rangeTail(0);
}
