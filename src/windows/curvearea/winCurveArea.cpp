// The form of the curve-of-areas window: every control at its place in the
// window's design size (1020 x 722), made in the layout's order, named as the
// layout names it; and how the controls follow a resized window.
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QLayout>

#include "app/gui/LayoutColours.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/Ef_PosIntKgMmCubed.h"
#include "controls/Ef_PosIntSquCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "controls/squColor.h"
#include "windows/curvearea/winCurveArea.h"

namespace {

// Used for the buttons and check boxes made in BuildControls. The labels do not need it, because
// they hand their point size and weight to LayoutLabel.
QFont layoutFont(int points, bool bold = false) { return ShellWindow::LayoutFont(points, bold); }

using namespace LayoutColours;

}  // namespace

winCurveArea::winCurveArea(const DesignInputs& given) : DesignWindow(given, "winCurveArea", QStringLiteral("Curve of Areas")) {
    MakeWindow();
    // pbRefresh gets its value in BuildControls, so the controls have to exist before the button
    // is handed on here. Swapping these two calls would pass on a pointer that is not yet set.
    SetRefreshButton(pbRefresh);
}

// Hands its arguments on to LayoutLabel, whose order differs at the end: anchor and parent come
// before bold there, after it here. The align letters used in this form are 'L', 'R' and 'C'. A
// parent is named only for labels that belong inside a group box.
QLabel* winCurveArea::label(const char* name, int left, int top, int width, int height, const char* text, char align,
                            int colour, int points, bool bold, Anchor anchor, QWidget* parent) {
    return LayoutLabel(name, left, top, width, height, text, align, colour, points, anchor, parent, bold);
}

