// The slice window: its controls and their places, opening, activation,
// resizing and closing, the timers, and the handlers of sliders, water boxes,
// swatches and scheme menus.
#include "windows/slice/winSlice.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "app/Palette.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangePopUp.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/SingleInstance.h"

// Turns the settings of three stacked views into slab drawings of one design. Making the window
// builds the controls and their connections; Open then resets the schemes, lets the sliders and
// menus respond and starts tiRefresh for the first full drawing. After that, sliders, scheme menus
// and colour swatches start their view's timer, while the water boxes and the Refresh button draw
// at once. Each drawing collects its choices through Settings and uses the frame last fitted to
// its canvas. MakeWindow has to run before SetResizeTimer, since tiRefresh is null until the
// controls exist.
winSlice::winSlice(const DesignInputs& given) : DesignWindow(given, "winSlice", QStringLiteral("Slice")) {
    MakeWindow();
    SetResizeTimer(tiRefresh);
}

// ---- Layout ----

QLabel* winSlice::label(const char* name, int left, int top, int width, int height, const char* text,
                        Qt::Alignment align, int anchors, bool bold) {
    // The body is the Qt parent and so deletes the label with itself; the other widget helpers
    // work the same way.
    auto* st = place(new QLabel(QString::fromUtf8(text), Body()), name, left, top, width, height, anchors);
    st->setFont(ShellWindow::LayoutFont(13, bold));
    st->setAlignment(align | Qt::AlignVCenter);
    return st;
}

// Makes a thickness slider from 1 to 50, so a slab thickness of zero cannot be chosen.
NoChangeSlider* winSlice::slider(const char* name, int left, int top, int width, int height, int value,
                                 int anchors) {
    auto* sl = place(new NoChangeSlider(Body()), name, left, top, width, height, anchors);
    sl->setOrientation(Qt::Horizontal);
    // The range goes in before the value because Qt holds a value within the range in force.
    sl->setRange(1, 50);
    sl->setValue(value);
    sl->setSingleStep(1);
    // A page step is 20 and stops at the ends: from 20 it goes to 40 and then to 50.
    sl->setPageStep(20);
    // With tracking on, the value changes during a drag, so the number beside the slider keeps up
    // with the handle.
    sl->setTracking(true);
    return sl;
}

NoChangePopUp* winSlice::schemeMenu(const char* name, int left, int top, int anchors) {
    auto* pu = place(new NoChangePopUp(Body()), name, left, top, 130, 20, anchors);
    pu->setFont(ShellWindow::LayoutFont(13));
    return pu;
}

// The shown flag sets only the first state; schemeChosen later shows and hides the monochrome and
// gradient swatches.
squColor* winSlice::swatch(const char* name, int left, int top, int anchors, bool shown) {
    auto* sq = place(new squColor(Body()), name, left, top, 15, 15, anchors);
    sq->setVisible(shown);
    return sq;
}

// The window is the timer's parent and deletes it. The name is used for both the timer and the Qt
// object, and the timer is listed in order of making like the widgets.
platform::qt::OneShotTimer* winSlice::timer(const char* name, int periodMs) {
    auto* t = new platform::qt::OneShotTimer(this, periodMs, QString::fromLatin1(name));
    t->setObjectName(QString::fromLatin1(name));
    List(t);
    return t;
}

