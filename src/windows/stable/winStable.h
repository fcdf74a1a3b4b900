#pragma once
// The stability window: the test weight and the height of the centre of
// gravity, the hull's sections heeled in the water, the righting-arm curve
// from 0 to 90 degrees with up to eight earlier curves, and the stability
// file. The computations are the core's (the heel sweep, the upright
// waterline, the file); the window holds their state while it is open and
// draws their pictures on its canvases.
//   winStable.cpp          the controls, their places and anchors
//   winStableOpen.cpp      opening, activation, resizing, closing, the timers
//   winStableSweep.cpp     the sweep, the pictures, the file
//   winStableControls.cpp  the handlers of the test conditions, range, graph and priors
//   winStableOlder.cpp     the older builder and cut of a heeled section, not called
#include <QRect>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/StabilityDraw.h"
#include "analysis/StabilitySweep.h"
#include "app/gui/DesignWindow.h"
#include "platform/Color.h"

class FourIntegerArray;

class winStable : public DesignWindow {
    Q_OBJECT

public:
    explicit winStable(const DesignInputs& given);

    static constexpr int32_t kWindowCode = 51;

    // ---- Properties ----
    // Declared with the window's state; nothing reads or writes them.
    platform::Color comboColor;
    int32_t iLenCM = 0;
    int32_t debugLastDraw = 0;
    double TestWt = 0.0;    // kg, as last set
    double designWt = 0.0;  // kg
    double totDisplaceAtWtCM3 = 0.0;
    double allWaterline = 0.0;  // mm; StabilitySweep::kNoWaterline when not found
    int32_t CenterBuoyCM = 0;
    int32_t seatOverDraft = 0;
    double htFromBottomOfBoat = 250.0;
    double htFromSeat = 0.0;
    double CG_DistanceFromZeroZero = 0.0;
    bool StabilityGraphInfoKnown = false;
    double akFlatCentroidY = 0.0;
    // The sweep's tables and remembered rows (akCentXCentY_WL_GZ, tiltPoly, ...).
    StabilitySweep sweep;
    bool sweeping = false;  // a sweep is running: a second press does nothing

    // ---- Controls ----
    squColor* cnDesignWt = nullptr;
    QLabel* stDesignWt = nullptr;
    QLabel* stDesignWt_ = nullptr;
    QLabel* stDesignWtImp = nullptr;
    QLabel* stTotalVolume = nullptr;
    QLabel* stTotalVolume_ = nullptr;
    QLabel* stTotalVolumeLbs = nullptr;
    QLabel* stTotalVolumeCubeFt = nullptr;
    QLabel* stTotalVolumeCubeM = nullptr;
    QFrame* seMenu = nullptr;

    QGroupBox* gbTestConditions = nullptr;
    squColor* cnTestWt = nullptr;
    QLabel* stTestWt = nullptr;
    QLabel* stTestWtImp = nullptr;
    st_Real* stTestWt_ = nullptr;
    ArrowLimited* laTestWt = nullptr;
    QLabel* stHeight = nullptr;
    QLabel* stHeight_ = nullptr;
    QLabel* stHeightIMP = nullptr;
    ArrowLimited* laHeight = nullptr;
    QPushButton* pbGraph = nullptr;
    QLabel* stWaterline = nullptr;
    QLabel* stWaterline_ = nullptr;
    QLabel* stSeatHeight_ = nullptr;
    QLabel* stHeightFromSeat = nullptr;
    QLabel* stHeightFromSeat_ = nullptr;
    QLabel* stHeightFromSeatIMP = nullptr;
    QLabel* stSeatHeight = nullptr;

    IsotropicCanvas* cnCG = nullptr;
    IsotropicCanvas* cnTilt = nullptr;
    ArrowLimited* laHeel = nullptr;
    QLabel* stHeel = nullptr;
    QLabel* stHeel_ = nullptr;
    squColor* cnVectorGravity = nullptr;
    squColor* cnVectorBuoy = nullptr;
    QLabel* stVectorGravity = nullptr;
    QLabel* stVectorBuoy = nullptr;
    squColor* cnZeroZero = nullptr;
    QLabel* stZeroZero = nullptr;
    QFrame* Rectangle1 = nullptr;  // hidden; nothing uses it

    EditField_PosInteger* efStart = nullptr;
    EditField_PosInteger* efStop = nullptr;
    EditField_PosInteger* efInterval = nullptr;
    ArrowLimited* laStart = nullptr;
    QPushButton* pbDrawRange = nullptr;
    ArrowLimited* laStop = nullptr;
    ArrowLimited* laInterval = nullptr;
    QLabel* stStart = nullptr;
    QLabel* stEnd = nullptr;
    QLabel* stInterval = nullptr;
    QGroupBox* gbMultiple = nullptr;

