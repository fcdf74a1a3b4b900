#pragma once
// The curve-of-areas window, the home design window: the hull's length, where it
// enters and leaves the water, where its largest section lies, how large that
// section is and the four shape exponents of the curve of sectional areas; the
// curve on the main graph with its overlays, the results that follow from it, and
// the location panel with the section and its readouts at the current location.
//
// The window edits the design it is given (design(): the application's own, or a
// test's). Controls are public members named as the layout names them (tests
// drive them by those names); each handler is the control's name and its event.
// The code is split by topic:
//   winCurveArea.cpp            the controls, their places and anchors
//   winCurveAreaOpen.cpp        opening, activation, menus, keys, closing
//   winCurveAreaDimensions.cpp  length, entry, exit, location of the maximum, Refresh, tiXS
//   winCurveAreaShape.cpp       the four shape exponents
//   winCurveAreaDisplacement.cpp maximum area and displacement, the driving quantity
//   winCurveAreaResults.cpp     results, imperial echoes of inputs and results
//   winCurveAreaGraph.cpp       the main graph and its elements
//   winCurveAreaLimit.cpp       the limit area
//   winCurveAreaSwatches.cpp    legend swatches and overlay buttons
//   winCurveAreaLocation.cpp    the location panel, the section and its readouts
//   winCurveAreaTracking.cpp    change tracking, title notes, Command-R
#include <QRect>
#include <array>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/gui/DesignWindow.h"
#include "windows/location/LocationLabels.h"
#include "windows/location/LocationPanelController.h"
#include "platform/Color.h"

class QMenuBar;

class winCurveArea : public DesignWindow, public LocationLabels {
    Q_OBJECT

public:
    explicit winCurveArea(const DesignInputs& given);

    static constexpr int32_t kWindowCode = 1;

    // ---- Properties ----
    double windowDisplacementCM = 0.0;  // cm³, with its fraction
    double windowMaxAreaMM = 0.0;       // mm², with its fraction
    int32_t orig_iAb = 0;               // the curve as the window opened on it
    int32_t orig_iAmb = 0;
    int32_t orig_iAms = 0;
    int32_t orig_iAs = 0;
    int32_t orig_iEnter = 0;
    int32_t orig_iLeave = 0;
    int32_t orig_iLocMaxArea = 0;
    bool DoNotRunSliderChangeCode = false;  // the slider's handler skips one run
    int32_t orig_iMaxArea = 0;
    int32_t orig_iLength = 0;

    // ---- Controls ----
    QFrame* seMenu = nullptr;
    QLabel* stLeft = nullptr;
    QLabel* stRight = nullptr;
    platform::qt::Canvas* cnMainCurveArea = nullptr;
    QPushButton* pbRefresh = nullptr;

    QGroupBox* gbAdjustCA = nullptr;
    QLabel* stBow = nullptr;
    EditField_PosIntegerMemory* efAb = nullptr;
    ArrowLimited* laAb = nullptr;
    QLabel* stMidBow = nullptr;
    EditField_PosIntegerMemory* efAmb = nullptr;
    ArrowLimited* laAmb = nullptr;
    QLabel* stMidStern = nullptr;
    EditField_PosIntegerMemory* efAms = nullptr;
    ArrowLimited* laAms = nullptr;
    QLabel* stStern = nullptr;
    EditField_PosIntegerMemory* efAs = nullptr;
    ArrowLimited* laAs = nullptr;