// Makes all controls with fixed places and first values. The order matters because place() and
// timer() list each control as it is made. Handlers are connected separately, so the values set
// here start no drawing.
void winSlice::BuildControls() {
    QWidget* body = Body();
    const auto left = Qt::AlignLeft;
    const auto right = Qt::AlignRight;
    // The six gradient swatches start hidden and the three monochrome ones visible. schemeChosen
    // changes this only after a menu choice.
    cnGradStopHull = swatch("cnGradStopHull", 13, 455, 0, false);
    cnGradStartHull = swatch("cnGradStartHull", 13, 439, 0, false);
    cnGradStartSag = swatch("cnGradStartSag", 13, 676, kB, false);
    cnGradStopSag = swatch("cnGradStopSag", 13, 692, kB, false);
    cnGradStartDeck = swatch("cnGradStartDeck", 13, 206, 0, false);
    cnGradStopDeck = swatch("cnGradStopDeck", 13, 222, 0, false);
    // The side view is the only canvas tied to all four edges, so it takes up added window height.
    // The controls beneath it are tied to the bottom edge so that they stay below it.
    cnSag = place(new IsotropicCanvas(body), "cnSag", 2, 491, 1010, 180, kL | kT | kR | kB);
    cnDeck = place(new IsotropicCanvas(body), "cnDeck", 2, 20, 1010, 180, kL | kR);
    cnHull = place(new IsotropicCanvas(body), "cnHull", 2, 254, 1010, 180, kL | kR);
    // The starting value is written twice, here as 10 and as text in stDeckSlabThick. The label is
    // otherwise set only when the slider changes, so the two must be altered together; the hull
    // and side pairs both start at 20.
    slSlabDeckThick = slider("slSlabDeckThick", 544, 226, 193, 25, 10, 0);
    slSlabDeckThick->setToolTip(
        QStringLiteral("Draws contour lines at the intervals specified. Looking at the deck from above."));
    // The three view timers start with short, different periods of 10, 200 and 300 ms. Each
    // drawing handler sets its timer to 1000 ms after its first run.
    tiDrawDeck = timer("tiDrawDeck", 10);
    stDeckSlabThick = label("stDeckSlabThick", 624, 201, 22, 20, "10", right, 0);
    stDeckMM = label("stDeckMM", 649, 201, 26, 20, "mm", left, 0);
    slSlabHullThick = slider("slSlabHullThick", 544, 462, 193, 25, 20, kL);
    stHullSlabThick = label("stHullSlabThick", 624, 439, 22, 20, "20", right, 0);
    stHullMM = label("stHullMM", 649, 439, 26, 20, "mm", left, 0);
    tiDrawHull = timer("tiDrawHull", 200);
    // The monochrome swatch sits midway between the gradient pair it takes turns with: 206 and 222
    // give 214 for the deck, 439 and 455 give 447 for the hull, and 676 and 692 give 684 for the
    // side.
    cnMonoDeck = swatch("cnMonoDeck", 13, 214, 0, true);
    cnMonoHull = swatch("cnMonoHull", 13, 447, 0, true);
    cnContourDeck = place(new platform::qt::Canvas(body), "cnContourDeck", 175, 216, 180, 15, kL);
    cnContourHull = place(new platform::qt::Canvas(body), "cnContourHull", 175, 450, 180, 15, kL);
    slSlabSagThick = slider("slSlabSagThick", 544, 699, 193, 30, 20, kB);
    stSagSlabThick = label("stSagSlabThick", 624, 676, 22, 20, "20", right, kB);
    stSagMM = label("stSagMM", 649, 676, 26, 20, "mm", left, kB);
    cnMonoSag = swatch("cnMonoSag", 13, 684, kB, true);
    cnContourSag = place(new platform::qt::Canvas(body), "cnContourSag", 175, 687, 180, 15, kB);
    stLeft = label("stLeft", 6, 0, 36, 20, "Bow", left, 0);
    stRight = label("stRight", 972, -1, 38, 20, "Stern", right, kR);
    tiDrawSag = timer("tiDrawSag", 300);
    cbWater = place(new QCheckBox(QStringLiteral("Water"), body), "cbWater", 776, 455, 80, 20, 0);
    stDeck = label("stDeck", 877, 202, 55, 20, "Deck", left, kR, true);
    stHull = label("stHull", 877, 439, 55, 20, "Hull", left, kR, true);
    stSide = label("stSide", 877, 676, 55, 20, "Side", left, kR | kB, true);
    cnPaleWater = swatch("cnPaleWater", 755, 457, 0, true);
    pbSaveHull = place(new QPushButton(QStringLiteral("Save to Disk"), body), "pbSaveHull", 863, 462, 90, 17, kL);
    pbSaveHull->setFont(ShellWindow::LayoutFont(11));
    pbSaveHull->setVisible(false);
    cbWaterSide = place(new QCheckBox(QStringLiteral("Water"), body), "cbWaterSide", 776, 687, 80, 20, kB);
    cnPaleWaterSide = swatch("cnPaleWaterSide", 755, 689, kB, true);
    seMenu = place(new QFrame(body), "seMenu", -1, 0, 1047, 1, kL | kR);
    seMenu->setFrameShape(QFrame::HLine);
    Rectangle1 = place(new QFrame(body), "Rectangle1", 1005, 665, 10, 10, 0);
    Rectangle1->setStyleSheet(QStringLiteral("background: rgb(255, 0, 127); border: 1px solid black;"));
    Rectangle1->setVisible(false);
    pbRefresh = place(new QPushButton(QStringLiteral("Refresh"), body), "pbRefresh", 936, 677, 69, 20, kR | kB);
    puColorsDeck = schemeMenu("puColorsDeck", 33, 212, 0);
    puColorsHull = schemeMenu("puColorsHull", 33, 446, 0);
    puColorsSag = schemeMenu("puColorsSag", 33, 682, kB);
    tiRefresh = timer("tiRefresh", 500);
    for (QCheckBox* cb : {cbWater, cbWaterSide}) cb->setFont(ShellWindow::LayoutFont(12));

    // The palette colour each swatch stands for.
    cnGradStopHull->SetPaletteColor(&Palette::colorGradStopHull);
    cnGradStartHull->SetPaletteColor(&Palette::colorGradStartHull);
    cnGradStartSag->SetPaletteColor(&Palette::colorGradStartSag);
    cnGradStopSag->SetPaletteColor(&Palette::colorGradStopSag);
    cnGradStartDeck->SetPaletteColor(&Palette::colorGradStartDeck);
    cnGradStopDeck->SetPaletteColor(&Palette::colorGradStopDeck);
    cnMonoDeck->SetPaletteColor(&Palette::colorMonoDeck);
    cnMonoHull->SetPaletteColor(&Palette::colorMonoHull);
    cnMonoSag->SetPaletteColor(&Palette::colorMonoSag);
    cnPaleWater->SetPaletteColor(&Palette::colorPaleWater);
    // Both water swatches are bound to the same palette colour, so they open alike;
    // water_MouseDown keeps them alike afterwards.
    cnPaleWaterSide->SetPaletteColor(&Palette::colorPaleWater);
}

