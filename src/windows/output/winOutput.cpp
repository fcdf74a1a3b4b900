// The form of the output window: every control at its place in the window's
// fixed size, made in the layout's order inside its group box and named as the
// layout names it, and the wiring of each event to its handler.
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "controls/ArrowLimited.h"
#include "controls/ArrowLimitedMod.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/output/winOutput.h"

winOutput::winOutput(const DesignInputs& given) : DesignWindow(given, "winOutput", QSize(kDesignWidth, kDesignHeight)) {
    // Fixed size, minimise only: no maximise button and no close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Output"));
    // The window itself can take the focus, by click or Tab, so the focus can leave an edit field
    // without another control receiving it.
    setFocusPolicy(Qt::StrongFocus);
    SetBodySize(1017, 675);

    // Building comes first because the wiring dereferences the control pointers, which are null
    // until then. The checks and values set while building reach no handler of this window, since
    // nothing is connected yet.
    BuildControls();
    ConnectHandlers();
    // The opening steps run last, so they find the controls made and wired. A check box or radio
    // button they switch can therefore run its handler during opening.
    RunOpening([this] {
        OpenControls();
        Open();
    });
}

// TheDXF is freed by its unique_ptr. The control pointers own nothing: Qt deletes a widget
// together with its parent, so they need no delete here.
winOutput::~winOutput() = default;

// Packs the four numbers into a QRect and fixes the arguments that are the same for each label.
// align is 'L', 'C' or 'R' at the calls below, and points is the font size; a left-out parent
// arrives as null, as for stLocXS.
QLabel* winOutput::label(const char* name, int left, int top, int width, int height, const char* text, char align,
                         int points, QWidget* parent) {
    return Label(name, QRect(left, top, width, height), text, align, points, false, None, parent, true);
}

