// The handlers of the test conditions, the heel, the station range, the
// graph's unit and range, the heel slider, the prior-curve list and the colour
// swatches of the stability window.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "analysis/StabilityUnits.h"
#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosInteger.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "controls/st_Real.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PriorStability.h"
#include "platform/FileNames.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/range/StationRange.h"
#include "windows/stable/winStable.h"

namespace {
// Keeps steppers, edit fields, readouts and the window's state in step after an action, then
// redraws the pictures that depend on them. The drawing methods take no arguments, so the handlers
// store the new values first. A changed weight or height also clears StabilityGraphInfoKnown,
// while a new unit, axis limit or heel goes on to RedrawGraph. The prior-curve handlers keep the
// table in line with the PriorStability store, with fillingList_ raised while code writes to the
// table.
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// ---- Test weight and centre of gravity ----

namespace {
// A new test weight or height of the weight: upright again, the level lines
// drawn anew, and the graph no longer known for it.
void weightOrHeightChanged(winStable& w) {
    // The caller has already stored the new weight or height in the window, as the drawing calls
    // below work from it.
    w.laHeel->Value = 0;
    w.DrawAllLevelPolys();
    w.StabilityGraphInfoKnown = false;
    w.IfStabilityGraphInfoKnown(false);
    w.DrawCG();
}
}  // namespace

void winStable::laTestWt_click() {
    tiHeavyLight->SetPeriod(500);
    tiHeavyLight->Start();
    stTestWt_->value = laTestWt->Value;
    stTestWt_->valueDisplay();
    TestWt = laTestWt->Value;
    const int32_t imperial = prefer().Imperial;
    // With Imperial at 0 the text is emptied. Otherwise 80 kg gives 80 * 2.204623 = 176.37, shown
    // as "176 lbs".
    stTestWtImp->setText(imperial == 0 ? QString()
                                       : q(platform::Format(laTestWt->Value * 2.204623, "###,##0") + " lbs"));
    // The moment units follow the test weight.
    stHighGZ->setText(q(ConvertGZ_Unit(laHighGZ->Value)));
    stLowGZ->setText(q(ConvertGZ_Unit(laLowGZ->Value)));
    weightOrHeightChanged(*this);
}

bool winStable::stDesignWt_MouseDown() {
    tiHeavyLight->SetPeriod(500);
    tiHeavyLight->Start();
    // Weights within a gram count as equal; then only the centre of gravity picture is drawn
    // again.
    if (std::fabs(TestWt - designWt) > 0.001) {
        TestWt = designWt;
        // The stepper takes a whole number while TestWt keeps the fraction: a design weight of
        // 82.6 leaves 82.6 in TestWt and 83 in the stepper.
        laTestWt->Value = platform::RoundToInt32(TestWt);  // the weight the label shows
        stTestWt_->value = designWt;
        stTestWt_->round = 0;
        stTestWt_->valueDisplay();
        stTestWtImp->setText(stDesignWtImp->text());
        stHighGZ->setText(q(ConvertGZ_Unit(laHighGZ->Value)));
        stLowGZ->setText(q(ConvertGZ_Unit(laLowGZ->Value)));
        StabilityGraphInfoKnown = false;
        IfStabilityGraphInfoKnown(false);
    }
    DrawCG();
    return false;
}

void winStable::laHeight_click() {
    htFromBottomOfBoat = laHeight->Value;
    htFromSeat = htFromBottomOfBoat - seatOverDraft;
    // Measured from the design waterline: a height of 250 with a draft of 120 gives 130, and a
    // centre of gravity below the waterline comes out negative.
    CG_DistanceFromZeroZero = htFromBottomOfBoat - design().SV->iDft;
    HeightText();
    weightOrHeightChanged(*this);
}

void winStable::laHeel_click() {
    stHeel_->setText(q(platform::Format(laHeel->Value, "###,##0")));
    // Set without telling the window, or the slider's own handler would run and redraw the graph a
    // second time.
    slAngleChoose->SetValueUntold(laHeel->Value);
    RedrawGraph();
    tiChangeGraph->Start();
}

// ---- Station range ----

void winStable::efStart_TellWindowLostFocus() {
    // A start beyond the stop pulls the stop up to it: start 200 with stop 150 makes both 200. The
    // stop's arrows follow, so their next step begins there.
    if (efStop->Value < efStart->Value) {
        efStop->Value = efStart->Value;
        laStop->Value = efStart->Value;
        efStop->Value2Text();
    }
    laStart->Value = efStart->Value;
}

void winStable::efStop_TellWindowLostFocus() {
    if (efStop->Value < efStart->Value) {
        // Here the start gives way and lands one below the stop: stop 150 with start 200 makes the
        // start 149.
        efStart->Value = efStop->Value - 1;
        laStart->Value = efStop->Value - 1;
        efStart->Value2Text();
    }
    laStop->Value = efStop->Value;
}

void winStable::efInterval_TellWindowLostFocus() { laInterval->Value = efInterval->Value; }

void winStable::laStart_click() { StationRange::StartStepped(*this, efStart, laStart, efStop, laStop); }
void winStable::laStop_click() { StationRange::StopStepped(*this, efStart, laStart, efStop, laStop); }
void winStable::laInterval_click() { StationRange::IntervalStepped(*this, efInterval, laInterval); }

void winStable::pbDrawRange_Action() {
    // A click does not take the focus from an edit field, so it is moved here to have a typed
    // station taken over before drawing.
    SetFocus();
    DrawAllLevelPolys();
}

// ---- Graph unit, range and heel slider ----

void winStable::puUnit_Change() {
    stY_AxisUnit->setText(QString::fromLatin1(StabilityUnits::Caption(puUnit->currentIndex())));
    // Only the text is converted; the arrows keep the limits in their own unit, so switching units
    // back and forth loses nothing.
    stHighGZ->setText(q(ConvertGZ_Unit(laHighGZ->Value)));
    stLowGZ->setText(q(ConvertGZ_Unit(laLowGZ->Value)));
    RedrawGraph();
}

void winStable::laHighGZ_click() {
    stHighGZ->setText(q(ConvertGZ_Unit(laHighGZ->Value)));
    RedrawGraph();
}

void winStable::laLowGZ_click() {
    stLowGZ->setText(q(ConvertGZ_Unit(laLowGZ->Value)));
    RedrawGraph();
}

void winStable::slAngleChoose_TellWindowValueChanged() {
    laHeel->Value = slAngleChoose->value();
    stHeel_->setText(q(platform::Format(slAngleChoose->value(), "###,##0")));
    RedrawGraph();
    tiChangeGraph->Start();
}

// ---- Prior curves ----

void winStable::FillPriorListBox() {
    const PriorStability& store = priors();
    // Leaves the table as it is, so a caller that has emptied the store must clear the rows
    // itself.
    if (store.NumPrior <= 0) return;
    fillingList_ = true;
    while (lbPrior->rowCount() < store.NumPrior) lbPrior->insertRow(lbPrior->rowCount());
    const auto cell = [this](int r, int c, const std::string& text, bool editable) {
        auto* item = new QTableWidgetItem(q(text));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable) flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        if (c >= 2) item->setTextAlignment(Qt::AlignCenter);
        lbPrior->setItem(r, c, item);
    };
    // Runs over the table's rows, which are only ever added here. After a deletion the caller has
    // to clear them first, or the loop would ask the store for curves past its end. Refilling also
    // ticks every curve again.
    for (int i = 0; i < lbPrior->rowCount(); ++i) {
        auto* tick = new QTableWidgetItem();
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        tick->setCheckState(Qt::Checked);
        lbPrior->setItem(i, 0, tick);
        cell(i, 1, store.GetNm(i), true);
        cell(i, 2, store.GetTm(i), false);
        // A stored height of 250 is shown as 25.
        cell(i, 3, platform::Str(store.GetHt(i) * 0.1), false);
        cell(i, 4, platform::Str(store.GetWt(i)), false);
    }
    fillingList_ = false;
}