void winSlice::ConnectHandlers() {
    // Each control's events to the window's handler of the same name, guarded so
    // that no exception reaches Qt's event loop.
    auto guard = [this](const char* name, void (winSlice::*handler)()) { return Guard(name, handler); };
    connect(tiRefresh, &platform::qt::OneShotTimer::Action, this, guard("tiRefresh_Action", &winSlice::tiRefresh_Action));
    connect(tiDrawDeck, &platform::qt::OneShotTimer::Action, this,
            guard("tiDrawDeck_Action", &winSlice::tiDrawDeck_Action));
    connect(tiDrawHull, &platform::qt::OneShotTimer::Action, this,
            guard("tiDrawHull_Action", &winSlice::tiDrawHull_Action));
    connect(tiDrawSag, &platform::qt::OneShotTimer::Action, this, guard("tiDrawSag_Action", &winSlice::tiDrawSag_Action));
    connect(slSlabDeckThick, &NoChangeSlider::TellWindowValueChanged, this,
            guard("slSlabDeckThick_TellWindowValueChanged", &winSlice::slSlabDeckThick_TellWindowValueChanged));
    connect(slSlabHullThick, &NoChangeSlider::TellWindowValueChanged, this,
            guard("slSlabHullThick_TellWindowValueChanged", &winSlice::slSlabHullThick_TellWindowValueChanged));
    connect(slSlabSagThick, &NoChangeSlider::TellWindowValueChanged, this,
            guard("slSlabSagThick_TellWindowValueChanged", &winSlice::slSlabSagThick_TellWindowValueChanged));
    // The toggled signal also fires when code changes the box, so setting it from the program
    // redraws the hull as a click does.
    connect(cbWater, &QAbstractButton::toggled, this, guard("cbWater_Action", &winSlice::cbWater_Action));
    connect(cbWaterSide, &QAbstractButton::toggled, this, guard("cbWaterSide_Action", &winSlice::cbWaterSide_Action));
    connect(pbSaveHull, &QPushButton::clicked, this, guard("pbSaveHull_Action", &winSlice::pbSaveHull_Action));
    connect(pbRefresh, &QPushButton::clicked, this, guard("pbRefresh_Action", &winSlice::pbRefresh_Action));
    connect(puColorsDeck, &NoChangePopUp::TellWindowChange, this,
            guard("puColorsDeck_TellWindowChange", &winSlice::puColorsDeck_TellWindowChange));
    connect(puColorsHull, &NoChangePopUp::TellWindowChange, this,
            guard("puColorsHull_TellWindowChange", &winSlice::puColorsHull_TellWindowChange));
    connect(puColorsSag, &NoChangePopUp::TellWindowChange, this,
            guard("puColorsSag_TellWindowChange", &winSlice::puColorsSag_TellWindowChange));
    // When a canvas opens, only its frame is fitted; the slabs are drawn later, first by
    // tiRefresh.
    connect(cnDeck, &IsotropicCanvas::TellWindowOpen, this, guard("cnDeck_TellWindowOpen", &winSlice::RefreshDimensionDeck));
    connect(cnHull, &IsotropicCanvas::TellWindowOpen, this, guard("cnHull_TellWindowOpen", &winSlice::RefreshDimensionHull));
    connect(cnSag, &IsotropicCanvas::TellWindowOpen, this, guard("cnSag_TellWindowOpen", &winSlice::RefreshDimensionSag));

    // Swatches: a plain click does nothing here; Shift-click picks a colour.
    const std::pair<squColor*, platform::qt::OneShotTimer*> redraws[] = {
        {cnGradStopHull, tiDrawHull}, {cnGradStartHull, tiDrawHull}, {cnGradStartSag, tiDrawSag},
        {cnGradStopSag, tiDrawSag},   {cnGradStartDeck, tiDrawDeck}, {cnGradStopDeck, tiDrawDeck},
        {cnMonoDeck, tiDrawDeck},     {cnMonoHull, tiDrawHull},      {cnMonoSag, tiDrawSag}};
    for (auto [sq, t] : redraws) {
        // The pointers are copied into the handler under new captures, since the loop's own names
        // end with each pass and C++17 does not allow a structured binding to be captured
        // directly.
        sq->SetMouseDownHandler([this, sq = sq, t = t](int32_t, int32_t) {
            // The answer is set beforehand, so the handler returns false even if the guarded call
            // ends before assigning it.
            bool answer = false;
            platform::qt::GuardedCall(this, "MouseDown", [&] { answer = swatch_MouseDown(sq, t); });
            return answer;
        });
    }
    cnPaleWater->SetMouseDownHandler([this](int32_t, int32_t) {
        bool answer = false;
        platform::qt::GuardedCall(this, "cnPaleWater_MouseDown",
                                  [&] { answer = water_MouseDown(cnPaleWater, cnPaleWaterSide); });
        return answer;
    });
    // The same handler as for the other water swatch with the two arguments exchanged, so a colour
    // picked on either one is copied to its partner.
    cnPaleWaterSide->SetMouseDownHandler([this](int32_t, int32_t) {
        bool answer = false;
        platform::qt::GuardedCall(this, "cnPaleWaterSide_MouseDown",
                                  [&] { answer = water_MouseDown(cnPaleWaterSide, cnPaleWater); });
        return answer;
    });
}

