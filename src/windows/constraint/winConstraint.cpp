// The form of the constraints window: every control at its place in the window's
// design size (1020 x 722), made in the layout's order and named as the layout
// names it; and how the preview, the strip and the slider follow a resized window.
#include <QButtonGroup>
#include <QEvent>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosIntSquCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/constraint/winConstraint.h"

// Builds the window's controls and wires their signals to the handler methods. The constructor
// calls MakeWindow from its own body, because during the base constructor C++ would not yet
// dispatch to this class's overrides. BuildControls creates the widgets and stores them in the
// public members; ConnectHandlers takes those pointers as signal sources, so it has to run after
// them. Signals reach the handlers through Guard, GuardedCall, GuardedAnswer or OnSwatchDown, each
// given the handler's name.
winConstraint::winConstraint(const DesignInputs& given) : DesignWindow(given, "winConstraint", QStringLiteral("Constraints")) {
    MakeWindow();
}

// The height alone decides the style: a label 20 high, such as stMaxWatAng, stays on one line,
// while stAreaTooSmall at 37 wraps. A caption made 30 or higher therefore changes behaviour as
// well as size.
QLabel* winConstraint::label(const char* name, int left, int top, int width, int height, const char* text,
                             char align, int points, QWidget* parent, int anchor) {
    // A caption on two lines wraps instead of shrinking.
    const bool oneLine = height < 30;
    QLabel* st = Label(name, QRect(left, top, width, height), text, align, points, false, anchor, parent, oneLine);
    st->setWordWrap(!oneLine);
    return st;
}

