// The options of the files: grid type, delimiter, width interval and skin of
// the grid files; skin line, print scale and its length text of the
// cross-section print file; bow, stern and length of the profile print file;
// the DXF settings. Each length stepper shows its value with its unit and, for
// a few seconds after a change, an imperial echo.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "export/DXF.h"
#include "export/DXFExport.h"
#include "export/OutputChoice.h"
#include "model/design/Kayak.h"
#include "model/fields/ImperialEcho.h"
#include "platform/Services.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/output/winOutput.h"

namespace oc = OutputChoice;

namespace {


QString withUnit(int32_t v, const char* unit) { return QString::number(v) + QString::fromLatin1(unit); }

// An echo is longer than its layout text: drawn a little smaller rather than cut off.
void setEcho(QLabel* label, const std::string& text) {
    const QString s = QString::fromStdString(text);
    QFont font = ShellWindow::LayoutFont(13);
    for (int size = 13; size > 8 && QFontMetrics(font).horizontalAdvance(s) > label->width(); --size)
        font = ShellWindow::LayoutFont(size - 1);
    // The size is set for the text the label then holds.
    label->setText(s);
    label->setFont(font);
}


}  // namespace

std::string winOutput::echo(double mm) const { return ImperialEcho::LengthEcho(mm, prefer().Imperial).value_or(""); }

// ---- Grid files ----

void winOutput::rbTab_Action() {
    if (rbTab->isChecked()) DL = "\t";
}

void winOutput::rbComma_Action() {
    if (rbComma->isChecked()) DL = ",";
}

void winOutput::cbGridSkin_Action() {
    const bool on = cbGridSkin->isChecked();
    if (on) platform::Svc().MessageBox(oc::GridSkinWarning());
    for (QWidget* w : std::initializer_list<QWidget*>{stGridSkin, stGridSkin_, laGridSkin, stGridSkinImp})
        w->setVisible(on);
    if (on) {
        // The XYZ grid has no skin form.
        if (rbXYZ->isChecked()) rbXY_Pair->setChecked(true);
        rbXYZ->setVisible(false);
    } else {
        rbXYZ->setVisible(true);
    }
    tiImpVisible->Start();
}

void winOutput::laGridX_Open() { laGridX->SetSteps({1, 20, 1, 2, 5}, 10); }

void winOutput::skinOpen(ArrowLimited* stepper, QLabel* imp) {
    stepper->SetSteps({1, 35, 1, 2, 5}, 1);
    setEcho(imp, echo(stepper->Value));
}

void winOutput::skinStepped(ArrowLimited* stepper, QLabel* shown, QLabel* imp) {
    shown->setText(withUnit(stepper->Value, " mm"));
    imp->setVisible(true);
    setEcho(imp, echo(stepper->Value));
    tiImpVisible->Start();
}

void winOutput::laGridSkin_Open() { skinOpen(laGridSkin, stGridSkinImp); }

void winOutput::laGridX_click() {
    stGridX_->setText(withUnit(laGridX->Value, " mm"));
    stGridX_Imp->setVisible(true);
    setEcho(stGridX_Imp, echo(laGridX->Value));
    tiImpVisible->Start();
}

void winOutput::laGridSkin_click() { skinStepped(laGridSkin, stGridSkin_, stGridSkinImp); }

bool winOutput::stGridSkin__MouseDown() {
    stGridSkinImp->setVisible(true);
    tiImpVisible->Start();
    return false;
}

void winOutput::tiImpVisible_Action() {
    for (QLabel* l : {stGridSkinImp, stGridX_Imp, stPaperSkinImp, stProfileLengthImp}) l->setVisible(false);
}

// ---- Cross-section print file ----

void winOutput::cbPaperSkin_Action() {
    const bool on = cbPaperSkin->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{stPaperSkin, stPaperSkin_, laPaperSkin, stPaperSkinImp})
        w->setVisible(on);
    tiSkinDraw->Start();
    tiImpVisible->Start();
}

