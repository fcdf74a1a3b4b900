#pragma once
// The plan-view window: the hull from above on an equal-scale canvas (seam line
// and waterline), the controls that shape them (the shape exponents, length,
// entry and exit, the end widths, the maximum widths and their locations), the
// results that follow (centres of buoyancy and flotation, half angles), and the
// shared location panel with the section at the current location.
//
// The window edits the design it is given (design(): the application's own, or a
// test's). Controls are public members named as the layout names them (tests
// drive them by those names); each handler is the control's name and its event.
// The code is split by topic:
//   winBirdview.cpp            the controls, their places and anchors
//   winBirdviewOpen.cpp        opening, activation, menus, keys, closing, change tracking
//   winBirdviewShape.cpp       the eight shape exponents
//   winBirdviewDimensions.cpp  length, entry and exit
//   winBirdviewWidths.cpp      end widths, maximum widths and their locations
//   winBirdviewSwatches.cpp    legend swatches, readouts, superimposed profile, Refresh
//   winBirdviewPlan.cpp        the plan drawing, its elements, refresh and click
//   winBirdviewResults.cpp     results and imperial echoes
//   winBirdviewLocation.cpp    the location panel, the section and its readouts
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/gui/DesignWindow.h"
#include "model/design/UpToDateNames.h"
#include "windows/location/LocationLabels.h"
#include "windows/ends/WaterlineEnds.h"
#include "windows/location/LocationPanelController.h"
#include "platform/Color.h"


class winBirdview : public DesignWindow, public LocationLabels {
    Q_OBJECT

public:
    explicit winBirdview(const DesignInputs& given);

    static constexpr int32_t kWindowCode = 2;

    // ---- Controls ----
    QGroupBox* gbShapeSeam = nullptr;
    squColor* cnBirdSeam = nullptr;
    squColor* cnBirdWater = nullptr;
    ArrowLimited* laPb = nullptr;
    ArrowLimited* laPmb = nullptr;
    ArrowLimited* laPms = nullptr;
    ArrowLimited* laPs = nullptr;
    EditField_PosIntegerMemory* efPb = nullptr;
    EditField_PosIntegerMemory* efPmb = nullptr;
    EditField_PosIntegerMemory* efPms = nullptr;
    EditField_PosIntegerMemory* efPs = nullptr;
    QLabel* sbBow = nullptr;
    QLabel* stMidBow = nullptr;
    QLabel* stMidStern = nullptr;
    QLabel* stStern = nullptr;
    EditField_PosIntegerMemory* efWb = nullptr;
    EditField_PosIntegerMemory* efWmb = nullptr;
    EditField_PosIntegerMemory* efWms = nullptr;
    EditField_PosIntegerMemory* efWs = nullptr;
    ArrowLimited* laWb = nullptr;
    ArrowLimited* laWmb = nullptr;
    ArrowLimited* laWms = nullptr;
    ArrowLimited* laWs = nullptr;
    QLabel* stBowWL = nullptr;
    QLabel* stMidBowWL = nullptr;
    QLabel* stMidSternWL = nullptr;
    QLabel* stSternWL = nullptr;
    QGroupBox* gbShapeWater = nullptr;
    QPushButton* pbSideview = nullptr;
    squColor* cnFaintRocker = nullptr;
    squColor* cnFaintSideSeam = nullptr;
    squColor* cnFaintDeck = nullptr;
    QPushButton* pbRefresh = nullptr;
    Ef_PosIntCmMm* efLocMaxWL_Wth = nullptr;
    QLabel* stLocMaxWLWth = nullptr;
    QLabel* stMaxWLWth = nullptr;
    Ef_PosIntCmMm* efLength = nullptr;
    QLabel* stLength = nullptr;
    QLabel* stLengthImp = nullptr;
    QLabel* stEnter = nullptr;
    QLabel* st_Leave = nullptr;
    QLabel* stLocMaxSeamWth = nullptr;
    QLabel* stMaxSeamWth = nullptr;
    Ef_PosIntCmMm* efLocMaxSeamWth = nullptr;
    QLabel* stEnterImp = nullptr;
    QLabel* stLeaveImp = nullptr;
    QLabel* stLocMaxWL_WthImp = nullptr;
    QLabel* stMaxSeamWthImp = nullptr;
    QLabel* stLocMaxSeamWthImp = nullptr;
    QLabel* stMaxWL_WthImp = nullptr;

