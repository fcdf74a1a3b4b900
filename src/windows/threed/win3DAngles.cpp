// The view angles: heel, left-right and up-down steppers with their readouts,
// the labels that reset an angle, turning the hull by dragging on the drawing,
// and the three dials of the rotation control.
#include <QLabel>
#include <cstdlib>

#include "controls/ArrowLimited.h"
#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "windows/threed/ThreeAxis.h"
#include "windows/threed/win3D.h"

#include <QCheckBox>

namespace {
// "-###,##0": whole degrees with a minus sign for negatives, thousands grouped.
QString Degrees(int32_t v) {
    // Widened before the sign is turned, since the lowest int32_t has no positive counterpart in
    // 32 bits.
    QString digits = QString::number(v < 0 ? -static_cast<int64_t>(v) : v);
    // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
    // 1234,567 at i = 4 and 1,234,567 at i = 1. With three digits, as in 180, i starts at 0 and
    // nothing is inserted.
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return v < 0 ? QStringLiteral("-") + digits : digits;
}
}  // namespace

// Reassigns the colours if the turn has changed the far side or the bow and stern. Both tests run
// on every call, whatever the first one answers. No angle is passed in, so callers update
// laLongitude_X before calling.
void win3D::FarSideCheck() {
    if (FarSideChange()) {
        ColorAssignHullSideDeck();
        if (cbSeamJunction->isChecked()) SetJunctionColor();
    }
    if (BowSternChange()) ColorAssignHullSideDeck();
}

void win3D::PlaceHeelHandle(int32_t heel) { cnAxis->SetCenter(3, ViewGeometry::HandleAt(3, heel)); }

// Updates dial 1 only and leaves stepper and readout to the caller, which lets a drag show an
// angle not yet adopted. Angle and handle place are stored separately in the control, so both have
// to be set.
void win3D::RefreshRL(int32_t angle) {
    cnAxis->SetAngle(1, angle);
    cnAxis->SetCenter(1, ViewGeometry::HandleAt(1, angle));
    cnAxis->RedrawEntireBuffer();
    cnAxis->BlitEntireBuffer();
}

void win3D::RefreshUD(int32_t angle) {
    cnAxis->SetAngle(2, angle);
    cnAxis->SetCenter(2, ViewGeometry::HandleAt(2, angle));
    cnAxis->RedrawEntireBuffer();
    cnAxis->BlitEntireBuffer();
}

void win3D::laTilt_click() {
    SetFocus();
    stTilt_->setText(Degrees(laTilt->Value));
    cnAxis->SetAngle(3, laTilt->Value);
    PlaceHeelHandle(laTilt->Value);
    cnAxis->RedrawEntireBuffer();
    cnAxis->BlitEntireBuffer();
    RedrawRequest();
}

void win3D::laLongitude_X_click() {
    SetFocus();
    stLongitude_->setText(Degrees(laLongitude_X->Value));
    FarSideCheck();
    RefreshRL(laLongitude_X->Value);
    RedrawRequest();
}

void win3D::laLatitude_Y_click() {
    SetFocus();
    stLatitude_->setText(Degrees(laLatitude_Y->Value));
    RefreshUD(laLatitude_Y->Value);
    RedrawRequest();
}

// Setting the stepper's Value does not stand in for laTilt_click here: readout, dial and redraw
// request are each handled again. Heel and up-down changes do without FarSideCheck.
void win3D::stTilt_MouseDown() {
    laTilt->Value = 0;
    stTilt_->setText(QStringLiteral("0"));
    cnAxis->SetAngle(3, 0);
    PlaceHeelHandle(0);
    cnAxis->RedrawEntireBuffer();
    cnAxis->BlitEntireBuffer();
    RedrawRequest();
}

void win3D::stLongitude_MouseDown() {
    // A click turns the view back to 0, a click with Shift to 180.
    const int32_t v = platform::Svc().ShiftDown() ? 180 : 0;
    laLongitude_X->Value = v;
    stLongitude_->setText(Degrees(v));
    cnAxis->SetAngle(1, v);
    cnAxis->SetCenter(1, ViewGeometry::HandleAt(1, v));
    FarSideCheck();
    cnAxis->RedrawEntireBuffer();
    cnAxis->BlitEntireBuffer();
    RedrawRequest();
}