// Coordinates count from the body's corner, also for controls inside a group box: rbTab at 296,
// 381 belongs to gbDelimit at 287, 358, so it sits 9 right of and 23 below that box's corner.
// Creation order is Qt's default tab order and stacks later siblings on top, so moving a line can
// change both.
void winOutput::BuildControls() {
    QWidget* b = Body();
    auto box = [&](const char* name, int l, int t, int w, int h, const char* title, QWidget* parent = nullptr) {
        return place(new QGroupBox(QString::fromUtf8(title), parent ? parent : b), name, l, t, w, h, parent);
    };
    auto swatch = [&](const char* name, int l, int t, QWidget* parent, const char* help = nullptr) {
        auto* s = place(new squColor(parent), name, l, t, 15, 15, parent);
        if (help) s->setToolTip(QString::fromUtf8(help));
        return s;
    };
    auto arrows = [&](const char* name, int l, int t, QWidget* parent) {
        return place(new ArrowLimited(parent), name, l, t, 13, 23, parent);
    };
    // Same size as arrows but of the ArrowLimitedMod kind, used for start, end and interval. That
    // type has to stay derived from ArrowLimited, because ConnectHandlers passes both kinds to one
    // stepper helper.
    auto modArrows = [&](const char* name, int l, int t, QWidget* parent) {
        return place(new ArrowLimitedMod(parent), name, l, t, 13, 23, parent);
    };
    auto field = [&](const char* name, int l, int t, int w, QWidget* parent) {
        return place(new EditField_PosIntegerMemory(parent), name, l, t, w, 22, parent);
    };
    auto radio = [&](const char* name, int l, int t, int w, const char* text, QWidget* parent, int points = 12) {
        auto* r = place(new QRadioButton(QString::fromUtf8(text), parent), name, l, t, w, 20, parent, points);
        // Room for the indicator; a caption that would be cut off is drawn a little smaller.
        QFont font = LayoutFont(points);
        // Tries smaller sizes until the caption plus 22 pixels for the indicator fits w; rbTab
        // with w 80 leaves 58 pixels for its text. From 12 points the sizes 12, 11 and 10 are
        // measured. If 10 is still too wide, the font becomes 9 and the loop ends without
        // measuring again, so 9 is the floor and a very long caption can still be too wide.
        for (int size = points; size > 9 && QFontMetrics(font).horizontalAdvance(r->text()) + 22 > w; --size)
            font = LayoutFont(size - 1);
        r->setFont(font);
        return r;
    };
    auto check = [&](const char* name, int l, int t, int w, const char* text, QWidget* parent, int points = 12) {
        return place(new QCheckBox(QString::fromUtf8(text), parent), name, l, t, w, 20, parent, points);
    };
    auto button = [&](const char* name, int l, int t, int w, int h, const char* text, QWidget* parent,
                      int points = 12) {
        auto* p = place(new QPushButton(QString::fromUtf8(text), parent), name, l, t, w, h, parent, points);
        // In a dialog, Qt lets Enter press an auto-default button even from another control; with
        // this off, Enter in a field does not start a button's action that way.
        p->setAutoDefault(false);
        return p;
    };
    auto timer = [&](int period, const char* name) {
        return new platform::qt::OneShotTimer(this, period, QString::fromLatin1(name));
    };
    auto slider = [&](const char* name, int l, int t, int w, int h, bool live, QWidget* parent) {
        auto* s = place(new NoChangeSlider(parent), name, l, t, w, h, parent);
        s->setOrientation(Qt::Horizontal);
        s->respondToChange = false;
        s->setRange(0, 100);
        s->setValue(0);
        s->setSingleStep(1);
        s->setPageStep(20);
        // With tracking on, the value follows the drag, as for slLocXS; with it off, the value
        // changes when the handle is released, as for slDXF_Accurate.
        s->setTracking(live);
        return s;
    };

    // In the layout's order of creation.
    gbSections = box("gbSections", 5, 4, 618, 234, "Specified Cross-Section(s)");
    QWidget* sec = gbSections;
    efStart = field("efStart", 236, 53, 46, sec);
    efEnd = field("efEnd", 306, 53, 46, sec);
    efInterval = field("efInterval", 385, 53, 30, sec);
    laStart = modArrows("laStart", 286, 53, sec);
    laEnd = modArrows("laEnd", 356, 52, sec);
    laInterval = modArrows("laInterval", 426, 52, sec);
    StaticText1 = label("StaticText1", 233, 29, 49, 20, "Start", 'C', 13, sec);
    StaticText2 = label("StaticText2", 303, 29, 49, 20, "End", 'C', 13, sec);
    StaticText3 = label("StaticText3", 376, 29, 49, 20, "Interval", 'C', 13, sec);
    stNumXS = label("stNumXS", 225, 87, 189, 20, "Number  of Cross-sections", 'R', 12, sec);
    stNumXS_ = label("stNumXS_", 420, 87, 60, 20, "1", 'L', 13, sec);
    cnSection = place(new IsotropicCanvas(sec), "cnSection", 19, 119, 590, 101, sec);
    rbBirdLoc = radio("rbBirdLoc", 85, 54, 74, "Birdview", sec, 13);
    // Qt makes radio buttons with the same parent exclusive, so checking rbSideLoc clears this
    // one. The first choice has to be checked by code, because an exclusive set starts with none
    // checked.
    rbBirdLoc->setChecked(true);
    rbSideLoc = radio("rbSideLoc", 85, 79, 74, "Sideview", sec, 13);
    cnBirdSeam = swatch("cnBirdSeam", 65, 56, sec,
                        "Click to display the birdview of the seamline. Shift-Click to change the color of the line.");
    cnBirdWater =
        swatch("cnBirdWater", 43, 56, sec,
               "Click to display the birdview of the waterline. Shift-Click to change the color of the line.");
    cnSideSeam = swatch("cnSideSeam", 43, 81, sec);
    cnRocker = swatch("cnRocker", 20, 81, sec);
    cnSideDeck = swatch("cnSideDeck", 65, 81, sec);
    pbEntire = button("pbEntire", 465, 53, 50, 17, "Entire", sec, 11);

    gbGridFile = box("gbGridFile", 14, 271, 446, 239, "Grid Text Files");
    QWidget* grid = gbGridFile;
    rbXY_Pair = radio("rbXY_Pair", 71, 381, 80, "XY Pairs", grid);
    // ConnectHandlers wires none of the three file-form buttons, so code that needs the form has
    // to look at which one is checked.
    rbXY_Pair->setChecked(true);
    pbGridFile = button("pbGridFile", 307, 471, 100, 20, "Create File", grid);
    stGridX = label("stGridX", 28, 297, 123, 20, "Grid Size X-interval", 'R', 12, grid);
    stGridX_ = label("stGridX_", 158, 298, 45, 20, "10 mm", 'C', 13, grid);
    stGridX_->setWordWrap(true);
    rbY_XColumn = radio("rbY_XColumn", 71, 413, 111, "Y in X Columns", grid);
    rbXYZ = radio("rbXYZ", 71, 445, 80, "XYZ", grid);
    // A box of its own, nested in the grid box, keeps Tab and Comma a separate exclusive set. As
    // direct children of gbGridFile they would join XY Pairs, Y in X Columns and XYZ, and choosing
    // a delimiter would clear the file form.
    gbDelimit = box("gbDelimit", 287, 358, 100, 84, "Delimiter", grid);
    rbTab = radio("rbTab", 296, 381, 80, "Tab", gbDelimit);
    rbTab->setChecked(true);
    rbComma = radio("rbComma", 296, 413, 80, "Comma", gbDelimit);
    laGridX = arrows("laGridX", 208, 297, grid);
    cbGridSkin = check("cbGridSkin", 290, 291, 80, "Skin", grid, 13);
    cbGridSkin->setToolTip(QStringLiteral(
        "The output files normally provide coordinates that refer to the surface of the boat. If you check this, "
        "the output provides coordinates that are deep to the surface of the boat by the thickness indicated."));
    stGridSkin = label("stGridSkin", 290, 317, 92, 20, "Skin Thickness", 'R', 12, grid);
    laGridSkin = arrows("laGridSkin", 438, 316, grid);
    stGridSkin_ = label("stGridSkin_", 387, 317, 45, 20, "1 mm", 'R', 13, grid);

    gbPrintXS = box("gbPrintXS", 472, 271, 378, 239, "Print Cross Sections");
    QWidget* print = gbPrintXS;
    cbPaperSkin = check("cbPaperSkin", 514, 296, 55, "Skin", print, 13);
    const QString paperSkinHelp = QStringLiteral(
        "Will draw an additional line on the cross-section images positioned the specified number of mm deep to "
        "the surface. This will allow the appropriate space to accommodate the thickness of the strips used to "
        "span the distance between the cross-sections.");
    cbPaperSkin->setToolTip(paperSkinHelp);
    stPaperSkin = label("stPaperSkin", 607, 299, 92, 20, "Skin Thickness", 'R', 12, print);
    laPaperSkin = arrows("laPaperSkin", 755, 296, print);
    stPaperSkin_ = label("stPaperSkin_", 702, 298, 45, 20, "1 mm", 'R', 13, print);
    // This label and the next belong to the grid box although they are created amid the print
    // controls: the creation order follows the layout, while the parent decides the box.
    stGridX_Imp = label("stGridX_Imp", 171, 318, 34, 21, "Imp", 'R', 13, grid);
    stGridSkinImp = label("stGridSkinImp", 400, 336, 34, 20, "Imp", 'R', 13, grid);
    tiImpVisible = timer(4000, "tiImpVisible");
    pbPrintFile = button("pbPrintFile", 627, 477, 75, 20, "Print File", print);
    pbPrintFile->setToolTip(
        QStringLiteral("Creates a file that a dedicated PC program, PrintStrakeon, uses to provide the paper output."));
    stPaperSkinImp = label("stPaperSkinImp", 715, 317, 32, 20, "Imp", 'R', 13, print);
    // The preview, its station label and its slider stand outside the group boxes. The canvas
    // starts at 627, clear of the sections box, which ends at 5 + 618 = 623.
    cnOutXS = place(new IsotropicCanvas(b), "cnOutXS", 627, 4, 222, 205);
    stLocXS = label("stLocXS", 688, 215, 100, 20, "LocXS", 'C', 13);
    slLocXS = slider("slLocXS", 628, 242, 222, 30, true, b);
    tiPositionScrollXS = timer(4000, "tiPositionScrollXS");
    cnSkin = swatch("cnSkin", 487, 298, print);
    tiSkinDraw = timer(5000, "tiSkinDraw");
    tiTurnOnScrollXS = timer(400, "tiTurnOnScrollXS");
    gbScale = box("gbScale", 497, 341, 250, 87, "Scale", print);
    laScale = arrows("laScale", 516, 366, gbScale);
    stScale = label("stScale", 539, 367, 130, 20, "Lifesize", 'L', 13, gbScale);
    pbLifesize = button("pbLifesize", 677, 368, 60, 17, "Lifesize", gbScale, 11);
    stScaleLength = label("stScaleLength", 516, 401, 221, 20, "Length", 'L', 11, gbScale);

    gbProfile = box("gbProfile", 472, 527, 378, 143, "Print Bow/Stern Profile");
    QWidget* prof = gbProfile;
    pbPrintProfile = button("pbPrintProfile", 624, 641, 75, 20, "Print File", prof);
    cbBow = check("cbBow", 482, 577, 54, "Bow", prof);
    cbStern = check("cbStern", 482, 613, 54, "Stern", prof);
    stProfileLength = label("stProfileLength", 548, 579, 83, 20, "Profile Length", 'L', 12, prof);
    laProfileLength = arrows("laProfileLength", 684, 576, prof);
    stProfileLength_ = label("stProfileLength_", 635, 578, 40, 20, "30 cm", 'R', 13, prof);
    stProfileLengthImp = label("stProfileLengthImp", 635, 598, 40, 20, "Imp", 'R', 13, prof);
    cnProfile = swatch("cnProfile", 482, 549, prof);
    tiRedrawSection = timer(750, "tiRedrawSection");
    tiTitleMessage = timer(30000, "tiTitleMessage");
    stBow = label("stBow", 19, 218, 30, 20, "Bow", 'L', 12, sec);
    stStern = label("stStern", 549, 218, 60, 20, "Stern", 'R', 12, sec);

    gbDXF = box("gbDXF", 14, 527, 446, 143, "DXF");
    QWidget* dxf = gbDXF;
    pbDXF_File = button("pbDXF_File", 307, 633, 100, 20, "Create DXF", dxf);
    pbDXF_File->setToolTip(QStringLiteral(
        "DXF files are an exchange format that can move your design to many other CAD programs, DXF was developed "
        "for AutoCAD, but most other CAD programs can read DXF files."));
    slDXF_Accurate = slider("slDXF_Accurate", 92, 549, 260, 29, false, dxf);
    slDXF_Accurate->setToolTip(QStringLiteral(
        "The DXF file can be small or larger depending on how many points on the surface of the kayak are "
        "specified. Smaller files may be easier to import and manipulate in the destination CAD program. Larger "
        "files more closely specify the Strakeon design."));
    stDXF_Small = label("stDXF_Small", 28, 581, 150, 20, "Smaller, Less Detailed", 'L', 12, dxf);
    stDXF_Larger = label("stDXF_Larger", 296, 581, 129, 20, "Larger, More Detailed", 'L', 12, dxf);
    cbBothSide = check("cbBothSide", 117, 625, 100, "Both Sides", dxf);
    prbDXF = place(new QProgressBar(dxf), "prbDXF", 296, 606, 120, 20, dxf);
    prbDXF->setRange(0, 100);
    prbDXF->setValue(0);
    cbToLine = check("cbToLine", 25, 625, 80, "To Line", dxf);

    // Hidden at creation.
    for (QWidget* w : std::initializer_list<QWidget*>{stGridSkin, laGridSkin, stGridSkin_, stPaperSkin, laPaperSkin,
                                                     stPaperSkin_, stGridX_Imp, stGridSkinImp, stPaperSkinImp,
                                                     stProfileLengthImp, prbDXF, cbToLine})
        w->setVisible(false);
    // Disabled at creation; the profile print waits for a ticked end.
    pbLifesize->setEnabled(false);
    // Has to agree with the boxes above: neither cbBow nor cbStern is ticked at creation, and this
    // button follows ProfilePrintAllowed(), which needs at least one of them.
    pbPrintProfile->setEnabled(false);

    for (QPushButton* p : {pbEntire, pbLifesize}) p->setFocusPolicy(Qt::TabFocus);
    // The canvases sit above the group-box frame.
    cnSection->raise();
}

