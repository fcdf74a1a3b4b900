#pragma once
// The output window: the cross-sections to export (start, end and interval in
// cm, marked on a plan or profile strip), a preview that steps through them with
// an optional skin line, and the options of the grid files, the cross-section
// and profile print files and the DXF file, with the buttons that write them.
//
// Controls are public members named as the layout names them; each handler is
// the control's name and its event. Split by topic:
//   winOutput.cpp          the controls, their places, the wiring
//   winOutputOpen.cpp      opening, activation, timers, closing
//   winOutputSections.cpp  section fields, strip, preview, skin line
//   winOutputOptions.cpp   grid, print, profile and DXF options
//   winOutputFiles.cpp     the file buttons, which hand the choices to the writers
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/gui/DesignWindow.h"
#include "export/DXF.h"
#include "model/arrays/TwoRealArray.h"

class winOutput : public DesignWindow {
    Q_OBJECT

public:
    explicit winOutput(const DesignInputs& given);
    ~winOutput() override;

    static constexpr int32_t kWindowCode = 14;

    // ---- Properties ----
    std::string DL;                // grid delimiter: a tab or ","
    std::vector<int32_t> aiLoc;    // chosen positions in mm in elements 1 .. numLoc; 0 unused
    int32_t numLoc = 0;
    int32_t locationXS = 0;        // previewed station, mm
    int32_t oldLocationXS = 0;     // last drawn station; -1 draws whatever the station
    std::unique_ptr<DXF> TheDXF;
    TwoRealArray polySkin;

    // ---- Controls ----
    QGroupBox* gbSections = nullptr;
    EditField_PosIntegerMemory* efStart = nullptr;
    EditField_PosIntegerMemory* efEnd = nullptr;
    EditField_PosIntegerMemory* efInterval = nullptr;
    ArrowLimitedMod* laStart = nullptr;
    ArrowLimitedMod* laEnd = nullptr;
    ArrowLimitedMod* laInterval = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* stNumXS = nullptr;
    QLabel* stNumXS_ = nullptr;
    IsotropicCanvas* cnSection = nullptr;
    QRadioButton* rbBirdLoc = nullptr;
    QRadioButton* rbSideLoc = nullptr;
    squColor* cnBirdSeam = nullptr;
    squColor* cnBirdWater = nullptr;
    squColor* cnSideSeam = nullptr;
    squColor* cnRocker = nullptr;
    squColor* cnSideDeck = nullptr;
    QPushButton* pbEntire = nullptr;
    QGroupBox* gbGridFile = nullptr;
    QRadioButton* rbXY_Pair = nullptr;
    QPushButton* pbGridFile = nullptr;
    QLabel* stGridX = nullptr;
    QLabel* stGridX_ = nullptr;
    QRadioButton* rbY_XColumn = nullptr;
    QRadioButton* rbXYZ = nullptr;
    QGroupBox* gbDelimit = nullptr;
    QRadioButton* rbTab = nullptr;
    QRadioButton* rbComma = nullptr;
    ArrowLimited* laGridX = nullptr;
    QCheckBox* cbGridSkin = nullptr;
    QLabel* stGridSkin = nullptr;
    ArrowLimited* laGridSkin = nullptr;
    QLabel* stGridSkin_ = nullptr;
    QGroupBox* gbPrintXS = nullptr;
    QCheckBox* cbPaperSkin = nullptr;
    QLabel* stPaperSkin = nullptr;
    ArrowLimited* laPaperSkin = nullptr;
    QLabel* stPaperSkin_ = nullptr;
    QLabel* stGridX_Imp = nullptr;
    QLabel* stGridSkinImp = nullptr;
    platform::qt::OneShotTimer* tiImpVisible = nullptr;
    QPushButton* pbPrintFile = nullptr;
    QLabel* stPaperSkinImp = nullptr;
    IsotropicCanvas* cnOutXS = nullptr;
    QLabel* stLocXS = nullptr;
    NoChangeSlider* slLocXS = nullptr;
    platform::qt::OneShotTimer* tiPositionScrollXS = nullptr;
    squColor* cnSkin = nullptr;
    platform::qt::OneShotTimer* tiSkinDraw = nullptr;
    platform::qt::OneShotTimer* tiTurnOnScrollXS = nullptr;
    QGroupBox* gbScale = nullptr;
    ArrowLimited* laScale = nullptr;
    QLabel* stScale = nullptr;
    QPushButton* pbLifesize = nullptr;
    QLabel* stScaleLength = nullptr;
    QGroupBox* gbProfile = nullptr;
    QPushButton* pbPrintProfile = nullptr;
    QCheckBox* cbBow = nullptr;
    QCheckBox* cbStern = nullptr;
    QLabel* stProfileLength = nullptr;
    ArrowLimited* laProfileLength = nullptr;
    QLabel* stProfileLength_ = nullptr;
    QLabel* stProfileLengthImp = nullptr;
    squColor* cnProfile = nullptr;
    platform::qt::OneShotTimer* tiRedrawSection = nullptr;
    platform::qt::OneShotTimer* tiTitleMessage = nullptr;
    QLabel* stBow = nullptr;
    QLabel* stStern = nullptr;
    QGroupBox* gbDXF = nullptr;
    QPushButton* pbDXF_File = nullptr;
    NoChangeSlider* slDXF_Accurate = nullptr;
    QLabel* stDXF_Small = nullptr;
    QLabel* stDXF_Larger = nullptr;
    QCheckBox* cbBothSide = nullptr;
    QProgressBar* prbDXF = nullptr;
    QCheckBox* cbToLine = nullptr;

