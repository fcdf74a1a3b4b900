// The form of the 3D view window: every control at its place in the window's
// design size (1020 x 722), named as the layout names it, with Tab going
// through them in the layout's order, and how the controls follow a resized
// window.
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

#include "controls/ArrowLimited.h"
#include "controls/ClickLabel.h"
#include "controls/EditField_PosInteger.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangePopUp.h"
#include "controls/squColor.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "visual/PolarKayak.h"
#include "windows/threed/TabPagePlacer.h"
#include "windows/threed/ThreeAxis.h"
#include "windows/threed/win3D.h"

namespace {
constexpr int L = Anchoring::Left, T = Anchoring::Top, R = Anchoring::Right, B = Anchoring::Bottom;
// The window place of tpEdgeFill's top left corner, the same 802, 4 it is given in BuildControls.
// The placers subtract it from every page control's place, so the two have to be changed together.
constexpr QPoint kPanelLeftTop{802, 4};
}  // namespace

// MakeWindow runs here because virtual calls made from the base class constructor would not reach
// this class's overrides. The timer is created in BuildControls, so it can be started only
// afterwards.
win3D::win3D(const DesignInputs& given) : DesignWindow(given, "win3D", QStringLiteral("3D")) {
    MakeWindow();
    tiWaitUntilWindow->Start();
}

// Defined here, where PolarKayak is a complete type: the header only declares it, and the
// unique_ptr polarKest needs the full class to delete it.
win3D::~win3D() = default;

// Names a control and gives it its place, by one of two ways. Without a parent the window's own
// Place does it, with the locks. With a parent the control belongs to a tab page: the locks are
// ignored and a placer keeps it in position. Any parent other than fillPage_ goes to the edge
// placer, so fillPage_ and both placers must be set before the first page control is placed.
template <class W>
W* win3D::place(W* widget, const char* name, int left, int top, int width, int height, int locks, QWidget* parent) {
    if (!parent) return Place(widget, name, left, top, width, height, locks);
    // A tab page's control: laid out in window coordinates, kept in its place on
    // the page, which is laid out only when its tab first shows.
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(LayoutFont(12));
    (parent == fillPage_ ? fillPlacer_ : edgePlacer_)->Add(widget, QRect(left, top, width, height));
    return widget;
}

// Places a label and fits its font to the width. The text must already be set, since it is
// measured here. The size drops one point at a time while the text is too wide, but not below 9:
// from 13 it tries 12, 11, 10 and then settles for 9 unmeasured. The colour 0, 0, 0 means no
// colour of its own, so no style sheet is set. An align letter other than R or C gives left.
QLabel* win3D::label(QLabel* st, const char* name, int left, int top, int width, int height, char align, int points,
                     int locks, QWidget* parent, int r, int g, int b) {
    place(st, name, left, top, width, height, locks, parent);
    QFont font = LayoutFont(points);
    for (int size = points; size > 9 && QFontMetrics(font).horizontalAdvance(st->text()) > width; --size)
        font = LayoutFont(size - 1);
    st->setFont(font);
    const Qt::Alignment horizontal = align == 'R' ? Qt::AlignRight : align == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
    st->setAlignment(horizontal | Qt::AlignVCenter);
    if (r || g || b) st->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b));
    return st;
}