// The connected lambdas outlive this call, so they copy what they use; the helpers that capture by
// reference are called only in here and may refer to locals. Event names are kept as bare
// pointers, which requires each name to be a string literal or something else that lives as long
// as the window.
void winOutput::ConnectHandlers() {
    // Ties a member handler without arguments to its event name. The result serves as a slot, and
    // Qt drops signal arguments that a slot does not take, such as the bool of clicked.
    auto guard = [this](const char* name, void (winOutput::*handler)()) { return Guard(name, handler); };
    // Five swatches share stripSwatch_MouseDown, which learns from its argument which one was
    // pressed; the position of the press is dropped. The name differs for each swatch, so the
    // guard is still told which event it is running.
    auto stripSwatch = [this](squColor* s, const char* name) {
        s->SetMouseDownHandler([this, s, name](int32_t, int32_t) {
            return platform::qt::GuardedAnswer(this, name, false, [&] { return stripSwatch_MouseDown(s); });
        });
    };
    auto down = [this](platform::qt::Canvas* c, const char* name, bool (winOutput::*handler)()) {
        c->SetMouseDownHandler([this, name, handler](int32_t, int32_t) {
            return platform::qt::GuardedAnswer(this, name, false, [&] { return (this->*handler)(); });
        });
    };
    // Wires the two signals of a stepper: preClick to work that has to precede a step, click to
    // the step's own handler. The names go to the guard only and need not match the method, as the
    // SetFocus uses below show.
    auto stepper = [&](ArrowLimited* a, const char* pre, void (winOutput::*preHandler)(), const char* click,
                       void (winOutput::*clickHandler)()) {
        connect(a, &ArrowLimited::preClick, this, guard(pre, preHandler));
        connect(a, &ArrowLimited::click, this, guard(click, clickHandler));
    };
    // Qt sends toggled only when the state changes: setChecked(true) on a ticked box runs nothing,
    // while a handler that changes its own box is entered again before that setChecked returns.
    auto toggled = [&](QCheckBox* c, const char* name, void (winOutput::*handler)()) {
        // By the person and by code alike.
        connect(c, &QCheckBox::toggled, this, guard(name, handler));
    };
    // Switching from Birdview to Sideview sends toggled twice, with false from rbBirdLoc and with
    // true from rbSideLoc. The test lets only the second run its handler; without it the handler
    // of the button just left would run too. guard is captured by copy because it is a local.
    auto chosen = [&](QRadioButton* r, const char* name, void (winOutput::*handler)()) {
        connect(r, &QRadioButton::toggled, this, [guard, name, handler](bool on) {
            if (on) guard(name, handler)();
        });
    };
    auto timed = [&](platform::qt::OneShotTimer* t, const char* name, void (winOutput::*handler)()) {
        connect(t, &platform::qt::OneShotTimer::Action, this, guard(name, handler));
    };

    // The three fields are connected through TellWindowLostFocus alone, so nothing wired here
    // answers single keystrokes.
    connect(efStart, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            guard("efStart_TellWindowLostFocus", &winOutput::efStart_TellWindowLostFocus));
    connect(efEnd, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            guard("efEnd_TellWindowLostFocus", &winOutput::efEnd_TellWindowLostFocus));
    connect(efInterval, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            guard("efInterval_TellWindowLostFocus", &winOutput::efInterval_TellWindowLostFocus));
    stepper(laStart, "laStart_preClick", &winOutput::laStart_preClick, "laStart_click", &winOutput::laStart_click);
    stepper(laEnd, "laEnd_preClick", &winOutput::laEnd_preClick, "laEnd_click", &winOutput::laEnd_click);
    stepper(laInterval, "laInterval_preClick", &winOutput::laInterval_preClick, "laInterval_click",
            &winOutput::laInterval_click);
    connect(pbEntire, &QPushButton::clicked, this, guard("pbEntire_Action", &winOutput::pbEntire_Action));
    connect(pbGridFile, &QPushButton::clicked, this, guard("pbGridFile_Action", &winOutput::pbGridFile_Action));
    connect(pbPrintFile, &QPushButton::clicked, this, guard("pbPrintFile_Action", &winOutput::pbPrintFile_Action));
    connect(pbPrintProfile, &QPushButton::clicked, this,
            guard("pbPrintProfile_Action", &winOutput::pbPrintProfile_Action));
    connect(pbDXF_File, &QPushButton::clicked, this, guard("pbDXF_File_Action", &winOutput::pbDXF_File_Action));
    connect(cnSection, &IsotropicCanvas::TellWindowOpen, this,
            guard("cnSection_TellWindowOpen", &winOutput::cnSection_TellWindowOpen));
    // The Graphics handed in is not passed on: cnSection_Paint takes no argument and has to reach
    // what it draws on through the window's members.
    cnSection->SetPaintHandler([this](platform::Graphics&) {
        platform::qt::GuardedCall(this, "cnSection_Paint", [this] { cnSection_Paint(); });
    });
    chosen(rbBirdLoc, "rbBirdLoc_Action", &winOutput::rbBirdLoc_Action);
    chosen(rbSideLoc, "rbSideLoc_Action", &winOutput::rbSideLoc_Action);
    stripSwatch(cnBirdSeam, "cnBirdSeam_MouseDown");
    stripSwatch(cnBirdWater, "cnBirdWater_MouseDown");
    stripSwatch(cnSideSeam, "cnSideSeam_MouseDown");
    stripSwatch(cnRocker, "cnRocker_MouseDown");
    stripSwatch(cnSideDeck, "cnSideDeck_MouseDown");

    chosen(rbTab, "rbTab_Action", &winOutput::rbTab_Action);
    chosen(rbComma, "rbComma_Action", &winOutput::rbComma_Action);
    toggled(cbGridSkin, "cbGridSkin_Action", &winOutput::cbGridSkin_Action);
    // The steppers for grid, paper skin, scale and profile length share SetFocus as their work
    // before a step, whereas start, end and interval each have a preClick handler of their own.
    stepper(laGridX, "laGridX_preClick", &winOutput::SetFocus, "laGridX_click", &winOutput::laGridX_click);
    stepper(laGridSkin, "laGridSkin_preClick", &winOutput::SetFocus, "laGridSkin_click", &winOutput::laGridSkin_click);
    timed(tiImpVisible, "tiImpVisible_Action", &winOutput::tiImpVisible_Action);

    toggled(cbPaperSkin, "cbPaperSkin_Action", &winOutput::cbPaperSkin_Action);
    stepper(laPaperSkin, "laPaperSkin_preClick", &winOutput::SetFocus, "laPaperSkin_click",
            &winOutput::laPaperSkin_click);
    connect(cnOutXS, &IsotropicCanvas::TellWindowOpen, this,
            guard("cnOutXS_TellWindowOpen", &winOutput::cnOutXS_TellWindowOpen));
    // This slider tracks the drag, so the handler can run many times in one movement and should
    // stay quick. slDXF_Accurate does not track, and its handler waits for the release.
    connect(slLocXS, &NoChangeSlider::TellWindowValueChanged, this,
            guard("slLocXS_TellWindowValueChanged", &winOutput::slLocXS_TellWindowValueChanged));
    timed(tiPositionScrollXS, "tiPositionScrollXS_Action", &winOutput::tiPositionScrollXS_Action);
    down(cnSkin, "cnSkin_MouseDown", &winOutput::cnSkin_MouseDown);
    timed(tiSkinDraw, "tiSkinDraw_Action", &winOutput::tiSkinDraw_Action);
    timed(tiTurnOnScrollXS, "tiTurnOnScrollXS_Action", &winOutput::tiTurnOnScrollXS_Action);
    stepper(laScale, "laScale_preClick", &winOutput::SetFocus, "laScale_click", &winOutput::laScale_click);
    connect(pbLifesize, &QPushButton::clicked, this, guard("pbLifesize_Action", &winOutput::pbLifesize_Action));

    toggled(cbBow, "cbBow_Action", &winOutput::cbBow_Action);
    toggled(cbStern, "cbStern_Action", &winOutput::cbStern_Action);
    stepper(laProfileLength, "laProfileLength_preClick", &winOutput::SetFocus, "laProfileLength_click",
            &winOutput::laProfileLength_click);
    down(cnProfile, "cnProfile_MouseDown", &winOutput::cnProfile_MouseDown);
    timed(tiRedrawSection, "tiRedrawSection_Action", &winOutput::tiRedrawSection_Action);
    timed(tiTitleMessage, "tiTitleMessage_Action", &winOutput::tiTitleMessage_Action);

    connect(slDXF_Accurate, &NoChangeSlider::TellWindowValueChanged, this,
            guard("slDXF_Accurate_TellWindowValueChanged", &winOutput::slDXF_Accurate_TellWindowValueChanged));
    toggled(cbBothSide, "cbBothSide_Action", &winOutput::cbBothSide_Action);
    // The box is hidden at creation but wired like the others: a hidden check box still sends
    // toggled when code changes its state.
    toggled(cbToLine, "cbToLine_Action", &winOutput::cbToLine_Action);

    // The value labels answer a press by showing their echo.
    for (QLabel* l : {stGridSkin_, stPaperSkin_}) l->installEventFilter(this);
}