void winOutput::laPaperSkin_Open() { skinOpen(laPaperSkin, stPaperSkinImp); }

void winOutput::laPaperSkin_click() {
    skinStepped(laPaperSkin, stPaperSkin_, stPaperSkinImp);
    tiSkinDraw->Start();
}

bool winOutput::stPaperSkin__MouseDown() {
    stPaperSkinImp->setVisible(true);
    tiImpVisible->Start();
    return false;
}

void winOutput::laScale_Open() { laScale->SetSteps({1, 10, 1, 2, 3}, 10); }

void winOutput::laScale_click() {
    const int32_t len = design().iLen;
    const int32_t v = laScale->Value;
    stScale->setText(QString::fromStdString(oc::ScaleName(v)));
    pbLifesize->setEnabled(v != 10);
    stScaleLength->setText(QString::fromStdString(oc::ScaleLengthText(v, len, prefer().Imperial)));
}

void winOutput::pbLifesize_Action() {
    const int32_t len = design().iLen;
    pbLifesize->setEnabled(false);
    laScale->Value = 10;
    stScale->setText(QStringLiteral("Lifesize"));
    stScaleLength->setText(QString::fromStdString(oc::LengthText(len) + oc::ImperialSuffix(len, prefer().Imperial)));
}

void winOutput::stScaleLength_Open() {
    const int32_t len = design().iLen;
    stScaleLength->setText(QString::fromStdString(oc::LengthText(len) + oc::ImperialSuffix(len, prefer().Imperial)));
}

// ---- Profile print file ----

bool winOutput::ProfilePrintAllowed() const {
    return (cbBow->isChecked() || cbStern->isChecked()) && oc::ProfileLimits(design().iLen).printable;
}

void winOutput::profileBox(QCheckBox* own) {
    pbPrintProfile->setEnabled(ProfilePrintAllowed());
    if (own->isChecked()) {
        stProfileLengthImp->setVisible(true);
        tiImpVisible->Start();
        setEcho(stProfileLengthImp, echo(laProfileLength->Value * 10.0));
    }
    tiRedrawSection->Start();
}

void winOutput::cbBow_Action() { profileBox(cbBow); }
void winOutput::cbStern_Action() { profileBox(cbStern); }

void winOutput::laProfileLength_Open() {
    const oc::ProfileStepper p = oc::ProfileLimits(design().iLen);
    laProfileLength->SetSteps({p.min, p.max, 1, 2, 5}, p.value);
    stProfileLength_->setText(withUnit(laProfileLength->Value, " cm"));
    // A hull shorter than the shortest profile has no profile to print.
    for (QWidget* w : std::initializer_list<QWidget*>{cbBow, cbStern, laProfileLength}) w->setEnabled(p.printable);
}

void winOutput::laProfileLength_click() {
    stProfileLength_->setText(withUnit(laProfileLength->Value, " cm"));
    stProfileLengthImp->setVisible(true);
    tiImpVisible->Start();
    setEcho(stProfileLengthImp, echo(laProfileLength->Value * 10.0));
    tiRedrawSection->Start();
}

bool winOutput::cnProfile_MouseDown() {
    // The blocks take the new colour at the strip's next drawing.
    cnProfile->PickOnShift("Pick Color");
    return false;
}

// ---- DXF ----

void winOutput::slDXF_Accurate_Open() {
    slDXF_Accurate->respondToChange = false;
    slDXF_Accurate->setValue(50);
}

void winOutput::slDXF_Accurate_TellWindowValueChanged() {
    if (!TheDXF) return;
    const DXFExport::Accuracies a = DXFExport::FromSlider(slDXF_Accurate->value());
    TheDXF->SetAccuracyProfileXS(a.profile, a.section);
}

void winOutput::cbBothSide_Action() {
    if (TheDXF) TheDXF->SetBothSides(cbBothSide->isChecked());
}

void winOutput::cbToLine_Action() {
    if (TheDXF) TheDXF->CheckPointToLine = cbToLine->isChecked();
}
