// The form of the cross-section window: its 120 controls at their places in the
// window's design size (1020 x 722), made in the layout's order and named as the
// layout names them; the handlers bound to their events; and how the controls
// follow a resized window.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/gui/LayoutColours.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosInteger.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangePopUp.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/crossx/winCrossX.h"

namespace {

// The button, group, check, popup and field helpers below take their font from here, as do the two
// radio buttons. Labels do not: they hand their point size to LayoutLabel.
QFont layoutFont(int points) { return ShellWindow::LayoutFont(points); }

using namespace LayoutColours;

}  // namespace

// SetRefreshButton and SetResizeTimer are handed pbRefresh and tiRefresh, which BuildControls
// assigns. Both calls must therefore stay after MakeWindow; before the controls are made the two
// pointers have nothing to point to.
winCrossX::winCrossX(const DesignInputs& given) : DesignWindow(given, "winCrossX", QStringLiteral(" Xsection")) {
    MakeWindow();
    SetRefreshButton(pbRefresh);
    SetResizeTimer(tiRefresh);
}

// Makes a label through LayoutLabel and enters it with List, as BuildControls does for its two
// timers; controls that go through place get no such call here. The anchor is taken as an int
// while callers pass an Anchor value, so Anchor has to convert to int by itself: as a scoped enum
// it would no longer compile here.
QLabel* winCrossX::label(const char* name, int left, int top, int width, int height, const char* text, char align,
                         int colour, int points, int anchor, QWidget* parent) {
    QLabel* st = LayoutLabel(name, left, top, width, height, text, align, colour, points, anchor, parent);
    List(st);
    return st;
}