void winSlice::OpenControls() {
    // In the order the controls were made; the guarded controls stay deaf until
    // the window's opening turns them on.
    for (squColor* sq : {cnGradStopHull, cnGradStartHull, cnGradStartSag, cnGradStopSag, cnGradStartDeck,
                         cnGradStopDeck, cnMonoDeck, cnMonoHull, cnMonoSag, cnPaleWater, cnPaleWaterSide})
        sq->OpenFromPalette();
    for (NoChangeSlider* sl : {slSlabDeckThick, slSlabHullThick, slSlabSagThick}) sl->respondToChange = false;
    for (NoChangePopUp* pu : {puColorsDeck, puColorsHull, puColorsSag}) {
        // The row number is used directly as the scheme number in Settings and schemeChosen, so
        // the order of SchemeNames must agree with the SliceDraw scheme constants.
        for (const std::string& row : SliceDraw::SchemeNames()) pu->addItem(QString::fromStdString(row));
        pu->setCurrentIndex(0);
        pu->respondToChange = false;
    }
    seMenu->setVisible(false);
    pbRefresh->setVisible(false);
}

// Sets the window to its starting state before the first drawing. The frame is opened first, and
// the refresh timer is started last, when the menus and sliders are ready to respond.
void winSlice::Open() {
    // The pointers to members tell the frame which width and height of the window manager belong
    // to this window.
    OpenFrame({&windowManager::SliceWth, &windowManager::SliceHt});
    NewWindowIs(kWindowCode);
    for (NoChangeSlider* sl : {slSlabDeckThick, slSlabHullThick, slSlabSagThick}) sl->respondToChange = true;
    // These must agree with row 0, which OpenControls selected in each menu. schemeChosen compares
    // against them to decide whether an old contour bar has to be blanked.
    whichDeckColor = whichHullColor = whichSagColor = 0;
    setWindowTitle(QString::fromStdString(design().sName + ": Slice"));
    for (NoChangePopUp* pu : {puColorsDeck, puColorsHull, puColorsSag}) pu->respondToChange = true;
    tiRefresh->Start();
}

