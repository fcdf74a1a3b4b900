#pragma once
// The side-view window: the profile of the current design (seam line, keel
// rocker and draft, deck line through the deck points, the water) on an
// equal-scale canvas, the shape exponents, heights and locations of the profile,
// the deck-point editor, the centres of buoyancy and lateral area, and the
// location panel with the section and its readouts at the current location.
//
// The window edits the design it is given (design(): the application's own, or a
// test's). Controls are public members named as the layout names them (tests
// drive them by those names); each handler is the control's name and its event.
// The code is split by topic:
//   winSideview.cpp            the controls, their places and anchors, the bindings
//   winSideviewOpen.cpp        opening, activation, menus, keys, closing, tracking, title notes
//   winSideviewProfile.cpp     the profile canvas, its elements, swatches, Refresh
//   winSideviewLocation.cpp    the location panel, the section and the readouts
//   winSideviewShape.cpp       seam and rocker exponents, draft, seam heights, echoes
//   winSideviewDimensions.cpp  length, entry, exit and the two profile locations
//   winSideviewDeck.cpp        the deck-point list and editor, the deck softness
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/gui/DesignWindow.h"
#include "platform/Color.h"
#include "model/design/UpToDateNames.h"
#include "windows/ends/WaterlineEnds.h"
#include "windows/location/LocationPanelController.h"

class winSideview : public DesignWindow {
    Q_OBJECT

public:
    explicit winSideview(const DesignInputs& given);

    static constexpr int32_t kWindowCode = 3;

    // ---- Controls ----
    QFrame* seMenu = nullptr;
    QLabel* stLeft = nullptr;
    QLabel* stRight = nullptr;
    IsotropicCanvas* cnMainSideIso = nullptr;
    QPushButton* pbRefresh = nullptr;

    QGroupBox* gbShapeSeam = nullptr;
    squColor* cnSideSeam = nullptr;
    EditField_PosIntegerMemory* efSb = nullptr;
    EditField_PosIntegerMemory* efSmb = nullptr;
    EditField_PosIntegerMemory* efSms = nullptr;
    EditField_PosIntegerMemory* efSs = nullptr;
    ArrowLimited* laSb = nullptr;
    ArrowLimited* laSmb = nullptr;
    ArrowLimited* laSms = nullptr;
    ArrowLimited* laSs = nullptr;
    QLabel* sbBow = nullptr;
    QLabel* stMidBow = nullptr;
    QLabel* stMidStern = nullptr;
    QLabel* stStern = nullptr;

    QGroupBox* gbShapeRocker = nullptr;
    squColor* cnRocker = nullptr;
    EditField_PosIntegerMemory* efRb = nullptr;
    EditField_PosIntegerMemory* efRmb = nullptr;
    EditField_PosIntegerMemory* efRms = nullptr;
    EditField_PosIntegerMemory* efRs = nullptr;
    ArrowLimited* laRb = nullptr;
    ArrowLimited* laRmb = nullptr;
    ArrowLimited* laRms = nullptr;
    ArrowLimited* laRs = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;

    QGroupBox* gbAdding = nullptr;
    squColor* cnSideDeck = nullptr;
    QLabel* stLocation = nullptr;
    QLabel* stHeight = nullptr;
    EditField_PosIntegerMemory* efDeckLoc = nullptr;
    EditField_PosIntegerDot* efDeckHt = nullptr;
    ArrowLimited* laDeckLoc = nullptr;
    ArrowLimited* laDeckHt = nullptr;
    QPushButton* pbAddDeckSpec = nullptr;
    QPushButton* pbNewDeckSpec = nullptr;
    QPushButton* pbClearDeckSpec = nullptr;
    QPushButton* pbDeckDelete = nullptr;
    Listbox* lbDeck = nullptr;
    // Laid over the list's heading row, painting nothing: a press there never
    // reaches the list, so its rows keep the deck points' order.
    QWidget* cnPreventColumnSort = nullptr;
    NoChangeSlider* sbDeckSoft = nullptr;
    QLabel* stDeckSoft = nullptr;
    QLabel* stSoft = nullptr;
    QLabel* stAngular = nullptr;
    QGroupBox* GroupBox1 = nullptr;

    QCheckBox* cbExaggerate = nullptr;
    QCheckBox* cbWater = nullptr;
    squColor* cnWater = nullptr;