// Makes the controls and fills the member pointers that the constructor and ConnectHandlers use,
// so it must run before either needs them. Positions are window coordinates even for a control
// inside a group box: stBowHull at 898, 462 lies within gbHull, which spans 873 to 939 across and
// 444 to 516 down. A group box used as a parent has to be made before its children, so the order
// of the lines matters.
void winCrossX::BuildControls() {
    using A = Anchor;
    // The parent of the controls that belong to no group box. Qt deletes child widgets with their
    // parent, so the plain new calls below need no matching delete.
    QWidget* b = Body();
    // Places a slider the caller has already made and sets its range, start value and steps. It
    // hands back a QSlider pointer whatever the real class is, so callers that need a
    // NoChangeSlider cast the result.
    auto slider = [&](QSlider* s, const char* name, int l, int t, int w, int h, int lo, int hi, int v, int line,
                      int page, A anchor, QWidget* parent = nullptr) {
        place(s, name, l, t, w, h, anchor, parent);
        s->setOrientation(Qt::Horizontal);
        // The range goes in before the value, because Qt holds a slider's value within its range.
        // sbDeckPeakCp asks for 0 in a range of 1 to 9 and so starts at 1. With the value first,
        // it would be held to the slider's default range instead.
        s->setRange(lo, hi);
        s->setValue(v);
        s->setSingleStep(line);
        s->setPageStep(page);
        s->setTracking(true);  // every slider scrolls live
        return s;
    };
    // A legend square of 15 by 15. The constructor needs a real parent, so a null one is replaced
    // by the body, while place is given the caller's parent as it stands.
    auto swatch = [&](const char* name, int l, int t, A anchor, QWidget* parent = nullptr) {
        return place(new squColor(parent ? parent : b), name, l, t, 15, 15, anchor, parent);
    };
    // Makes a push button with its text and font, on the body unless a parent is given.
    auto button = [&](const char* name, int l, int t, int w, int h, const char* text, int points, A anchor,
                      QWidget* parent = nullptr) {
        auto* p = place(new QPushButton(QString::fromUtf8(text), parent ? parent : b), name, l, t, w, h, anchor, parent);
        p->setFont(layoutFont(points));
        // In a dialog, Qt lets Enter press an auto-default button; switching this off keeps Enter
        // in a field from setting one of these off.
        p->setAutoDefault(false);
        // Tab can still reach the button, but a mouse click leaves the focus where it was. A field
        // being typed in therefore does not lose its focus through the click alone, and a handler
        // that needs the field's value has to see to that itself.
        p->setFocusPolicy(Qt::TabFocus);
        return p;
    };
    // Makes a titled box on the body. It takes no parent, so boxes cannot be nested through this
    // helper.
    auto group = [&](const char* name, int l, int t, int w, int h, const char* text, int points, A anchor) {
        auto* g = place(new QGroupBox(QString::fromUtf8(text), b), name, l, t, w, h, anchor);
        g->setFont(layoutFont(points));
        return g;
    };
    // The check mark is set before ConnectHandlers binds toggled, so a box that starts checked
    // does not run its handler while the form is being built.
    auto check = [&](const char* name, int l, int t, int w, int h, const char* text, bool on, int points, A anchor) {
        auto* c = place(new QCheckBox(QString::fromUtf8(text), b), name, l, t, w, h, anchor);
        c->setFont(layoutFont(points));
        c->setChecked(on);
        return c;
    };
    // Takes a widget already made, because the callers pass two classes, NoChangePopUp and
    // QComboBox. The auto pointer keeps the class, so the result goes into its member without a
    // cast. No entries are added here.
    auto popup = [&](auto* p, const char* name, int l, int t, int w, int h, A anchor, QWidget* parent = nullptr) {
        place(p, name, l, t, w, h, anchor, parent);
        p->setFont(layoutFont(13));
        return p;
    };
    // A stepper of 13 by 23, placed just right of its field: efLocation ends at 292 + 46 = 338 and
    // laLocation starts at 341.
    auto arrows = [&](const char* name, int l, int t, A anchor) {
        return place(new ArrowLimited(b), name, l, t, 13, 23, anchor);
    };
    // Like popup, keeps the class of the field it is given, here Ef_PosIntCmMm or
    // EditField_PosInteger.
    auto field = [&](auto* f, const char* name, int l, int t, int w, int h, A anchor) {
        place(f, name, l, t, w, h, anchor);
        f->setFont(layoutFont(12));
        return f;
    };
    // A widget hidden explicitly stays hidden when its parent is shown. The call further down
    // names the Hull, Deck and Side boxes and their contents as well, so showing one of these
    // boxes later is not enough: its labels and swatches must each be shown too.
    auto hide = [](std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets) w->setVisible(false);
    };

    // ---- _CreateControls0: rows 1 to 48 ----
    gbSideOptions = group("gbSideOptions", 804, 4, 212, 133, "Side", 12, A::Right);  // 1
    // Lies inside the area of gbDeckOptions but is a child of the body, since that box is made
    // much later.
    puDeck = popup(new NoChangePopUp(b), "puDeck", 814, 160, 192, 22, A::Right);  // 2
    cnMainXS = place(new IsotropicCanvas(b), "cnMainXS", 2, 3, 788, 422, A::All);  // 3
    cbWater = check("cbWater", 822, 418, 70, 20, "Water", true, 13, A::Right);      // 4
    cnWater = swatch("cnWater", 803, 420, A::Right);                              // 5
    cbSameColor = check("cbSameColor", 922, 418, 92, 20, "Monocolor", true, 13, A::Right);  // 6
    cnHullXS = swatch("cnHullXS", 903, 420, A::Right);                                     // 7
    gbHull = group("gbHull", 873, 444, 66, 72, "Hull", 13, A::Right);                      // 8
    // As a child of gbHull it moves with the box, so it needs no anchor of its own; the box
    // carries the right anchor. The other children of group boxes follow the same rule.
    stBowHull = label("stBowHull", 898, 462, 38, 18, "Bow", 'L', kBlack, 12, A::None, gbHull);        // 9
    stSternHull = label("stSternHull", 898, 489, 38, 18, "Stern", 'L', kBlack, 12, A::None, gbHull);  // 10
    // Sits in the area of gbDeck but is made before that box, so it is a child of the body. It
    // therefore has its own right anchor, and showing or hiding gbDeck does not carry it along as
    // it does cnBowDeckXS.
    cnSternDeckXS = swatch("cnSternDeckXS", 807, 491, A::Right);                                      // 11
    cnSternHullXS = swatch("cnSternHullXS", 880, 491, A::None, gbHull);                               // 12
    gbDeck = group("gbDeck", 800, 444, 66, 72, "Deck", 13, A::Right);                                 // 13
    stBowDeck = label("stBowDeck", 825, 462, 38, 18, "Bow", 'L', kBlack, 12, A::None, gbDeck);         // 14
    stSternDeck = label("stSternDeck", 825, 489, 38, 18, "Stern", 'L', kBlack, 12, A::None, gbDeck);   // 15
    cnBowDeckXS = swatch("cnBowDeckXS", 807, 464, A::None, gbDeck);                                   // 16
    cnBowHullXS = swatch("cnBowHullXS", 880, 464, A::None, gbHull);                                   // 17
    // sbPeak and its three labels take exactly the same places as sbDeckPeakCp and its labels
    // below: both sliders are at 862, 204 and both captions at 862, 186. The two sets serve as
    // alternatives, so code that shows one has to hide the other.
    sbPeak = slider(new QSlider(b), "sbPeak", 862, 204, 96, 22, 0, 30, 0, 1, 2, A::Right);            // 18
    stPeak = label("stPeak", 862, 186, 96, 18, "Peak", 'C', kBlack, 13, A::Right);                    // 19
    stArch = label("stArch", 806, 206, 54, 18, "Arched", 'R', kBlack, 12, A::Right);                  // 20
    stFlat = label("stFlat", 962, 206, 50, 18, "Flat", 'L', kBlack, 12, A::Right);                    // 21
    pbRefresh = button("pbRefresh", 725, 581, 69, 20, "Refresh", 13, A::RightBottom);                 // 22
    sbDeckPeakCp = slider(new QSlider(b), "sbDeckPeakCp", 862, 204, 96, 22, 1, 9, 0, 1, 1, A::Right);  // 23
    stDeckPeakCp = label("stDeckPeakCp", 862, 186, 96, 18, "cpDeck", 'C', kBlack, 13, A::Right);     // 24
    stDeckShallow = label("stDeckShallow", 806, 206, 54, 18, "Shallow", 'R', kBlack, 12, A::Right);  // 25
    stDeckFull = label("stDeckFull", 962, 206, 50, 18, "Full", 'L', kBlack, 12, A::Right);           // 26
    // One row lower than the two sliders that share a place, at 246 against 204, so it can be
    // shown together with either.
    sbDeckSeamCp = slider(new QSlider(b), "sbDeckSeamCp", 862, 246, 96, 22, 1, 9, 0, 1, 1, A::Right);  // 27
    stDeckSeamCp = label("stDeckSeamCp", 862, 228, 96, 18, "CPSeam", 'C', kBlack, 13, A::Right);     // 28
    cnHex = swatch("cnHex", 334, 586, A::Bottom);                                                     // 29
    PushButton6 = button("PushButton6", 726, 700, 69, 18, "QuackFile", 11, A::Bottom);                // 30
    puDeckHull = popup(new QComboBox(b), "puDeckHull", 865, 322, 145, 20, A::Right);                 // 31
    puBiUniLat = popup(new QComboBox(b), "puBiUniLat", 865, 352, 145, 20, A::Right);                 // 32
    cnLocation = swatch("cnLocation", 272, 652, A::Bottom);                                           // 33
    efLocation = field(new Ef_PosIntCmMm(b), "efLocation", 292, 648, 46, 22, A::Bottom);              // 34
    laLocation = arrows("laLocation", 341, 647, A::Bottom);                                           // 35
    stLocationImp = label("stLocationImp", 358, 650, 70, 18, "LocationImp", 'L', kGrey, 12, A::Bottom);  // 36
    // Shares its place, 862, 66, with sbFairRadius made further down, and the labels around the
    // two coincide as well. As with the deck sliders, one set has to be hidden while the other is
    // shown.
    sbSideSeamCp = slider(new QSlider(gbSideOptions), "sbSideSeamCp", 862, 66, 96, 22, 1, 9, 0, 1, 1, A::None,
                          gbSideOptions);  // 37
    sbSideWatCp = slider(new QSlider(gbSideOptions), "sbSideWatCp", 862, 108, 96, 22, 1, 9, 0, 1, 1, A::None,
                         gbSideOptions);  // 38
    stSideShallow =
        label("stSideShallow", 806, 68, 54, 18, "Shallow", 'R', kBlack, 12, A::None, gbSideOptions);  // 39
    stSideFull = label("stSideFull", 962, 68, 50, 18, "Full", 'L', kBlack, 12, A::None, gbSideOptions);  // 40
    stSideSeamCp =
        label("stSideSeamCp", 862, 48, 96, 18, "cpSeam", 'C', kBlack, 13, A::None, gbSideOptions);  // 41
    stSideWatCp = label("stSideWatCp", 862, 90, 96, 18, "CPWat", 'C', kBlack, 13, A::None, gbSideOptions);  // 42
    gbSide = group("gbSide", 946, 444, 66, 72, "Side", 13, A::Right);                                      // 43
    cnBowSideXS = swatch("cnBowSideXS", 951, 463, A::None, gbSide);                                        // 44
    cnSternSideXS = swatch("cnSternSideXS", 951, 491, A::None, gbSide);                                    // 45
    stBowSide = label("stBowSide", 969, 462, 38, 18, "Bow", 'L', kBlack, 12, A::None, gbSide);             // 46
    stSternSide = label("stSternSide", 969, 489, 38, 18, "Stern", 'L', kBlack, 12, A::None, gbSide);       // 47
    // The cast is sound because the object is made as a NoChangeSlider in this same statement; the
    // slider helper has merely returned it as a QSlider.
    slLocation = static_cast<NoChangeSlider*>(
        slider(new NoChangeSlider(b), "slLocation", 222, 676, 229, 30, 0, 100, 0, 1, 20, A::Bottom));  // 48

    // ---- _CreateControls1: rows 49 to 100 ----
    efStart = field(new EditField_PosInteger(b), "efStart", 812, 602, 40, 22, A::RightBottom);        // 49
    // This field and the range controls around it are children of the body, although they lie in
    // the area of gbMultiple. That box is made later and then lowered beneath them.
    efStop = field(new EditField_PosInteger(b), "efStop", 880, 602, 40, 22, A::RightBottom);          // 50
    efInterval = field(new EditField_PosInteger(b), "efInterval", 946, 602, 40, 22, A::RightBottom);  // 51
    laStart = arrows("laStart", 854, 601, A::RightBottom);                                            // 52
    cbDeck = check("cbDeck", 814, 536, 60, 18, "Deck", true, 12, A::RightBottom);                     // 53
    cbSide = check("cbSide", 876, 536, 60, 18, "Side", true, 12, A::RightBottom);                     // 54
    cbHull = check("cbHull", 938, 536, 60, 18, "Hull", true, 12, A::RightBottom);                     // 55
    pbDrawRange = button("pbDrawRange", 812, 636, 80, 22, "Draw", 13, A::RightBottom);                // 56
    pbHexagon = button("pbHexagon", 725, 605, 69, 18, "Hex", 11, A::Bottom);                          // 57
    pbBowOnly = button("pbBowOnly", 812, 558, 60, 20, "Bow", 11, A::RightBottom);                     // 58
    pbSternOnly = button("pbSternOnly", 876, 558, 60, 20, "Stern", 11, A::RightBottom);               // 59
    stSpeed = label("stSpeed", 726, 641, 69, 67, "Speed", 'L', kBlack, 9, A::Bottom);                 // 60
    // The label is only 69 wide but 67 high, so longer text has to break into lines to fit.
    stSpeed->setWordWrap(true);
    laStop = arrows("laStop", 922, 601, A::RightBottom);                                              // 61
    laInterval = arrows("laInterval", 988, 601, A::RightBottom);                                      // 62
    // The page step of 20 is wider than the range of 1 to 10, so one page step goes straight to
    // the end: from 3 it would reach 23 and is held at 10.
    sbFairRadius = slider(new QSlider(gbSideOptions), "sbFairRadius", 862, 66, 96, 22, 1, 10, 1, 1, 20, A::None,
                          gbSideOptions);  // 63
    stFairAngular =
        label("stFairAngular", 806, 68, 54, 18, "Angular", 'R', kBlack, 12, A::None, gbSideOptions);  // 64
    stFairSmooth = label("stFairSmooth", 962, 68, 50, 18, "Smooth", 'L', kBlack, 12, A::None, gbSideOptions);  // 65
    stFairRadius = label("stFairRadius", 862, 48, 96, 18, "Fair", 'C', kBlack, 13, A::None, gbSideOptions);    // 66
    cbShowLocation =
        check("cbShowLocation", 222, 606, 220, 20, "Show Location Cross-Section", true, 13, A::Bottom);  // 67
    stStart = label("stStart", 808, 582, 48, 18, "Start", 'C', kBlack, 13, A::RightBottom);             // 68
    stEnd = label("stEnd", 876, 582, 48, 18, "End", 'C', kBlack, 13, A::RightBottom);                   // 69
    stInterval = label("stInterval", 940, 582, 66, 18, "Interval", 'C', kBlack, 13, A::RightBottom);    // 70
    // Has the same left edge and width as cnMainXS, 2 and 788, so the two pictures line up. Both
    // are anchored at left and right; a change to one canvas's width or anchor belongs in the
    // other too.
    cnLocateXS = place(new IsotropicCanvas(b), "cnLocateXS", 2, 448, 788, 127, A::LeftRightBottom);    // 71
    ArbBirdLoc = place(new QRadioButton(QStringLiteral("Birdview"), b), "ArbBirdLoc", 65, 606, 100, 20,
                       A::Bottom);  // 72
    ArbBirdLoc->setFont(layoutFont(13));
    // Radio buttons with the same parent exclude each other in Qt. This one and ArbSideLoc are
    // both children of the body, so checking one unchecks the other without further code.
    ArbBirdLoc->setChecked(true);
    ArbSideLoc = place(new QRadioButton(QStringLiteral("Sideview"), b), "ArbSideLoc", 65, 632, 100, 20,
                       A::Bottom);  // 73
    ArbSideLoc->setFont(layoutFont(13));
    // The swatches for the strip stand in steps of 19, which is their width of 15 and a gap of 4:
    // 46 and 27 beside the Birdview button, and 46, 27 and 8 beside Sideview.
    cnBirdSeam = swatch("cnBirdSeam", 46, 609, A::Bottom);    // 74
    cnBirdWater = swatch("cnBirdWater", 27, 609, A::Bottom);  // 75
    cnSideSeam = swatch("cnSideSeam", 27, 635, A::Bottom);    // 76
    cnRocker = swatch("cnRocker", 8, 635, A::Bottom);         // 77
    cnSideDeck = swatch("cnSideDeck", 46, 635, A::Bottom);    // 78
    pbEntire = button("pbEntire", 940, 558, 64, 20, "Entire", 11, A::RightBottom);  // 79
    // The readout block: caption, metric value, imperial echo; seven rows.
    constexpr int kRow0 = 580, kRowStep = 19, kCap = 462, kCapW = 108, kVal = 574, kValW = 62, kImp = 638, kImpW = 80;
    // Gives the top of a readout row from its index: row(0) is 580, row(3) is 580 + 3 * 19 = 637,
    // and row(6) is 694, whose 18 high labels end at 712, inside the design height of 722. Across,
    // captions end at 570, values run from 574 to 636 and imperial echoes from 638 to 718.
    auto row = [&](int i) { return kRow0 + i * kRowStep; };
    // The labels are made in the layout's order, not from top to bottom: the first one made
    // belongs to row 3. The index, not the position in this list, decides where a label stands,
    // and its caption, value and echo must use the same one.
    stWatWth = label("stWatWth", kCap, row(3), kCapW, 18, "Waterline Width", 'R', kBlack, 12, A::Bottom);  // 80
    stUnderwaterArea =
        label("stUnderwaterArea", kCap, row(5), kCapW, 18, "Underwater Area", 'R', kBlack, 12, A::Bottom);  // 81
    stDeckHt = label("stDeckHt", kCap, row(0), kCapW, 18, "Deck Height", 'R', kBlack, 12, A::Bottom);      // 82
    stSeamHt = label("stSeamHt", kCap, row(1), kCapW, 18, "Seam Height", 'R', kBlack, 12, A::Bottom);      // 83
    stSeamWth = label("stSeamWth", kCap, row(2), kCapW, 18, "Seam Width", 'R', kBlack, 12, A::Bottom);     // 84
    stDraft = label("stDraft", kCap, row(4), kCapW, 18, "Draft", 'R', kBlack, 12, A::Bottom);              // 85
    // A trailing underscore marks the value label of a row, and the name without it is the
    // caption. The text given here stands until other code replaces it.
    stDraft_ = label("stDraft_", kVal, row(4), kValW, 18, "Draft", 'L', kRed, 13, A::Bottom);              // 86
    stSeamHt_ = label("stSeamHt_", kVal, row(1), kValW, 18, "SeamHt", 'L', kRed, 13, A::Bottom);           // 87
    stSeamWth_ = label("stSeamWth_", kVal, row(2), kValW, 18, "SeamWth", 'L', kRed, 13, A::Bottom);        // 88
    stWatWth_ = label("stWatWth_", kVal, row(3), kValW, 18, "WaterlineWth", 'L', kRed, 13, A::Bottom);     // 89
    stDeckHt_ = label("stDeckHt_", kVal, row(0), kValW, 18, "DeckHt", 'L', kRed, 13, A::Bottom);           // 90
    stDeckHtImp = label("stDeckHtImp", kImp, row(0), kImpW, 18, "DeckHtImp", 'L', kGrey, 12, A::Bottom);   // 91
    stSeamHtImp = label("stSeamHtImp", kImp, row(1), kImpW, 18, "SeamHtImp", 'L', kGrey, 12, A::Bottom);   // 92
    stSeamWthImp = label("stSeamWthImp", kImp, row(2), kImpW, 18, "SeamWthImp", 'L', kGrey, 12, A::Bottom);  // 93
    stWatWthImp = label("stWatWthImp", kImp, row(3), kImpW, 18, "WatWthImp", 'L', kGrey, 12, A::Bottom);     // 94
    stDraftImp = label("stDraftImp", kImp, row(4), kImpW, 18, "DraftImp", 'L', kGrey, 12, A::Bottom);        // 95
    stUnderwaterArea_ =
        label("stUnderwaterArea_", kVal, row(5), kValW, 18, "UnderwaterArea", 'L', kRed, 13, A::Bottom);  // 96
    stUnderwaterAreaImp =
        label("stUnderwaterAreaImp", kImp, row(5), kImpW, 18, "UW_AreaImp", 'L', kGrey, 12, A::Bottom);  // 97
    stWetSur = label("stWetSur", kCap, row(6), kCapW, 18, "Wetted Surface", 'R', kBlack, 12, A::Bottom);  // 98
    stWetSur_ = label("stWetSur_", kVal, row(6), kValW, 18, "WetSur", 'L', kRed, 13, A::Bottom);          // 99
    stWetSurImp = label("stWetSurImp", kImp, row(6), kImpW, 18, "WetSurImp", 'L', kGrey, 12, A::Bottom);  // 100

    // ---- _CreateControls2: rows 101 to 120 ----
    cnAreaTooBig = swatch("cnAreaTooBig", 8, 581, A::Bottom);  // 101
    // Starts at 27, right of the swatch at 8, which ends at 23, so the two read as one legend
    // entry.
    stAreaTooBig =
        label("stAreaTooBig", 27, 579, 170, 20, "Underwater Area Too Big", 'L', kBlack, 13, A::Bottom);  // 102
    // The window is the timer's parent, so Qt deletes the timer with it. A timer is no widget and
    // has no position, so it skips place and is entered with List directly.
    tiLocatorGraphic = new platform::qt::OneShotTimer(this, 1000, QStringLiteral("tiLocatorGraphic"));  // 103
    List(tiLocatorGraphic);
    // The start value 0 lies below the range of 1 to 20, so the slider begins at 1. The cast is
    // needed for the same reason as for slLocation.
    slArchFairCircle = static_cast<NoChangeSlider*>(slider(new NoChangeSlider(b), "slArchFairCircle", 862, 288, 96,
                                                           22, 1, 20, 0, 1, 20, A::Right));  // 104
    stArchFairCircle =
        label("stArchFairCircle", 862, 270, 96, 18, "ArchFairCircle", 'C', kBlack, 13, A::Right);  // 105
    stArchSharp = label("stArchSharp", 806, 290, 54, 18, "Sharp", 'R', kBlack, 12, A::Right);     // 106
    stArchRound = label("stArchRound", 962, 290, 50, 18, "Round", 'L', kBlack, 12, A::Right);     // 107
    stArchRound->setWordWrap(true);
    // Frames 804 to 1016 across and 141 to 318 down, which takes in puDeck and the deck sliders
    // made earlier. Unlike gbSideOptions, which is made first and owns its contents, this box is
    // just a frame behind children of the body. Hiding it leaves those controls visible.
    gbDeckOptions = group("gbDeckOptions", 804, 141, 212, 177, "Deck", 12, A::Right);  // 108
    // Made late but a child of gbSideOptions, so it moves and hides with that box, unlike puDeck.
    puSide = popup(new NoChangePopUp(gbSideOptions), "puSide", 814, 22, 192, 22, A::None, gbSideOptions);  // 109
    stBow = label("stBow", 4, 426, 40, 20, "Bow", 'L', kBlack, 13, A::Bottom);                   // 110
    stStern = label("stStern", 748, 426, 40, 20, "Stern", 'R', kBlack, 13, A::RightBottom);      // 111
    cbSeam = check("cbSeam", 240, 583, 60, 20, "Seam", false, 13, A::Bottom);                    // 112
    cbHex = check("cbHex", 352, 583, 60, 20, "Hex", false, 13, A::Bottom);                       // 113
    cnSeam = swatch("cnSeam", 222, 586, A::Bottom);                                              // 114
    pbClearDraw = button("pbClearDraw", 900, 636, 104, 22, "Clear/Draw", 13, A::RightBottom);    // 115
    // Another frame around children of the body: it spans 804 to 1016 and 518 to 691, around the
    // part buttons, the start, end and interval fields and the draw buttons. Rectangle1, made
    // below, is its one real child.
    gbMultiple = group("gbMultiple", 804, 518, 212, 173, "Multiple Sections", 12, A::RightBottom);  // 116
    puTransparent = popup(new NoChangePopUp(b), "puTransparent", 865, 382, 145, 20, A::Right);      // 117
    seMenu = place(new QFrame(b), "seMenu", -1, 0, 1017, 1, A::Right);                             // 118
    seMenu->setFrameShape(QFrame::HLine);
    Rectangle1 = place(new QFrame(gbMultiple), "Rectangle1", 812, 664, 12, 12, A::None, gbMultiple);  // 119
    Rectangle1->setStyleSheet(QStringLiteral("background-color: #FF007F; border: 1px solid black;"));
    // The constructor hands this timer to SetResizeTimer, and ConnectHandlers binds its Action to
    // tiRefresh_Action.
    tiRefresh = new platform::qt::OneShotTimer(this, 500, QStringLiteral("tiRefresh"));  // 120
    List(tiRefresh);

    // Hidden when made: the per-part colour legend, the file button, the speed
    // label and the rectangle.
    hide({gbHull, stBowHull, stSternHull, cnSternDeckXS, cnSternHullXS, gbDeck, stBowDeck, stSternDeck, cnBowDeckXS,
          cnBowHullXS, PushButton6, gbSide, cnBowSideXS, cnSternSideXS, stBowSide, stSternSide, stSpeed,
          Rectangle1});

    // The group boxes made after their contents would lie over them: they go
    // beneath and take none of their clicks.
    for (QGroupBox* frame : {gbDeckOptions, gbMultiple}) {
        // Reordering works among widgets with the same parent, which is why the framed controls
        // have to be children of the body like the box itself.
        frame->lower();
        // The attribute covers a box's children too. A control that must take clicks inside these
        // two frames therefore has to be a child of the body, as cbDeck and pbDrawRange are.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The two canvases draw with one scale on both axes; they take no focus.
    for (QWidget* canvas : {static_cast<QWidget*>(cnMainXS), static_cast<QWidget*>(cnLocateXS)})
        canvas->setFocusPolicy(Qt::NoFocus);

    // The help texts.
    sbPeak->setToolTip(QStringLiteral("The arched deck has two sides that meet at a peak in the midline. This slider "
                                      "determines how flat the two sides of the deck are."));
    stPeak->setToolTip(QStringLiteral("Parameter that determines how smooth the deck curve is (values 1 to 10)"));
    pbRefresh->setToolTip(QStringLiteral(
        "Shift-click to completely erase the picture. Click to erase all but the single cross-section of the kayak"));
    // The 1 to 10 in this text is the range given to sbFairRadius above, so the two have to change
    // together.
    stFairRadius->setToolTip(
        QStringLiteral("Parameter that determines how smooth the deck curve is (values 1 to 10)"));
    cnBirdSeam->setToolTip(QStringLiteral(
        "Click to display the birdview of the seamline. Shift-Click to change the color of the line."));
    cnBirdWater->setToolTip(QStringLiteral(
        "Click to display the birdview of the waterline. Shift-Click to change the color of the line."));
    slArchFairCircle->setToolTip(QStringLiteral("Determines how rounded or sharp the arched deck is at the edges "
                                                "(the peak of the deck and the junction with the deck)"));
    stWetSur->setToolTip(QStringLiteral("Length of the wetted surface of this particular section"));
}