void win3D::stLatitude_MouseDown() {
    laLatitude_Y->Value = 0;
    stLatitude_->setText(QStringLiteral("0"));
    cnAxis->SetAngle(2, 0);
    cnAxis->SetCenter(2, ViewGeometry::HandleAt(2, 0));
    cnAxis->RedrawEntireBuffer();
    cnAxis->BlitEntireBuffer();
    RedrawRequest();
}

// ---- Dragging on the drawing ----

bool win3D::cn3D_MouseDown(int32_t x, int32_t y) {
    DownX = x;
    DownY = y;
    return true;
}

// Previews the turn without touching the steppers. They keep the angles from before the drag, so
// each event works from the whole distance since the press and nothing adds up between events.
void win3D::cn3D_MouseDrag(int32_t x, int32_t y) {
    const ViewGeometry::DragAngles a =
        ViewGeometry::AnglesForDrag(x - DownX, y - DownY, laLongitude_X->Value, laLatitude_Y->Value);
    setWindowTitle(QString::fromStdString(ViewGeometry::DragTitle(a)));
    stLongitude_->setText(Degrees(a.longitude));
    stLatitude_->setText(Degrees(a.latitude));
    RefreshRL(a.longitude);
    RefreshUD(a.latitude);
}

void win3D::cn3D_MouseUp(int32_t x, int32_t y) {
    // Less than 4 pixels in both directions counts as no drag: 3, 3 leaves the steppers alone,
    // while 4, 0 is adopted.
    if (std::abs(x - DownX) < 4 && std::abs(y - DownY) < 4) return;
    // Worked out in full before either stepper is written, because the old values are its starting
    // point.
    const ViewGeometry::DragAngles a =
        ViewGeometry::AnglesForDrag(x - DownX, y - DownY, laLongitude_X->Value, laLatitude_Y->Value);
    laLongitude_X->Value = a.longitude;
    laLatitude_Y->Value = a.latitude;
    stLongitude_->setText(Degrees(laLongitude_X->Value));
    stLatitude_->setText(Degrees(laLatitude_Y->Value));
    FarSideCheck();
    RedrawRequest(10);
    setWindowTitle(QString::fromStdString(name() + ": 3D"));
}

// ---- The dials ----

void win3D::cnAxis_Open() {
    cnAxis->Reset();
    cnAxis->PrepareBuffer();
    cnAxis->PrepareDragItems();
}

bool win3D::cnAxis_MouseDown(int32_t x, int32_t y) {
    // A hit also settles which dial cnAxis_MouseDrag will find as the current one.
    const bool hit = cnAxis->ClickedDragBubble(x, y);
    cnAxis->SetLastMouse(x, y);
    return hit;
}

void win3D::cnAxis_MouseDrag(int32_t x, int32_t y) {
    const int32_t dial = cnAxis->GetCurrentDrag();
    if (x == cnAxis->GetLastMouseX() && y == cnAxis->GetLastMouseY()) return;
    if (dial < 1 || dial > 3) {
        platform::Svc().MessageBox("Error: cnAxis@MouseDrag");
        return;
    }
    int32_t angle = 0;
    ViewGeometry::Point handle{};
    // Where the position yields no angle, the dial stays as it was and only the mouse position is
    // remembered.
    if (!ViewGeometry::DialDrag(dial, x, y, angle, handle)) {
        cnAxis->SetLastMouse(x, y);
        return;
    }
    cnAxis->SetCenter(dial, handle);
    cnAxis->SetAngle(dial, angle);
    ArrowLimited* stepper = dial == 1 ? laLongitude_X : dial == 2 ? laLatitude_Y : laTilt;
    QLabel* readout = dial == 1 ? stLongitude_ : dial == 2 ? stLatitude_ : stTilt_;
    // The stepper takes the dial's angle, so its next step and the next drag on the drawing go on
    // from there. It also has to be set before FarSideCheck below.
    stepper->Value = angle;
    readout->setText(Degrees(stepper->Value));
    if (dial == 1) FarSideCheck();
    cnAxis->RedrawEntireBuffer();
    cnAxis->BlitEntireBuffer();
    cnAxis->SetLastMouse(x, y);
    RedrawRequest();
}