    EditField_PosIntDotHalf* efMinSeamWth = nullptr;
    EditField_PosIntDotHalf* efMinKeelWth = nullptr;
    QLabel* stMinSeamWth = nullptr;
    QLabel* stMinKeelWth = nullptr;
    squColor* cnMinSeam = nullptr;
    squColor* cnMinKeel = nullptr;
    squColor* cnLocMaxSeamWth = nullptr;
    squColor* cnLocMaxWatWth = nullptr;
    QLabel* stHalfAngEntry = nullptr;
    QLabel* stHalfAngEntry_ = nullptr;
    QLabel* stHalfAngExit = nullptr;
    QLabel* stHalfAngExit_ = nullptr;
    squColor* cnHalfAngBow = nullptr;
    squColor* cnHalfAngStern = nullptr;
    IsotropicCanvas* cnMainBirdIso = nullptr;
    QLabel* stCB = nullptr;
    squColor* cnCB = nullptr;
    QLabel* stCB_ = nullptr;
    QLabel* stCB_Imp = nullptr;
    platform::qt::OneShotTimer* tiTitleMessage = nullptr;
    Ef_PosDotOneCmMm* efMaxWL_Wth = nullptr;
    Ef_PosDotOneCmMm* efMaxSeamWth = nullptr;
    QLabel* stLeft = nullptr;
    QLabel* stRight = nullptr;
    ArrowLimited* laMaxSeamWth = nullptr;
    QGroupBox* gbSuperimpose = nullptr;
    Ef_PosIntCmMm* efEnter = nullptr;
    Ef_PosIntCmMm* efLeave = nullptr;
    QLabel* stCF = nullptr;
    squColor* cnCF = nullptr;
    QLabel* stCF_ = nullptr;
    QLabel* stCF_Imp = nullptr;
    ArrowLimited* laMaxWL_Wth = nullptr;
    NoChangeSlider* slLocation = nullptr;
    squColor* cnLocation = nullptr;
    Ef_PosIntCmMm* efLocation = nullptr;
    ArrowLimited* laLocation = nullptr;
    QCheckBox* cbShowLocation = nullptr;
    IsotropicCanvas* cnBirdXS = nullptr;
    platform::qt::OneShotTimer* tiCleanUp = nullptr;
    platform::qt::OneShotTimer* tiTurnOnLocation = nullptr;
    platform::qt::OneShotTimer* tiDrawXS = nullptr;
    QFrame* seMenu = nullptr;
    platform::qt::OneShotTimer* tiRefresh = nullptr;

    // ---- Window events ----
    void Open() override;
    void Activate() override;
    void EnableMenuItems() override;
    void Close() override;

    // ---- The window's operations ----
    void DrawElement(squColor* swatch);
    void KeepOrderSensible(QLineEdit*) {}
    void DealWithLengthChange() {}
    void DrawVerticalLine(platform::Graphics& canvas, int32_t location, platform::Color colour);
    void ClearIsoGraphic();
    void TitleMessage(const std::string& text, int32_t seconds);
    void Imperial(const QWidget* field);
    void RefreshAfterChange();
    void ImperialParticular(const std::string& which);
    void EraseCurrentLocationLine();
    void LocationSync();
    void UpdateOnlyShowingXS_Values();
    void ImperialLocation();
    void DrawLocationCrossSection();
    void DrawCurrentLocationLine();
    void RedimensionBirdXS();
    void ClearAndDrawXS();
    void RedimensionMainBird();
    void CalcAndShowNewLocationValues();
    void RefreshButtonClick();