    QPushButton* pbStableFile = nullptr;
    QComboBox* puUnit = nullptr;
    QLabel* stY_AxisUnit = nullptr;
    GraphCanvas* cnStableGraph = nullptr;
    ArrowLimited* laHighGZ = nullptr;
    ArrowLimited* laLowGZ = nullptr;
    QLabel* stHighGZ = nullptr;
    QLabel* stLowGZ = nullptr;
    QLabel* st90 = nullptr;
    QLabel* stXaxis = nullptr;
    NoChangeSlider* slAngleChoose = nullptr;

    QCheckBox* cbPrior = nullptr;
    QTableWidget* lbPrior = nullptr;
    squColor* cnC[8] = {};
    QPushButton* bbDeletePrior = nullptr;

    platform::qt::OneShotTimer* tiPoly = nullptr;
    platform::qt::OneShotTimer* tiHeavyLight = nullptr;
    platform::qt::OneShotTimer* tiChangeGraph = nullptr;
    platform::qt::OneShotTimer* tiRefresh = nullptr;

    // ---- Window events ----
    void Open() override;
    void Activate() override;
    void Close() override;

    // ---- The window's operations ----
    void DrawCG();
    void PopulateAndDrawThePolys();
    void VisibleInvisible(bool show);
    void GetFlatWaterlineForWeight();
    // The stepper's test weight becomes the readout's value, which is not shown
    // anew. No control or timer calls it; it is one of the window's operations
    // all the same.
    void updateWeight();
    // The older builder and cut of a heeled section, kept beside the sweep's;
    // no control or timer calls them (winStableOlder.cpp). The builder takes
    // the heel from allTiltAngle and the section from tiltPolyPosCM; a section
    // without a polygon leaves tiltPoly and its extremes as they were.
    void CreateTiltPoly_();
    // Area (cm²) and centroid (mm) of tiltPoly below tiltWaterline; every
    // thirtieth section's submerged outline drawn in red on the heel picture.
    // The per-section tables stay as they are.
    void AreaCentroidTiltPoly_(double& area, double& cx, double& cy);
    void DrawAllLevelPolys();
    void IfStabilityGraphInfoKnown(bool known);
    void JustDrawOneTiltPicture(int32_t heel);
    void RedrawGraph();
    void PriorGraphVisInvis();
    void FillPriorListBox();
    std::string ConvertGZ_Unit(int32_t v) const;
    void HeightText();
    void Refresh_cnTiltDimensions();
    // The stations of the range, as the heel picture draws them.
    std::vector<int32_t> DrawnStations() const;
    // Repaints the changed canvases now, at most about 30 times a second,
    // without running the event loop.
    void RepaintSoon(bool force = false);

    // ---- Handlers ----
    void tiPoly_Action();
    void tiHeavyLight_Action();
    void tiChangeGraph_Action();
    void tiRefresh_Action();
    void pbGraph_Action();
    void pbStableFile_Action();
    void pbDrawRange_Action();
    void laTestWt_click();
    bool stDesignWt_MouseDown();
    void laHeight_click();
    void laHeel_click();
    void efStart_TellWindowLostFocus();
    void efStop_TellWindowLostFocus();
    void efInterval_TellWindowLostFocus();
    void laStart_click();
    void laStop_click();
    void laInterval_click();
    void puUnit_Change();
    void laHighGZ_click();
    void laLowGZ_click();
    void slAngleChoose_TellWindowValueChanged();
    void cbPrior_Action();
    void lbPrior_CellAction(int row, int column);
    void bbDeletePrior_Action();
    bool swatch_MouseDown(squColor* swatch);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls() override;
    void ConnectHandlers() override;
    void OpenControls() override;
    QLabel* label(const char* name, int left, int top, int width, int height, const char* text, char align,
                  int r, int g, int b, int points, Anchor anchor);
    StabilityDraw::HeelColours heelColours() const;
    // The section at the centre of buoyancy; null when that station has no polygon.
    const FourIntegerArray* cbSection() const;


    bool activatedOnce_ = false;
    bool dialogTookFocus_ = false;  // deactivated by our own message box or picker
    int64_t lastRepaint_ = -100;
    bool fillingList_ = false;  // the list's own changes are no cell action of the person
    friend class StableSweepView;
};