    // ---- Window events ----
    void Open();
    void Activate() override;

    // ---- Operations ----
    void HowManyXS();
    void ClearLocateSections();
    void RedimensionCanvas();
    void DrawLocationCrossSection();
    void TurnOffScrollXS();
    void DrawSkin();
    // The profile print may be chosen: at least one of bow and stern, on a hull
    // long enough for the shortest profile. The profile button follows it.
    bool ProfilePrintAllowed() const;
    // The chosen positions without the unused element 0.
    std::span<const int32_t> Positions() const;

    // ---- Handlers: section positions ----
    void efStart_Open();
    void efEnd_Open();
    void efInterval_Open();
    void laStart_Open();
    void laEnd_Open();
    void laInterval_Open();
    void efStart_TellWindowLostFocus();
    void efEnd_TellWindowLostFocus();
    void efInterval_TellWindowLostFocus();
    void laStart_preClick();
    void laEnd_preClick();
    void laInterval_preClick();
    void laStart_click();
    void laEnd_click();
    void laInterval_click();
    void pbEntire_Action();
    // The file buttons (winOutputFiles.cpp): each hands the chosen sections and
    // options to its writer, which tells the person where the file went.
    void pbGridFile_Action();
    void pbPrintFile_Action();
    void pbPrintProfile_Action();
    void pbDXF_File_Action();
    // The older form of the cross-section print file ("STPF"), through the
    // same options as the Print File button; no control calls it.
    void FilePrintXS_Skin_();

    // ---- Handlers: strip ----
    void cnSection_TellWindowOpen();
    void cnSection_Paint();
    void rbBirdLoc_Action();
    void rbSideLoc_Action();
    bool stripSwatch_MouseDown(squColor* swatch);

    // ---- Handlers: preview and skin ----
    void cnOutXS_TellWindowOpen();
    void slLocXS_Open();
    void slLocXS_TellWindowValueChanged();
    void tiPositionScrollXS_Action();
    void tiTurnOnScrollXS_Action();
    void tiRedrawSection_Action();
    // A note in the title for some seconds; the title timer then restores the
    // window's own title. No control or command calls it; it is one of the
    // window's operations all the same.
    void TitleMessage(const std::string& text, int32_t seconds);
    void tiTitleMessage_Action();
    void tiSkinDraw_Action();
    bool cnSkin_MouseDown();

    // ---- Handlers: grid files ----
    void rbTab_Action();
    void rbComma_Action();
    void cbGridSkin_Action();
    void laGridX_Open();
    void laGridSkin_Open();
    void laGridX_click();
    void laGridSkin_click();
    bool stGridSkin__MouseDown();
    void tiImpVisible_Action();

    // ---- Handlers: print files and profile ----
    void cbPaperSkin_Action();
    void laPaperSkin_Open();
    void laPaperSkin_click();
    bool stPaperSkin__MouseDown();
    void laScale_Open();
    void laScale_click();
    void pbLifesize_Action();
    void stScaleLength_Open();
    void cbBow_Action();
    void cbStern_Action();
    void laProfileLength_Open();
    void laProfileLength_click();
    bool cnProfile_MouseDown();

    // ---- Handlers: DXF ----
    void slDXF_Accurate_Open();
    void slDXF_Accurate_TellWindowValueChanged();
    void cbBothSide_Action();
    void cbToLine_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void OpenControls();
    template <class W>
    W* place(W* widget, const char* name, int left, int top, int width, int height, QWidget* parent = nullptr,
             int points = 12) {
        return Place(widget, name, left, top, width, height, None, parent, points);
    }
    QLabel* label(const char* name, int left, int top, int width, int height, const char* text, char align,
                  int points, QWidget* parent = nullptr);

    void commitTail();
    void redisplay(EditField_PosIntegerMemory* field);
    std::string echo(double mm) const;
    // A skin stepper (grid or paper): its opening, and a step shown in its
    // readout and echo.
    void skinOpen(ArrowLimited* stepper, QLabel* imp);
    void skinStepped(ArrowLimited* stepper, QLabel* shown, QLabel* imp);
    void profileBox(QCheckBox* own);
};
