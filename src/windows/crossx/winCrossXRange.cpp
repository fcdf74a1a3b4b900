// The range of sections: start, stop and interval in whole centimetres with
// their steppers, kept in order without a word; the Bow, Stern and Entire
// buttons; Draw and Clear/Draw in the six styles and the legend they show.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <sstream>

#include "controls/ArrowLimited.h"
#include "controls/EditField_PosInteger.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangePopUp.h"
#include "controls/squColor.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "windows/crossx/winCrossX.h"
#include "windows/range/StationRange.h"

namespace {

// Sets up one stepper in whole centimetres: a plain click moves by 1, Shift by 5, Shift with
// Control by 10. Limits and value must match those given to the field beside it, since the two are
// filled separately.
void steps(ArrowLimited* a, int32_t min, int32_t max, int32_t value) {
    a->Min = min;
    a->Max = max;
    a->Jump = 1;
    a->ShiftJump = 5;
    a->ShiftControlJump = 10;
    a->Value = value;
}

// The length is cut to whole centimetres: 5237 gives 523.
int32_t lengthCm(const Kayak& k) { return k.CA->iLen / 10; }
// A twentieth of iLen is half the length in centimetres, and 100 is the cap. An iLen of 1600
// allows intervals up to 80; 5000 would give 250 and is held to 100.
int32_t intervalLimit(const Kayak& k) { return std::min(k.CA->iLen / 20, 100); }

}  // namespace

// Drawing reads the fields, not the steppers, so whatever moves a stepper has to bring its field
// along.
CrossXDraw::Range winCrossX::RangeValues() const { return {efStart->Value, efStop->Value, efInterval->Value}; }

// ---- Opening ----

void winCrossX::efStart_Open() {
    efStart->MinAllow = 1;
    // Start ends one short of the length and stop begins at 2, so at either limit there is still
    // room for the other value.
    efStart->MaxAllow = lengthCm(design()) - 1;
    efStart->Value = 5;
    efStart->Value2Text();
}

void winCrossX::efStop_Open() {
    efStop->MinAllow = 2;
    efStop->MaxAllow = lengthCm(design());
    // The range opens reaching to the far end of the boat.
    efStop->Value = efStop->MaxAllow;
    efStop->Value2Text();
}

void winCrossX::efInterval_Open() {
    efInterval->MinAllow = 1;
    efInterval->MaxAllow = intervalLimit(design());
    efInterval->Value = 5;
    efInterval->Value2Text();
}

// The steppers repeat the limits and opening values of their fields.
void winCrossX::laStart_Open() { steps(laStart, 1, lengthCm(design()) - 1, 5); }
void winCrossX::laStop_Open() { steps(laStop, 2, lengthCm(design()), lengthCm(design())); }
void winCrossX::laInterval_Open() { steps(laInterval, 1, intervalLimit(design()), 5); }

// ---- Typed values ----

void winCrossX::efStart_TellWindowLostFocus() {
    // A start typed beyond the stop pushes the stop up to the same number: with stop 200, a start
    // of 250 leaves both at 250. Equal values are left alone.
    if (efStop->Value < efStart->Value) {
        efStop->Value = laStop->Value = efStart->Value;
        efStop->Value2Text();
    }
    // The stepper takes the typed number, so that its next step counts from there.
    laStart->Value = efStart->Value;
}

void winCrossX::efStop_TellWindowLostFocus() {
    // Here the start gives way and lands one below the stop: with start 200, a stop of 150 makes
    // the start 149. As stop is at least 2, start does not fall below 1.
    if (efStop->Value < efStart->Value) {
        efStart->Value = laStart->Value = efStop->Value - 1;
        efStart->Value2Text();
    }
    laStop->Value = efStop->Value;
}

// The interval has no partner to be kept in order with, so its stepper just takes the number.
void winCrossX::efInterval_TellWindowLostFocus() { laInterval->Value = efInterval->Value; }

// ---- Stepped values ----

void winCrossX::laStart_preClick() { SetFocus(); }
void winCrossX::laStop_preClick() { SetFocus(); }
void winCrossX::laInterval_preClick() { SetFocus(); }

// Start and stop are handed over with both fields and both steppers, because a step of one may
// have to move the other; the interval needs its own pair alone.
void winCrossX::laStart_click() { StationRange::StartStepped(*this, efStart, laStart, efStop, laStop); }
void winCrossX::laStop_click() { StationRange::StopStepped(*this, efStart, laStart, efStop, laStop); }
void winCrossX::laInterval_click() { StationRange::IntervalStepped(*this, efInterval, laInterval); }

// ---- Bow, Stern, Entire ----

void winCrossX::showRange() {
    // The steppers are brought to the fields' new values, or the next step would start from the
    // old range.
    laStart->Value = efStart->Value;
    laStop->Value = efStop->Value;
    efStop->Value2Text();
    efStart->Value2Text();
}

void winCrossX::pbBowOnly_Action() {
    SetFocus();
    // The bow range ends at the station of greatest seam width, cut to centimetres: 2480 gives
    // 248. It starts one interval from the end, so with interval 5 the first section is at 5.
    efStop->Value = design().BV->iLocMaxSeamWth / 10;
    efStart->Value = efInterval->Value;
    showRange();
}

void winCrossX::pbSternOnly_Action() {
    SetFocus();
    // The same station that ends the bow range, so the two ranges share it.
    efStart->Value = design().BV->iLocMaxSeamWth / 10;
    efStop->Value = lengthCm(design());
    showRange();
}

