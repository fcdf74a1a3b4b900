// The file buttons of the output window: the grid file, the two print files
// and the DXF file. The writers live in the core and report success or failure
// to the person themselves; the window gathers what they need.
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "export/DXF.h"
#include "export/DXFExport.h"
#include "export/OutputFiles.h"
#include "model/design/Kayak.h"
#include "windows/output/winOutput.h"

namespace {

OutputFiles::GridType gridType(const winOutput& w) {
    if (w.rbY_XColumn->isChecked()) return OutputFiles::GridType::Y_XColumn;
    if (w.rbXYZ->isChecked()) return OutputFiles::GridType::XYZ;
    return OutputFiles::GridType::XY_Pair;
}

OutputFiles::OutputOptions options(const winOutput& w) {
    OutputFiles::OutputOptions o;
    o.delimiter = w.DL;
    o.startCm = w.efStart->Value;
    o.endCm = w.efEnd->Value;
    o.intervalCm = w.efInterval->Value;
    o.intervalText = w.efInterval->text().toStdString();
    // The positions are kept in elements 1 .. numLoc.
    for (int32_t i = 1; i <= w.numLoc && i < static_cast<int32_t>(w.aiLoc.size()); ++i)
        o.positions.push_back(w.aiLoc[static_cast<size_t>(i)]);
    o.gridType = gridType(w);
    o.gridStep = w.laGridX->Value;
    o.gridSkin = w.cbGridSkin->isChecked();
    o.gridSkinMm = w.laGridSkin->Value;
    o.scale = w.laScale->Value;
    o.paperSkin = w.cbPaperSkin->isChecked();
    o.paperSkinMm = w.laPaperSkin->Value;
    o.bow = w.cbBow->isChecked();
    o.stern = w.cbStern->isChecked();
    o.profileLengthCm = w.laProfileLength->Value;
    return o;
}

}  // namespace

void winOutput::pbGridFile_Action() {
    SetFocus();
    // The writers read the sections as they stand.
    design().UM->UpdateIfNecessary(DesignResult::allXS);
    OutputFiles::CreateGridFile(design(), options(*this));
}

void winOutput::pbPrintFile_Action() {
    SetFocus();
    OutputFiles::PrintSectionsFile(design(), options(*this));
}

void winOutput::FilePrintXS_Skin_() {
    SetFocus();
    OutputFiles::PrintSectionsFileOlder(design(), options(*this));
}

void winOutput::pbPrintProfile_Action() {
    SetFocus();
    if (OutputFiles::PrintProfileFile(design(), options(*this))) {
        // Both ends are written: the boxes clear and the button waits for a new choice.
        cbBow->setChecked(false);
        cbStern->setChecked(false);
        pbPrintProfile->setEnabled(false);
    }
}

void winOutput::pbDXF_File_Action() {
    SetFocus();
    if (!TheDXF) TheDXF = std::make_unique<DXF>();
    DXFExport::Export(*TheDXF, design(), [this](int32_t stage) {
        if (stage == DXFExport::kHideProgress) {
            prbDXF->setVisible(false);
            return;
        }
        prbDXF->setVisible(true);
        prbDXF->setValue(stage);
        // Shown at once, without running the event loop inside the export.
        prbDXF->repaint();
    });
}
