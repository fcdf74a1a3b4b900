#pragma once
// The preferences window: the stored preferences (imperial echo, driver of the
// curve of areas; the bow side is shown but fixed here), the two Bezier
// switches that travel with Pro designs, and how the half angles of entry and
// exit are measured: automatically, or at typed distances from the entry and
// exit points. Choices are written as they are made; closing the window saves
// the preferences file. It has no close box: the next command leaves it.
#include "app/DesignInputs.h"
#include "app/gui/ShellWindow.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class Birdview;
class Ef_PosIntCmMm;

class winPref : public ShellWindow {
    Q_OBJECT

public:
    // Edits the preferences given, and the half-angle distances of the design given.
    explicit winPref(const DesignInputs& given);

    QGroupBox* gbImperial;
    QRadioButton* rbNone;
    QRadioButton* rbFeetInch;
    QRadioButton* rbDecimalFeet;
    QGroupBox* gbBowSternLtRt;
    QRadioButton* rbBowLt;
    QRadioButton* rbBowRt;
    QGroupBox* gbDispOrMaxArea;
    QRadioButton* rbDisp;
    QRadioButton* rbMaxArea;
    QGroupBox* gbFCDeckBez;
    QCheckBox* cbFC_DeckBez;
    QCheckBox* cbFC_SideBez;
    QGroupBox* gbHalfAngle;
    QLabel* stDistBowHalfPoint;
    QLabel* stDistSternHalfPoint;
    Ef_PosIntCmMm* efHalfAngBow;
    Ef_PosIntCmMm* efHalfAngStern;
    QCheckBox* cbAutoCalcBowSternAng;
    QFrame* seMenu;

    static constexpr int32_t kWindowCode = 30;

    void cbAutoCalcBowSternAng_Action();
    void efHalfAngBow_TellWindowLostFocus();
    void efHalfAngStern_TellWindowLostFocus();

    Kayak* ShownDesign() const override { return &given_.design; }

protected:
    void Closing() override;

private:
    Kayak& design() const { return given_.design; }
    Birdview& plan() const;
    Pref& prefs() const { return given_.prefer; }
    void Open();
    void controlsOpen();
    void connectHandlers();
    void selectUnitButton();
    void showDistances(bool visible);
    void loadDistances();

    DesignInputs given_;
};