// Creates each control once and records it in its member. The order matters beyond looks: Qt
// stacks later siblings above earlier ones, and a container must exist before the controls made as
// its children.
void winConstraint::BuildControls() {
    using A = Anchor;
    QWidget* b = Body();
    // Taking the control as auto* keeps its concrete type, so one helper serves both edit field
    // classes and the result fits the typed member. Fields made here have no anchor.
    auto field = [&](auto* f, const char* name, int l, int t, int w, int h, QWidget* parent = nullptr) {
        return Place(f, name, l, t, w, h, A::None, parent);
    };
    // Without a parent the swatch becomes a child of the body, and the tool tip is set only when a
    // help text is given. All swatches are 15 by 15.
    auto swatch = [&](const char* name, int l, int t, A anchor = A::None, QWidget* parent = nullptr,
                      const char* help = nullptr) {
        auto* s = Place(new squColor(parent ? parent : b), name, l, t, 15, 15, anchor, parent);
        if (help) s->setToolTip(QString::fromUtf8(help));
        return s;
    };
    auto arrows = [&](const char* name, int l, int t, QWidget* parent = nullptr) {
        return Place(new ArrowLimited(parent ? parent : b), name, l, t, 13, 23, A::None, parent);
    };
    // Radio buttons are children of the body and are anchored to the bottom, along with the strip
    // they belong to.
    auto radio = [&](const char* name, int l, int t, const char* text) {
        auto* r = Place(new QRadioButton(QString::fromUtf8(text), b), name, l, t, 74, 20, A::Bottom);
        r->setFont(LayoutFont(13));
        return r;
    };

    // In the layout's order of creation.
    gbBirdSide = Place(new QGroupBox(b), "gbBirdSide", 84, 564, 83, 50, A::Bottom);
    // Hiding a Qt widget hides its children too; the two radio buttons stay visible because their
    // parent is the body, not this box.
    gbBirdSide->setVisible(false);  // it only groups the two radio buttons
    efMaxKeelAng = field(new EditField_PosIntegerMemory(b), "efMaxKeelAng", 160, 51, 29, 22);
    efMaxWatAng = field(new EditField_PosIntegerMemory(b), "efMaxWatAng", 160, 15, 29, 22);
    cbUnderwaterAng =
        Place(new QCheckBox(QStringLiteral("Underwater angle constrained"), b), "cbUnderwaterAng", 27, 157, 203, 20,
              A::None);
    // Made after the check box, so Qt places it above its sibling until lower() is called at the
    // end of this method.
    gbUnderwaterAng = Place(new QGroupBox(QStringLiteral("Side Angle Constrains Underwater"), b), "gbUnderwaterAng",
                            15, 131, 231, 85, A::None);
    // A child of the group, yet its place is still given in window coordinates: 156, 185 lies
    // inside the frame, which spans 15 to 246 across and 131 to 216 down. The label, swatch and
    // arrows of this group follow the same rule.
    efUnderwaterAngle = field(new EditField_PosIntegerMemory(gbUnderwaterAng), "efUnderwaterAngle", 156, 185, 20, 21,
                              gbUnderwaterAng);
    stUnderwaterAng = label("stUnderwaterAng", 44, 186, 100, 20, "Additional Angle", 'R', 12, gbUnderwaterAng);
    stMaxWatAng = label("stMaxWatAng", 16, 16, 142, 20, "Maximum Water Angle", 'R', 12);
    stMaxKeelAng = label("stMaxKeelAng", 32, 52, 126, 20, "Maximum Keel Angle", 'R', 12);
    stAreaTooSmall =
        label("stAreaTooSmall", 15, 349, 181, 37, "Area Too Small to Determine Water Angle (cm^2)", 'C', 12);
    efAreaTooSmall = field(new Ef_PosIntSquCmMm(b), "efAreaTooSmall", 198, 349, 29, 22);
    // The only control anchored on all sides, so it takes up the window's growth in both
    // directions.
    cnXS = Place(new IsotropicCanvas(b), "cnXS", 258, 7, 742, 516, A::All);
    // Stretches in width but keeps its height and its distance from the bottom. Its right edge,
    // 179 + 821 = 1000, lines up with that of the preview, 258 + 742.
    cnSection = Place(new IsotropicCanvas(b), "cnSection", 179, 550, 821, 109, A::LeftRightBottom);
    rbBirdLoc = radio("rbBirdLoc", 85, 565, "Birdview");
    // Checked before ConnectHandlers attaches to toggled, so this initial choice does not run
    // rbBirdLoc_Action.
    rbBirdLoc->setChecked(true);
    rbSideLoc = radio("rbSideLoc", 85, 590, "Sideview");
    // A button group is exclusive by default, so checking one view unchecks the other. It has no
    // look of its own and, as a child of the window, is deleted with it.
    auto* views = new QButtonGroup(this);
    views->addButton(rbBirdLoc);
    views->addButton(rbSideLoc);
    cnBirdSeam = swatch("cnBirdSeam", 65, 567, A::Bottom, nullptr,
                        "Click to display the birdview of the seamline. Shift-Click to change the color of the line.");
    cnBirdWater =
        swatch("cnBirdWater", 43, 567, A::Bottom, nullptr,
               "Click to display the birdview of the waterline. Shift-Click to change the color of the line.");
    cnSideSeam = swatch("cnSideSeam", 43, 592, A::Bottom);
    cnRocker = swatch("cnRocker", 20, 592, A::Bottom);
    cnSideDeck = swatch("cnSideDeck", 65, 592, A::Bottom);
    cnMaxWatAng = swatch("cnMaxWatAng", 7, 18);
    cnMaxKeelAng = swatch("cnMaxKeelAng", 15, 54);
    cnAddAng = swatch("cnAddAng", 27, 188, A::None, gbUnderwaterAng);
    slLocation = Place(new NoChangeSlider(b), "slLocation", 290, 684, 570, 29, A::LeftRightBottom);
    slLocation->setOrientation(Qt::Horizontal);
    // Cleared before the range and value are set; moved below them, those calls would run with the
    // flag in its earlier state.
    slLocation->respondToChange = false;
    slLocation->setRange(0, 100);
    slLocation->setValue(0);
    slLocation->setSingleStep(1);
    // A single step moves by 1 and a page step by 20: from 40 to 41 or to 60.
    slLocation->setPageStep(20);
    // With tracking on, Qt updates the value throughout a drag, not just when the handle is
    // released.
    slLocation->setTracking(true);
    stLocation = label("stLocation", 568, 662, 25, 20, "Location CM", 'C', 13, nullptr, A::Bottom);
    cnLocation = swatch("cnLocation", 266, 684, A::Bottom);
    tiMarkLocation = new platform::qt::OneShotTimer(this, 2000, QStringLiteral("tiMarkLocation"));
    laWatAng = arrows("laWatAng", 195, 14);
    laKeelAng = arrows("laKeelAng", 195, 52);
    laAddAng = arrows("laAddAng", 182, 184, gbUnderwaterAng);
    tiAngle = new platform::qt::OneShotTimer(this, 500, QStringLiteral("tiAngle"));
    pbApply = Place(new QPushButton(QStringLiteral("Apply New Constraints"), b), "pbApply", 52, 247, 170, 20, A::None);
    // The button starts out disabled and has to be enabled elsewhere before it can be clicked.
    pbApply->setEnabled(false);
    // In a Qt dialog an auto-default button can be pressed by Enter; switching this off keeps
    // Enter in a field from applying the constraints.
    pbApply->setAutoDefault(false);
    // The button takes focus from the Tab key but not from a mouse click. A field being typed in
    // therefore does not lose focus through the click itself, and pbApply_Action cannot count on
    // that to commit it.
    pbApply->setFocusPolicy(Qt::TabFocus);
    stBow = label("stBow", 179, 527, 100, 20, "Bow", 'L', 13, nullptr, A::Bottom);
    stStern = label("stStern", 901, 528, 100, 20, "Stern", 'R', 13, nullptr, A::RightBottom);
    seMenu = Place(new QFrame(b), "seMenu", -1, 0, 1047, 1, A::LeftRight);
    seMenu->setFrameShape(QFrame::HLine);
    Rectangle1 = Place(new QFrame(b), "Rectangle1", 1005, 665, 10, 10, A::None);
    Rectangle1->setStyleSheet(QStringLiteral("background: rgb(255, 0, 127); border: 1px solid black;"));
    Rectangle1->setVisible(false);  // nothing uses it

    // The check box lies inside the group's frame without belonging to it: the
    // frame goes beneath, so that it takes none of the box's clicks.
    gbUnderwaterAng->lower();
    // Two characters hold at most 99, and the single one allowed for the additional angle at most
    // 9.
    efAreaTooSmall->setMaxLength(2);
    efMaxKeelAng->setMaxLength(2);
    efMaxWatAng->setMaxLength(2);
    efUnderwaterAngle->setMaxLength(1);
}

