// The form of the stability window: every control at its place in the design
// size (1020 x 722), named as the layout names it; and how the controls follow
// a resized window.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosInteger.h"
#include "controls/GraphCanvas.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "controls/st_Real.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "windows/stable/winStable.h"

// Builds the stability window's controls in design coordinates, then ties their signals to the
// window's handler methods. BuildControls makes the widgets, canvases and timers and stores them
// in the member pointers. ConnectHandlers dereferences those pointers, so it can only run after
// BuildControls. Most signals pass through GuardedCall with a handler name, and the handlers read
// what they need from the controls, not from signal arguments. The canvases get their drawing
// range when they report opening, and two of them get a base picture to paint.
winStable::winStable(const DesignInputs& given) : DesignWindow(given, "winStable", QStringLiteral("Stable")) {
    // In this constructor body virtual calls already reach this class's BuildControls,
    // ConnectHandlers and OpenControls. During the base constructor they would not.
    MakeWindow();
    // tiRefresh is null until BuildControls has created it, so it is handed over only after the
    // window is made.
    SetResizeTimer(tiRefresh);
}

// Makes one text label whose name also decides how it is treated: a name that marks a readout
// passes false for the flag before the colour, other names pass true. For example "stHeight_" ends
// in an underscore and is a readout, while its caption "stHeight" is not.
QLabel* winStable::label(const char* name, int left, int top, int width, int height, const char* text, char align,
                         int r, int g, int b, int points, Anchor anchor) {
    // Readouts and echoes hold placeholders until written, and keep their size.
    const std::string n(name);
    // The name must not be empty, because back() on an empty string is undefined. The search is
    // case-sensitive, so stTestWtImp and stHeightIMP need a test each, and the two axis limits
    // match no pattern and are named outright.
    const bool readout = n.back() == '_' || n.find("Imp") != std::string::npos ||
                         n.find("IMP") != std::string::npos || n == "stHighGZ" || n == "stLowGZ";
    return Label(name, QRect(left, top, width, height), text, align, points, false, anchor, nullptr, !readout,
                 QColor(r, g, b));
}

