/*
 * Builds the preferences form at fixed layout coordinates, fills it from the stored preferences
 * and the design's waterline plan, and writes choices back as they are made. Construction goes
 * from controls to values to signal connections, so that filling the form triggers no handler. The
 * unit, bow side and driver choices and the Bezier switches go to the Pref object, while the
 * automatic flag and the two half-angle distances go to the design's Birdview. A typed distance
 * that differs from the stored one also marks the half angle at that end stale.
 */
#include "windows/preferences/winPref.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "app/Pref.h"
#include "app/WindowManager.h"
#include "controls/Ef_PosIntCmMm.h"
#include "model/design/Kayak.h"
#include "platform/qt/GuardedCall.h"

namespace {

template <class W>
W* place(W* widget, const char* name, int left, int top, int width, int height, int points) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    widget->setFont(ShellWindow::LayoutFont(points));
    return widget;
}

// The box is only a drawn frame: its buttons are its siblings on the body, so they take body
// coordinates, and the box has to be created before them to lie underneath.
QGroupBox* groupBox(QWidget* body, const char* name, const char* title, int left, int top, int width, int height) {
    return place(new QGroupBox(QString::fromLatin1(title), body), name, left, top, width, height, 13);
}

// The button group keeps the choices apart. The radio buttons here share one parent, and Qt would
// otherwise treat them as a single exclusive set, so that picking a unit would clear the driver.
QRadioButton* radio(QWidget* body, QButtonGroup* group, const char* name, const char* caption, int left, int top,
                    int width, int height) {
    auto* b = place(new QRadioButton(QString::fromLatin1(caption), body), name, left, top, width, height, 12);
    group->addButton(b);
    return b;
}

QCheckBox* check(QWidget* body, const char* name, const char* caption, int left, int top, int width, int points) {
    return place(new QCheckBox(QString::fromLatin1(caption), body), name, left, top, width, 20, points);
}

}  // namespace

// BV must be set before this window is constructed, since the constructor already reads through
// it.
Birdview& winPref::plan() const { return *design().BV; }

// given_ refers to the caller's design and preferences rather than holding its own, so both must
// outlive the window.
winPref::winPref(const DesignInputs& given) : ShellWindow("winPref"), given_(given) {
    setWindowTitle(QStringLiteral("Strakeon Preferences"));
    SetBodySize(1020, 722);
    QWidget* b = Body();
    auto* units = new QButtonGroup(this);
    auto* bowSide = new QButtonGroup(this);
    auto* driver = new QButtonGroup(this);

    gbImperial = groupBox(b, "gbImperial", "Imperial Measurements", 20, 19, 200, 122);
    rbNone = radio(b, units, "rbNone", "None", 43, 43, 74, 20);
    rbFeetInch = radio(b, units, "rbFeetInch", "Feet and Inches", 43, 75, 115, 21);
    rbDecimalFeet = radio(b, units, "rbDecimalFeet", "Decimal Feet", 43, 107, 99, 20);
    gbBowSternLtRt = groupBox(b, "gbBowSternLtRt", "Bow-Stern Position", 20, 177, 200, 100);
    rbBowLt = radio(b, bowSide, "rbBowLt", "Bow on Left of Screen", 43, 209, 170, 20);
    rbBowRt = radio(b, bowSide, "rbBowRt", "Bow on Right of Screen", 43, 241, 170, 20);
    rbBowLt->setEnabled(false);
    rbBowRt->setEnabled(false);
    gbDispOrMaxArea = groupBox(b, "gbDispOrMaxArea", "Displacement/Max Area", 20, 309, 200, 124);
    rbDisp = radio(b, driver, "rbDisp", "Displacement", 43, 347, 120, 20);
    rbMaxArea = radio(b, driver, "rbMaxArea", "Max. Underwater Area", 43, 384, 160, 20);
    gbFCDeckBez = groupBox(b, "gbFCDeckBez", "Fine Control Deck/Side Bezier", 20, 456, 200, 110);
    cbFC_DeckBez = check(b, "cbFC_DeckBez", "Dual Control Deck Bezier", 30, 485, 173, 12);
    cbFC_SideBez = check(b, "cbFC_SideBez", "Dual Control Side Bezier", 30, 517, 173, 12);
    gbHalfAngle = groupBox(b, "gbHalfAngle", "Half Angle: Distance Bow / Stern", 241, 41, 250, 100);
    // A little wider than the layout's 30 points, which cut the last letter of
    // "Stern" in this font; they still end before the fields.
    stDistBowHalfPoint = place(new QLabel(QStringLiteral("Bow"), b), "stDistBowHalfPoint", 267, 69, 38, 20, 12);
    stDistSternHalfPoint =
        place(new QLabel(QStringLiteral("Stern"), b), "stDistSternHalfPoint", 267, 108, 38, 20, 12);
    efHalfAngBow = place(new Ef_PosIntCmMm(b), "efHalfAngBow", 306, 67, 40, 22, 12);
    efHalfAngStern = place(new Ef_PosIntCmMm(b), "efHalfAngStern", 306, 106, 40, 22, 12);
    cbAutoCalcBowSternAng = check(b, "cbAutoCalcBowSternAng", "Autocalculate", 363, 86, 112, 13);
    seMenu = new QFrame(b);
    seMenu->setObjectName(QStringLiteral("seMenu"));
    seMenu->setGeometry(-1, 0, 1166, 1);
    seMenu->setFrameShape(QFrame::HLine);
    seMenu->setFrameShadow(QFrame::Plain);

    rbNone->setToolTip(QStringLiteral(
        "This program uses metric measurements. If you are most comfortable with Imperial measurements, you can "
        "activate the shadow display of these measurements in the program."));
    gbBowSternLtRt->setToolTip(QStringLiteral("The graphics can show the bow of the boat on the left or on the right."));
    stDistBowHalfPoint->setToolTip(QStringLiteral(
        "It is an arbitrary decision how far back from the entry you measure the waterline width to determine the "
        "half angle of entry"));
    stDistSternHalfPoint->setToolTip(QStringLiteral(
        "It is an arbitrary decision how far forward from the leave point (where boat exits the water) you measure "
        "the waterline width to determine the half angle of exit."));
    cbAutoCalcBowSternAng->setToolTip(QStringLiteral(
        "Determines the half-angles using the distance from the bow or stern that will result in the maximal "
        "value."));

    // The handlers are connected last because setChecked emits toggled: connected earlier, showing
    // a stored choice would write it back, and ticking the automatic box would run its action.
    // Open follows controlsOpen because in automatic mode it reloads the distances after a new
    // calculation.
    controlsOpen();
    Open();
    connectHandlers();
}

