#pragma once
// The cross-section window: the side and deck shapes of every section (types,
// fairing, arch and Bezier controls), the section at the current location on
// the large canvas over a plan or profile locator, ranges of sections in six
// styles, the presentation choices and overlays, and seventeen colour swatches.
//
// The window edits the design it is given (design(): the application's own, or a
// test's). Controls are public members named as the layout names them (tests
// drive them by those names); each handler is the control's name and its event.
// The drawing itself is in the core (drawing/CrossXDraw).
// The code is split by topic:
//   winCrossX.cpp          the controls, their places and anchors, the bindings
//   winCrossXOpen.cpp      opening, activation, menus, keys, closing, Refresh, timers
//   winCrossXShape.cpp     the deck and side shape controls and their visibility
//   winCrossXLocation.cpp  the location field, arrows, slider, locator and readouts
//   winCrossXRange.cpp     the range fields and buttons, Draw and the styles
//   winCrossXDraw.cpp      the drawing methods, presentations, overlays, swatches
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/gui/DesignWindow.h"
#include "windows/location/LocationLabels.h"
#include "windows/location/LocationPanelController.h"
#include "drawing/CrossXDraw.h"
#include "platform/Color.h"


class winCrossX : public DesignWindow, public LocationLabels {
    Q_OBJECT

public:
    explicit winCrossX(const DesignInputs& given);

    static constexpr int32_t kWindowCode = 4;

    // ---- Properties ----
    bool HaveActivated = false;

    // ---- Controls, in the order they are made ----
    QGroupBox* gbSideOptions = nullptr;
    NoChangePopUp* puDeck = nullptr;
    IsotropicCanvas* cnMainXS = nullptr;
    QCheckBox* cbWater = nullptr;
    squColor* cnWater = nullptr;
    QCheckBox* cbSameColor = nullptr;
    squColor* cnHullXS = nullptr;
    QGroupBox* gbHull = nullptr;
    QLabel* stBowHull = nullptr;
    QLabel* stSternHull = nullptr;
    squColor* cnSternDeckXS = nullptr;
    squColor* cnSternHullXS = nullptr;
    QGroupBox* gbDeck = nullptr;
    QLabel* stBowDeck = nullptr;
    QLabel* stSternDeck = nullptr;
    squColor* cnBowDeckXS = nullptr;
    squColor* cnBowHullXS = nullptr;
    QSlider* sbPeak = nullptr;
    QLabel* stPeak = nullptr;
    QLabel* stArch = nullptr;
    QLabel* stFlat = nullptr;
    QPushButton* pbRefresh = nullptr;
    QSlider* sbDeckPeakCp = nullptr;
    QLabel* stDeckPeakCp = nullptr;
    QLabel* stDeckShallow = nullptr;
    QLabel* stDeckFull = nullptr;
    QSlider* sbDeckSeamCp = nullptr;
    QLabel* stDeckSeamCp = nullptr;
    squColor* cnHex = nullptr;
    QPushButton* PushButton6 = nullptr;
    QComboBox* puDeckHull = nullptr;
    QComboBox* puBiUniLat = nullptr;
    squColor* cnLocation = nullptr;
    Ef_PosIntCmMm* efLocation = nullptr;
    ArrowLimited* laLocation = nullptr;
    QSlider* sbSideSeamCp = nullptr;
    QSlider* sbSideWatCp = nullptr;
    QLabel* stSideShallow = nullptr;
    QLabel* stSideFull = nullptr;
    QLabel* stSideSeamCp = nullptr;
    QLabel* stSideWatCp = nullptr;
    QGroupBox* gbSide = nullptr;
    squColor* cnBowSideXS = nullptr;
    squColor* cnSternSideXS = nullptr;
    QLabel* stBowSide = nullptr;
    QLabel* stSternSide = nullptr;
    NoChangeSlider* slLocation = nullptr;
    EditField_PosInteger* efStart = nullptr;
    EditField_PosInteger* efStop = nullptr;
    EditField_PosInteger* efInterval = nullptr;
    ArrowLimited* laStart = nullptr;
    QCheckBox* cbDeck = nullptr;
    QCheckBox* cbSide = nullptr;
    QCheckBox* cbHull = nullptr;
    QPushButton* pbDrawRange = nullptr;
    QPushButton* pbHexagon = nullptr;
    QPushButton* pbBowOnly = nullptr;
    QPushButton* pbSternOnly = nullptr;
    QLabel* stSpeed = nullptr;
    ArrowLimited* laStop = nullptr;
    ArrowLimited* laInterval = nullptr;
    QSlider* sbFairRadius = nullptr;
    QLabel* stFairAngular = nullptr;
    QLabel* stFairSmooth = nullptr;
    QLabel* stFairRadius = nullptr;
    QCheckBox* cbShowLocation = nullptr;
    QLabel* stStart = nullptr;
    QLabel* stEnd = nullptr;
    QLabel* stInterval = nullptr;
    IsotropicCanvas* cnLocateXS = nullptr;
    QRadioButton* ArbBirdLoc = nullptr;
    QRadioButton* ArbSideLoc = nullptr;
    squColor* cnBirdSeam = nullptr;
    squColor* cnBirdWater = nullptr;
    squColor* cnSideSeam = nullptr;
    squColor* cnRocker = nullptr;
    squColor* cnSideDeck = nullptr;
    QPushButton* pbEntire = nullptr;
    squColor* cnAreaTooBig = nullptr;
    QLabel* stAreaTooBig = nullptr;
    platform::qt::OneShotTimer* tiLocatorGraphic = nullptr;
    NoChangeSlider* slArchFairCircle = nullptr;
    QLabel* stArchFairCircle = nullptr;
    QLabel* stArchSharp = nullptr;
    QLabel* stArchRound = nullptr;
    QGroupBox* gbDeckOptions = nullptr;
    NoChangePopUp* puSide = nullptr;
    QLabel* stBow = nullptr;
    QLabel* stStern = nullptr;
    QCheckBox* cbSeam = nullptr;
    QCheckBox* cbHex = nullptr;
    squColor* cnSeam = nullptr;
    QPushButton* pbClearDraw = nullptr;
    QGroupBox* gbMultiple = nullptr;
    NoChangePopUp* puTransparent = nullptr;
    QFrame* seMenu = nullptr;
    QFrame* Rectangle1 = nullptr;
    platform::qt::OneShotTimer* tiRefresh = nullptr;