    QLabel* stLength = nullptr;
    Ef_PosIntCmMm* efLength = nullptr;
    QLabel* stLengthImp = nullptr;
    QLabel* stEnter = nullptr;
    Ef_PosDotOneCmMm* efEnter = nullptr;
    QLabel* stEnterImp = nullptr;
    QLabel* stLocMaxArea = nullptr;
    squColor* cnLocMaxArea = nullptr;
    Ef_PosDotOneCmMm* efLocMaxArea = nullptr;
    QLabel* stLocMaxAreaImp = nullptr;
    QLabel* stLeave = nullptr;
    Ef_PosDotOneCmMm* efLeave = nullptr;
    QLabel* stLeaveImp = nullptr;
    QLabel* stDisplacement = nullptr;
    Ef_PosIntKgMmCubed* efDisplacement = nullptr;
    QLabel* stShowDisp = nullptr;
    ArrowLimited* laDisplacement = nullptr;
    QLabel* stLbsDisplacement = nullptr;
    QLabel* stMaxArea = nullptr;
    Ef_PosIntSquCmMm* efMaxArea = nullptr;
    QLabel* stShowMaxArea = nullptr;
    QLabel* stMaxAreaImp = nullptr;

    QLabel* stWatLen = nullptr;
    QLabel* stWatLen_ = nullptr;
    QLabel* stWatLenImp = nullptr;
    squColor* cnCB = nullptr;
    QLabel* stCB = nullptr;
    QLabel* stCB_ = nullptr;
    QLabel* stCB_Imp = nullptr;
    QLabel* stCB_PercentWatLen_ = nullptr;
    QLabel* stDispLenRatio = nullptr;
    QLabel* stDispLenRatio_ = nullptr;
    QLabel* stSecCoef = nullptr;
    QLabel* stCx = nullptr;
    QGroupBox* gbPrisCo = nullptr;
    QLabel* stPrisCo = nullptr;
    QLabel* stPrisCoBow = nullptr;
    QLabel* stPrisCoBow_ = nullptr;
    QLabel* stPrisCoStern = nullptr;
    QLabel* stPrisCoStern_ = nullptr;

    squColor* cnOrig = nullptr;
    QPushButton* pbOldCurve = nullptr;
    squColor* cnStraightLine = nullptr;
    QPushButton* pbStraightLine = nullptr;
    squColor* cnLimit = nullptr;
    QCheckBox* cbLimit = nullptr;
    QGroupBox* gbSuperimpose = nullptr;
    squColor* cnFaintBirdWaterline = nullptr;
    squColor* cnFaintBirdSeam = nullptr;
    QPushButton* pbDrawBird = nullptr;
    squColor* cnFaintRocker = nullptr;
    squColor* cnFaintSideSeam = nullptr;
    squColor* cnFaintDeck = nullptr;
    QPushButton* pbSideview = nullptr;

    QCheckBox* cbShowLocation = nullptr;
    squColor* cnLocation = nullptr;
    Ef_PosIntCmMm* efLocation = nullptr;
    ArrowLimited* laLocation = nullptr;
    QSlider* slLocation = nullptr;
    QLabel* stAreaShortfall = nullptr;  // which sections cannot hold their area
    IsotropicCanvas* cnCA_XS = nullptr;

    platform::qt::OneShotTimer* tiTitleMessage = nullptr;
    platform::qt::OneShotTimer* tiXS = nullptr;

    // Makes this window the program's home window: the one the Design menu's
    // "Curve of Areas", the end of the welcome window, File > Open and the other
    // commands that end on the home window show.
    static void BecomeHomeWindow();

    // What a Shift+Control push of Refresh does once unsaved changes are saved or
    // given up: end the program. Tests replace it.
    static std::function<void()> EndProgram;
    // The Shift+Control push of a Refresh button in any design window: the chord
    // is easily pressed by accident (it toggles input methods), so unsaved
    // changes are asked about before the program ends.
    static void QuitAtOnce();

    // ---- Window events ----
    void Open() override;
    void Activate() override;
    void EnableMenuItems() override;
    bool KeyDown() override;
    void Close() override;
    // After Restore Default Colors: the eleven swatches back to the reset
    // palette, then the graph anew as Refresh draws it with the elements it
    // showed over it, and the section picture with the palette's water.
    void PaletteRestored() override;