// Asks for the cross-section results to be brought up to date whenever the window becomes active;
// no drawing timer is started here.
void winSlice::Activate() { design().UM->UpdateIfNecessary(DesignResult::allXS); }


// ---- Drawing ----

SliceDraw::ViewSettings winSlice::Settings(int32_t view) const {
    // Reads the controls afresh at every drawing, so a delayed drawing uses the choices in force
    // when it runs and not those that started its timer.
    SliceDraw::ViewSettings s;
    switch (view) {
        case SliceDraw::kDeckView:
            // The values are matched to ViewSettings by position, so a change in the order of its
            // fields must be followed in all three cases. The deck has no water, hence the empty
            // colour and false.
            s = {slSlabDeckThick->value(), puColorsDeck->currentIndex(), cnMonoDeck->MyColor,
                 cnGradStartDeck->MyColor, cnGradStopDeck->MyColor, {}, false};
            break;
        case SliceDraw::kHullView:
            s = {slSlabHullThick->value(), puColorsHull->currentIndex(), cnMonoHull->MyColor,
                 cnGradStartHull->MyColor, cnGradStopHull->MyColor, cnPaleWater->MyColor, cbWater->isChecked()};
            break;
        // The side view is the default case, so any view number other than deck or hull also reads
        // the side controls.
        default:
            s = {slSlabSagThick->value(), puColorsSag->currentIndex(), cnMonoSag->MyColor, cnGradStartSag->MyColor,
                 cnGradStopSag->MyColor, cnPaleWaterSide->MyColor, cbWaterSide->isChecked()};
            break;
    }
    return s;
}