    // What a Shift+Control push of Refresh does: the curve-of-areas window's
    // replaceable end of the program.
    static void EndProgram();

    // ---- Window events ----
    void Open() override;
    void Activate() override;
    void EnableMenuItems() override;
    // After Restore Default Colors: the presentation pop-ups show the palette's
    // reset rows; nothing is drawn.
    void PaletteRestored() override;

    // ---- Drawing and readout methods ----
    void DrawElement(squColor* swatch);
    void DrawWater();
    void ClearMainGraphic();
    void RedimensionCanvas();
    void LocationSync();
    void DrawLocationX(IsotropicCanvas* canvas, int32_t station);
    void DrawPerPresentation(int32_t station);
    void New_slLocationValue(int32_t value);
    void RefreshLocationDraw();
    void WhatColor(int32_t station, int32_t part);
    void DrawSpecifiedSection();
    void ShowHideSliders();
    void DrawLocalHex();
    void DrawDeckAtLocation();
    void DrawSideAtLocation();
    void ImperialLocation();
    void DrawLittleRedCornerSquares();
    // `takeFocus` false when a timer draws: a half-typed value is not committed
    // underneath the person.
    void DrawGraphicThatShowsLocation(bool takeFocus = true);
    void DrawSeam();
    void HexSeam();
    void MultiColorVisible(bool visible);
    void DrawOpaqueSection();
    void DrawFogSection();
    void DrawContourSection();
    void RefreshDimensionLocation();
    // `takeFocus` as for the locator: false when the refresh timer runs it.
    void RefreshClick(bool takeFocus = true);

    // The station of the current location, held to the stations there are.
    int32_t LocationStation() const;
    // The core's view of the window: presentation, colours and switches.
    CrossXDraw::Settings DrawSettings() const;
    CrossXDraw::Range RangeValues() const;

    // ---- Handlers ----
    void pbRefresh_Action();
    void seMenu_Open();
    void tiRefresh_Action();
    void tiLocatorGraphic_Action();

    void puDeck_Open();
    void puDeck_TellWindowChange();
    void sbPeak_Open();
    void sbPeak_ValueChanged();
    void sbDeckPeakCp_Open();
    void sbDeckPeakCp_ValueChanged();
    void sbDeckSeamCp_Open();
    void sbDeckSeamCp_ValueChanged();
    void slArchFairCircle_Open();
    void slArchFairCircle_TellWindowValueChanged();
    void stArchFairCircle_Open();
    void puSide_Open();
    void puSide_TellWindowChange();
    void sbFairRadius_Open();
    void sbFairRadius_ValueChanged();
    void sbSideSeamCp_Open();
    void sbSideSeamCp_ValueChanged();
    void sbSideWatCp_Open();
    void sbSideWatCp_ValueChanged();