    QLabel* stSeamHtBow = nullptr;
    Ef_PosDotOneCmMm* efSeamHtBow = nullptr;
    QLabel* stSeamHtBowImp = nullptr;
    QLabel* stSternSeamHt = nullptr;
    Ef_PosDotOneCmMm* efSeamHtStern = nullptr;
    QLabel* stSeamHtSternImp = nullptr;
    squColor* cnLocLowSeam = nullptr;
    QLabel* stLocLowSeam = nullptr;
    Ef_PosIntCmMm* efLocSeamLow = nullptr;
    QLabel* stLocLowSeamImp = nullptr;
    QLabel* stSeamHtLow = nullptr;
    Ef_PosDotOneCmMm* efSeamHtLow = nullptr;
    QLabel* stSeamHtLowImp = nullptr;
    squColor* cnLocMaxDft = nullptr;
    QLabel* stLocLowRk = nullptr;
    Ef_PosIntCmMm* efLocLowRk = nullptr;
    QLabel* stLocDraftImp = nullptr;
    QLabel* stDraft = nullptr;
    Ef_PosDotOneCmMm* efDraft = nullptr;
    ArrowLimited* laDraft = nullptr;
    QLabel* stDraftImp = nullptr;

    QGroupBox* gbSuperimpose = nullptr;
    squColor* cnFaintBirdWaterline = nullptr;
    squColor* cnFaintBirdSeam = nullptr;
    QPushButton* pbDrawBird = nullptr;

    QLabel* stCB = nullptr;
    QLabel* stCB_ = nullptr;
    QLabel* stCB_Imp = nullptr;
    squColor* cnCB = nullptr;
    QLabel* stCLA = nullptr;
    squColor* cnCLA = nullptr;
    QLabel* stCLA_ = nullptr;
    QLabel* stCLA_Imp = nullptr;

    QLabel* stLength = nullptr;
    Ef_PosIntCmMm* efLength = nullptr;
    QLabel* stLengthImp = nullptr;
    QLabel* stEnter = nullptr;
    Ef_PosIntCmMm* efEnter = nullptr;
    QLabel* stEnterImp = nullptr;
    QLabel* st_Leave = nullptr;
    Ef_PosIntCmMm* efLeave = nullptr;
    QLabel* stLeaveImp = nullptr;

    QCheckBox* cbShowLocation = nullptr;
    squColor* cnLocation = nullptr;
    Ef_PosIntCmMm* efLocation = nullptr;
    ArrowLimited* laLocation = nullptr;
    QLabel* stLocationImp = nullptr;
    NoChangeSlider* slLocation = nullptr;
    QLabel* stDeckHt = nullptr;
    QLabel* stDeckHt_ = nullptr;
    QLabel* stDeckHtImp = nullptr;
    QLabel* stSeamHt = nullptr;
    QLabel* stSeamHt_ = nullptr;
    QLabel* stSeamHtImp = nullptr;
    QLabel* stSeamWth = nullptr;
    QLabel* stSeamWth_ = nullptr;
    QLabel* stSeamWthImp = nullptr;
    QLabel* stWatWth = nullptr;
    QLabel* stWatWth_ = nullptr;
    QLabel* stWatWthImp = nullptr;
    QLabel* stDraftLocal = nullptr;
    QLabel* stDraftLocal_ = nullptr;
    QLabel* stDraftLocalImp = nullptr;
    QLabel* stUnderwaterArea = nullptr;
    QLabel* stUnderwaterArea_ = nullptr;
    QLabel* stUnderwaterAreaImp = nullptr;
    QLabel* stWetSur = nullptr;
    QLabel* stWetSur_ = nullptr;
    QLabel* stWetSurImp = nullptr;
    IsotropicCanvas* cnSideXS = nullptr;

    platform::qt::OneShotTimer* tiTitleMessage = nullptr;
    platform::qt::OneShotTimer* tiCleanUp = nullptr;
    platform::qt::OneShotTimer* tiTurnOnLocation = nullptr;
    platform::qt::OneShotTimer* tiDrawXS = nullptr;
    platform::qt::OneShotTimer* tiRefresh = nullptr;