// Makes the controls in one pass, with left, top, width and height taken straight from the design
// size. The order of the statements matters: among siblings Qt stacks a later widget above an
// earlier one, and the default tab order follows creation too. Moving a line can therefore change
// what covers what and where Tab goes next. It must have run before ConnectHandlers, which uses
// the pointers set here.
void winCurveArea::BuildControls() {
    using A = Anchor;
    // The widgets are given this body as their parent. Qt deletes children together with their
    // parent, so the raw pointers kept in the members are not deleted by hand.
    QWidget* b = Body();
    // Takes any field type and returns the same pointer with its concrete type, so the result fits
    // the member without a cast. The caller makes the field; this only places it, anchored to the
    // bottom.
    auto field = [&](auto* f, const char* name, int l, int t, int w, int h) {
        Place(f, name, l, t, w, h, A::Bottom);
        return f;
    };
    // Every arrow control is 13 x 23, so only its corner is given. In the curve group it stands 3
    // pixels right of its field and 1 higher: efAb covers 84 to 117 from top 337, and laAb starts
    // at 120, 336.
    auto arrows = [&](const char* name, int l, int t) {
        return Place(new ArrowLimited(b), name, l, t, 13, 23, A::Bottom);
    };
    // A null help means no tooltip is set, which is how the swatches without a help text are made.
    // The click behaviour is not set here but in ConnectHandlers, so a new swatch needs a line in
    // both places.
    auto swatch = [&](const char* name, int l, int t, const char* help) {
        auto* s = Place(new squColor(b), name, l, t, 15, 15, A::Bottom);
        if (help) s->setToolTip(QString::fromUtf8(help));
        return s;
    };
    auto button = [&](const char* name, int l, int t, int w, int h, const char* text, A anchor) {
        auto* p = Place(new QPushButton(QString::fromUtf8(text), b), name, l, t, w, h, anchor);
        p->setFont(layoutFont(13));
        // With autoDefault off, pressing Enter in an edit field does not press one of these
        // buttons, should the window be a dialog.
        p->setAutoDefault(false);
        // Tab can reach the button, but a mouse click does not move the focus to it. A click alone
        // therefore leaves the focus in the edit field being typed in, and a handler must not
        // count on that field having lost it first.
        p->setFocusPolicy(Qt::TabFocus);
        return p;
    };
    // The box is placed on the body like any other control. Controls drawn within its outline
    // become its children only when the box is passed as their parent, as is done for the labels
    // of gbPrisCo.
    auto group = [&](const char* name, int l, int t, int w, int h, const char* text) {
        auto* g = Place(new QGroupBox(QString::fromUtf8(text), b), name, l, t, w, h, A::Bottom);
        return g;
    };
    auto check = [&](const char* name, int l, int t, int w, int h, const char* text) {
        auto* c = Place(new QCheckBox(QString::fromUtf8(text), b), name, l, t, w, h, A::Bottom);
        c->setFont(layoutFont(13));
        return c;
    };

    // In the layout's order of creation (1 to 102).
    efAb = field(new EditField_PosIntegerMemory(b), "efAb", 84, 337, 33, 22);                          // 1
    // Three characters at most can be typed, so the largest entry is 999.
    efAb->setMaxLength(3);
    stWatWth = label("stWatWth", 440, 606, 100, 20, "Waterline Width", 'R', kBlack, 12, false, A::Bottom);  // 2
    stUnderwaterArea =
        label("stUnderwaterArea", 425, 646, 115, 20, "Underwater Area", 'R', kBlack, 12, false, A::Bottom);  // 3
    // The graph is the one control anchored on all sides, so it takes up the room a larger window
    // gains. It ends at 24 + 275 = 299, and the controls that start at 309 or lower are tied to
    // the bottom edge, which keeps them clear of it as the height changes.
    cnMainCurveArea = Place(new platform::qt::Canvas(b), "cnMainCurveArea", 2, 24, 1016, 275, A::All);  // 4
    laAb = arrows("laAb", 120, 336);                                                                     // 5
    pbRefresh = button("pbRefresh", 946, 309, 69, 20, "Refresh", A::RightBottom);                        // 6
    laAmb = arrows("laAmb", 120, 370);                                                                   // 7
    efAmb = field(new EditField_PosIntegerMemory(b), "efAmb", 84, 371, 33, 22);                          // 8
    efAmb->setMaxLength(3);
    efAms = field(new EditField_PosIntegerMemory(b), "efAms", 84, 406, 33, 22);  // 9
    laAms = arrows("laAms", 120, 405);                                           // 10
    efAs = field(new EditField_PosIntegerMemory(b), "efAs", 84, 441, 33, 22);    // 11
    laAs = arrows("laAs", 120, 440);                                             // 12
    stLeft = label("stLeft", 5, 3, 36, 20, "Bow", 'L', kBlack, 13, false, A::None);        // 13
    // Tied to the right edge so that it stays over the stern end of the graph when the window is
    // widened, while stLeft keeps its place over the bow end.
    stRight = label("stRight", 977, 3, 38, 20, "Stern", 'R', kBlack, 13, false, A::Right);  // 14
    stEnter = label("stEnter", 270, 350, 67, 20, "Enter", 'R', kBlack, 12, false, A::Bottom);      // 15
    stEnterImp = label("stEnterImp", 391, 350, 46, 20, "Enter", 'L', kGrey, 12, false, A::Bottom);  // 16
    stLeaveImp = label("stLeaveImp", 391, 409, 46, 20, "Leave", 'L', kGrey, 12, false, A::Bottom);  // 17
    stLocMaxArea =
        label("stLocMaxArea", 194, 380, 141, 18, "Location of Max Area", 'R', kBlack, 12, false, A::Bottom);  // 18
    stLeave = label("stLeave", 270, 409, 67, 20, "Leave", 'R', kBlack, 12, false, A::Bottom);               // 19
    stLength = label("stLength", 237, 319, 100, 20, "Length", 'R', kBlack, 12, false, A::Bottom);           // 20
    stMaxArea =
        label("stMaxArea", 190, 472, 147, 20, "Maximum Area (cm^2)", 'R', kBlack, 12, false, A::Bottom);  // 21
    stMaxAreaImp = label("stMaxAreaImp", 391, 472, 72, 20, "MaxArea", 'L', kGrey, 12, false, A::Bottom);    // 22
    stLocMaxAreaImp =
        label("stLocMaxAreaImp", 391, 380, 46, 20, "LocMaxArea", 'L', kGrey, 12, false, A::Bottom);      // 23
    stLengthImp = label("stLengthImp", 391, 319, 46, 20, "Length", 'L', kGrey, 12, false, A::Bottom);  // 24
    stDisplacement =
        label("stDisplacement", 204, 442, 133, 20, "Displacement (kg)", 'R', kBlack, 12, false, A::Bottom);  // 25
    // Starts at 408 and not at 391 like the other grey labels of this column, because
    // laDisplacement stands between the field and the label and covers 391 to 404.
    stLbsDisplacement =
        label("stLbsDisplacement", 408, 442, 56, 21, "lbs", 'L', kGrey, 12, false, A::Bottom);  // 26
    stBow = label("stBow", 19, 338, 60, 20, "Bow", 'R', kBlack, 12, false, A::Bottom);              // 27
    stMidBow = label("stMidBow", 19, 372, 60, 20, "Mid-Bow", 'R', kBlack, 12, false, A::Bottom);    // 28
    stMidStern = label("stMidStern", 12, 406, 67, 22, "Mid-Stern", 'R', kBlack, 12, false, A::Bottom);  // 29
    stStern = label("stStern", 19, 440, 60, 20, "Stern", 'R', kBlack, 12, false, A::Bottom);            // 30
    stWatLen = label("stWatLen", 45, 511, 119, 20, "Waterline Length", 'R', kBlack, 12, false, A::Bottom);  // 31
    stSecCoef =
        label("stSecCoef", 28, 605, 155, 20, "Midship Coefficient (Cm)", 'R', kBlack, 12, false, A::Bottom);  // 32
    gbPrisCo = group("gbPrisCo", 100, 630, 165, 81, "Prismatic Coefficient");                               // 33
    // The numbers of the labels in this group are still window coordinates although their parent
    // is gbPrisCo: 120, 665 lies 20 right of and 35 below the group's corner at 100, 630. Their
    // anchor is None because children move with their parent; anchoring them to the bottom as well
    // would move them twice.
    stPrisCoBow = label("stPrisCoBow", 120, 665, 65, 20, "Bow Only", 'R', kBlack, 12, false, A::None, gbPrisCo);  // 34
    stPrisCoStern =
        label("stPrisCoStern", 120, 686, 65, 20, "Stern Only", 'R', kBlack, 12, false, A::None, gbPrisCo);  // 35
    // The words given to the red and grey labels here, such as "PrisCo" or "MaxArea", are only
    // starting texts that stand where a figure belongs. They stay visible until something sets the
    // label.
    stPrisCo = label("stPrisCo", 187, 644, 46, 20, "PrisCo", 'C', kRed, 13, true, A::None, gbPrisCo);         // 36
    stPrisCoBow_ =
        label("stPrisCoBow_", 187, 665, 46, 20, "PrisCoBow", 'C', kRed, 12, false, A::None, gbPrisCo);  // 37
    stPrisCoStern_ =
        label("stPrisCoStern_", 187, 686, 46, 20, "PrisCoStern", 'C', kRed, 12, false, A::None, gbPrisCo);  // 38
    stCB = label("stCB", 39, 531, 125, 20, "Center of Buoyancy", 'R', kBlack, 12, false, A::Bottom);          // 39
    stDispLenRatio = label("stDispLenRatio", 12, 586, 166, 20, "Displacement : Length Ratio", 'R', kBlack, 12,
                           false, A::Bottom);                                                                   // 40
    stWatLen_ = label("stWatLen_", 168, 511, 46, 20, "WaterLength", 'C', kRed, 13, false, A::Bottom);          // 41
    stWatLenImp = label("stWatLenImp", 218, 511, 46, 20, "WaterLength", 'L', kGrey, 12, false, A::Bottom);     // 42
    stCx = label("stCx", 187, 605, 46, 20, "SectionalCoefficient", 'C', kRed, 13, false, A::Bottom);           // 43
    stCB_ = label("stCB_", 168, 531, 46, 20, "CenterBuoy", 'C', kRed, 13, false, A::Bottom);                   // 44
    stCB_PercentWatLen_ =
        label("stCB_PercentWatLen_", 265, 531, 46, 20, "CB % WatLen", 'C', kRed, 13, false, A::Bottom);  // 45
    stCB_Imp = label("stCB_Imp", 218, 531, 46, 20, "CenterBuoy", 'L', kGrey, 12, false, A::Bottom);      // 46
    stDispLenRatio_ =
        label("stDispLenRatio_", 187, 586, 46, 20, "DispLenRatio", 'C', kRed, 13, false, A::Bottom);  // 47
    stShowMaxArea = label("stShowMaxArea", 341, 472, 46, 20, "MaxArea", 'C', kRed, 12, false, A::Bottom);  // 48
    // Drawn around the four shape fields, 12 to 147 across and 311 to 475 down, but those fields
    // are children of the body and not of this box. It is also made after them, so it would lie on
    // top if it were not lowered further down.
    gbAdjustCA = group("gbAdjustCA", 12, 311, 135, 164, "Shape Curve");                                   // 49
    stShowDisp = label("stShowDisp", 341, 443, 46, 20, "Displacement", 'C', kRed, 12, false, A::Bottom);   // 50
    laDisplacement = arrows("laDisplacement", 391, 442);                                                   // 51
    pbOldCurve = button("pbOldCurve", 632, 342, 115, 20, "Original Curve", A::Bottom);                     // 52
    cnCB = swatch("cnCB", 25, 534,
                  "Click to display the location of the Center of Buoyancy. Shift-Click to change the color of the "
                  "line.");                                                                                 // 53
    pbStraightLine = button("pbStraightLine", 632, 374, 115, 20, "Straight Lines", A::Bottom);            // 54
    cnStraightLine = swatch("cnStraightLine", 608, 377, nullptr);                                          // 55
    efEnter = field(new Ef_PosDotOneCmMm(b), "efEnter", 341, 351, 46, 22);                                 // 56
    cnOrig = swatch("cnOrig", 608, 345, nullptr);                                                          // 57
    cnLocMaxArea = swatch("cnLocMaxArea", 188, 382,
                          "Click to display the location of Maximum Area. Shift-Click to change the color of the "
                          "line.");                                                                       // 58
    pbDrawBird = button("pbDrawBird", 885, 368, 100, 20, "Birdview", A::Bottom);                         // 59
    cnFaintBirdSeam = swatch("cnFaintBirdSeam", 858, 371,
                             "Click to display the birdview of the seamline. Shift-Click to change the color of "
                             "the line.");  // 60
    cnFaintBirdWaterline = swatch("cnFaintBirdWaterline", 836, 371,
                                  "Click to display the birdview of the waterline. Shift-Click to change the color "
                                  "of the line.");                                      // 61
    pbSideview = button("pbSideview", 885, 398, 100, 20, "Sideview", A::Bottom);        // 62
    cnFaintSideSeam = swatch("cnFaintSideSeam", 836, 403, nullptr);                     // 63
    cnFaintRocker = swatch("cnFaintRocker", 813, 403, nullptr);                         // 64
    cnFaintDeck = swatch("cnFaintDeck", 858, 403, nullptr);                             // 65
    cnLimit = swatch("cnLimit", 608, 410, nullptr);                                     // 66
    cbLimit = check("cbLimit", 632, 408, 125, 20, "Show Max Limit");                    // 67
    slLocation = Place(new QSlider(Qt::Horizontal, b), "slLocation", 435, 520, 200, 29, A::Bottom);  // 68
    // Done before ConnectHandlers connects valueChanged, so a value set during this step does not
    // reach slLocation_ValueChanged.
    LocationPanelController::SetUpSlider(*slLocation);
    cnLocation = swatch("cnLocation", 484, 490, nullptr);                               // 69
    efLocation = field(new Ef_PosIntCmMm(b), "efLocation", 506, 487, 46, 22);           // 70
    laLocation = arrows("laLocation", 561, 487);                                        // 71
    stDeckHt = label("stDeckHt", 440, 546, 100, 20, "Deck Height", 'R', kBlack, 12, false, A::Bottom);  // 72
    stSeamHt = label("stSeamHt", 440, 566, 100, 20, "Seam Height", 'R', kBlack, 12, false, A::Bottom);  // 73
    stSeamWth = label("stSeamWth", 440, 586, 100, 20, "Seam Width", 'R', kBlack, 12, false, A::Bottom);  // 74
    stDraft = label("stDraft", 440, 626, 100, 20, "Draft", 'R', kBlack, 12, false, A::Bottom);          // 75
    stDraft_ = label("stDraft_", 552, 626, 46, 20, "Draft", 'L', kRed, 13, false, A::Bottom);          // 76
    stSeamHt_ = label("stSeamHt_", 552, 566, 46, 20, "SeamHt", 'L', kRed, 13, false, A::Bottom);       // 77
    stSeamWth_ = label("stSeamWth_", 552, 586, 46, 20, "SeamWth", 'L', kRed, 13, false, A::Bottom);    // 78
    stWatWth_ = label("stWatWth_", 552, 606, 46, 20, "WaterlineWth", 'L', kRed, 13, false, A::Bottom);  // 79
    stDeckHt_ = label("stDeckHt_", 552, 546, 46, 20, "DeckHt", 'L', kRed, 13, false, A::Bottom);       // 80
    stDeckHtImp = label("stDeckHtImp", 600, 546, 46, 20, "DeckHtImp", 'L', kGrey, 12, false, A::Bottom);  // 81
    stLocationImp =
        label("stLocationImp", 580, 488, 46, 20, "LocationImp", 'L', kGrey, 12, false, A::Bottom);        // 82
    stSeamHtImp = label("stSeamHtImp", 600, 566, 46, 20, "SeamHtImp", 'L', kGrey, 12, false, A::Bottom);  // 83
    stSeamWthImp = label("stSeamWthImp", 600, 586, 46, 20, "SeamWthImp", 'L', kGrey, 12, false, A::Bottom);  // 84
    stWatWthImp = label("stWatWthImp", 600, 606, 46, 20, "WatWthImp", 'L', kGrey, 12, false, A::Bottom);     // 85
    stDraftImp = label("stDraftImp", 600, 626, 46, 20, "DraftImp", 'L', kGrey, 12, false, A::Bottom);        // 86
    efMaxArea = field(new Ef_PosIntSquCmMm(b), "efMaxArea", 340, 471, 46, 22);                               // 87
    efDisplacement = field(new Ef_PosIntKgMmCubed(b), "efDisplacement", 340, 442, 46, 22);                   // 88
    stUnderwaterArea_ =
        label("stUnderwaterArea_", 552, 646, 46, 20, "UnderwaterArea", 'L', kRed, 13, false, A::Bottom);  // 89
    stUnderwaterAreaImp =
        label("stUnderwaterAreaImp", 600, 646, 70, 20, "UW_AreaImp", 'L', kGrey, 12, false, A::Bottom);  // 90
    // Covers 670 to 1010 across and 450 to 700 down. stUnderwaterAreaImp ends at 600 + 70 = 670,
    // exactly at its left edge; as the canvas is made later and lies above, a wider label would
    // disappear beneath it.
    cnCA_XS = Place(new IsotropicCanvas(b), "cnCA_XS", 670, 450, 340, 250, A::Bottom);                  // 91
    efLeave = field(new Ef_PosDotOneCmMm(b), "efLeave", 341, 409, 46, 22);                              // 92
    efLength = field(new Ef_PosIntCmMm(b), "efLength", 341, 319, 46, 22);                               // 93
    efLocMaxArea = field(new Ef_PosDotOneCmMm(b), "efLocMaxArea", 341, 382, 46, 22);                    // 94
    // The two timers have no place in the layout, so they are given the window itself and not the
    // body. They are only made here; what happens when they fire is connected in ConnectHandlers.
    tiTitleMessage = new platform::qt::OneShotTimer(this, 30000, QStringLiteral("tiTitleMessage"));     // 95
    tiXS = new platform::qt::OneShotTimer(this, 4000, QStringLiteral("tiXS"));                          // 96
    cbShowLocation = check("cbShowLocation", 464, 456, 150, 25, "Show Location Line");                  // 97
    // Set while toggled is still unconnected, so cbShowLocation_Action does not run for this first
    // value. Set after ConnectHandlers, it would run before anyone had touched the box. cbLimit is
    // left as Qt makes it, unchecked.
    cbShowLocation->setChecked(true);
    // Outlines the birdview and sideview buttons and their swatches, 806 to 996 across and 338 to
    // 433 down. Like gbAdjustCA it is made after the controls it surrounds and is not their
    // parent.
    gbSuperimpose = group("gbSuperimpose", 806, 338, 190, 95, "Superimpose");                          // 98
    stWetSur = label("stWetSur", 440, 666, 100, 20, "Wetted Surface", 'R', kBlack, 12, false, A::Bottom);  // 99
    stWetSur_ = label("stWetSur_", 552, 666, 46, 20, "WetSur", 'L', kRed, 13, false, A::Bottom);          // 100
    stWetSurImp = label("stWetSurImp", 600, 666, 55, 20, "WetSurImp", 'L', kGrey, 12, false, A::Bottom);  // 101
    // A line one pixel high under the menu. From -1 with width 1091 it reaches 1090, beyond the
    // design width of 1020, so no gap shows at either end.
    seMenu = Place(new QFrame(b), "seMenu", -1, 0, 1091, 1, A::LeftRight);                                // 102
    seMenu->setFrameShape(QFrame::HLine);
    // Below the results, empty while every section holds its area.
    stAreaShortfall = label("stAreaShortfall", 272, 556, 160, 150, "", 'L', kRed, 12, false, A::Bottom);
    // The note is one long sentence with station runs and weights, and a QLabel keeps plain text
    // on one line unless wrapping is on. At 160 pixels wide the end of the sentence would be cut
    // off.
    stAreaShortfall->setWordWrap(true);
    // Replaces the alignment that label() gave, so it has to come after that call. With the text
    // held at the top, a short note starts right below the results and a longer one grows
    // downward.
    stAreaShortfall->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The two frames that only outline controls lie beneath them, so that they
    // take none of their clicks.
    for (QGroupBox* frame : {gbAdjustCA, gbSuperimpose}) {
        // Puts the frame at the bottom of its siblings. gbPrisCo is not in this list because its
        // labels are its own children: they are drawn above it in any case and move along with it.
        frame->lower();
        // Mouse events pass through the frame to whatever lies beneath it, so an empty spot inside
        // the outline acts like the bare body.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The help texts.
    stLength->setToolTip(QStringLiteral("Length of the boat from the tip of the bow to the tip of the stern in cm"));
    stEnter->setToolTip(QStringLiteral("Cm from the bow that the kayak enters the waer"));
    stLocMaxArea->setToolTip(
        QStringLiteral("Location where the underwater area is maximal (measured in cm from the bow)"));
    stLeave->setToolTip(
        QStringLiteral("Location that the kayak leaves the water at the stern (measured in cm from the bow)"));
    stMaxArea->setToolTip(QStringLiteral("Largest underwater cross-sectional area measured in cm^2"));
    // For example, a largest section of 300 cm^2 with a draft of 10 cm and a width of 50 cm gives
    // 300 / (10 * 50) = 0.6.
    stSecCoef->setToolTip(QStringLiteral("Maximum area cross-section / (draft * maximum waterline width)"));
    // This figure has no caption of its own, so the tip is on the value itself.
    stCB_PercentWatLen_->setToolTip(QStringLiteral("Center of Buoyancy as % of Waterline Length"));
    pbOldCurve->setToolTip(QStringLiteral("Curve of Areas at the time this window was opened"));
    pbStraightLine->setToolTip(QStringLiteral(
        "Draw a midline (midpoint between Enter and Leave) and draws staight lines to the point of maximal area"));
    cbLimit->setToolTip(QStringLiteral(
        "Shows the maximal area possible with the wdth, depth etc. of the kayak that has been specified"));
    pbDrawBird->setToolTip(QStringLiteral("Superimpose a birdview of kayak on the curve of areas"));
    pbSideview->setToolTip(QStringLiteral("Superimpose a sideview of kayak on the curve of areas"));
    stWetSur->setToolTip(QStringLiteral("Length of the wetted surface of this particular section"));
}

// Ties the controls to this class's handlers. It relies on BuildControls having made every
// control: the canvas setters are called straight through the member pointers. It should run once
// only, since a second run would make each connected signal call its handler twice.
void winCurveArea::ConnectHandlers() {
    // Each control's events to the window's handler of the same name, guarded so
    // that no exception reaches Qt's event loop.
    auto guard = [this](const char* name, void (winCurveArea::*handler)()) { return Guard(name, handler); };
    // Swatch handlers answer with a bool, which the void handler type of guard cannot take, so
    // they go through OnSwatchDown instead.
    auto swatchDown = [this](squColor* s, const char* name, bool (winCurveArea::*handler)()) { OnSwatchDown(s, name, handler); };

    connect(efAb, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            guard("efAb_TellWindowLostFocus", &winCurveArea::efAb_TellWindowLostFocus));
    connect(efAmb, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            guard("efAmb_TellWindowLostFocus", &winCurveArea::efAmb_TellWindowLostFocus));
    connect(efAms, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            guard("efAms_TellWindowLostFocus", &winCurveArea::efAms_TellWindowLostFocus));
    connect(efAs, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            guard("efAs_TellWindowLostFocus", &winCurveArea::efAs_TellWindowLostFocus));
    // Each arrow control sends two signals, and both are connected, each to a handler of its own.
    // A new arrow needs the pair.
    connect(laAb, &ArrowLimited::preClick, this, guard("laAb_preClick", &winCurveArea::laAb_preClick));
    connect(laAb, &ArrowLimited::click, this, guard("laAb_click", &winCurveArea::laAb_click));
    connect(laAmb, &ArrowLimited::preClick, this, guard("laAmb_preClick", &winCurveArea::laAmb_preClick));
    connect(laAmb, &ArrowLimited::click, this, guard("laAmb_click", &winCurveArea::laAmb_click));
    connect(laAms, &ArrowLimited::preClick, this, guard("laAms_preClick", &winCurveArea::laAms_preClick));
    connect(laAms, &ArrowLimited::click, this, guard("laAms_click", &winCurveArea::laAms_click));
    connect(laAs, &ArrowLimited::preClick, this, guard("laAs_preClick", &winCurveArea::laAs_preClick));
    connect(laAs, &ArrowLimited::click, this, guard("laAs_click", &winCurveArea::laAs_click));

    connect(efLength, &Ef_PosIntCmMm::TellWindowLostFocus, this,
            guard("efLength_TellWindowLostFocus", &winCurveArea::efLength_TellWindowLostFocus));
    // efEnter, efLocMaxArea and efLeave share one type, so a mix-up among their connections would
    // still compile. Check by hand that the field, the name and the handler agree.
    connect(efEnter, &Ef_PosDotOneCmMm::TellWindowLostFocus, this,
            guard("efEnter_TellWindowLostFocus", &winCurveArea::efEnter_TellWindowLostFocus));
    connect(efLocMaxArea, &Ef_PosDotOneCmMm::TellWindowLostFocus, this,
            guard("efLocMaxArea_TellWindowLostFocus", &winCurveArea::efLocMaxArea_TellWindowLostFocus));
    connect(efLeave, &Ef_PosDotOneCmMm::TellWindowLostFocus, this,
            guard("efLeave_TellWindowLostFocus", &winCurveArea::efLeave_TellWindowLostFocus));
    connect(pbRefresh, &QPushButton::clicked, this, guard("pbRefresh_Action", &winCurveArea::pbRefresh_Action));
    // Passing the window as context lets Qt drop the connection when the window is destroyed, so
    // the timer cannot call a handler of a window that is gone.
    connect(tiXS, &platform::qt::OneShotTimer::Action, this, guard("tiXS_Action", &winCurveArea::tiXS_Action));
    connect(tiTitleMessage, &platform::qt::OneShotTimer::Action, this,
            guard("tiTitleMessage_Action", &winCurveArea::tiTitleMessage_Action));

    connect(efMaxArea, &Ef_PosIntSquCmMm::TellWindowLostFocus, this,
            guard("efMaxArea_TellWindowLostFocus", &winCurveArea::efMaxArea_TellWindowLostFocus));
    connect(efDisplacement, &Ef_PosIntKgMmCubed::TellWindowLostFocus, this,
            guard("efDisplacement_TellWindowLostFocus", &winCurveArea::efDisplacement_TellWindowLostFocus));
    connect(laDisplacement, &ArrowLimited::preClick, this,
            guard("laDisplacement_preClick", &winCurveArea::laDisplacement_preClick));
    connect(laDisplacement, &ArrowLimited::click, this,
            guard("laDisplacement_click", &winCurveArea::laDisplacement_click));

    // The canvas takes one callable through a setter and not a signal. The Graphics it passes is
    // not used, because the paint handler takes no argument. Capturing this is sound as long as
    // the canvas does not outlive the window that holds it.
    cnMainCurveArea->SetPaintHandler([this](platform::Graphics&) { cnMainCurveArea_Paint(); });
    // A mouse handler has to give the canvas a bool, which a void handler cannot, so it is wrapped
    // in GuardedAnswer. The false is the answer for the case where the handler throws. The click
    // position is passed on unchanged.
    cnMainCurveArea->SetMouseDownHandler([this](int32_t x, int32_t y) {
        return platform::qt::GuardedAnswer(this, "cnMainCurveArea_MouseDown", false,
                                           [&] { return cnMainCurveArea_MouseDown(x, y); });
    });

    // Every swatch made in BuildControls has its line here. All of them share one type and one
    // handler signature, so only the matching names keep a click on one swatch from acting for
    // another.
    swatchDown(cnOrig, "cnOrig_MouseDown", &winCurveArea::cnOrig_MouseDown);
    swatchDown(cnLocMaxArea, "cnLocMaxArea_MouseDown", &winCurveArea::cnLocMaxArea_MouseDown);
    swatchDown(cnCB, "cnCB_MouseDown", &winCurveArea::cnCB_MouseDown);
    swatchDown(cnStraightLine, "cnStraightLine_MouseDown", &winCurveArea::cnStraightLine_MouseDown);
    swatchDown(cnFaintBirdSeam, "cnFaintBirdSeam_MouseDown", &winCurveArea::cnFaintBirdSeam_MouseDown);
    swatchDown(cnFaintBirdWaterline, "cnFaintBirdWaterline_MouseDown",
               &winCurveArea::cnFaintBirdWaterline_MouseDown);
    swatchDown(cnFaintRocker, "cnFaintRocker_MouseDown", &winCurveArea::cnFaintRocker_MouseDown);
    swatchDown(cnFaintSideSeam, "cnFaintSideSeam_MouseDown", &winCurveArea::cnFaintSideSeam_MouseDown);
    swatchDown(cnFaintDeck, "cnFaintDeck_MouseDown", &winCurveArea::cnFaintDeck_MouseDown);
    swatchDown(cnLimit, "cnLimit_MouseDown", &winCurveArea::cnLimit_MouseDown);
    swatchDown(cnLocation, "cnLocation_MouseDown", &winCurveArea::cnLocation_MouseDown);
    // clicked is sent for a press of the button, and its checked argument is dropped, as these
    // buttons do not stay down.
    connect(pbOldCurve, &QPushButton::clicked, this, guard("pbOldCurve_Action", &winCurveArea::pbOldCurve_Action));
    connect(pbStraightLine, &QPushButton::clicked, this,
            guard("pbStraightLine_Action", &winCurveArea::pbStraightLine_Action));
    connect(pbDrawBird, &QPushButton::clicked, this, guard("pbDrawBird_Action", &winCurveArea::pbDrawBird_Action));
    connect(pbSideview, &QPushButton::clicked, this, guard("pbSideview_Action", &winCurveArea::pbSideview_Action));
    // Toggled: by the person and by code alike, never for an unchanged value.
    connect(cbLimit, &QCheckBox::toggled, this, guard("cbLimit_Action", &winCurveArea::cbLimit_Action));

    // Qt also sends valueChanged when code sets a different value, not only when the slider is
    // dragged. A handler for efLocation or laLocation that moves the slider therefore comes back
    // through slLocation_ValueChanged unless the slider's signals are blocked meanwhile; setting
    // the value it already has sends nothing.
    connect(slLocation, &QSlider::valueChanged, this,
            guard("slLocation_ValueChanged", &winCurveArea::slLocation_ValueChanged));
    connect(efLocation, &Ef_PosIntCmMm::TellWindowLostFocus, this,
            guard("efLocation_TellWindowLostFocus", &winCurveArea::efLocation_TellWindowLostFocus));
    connect(laLocation, &ArrowLimited::preClick, this, guard("laLocation_preClick", &winCurveArea::laLocation_preClick));
    connect(laLocation, &ArrowLimited::click, this, guard("laLocation_click", &winCurveArea::laLocation_click));
    cnCA_XS->SetPaintHandler([this](platform::Graphics&) { cnCA_XS_Paint(); });
    // The coordinates are dropped because cnCA_XS_MouseDown takes none: a click anywhere on the
    // section drawing has the same effect.
    cnCA_XS->SetMouseDownHandler([this](int32_t, int32_t) {
        return platform::qt::GuardedAnswer(this, "cnCA_XS_MouseDown", false, [&] { return cnCA_XS_MouseDown(); });
    });
    // Connected after the box was checked in BuildControls, so the first call comes with the first
    // real change.
    connect(cbShowLocation, &QCheckBox::toggled, this,
            guard("cbShowLocation_Action", &winCurveArea::cbShowLocation_Action));
}