// Deck and hull are fitted to the same plan frame, while the side view uses the profile frame.
// Fitting draws nothing; it only prepares the canvas for the next drawing.
void winSlice::RefreshDimensionDeck() { SliceDraw::Fit(cnDeck->Core(), SliceDraw::PlanFrame(*design().BV)); }
void winSlice::RefreshDimensionHull() { SliceDraw::Fit(cnHull->Core(), SliceDraw::PlanFrame(*design().BV)); }
void winSlice::RefreshDimensionSag() { SliceDraw::Fit(cnSag->Core(), SliceDraw::ProfileFrame(*design().SV)); }

// Refits all three views before drawing any slabs, because a resized canvas or a changed design
// would otherwise be drawn to the old frame. It serves the opening, the resize timer and the
// Refresh button.
void winSlice::RefreshClick() {
    RefreshDimensionDeck();
    RefreshDimensionHull();
    RefreshDimensionSag();
    DrawDeckSlabs();
    DrawHullSlabs();
    DrawSagittalSlabs();
}

namespace {
using SlabDrawing = SliceDraw::Result (*)(cnIsotropic&, Kayak&, const SliceDraw::ViewSettings&);

// One view's slabs drawn into the canvas's picture at its present size, shown at once.
SliceDraw::Result drawSlabs(IsotropicCanvas* canvas, SlabDrawing draw, Kayak& design,
                           const SliceDraw::ViewSettings& settings) {
    // The picture is obtained before the drawing routine uses the canvas core, and UpdateNow comes
    // last so that the finished slabs are what appears.
    canvas->Graphics();
    const SliceDraw::Result r = draw(canvas->Core(), design, settings);
    canvas->UpdateNow();
    return r;
}
}  // namespace

// Hands back the drawing's result for a direct caller; the timer, water box and refresh handlers
// ignore it. The hull and side versions differ only in canvas, drawing routine and settings.
SliceDraw::Result winSlice::DrawDeckSlabs() {
    SetFocus();
    return drawSlabs(cnDeck, SliceDraw::DrawDeckSlabs, design(), Settings(SliceDraw::kDeckView));
}

SliceDraw::Result winSlice::DrawHullSlabs() {
    SetFocus();
    return drawSlabs(cnHull, SliceDraw::DrawHullSlabs, design(), Settings(SliceDraw::kHullView));
}

SliceDraw::Result winSlice::DrawSagittalSlabs() {
    SetFocus();
    return drawSlabs(cnSag, SliceDraw::DrawSagittalSlabs, design(), Settings(SliceDraw::kSideView));
}

// Draws the bar for the scheme now selected in the view's menu. Any view number other than deck or
// hull means the side.
void winSlice::DrawContourBar(int32_t view) {
    platform::qt::Canvas* bar = view == SliceDraw::kDeckView   ? cnContourDeck
                                : view == SliceDraw::kHullView ? cnContourHull
                                                               : cnContourSag;
    NoChangePopUp* menu = view == SliceDraw::kDeckView   ? puColorsDeck
                          : view == SliceDraw::kHullView ? puColorsHull
                                                         : puColorsSag;
    SliceDraw::DrawContourBar(bar->Graphics(), menu->currentIndex(), *design().PAL);
    bar->UpdateNow();
}

// ---- Handlers ----

void winSlice::tiRefresh_Action() { RefreshClick(); }

void winSlice::tiDrawDeck_Action() {
    DrawDeckSlabs();
    // The short first period applies only once; later starts wait 1000 ms, so several quick
    // changes need not each wait for a full drawing.
    tiDrawDeck->SetPeriod(1000);
}

void winSlice::tiDrawHull_Action() {
    DrawHullSlabs();
    tiDrawHull->SetPeriod(1000);
}

void winSlice::tiDrawSag_Action() {
    DrawSagittalSlabs();
    tiDrawSag->SetPeriod(1000);
}