    // ---- Window events ----
    void Open() override;
    void Activate() override;
    void EnableMenuItems() override;
    void PaletteRestored() override;

    // ---- The window's methods ----
    int32_t PreExistDeckValue(int32_t location) const;
    void AssureAboveSeam(int32_t row);
    int32_t HighestSeam() const;
    void Array2DeckListBox();
    void DeckHeightMode(int32_t mode);
    // Given a swatch, its element; given the profile canvas (null), every shown element.
    void DrawElement(squColor* swatch);
    bool Assure_ef_la_AboveSeam(int32_t location);
    void KeepOrderSensible();
    void DealWithLengthChange();
    int32_t BowSternLowestHt() const;
    void TellLowSeamToGetLower();
    void MakeSureAllDeckAboveSeam();
    void DrawWater();
    void ClearMainGraphicIso();
    void Imperial(const QWidget* field);
    void TitleMessage(const std::string& text, int32_t seconds);
    void RefreshAfterChange();
    void ImperialParticular(const std::string& which);
    void DrawCurrentLocationLine();
    void UpdateOnlyShowingXS_Values();
    void DrawLocationCrossSection();
    void ClearAndDrawXS();
    void EraseCurrentLocationLine();
    void LocationSync();
    void ImperialLocation();
    void RedimensionSideXS();
    void CalcAndShowNewLocationValues();
    void RefreshButtonClick();

    // The section index of the current location, held to the stations there are.
    int32_t LocationStation() const;
    // The picture of the profile canvas, at the scale last fitted.
    cnIsotropic& Profile();

    // ---- Handlers ----
    void efSb_Open();
    void efSb_TellWindowLostFocus();
    void laSb_Open();
    void laSb_preClick();
    void laSb_click();
    void efSmb_Open();
    void efSmb_TellWindowLostFocus();
    void laSmb_Open();
    void laSmb_preClick();
    void laSmb_click();
    void efSms_Open();
    void efSms_TellWindowLostFocus();
    void laSms_Open();
    void laSms_preClick();
    void laSms_click();
    void efSs_Open();
    void efSs_TellWindowLostFocus();
    void laSs_Open();
    void laSs_preClick();
    void laSs_click();

    void efRb_Open();
    void efRb_TellWindowLostFocus();
    void laRb_Open();
    void laRb_preClick();
    void laRb_click();
    void efRmb_Open();
    void efRmb_TellWindowLostFocus();
    void laRmb_Open();
    void laRmb_preClick();
    void laRmb_click();
    void efRms_Open();
    void efRms_TellWindowLostFocus();
    void laRms_Open();
    void laRms_preClick();
    void laRms_click();
    void efRs_Open();
    void efRs_TellWindowLostFocus();
    void laRs_Open();
    void laRs_preClick();
    void laRs_click();
    void cbWater_Action();

    void efDraft_Open();
    void efDraft_TellWindowLostFocus();
    void laDraft_Open();
    void laDraft_preClick();
    void laDraft_click();
    void efSeamHtLow_Open();
    void efSeamHtLow_TellWindowLostFocus();
    void efSeamHtBow_Open();
    void efSeamHtBow_TellWindowLostFocus();
    void efSeamHtStern_Open();
    void efSeamHtStern_TellWindowLostFocus();

    void efLength_Open();
    void efLength_TellWindowLostFocus();
    void efEnter_Open();
    void efEnter_TellWindowLostFocus();
    void efLeave_Open();
    void efLeave_TellWindowLostFocus();
    void efLocLowRk_Open();
    void efLocLowRk_TellWindowLostFocus();
    void efLocSeamLow_Open();
    void efLocSeamLow_TellWindowLostFocus();

    void lbDeck_Open();
    void lbDeck_GotFocus();
    void lbDeck_Change();
    bool cnPreventColumnSort_MouseDown(int32_t x, int32_t y);
    void efDeckLoc_Open();
    void efDeckLoc_TellWindowLostFocus();
    void laDeckLoc_Open();
    void laDeckLoc_preClick();
    void laDeckLoc_click();
    void efDeckHt_Open();
    void efDeckHt_TellWindowLostFocus();
    void laDeckHt_Open();
    void laDeckHt_preClick();
    void laDeckHt_click();
    void pbAddDeckSpec_Action();
    void pbNewDeckSpec_Action();
    void pbClearDeckSpec_Action();
    void pbDeckDelete_Action();
    void sbDeckSoft_Open();
    void sbDeckSoft_TellWindowValueChanged();