// Order matters here: a widget made later lies above its earlier siblings, and Qt's default tab
// order follows creation. Renaming a label can change its readout treatment, and moving a block
// can change which control is on top or next in the tab order.
void winStable::BuildControls() {
    using A = Anchor;
    // Parent of the widgets made below, so Qt deletes them with it; the member pointers own
    // nothing.
    QWidget* b = Body();
    const auto swatch = [&](const char* name, int l, int t, int side, A anchor) {
        return Place(new squColor(b), name, l, t, side, side, anchor);
    };
    const auto arrows = [&](const char* name, int l, int t, A anchor) {
        return Place(new ArrowLimited(b), name, l, t, 13, 23, anchor);
    };
    // Push buttons take focus from the Tab key but not from a click. An edit field therefore keeps
    // the focus while a button is clicked, and a handler that needs the typed value committed has
    // to move the focus itself, as pbDrawRange_Action does.
    const auto button = [&](const char* name, int l, int t, int w, int h, const char* text, A anchor) {
        auto* p = Place(new QPushButton(QString::fromUtf8(text), b), name, l, t, w, h, anchor);
        p->setFont(LayoutFont(13));
        // In a Qt dialog an auto-default button can be pressed by Enter; this keeps Enter in an
        // edit field from setting off a button.
        p->setAutoDefault(false);
        p->setFocusPolicy(Qt::TabFocus);
        return p;
    };
    const auto field = [&](const char* name, int l, int t) {
        return Place(new EditField_PosInteger(b), name, l, t, 46, 22, A::Bottom);
    };
    // The box is a sibling of the controls inside it, not their parent. Their coordinates stay
    // relative to the body, and hiding or moving the box does nothing to them. For example efStart
    // at 207, 623 lies in gbMultiple, which spans 194 to 416 across and 571 to 689 down.
    const auto group = [&](const char* name, int l, int t, int w, int h, const char* text, A anchor) {
        auto* g = Place(new QGroupBox(QString::fromUtf8(text), b), name, l, t, w, h, anchor);
        g->lower();  // a frame behind the controls that lie in it
        return g;
    };

    // Test conditions and the top line.
    gbTestConditions = group("gbTestConditions", 287, 33, 401, 163, "Specify Test Conditions", A::None);
    cnDesignWt = swatch("cnDesignWt", 379, 7, 15, A::None);
    cnTestWt = swatch("cnTestWt", 431, 54, 15, A::None);
    stTestWt = label("stTestWt", 449, 51, 99, 20, " Test Weight (kg)", 'R', 0, 0, 0, 12, A::None);
    stTestWtImp = label("stTestWtImp", 607, 53, 72, 20, "WtImp", 'L', 0, 0, 0, 12, A::None);
    // Placed directly and not through label(), because the handlers need the numeric value and
    // valueDisplay() of an st_Real, which a plain QLabel lacks.
    stTestWt_ = Place(new st_Real(b), "stTestWt_", 550, 51, 33, 20, A::None);
    stTestWt_->setFont(LayoutFont(13));
    stTestWt_->setText(QStringLiteral("Kg"));
    laTestWt = arrows("laTestWt", 589, 51, A::None);
    stDesignWt = label("stDesignWt", 392, 4, 91, 20, "Design Weight", 'R', 0, 0, 0, 12, A::None);
    // A QLabel has no click signal, so the press that restores the design weight is caught in
    // eventFilter.
    stDesignWt->installEventFilter(this);
    stDesignWt_ = label("stDesignWt_", 485, 4, 33, 20, "Kg", 'L', 128, 0, 0, 13, A::None);
    stDesignWtImp = label("stDesignWtImp", 542, 4, 100, 20, "DesignImp", 'L', 0, 0, 0, 12, A::None);
    stHeight = label("stHeight", 336, 110, 210, 20, "Center of Gravity From Bottom (cm)", 'R', 0, 0, 0, 12, A::None);
    stHeight_ = label("stHeight_", 550, 108, 33, 20, "HtBottom", 'L', 0, 0, 0, 13, A::None);
    stHeightIMP = label("stHeightIMP", 607, 110, 62, 20, "HtImp", 'L', 0, 0, 0, 12, A::None);
    laHeight = arrows("laHeight", 589, 118, A::None);
    cnCG = Place(new IsotropicCanvas(b), "cnCG", 8, 11, 274, 190, A::None);
    cnTilt = Place(new IsotropicCanvas(b), "cnTilt", 8, 208, 439, 355, A::TopBottom);
    laHeel = arrows("laHeel", 557, 648, A::Bottom);
    stHeel = label("stHeel", 462, 648, 68, 19, "Tilt Angle", 'R', 0, 0, 0, 12, A::Bottom);
    stHeel_ = label("stHeel_", 532, 650, 20, 17, "HeelAngle", 'C', 0, 0, 0, 13, A::Bottom);
    cnVectorGravity = swatch("cnVectorGravity", 8, 580, 15, A::Bottom);
    cnVectorBuoy = swatch("cnVectorBuoy", 8, 600, 15, A::Bottom);
    stVectorGravity = label("stVectorGravity", 29, 580, 100, 20, "Center of Gravity", 'L', 0, 0, 0, 12, A::Bottom);
    stVectorBuoy = label("stVectorBuoy", 29, 600, 120, 20, "Center of Buoyancy", 'L', 0, 0, 0, 12, A::Bottom);

    // The station range.
    gbMultiple = group("gbMultiple", 194, 571, 222, 118, "Multiple Sections", A::Bottom);
    efStart = field("efStart", 207, 623);
    efStop = field("efStop", 277, 623);
    efInterval = field("efInterval", 347, 623);
    laStart = arrows("laStart", 257, 623, A::Bottom);
    pbDrawRange = button("pbDrawRange", 272, 657, 69, 20, "Draw", A::Bottom);
    laStop = arrows("laStop", 327, 622, A::Bottom);
    laInterval = arrows("laInterval", 397, 622, A::Bottom);
    stStart = label("stStart", 204, 599, 49, 20, "Start", 'C', 0, 0, 0, 13, A::Bottom);
    stEnd = label("stEnd", 274, 599, 49, 20, "End", 'C', 0, 0, 0, 13, A::Bottom);
    stInterval = label("stInterval", 347, 599, 49, 20, "Interval", 'C', 0, 0, 0, 13, A::Bottom);

    stTotalVolume = label("stTotalVolume", 693, 5, 85, 20, "Total Volume", 'R', 0, 0, 0, 12, A::None);
    stTotalVolume_ = label("stTotalVolume_", 785, 33, 100, 20, "Kilo", 'L', 0, 128, 0, 13, A::None);
    stTotalVolumeLbs = label("stTotalVolumeLbs", 892, 33, 100, 20, "Lbs", 'L', 0, 128, 0, 12, A::None);
    stTotalVolumeCubeFt = label("stTotalVolumeCubeFt", 892, 5, 100, 20, "CubeFt", 'L', 0, 0, 0, 12, A::None);
    stTotalVolumeCubeM = label("stTotalVolumeCubeM", 785, 4, 100, 21, "Meters", 'L', 0, 0, 0, 13, A::None);
    pbGraph = button("pbGraph", 500, 166, 180, 20, "Create Stability Graph", A::None);
    stWaterline = label("stWaterline", 348, 79, 194, 20, "Variance From Design Waterline", 'R', 0, 0, 0, 12, A::None);
    stWaterline_ = label("stWaterline_", 550, 79, 52, 20, "0", 'L', 128, 0, 64, 13, A::None);
    stSeatHeight_ = label("stSeatHeight_", 384, 166, 100, 20, "Seat Ht", 'L', 192, 0, 192, 13, A::None);
    stHeightFromSeat = label("stHeightFromSeat", 336, 130, 210, 20, "Center of Gravity From Seat (cm)", 'R', 192, 0,
                             192, 12, A::None);
    stHeightFromSeat_ = label("stHeightFromSeat_", 550, 130, 33, 20, "HtSeat", 'L', 192, 0, 192, 13, A::None);
    stHeightFromSeatIMP = label("stHeightFromSeatIMP", 607, 131, 62, 20, "HtImp", 'L', 192, 0, 192, 12, A::None);
    stSeatHeight = label("stSeatHeight", 310, 167, 69, 20, "Seat Height", 'R', 192, 0, 192, 12, A::None);

    // The graph.
    pbStableFile = button("pbStableFile", 901, 679, 100, 20, "Create File", A::RightBottom);
    // Starts disabled, in step with StabilityGraphInfoKnown, which starts false: there is no curve
    // to write yet.
    pbStableFile->setEnabled(false);
    // The list is still empty here. Qt selects the first entry added to an empty combo box and
    // emits currentIndexChanged, so filling it after ConnectHandlers runs puUnit_Change unless its
    // signals are blocked.
    puUnit = Place(new QComboBox(b), "puUnit", 456, 348, 120, 20, A::Bottom);
    puUnit->setFont(LayoutFont(13));
    stY_AxisUnit = label("stY_AxisUnit", 449, 380, 129, 41, "Righting Arm (cm)", 'R', 0, 0, 128, 13, A::Bottom);
    // puUnit_Change replaces this caption with one for the chosen unit; wrapping lets a longer one
    // use the 41-pixel height.
    stY_AxisUnit->setWordWrap(true);
    cnStableGraph = Place(new GraphCanvas(b), "cnStableGraph", 581, 209, 420, 411, A::All);
    // The two limit arrows stand at the ends of the graph's vertical axis. The graph runs from 209
    // to 620, the upper arrow starts at 212, and the lower one ends at 597 + 23 = 620.
    laHighGZ = arrows("laHighGZ", 527, 212, A::None);
    laLowGZ = arrows("laLowGZ", 527, 597, A::Bottom);
    stHighGZ = label("stHighGZ", 544, 215, 35, 20, "3", 'C', 0, 0, 128, 13, A::None);
    stLowGZ = label("stLowGZ", 544, 600, 35, 20, "-2", 'C', 0, 0, 128, 13, A::Bottom);
    st90 = label("st90", 991, 625, 19, 20, "90", 'L', 0, 0, 128, 13, A::RightBottom);
    stXaxis = label("stXaxis", 746, 626, 100, 20, "Tilt (Degrees)", 'C', 0, 0, 128, 13, A::Bottom);
    // Same left edge and width as the graph, 581 and 420, so the slider lies directly under it.
    // Its value is the heel itself, exchanged with laHeel without scaling.
    slAngleChoose = Place(new NoChangeSlider(b), "slAngleChoose", 581, 655, 420, 16, A::LeftRightBottom);
    slAngleChoose->setOrientation(Qt::Horizontal);
    slAngleChoose->setRange(0, 100);
    slAngleChoose->setSingleStep(1);
    slAngleChoose->setPageStep(5);
    // With tracking on, the value follows the thumb during a drag instead of changing only on
    // release.
    slAngleChoose->setTracking(true);
    Rectangle1 = Place(new QFrame(b), "Rectangle1", 1005, 665, 10, 10, A::None);
    Rectangle1->setVisible(false);  // nothing uses it
    cnZeroZero = swatch("cnZeroZero", 8, 620, 15, A::Bottom);
    stZeroZero = label("stZeroZero", 29, 620, 100, 20, "Zero Lines", 'L', 0, 0, 0, 12, A::Bottom);
    // Starts one pixel left of the window and ends at 1118, past the design width of 1020, so
    // neither end of the line shows.
    seMenu = Place(new QFrame(b), "seMenu", -1, 0, 1119, 1, A::LeftRight);
    seMenu->setFrameShape(QFrame::HLine);

    // Prior curves.
    cbPrior = Place(new QCheckBox(QStringLiteral("Prior"), b), "cbPrior", 893, 624, 51, 20, A::RightBottom);
    // Made without rows; FillPriorListBox adds one for each stored curve. Column 0 carries the
    // tick that shows a curve, and column 1 is the only one that can be edited.
    lbPrior = Place(new QTableWidget(0, 5, b), "lbPrior", 693, 62, 280, 140, A::None);
    lbPrior->setHorizontalHeaderLabels({QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Time"),
                                        QStringLiteral("Ht"), QStringLiteral("Wt")});
    lbPrior->verticalHeader()->hide();
    // One whole row at a time, because bbDeletePrior_Action deletes just the current row.
    lbPrior->setSelectionMode(QAbstractItemView::SingleSelection);
    lbPrior->setSelectionBehavior(QAbstractItemView::SelectRows);
    lbPrior->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No scrolling is needed for eight curves: a 17-pixel header and eight rows of 15 take 137 of
    // the 140 pixels. Scrolling would also shift the rows away from the colour swatches beside
    // them, so a larger row height or count needs a taller list.
    lbPrior->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbPrior->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lbPrior->verticalHeader()->setDefaultSectionSize(15);
    lbPrior->horizontalHeader()->setFixedHeight(17);
    // Percentages of the inner width, adding up to 100.
    const int widths[5] = {10, 35, 25, 15, 15};
    // 278 is the list's width of 280 less a pixel of frame on each side. Multiplying before the
    // integer division keeps the share from becoming zero; the columns come to 27, 97, 69, 41 and
    // 41, together 275, which stays inside the list.
    for (int c = 0; c < 5; ++c) lbPrior->setColumnWidth(c, 278 * widths[c] / 100);
    // A click gives the list the focus, but the Tab key passes it by.
    lbPrior->setFocusPolicy(Qt::ClickFocus);
    // Stays hidden until PriorGraphVisInvis shows the list, its swatches and the delete button
    // together.
    lbPrior->hide();
    for (int k = 0; k < 8; ++k) {
        const std::string name = "cnC" + std::to_string(k + 1);
        // Each swatch stands beside its row. The first row begins at 62 + 1 for the frame + 17 for
        // the header = 80, and the step of 15 equals the row height, so the eighth swatch is at
        // 185. Change these numbers together with the list's.
        cnC[k] = swatch(name.c_str(), 977, 80 + 15 * k, 14, A::None);
        cnC[k]->hide();
    }
    bbDeletePrior = button("bbDeletePrior", 976, 62, 15, 15, "X", A::None);
    // Replaces the 13-point font set by the button helper, as this button is only 15 pixels
    // square.
    bbDeletePrior->setFont(LayoutFont(12, true));
    bbDeletePrior->hide();

    // The casts give the braced list a single element type; with four different pointer types the
    // loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(laHeel), static_cast<QWidget*>(stHeel), static_cast<QWidget*>(stHeel_),
                       static_cast<QWidget*>(slAngleChoose)})
        w->hide();

    // Help texts.
    stDesignWt->setToolTip(QStringLiteral("Click  here to restore the test weight to the design weight."));
    stTotalVolume->setToolTip(QStringLiteral("Total volume can be expressed as cubic meters or as the weight in fresh "
                                             "water of the total volume of the kayak"));
    stTotalVolume_->setToolTip(QStringLiteral("Weight of Kayak if filled with fresh water (total displacement of kayak) "
                                              "expressed as kilograms"));
    stTotalVolumeLbs->setToolTip(QStringLiteral("Weight of Kayak if filled with fresh water (total displacement of "
                                                "kayak) expressed as pounds"));
    stTotalVolumeCubeFt->setToolTip(QStringLiteral("volume in cubic feet"));
    stTotalVolumeCubeM->setToolTip(QStringLiteral("volume in cubic meters"));
    laTestWt->setToolTip(QStringLiteral("Adjust the weight of the kayak and its contents"));
    stHeight->setToolTip(QStringLiteral("Height of the center of gravity is measured from the bottom of the kayak or "
                                        "from a 22cm wide flat seat positioned as low as possible."));
    laHeight->setToolTip(
        QStringLiteral("Adjust the height of the center of gravity to see the effect on the stability curve"));
    stWaterline->setToolTip(QStringLiteral("Relative to the design waterline. Test weights greater or less than the "
                                           "design weight will alter the waterline by this many centimeters."));
    stWaterline_->setToolTip(QStringLiteral(
        "Difference (cm) between the design waterline and the waterline with the specified text weight."));
    cnCG->setToolTip(QStringLiteral(
        "Graphic showing the location of the center of gravity and the magnitude of the test weight"));
    cnTilt->setToolTip(QStringLiteral(
        "Visualize the kayak at various angles of heel. See the waterline at differing weights and tilt angles."));
    laHeel->setToolTip(
        QStringLiteral("Specify an angle of heel for the kayak and see a graphic of the kayak at that angle"));
    stZeroZero->setToolTip(
        QStringLiteral("This is the design zero point which is the midline of the kayak at the design waterline"));
    pbStableFile->setToolTip(QStringLiteral("Creates a text file that has all the relevant data on the stability "
                                            "curve. This file can be opened by Excel for additional manipulation and "
                                            "comparison with other curves."));
    puUnit->setToolTip(QStringLiteral("There are many units that can be used for the y axis. They differ only by "
                                      "constants from one another and conversion is easy"));
    const QString range = QStringLiteral(
        "The y axis scale can be adjusted here if the graph of stability moves out of the frame.");
    // Both arrows share one text, since each moves one end of the same axis.
    laHighGZ->setToolTip(range);
    laLowGZ->setToolTip(range);
    // Copies the stepper's text because both controls set the same heel, so laHeel's tooltip has
    // to be set before this line.
    slAngleChoose->setToolTip(laHeel->toolTip());
    bbDeletePrior->setToolTip(QStringLiteral("Click to delete the chosen prior graph"));

    // The periods are in milliseconds. The timers exist before ConnectHandlers attaches their
    // actions.
    tiPoly = new platform::qt::OneShotTimer(this, 20, QStringLiteral("tiPoly"));
    // The weight handlers change this period to 500 before they start the timer.
    tiHeavyLight = new platform::qt::OneShotTimer(this, 1000, QStringLiteral("tiHeavyLight"));
    tiChangeGraph = new platform::qt::OneShotTimer(this, 300, QStringLiteral("tiChangeGraph"));
    tiRefresh = new platform::qt::OneShotTimer(this, 500, QStringLiteral("tiRefresh"));
}