// Each button is compared with the stored code, so Imperial 1 checks Feet and Inches alone, and a
// code that matches no button leaves its group with none checked.
void winPref::controlsOpen() {
    const Pref& p = prefs();
    rbNone->setChecked(p.Imperial == 0);
    rbFeetInch->setChecked(p.Imperial == 1);
    rbDecimalFeet->setChecked(p.Imperial == 2);
    rbBowLt->setChecked(p.BowSternLeftRight == 0);
    rbBowRt->setChecked(p.BowSternLeftRight == 1);
    rbDisp->setChecked(p.Disp_MaxArea == 0);
    rbMaxArea->setChecked(p.Disp_MaxArea == 1);
    cbFC_DeckBez->setChecked(p.DualDeckBezier);
    cbFC_SideBez->setChecked(p.DualSideBezier);
    const Birdview& bv = plan();
    // The bow distance runs aft from the entry and the stern distance forward
    // from the exit; each stops at the widest point of the waterline.
    efHalfAngBow->MinAllow = 10;
    // With the entry at 20, the widest point at 270 and the exit at 520, the limits come to 10 and
    // 250 at either end. They are taken once, when the window is built.
    efHalfAngBow->MaxAllow = bv.iLocMaxWL_Wth - bv.iEnter;
    efHalfAngBow->Value = bv.iBowDistHalfAng;
    efHalfAngBow->OK_Promulgate();
    efHalfAngStern->MinAllow = 10;
    efHalfAngStern->MaxAllow = bv.iLeave - bv.iLocMaxWL_Wth;
    efHalfAngStern->Value = bv.iSternDistHalfAng;
    efHalfAngStern->OK_Promulgate();
}

void winPref::Open() {
    Birdview& bv = plan();
    if (bv.fAutoBowSternAngle) {
        cbAutoCalcBowSternAng->setChecked(true);
        showDistances(false);
        bv.HalfAngleAutoCalc();
        // Has to follow the calculation, because the fields hold copies and still carry what
        // controlsOpen loaded.
        loadDistances();
    } else {
        cbAutoCalcBowSternAng->setChecked(false);
        showDistances(true);
    }
    bv.HalfAngleAutoCalc();
    NewWindowIs(kWindowCode);
    MoveToTheLayoutsPlace();
    selectUnitButton();
}

// Checking one button of an exclusive group clears the others, so none is unchecked here. A code
// other than 0, 1 or 2 leaves the buttons as they are.
void winPref::selectUnitButton() {
    switch (prefs().Imperial) {
        case 0: rbNone->setChecked(true); break;
        case 1: rbFeetInch->setChecked(true); break;
        case 2: rbDecimalFeet->setChecked(true); break;
        default: break;
    }
}