// Attaches every interactive control to its handler. Passing this as the context object makes Qt
// drop the connections when the window is destroyed.
void winConstraint::ConnectHandlers() {
    // The handlers take no arguments, so a value carried by a signal, such as the bool of clicked
    // or toggled, is dropped and the handler has to read the control itself. The name is a plain
    // string: renaming a method means changing it here too.
    auto guard = [this](const char* name, void (winConstraint::*handler)()) { return Guard(name, handler); };
    auto swatchDown = [this](squColor* s, const char* name, bool (winConstraint::*handler)()) { OnSwatchDown(s, name, handler); };

    connect(efMaxKeelAng, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            guard("efMaxKeelAng_TellWindowLostFocus", &winConstraint::efMaxKeelAng_TellWindowLostFocus));
    connect(efMaxWatAng, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            guard("efMaxWatAng_TellWindowLostFocus", &winConstraint::efMaxWatAng_TellWindowLostFocus));
    // Toggled: by the person and by code alike, never for an unchanged value.
    connect(cbUnderwaterAng, &QCheckBox::toggled, this,
            guard("cbUnderwaterAng_Action", &winConstraint::cbUnderwaterAng_Action));
    connect(efUnderwaterAngle, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            guard("efUnderwaterAngle_TellWindowLostFocus", &winConstraint::efUnderwaterAngle_TellWindowLostFocus));
    connect(efAreaTooSmall, &Ef_PosIntSquCmMm::TellWindowLostFocus, this,
            guard("efAreaTooSmall_TellWindowLostFocus", &winConstraint::efAreaTooSmall_TellWindowLostFocus));
    // The graphics object passed in is not handed on, as cnXS_Paint takes no argument; the strip
    // below is wired the same way.
    cnXS->SetPaintHandler([this](platform::Graphics&) {
        platform::qt::GuardedCall(this, "cnXS_Paint", [this] { cnXS_Paint(); });
    });
    cnSection->SetPaintHandler([this](platform::Graphics&) {
        platform::qt::GuardedCall(this, "cnSection_Paint", [this] { cnSection_Paint(); });
    });
    // The inner lambda may capture x and y by reference, because its answer is returned from
    // within this same call.
    cnSection->SetMouseDownHandler([this](int32_t x, int32_t y) {
        return platform::qt::GuardedAnswer(this, "cnSection_MouseDown", false,
                                           [&] { return cnSection_MouseDown(x, y); });
    });
    // Only the button that becomes checked acts.
    connect(rbBirdLoc, &QRadioButton::toggled, this, [this, guard](bool on) {
        if (on) guard("rbBirdLoc_Action", &winConstraint::rbBirdLoc_Action)();
    });
    connect(rbSideLoc, &QRadioButton::toggled, this, [this, guard](bool on) {
        if (on) guard("rbSideLoc_Action", &winConstraint::rbSideLoc_Action)();
    });
    swatchDown(cnBirdSeam, "cnBirdSeam_MouseDown", &winConstraint::cnBirdSeam_MouseDown);
    swatchDown(cnBirdWater, "cnBirdWater_MouseDown", &winConstraint::cnBirdWater_MouseDown);
    swatchDown(cnSideSeam, "cnSideSeam_MouseDown", &winConstraint::cnSideSeam_MouseDown);
    swatchDown(cnRocker, "cnRocker_MouseDown", &winConstraint::cnRocker_MouseDown);
    swatchDown(cnSideDeck, "cnSideDeck_MouseDown", &winConstraint::cnSideDeck_MouseDown);
    swatchDown(cnMaxWatAng, "cnMaxWatAng_MouseDown", &winConstraint::cnMaxWatAng_MouseDown);
    swatchDown(cnMaxKeelAng, "cnMaxKeelAng_MouseDown", &winConstraint::cnMaxKeelAng_MouseDown);
    swatchDown(cnAddAng, "cnAddAng_MouseDown", &winConstraint::cnAddAng_MouseDown);
    swatchDown(cnLocation, "cnLocation_MouseDown", &winConstraint::cnLocation_MouseDown);
    // Listens to the slider's own signal rather than Qt's valueChanged.
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this,
            guard("slLocation_TellWindowValueChanged", &winConstraint::slLocation_TellWindowValueChanged));
    connect(tiMarkLocation, &platform::qt::OneShotTimer::Action, this,
            guard("tiMarkLocation_Action", &winConstraint::tiMarkLocation_Action));
    // Each stepper has two connections: preClick for what must happen ahead of the step, click for
    // taking over the result.
    connect(laWatAng, &ArrowLimited::preClick, this, guard("laWatAng_preClick", &winConstraint::laWatAng_preClick));
    connect(laWatAng, &ArrowLimited::click, this, guard("laWatAng_click", &winConstraint::laWatAng_click));
    connect(laKeelAng, &ArrowLimited::preClick, this, guard("laKeelAng_preClick", &winConstraint::laKeelAng_preClick));
    connect(laKeelAng, &ArrowLimited::click, this, guard("laKeelAng_click", &winConstraint::laKeelAng_click));
    connect(laAddAng, &ArrowLimited::preClick, this, guard("laAddAng_preClick", &winConstraint::laAddAng_preClick));
    connect(laAddAng, &ArrowLimited::click, this, guard("laAddAng_click", &winConstraint::laAddAng_click));
    connect(tiAngle, &platform::qt::OneShotTimer::Action, this, guard("tiAngle_Action", &winConstraint::tiAngle_Action));
    connect(pbApply, &QPushButton::clicked, this, guard("pbApply_Action", &winConstraint::pbApply_Action));
}