void winSlice::slSlabDeckThick_TellWindowValueChanged() {
    // The number is updated at once, while the slower slab drawing is left to the timer so that it
    // does not hold up the drag.
    stDeckSlabThick->setText(QString::number(slSlabDeckThick->value()));
    tiDrawDeck->Start();
}

void winSlice::slSlabHullThick_TellWindowValueChanged() {
    stHullSlabThick->setText(QString::number(slSlabHullThick->value()));
    tiDrawHull->Start();
}

void winSlice::slSlabSagThick_TellWindowValueChanged() {
    stSagSlabThick->setText(QString::number(slSlabSagThick->value()));
    tiDrawSag->Start();
}

// A water box draws its view directly. The frame is not refitted, since the water setting does not
// enter into it.
void winSlice::cbWater_Action() { DrawHullSlabs(); }
void winSlice::cbWaterSide_Action() { DrawSagittalSlabs(); }
void winSlice::pbRefresh_Action() { RefreshClick(); }

// Applies a menu choice to one view: its bar, its remembered scheme, its swatches and its drawing.
// Going from contour to gradient, for example, blanks the bar, stores the new scheme, hides the
// monochrome swatch, shows the gradient pair and starts the timer. The memory argument is the
// view's own scheme member, changed through the reference.
void winSlice::schemeChosen(int32_t view, NoChangePopUp* menu, int32_t& memory) {
    const int32_t s = menu->currentIndex();
    // Must run before memory is overwritten, as it needs the old scheme. The menu already holds
    // the new one, so DrawContourBar draws for a scheme other than contour.
    if (s != SliceDraw::kContour && memory == SliceDraw::kContour) DrawContourBar(view);  // blanks it
    memory = s;
    if (s == SliceDraw::kContour) DrawContourBar(view);
    squColor* mono = view == SliceDraw::kDeckView ? cnMonoDeck : view == SliceDraw::kHullView ? cnMonoHull : cnMonoSag;
    squColor* start = view == SliceDraw::kDeckView   ? cnGradStartDeck
                      : view == SliceDraw::kHullView ? cnGradStartHull
                                                     : cnGradStartSag;
    squColor* stop = view == SliceDraw::kDeckView   ? cnGradStopDeck
                     : view == SliceDraw::kHullView ? cnGradStopHull
                                                    : cnGradStopSag;
    // At most one kind of swatch is visible. With the contour scheme both conditions are false and
    // all three are hidden.
    mono->setVisible(s == SliceDraw::kMonochrome);
    start->setVisible(s == SliceDraw::kGradient);
    stop->setVisible(s == SliceDraw::kGradient);
    (view == SliceDraw::kDeckView ? tiDrawDeck : view == SliceDraw::kHullView ? tiDrawHull : tiDrawSag)->Start();
}

// View, menu and memory must belong together; a mixed set would remember one view's scheme under
// another.
void winSlice::puColorsDeck_TellWindowChange() { schemeChosen(SliceDraw::kDeckView, puColorsDeck, whichDeckColor); }
void winSlice::puColorsHull_TellWindowChange() { schemeChosen(SliceDraw::kHullView, puColorsHull, whichHullColor); }
void winSlice::puColorsSag_TellWindowChange() { schemeChosen(SliceDraw::kSideView, puColorsSag, whichSagColor); }

bool winSlice::swatch_MouseDown(squColor* sq, platform::qt::OneShotTimer* redraw) {
    // The timer is started only when PickOnShift reports a pick, so a plain click causes no
    // drawing. The return value is false in either case.
    if (sq->PickOnShift("Pick Color")) redraw->Start();
    return false;
}

bool winSlice::water_MouseDown(squColor* sq, squColor* other) {
    if (sq->PickOnShift("Pick Color")) {
        // The partner's colour is stored before TurnMyColor is called on it. No timer is started
        // here; the views take up the colour when Settings is next read.
        other->MyColor = sq->MyColor;
        other->TurnMyColor();
    }
    return false;
}
