// The form of the side-view window: every control at its place in the window's
// design size (1020 x 722), made in the layout's order, named as the layout names
// it; how the controls follow a resized window; and the binding of each event to
// the window's handler of the control's name and the event's.
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <type_traits>

#include "app/gui/LayoutColours.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerDot.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/Listbox.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "drawing/LocationPanel.h"
#include "model/design/Kayak.h"
#include "model/curves/SideviewEditing.h"
#include "windows/sideview/winSideview.h"

using namespace LayoutColours;

// MakeWindow comes first because the lines after it use pbRefresh, tiRefresh and tiDrawXS, which
// hold nothing usable until BuildControls has created them. Moving any of those lines above it
// would pass on or dereference an unset pointer.
winSideview::winSideview(const DesignInputs& given) : DesignWindow(given, "winSideview", QStringLiteral("Sideview")) {
    MakeWindow();
    SetRefreshButton(pbRefresh);
    SetResizeTimer(tiRefresh);
    // The only timer made running: the section a moment after the window is built.
    tiDrawXS->Start();
}

// Creates the controls through small local helpers that take every position in window coordinates,
// even for a control inside a group. With no parent given, a helper leaves placing to Place with
// an anchor. With a parent, it sets name and geometry itself, subtracts the parent's corner and
// gives no anchor, since a child moves with its parent. A parent therefore has to be created and
// placed before its children, and ConnectHandlers can run only after this method, because it
// dereferences the pointers set here.
void winSideview::BuildControls() {
    using A = Anchor;
    QWidget* b = Body();
    // With a parent, the field's place is worked out from the parent's present corner. For
    // example, efDeckLoc is given as 313, 382 and gbAdding stands at 198, 348, so the field lands
    // at 115, 34 inside the group. This holds only for a parent placed directly on the body and
    // still at its design position, because x() and y() are relative to the parent's own parent.
    auto memory = [&](const char* name, int l, int t, int w, int h, QWidget* parent = nullptr) {
        auto* f = new EditField_PosIntegerMemory(parent ? parent : b);
        if (parent) {
            f->setObjectName(QString::fromLatin1(name));
            f->setGeometry(l - parent->x(), t - parent->y(), w, h);
            f->setFont(LayoutFont(12));
            return f;
        }
        return Place(f, name, l, t, w, h, A::Bottom);
    };
    auto cmField = [&](const char* name, int l, int t) { return Place(new Ef_PosIntCmMm(b), name, l, t, 46, 22, A::Bottom); };
    auto dotField = [&](const char* name, int l, int t) {
        return Place(new Ef_PosDotOneCmMm(b), name, l, t, 46, 22, A::Bottom);
    };
    // Every arrow pair is 13 by 23, so callers give only the corner. The parent branch follows the
    // same rule as for the fields: laDeckLoc at 365, 382 in gbAdding becomes 167, 34.
    auto arrows = [&](const char* name, int l, int t, QWidget* parent = nullptr) {
        auto* a = new ArrowLimited(parent ? parent : b);
        if (parent) {
            a->setObjectName(QString::fromLatin1(name));
            a->setGeometry(l - parent->x(), t - parent->y(), 13, 23);
            return a;
        }
        return Place(a, name, l, t, 13, 23, A::Bottom);
    };
    // The colour is passed as the address of a Palette member, not as a colour value, so a call
    // says which palette entry the swatch stands for. The help text is optional, and a parent can
    // be any widget, a label included.
    auto swatch = [&](const char* name, int l, int t, squColor::PaletteColor colour, const char* help = nullptr,
                      QWidget* parent = nullptr) {
        auto* s = new squColor(parent ? parent : b);
        if (parent) {
            s->setObjectName(QString::fromLatin1(name));
            s->setGeometry(l - parent->x(), t - parent->y(), 15, 15);
        } else {
            Place(s, name, l, t, 15, 15, A::Bottom);
        }
        // Done after both branches, so a swatch gets its palette entry whether it sits on the body
        // or inside a parent.
        s->SetPaletteColor(colour);
        if (help) s->setToolTip(QString::fromUtf8(help));
        return s;
    };
    auto button = [&](const char* name, int l, int t, int w, const char* text, QWidget* parent = nullptr) {
        auto* p = new QPushButton(QString::fromUtf8(text), parent ? parent : b);
        if (parent) {
            p->setObjectName(QString::fromLatin1(name));
            p->setGeometry(l - parent->x(), t - parent->y(), w, 20);
        } else {
            Place(p, name, l, t, w, 20, A::Bottom);
        }
        p->setFont(LayoutFont(13));
        // In a Qt dialog an auto-default button can be pressed by Enter typed in another control;
        // switching this off keeps Enter in a field from setting off a button.
        p->setAutoDefault(false);
        // The button takes focus by the Tab key but not by a click. Clicking it therefore leaves
        // the focus in the field being edited, and that field gets no focus-out from the click. A
        // button's handler cannot count on the field's lost-focus handler having run first.
        p->setFocusPolicy(Qt::TabFocus);
        return p;
    };
    auto group = [&](const char* name, int l, int t, int w, int h, const char* text) {
        return Place(new QGroupBox(QString::fromUtf8(text), b), name, l, t, w, h, A::Bottom);
    };
    auto check = [&](const char* name, int l, int t, int w, int h, const char* text, int points) {
        auto* c = Place(new QCheckBox(QString::fromUtf8(text), b), name, l, t, w, h, A::Bottom);
        c->setFont(LayoutFont(points));
        return c;
    };

    // ---- First step: shapes, deck points, a few single controls ----
    efSb = memory("efSb", 76, 264, 33, 22);
    // At most three characters fit. QLineEdit applies the limit to text set by code as well, so
    // setting 1000 here would leave 100.
    efSb->setMaxLength(3);
    // Made before the deck controls because it is their parent and the helpers read its corner.
    // Unlike the outline frames further down, it really contains its controls, so they move and
    // are stacked with it.
    gbAdding = group("gbAdding", 198, 348, 215, 145, "Add Deck Specification");
    lbDeck = Place(new Listbox(b), "lbDeck", 238, 502, 125, 151, A::Bottom);
    lbDeck->SetColumns({"Location", "Height"}, {55, 45});
    // Covers the top 17 pixels of lbDeck, with the same left edge, top and width. It has to be
    // created after the list, since later siblings lie on top, and it shares the list's anchor so
    // that both move together. If lbDeck is moved or widened, this strip needs the same change.
    cnPreventColumnSort = Place(new QWidget(b), "cnPreventColumnSort", 238, 502, 125, 17, A::Bottom);
    // The strip is a plain QWidget with no mouse handler of its own; its presses are picked up in
    // eventFilter below.
    cnPreventColumnSort->installEventFilter(this);
    efDeckLoc = memory("efDeckLoc", 313, 382, 46, 22, gbAdding);
    efDeckLoc->setText(QStringLiteral("DeckLoc"));
    // Built by hand because the memory helper makes a field of another class. The corner of
    // gbAdding is written out as 198, 348, giving 115, 72 inside the group, so moving the group
    // means changing these two numbers as well; the fields made by the helper adjust by
    // themselves.
    efDeckHt = new EditField_PosIntegerDot(gbAdding);
    efDeckHt->setObjectName(QStringLiteral("efDeckHt"));
    efDeckHt->setGeometry(313 - 198, 420 - 348, 46, 22);
    efDeckHt->setFont(LayoutFont(12));
    efDeckHt->setText(QStringLiteral("DeckHt"));
    pbAddDeckSpec = button("pbAddDeckSpec", 310, 460, 69, "Add", gbAdding);
    laDeckLoc = arrows("laDeckLoc", 365, 382, gbAdding);
    laDeckHt = arrows("laDeckHt", 365, 419, gbAdding);
    // Lies almost exactly over pbAddDeckSpec, at the same left edge and 3 pixels higher. The two
    // share one spot, so only one of them should be visible at a time; the group starts with Add
    // showing and this one hidden.
    pbNewDeckSpec = button("pbNewDeckSpec", 310, 457, 69, "OK", gbAdding);
    pbNewDeckSpec->setVisible(false);
    pbClearDeckSpec = button("pbClearDeckSpec", 229, 460, 69, "Clear", gbAdding);
    pbClearDeckSpec->setVisible(false);
    stLocation = LayoutLabel("stLocation", 227, 385, 82, 20, "Location", 'R', kBlack, 12, A::None, gbAdding);
    stHeight = LayoutLabel("stHeight", 237, 422, 72, 20, "Height", 'R', kBlack, 12, A::None, gbAdding);
    // Shares its spot with pbClearDeckSpec in the same way, at 229 across and 3 pixels higher.
    // Both start hidden, so at first the left-hand spot is empty.
    pbDeckDelete = button("pbDeckDelete", 229, 457, 69, "Delete", gbAdding);
    pbDeckDelete->setVisible(false);
    sbDeckSoft = Place(new NoChangeSlider(b), "sbDeckSoft", 239, 679, 97, 20, A::Bottom);
    // The slider takes whole values from 1 to 10 and starts at 9, near the end labelled Angular.
    // An arrow key moves it by 1 and a page step by 2. The tooltip of stDeckSoft repeats the
    // limits in words, so a change of range has to be made there too.
    sbDeckSoft->setRange(1, 10);
    sbDeckSoft->setValue(9);
    sbDeckSoft->setSingleStep(1);
    sbDeckSoft->setPageStep(2);
    // With tracking on, the slider's value follows the handle during a drag instead of changing
    // only on release.
    sbDeckSoft->setTracking(true);
    stDeckSoft = LayoutLabel("stDeckSoft", 274, 657, 23, 20, "DeckSoft", 'C', kBlack, 13, A::Bottom);
    stDeckSoft->setToolTip(QStringLiteral("Parameter that determines how smooth the deck curve is (values 1 to 10)"));
    cnSideSeam = swatch("cnSideSeam", 12, 256, &Palette::colorSideSeam);
    cnRocker = swatch("cnRocker", 12, 427, &Palette::colorRocker);
    // A child of gbAdding: 207, 369 in the window becomes 9, 21 inside the group. The null
    // argument only skips the tooltip to reach the parent parameter.
    cnSideDeck = swatch("cnSideDeck", 207, 369, &Palette::colorSideDeck, nullptr, gbAdding);
    pbRefresh = button("pbRefresh", 947, 230, 69, "Refresh");
    pbRefresh->setToolTip(
        QStringLiteral("Shift-click to completely erase the picture. Click to erase all but the side view of the kayak"));
    stSoft = LayoutLabel("stSoft", 188, 676, 48, 20, "Flat", 'R', kBlack, 12, A::Bottom);
    stAngular = LayoutLabel("stAngular", 340, 676, 48, 20, "Angular", 'L', kBlack, 12, A::Bottom);
    laSb = arrows("laSb", 112, 263);
    laSmb = arrows("laSmb", 112, 297);
    efSmb = memory("efSmb", 76, 298, 33, 22);
    efSmb->setMaxLength(3);
    efSms = memory("efSms", 76, 333, 33, 22);
    laSms = arrows("laSms", 112, 332);
    efSs = memory("efSs", 76, 368, 33, 22);
    laSs = arrows("laSs", 112, 367);
    sbBow = LayoutLabel("sbBow", 30, 265, 41, 20, "Bow", 'R', kBlack, 12, A::Bottom);
    stMidBow = LayoutLabel("stMidBow", 11, 299, 60, 20, "Mid-Bow", 'R', kBlack, 12, A::Bottom);
    stMidStern = LayoutLabel("stMidStern", 11, 333, 60, 20, "Mid-Stern", 'R', kBlack, 12, A::Bottom);
    gbShapeSeam = group("gbShapeSeam", 6, 238, 130, 164, "Shape Seam");
    // Unlike the other three labels of this block, this one is a child of the frame, so the frame
    // has to exist first. It needs no anchor, since it moves with the frame, and it shares the
    // frame's place in the stacking order and its indifference to the mouse.
    stStern = LayoutLabel("stStern", 11, 367, 60, 20, "Stern", 'R', kBlack, 12, A::None, gbShapeSeam);
    efRb = memory("efRb", 76, 435, 33, 22);
    efRb->setMaxLength(3);
    laRb = arrows("laRb", 112, 434);
    laRmb = arrows("laRmb", 112, 468);
    efRmb = memory("efRmb", 76, 469, 33, 22);
    efRmb->setMaxLength(3);
    efRms = memory("efRms", 76, 504, 33, 22);
    laRms = arrows("laRms", 112, 503);
    efRs = memory("efRs", 76, 539, 33, 22);
    laRs = arrows("laRs", 112, 538);
    StaticText1 = LayoutLabel("StaticText1", 11, 436, 60, 20, "Bow", 'R', kBlack, 12, A::Bottom);
    StaticText2 = LayoutLabel("StaticText2", 11, 470, 60, 20, "Mid-Bow", 'R', kBlack, 12, A::Bottom);
    StaticText3 = LayoutLabel("StaticText3", 11, 504, 60, 20, "Mid-Stern", 'R', kBlack, 12, A::Bottom);
    StaticText4 = LayoutLabel("StaticText4", 11, 538, 60, 20, "Stern", 'R', kBlack, 12, A::Bottom);
    // Created after the fields and arrows it surrounds, so it would lie over them if it were not
    // lowered at the end of this method.
    gbShapeRocker = group("gbShapeRocker", 6, 409, 130, 164, "Shape Rocker");
    cbExaggerate = check("cbExaggerate", 832, 330, 97, 20, "Exaggerate", 12);
    cbExaggerate->setVisible(false);
    cbExaggerate->setEnabled(false);
    cbWater = check("cbWater", 956, 330, 60, 20, "Water", 12);
    // Nothing is connected yet at this point, so ticking the box here does not run cbWater_Action.
    // Once ConnectHandlers has run, the same call would.
    cbWater->setChecked(true);
    efLocLowRk = cmField("efLocLowRk", 337, 300);

    // ---- Second step: dimensions, readouts, superimposing ----
    stLocLowRk = LayoutLabel("stLocLowRk", 193, 302, 139, 20, "Location Deepest Draft", 'R', kBlack, 12, A::Bottom);
    stDraft = LayoutLabel("stDraft", 492, 301, 61, 20, "Draft", 'R', kBlack, 12, A::Bottom);
    efLength = cmField("efLength", 78, 585);
    stLength = LayoutLabel("stLength", 11, 587, 60, 20, "Length", 'R', kBlack, 12, A::Bottom);
    stLengthImp = LayoutLabel("stLengthImp", 130, 587, 50, 20, "LengthImp", 'L', kGrey, 12, A::Bottom);
    stEnter = LayoutLabel("stEnter", 11, 613, 60, 20, "Enter", 'R', kBlack, 12, A::Bottom);
    st_Leave = LayoutLabel("st_Leave", 11, 638, 60, 20, "Leave", 'R', kBlack, 12, A::Bottom);
    stLocLowSeam = LayoutLabel("stLocLowSeam", 201, 269, 134, 21, "Location Lowest Seam", 'R', kBlack, 12, A::Bottom);
    stSeamHtLow = LayoutLabel("stSeamHtLow", 501, 268, 134, 20, "Lowest Seam Height", 'R', kBlack, 12, A::Bottom);
    stSeamHtBow = LayoutLabel("stSeamHtBow", 151, 237, 161, 20, "Bow Seam Height", 'R', kBlack, 12, A::Bottom);
    stSternSeamHt = LayoutLabel("stSternSeamHt", 506, 237, 129, 20, "Stern Seam Height", 'R', kBlack, 12, A::Bottom);
    efEnter = cmField("efEnter", 78, 611);
    efLeave = cmField("efLeave", 78, 637);
    efLeave->setText(QStringLiteral(" "));
    efLocSeamLow = cmField("efLocSeamLow", 340, 267);
    stEnterImp = LayoutLabel("stEnterImp", 130, 613, 50, 20, "EnterImp", 'L', kGrey, 12, A::Bottom);
    stLeaveImp = LayoutLabel("stLeaveImp", 130, 638, 50, 21, "LeaveImp", 'L', kGrey, 12, A::Bottom);
    stLocDraftImp = LayoutLabel("stLocDraftImp", 389, 300, 100, 20, "LocDraftImp", 'L', kGrey, 12, A::Bottom);
    stSeamHtLowImp = LayoutLabel("stSeamHtLowImp", 696, 268, 83, 21, "LowSeamHtImp", 'L', kGrey, 12, A::Bottom);
    stSeamHtBowImp = LayoutLabel("stSeamHtBowImp", 369, 237, 100, 20, "BowSeamHtImp", 'L', kGrey, 12, A::Bottom);
    stSeamHtSternImp = LayoutLabel("stSeamHtSternImp", 692, 237, 87, 20, "SternSeamHtImp", 'L', kGrey, 12, A::Bottom);
    stLocLowSeamImp = LayoutLabel("stLocLowSeamImp", 392, 268, 84, 21, "LocLowSeamImp", 'L', kGrey, 12, A::Bottom);
    stDraftImp = LayoutLabel("stDraftImp", 628, 301, 63, 21, "DraftImp", 'L', kGrey, 12, A::Bottom);
    cnWater = swatch("cnWater", 936, 332, &Palette::colorWater);
    pbDrawBird = button("pbDrawBird", 888, 284, 115, "Birdview");
    pbDrawBird->setToolTip(QStringLiteral("Superimpose a birdview of kayak on the side view of the kayak"));
    cnFaintBirdSeam = swatch("cnFaintBirdSeam", 864, 287, &Palette::colorFaintBirdSeam,
                             "Click to display the birdview of the seamline. Shift-Click to change the color of the "
                             "line.");
    cnFaintBirdWaterline = swatch("cnFaintBirdWaterline", 842, 287, &Palette::colorFaintBirdWaterline,
                                  "Click to display the birdview of the waterline. Shift-Click to change the color of "
                                  "the line.");
    cnLocMaxDft = swatch("cnLocMaxDft", 174, 304, &Palette::colorLocMaxDft);
    cnLocLowSeam = swatch("cnLocLowSeam", 182, 271, &Palette::colorLocLowSeam);
    // The only control anchored on all sides. The controls below it are anchored to the bottom, so
    // extra window height goes to this drawing.
    cnMainSideIso = Place(new IsotropicCanvas(b), "cnMainSideIso", 2, 25, 1016, 200, A::All);
    efDraft = dotField("efDraft", 558, 300);
    efSeamHtLow = dotField("efSeamHtLow", 640, 266);
    efSeamHtBow = dotField("efSeamHtBow", 317, 233);
    efSeamHtStern = dotField("efSeamHtStern", 640, 233);
    gbSuperimpose = group("gbSuperimpose", 826, 253, 190, 65, "Superimpose");
    tiTitleMessage = new platform::qt::OneShotTimer(this, 30000, QStringLiteral("tiTitleMessage"));
    stLeft = LayoutLabel("stLeft", 6, 5, 36, 20, "Bow", 'L', kBlack, 13, A::None);
    stRight = LayoutLabel("stRight", 972, 4, 38, 20, "Stern", 'R', kBlack, 13, A::Right);
    laDraft = arrows("laDraft", 608, 300);
    stCB = LayoutLabel("stCB", 761, 372, 155, 20, "Center of Buoyancy", 'R', kBlack, 12, A::Bottom);
    stCB_ = LayoutLabel("stCB_", 921, 372, 46, 20, "CenterBuoy", 'C', kRed, 13, A::Bottom);
    stCB_Imp = LayoutLabel("stCB_Imp", 971, 372, 46, 20, "CenterBuoy", 'L', kGrey, 12, A::Bottom);
    // The parent is the label itself: the swatch sits at 13, 1 inside stCB, in the space left free
    // by the right-aligned text. It follows the label when the window is resized, and the label
    // has to be created first.
    cnCB = swatch("cnCB", 774, 373, &Palette::colorCB, nullptr, stCB);
    stCLA = LayoutLabel("stCLA", 745, 404, 171, 20, "Center of Lateral Area", 'R', kBlack, 12, A::Bottom);
    stCLA->setToolTip(QStringLiteral("Centroid of the shape of the midline underwater profile"));
    // Placed inside its label like cnCB, here at 12, 1.
    cnCLA = swatch("cnCLA", 757, 405, &Palette::colorCLA, nullptr, stCLA);
    stCLA_ = LayoutLabel("stCLA_", 921, 405, 46, 20, "CenterLateralArea", 'C', kRed, 13, A::Bottom);
    stCLA_Imp = LayoutLabel("stCLA_Imp", 971, 405, 46, 20, "CenterLateralAreaImp", 'L', kGrey, 12, A::Bottom);
    // The untitled frame around the whole deck block: gbAdding, the list and the softness slider.
    // All of those exist already, so it too relies on being lowered afterwards.
    GroupBox1 = group("GroupBox1", 188, 342, 234, 363, "");
    stWatWth = LayoutLabel("stWatWth", 440, 606, 100, 20, "Waterline Width", 'R', kBlack, 12, A::Bottom);
    stUnderwaterArea = LayoutLabel("stUnderwaterArea", 425, 646, 115, 20, "Underwater Area", 'R', kBlack, 12, A::Bottom);
    slLocation = Place(new NoChangeSlider(b), "slLocation", 435, 520, 200, 29, A::Bottom);
    // This slider's settings come from LocationPanelController, not from values written here as
    // for sbDeckSoft, so changes to them belong there.
    LocationPanelController::SetUpSlider(*slLocation);

    // ---- Third step: the location panel and the timers ----
    cnLocation = swatch("cnLocation", 484, 490, &Palette::colorLocation);
    efLocation = cmField("efLocation", 506, 487);
    laLocation = arrows("laLocation", 561, 487);
    stDeckHt = LayoutLabel("stDeckHt", 440, 546, 100, 20, "Deck Height", 'R', kBlack, 12, A::Bottom);
    stSeamHt = LayoutLabel("stSeamHt", 440, 566, 100, 20, "Seam Height", 'R', kBlack, 12, A::Bottom);
    stSeamWth = LayoutLabel("stSeamWth", 440, 586, 100, 20, "Seam Width", 'R', kBlack, 12, A::Bottom);
    stDraftLocal = LayoutLabel("stDraftLocal", 440, 626, 100, 20, "Draft", 'R', kBlack, 12, A::Bottom);
    stDraftLocal_ = LayoutLabel("stDraftLocal_", 552, 626, 46, 20, "Draft", 'L', kRed, 13, A::Bottom);
    stSeamHt_ = LayoutLabel("stSeamHt_", 552, 566, 46, 20, "SeamHt", 'L', kRed, 13, A::Bottom);
    stSeamWth_ = LayoutLabel("stSeamWth_", 552, 586, 46, 20, "SeamWth", 'L', kRed, 13, A::Bottom);
    stWatWth_ = LayoutLabel("stWatWth_", 552, 606, 46, 20, "WaterlineWth", 'L', kRed, 13, A::Bottom);
    stDeckHt_ = LayoutLabel("stDeckHt_", 552, 546, 46, 20, "DeckHt", 'L', kRed, 13, A::Bottom);
    stDeckHtImp = LayoutLabel("stDeckHtImp", 600, 546, 46, 20, "DeckHtImp", 'L', kGrey, 12, A::Bottom);
    stLocationImp = LayoutLabel("stLocationImp", 580, 488, 46, 20, "LocationImp", 'L', kGrey, 12, A::Bottom);
    stSeamHtImp = LayoutLabel("stSeamHtImp", 600, 566, 46, 20, "SeamHtImp", 'L', kGrey, 12, A::Bottom);
    stSeamWthImp = LayoutLabel("stSeamWthImp", 600, 586, 46, 20, "SeamWthImp", 'L', kGrey, 12, A::Bottom);
    stWatWthImp = LayoutLabel("stWatWthImp", 600, 606, 46, 20, "WatWthImp", 'L', kGrey, 12, A::Bottom);
    stDraftLocalImp = LayoutLabel("stDraftLocalImp", 600, 628, 46, 20, "DraftImp", 'L', kGrey, 12, A::Bottom);
    stUnderwaterArea_ = LayoutLabel("stUnderwaterArea_", 552, 646, 46, 20, "UnderwaterArea", 'L', kRed, 13, A::Bottom);
    stUnderwaterAreaImp = LayoutLabel("stUnderwaterAreaImp", 600, 646, 55, 20, "UW_AreaImp", 'L', kGrey, 12, A::Bottom);
    cbShowLocation = check("cbShowLocation", 464, 456, 150, 25, "Show Location Line", 13);
    stWetSur = LayoutLabel("stWetSur", 440, 666, 100, 20, "Wetted Surface", 'R', kBlack, 12, A::Bottom);
    stWetSur->setToolTip(QStringLiteral("Length of the wetted surface of this particular section"));
    stWetSur_ = LayoutLabel("stWetSur_", 552, 666, 46, 20, "WetSur", 'L', kRed, 13, A::Bottom);
    stWetSurImp = LayoutLabel("stWetSurImp", 600, 666, 55, 20, "WetSurImp", 'L', kGrey, 12, A::Bottom);
    cnSideXS = Place(new IsotropicCanvas(b), "cnSideXS", 670, 450, 340, 250, A::LeftRightBottom);
    tiCleanUp = new platform::qt::OneShotTimer(this, 6000, QStringLiteral("tiCleanUp"));
    tiTurnOnLocation = new platform::qt::OneShotTimer(this, 500, QStringLiteral("tiTurnOnLocation"));
    tiDrawXS = new platform::qt::OneShotTimer(this, 300, QStringLiteral("tiDrawXS"));
    seMenu = Place(new QFrame(b), "seMenu", -1, 0, 1020, 1, A::LeftRight);
    seMenu->setFrameShape(QFrame::HLine);
    tiRefresh = new platform::qt::OneShotTimer(this, 500, QStringLiteral("tiRefresh"));

    // The frames only outline controls: beneath them, taking none of their clicks.
    for (QGroupBox* frame : {gbShapeSeam, gbShapeRocker, gbSuperimpose, GroupBox1}) {
        // Puts the frame at the bottom of its siblings. Without this, a frame created after its
        // controls, as gbShapeRocker is after efRb, would cover them. GroupBox1 is lowered last
        // and so ends up beneath the others.
        frame->lower();
        // Qt applies this attribute to a widget's children too. That is harmless for stStern, a
        // mere label, but it is why gbAdding must stay out of this list: its fields, arrows and
        // buttons are its children and would stop getting clicks.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

// Needs every control and timer from BuildControls to exist. Each helper pairs a signal with a
// handler and with a name given as text for the guard. The compiler checks the handler but not the
// text, so a renamed handler needs its string changed by hand. A signal sent before its connection
// is made here is lost.
void winSideview::ConnectHandlers() {
    // Each control's events to the window's handler of the same name, guarded so
    // that no exception reaches Qt's event loop.
    auto guard = [this](const char* name, void (winSideview::*handler)()) { return Guard(name, handler); };
    // Generic because the fields belong to several classes. F is the field's own class, which is
    // needed to name its TellWindowLostFocus signal, while textEdited comes from the common base
    // QLineEdit.
    auto field = [&](auto* f, const char* name, void (winSideview::*handler)()) {
        using F = std::remove_pointer_t<decltype(f)>;
        connect(f, &F::TellWindowLostFocus, this, guard(name, handler));
        // Only a person's typing, never a text set by code.
        connect(f, &QLineEdit::textEdited, this, [this, f] {
            // Notes the field in typed_ at the first keystroke only. Typing 120 into efSb sends
            // the signal three times, but once wasTyped reports the field, the later two add
            // nothing. The list holds plain pointers to the controls and does not own them.
            if (!wasTyped(f)) typed_.push_back(f);
        });
    };
    // An arrow pair reports through two signals, and each has its own handler and guard name. The
    // four arguments after the arrow therefore go in two pairs, name before handler.
    auto stepper = [&](ArrowLimited* a, const char* pre, void (winSideview::*preHandler)(), const char* click,
                       void (winSideview::*clickHandler)()) {
        connect(a, &ArrowLimited::preClick, this, guard(pre, preHandler));
        connect(a, &ArrowLimited::click, this, guard(click, clickHandler));
    };
    // All swatches connected this way share swatchMouseDown, which is told which one was pressed
    // by its pointer; the position in the swatch is dropped. The handler outlives this method, so
    // it copies the pointer and the name, and the name has to be a string literal or something
    // else that lives as long.
    auto swatchDown = [this](squColor* s, const char* name) {
        s->SetMouseDownHandler([this, s, name](int32_t, int32_t) {
            // False is the answer given back if the handler throws, so a failed press counts as
            // not handled.
            return platform::qt::GuardedAnswer(this, name, false, [&] { return swatchMouseDown(s); });
        });
    };
    auto clicked = [&](QPushButton* p, const char* name, void (winSideview::*handler)()) {
        // The signal also carries a checked flag, which is of no use for these buttons and is not
        // passed on to the handler.
        connect(p, &QPushButton::clicked, this, guard(name, handler));
    };
    auto timer = [&](platform::qt::OneShotTimer* t, const char* name, void (winSideview::*handler)()) {
        connect(t, &platform::qt::OneShotTimer::Action, this, guard(name, handler));
    };

    field(efSb, "efSb_TellWindowLostFocus", &winSideview::efSb_TellWindowLostFocus);
    // The list has separate handlers for gaining the focus and for a changed selection.
    connect(lbDeck, &Listbox::GotFocus, this, guard("lbDeck_GotFocus", &winSideview::lbDeck_GotFocus));
    connect(lbDeck, &Listbox::Change, this, guard("lbDeck_Change", &winSideview::lbDeck_Change));
    field(efDeckLoc, "efDeckLoc_TellWindowLostFocus", &winSideview::efDeckLoc_TellWindowLostFocus);
    field(efDeckHt, "efDeckHt_TellWindowLostFocus", &winSideview::efDeckHt_TellWindowLostFocus);
    clicked(pbAddDeckSpec, "pbAddDeckSpec_Action", &winSideview::pbAddDeckSpec_Action);
    stepper(laDeckLoc, "laDeckLoc_preClick", &winSideview::laDeckLoc_preClick, "laDeckLoc_click",
            &winSideview::laDeckLoc_click);
    stepper(laDeckHt, "laDeckHt_preClick", &winSideview::laDeckHt_preClick, "laDeckHt_click",
            &winSideview::laDeckHt_click);
    clicked(pbNewDeckSpec, "pbNewDeckSpec_Action", &winSideview::pbNewDeckSpec_Action);
    clicked(pbClearDeckSpec, "pbClearDeckSpec_Action", &winSideview::pbClearDeckSpec_Action);
    clicked(pbDeckDelete, "pbDeckDelete_Action", &winSideview::pbDeckDelete_Action);
    // Uses the slider class's own signal, not Qt's valueChanged; slLocation is connected in the
    // same way.
    connect(sbDeckSoft, &NoChangeSlider::TellWindowValueChanged, this,
            guard("sbDeckSoft_TellWindowValueChanged", &winSideview::sbDeckSoft_TellWindowValueChanged));
    swatchDown(cnSideSeam, "cnSideSeam_MouseDown");
    swatchDown(cnRocker, "cnRocker_MouseDown");
    swatchDown(cnSideDeck, "cnSideDeck_MouseDown");
    clicked(pbRefresh, "pbRefresh_Action", &winSideview::pbRefresh_Action);
    stepper(laSb, "laSb_preClick", &winSideview::laSb_preClick, "laSb_click", &winSideview::laSb_click);
    stepper(laSmb, "laSmb_preClick", &winSideview::laSmb_preClick, "laSmb_click", &winSideview::laSmb_click);
    field(efSmb, "efSmb_TellWindowLostFocus", &winSideview::efSmb_TellWindowLostFocus);
    field(efSms, "efSms_TellWindowLostFocus", &winSideview::efSms_TellWindowLostFocus);
    stepper(laSms, "laSms_preClick", &winSideview::laSms_preClick, "laSms_click", &winSideview::laSms_click);
    field(efSs, "efSs_TellWindowLostFocus", &winSideview::efSs_TellWindowLostFocus);
    stepper(laSs, "laSs_preClick", &winSideview::laSs_preClick, "laSs_click", &winSideview::laSs_click);
    field(efRb, "efRb_TellWindowLostFocus", &winSideview::efRb_TellWindowLostFocus);
    stepper(laRb, "laRb_preClick", &winSideview::laRb_preClick, "laRb_click", &winSideview::laRb_click);
    stepper(laRmb, "laRmb_preClick", &winSideview::laRmb_preClick, "laRmb_click", &winSideview::laRmb_click);
    field(efRmb, "efRmb_TellWindowLostFocus", &winSideview::efRmb_TellWindowLostFocus);
    field(efRms, "efRms_TellWindowLostFocus", &winSideview::efRms_TellWindowLostFocus);
    stepper(laRms, "laRms_preClick", &winSideview::laRms_preClick, "laRms_click", &winSideview::laRms_click);
    field(efRs, "efRs_TellWindowLostFocus", &winSideview::efRs_TellWindowLostFocus);
    stepper(laRs, "laRs_preClick", &winSideview::laRs_preClick, "laRs_click", &winSideview::laRs_click);
    // Toggled: by the person and by code alike, never for an unchanged value.
    connect(cbWater, &QCheckBox::toggled, this, guard("cbWater_Action", &winSideview::cbWater_Action));
    field(efLocLowRk, "efLocLowRk_TellWindowLostFocus", &winSideview::efLocLowRk_TellWindowLostFocus);

    field(efLength, "efLength_TellWindowLostFocus", &winSideview::efLength_TellWindowLostFocus);
    field(efEnter, "efEnter_TellWindowLostFocus", &winSideview::efEnter_TellWindowLostFocus);
    field(efLeave, "efLeave_TellWindowLostFocus", &winSideview::efLeave_TellWindowLostFocus);
    field(efLocSeamLow, "efLocSeamLow_TellWindowLostFocus", &winSideview::efLocSeamLow_TellWindowLostFocus);
    swatchDown(cnWater, "cnWater_MouseDown");
    clicked(pbDrawBird, "pbDrawBird_Action", &winSideview::pbDrawBird_Action);
    swatchDown(cnFaintBirdSeam, "cnFaintBirdSeam_MouseDown");
    swatchDown(cnFaintBirdWaterline, "cnFaintBirdWaterline_MouseDown");
    swatchDown(cnLocMaxDft, "cnLocMaxDft_MouseDown");
    swatchDown(cnLocLowSeam, "cnLocLowSeam_MouseDown");
    // The one mouse handler among the canvases and swatches here that passes the position on,
    // because cnMainSideIso_MouseDown takes the point pressed.
    cnMainSideIso->SetMouseDownHandler([this](int32_t x, int32_t y) {
        return platform::qt::GuardedAnswer(this, "cnMainSideIso_MouseDown", false,
                                           [&] { return cnMainSideIso_MouseDown(x, y); });
    });
    // The graphics object handed in is not passed on, as cnMainSideIso_Paint takes no argument.
    // The guard keeps an exception thrown while painting from passing into Qt; a paint has no
    // answer to return, hence GuardedCall and not GuardedAnswer.
    cnMainSideIso->SetPaintHandler([this](platform::Graphics&) {
        platform::qt::GuardedCall(this, "cnMainSideIso_Paint", [this] { cnMainSideIso_Paint(); });
    });
    connect(cnMainSideIso, &IsotropicCanvas::TellWindowOpen, this,
            guard("cnMainSideIso_TellWindowOpen", &winSideview::cnMainSideIso_TellWindowOpen));
    field(efDraft, "efDraft_TellWindowLostFocus", &winSideview::efDraft_TellWindowLostFocus);
    field(efSeamHtLow, "efSeamHtLow_TellWindowLostFocus", &winSideview::efSeamHtLow_TellWindowLostFocus);
    field(efSeamHtBow, "efSeamHtBow_TellWindowLostFocus", &winSideview::efSeamHtBow_TellWindowLostFocus);
    field(efSeamHtStern, "efSeamHtStern_TellWindowLostFocus", &winSideview::efSeamHtStern_TellWindowLostFocus);
    timer(tiTitleMessage, "tiTitleMessage_Action", &winSideview::tiTitleMessage_Action);
    stepper(laDraft, "laDraft_preClick", &winSideview::laDraft_preClick, "laDraft_click", &winSideview::laDraft_click);
    swatchDown(cnCB, "cnCB_MouseDown");
    swatchDown(cnCLA, "cnCLA_MouseDown");
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this,
            guard("slLocation_TellWindowValueChanged", &winSideview::slLocation_TellWindowValueChanged));

    // Not connected through swatchDown: a press here goes to the location panel's own handler
    // instead of the shared swatchMouseDown.
    cnLocation->SetMouseDownHandler([this](int32_t, int32_t) {
        return platform::qt::GuardedAnswer(this, "cnLocation_MouseDown", false, [&] { return cnLocation_MouseDown(); });
    });
    field(efLocation, "efLocation_TellWindowLostFocus", &winSideview::efLocation_TellWindowLostFocus);
    stepper(laLocation, "laLocation_preClick", &winSideview::laLocation_preClick, "laLocation_click",
            &winSideview::laLocation_click);
    // As with cbWater, a change made by code also runs the handler, at once and inside the
    // setChecked call. Code that sets this box has to allow for that.
    connect(cbShowLocation, &QCheckBox::toggled, this,
            guard("cbShowLocation_Action", &winSideview::cbShowLocation_Action));
    // Only the fact of the press matters for this canvas; where it fell is dropped.
    cnSideXS->SetMouseDownHandler([this](int32_t, int32_t) {
        return platform::qt::GuardedAnswer(this, "cnSideXS_MouseDown", false, [&] { return cnSideXS_MouseDown(); });
    });
    connect(cnSideXS, &IsotropicCanvas::TellWindowOpen, this,
            guard("cnSideXS_TellWindowOpen", &winSideview::cnSideXS_TellWindowOpen));
    timer(tiCleanUp, "tiCleanUp_Action", &winSideview::tiCleanUp_Action);
    timer(tiTurnOnLocation, "tiTurnOnLocation_Action", &winSideview::tiTurnOnLocation_Action);
    timer(tiDrawXS, "tiDrawXS_Action", &winSideview::tiDrawXS_Action);
    timer(tiRefresh, "tiRefresh_Action", &winSideview::tiRefresh_Action);
}

// Catches presses on the strip over the deck list and leaves everything else to the base class. A
// double-click has to be named as well, because Qt sends it in place of the second press.
// Returning true ends the event; after false it goes on to the strip, and from there to the
// strip's parent, not to the list, which is only a sibling.
bool winSideview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cnPreventColumnSort &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // The cast is valid only because the event type was tested first. The position is relative
        // to the strip, not to the window, and the casts below cut off fractions: 40.7, 5.2 is
        // passed on as 40, 5.
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        // Here the answer after an exception is true, unlike the false used for the canvases and
        // swatches, so a press on the strip stays swallowed even when its handler fails.
        return platform::qt::GuardedAnswer(this, "cnPreventColumnSort_MouseDown", true, [&] {
            return cnPreventColumnSort_MouseDown(static_cast<int32_t>(at.x()), static_cast<int32_t>(at.y()));
        });
    }
    // Needed so that any filtering done by DesignWindow keeps working; returning false here
    // instead would bypass it for every watched object.
    return DesignWindow::eventFilter(watched, event);
}