void winCrossX::pbEntire_Action() {
    SetFocus();
    efStart->Value = efInterval->Value;
    efStop->Value = lengthCm(design());
    showRange();
}

// ---- Drawing the range ----

void winCrossX::cbDeck_Action() {
    // Draw needs at least one of the three parts ticked. The test reads the boxes together, which
    // is why the side and hull handlers call this one too.
    pbDrawRange->setEnabled(cbDeck->isChecked() || cbSide->isChecked() || cbHull->isChecked());
}
void winCrossX::cbSide_Action() { cbDeck_Action(); }
void winCrossX::cbHull_Action() { cbDeck_Action(); }

void winCrossX::DrawSpecifiedSection() {
    SetFocus();
    std::array<int64_t, 4> ticks{};
    painter().DrawSpecifiedSection(RangeValues(), cbDeck->isChecked(), cbSide->isChecked(), cbHull->isChecked(),
                                   &ticks);
    // Four readings of the clock in seconds; their differences time the passes.
    std::ostringstream text;
    // The readings are divided by 60 to give seconds, so 90 shows as 1.5. A separator goes before
    // each reading but the first.
    for (size_t i = 0; i < ticks.size(); ++i) text << (i ? "\r" : "") << static_cast<double>(ticks[i]) / 60.0;
    stSpeed->setText(QString::fromStdString(text.str()));
}

void winCrossX::DrawOpaqueSection() {
    SetFocus();
    // The pop-up's row goes along because bow and stern views share this method, and the painter
    // has to tell them apart.
    painter().DrawOpaqueSection(puTransparent->currentIndex(), RangeValues());
}

void winCrossX::DrawFogSection() {
    SetFocus();
    painter().DrawFogSection(puTransparent->currentIndex(), RangeValues());
}

void winCrossX::DrawContourSection() {
    SetFocus();
    painter().DrawContourSection(RangeValues(), *design().PAL);
}

void winCrossX::pbDrawRange_Action() {
    SetFocus();
    switch (puTransparent->currentIndex()) {
        case CrossXDraw::kTransparent:
            DrawSpecifiedSection();
            // Set after the range is drawn and before the section at the location, which is added
            // on top in the transparent style alone.
            cnMainXS->Graphics().SetColor(cnLocation->MyColor);
            if (cbShowLocation->isChecked()) DrawLocationX(cnMainXS, LocationStation());
            break;
        case CrossXDraw::kOpaqueBow:
        case CrossXDraw::kOpaqueStern: DrawOpaqueSection(); break;
        case CrossXDraw::kFogBow:
        case CrossXDraw::kFogStern: DrawFogSection(); break;
        case CrossXDraw::kContour: DrawContourSection(); break;
        // A pop-up with no row chosen has index -1 and draws nothing.
        default: break;
    }
}

void winCrossX::pbClearDraw_Action() {
    SetFocus();
    // Clearing has to come first, or it would wipe the range just drawn.
    ClearMainGraphic();
    // The rest as Draw, whose focus step finds the focus already here.
    pbDrawRange_Action();
}

void winCrossX::puTransparent_Open() {
    // The row number is used directly as the drawing style, so the order of these texts must agree
    // with the CrossXDraw constants from kTransparent to kContour. A row put in or moved here
    // needs the same change there.
    puTransparent->addItems({QStringLiteral("Transparent"), QStringLiteral("Opaque: Bow"),
                             QStringLiteral("Opaque: Stern"), QStringLiteral("Fog: Bow"), QStringLiteral("Fog: Stern"),
                             QStringLiteral("Contour")});
    puTransparent->setCurrentIndex(0);
    // Off until Open() turns it on, so that filling the pop-up does not run the change handler.
    puTransparent->respondToChange = false;
}

void winCrossX::puTransparent_TellWindowChange() {
    const bool transparent = puTransparent->currentIndex() == CrossXDraw::kTransparent;
    // The separate colours belong to the transparent style. Leaving that style hides them; coming
    // back shows them again unless the same-colour box is ticked.
    if (!transparent)
        MultiColorVisible(false);
    else if (!cbSameColor->isChecked())
        MultiColorVisible(true);
    // The three part boxes are read by the transparent drawing and not by the other styles, so
    // they are hidden along with the colour controls. The casts give the list elements one type,
    // which the loop needs to deduce the list.
    for (QWidget* w : {static_cast<QWidget*>(cbSameColor), static_cast<QWidget*>(cnHullXS),
                       static_cast<QWidget*>(cbDeck), static_cast<QWidget*>(cbSide), static_cast<QWidget*>(cbHull)})
        w->setVisible(transparent);
    cnMainXS->Graphics().SetColor(platform::Color::RGB(0, 0, 0));
}

void winCrossX::MultiColorVisible(bool visible) {
    // Colour swatches, their labels and the group boxes are switched together, so that no label is
    // left without its swatch.
    for (QWidget* w : std::initializer_list<QWidget*>{gbDeck, gbHull, gbSide, cnBowDeckXS, cnSternDeckXS, cnBowHullXS,
                                                      cnSternHullXS, cnBowSideXS, cnSternSideXS, stBowDeck,
                                                      stSternDeck, stBowHull, stSternHull, stBowSide, stSternSide})
        w->setVisible(visible);
}
