// Opening and activation of the output window (it has no close box), its fixed
// frame, the timers that guard the sliders, the title note and the presses on
// the skin labels.
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QShowEvent>

#include "app/UpToDateManager.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/ArrowLimitedMod.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "export/OutputChoice.h"
#include "model/design/Kayak.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/SingleInstance.h"
#include "windows/output/winOutput.h"

void winOutput::OpenControls() {
    // In the order the controls were made.
    efStart_Open();
    efEnd_Open();
    efInterval_Open();
    laStart_Open();
    laEnd_Open();
    laInterval_Open();
    cnSection_TellWindowOpen();
    cnBirdSeam->SetPaletteColor(&Palette::colorBirdSeam);
    cnBirdWater->SetPaletteColor(&Palette::colorBirdWater);
    cnSideSeam->SetPaletteColor(&Palette::colorSideSeam);
    cnRocker->SetPaletteColor(&Palette::colorRocker);
    cnSideDeck->SetPaletteColor(&Palette::colorSideDeck);
    cnSkin->SetPaletteColor(&Palette::colorSkin);
    cnProfile->SetPaletteColor(&Palette::colorProfile);
    for (squColor* s : {cnBirdSeam, cnBirdWater, cnSideSeam, cnRocker, cnSideDeck}) s->OpenFromPalette();
    laGridX_Open();
    laGridSkin_Open();
    laPaperSkin_Open();
    cnOutXS_TellWindowOpen();
    slLocXS_Open();
    cnSkin->OpenFromPalette();
    laScale_Open();
    stScaleLength_Open();
    laProfileLength_Open();
    cnProfile->OpenFromPalette();
    slDXF_Accurate_Open();
}

void winOutput::Open() {
    Kayak& k = design();
    NewWindowIs(kWindowCode);
    setWindowTitle(QString::fromStdString(k.sName + ": Output"));
    laStart->Value = efStart->Value;
    laEnd->Value = efEnd->Value;
    laInterval->Value = efInterval->Value;
    DL.assign(1, '\t');  // assigning the literal trips a false -Wrestrict in g++ 12
    numLoc = 1;
    aiLoc.assign(2, 0);
    SetBodySize(kDesignWidth, kDesignHeight);
    MoveToTheLayoutsPlace();
    k.UM->UpdateIfNecessary(DesignResult::allXS);
    TheDXF = std::make_unique<DXF>();
    TheDXF->CheckPointToLine = true;
    cbToLine->setChecked(TheDXF->CheckPointToLine);
}

void winOutput::Activate() {
    FocusUnlessChosen();
    locationXS = 10 * efStart->Value;
    // The strip and the positions follow what the fields hold now, so that the
    // preview and the slider below work on the chosen stations.
    ClearLocateSections();
    DrawLocationCrossSection();
    TurnOffScrollXS();
    const std::span<const int32_t> p = Positions();
    if (p.size() > 1) {
        slLocXS->setMinimum(p.front() / 10);
        slLocXS->setMaximum(p.back() / 10);
        slLocXS->setSingleStep(efInterval->Value);
    } else {
        slLocXS->setMinimum(locationXS / 10);
        slLocXS->setMaximum(locationXS / 10);
    }
    slLocXS->setValue(locationXS / 10);
    polySkin = TwoRealArray();
}

void winOutput::TurnOffScrollXS() {
    slLocXS->respondToChange = false;
    tiTurnOnScrollXS->Start();
}

void winOutput::tiTurnOnScrollXS_Action() {
    slLocXS->respondToChange = true;
    slDXF_Accurate->respondToChange = true;
}

void winOutput::tiPositionScrollXS_Action() {
    TurnOffScrollXS();
    slLocXS->setValue(locationXS / 10);
}

void winOutput::tiRedrawSection_Action() { ClearLocateSections(); }

void winOutput::TitleMessage(const std::string& text, int32_t seconds) {
    setWindowTitle(QString::fromStdString(text));
    tiTitleMessage->SetPeriod(seconds * 1000);
    tiTitleMessage->Start();
}

// The note ends on the window's own title, never on an empty one.
void winOutput::tiTitleMessage_Action() { setWindowTitle(QString::fromStdString(design().sName + ": Output")); }

bool winOutput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == stGridSkin_)
            platform::qt::GuardedCall(this, "stGridSkin__MouseDown", [this] { stGridSkin__MouseDown(); });
        else if (watched == stPaperSkin_)
            platform::qt::GuardedCall(this, "stPaperSkin__MouseDown", [this] { stPaperSkin__MouseDown(); });
    }
    return DesignWindow::eventFilter(watched, event);
}