    // ---- The window's operations ----
    void RefreshAfterCalc();
    // The note of the sections that cannot hold their area, from the sections
    // when they are up to date. While they are stale it names nothing: a note
    // that was showing says the sections are being worked out, and none shows
    // where there was none. It runs whenever the design's all-sections flag is
    // cleared or set, whatever cleared or set it.
    void ShowAreaShortfall();
    void PrefChange();
    void RefreshAll_Imperial();
    void MaxAreaVersusDisplacement();
    void DrawOldCurve(platform::Graphics& canvas);
    void DrawCalc_Refresh();
    void DrawVerticalLine(platform::Graphics& canvas, int32_t position, platform::Color colour);
    void DrawAnyLine(platform::Graphics& canvas, int32_t position1, int32_t area1, int32_t position2, int32_t area2,
                     platform::Color colour);
    void ClearMainGraphic();
    // Given one of the swatches, its element; given null, the main graph itself:
    // every element whose swatch is showing.
    void DrawElement(squColor* swatch);
    void FillTiltTopColumn(platform::Graphics& canvas, double x1, double gap1, double x2, double gap2,
                           double xRange, double yRange, platform::Color colour);
    void DrawLimitArea();
    void LocationSync();
    void DisplacementChanged();
    void DrawPerPresentation(int32_t station);
    void RedimensionCanvas();
    void DrawWater();
    void DrawLocationCrossSection();
    void Imperial(const QWidget* field);
    void TitleMessage(const std::string& text, int32_t seconds);
    void UpdateOnlyShowingXS_Values();
    void CrossSectionGraphicRecalc();
    void ImperialLocation();
    void ShowNewLocationValues();
    bool RefreshCloverleafR(const std::string& key);

    // ---- Handlers ----
    void efAb_Open();
    void efAb_TellWindowLostFocus();
    void laAb_Open();
    void laAb_preClick();
    void laAb_click();
    void efAmb_Open();
    void efAmb_TellWindowLostFocus();
    void laAmb_Open();
    void laAmb_preClick();
    void laAmb_click();
    void efAms_Open();
    void efAms_TellWindowLostFocus();
    void laAms_Open();
    void laAms_preClick();
    void laAms_click();
    void efAs_Open();
    void efAs_TellWindowLostFocus();
    void laAs_Open();
    void laAs_preClick();
    void laAs_click();

    void efLength_Open();
    void efLength_TellWindowLostFocus();
    void efEnter_Open();
    void efEnter_TellWindowLostFocus();
    void efLocMaxArea_Open();
    void efLocMaxArea_TellWindowLostFocus();
    void efLeave_Open();
    void efLeave_TellWindowLostFocus();
    void pbRefresh_Action();
    void tiXS_Action();
    void tiTitleMessage_Action();

    void efMaxArea_Open();
    void efMaxArea_TellWindowLostFocus();
    void efDisplacement_Open();
    void efDisplacement_TellWindowLostFocus();
    void laDisplacement_Open();
    void laDisplacement_preClick();
    void laDisplacement_click();

    void stLeft_Open();
    void stRight_Open();
    void seMenu_Open();

    void cnMainCurveArea_Paint();
    bool cnMainCurveArea_MouseDown(int32_t x, int32_t y);

    void cnOrig_Open();
    bool cnOrig_MouseDown();
    void cnLocMaxArea_Open();
    bool cnLocMaxArea_MouseDown();
    void cnCB_Open();
    bool cnCB_MouseDown();
    void cnStraightLine_Open();
    bool cnStraightLine_MouseDown();
    void cnFaintBirdSeam_Open();
    bool cnFaintBirdSeam_MouseDown();
    void cnFaintBirdWaterline_Open();
    bool cnFaintBirdWaterline_MouseDown();
    void cnFaintRocker_Open();
    bool cnFaintRocker_MouseDown();
    void cnFaintSideSeam_Open();
    bool cnFaintSideSeam_MouseDown();
    void cnFaintDeck_Open();
    bool cnFaintDeck_MouseDown();
    void cnLimit_Open();
    bool cnLimit_MouseDown();
    void pbOldCurve_Action();
    void pbStraightLine_Action();
    void pbDrawBird_Action();
    void pbSideview_Action();
    void cbLimit_Action();