    bool swatchMouseDown(squColor* swatch);
    void pbDrawBird_Action();
    void pbRefresh_Action();
    void cnMainSideIso_TellWindowOpen();
    void cnMainSideIso_Paint();
    bool cnMainSideIso_MouseDown(int32_t x, int32_t y);

    void stCB__Open();
    void stCLA__Open();

    void slLocation_Open();
    void slLocation_TellWindowValueChanged();
    void efLocation_Open();
    void efLocation_TellWindowLostFocus();
    void laLocation_Open();
    void laLocation_preClick();
    void laLocation_click();
    bool cnLocation_MouseDown();
    void cbShowLocation_Open();
    void cbShowLocation_Action();
    void cnSideXS_TellWindowOpen();
    bool cnSideXS_MouseDown();

    void tiTitleMessage_Action();
    void tiCleanUp_Action();
    void tiTurnOnLocation_Action();
    void tiDrawXS_Action();
    void tiRefresh_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The seventeen profile values: their change since the last save is unsaved.
    std::vector<int32_t> TrackedValues() const override;

private:

    // Layout (winSideview.cpp).
    void BuildControls() override;
    void ControlsBuilt() override;
    void ConnectHandlers() override;

    // Opening (winSideviewOpen.cpp).
    void OpenControls() override;
    // Leaving the side view keeps the design in order and its deck up to date.
    LeavingRules RulesOnLeaving() const override { return LeavingRules::OrderAndDeck; }
    void SetNormalTitle();

    // Shape (winSideviewShape.cpp): the shared steps of the exponent rows.
    struct ExponentRow {
        EditField_PosIntegerMemory* field;
        ArrowLimited* stepper;
        int32_t* exponent;
        DesignItem name;
        int32_t fieldMax;
        bool seam;  // seam row, else rocker row
    };
    ExponentRow row(EditField_PosIntegerMemory* field);
    void exponentFieldOpen(const ExponentRow& r);
    void exponentCommitted(const ExponentRow& r);
    void exponentStepped(const ExponentRow& r);
    void drawExponentCurve(const ExponentRow& r);
    void seamHeightCommitted(Ef_PosDotOneCmMm* field, int32_t& height, DesignItem name, bool end);
    // A profile value committed from its field: into the design, echoed, the
    // rocker (else the side seam) drawn again, reported; a rocker value refreshes
    // the readouts. True when it changed.
    bool profileValueCommitted(NumericField* field, int32_t& value, DesignItem name, bool rocker);
    // Fields a person typed in since their last commit: only a typed value is held
    // to the field's limits; one from the design or the arrows is kept.
    std::vector<const QWidget*> typed_;
    bool wasTyped(const QWidget* field) const;
    void forgetTyped(const QWidget* field);

    // Dimensions (winSideviewDimensions.cpp): the profile-location fields and
    // their echoes after the design's consistency pass moved values; the limits
    // that follow the length, entry and exit.
    void ReloadProfileFields();
    // A field with an echo opened with its limits and value, the echo following.
    void openEchoed(NumericField* field, int32_t minAllow, int32_t maxAllow, int32_t value);
    void RenewProfileLimits();

    // Deck (winSideviewDeck.cpp).
    void drawDeckLine();
    void markDesignChanged();
    void rebuildAndChoose(int32_t row);
    std::string heightCell(int32_t height) const;
    int32_t deckLocBeforePress_ = 1;  // the location arrows' value before a press

    // Profile (winSideviewProfile.cpp): the profile's extents from the design,
    // the bare profile, and the drawing without moving the focus.
    void SetProfileExtents();
    void drawBareProfile(bool byTimer);
    void refreshProfile(bool byTimer);
    // The deck brought up to date and the profile and section fitted to their canvases.
    void prepareProfile();
    // The profile, the location line and the section as Refresh draws them.
    void drawWholeProfile(bool byTimer);
    void drawShownElements(squColor* swatch);

    // Location (winSideviewLocation.cpp).
    void clampLocation();
    void renewLocationLimits();


    WaterlineEnds ends_;
    LocationPanelController panel_;  // the location panel's readouts and echoes
};