void winPref::showDistances(bool visible) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{stDistBowHalfPoint, stDistSternHalfPoint, efHalfAngBow, efHalfAngStern})
        w->setVisible(visible);
}

void winPref::loadDistances() {
    efHalfAngBow->Value = plan().iBowDistHalfAng;
    efHalfAngBow->OK_Promulgate();
    efHalfAngStern->Value = plan().iSternDistHalfAng;
    efHalfAngStern->OK_Promulgate();
}

void winPref::connectHandlers() {
    // toggled fires for the button being left as well as for the one picked. Going from None to
    // Decimal Feet must store 2, so None's handler, called with false, writes nothing. The name
    // and the write function are captured by value because the connection outlives this call.
    auto onSelect = [this](QRadioButton* button, const char* name, auto write) {
        connect(button, &QRadioButton::toggled, this, [this, name, write](bool selected) {
            if (selected) platform::qt::GuardedCall(this, name, write);
        });
    };
    onSelect(rbNone, "rbNone_Action", [this] { prefs().Imperial = 0; });
    onSelect(rbFeetInch, "rbFeetInch_Action", [this] { prefs().Imperial = 1; });
    onSelect(rbDecimalFeet, "rbDecimalFeet_Action", [this] { prefs().Imperial = 2; });
    onSelect(rbBowLt, "rbBowLt_Action", [this] { prefs().BowSternLeftRight = 0; });
    onSelect(rbBowRt, "rbBowRt_Action", [this] { prefs().BowSternLeftRight = 1; });
    onSelect(rbDisp, "rbDisp_Action", [this] { prefs().Disp_MaxArea = 0; });
    onSelect(rbMaxArea, "rbMaxArea_Action", [this] { prefs().Disp_MaxArea = 1; });
    // Unlike a radio button, a check box has to store both of its states, so the signal's value is
    // written directly.
    connect(cbFC_DeckBez, &QCheckBox::toggled, this, [this](bool ticked) { prefs().DualDeckBezier = ticked; });
    connect(cbFC_SideBez, &QCheckBox::toggled, this, [this](bool ticked) { prefs().DualSideBezier = ticked; });
    connect(cbAutoCalcBowSternAng, &QCheckBox::toggled, this, [this] {
        platform::qt::GuardedCall(this, "cbAutoCalcBowSternAng_Action", [this] { cbAutoCalcBowSternAng_Action(); });
    });
    connect(efHalfAngBow, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        platform::qt::GuardedCall(this, "efHalfAngBow_TellWindowLostFocus",
                                  [this] { efHalfAngBow_TellWindowLostFocus(); });
    });
    connect(efHalfAngStern, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        platform::qt::GuardedCall(this, "efHalfAngStern_TellWindowLostFocus",
                                  [this] { efHalfAngStern_TellWindowLostFocus(); });
    });
}

// Ticking has the plan calculate and reloads the hidden fields from it. Unticking leaves the
// design's distances alone, so the fields reappear with the values they last held and typing
// starts from there.
void winPref::cbAutoCalcBowSternAng_Action() {
    Birdview& bv = plan();
    if (cbAutoCalcBowSternAng->isChecked()) {
        bv.fAutoBowSternAngle = true;
        showDistances(false);
        bv.HalfAngleAutoCalc();
        loadDistances();
    } else {
        bv.fAutoBowSternAngle = false;
        showDistances(true);
    }
}

namespace {
// The half angle at that end is measured at the distance committed from now on,
// and is out of date when the distance changed.
void halfAngleDistanceLeft(NumericField* field, int32_t& distance, UpToDateManager& um, DesignResult halfAngle) {
    // Must come before the comparison, so that Value is what the field has settled on and not text
    // still being typed.
    field->OK_Promulgate();
    // Leaving the field without a change must not make the result stale: 30 against 30 returns
    // here, while 35 is stored through the reference into the design and marks the half angle.
    if (distance == field->Value) return;
    distance = field->Value;
    um.MarkStale(halfAngle);
}
}  // namespace

void winPref::efHalfAngBow_TellWindowLostFocus() {
    Kayak& k = design();
    halfAngleDistanceLeft(efHalfAngBow, k.BV->iBowDistHalfAng, *k.UM, DesignResult::halfAngleEntry);
}

void winPref::efHalfAngStern_TellWindowLostFocus() {
    Kayak& k = design();
    halfAngleDistanceLeft(efHalfAngStern, k.BV->iSternDistHalfAng, *k.UM, DesignResult::halfAngleExit);
}

// This covers the Pref object; the half-angle distances and the automatic flag sit in the design
// and are not part of it.
void winPref::Closing() { prefs().SavePref(); }