    // ---- Handlers ----
    bool cnBirdSeam_MouseDown();
    void cnBirdSeam_Open();
    bool cnBirdWater_MouseDown();
    void cnBirdWater_Open();
#define STRAKEON_SHAPE_ROW(ef, la) \
    void ef##_Open();              \
    void ef##_TellWindowLostFocus(); \
    void la##_Open();              \
    void la##_preClick();          \
    void la##_click();
    STRAKEON_SHAPE_ROW(efPb, laPb)
    STRAKEON_SHAPE_ROW(efPmb, laPmb)
    STRAKEON_SHAPE_ROW(efPms, laPms)
    STRAKEON_SHAPE_ROW(efPs, laPs)
    STRAKEON_SHAPE_ROW(efWb, laWb)
    STRAKEON_SHAPE_ROW(efWmb, laWmb)
    STRAKEON_SHAPE_ROW(efWms, laWms)
    STRAKEON_SHAPE_ROW(efWs, laWs)
#undef STRAKEON_SHAPE_ROW
    void pbSideview_Action();
    bool cnFaintRocker_MouseDown();
    void cnFaintRocker_Open();
    bool cnFaintSideSeam_MouseDown();
    void cnFaintSideSeam_Open();
    void cnFaintDeck_Open();
    bool cnFaintDeck_MouseDown();
    void pbRefresh_Action();
    void efLocMaxWL_Wth_Open();
    void efLocMaxWL_Wth_TellWindowLostFocus();
    void efLength_TellWindowLostFocus();
    void efLength_Open();
    void efLocMaxSeamWth_Open();
    void efLocMaxSeamWth_TellWindowLostFocus();
    void efMinSeamWth_Open();
    void efMinSeamWth_TellWindowLostFocus();
    void efMinKeelWth_Open();
    void efMinKeelWth_TellWindowLostFocus();
    bool cnMinSeam_MouseDown();
    void cnMinSeam_Open();
    bool cnMinKeel_MouseDown();
    void cnMinKeel_Open();
    bool cnLocMaxSeamWth_MouseDown();
    void cnLocMaxSeamWth_Open();
    bool cnLocMaxWatWth_MouseDown();
    void cnLocMaxWatWth_Open();
    void stHalfAngEntry__Open();
    void stHalfAngExit__Open();
    bool cnHalfAngBow_MouseDown();
    void cnHalfAngBow_Open();
    void cnHalfAngStern_Open();
    bool cnHalfAngStern_MouseDown();
    bool cnMainBirdIso_MouseDown(int32_t x, int32_t y);
    void cnMainBirdIso_Paint();
    void cnMainBirdIso_TellWindowOpen();
    bool cnCB_MouseDown();
    void cnCB_Open();
    void stCB__Open();
    void tiTitleMessage_Action();
    void efMaxWL_Wth_Open();
    void efMaxWL_Wth_TellWindowLostFocus();
    void efMaxSeamWth_TellWindowLostFocus();
    void efMaxSeamWth_Open();
    void laMaxSeamWth_preClick();
    void laMaxSeamWth_Open();
    void laMaxSeamWth_click();
    void efEnter_Open();
    void efEnter_TellWindowLostFocus();
    void efLeave_Open();
    void efLeave_TellWindowLostFocus();
    bool cnCF_MouseDown();
    void cnCF_Open();
    void stCF__Open();
    void laMaxWL_Wth_preClick();
    void laMaxWL_Wth_Open();
    void laMaxWL_Wth_click();
    void slLocation_Open();
    void slLocation_TellWindowValueChanged();
    bool cnLocation_MouseDown();
    void cnLocation_Open();
    void efLocation_Open();
    void efLocation_TellWindowLostFocus();
    void laLocation_preClick();
    void laLocation_Open();
    void laLocation_click();
    void cbShowLocation_Open();
    void cbShowLocation_Action();
    bool cnBirdXS_MouseDown();
    void cnBirdXS_TellWindowOpen();
    void tiCleanUp_Action();
    void tiTurnOnLocation_Action();
    void tiDrawXS_Action();
    void seMenu_Open();
    void tiRefresh_Action();

protected:
    // The seventeen plan values: their change since the last save is unsaved.
    std::vector<int32_t> TrackedValues() const override;

private:

    // Layout (winBirdview.cpp).
    void BuildControls() override;
    void ConnectHandlers() override;

    // Opening (winBirdviewOpen.cpp).
    void OpenControls() override;
    // Leaving the plan view keeps the design in order.
    LeavingRules RulesOnLeaving() const override { return LeavingRules::Order; }
    void SetNormalTitle();
    // After the design's order rules and the overlap check: the fields, arrows,
    // echoes and the location panel show what they left, and the limits follow.
    void reloadAfterCorrections();
    // A field with an echo opened with its limits and value, the echo following.
    void openEchoed(NumericField* field, int32_t minAllow, int32_t maxAllow, int32_t value);

    // Shape exponents (winBirdviewShape.cpp).
    void shapeOpenField(EditField_PosIntegerMemory* field, int32_t value);
    void shapeClick(EditField_PosIntegerMemory* field, ArrowLimited* arrows, int32_t& property, DesignItem name,
                    bool water);
    void shapeLeft(EditField_PosIntegerMemory* field, ArrowLimited* arrows, int32_t& property, DesignItem name,
                   bool water);

    // Dimensions (winBirdviewDimensions.cpp): the limits of the location fields
    // of the maxima follow the length, entry and exit.
    void setLocationLimits();

    // Widths (winBirdviewWidths.cpp).
    void widthCommit(bool seam, int32_t v);
    // An end half-width committed (the seam's, else the keel's): the keel's end
    // stays no wider than the seam's, so the other end follows when they cross.
    void endHalfWidthCommit(bool seam);
    // A maximum width's field left (the seam's, else the waterline's).
    void maxWidthLeft(bool seam);
    // The location of a maximum width left (the seam's, else the waterline's).
    void maxLocationLeft(bool seam);

    // Plan (winBirdviewPlan.cpp): drawing run from a timer never moves the focus.
    cnIsotropic& plan();
    cnIsotropic& section();
    void drawSeam();
    void drawWater();
    void drawPlanBase();
    void refresh(bool takeFocus);
    void planLine(double location, platform::Color colour);

    // Swatches (winBirdviewSwatches.cpp).
    void pickOnShift(squColor* swatch);

    // Location (winBirdviewLocation.cpp).
    // The location panel over its controls.
    void ControlsBuilt() override;
    WaterlineEnds ends_;
    LocationPanelController panel_;
    void syncFromCode();

};