// Needs the controls and timers from BuildControls. It should run once for a window, as a second
// run would connect the signals again and call the handlers twice.
void winStable::ConnectHandlers() {
    using platform::qt::GuardedCall;
    // Connects a signal to a handler without parameters. Arguments such as the bool of clicked or
    // the index of currentIndexChanged are dropped, and the handler reads the control instead. A
    // handler that takes arguments or returns a value does not fit this type and is connected
    // separately below.
    const auto on = [this](auto* sender, auto signal, const char* name, void (winStable::*handler)()) {
        // The window is also the context object, so Qt drops the connection when the window is
        // destroyed and the captured pointer is not used afterwards.
        connect(sender, signal, this, [this, name, handler] { GuardedCall(this, name, [this, handler] { (this->*handler)(); }); });
    };
    on(tiPoly, &platform::qt::OneShotTimer::Action, "tiPoly_Action", &winStable::tiPoly_Action);
    on(tiHeavyLight, &platform::qt::OneShotTimer::Action, "tiHeavyLight_Action", &winStable::tiHeavyLight_Action);
    on(tiChangeGraph, &platform::qt::OneShotTimer::Action, "tiChangeGraph_Action", &winStable::tiChangeGraph_Action);
    on(tiRefresh, &platform::qt::OneShotTimer::Action, "tiRefresh_Action", &winStable::tiRefresh_Action);
    on(pbGraph, &QPushButton::clicked, "pbGraph_Action", &winStable::pbGraph_Action);
    on(pbStableFile, &QPushButton::clicked, "pbStableFile_Action", &winStable::pbStableFile_Action);
    on(pbDrawRange, &QPushButton::clicked, "pbDrawRange_Action", &winStable::pbDrawRange_Action);
    on(laTestWt, &ArrowLimited::click, "laTestWt_click", &winStable::laTestWt_click);
    on(laHeight, &ArrowLimited::click, "laHeight_click", &winStable::laHeight_click);
    on(laHeel, &ArrowLimited::click, "laHeel_click", &winStable::laHeel_click);
    // Typed stations count when the field loses the focus, not at each keystroke, so a half-typed
    // number does not move the other end of the range.
    on(efStart, &EditField_PosInteger::TellWindowLostFocus, "efStart_TellWindowLostFocus",
       &winStable::efStart_TellWindowLostFocus);
    on(efStop, &EditField_PosInteger::TellWindowLostFocus, "efStop_TellWindowLostFocus",
       &winStable::efStop_TellWindowLostFocus);
    on(efInterval, &EditField_PosInteger::TellWindowLostFocus, "efInterval_TellWindowLostFocus",
       &winStable::efInterval_TellWindowLostFocus);
    // Taking the focus on preClick makes a field that is being typed in report its loss of focus,
    // which copies the typed value to its arrows before the step uses it.
    for (ArrowLimited* a : {laStart, laStop, laInterval})
        connect(a, &ArrowLimited::preClick, this, [this] { SetFocus(); });
    on(laStart, &ArrowLimited::click, "laStart_click", &winStable::laStart_click);
    on(laStop, &ArrowLimited::click, "laStop_click", &winStable::laStop_click);
    on(laInterval, &ArrowLimited::click, "laInterval_click", &winStable::laInterval_click);
    on(laHighGZ, &ArrowLimited::click, "laHighGZ_click", &winStable::laHighGZ_click);
    on(laLowGZ, &ArrowLimited::click, "laLowGZ_click", &winStable::laLowGZ_click);
    // qOverload picks the signal that carries the index where Qt also has one carrying text.
    // Unlike clicked below, this signal is raised by changes made in code too.
    on(puUnit, qOverload<int>(&QComboBox::currentIndexChanged), "puUnit_Change", &winStable::puUnit_Change);
    on(slAngleChoose, &NoChangeSlider::TellWindowValueChanged, "slAngleChoose_TellWindowValueChanged",
       &winStable::slAngleChoose_TellWindowValueChanged);
    // The person's toggle only: code's setChecked raises no action.
    on(cbPrior, &QCheckBox::clicked, "cbPrior_Action", &winStable::cbPrior_Action);
    on(bbDeletePrior, &QPushButton::clicked, "bbDeletePrior_Action", &winStable::bbDeletePrior_Action);
    // Covers both ticks in column 0 and edited names in column 1. Qt raises cellChanged for
    // setItem and setText as well, which is why code that writes to the list has to raise
    // fillingList_ first.
    connect(lbPrior, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (fillingList_) return;  // the list's own filling is no cell action of the person
        GuardedCall(this, "lbPrior_CellAction", [&] { lbPrior_CellAction(row, column); });
    });
    // The swatches share one handler, which tells them apart by pointer. A new swatch has to be
    // added here or a press on it does nothing in this window.
    for (squColor* s : {cnDesignWt, cnTestWt, cnVectorGravity, cnVectorBuoy, cnZeroZero, cnC[0], cnC[1], cnC[2],
                        cnC[3], cnC[4], cnC[5], cnC[6], cnC[7]}) {
        // The swatch pointer is captured by value because the loop variable is gone when the press
        // comes; the press position is not used.
        s->SetMouseDownHandler([this, s](int32_t, int32_t) {
            // Stays false if the handler does not get as far as giving its answer.
            bool answer = false;
            GuardedCall(this, "swatch_MouseDown", [&] { answer = swatch_MouseDown(s); });
            return answer;
        });
    }
    connect(cnCG, &IsotropicCanvas::TellWindowOpen, this, [this] {
        GuardedCall(this, "cnCG_TellWindowOpen", [this] {
            // The dimensions come from the hull's greatest seam width, draft and highest deck, so
            // the design must have its BV and SV curves by the time this canvas opens.
            const Kayak& k = design();
            StabilityDraw::cnCG_Dimensions(cnCG->Core(), k.BV->iMaxSeamWth, k.SV->iDft, k.SV->iHighestDeck);
        });
    });
    connect(cnTilt, &IsotropicCanvas::TellWindowOpen, this,
            [this] { GuardedCall(this, "cnTilt_TellWindowOpen", [this] { Refresh_cnTiltDimensions(); }); });
    connect(cnStableGraph, &GraphCanvas::TellWindowOpen, this, [this] {
        GuardedCall(this, "cnStableGraph_TellWindowOpen", [this] {
            const windowManager* wm = Manager();
            // Across, the graph runs from -2 to 90, which puts the vertical zero line just inside
            // the frame. Without a window manager the other axis falls back to -2 and 3, the
            // numbers the limit labels start with.
            cnStableGraph->Core().InitialDimension(-2, 90, wm ? wm->StableMinusX : -2, wm ? wm->StablePlusX : 3);
        });
    });
    // Gives only the white ground; the heeled sections are drawn by the window's own operations.
    cnTilt->SetPaintHandler([this](platform::Graphics&) { cnTilt->Core().WhiteBackground(); });
    // The background has to come first, or it would cover the two grey zero lines.
    cnStableGraph->SetPaintHandler([this](platform::Graphics&) {
        cnStableGraph->Core().WhiteBackground();
        cnStableGraph->Core().DrawColorVertical(0, platform::Color::RGB(128, 128, 128));
        cnStableGraph->Core().DrawColorHorizontal(0, platform::Color::RGB(128, 128, 128));
    });
}

// Adds a mouse press to the design weight label. The event still goes on to the base class, so the
// press is not swallowed, and the bool that stDesignWt_MouseDown returns is not used.
bool winStable::eventFilter(QObject* watched, QEvent* event) {
    // The button is not checked, so any mouse button restores the weight.
    if (watched == stDesignWt && event->type() == QEvent::MouseButtonPress)
        platform::qt::GuardedCall(this, "stDesignWt_MouseDown", [this] { stDesignWt_MouseDown(); });
    return DesignWindow::eventFilter(watched, event);
}