// Works on the pointers BuildControls has filled, so it must come after it; coming second also
// keeps the start values set there from running the handlers bound here. Each binding names its
// handler twice, as text and as a member pointer. The compiler does not check that the two agree,
// so renaming a handler means changing both.
void winCrossX::ConnectHandlers() {
    // Each control's events to the window's handler of the same name, guarded so
    // that no exception reaches Qt's event loop.
    auto guard = [this](const char* name, void (winCrossX::*handler)()) { return Guard(name, handler); };
    // The bound handlers take no arguments, so what a Qt signal carries, such as the new state or
    // value, is dropped. A handler has to read it from the control.
    auto clicked = [&](QPushButton* b, const char* name, void (winCrossX::*handler)()) {
        connect(b, &QPushButton::clicked, this, guard(name, handler));
    };
    // Toggled: by the person and by code alike, never for an unchanged value.
    auto toggled = [&](QAbstractButton* b, const char* name, void (winCrossX::*handler)()) {
        connect(b, &QAbstractButton::toggled, this, guard(name, handler));
    };
    // Qt raises this signal when code sets a new value as well as when the person moves the
    // slider, and with tracking on it comes throughout a drag. Setting one of these sliders from
    // code therefore runs its handler, unless the value is unchanged or the caller blocks the
    // signal.
    auto valueChanged = [&](QSlider* s, const char* name, void (winCrossX::*handler)()) {
        connect(s, &QSlider::valueChanged, this, guard(name, handler));
    };
    // Binds both signals of a stepper as a pair. The first gives the window a chance to act before
    // the value steps; the constraints window uses it to commit a field being typed in.
    auto arrowsTo = [&](ArrowLimited* a, const char* pre, void (winCrossX::*preHandler)(), const char* post,
                        void (winCrossX::*postHandler)()) {
        connect(a, &ArrowLimited::preClick, this, guard(pre, preHandler));
        connect(a, &ArrowLimited::click, this, guard(post, postHandler));
    };

    // The NoChangePopUp boxes are bound by their own signal, not by Qt's currentIndexChanged,
    // which serves the two plain combo boxes below.
    connect(puDeck, &NoChangePopUp::TellWindowChange, this,
            guard("puDeck_TellWindowChange", &winCrossX::puDeck_TellWindowChange));
    connect(puSide, &NoChangePopUp::TellWindowChange, this,
            guard("puSide_TellWindowChange", &winCrossX::puSide_TellWindowChange));
    connect(puTransparent, &NoChangePopUp::TellWindowChange, this,
            guard("puTransparent_TellWindowChange", &winCrossX::puTransparent_TellWindowChange));
    // A NoChangeSlider has a respondToChange switch, which the constraints window turns off while
    // it sets its slider. Hence the two sliders of this class are bound by their own signal and
    // not through valueChanged.
    connect(slArchFairCircle, &NoChangeSlider::TellWindowValueChanged, this,
            guard("slArchFairCircle_TellWindowValueChanged", &winCrossX::slArchFairCircle_TellWindowValueChanged));
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this,
            guard("slLocation_TellWindowValueChanged", &winCrossX::slLocation_TellWindowValueChanged));
    valueChanged(sbPeak, "sbPeak_ValueChanged", &winCrossX::sbPeak_ValueChanged);
    valueChanged(sbDeckPeakCp, "sbDeckPeakCp_ValueChanged", &winCrossX::sbDeckPeakCp_ValueChanged);
    valueChanged(sbDeckSeamCp, "sbDeckSeamCp_ValueChanged", &winCrossX::sbDeckSeamCp_ValueChanged);
    valueChanged(sbFairRadius, "sbFairRadius_ValueChanged", &winCrossX::sbFairRadius_ValueChanged);
    valueChanged(sbSideSeamCp, "sbSideSeamCp_ValueChanged", &winCrossX::sbSideSeamCp_ValueChanged);
    valueChanged(sbSideWatCp, "sbSideWatCp_ValueChanged", &winCrossX::sbSideWatCp_ValueChanged);
    // This signal also comes when code changes the choice, and even when the first entry is added
    // to an empty box, since the index then goes from -1 to 0. Code that fills the box after this
    // point will run the handler.
    connect(puDeckHull, &QComboBox::currentIndexChanged, this,
            guard("puDeckHull_Change", &winCrossX::puDeckHull_Change));
    connect(puBiUniLat, &QComboBox::currentIndexChanged, this,
            guard("puBiUniLat_Change", &winCrossX::puBiUniLat_Change));

    clicked(pbRefresh, "pbRefresh_Action", &winCrossX::pbRefresh_Action);
    clicked(PushButton6, "PushButton6_Action", &winCrossX::PushButton6_Action);
    clicked(pbDrawRange, "pbDrawRange_Action", &winCrossX::pbDrawRange_Action);
    clicked(pbClearDraw, "pbClearDraw_Action", &winCrossX::pbClearDraw_Action);
    clicked(pbHexagon, "pbHexagon_Action", &winCrossX::pbHexagon_Action);
    clicked(pbBowOnly, "pbBowOnly_Action", &winCrossX::pbBowOnly_Action);
    clicked(pbSternOnly, "pbSternOnly_Action", &winCrossX::pbSternOnly_Action);
    clicked(pbEntire, "pbEntire_Action", &winCrossX::pbEntire_Action);
    toggled(cbWater, "cbWater_Action", &winCrossX::cbWater_Action);
    toggled(cbSameColor, "cbSameColor_Action", &winCrossX::cbSameColor_Action);
    toggled(cbShowLocation, "cbShowLocation_Action", &winCrossX::cbShowLocation_Action);
    toggled(cbDeck, "cbDeck_Action", &winCrossX::cbDeck_Action);
    toggled(cbSide, "cbSide_Action", &winCrossX::cbSide_Action);
    toggled(cbHull, "cbHull_Action", &winCrossX::cbHull_Action);
    toggled(cbSeam, "cbSeam_Action", &winCrossX::cbSeam_Action);
    toggled(cbHex, "cbHex_Action", &winCrossX::cbHex_Action);
    // The two radio buttons exclude each other, so one change of view toggles both: one turns off,
    // the other on. Both handlers then run, and each has to look at which button is checked if it
    // matters.
    toggled(ArbBirdLoc, "ArbBirdLoc_Action", &winCrossX::ArbBirdLoc_Action);
    toggled(ArbSideLoc, "ArbSideLoc_Action", &winCrossX::ArbSideLoc_Action);

    connect(efLocation, &Ef_PosIntCmMm::TellWindowLostFocus, this,
            guard("efLocation_TellWindowLostFocus", &winCrossX::efLocation_TellWindowLostFocus));
    connect(efStart, &EditField_PosInteger::TellWindowLostFocus, this,
            guard("efStart_TellWindowLostFocus", &winCrossX::efStart_TellWindowLostFocus));
    connect(efStop, &EditField_PosInteger::TellWindowLostFocus, this,
            guard("efStop_TellWindowLostFocus", &winCrossX::efStop_TellWindowLostFocus));
    connect(efInterval, &EditField_PosInteger::TellWindowLostFocus, this,
            guard("efInterval_TellWindowLostFocus", &winCrossX::efInterval_TellWindowLostFocus));
    // The text and the handler for each step must be given in the order preClick, click. Both
    // handlers have the same type, so the compiler would accept them swapped.
    arrowsTo(laLocation, "laLocation_preClick", &winCrossX::laLocation_preClick, "laLocation_click",
             &winCrossX::laLocation_click);
    arrowsTo(laStart, "laStart_preClick", &winCrossX::laStart_preClick, "laStart_click", &winCrossX::laStart_click);
    arrowsTo(laStop, "laStop_preClick", &winCrossX::laStop_preClick, "laStop_click", &winCrossX::laStop_click);
    arrowsTo(laInterval, "laInterval_preClick", &winCrossX::laInterval_preClick, "laInterval_click",
             &winCrossX::laInterval_click);

    connect(tiRefresh, &platform::qt::OneShotTimer::Action, this,
            guard("tiRefresh_Action", &winCrossX::tiRefresh_Action));
    connect(tiLocatorGraphic, &platform::qt::OneShotTimer::Action, this,
            guard("tiLocatorGraphic_Action", &winCrossX::tiLocatorGraphic_Action));

    // Painting and mouse presses reach the canvas through handlers set on it, not through signals.
    // The graphics object passed in is left unused, since cnMainXS_Paint takes no argument.
    cnMainXS->SetPaintHandler([this](platform::Graphics&) {
        platform::qt::GuardedCall(this, "cnMainXS_Paint", [this] { cnMainXS_Paint(); });
    });
    cnMainXS->SetMouseDownHandler([this](int32_t x, int32_t y) {
        // The inner function captures x and y by reference. That holds because GuardedAnswer has
        // to return the handler's answer, so the call is over before the two go out of scope.
        // Since the handler must answer a bool, a value of false is supplied along with it.
        return platform::qt::GuardedAnswer(this, "cnMainXS_MouseDown", false, [&] { return cnMainXS_MouseDown(x, y); });
    });
    connect(cnMainXS, &IsotropicCanvas::TellWindowOpen, this,
            guard("cnMainXS_TellWindowOpen", &winCrossX::cnMainXS_TellWindowOpen));
    // This canvas gets a mouse handler and an opening handler but no paint handler here, unlike
    // cnMainXS.
    cnLocateXS->SetMouseDownHandler([this](int32_t x, int32_t y) {
        return platform::qt::GuardedAnswer(this, "cnLocateXS_MouseDown", false,
                                           [&] { return cnLocateXS_MouseDown(x, y); });
    });
    connect(cnLocateXS, &IsotropicCanvas::TellWindowOpen, this,
            guard("cnLocateXS_TellWindowOpen", &winCrossX::cnLocateXS_TellWindowOpen));

    // Swatch handlers answer a bool, while guard accepts handlers that return nothing, so they go
    // through OnSwatchDown instead. The list below covers all the swatches BuildControls makes,
    // and a new swatch needs its own line here to respond to a press.
    auto swatchDown = [this](squColor* s, const char* name, bool (winCrossX::*handler)()) { OnSwatchDown(s, name, handler); };
    swatchDown(cnWater, "cnWater_MouseDown", &winCrossX::cnWater_MouseDown);
    swatchDown(cnHullXS, "cnHullXS_MouseDown", &winCrossX::cnHullXS_MouseDown);
    // This swatch and the others for the bow and stern parts start hidden. They are bound all the
    // same, so showing them later is enough to make them respond.
    swatchDown(cnSternDeckXS, "cnSternDeckXS_MouseDown", &winCrossX::cnSternDeckXS_MouseDown);
    swatchDown(cnSternHullXS, "cnSternHullXS_MouseDown", &winCrossX::cnSternHullXS_MouseDown);
    swatchDown(cnBowDeckXS, "cnBowDeckXS_MouseDown", &winCrossX::cnBowDeckXS_MouseDown);
    swatchDown(cnBowHullXS, "cnBowHullXS_MouseDown", &winCrossX::cnBowHullXS_MouseDown);
    swatchDown(cnHex, "cnHex_MouseDown", &winCrossX::cnHex_MouseDown);
    swatchDown(cnLocation, "cnLocation_MouseDown", &winCrossX::cnLocation_MouseDown);
    swatchDown(cnBowSideXS, "cnBowSideXS_MouseDown", &winCrossX::cnBowSideXS_MouseDown);
    swatchDown(cnSternSideXS, "cnSternSideXS_MouseDown", &winCrossX::cnSternSideXS_MouseDown);
    // The help texts promise one action for a click and another for a Shift-click, but the handler
    // is passed no key state. It has to find out for itself whether Shift is down.
    swatchDown(cnBirdSeam, "cnBirdSeam_MouseDown", &winCrossX::cnBirdSeam_MouseDown);
    swatchDown(cnBirdWater, "cnBirdWater_MouseDown", &winCrossX::cnBirdWater_MouseDown);
    swatchDown(cnSideSeam, "cnSideSeam_MouseDown", &winCrossX::cnSideSeam_MouseDown);
    swatchDown(cnRocker, "cnRocker_MouseDown", &winCrossX::cnRocker_MouseDown);
    swatchDown(cnSideDeck, "cnSideDeck_MouseDown", &winCrossX::cnSideDeck_MouseDown);
    swatchDown(cnAreaTooBig, "cnAreaTooBig_MouseDown", &winCrossX::cnAreaTooBig_MouseDown);
    swatchDown(cnSeam, "cnSeam_MouseDown", &winCrossX::cnSeam_MouseDown);
}

