#pragma once
// The 3D view window: the hull drawn station by station on the left, turned by
// steppers, by dragging on the drawing or with the three dials; on the right
// the edge and fill pages (part switches, colour schemes, swatches), the line
// switches, the view angles and the drawn station range.
//
// Controls are public members named as the layout names them; each handler is
// the control's name and its event. Split by topic:
//   win3D.cpp         the controls, their places, anchors and Tab order
//   TabPagePlacer     keeps the tab pages' controls at their window places
//   win3DOpen.cpp     opening, the outline build, the drawing cycle, closing
//   win3DAngles.cpp   the view-angle steppers, labels, canvas drag and dials
//   win3DRange.cpp    the drawn station range
//   win3DPanels.cpp   the edge and fill pages, line switches, swatches, schemes
//   win3DColours.cpp  the colour assignment and the view-dependent sides
#include <QRect>
#include <cstdint>
#include <memory>
#include <string>

#include "app/gui/DesignWindow.h"
#include "model/arrays/TwoSingleArray.h"
#include "visual/ColourSchemes.h"
#include "visual/ViewGeometry.h"

class PolarKayak;
class TabPagePlacer;
class ThreeAxis;

class win3D : public DesignWindow {
    Q_OBJECT

public:
    explicit win3D(const DesignInputs& given);
    ~win3D() override;

    static constexpr int32_t kWindowCode = 50;

    // One tab page's scheme controls; the fill page's twins carry "Fill" in their names.
    struct Panel {
        squColor* cnGradStart = nullptr;
        squColor* cnMonocolor = nullptr;
        squColor* cnGradStop = nullptr;
        NoChangePopUp* puColors = nullptr;
        ClickLabel* stStarboard = nullptr;
        ClickLabel* stPort = nullptr;
        QLabel* stDeck = nullptr;
        QLabel* stSide = nullptr;
        QLabel* stHull = nullptr;
        squColor* cnStarDeck = nullptr;
        squColor* cnStarSide = nullptr;
        squColor* cnStarHull = nullptr;
        squColor* cnPortDeck = nullptr;
        squColor* cnPortSide = nullptr;
        squColor* cnPortHull = nullptr;
        QCheckBox* cbFadeFarSide = nullptr;
        QCheckBox* cbDeckFade = nullptr;
        QCheckBox* cbFog = nullptr;
        QCheckBox* cbSideFade = nullptr;
        QCheckBox* cbHullFade = nullptr;
        QCheckBox* cbDeck = nullptr;
        QCheckBox* cbSide = nullptr;
        QCheckBox* cbHull = nullptr;
        bool fill = false;
    };

    // ---- Properties ----
    std::unique_ptr<PolarKayak> polarKest;
    TwoSingleArray FillHerUpXY;
    int32_t lengthCM = 0;
    int32_t lastPointCM = 0;
    int32_t FarLeft = 0;
    int32_t BowStern = 0;
    int32_t DownX = 0;
    int32_t DownY = 0;
    bool OutlinesBuilt = false;  // nothing is drawn before every station has its outline
    int32_t Drawings = 0;        // drawings made, for the tests of the drawing cycle

    // ---- Controls ----
    QFrame* seMenu = nullptr;
    IsotropicCanvas* cn3D = nullptr;
    ThreeAxis* cnAxis = nullptr;
    QLabel* stDegree = nullptr;
    ClickLabel* stLongitude = nullptr;
    ArrowLimited* laLongitude_X = nullptr;
    QLabel* stLongitude_ = nullptr;
    ClickLabel* stLatitude = nullptr;
    ArrowLimited* laLatitude_Y = nullptr;
    QLabel* stLatitude_ = nullptr;
    ClickLabel* stTilt = nullptr;
    ArrowLimited* laTilt = nullptr;
    QLabel* stTilt_ = nullptr;
    QPushButton* pbBowOnly = nullptr;
    QPushButton* pbSternOnly = nullptr;
    QPushButton* pbEntire = nullptr;
    EditField_PosInteger* efStart = nullptr;
    ArrowLimited* laStart = nullptr;
    EditField_PosInteger* efStop = nullptr;
    ArrowLimited* laStop = nullptr;
    EditField_PosInteger* efInterval = nullptr;
    ArrowLimited* laInterval = nullptr;
    squColor* cnWater = nullptr;
    QCheckBox* cbWater = nullptr;
    squColor* cnSeam = nullptr;
    QCheckBox* cbSeamLevel = nullptr;
    squColor* cnSeamJunction = nullptr;
    QCheckBox* cbSeamJunction = nullptr;
    QCheckBox* cbSizeConstant = nullptr;
    QTabWidget* tpEdgeFill = nullptr;
    Panel edge;
    Panel fillPanel;
    platform::qt::OneShotTimer* tiDraw = nullptr;
    platform::qt::OneShotTimer* tiWaitUntilWindow = nullptr;
    platform::qt::OneShotTimer* tiTemporaryNote = nullptr;