    void efLocation_Open();
    void efLocation_TellWindowLostFocus();
    void laLocation_Open();
    void laLocation_preClick();
    void laLocation_click();
    void slLocation_Open();
    void slLocation_TellWindowValueChanged();
    void cnLocateXS_TellWindowOpen();
    bool cnLocateXS_MouseDown(int32_t x, int32_t y);
    void ArbBirdLoc_Action();
    void ArbSideLoc_Action();
    void cbShowLocation_Action();
    void cnMainXS_TellWindowOpen();
    bool cnMainXS_MouseDown(int32_t x, int32_t y);
    void cnMainXS_Paint();

    void efStart_Open();
    void efStop_Open();
    void efInterval_Open();
    void laStart_Open();
    void laStop_Open();
    void laInterval_Open();
    void efStart_TellWindowLostFocus();
    void efStop_TellWindowLostFocus();
    void efInterval_TellWindowLostFocus();
    void laStart_preClick();
    void laStop_preClick();
    void laInterval_preClick();
    void laStart_click();
    void laStop_click();
    void laInterval_click();
    void pbBowOnly_Action();
    void pbSternOnly_Action();
    void pbEntire_Action();

    void cbDeck_Action();
    void cbSide_Action();
    void cbHull_Action();
    void pbDrawRange_Action();
    void pbClearDraw_Action();
    void puTransparent_Open();
    void puTransparent_TellWindowChange();

    void puDeckHull_Open();
    void puDeckHull_Change();
    void puBiUniLat_Open();
    void puBiUniLat_Change();
    void pbHexagon_Action();
    void cbSeam_Action();
    void cbHex_Action();
    void PushButton6_Action();

    void cbWater_Action();
    void cbSameColor_Action();
    // The seventeen swatches: each handler runs the shared step with its swatch.
    void cnWater_Open();
    bool cnWater_MouseDown();
    void cnHullXS_Open();
    bool cnHullXS_MouseDown();
    void cnSternDeckXS_Open();
    bool cnSternDeckXS_MouseDown();
    void cnSternHullXS_Open();
    bool cnSternHullXS_MouseDown();
    void cnBowDeckXS_Open();
    bool cnBowDeckXS_MouseDown();
    void cnBowHullXS_Open();
    bool cnBowHullXS_MouseDown();
    void cnHex_Open();
    bool cnHex_MouseDown();
    void cnLocation_Open();
    bool cnLocation_MouseDown();
    void cnBowSideXS_Open();
    bool cnBowSideXS_MouseDown();
    void cnSternSideXS_Open();
    bool cnSternSideXS_MouseDown();
    void cnBirdSeam_Open();
    bool cnBirdSeam_MouseDown();
    void cnBirdWater_Open();
    bool cnBirdWater_MouseDown();
    void cnSideSeam_Open();
    bool cnSideSeam_MouseDown();
    void cnRocker_Open();
    bool cnRocker_MouseDown();
    void cnSideDeck_Open();
    bool cnSideDeck_MouseDown();
    void cnAreaTooBig_Open();
    bool cnAreaTooBig_MouseDown();
    void cnSeam_Open();
    bool cnSeam_MouseDown();
    void swatch_Open(squColor* swatch);
    bool swatch_MouseDown(squColor* swatch);

private:
    void BuildControls() override;
    void ConnectHandlers() override;
    // Placed as the frame places it, and listed in the order of making.
    template <class W>
    W* place(W* widget, const char* name, int left, int top, int width, int height, int anchor,
             QWidget* parent = nullptr) {
        List(widget);
        return Place(widget, name, left, top, width, height, anchor, parent);
    }
    QLabel* label(const char* name, int left, int top, int width, int height, const char* text, char align,
                  int colour, int points, int anchor, QWidget* parent = nullptr);

    void OpenControls() override;
    void SetNormalTitle();

    // A shape setting changed: the design and the window are marked, and the
    // hull polygons built on the old shape are forgotten at once.
    void shapeChanged();
    // A shape slider moved: the focus taken (an open field commits), its readout
    // shows the value, and a new value goes into the design as a shape change.
    void shapeSliderMoved(QSlider* slider, QLabel* readout, int32_t& value);

    // Location steps shared by its four handlers.
    void wipeAndDraw(int32_t oldLocation, int32_t newLocation, platform::Color wipe);
    void showLocationStep();
    void clampLocation();
    // The readouts and echoes as the shared panel fills them.
    // The location panel over its controls.
    void ControlsBuilt() override;
    LocationPanelController panel_;

    // Range order corrections.
    void showRange();

    CrossXDraw::Painter painter();

};