void winStable::PriorGraphVisInvis() {
    const bool on = cbPrior->isChecked();
    const int32_t n = priors().NumPrior;
    lbPrior->setVisible(on);
    bbDeletePrior->setVisible(on);
    for (int32_t k = 0; k < 8; ++k) cnC[k]->setVisible(on && k < n);
}

void winStable::cbPrior_Action() {
    PriorGraphVisInvis();
    RedrawGraph();
}

void winStable::lbPrior_CellAction(int row, int column) {
    if (column == 1) {
        QTableWidgetItem* item = lbPrior->item(row, 1);
        if (!item) return;
        // The list and the store both get the name cut to 12 characters.
        const std::string name = platform::FileNames::FirstCharacters(item->text().toStdString(), 12);
        fillingList_ = true;
        item->setText(q(name));
        fillingList_ = false;
        priors().SetNm(row, name);
    } else if (column == 0) {
        RedrawGraph();
    }
}

void winStable::bbDeletePrior_Action() {
    PriorStability& store = priors();
    const int r = lbPrior->currentRow();
    // Qt can keep a current row after the selection is gone, so both are tested.
    if (r != -1 && lbPrior->selectionModel()->hasSelection()) {
        // This call counts curves from one, while GetNm and SetNm take the row from zero.
        store.DeleteSinglePrior(r + 1);
        lbPrior->setRowCount(0);
        FillPriorListBox();
    } else {
        platform::ShowMessage("To delete a prior graph, one has to be selected");
    }
    if (store.NumPrior == 0) {
        // Unticked before PriorGraphVisInvis reads it, so the list and delete button are hidden
        // too.
        cbPrior->setChecked(false);
        cbPrior->hide();
    }
    PriorGraphVisInvis();
    RedrawGraph();
}

// ---- Colour swatches ----

bool winStable::swatch_MouseDown(squColor* swatch) {
    if (!swatch->PickOnShift()) return false;
    if (swatch == cnZeroZero) return false;  // the zero lines change at the next heel picture
    // A prior curve's colour matters only to the graph; the remaining swatches lead to the centre
    // of gravity picture.
    if (std::find(std::begin(cnC), std::end(cnC), swatch) != std::end(cnC)) {
        RedrawGraph();
        return false;
    }
    DrawCG();
    return false;
}