    // ---- Window events ----
    void Open() override;
    void Activate() override;
    void Resized() override;

    // ---- Drawing cycle and outlines ----
    void RedrawRequest(int32_t periodMs = 0);  // 0 keeps the timer's period
    void TitleNote(const std::string& note);
    void tiDraw_Action();
    void tiWaitUntilWindow_Action();
    void tiTemporaryNote_Action();
    void CalcAndDraw();
    void AssignStartEndInterval_InPolar();
    int32_t TranslatePositionToPolarPosition(int32_t station) const { return lengthCM - station; }

    // ---- Colour schemes: the controls' values handed to visual/ColourAssign ----
    void ColorAssignHullSideDeck();
    ColourSchemes::SchemeInputs SchemeControls() const;
    bool FarSideChange();
    bool BowSternChange();
    void SetJunctionColor();
    void EdgeNothingToSee();
    void FillNothingToSee();
    void FarSideCheck();

    // ---- View angles ----
    void laTilt_click();
    void laLongitude_X_click();
    void laLatitude_Y_click();
    void stTilt_MouseDown();
    void stLongitude_MouseDown();
    void stLatitude_MouseDown();
    bool cn3D_MouseDown(int32_t x, int32_t y);
    void cn3D_MouseDrag(int32_t x, int32_t y);
    void cn3D_MouseUp(int32_t x, int32_t y);
    void cnAxis_Open();
    bool cnAxis_MouseDown(int32_t x, int32_t y);
    void cnAxis_MouseDrag(int32_t x, int32_t y);
    void RefreshRL(int32_t angle);
    void RefreshUD(int32_t angle);
    void PlaceHeelHandle(int32_t heel);

    // ---- Drawn range ----
    void efStart_TellWindowLostFocus();
    void efStop_TellWindowLostFocus();
    void efInterval_TellWindowLostFocus();
    void laStart_click();
    void laStop_click();
    void laInterval_click();
    void pbBowOnly_Action();
    void pbSternOnly_Action();
    void pbEntire_Action();

    // ---- Panels ----
    bool SwatchPick(squColor* swatch, int32_t periodMs, int32_t handOn);  // handOn: 0 schemes, 1 lines, 2 junction
    void SideCopy(Panel& p, bool toStarboard);
    void SchemeChange(Panel& p);

private:
    void BuildControls() override;
    void ControlsBuilt() override;
    void BuildPanel(Panel& p, QWidget* page, bool fill);
    void ConnectHandlers() override;
    void ConnectPanel(Panel& p);
    void OpenControls() override;
    template <class W>
    W* place(W* widget, const char* name, int left, int top, int width, int height, int locks,
             QWidget* parent = nullptr);
    QLabel* label(QLabel* st, const char* name, int left, int top, int width, int height, char align, int points,
                  int locks, QWidget* parent = nullptr, int r = 0, int g = 0, int b = 0);
    void setRange(const ViewGeometry::Range& r);
    ViewGeometry::Range range() const;
    void rangeTail(int32_t periodMs);
    std::string name() const;

    QWidget* fillPage_ = nullptr;
    TabPagePlacer* edgePlacer_ = nullptr;  // owned by their pages
    TabPagePlacer* fillPlacer_ = nullptr;
};