// Creates the controls and the timers, with all places in window coordinates, also for those on
// the tab pages. The lambdas only shorten the repeated calls; their controls are children of the
// body unless a parent is given.
void win3D::BuildControls() {
    QWidget* body = Body();
    auto swatch = [&](const char* name, int left, int top, QWidget* parent = nullptr) {
        auto* s = place(new squColor(parent ? parent : body), name, left, top, 15, 15, R, parent);
        s->setFocusPolicy(Qt::NoFocus);
        return s;
    };
    auto check = [&](const char* name, int left, int top, int width, int height, const char* text, int points,
                     bool checked, QWidget* parent = nullptr) {
        auto* cb = place(new QCheckBox(QString::fromUtf8(text), parent ? parent : body), name, left, top, width, height,
                         R, parent);
        // Has to follow place, which sets a font of its own on page controls and would undo this
        // one.
        cb->setFont(LayoutFont(points));
        cb->setChecked(checked);
        return cb;
    };

    seMenu = place(new QFrame(body), "seMenu", -1, 0, 1020, 1, L | R);
    seMenu->setFrameShape(QFrame::HLine);

    cn3D = place(new IsotropicCanvas(body), "cn3D", 1, 1, 797, 717, L | T | R | B);
    cn3D->setFocusPolicy(Qt::NoFocus);
    cnAxis = place(new ThreeAxis(body), "cnAxis", 802, 394, 67, 173, R);

    stDegree = label(new QLabel(QStringLiteral("Degrees"), body), "stDegree", 956, 393, 50, 20, 'L', 12, R, nullptr, 128, 0, 0);
    // A turn of the view: its caption (a click resets the turn), its arrows and its readout.
    auto turn = [&](ClickLabel*& caption, ArrowLimited*& arrows, QLabel*& readout, const char* text,
                    const char* names[3], int left, int width, int top, const char* tip) {
        // label returns the pointer it was handed, so the cast only restores the type the object
        // was created with.
        caption = static_cast<ClickLabel*>(
            label(new ClickLabel(QString::fromUtf8(text), body), names[0], left, top, width, 20, 'R', 13, R));
        arrows = place(new ArrowLimited(body), names[1], 943, top, 13, 23, R);
        arrows->setToolTip(QString::fromUtf8(tip));
        readout = label(new QLabel(QStringLiteral("0"), body), names[2], 965, top + 1, 34, 20, 'L', 13, T | R, nullptr,
                        128, 0, 2);
    };
    const char* longitude[] = {"stLongitude", "laLongitude_X", "stLongitude_"};
    turn(stLongitude, laLongitude_X, stLongitude_, "Right/Left", longitude, 871, 65, 416, "Move bow  to right or left");
    const char* latitude[] = {"stLatitude", "laLatitude_Y", "stLatitude_"};
    turn(stLatitude, laLatitude_Y, stLatitude_, "Up/Down", latitude, 871, 65, 472, "Bow up or down");
    const char* tilt[] = {"stTilt", "laTilt", "stTilt_"};
    turn(stTilt, laTilt, stTilt_, "Heel", tilt, 898, 38, 526, "Lean the kayak over.");

    auto button = [&](const char* name, int left, const char* text) {
        auto* pb = place(new QPushButton(QString::fromUtf8(text), body), name, left, 579, 50, 17, R);
        pb->setFont(LayoutFont(11));
        // In a dialog Qt lets Enter press an auto-default button; with this off, Enter in a range
        // field does not press one of these three.
        pb->setAutoDefault(false);
        return pb;
    };
    pbBowOnly = button("pbBowOnly", 820, "Bow");
    pbSternOnly = button("pbSternOnly", 883, "Stern");
    pbEntire = button("pbEntire", 953, "Entire");
    label(new QLabel(QStringLiteral("Start"), body), "stStart", 807, 601, 49, 20, 'C', 13, R);
    label(new QLabel(QStringLiteral("End"), body), "stEnd", 877, 601, 49, 20, 'C', 13, R);
    label(new QLabel(QStringLiteral("Interval"), body), "stInterval", 950, 601, 49, 20, 'C', 13, R);
    efStart = place(new EditField_PosInteger(body), "efStart", 810, 625, 46, 22, R);
    laStart = place(new ArrowLimited(body), "laStart", 860, 625, 13, 23, R);
    efStop = place(new EditField_PosInteger(body), "efStop", 880, 625, 46, 22, R);
    laStop = place(new ArrowLimited(body), "laStop", 930, 624, 13, 23, R);
    efInterval = place(new EditField_PosInteger(body), "efInterval", 950, 625, 46, 22, R);
    laInterval = place(new ArrowLimited(body), "laInterval", 1000, 624, 13, 23, R);

    cnWater = swatch("cnWater", 807, 318);
    cbWater = check("cbWater", 825, 316, 96, 20, "Water Level", 13, false);
    cnSeam = swatch("cnSeam", 806, 341);
    cbSeamLevel = check("cbSeamLevel", 824, 339, 96, 21, "Seam Level", 13, false);
    cnSeamJunction = swatch("cnSeamJunction", 806, 364);
    cbSeamJunction = check("cbSeamJunction", 824, 362, 75, 21, "Seam", 13, false);
    cbSizeConstant = check("cbSizeConstant", 902, 362, 110, 20, "Size Constant", 13, false);

    tpEdgeFill = place(new QTabWidget(body), "tpEdgeFill", 802, 4, 210, 300, R);
    tpEdgeFill->setFont(LayoutFont(13));
    // The order matters from here on. addTab gives each page its parent inside the tab widget,
    // which the placer's constructor looks up to watch. BuildPanel comes last because place hands
    // each control to edgePlacer_ or fillPlacer_, and tells the pages apart by fillPage_.
    auto* edgePage = new QWidget();
    fillPage_ = new QWidget();
    tpEdgeFill->addTab(edgePage, QStringLiteral("Edge"));
    tpEdgeFill->addTab(fillPage_, QStringLiteral("Fill"));
    edgePlacer_ = new TabPagePlacer(edgePage, tpEdgeFill, kPanelLeftTop);
    fillPlacer_ = new TabPagePlacer(fillPage_, tpEdgeFill, kPanelLeftTop);
    BuildPanel(edge, edgePage, false);
    BuildPanel(fillPanel, fillPage_, true);
    tpEdgeFill->setCurrentIndex(0);

    tiDraw = new platform::qt::OneShotTimer(this, 500, QStringLiteral("tiDraw"));
    tiWaitUntilWindow = new platform::qt::OneShotTimer(this, 100, QStringLiteral("tiWaitUntilWindow"));
    tiTemporaryNote = new platform::qt::OneShotTimer(this, 8000, QStringLiteral("tiTemporaryNote"));
}