    void slLocation_Open();
    void slLocation_ValueChanged();
    void cnLocation_Open();
    bool cnLocation_MouseDown();
    void efLocation_Open();
    void efLocation_TellWindowLostFocus();
    void laLocation_Open();
    void laLocation_preClick();
    void laLocation_click();
    void stDraft__Open();
    void stSeamHt__Open();
    void stSeamWth__Open();
    void stWatWth__Open();
    void stDeckHt__Open();
    void stUnderwaterArea__Open();
    void stWetSur__Open();
    void stLocationImp_Open();
    void cnCA_XS_TellWindowOpen();
    void cnCA_XS_Paint();
    bool cnCA_XS_MouseDown();
    void cbShowLocation_Open();
    void cbShowLocation_Action();

protected:
    // The curve's nine values: their change since the last save is unsaved.
    std::vector<int32_t> TrackedValues() const override;

private:

    // Layout (winCurveArea.cpp).
    void BuildControls() override;
    void ConnectHandlers() override;
    QLabel* label(const char* name, int left, int top, int width, int height, const char* text, char align,
                  int colour, int points, bool bold, Anchor anchor, QWidget* parent = nullptr);

    // Opening (winCurveAreaOpen.cpp): every control's open handler in the order of
    // creation, then the window's own opening.
    void OpenControls() override;
    // Leaving the curve of areas keeps the design in order.
    LeavingRules RulesOnLeaving() const override { return LeavingRules::Order; }
    // The window's one announcement to the window manager.
    void AnnounceToWindowManager();
    void SetNormalTitle();

    // Dimensions (winCurveAreaDimensions.cpp).
    void afterEditCorrections();
    // The common end of an entry, exit or maximum-location commit.
    void afterLocationEdit();
    void setDimensionLimits();
    // A field with an echo opened with its limits and value, the echo following.
    void openEchoed(NumericField* field, int32_t minAllow, int32_t maxAllow, int32_t value);

    // Shape (winCurveAreaShape.cpp): the shared steps of the four members.
    void shapeOpen(EditField_PosIntegerMemory* field, int32_t exponent);
    void shapeLeft(EditField_PosIntegerMemory* field, ArrowLimited* stepper, int32_t& exponent);
    void shapeStepped(EditField_PosIntegerMemory* field, ArrowLimited* stepper, int32_t& exponent);
    void shapeChanged();

    // Displacement (winCurveAreaDisplacement.cpp): the displacement field's commit
    // of its Value against its LastValue; the field's own leaving also refreshes
    // the readouts at the location.
    void displacementCommit(bool showReadouts);
    // The midship coefficient: the maximum area over the draft times the waterline width.
    void showMidshipCoefficient();
    void rescaleUnderwaterArea(double ratio, bool withImperial);

    // Location (winCurveAreaLocation.cpp).
    void redrawSectionCanvas();
    void overdrawLocationLine();
    // The panel's readouts and echoes as the shared group.
    // The location panel over its controls.
    void ControlsBuilt() override;
    LocationPanelController panel_;
    void setReadout(QLabel* label, const std::string& text);

    // Graph (winCurveAreaGraph.cpp): the base drawing and the vertical line
    // without moving the focus, so a repaint never commits a half-typed value.
    void drawBase();
    // DrawElement's elements without the limit area, which the base holds.
    void drawShownElements(squColor* swatch);
    void verticalLine(platform::Graphics& canvas, int32_t position, platform::Color colour);
    platform::Graphics& mainGraph();

    // Swatches (winCurveAreaSwatches.cpp): the click on one, with the element it draws.
    bool swatchClicked(squColor* swatch);

    // Results (winCurveAreaResults.cpp): the note follows the sections' flag of
    // the design the window opened on, from the opening to the closing.
    void followSections();
    void stopFollowingSections();
    int32_t sectionsListener_ = 0;


    // The curve's nine values as they stood at the opening or the last save.
};
