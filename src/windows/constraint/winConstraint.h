#pragma once
// The constraints window: the limits that shape the underwater bottom of every
// section (maximum keel and water angles, the side-angle constraint with its
// additional angle, the area below which no water angle is determined), a
// preview of their excluded zones on the section at a station of the window's
// own, a plan or profile strip to pick that station, and Apply, which recomputes
// every section.
//
// Controls are public members named as the layout names them (tests drive them
// by those names); each handler is the control's name and its event. Split by topic:
//   winConstraint.cpp          the controls, their places and anchors
//   winConstraintOpen.cpp      opening, activation, menus, closing
//   winConstraintValues.cpp    the limit fields, steppers, check box and Apply
//   winConstraintPicker.cpp    the strip, the slider and the station limits
//   winConstraintSwatches.cpp  the legend swatches
//   winConstraintPreview.cpp   the section preview and its zones
#include <QRect>
#include <cstdint>
#include <vector>

#include "app/gui/DesignWindow.h"
#include "drawing/ConstraintPreview.h"
#include "model/design/UpToDateNames.h"

class winConstraint : public DesignWindow {
    Q_OBJECT

public:
    explicit winConstraint(const DesignInputs& given);

    static constexpr int32_t kWindowCode = 10;

    // ---- Properties ----
    int32_t locationCM = 0;  // the previewed station; never written back to the design
    int32_t bowLimitCM = 0;
    int32_t sternLimitCM = 0;
    int32_t lastLocationCM = 0;
    int32_t oldMaxWatAng = 0;  // the references Apply is compared with
    int32_t oldMaxKeelAng = 0;
    int32_t oldUnderwaterAngle = 0;
    bool oldUnderwaterAngTrueFalse = false;
    int32_t oldAreaTooSmall = 0;
    double X_ip = 0.0;  // the left half's intersection of the two limit lines
    double Y_ip = 0.0;

    // ---- Controls ----
    QGroupBox* gbBirdSide = nullptr;
    EditField_PosIntegerMemory* efMaxKeelAng = nullptr;
    EditField_PosIntegerMemory* efMaxWatAng = nullptr;
    QCheckBox* cbUnderwaterAng = nullptr;
    QGroupBox* gbUnderwaterAng = nullptr;
    EditField_PosIntegerMemory* efUnderwaterAngle = nullptr;
    QLabel* stUnderwaterAng = nullptr;
    QLabel* stMaxWatAng = nullptr;
    QLabel* stMaxKeelAng = nullptr;
    QLabel* stAreaTooSmall = nullptr;
    Ef_PosIntSquCmMm* efAreaTooSmall = nullptr;
    IsotropicCanvas* cnXS = nullptr;
    IsotropicCanvas* cnSection = nullptr;
    QRadioButton* rbBirdLoc = nullptr;
    QRadioButton* rbSideLoc = nullptr;
    squColor* cnBirdSeam = nullptr;
    squColor* cnBirdWater = nullptr;
    squColor* cnSideSeam = nullptr;
    squColor* cnRocker = nullptr;
    squColor* cnSideDeck = nullptr;
    squColor* cnMaxWatAng = nullptr;
    squColor* cnMaxKeelAng = nullptr;
    squColor* cnAddAng = nullptr;
    NoChangeSlider* slLocation = nullptr;
    QLabel* stLocation = nullptr;
    squColor* cnLocation = nullptr;
    platform::qt::OneShotTimer* tiMarkLocation = nullptr;
    ArrowLimited* laWatAng = nullptr;
    ArrowLimited* laKeelAng = nullptr;
    ArrowLimited* laAddAng = nullptr;
    platform::qt::OneShotTimer* tiAngle = nullptr;
    QPushButton* pbApply = nullptr;
    QLabel* stBow = nullptr;
    QLabel* stStern = nullptr;
    QFrame* seMenu = nullptr;
    QFrame* Rectangle1 = nullptr;

    // ---- Window events ----
    void Open() override;
    void Activate() override;
    void EnableMenuItems() override;

    // ---- The window's operations ----
    void RedimLocVw();
    // The strip drawn anew; the one a person triggers first commits a field
    // being typed in, the timer's redraw leaves it alone.
    void MarkLocation();
    void UpperLowerLocation();
    void DrawLocationXS(int32_t location);
    void EnableDisableApply();
    void DrawLittleRedCornerSquares();
    void GetIntersectionPoint();
    void DrawUnavailable();

    // ---- Handlers ----
    void efMaxKeelAng_Open();
    void efMaxKeelAng_TellWindowLostFocus();
    void efMaxWatAng_Open();
    void efMaxWatAng_TellWindowLostFocus();
    void cbUnderwaterAng_Open();
    void cbUnderwaterAng_Action();
    void efUnderwaterAngle_Open();
    void efUnderwaterAngle_TellWindowLostFocus();
    void efAreaTooSmall_Open();
    void efAreaTooSmall_TellWindowLostFocus();
    void cnXS_TellWindowOpen();
    void cnXS_Paint();
    void cnSection_Paint();
    bool cnSection_MouseDown(int32_t x, int32_t y);
    void rbBirdLoc_Action();
    void rbSideLoc_Action();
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
    void cnMaxWatAng_Open();
    bool cnMaxWatAng_MouseDown();
    void cnMaxKeelAng_Open();
    bool cnMaxKeelAng_MouseDown();
    void cnAddAng_Open();
    bool cnAddAng_MouseDown();
    void slLocation_Open();
    void slLocation_TellWindowValueChanged();
    void cnLocation_Open();
    bool cnLocation_MouseDown();
    void tiMarkLocation_Action();
    void laWatAng_preClick();
    void laWatAng_Open();
    void laWatAng_click();
    void laKeelAng_click();
    void laKeelAng_preClick();
    void laKeelAng_Open();
    void laAddAng_preClick();
    void laAddAng_Open();
    void laAddAng_click();
    void tiAngle_Action();
    void pbApply_Action();
    void seMenu_Open();

private:
    void BuildControls() override;
    void ConnectHandlers() override;
    QLabel* label(const char* name, int left, int top, int width, int height, const char* text, char align,
                  int points, QWidget* parent = nullptr, int anchor = None);
    void OpenControls() override;

    // Values (winConstraintValues.cpp).
    void angleOpen(EditField_PosIntegerMemory* field, double radians);
    void angleLeft(EditField_PosIntegerMemory* field, ArrowLimited* stepper, double& radians, DesignItem name);
    void angleStepped(EditField_PosIntegerMemory* field, ArrowLimited* stepper, double& radians, DesignItem name);
    void edited(bool redrawPreview);
    void showAdditionalAngle(bool visible);

    // Picker (winConstraintPicker.cpp).
    void drawStrip();
    void moveLocationLine(int32_t newStation);

    // Preview (winConstraintPreview.cpp): its extents fitted to the canvas's
    // present size, the zones of the window's station and the colours they take
    // from the swatches and the palette.
    void fitPreview();
    std::vector<ConstraintPreview::ZoneStep> zoneSteps();
    ConstraintPreview::Inks inks();

    // Swatches (winConstraintSwatches.cpp).
    bool swatchPicked(squColor* swatch, bool redrawsStrip);
};