void win3D::ControlsBuilt() {
    // The layout's order of the controls, which the building above groups by
    // place instead: Tab follows it. Controls that take no keyboard focus keep
    // their place in the list but stay out of the chain.
    static const char* const kLayoutOrder[] = {
        "tpEdgeFill", "cn3D", "laTilt", "laLongitude_X", "laLatitude_Y", "stTilt_", "stLongitude_", "stLatitude_",
        "cbSizeConstant", "stTilt", "stLongitude", "stLatitude", "efStart", "efStop", "efInterval", "laStart",
        "cbDeck", "cbSide", "cbHull", "pbBowOnly", "pbSternOnly", "laStop", "laInterval", "stStart", "stEnd",
        "stInterval", "pbEntire", "cnPortHull", "stPort", "stStarboard", "stHull", "stSide", "stDeck", "cnPortSide",
        "cnPortDeck", "cnStarHull", "cnStarSide", "cnStarDeck", "cbWater", "cnWater", "cbSeamLevel", "cnSeam",
        "cnMonocolor", "cbFadeFarSide", "cbSeamJunction", "cnSeamJunction", "cbFog", "puColors", "cbSideFade",
        "cbHullFade", "cbDeckFade", "cnGradStart", "cnGradStop", "cbDeckFill", "cbSideFill", "cbHullFill",
        "cnPortHullFill", "stPortFill", "stStarboardFill", "stHullFill", "stSideFill", "stDeckFill",
        "cnPortSideFill", "cnPortDeckFill", "cnStarHullFill", "cnStarSideFill", "cnStarDeckFill", "cnMonocolorFill",
        "cbFadeFarSideFill", "cbFogFill", "puColorsFill", "cbSideFadeFill", "cbHullFadeFill", "cbDeckFadeFill",
        "cnGradStartFill", "cnGradStopFill", "stDegree", "seMenu", "cnAxis",
    };
    QWidget* previous = nullptr;
    // Each control that takes focus is linked to the last one before it that did. cn3D is set to
    // NoFocus, for example, so the next focusable control follows tpEdgeFill directly. The search
    // goes by object name through all levels below the body and so reaches the tab pages too. A
    // name that is not found is passed over silently: a control renamed in the building must be
    // renamed in the list as well, or it drops out of this order.
    for (const char* name : kLayoutOrder) {
        QWidget* control = Body()->findChild<QWidget*>(QString::fromLatin1(name));
        if (!control || control->focusPolicy() == Qt::NoFocus) continue;
        if (previous) setTabOrder(previous, control);
        previous = control;
    }
}

// Builds the same set of controls for either page and stores them in p. The two differ in the name
// suffix, in which swatches show at first and in one tool tip. The locks are 0 throughout, as
// place does not use them on a page.
void win3D::BuildPanel(Panel& p, QWidget* page, bool fill) {
    p.fill = fill;
    const std::string suffix = fill ? "Fill" : "";
    std::vector<std::string> names;  // keeps the names alive while they are set
    // 23 names are made for a panel, so the 32 reserved keep the vector from reallocating. Beyond
    // that, growth would move the strings and could leave a pointer from an earlier n() dangling.
    names.reserve(32);
    // On the fill page "cbDeck" becomes "cbDeckFill" and "cbDeckFade" becomes "cbDeckFadeFill",
    // the spelling ControlsBuilt looks for. Without the suffix both pages would share names and
    // findChild could not tell them apart.
    auto n = [&](const char* base) { return names.emplace_back(std::string(base) + suffix).c_str(); };
    auto swatch = [&](const char* base, int left, int top, bool visible) {
        auto* s = place(new squColor(page), n(base), left, top, 15, 15, 0, page);
        s->setFocusPolicy(Qt::NoFocus);
        s->setVisible(visible);
        return s;
    };
    auto check = [&](const char* base, int left, int top, int width, const char* text, int points, bool checked) {
        auto* cb = place(new QCheckBox(QString::fromUtf8(text), page), n(base), left, top, width, 20, 0, page);
        cb->setFont(LayoutFont(points));
        cb->setChecked(checked);
        return cb;
    };
    // Captions start hidden, like the six part swatches placed below with visible set to false.
    auto caption = [&](QLabel* st, const char* base, int left, int top, int width, int r, int g, int b) {
        label(st, n(base), left, top, width, 20, 'L', 13, 0, page, r, g, b);
        st->setVisible(false);
        return st;
    };
    // The single swatch and the gradient pair are alternatives sharing one spot: at 15 high,
    // cnMonocolor covers 50 to 64 and overlaps both cnGradStart, 40 to 54, and cnGradStop, 63 to
    // 77. The edge page therefore starts with the pair showing and the fill page with the single
    // one.
    p.cnGradStart = swatch("cnGradStart", 826, 40, !fill);
    p.cnMonocolor = swatch("cnMonocolor", 826, 50, fill);
    p.cnGradStop = swatch("cnGradStop", 826, 63, !fill);
    p.puColors = place(new NoChangePopUp(page), n("puColors"), 849, 48, 141, 20, 0, page);
    p.puColors->setFont(LayoutFont(13));
    p.stStarboard = static_cast<ClickLabel*>(
        caption(new ClickLabel(QStringLiteral("Starboard"), page), "stStarboard", 870, 80, 62, 0, 128, 0));
    p.stPort = static_cast<ClickLabel*>(caption(new ClickLabel(QStringLiteral("Port"), page), "stPort", 939, 80, 26, 128, 0, 2));
    p.stDeck = caption(new QLabel(QStringLiteral("Deck"), page), "stDeck", 854, 105, 32, 0, 0, 0);
    p.stSide = caption(new QLabel(QStringLiteral("Side"), page), "stSide", 854, 125, 32, 0, 0, 0);
    p.stHull = caption(new QLabel(QStringLiteral("Hull"), page), "stHull", 854, 145, 32, 0, 0, 0);
    // The swatches form a grid under the captions: starboard at 897, port at 943, and each row one
    // pixel below the top of its Deck, Side or Hull caption.
    p.cnStarDeck = swatch("cnStarDeck", 897, 106, false);
    p.cnStarSide = swatch("cnStarSide", 897, 126, false);
    p.cnStarHull = swatch("cnStarHull", 897, 146, false);
    p.cnPortDeck = swatch("cnPortDeck", 943, 106, false);
    p.cnPortSide = swatch("cnPortSide", 943, 126, false);
    p.cnPortHull = swatch("cnPortHull", 943, 146, false);
    p.cbFadeFarSide = check("cbFadeFarSide", 808, 177, 103, "Fade Far Half", 13, false);
    if (fill)
        p.cbFadeFarSide->setToolTip(QStringLiteral(
            "If the kayak is turned, there will be a \"far\" side and that can be shown in \"faded\" color."));
    p.cbDeckFade = check("cbDeckFade", 922, 177, 85, "Fade Deck", 13, false);
    p.cbFog = check("cbFog", 808, 203, 43, "Fog", 13, false);
    p.cbSideFade = check("cbSideFade", 922, 203, 85, "Fade Side", 13, false);
    p.cbHullFade = check("cbHullFade", 922, 230, 85, "Fade Hull", 13, false);
    p.cbDeck = check("cbDeck", 823, 275, 50, "Deck", 12, true);
    p.cbSide = check("cbSide", 888, 275, 50, "Side", 12, true);
    p.cbHull = check("cbHull", 948, 275, 50, "Hull", 12, true);
}

