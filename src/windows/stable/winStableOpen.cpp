// Opening, activation, resizing and closing of the stability window, the
// controls' own opening, and the timers that build the hull polygons and find
// the upright waterline for a new test weight.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "analysis/StabilityDraw.h"
#include "analysis/StabilityUnits.h"
#include "analysis/UprightWaterline.h"
#include "app/Pref.h"
#include "app/UpToDateManager.h"
#include "app/WindowManager.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosInteger.h"
#include "controls/GraphCanvas.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "controls/st_Real.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "model/group/PriorStability.h"
#include "model/group/XsecGroup.h"
#include "platform/Clock.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/ModalGuard.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/stable/winStable.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace


void winStable::OpenControls() {
    Kayak& k = design();
    // The canvases' pictures take their sizes now: the scales below depend on them.
    cnCG->Graphics();
    cnTilt->Graphics();
    cnStableGraph->Graphics();
    cnDesignWt->OpenFromPalette(&Palette::colorDesignWt);
    cnTestWt->OpenFromPalette(&Palette::colorTestWt);
    // stTestWt_: the design weight, rounded by its format.
    stTestWt_->value = k.CA->rDisplacement * 0.001;
    stTestWt_->round = 0;
    stTestWt_->valueDisplay();
    // laTestWt: the design weight to the nearest kilogram, as its label shows it
    // and as the upright waterline takes it for the design's own, so the sweep,
    // the pounds and the file are of the weight shown.
    designWt = k.CA->rDisplacement * 0.001;
    laTestWt->Value = platform::RoundToInt32(designWt);
    laTestWt->Min = laTestWt->Value / 4;
    laTestWt->Max = 4 * laTestWt->Value;
    laTestWt->Jump = 1;
    laTestWt->ShiftJump = 10;
    laTestWt->ShiftControlJump = 50;
    // laHeight: the opening sets its value.
    laHeight->Min = 1;
    laHeight->Max = 750;
    laHeight->Value = -999999;
    laHeight->Jump = 1;
    laHeight->ShiftJump = 10;
    laHeight->ShiftControlJump = 100;
    cnCG->SetPaintHandler([](platform::Graphics&) {});
    StabilityDraw::cnCG_Dimensions(cnCG->Core(), k.BV->iMaxSeamWth, k.SV->iDft, k.SV->iHighestDeck);
    Refresh_cnTiltDimensions();
    laHeel->Min = 0;
    laHeel->Max = 90;
    laHeel->Value = 0;
    laHeel->Jump = 1;
    laHeel->ShiftJump = 5;
    laHeel->ShiftControlJump = 10;
    cnVectorGravity->OpenFromPalette(&Palette::colorVectorGravity);
    cnVectorBuoy->OpenFromPalette(&Palette::colorVectorBuoy);
    cnZeroZero->OpenFromPalette(&Palette::colorZeroZero);
    // The station range, from the length at this opening.
    const int32_t len = k.CA->iLen;
    const int32_t startMax = platform::ToInt32(len * 0.1 - 1);
    const int32_t L = platform::ToInt32(len * 0.1);
    const int32_t intervalMax = std::min(len / 20, 100);
    const auto fieldOpen = [](EditField_PosInteger* f, int32_t lo, int32_t hi, int32_t v) {
        f->MinAllow = lo;
        f->MaxAllow = hi;
        f->Value = v;
        f->Value2Text();
    };
    fieldOpen(efStart, 5, startMax, 30);
    fieldOpen(efStop, 40, L, L);
    fieldOpen(efInterval, 10, intervalMax, 30);
    laStart->SetSteps({5, startMax, 1, 10, 100}, 30);
    laStop->SetSteps({40, L, 1, 10, 100}, L);
    laInterval->SetSteps({20, intervalMax, 1, 5, 10}, 30);
    // The graph.
    const QSignalBlocker block(puUnit);
    puUnit->clear();
    for (int32_t r = 0; r < StabilityUnits::kRows; ++r) puUnit->addItem(QString::fromLatin1(StabilityUnits::Item(r)));
    puUnit->setCurrentIndex(0);
    const windowManager* wm = Manager();
    laHighGZ->SetSteps({1, 20, 1, 2, 5}, wm ? wm->StablePlusX : 3);
    laLowGZ->SetSteps({-30, -1, 1, 2, 5}, wm ? wm->StableMinusX : -2);
    stHighGZ->setText(q(platform::Str(laHighGZ->Value)));
    stLowGZ->setText(q(platform::Str(laLowGZ->Value)));
    cnStableGraph->Core().InitialDimension(-2, 90, laLowGZ->Value, laHighGZ->Value);
    slAngleChoose->respondToChange = false;
    slAngleChoose->setRange(0, 90);
    slAngleChoose->setValue(0);
    cbPrior->setVisible(priors().NumPrior > 0);
    const Palette& pal = *k.PAL;
    const platform::Color priorColours[8] = {pal.cs11, pal.cs10, pal.cs08, pal.cs07,
                                             pal.cs06, pal.colorPurple, pal.cs03, pal.cs01};
    for (int32_t i = 0; i < 8; ++i) {
        // Only read from the palette: a colour picked here lasts as long as the window.
        cnC[i]->MyColor = priorColours[i];
        cnC[i]->DefaultColor = priorColours[i];
        cnC[i]->TurnMyColor();
    }
    FillPriorListBox();
}

void winStable::Open() {
    Kayak& k = design();
    OpenFrame({&windowManager::StableWth, &windowManager::StableHt});
    NewWindowIs(kWindowCode);
    setWindowTitle(q(k.sName + ": Stability"));
    VisibleInvisible(false);
    const std::string pounds = platform::Format(laTestWt->Value * 2.204623, "###,##0") + " lbs";
    stDesignWtImp->setText(q(pounds));
    stTestWtImp->setText(q(pounds));
    stDesignWt_->setText(stTestWt_->text());
    TestWt = designWt;
    totDisplaceAtWtCM3 = laTestWt->Value * 1000.0;
    stHeel_->setText(QStringLiteral("0"));
    PolyKayak& polys = *k.PolyOskra;
    polys.CalcPolyNum();
    polys.CreateThePolys();
    setWindowTitle(q(k.sName + ": Performing Initial Stability Calculations"));
    tiPoly->Start();
    sweep.SizeSliceTables(polys.PolyNum);
    // The centre of buoyancy as the curve of areas stands now, on a station
    // that has a polygon.
    k.UM->UpdateIfNecessary(DesignResult::CB);
    CenterBuoyCM = std::clamp(platform::RoundToInt32(k.CA->iCenterBuoy * 0.1), 1, std::max(polys.PolyNum, 1));
    const auto& sections = k.XG->axXS;
    if (static_cast<size_t>(CenterBuoyCM) < sections.size() &&
        2 * sections[static_cast<size_t>(CenterBuoyCM)].rSeamHalfWth >= 220) {
        seatOverDraft =
            platform::RoundToInt32(k.SV->iDft + sections[static_cast<size_t>(CenterBuoyCM)].rChosenSideHullY_X(110));
    } else {
        platform::ShowMessage("Very unusual kayak shape: Cannot figure out seat height");
        seatOverDraft = 0;
    }
    stSeatHeight_->setText(q(platform::Format(seatOverDraft * 0.1, "###,##0.0") + " cm"));
    htFromBottomOfBoat = 250;
    CG_DistanceFromZeroZero = htFromBottomOfBoat - k.SV->iDft;
    htFromSeat = 250 - seatOverDraft;
    laHeight->Value = 250;
    HeightText();
    StabilityGraphInfoKnown = false;
    stHighGZ->setText(q(ConvertGZ_Unit(laHighGZ->Value)));
    stLowGZ->setText(q(ConvertGZ_Unit(laLowGZ->Value)));
}

void winStable::changeEvent(QEvent* event) {
    // The frame's activation rule, less a return from our own dialog.
    ShellWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !Opened()) return;
    if (!isActiveWindow()) {
        // Our own message box or colour picker takes the front for a moment;
        // coming back from it is no activation from another window.
        dialogTookFocus_ = platform::qt::ModalGuard::Active();
        return;
    }
    if (dialogTookFocus_) {
        dialogTookFocus_ = false;
        return;
    }
    platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void winStable::showEvent(QShowEvent* event) {
    ShellWindow::showEvent(event);
    // Where the window system activates nothing (offscreen), the first show counts
    // as the first activation.
    if (!event->spontaneous() && !activatedOnce_) platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void winStable::Activate() {
    activatedOnce_ = true;
    FocusUnlessChosen();
    priors().ArchiveCurrent();
    FillPriorListBox();
    if (priors().NumPrior > 0) cbPrior->setVisible(true);
}

void winStable::Close() {
    if (windowManager* wm = Manager()) {
        wm->StableMinusX = laLowGZ->Value;
        wm->StablePlusX = laHighGZ->Value;
    }
}

void winStable::RepaintSoon(bool force) {
    // Ticks are 60 a second: two between repaints give about 30 a second.
    const int64_t now = platform::Clock::Ticks();
    if (!force && now - lastRepaint_ < 2) return;
    lastRepaint_ = now;
    cnTilt->UpdateNow();
    cnCG->UpdateNow();
    cnStableGraph->UpdateNow();
}

void winStable::VisibleInvisible(bool show) {
    for (QWidget* w : {static_cast<QWidget*>(stTotalVolumeCubeM), static_cast<QWidget*>(stTotalVolumeCubeFt),
                       static_cast<QWidget*>(stTotalVolume_), static_cast<QWidget*>(stTotalVolumeLbs),
                       static_cast<QWidget*>(stWaterline_), static_cast<QWidget*>(laTestWt),
                       static_cast<QWidget*>(laHeight)})
        w->setVisible(show);
    // No graph without an upright waterline for the test weight.
    pbGraph->setEnabled(show && !StabilityGraphInfoKnown && allWaterline > StabilitySweep::kNoWaterline);
    pbDrawRange->setEnabled(show);
}

void winStable::HeightText() {
    stHeight_->setText(q(platform::Format(htFromBottomOfBoat * 0.1, "###,##0.0")));
    stHeightFromSeat_->setText(q(platform::Format(htFromSeat * 0.1, "###,##0.0")));
    switch (prefer().Imperial) {
        case 0:
            stHeightIMP->setText(QString());
            stHeightFromSeatIMP->setText(QString());
            break;
        case 1:
            stHeightIMP->setText(q(GeneralMethods::sFeetInch(htFromBottomOfBoat)));
            stHeightFromSeatIMP->setText(q(GeneralMethods::sFeetInch(htFromSeat)));
            break;
        case 2:
            stHeightIMP->setText(q(GeneralMethods::sDecimalFeet(platform::ToInt32(htFromBottomOfBoat))));
            stHeightFromSeatIMP->setText(q(GeneralMethods::sDecimalFeet(platform::ToInt32(htFromSeat))));
            break;
        default: break;
    }
}

void winStable::Refresh_cnTiltDimensions() {
    const Kayak& k = design();
    StabilityDraw::Refresh_cnTiltDimensions(cnTilt->Core(), k.BV->iMaxSeamWth, k.SV->iDft, k.SV->iHighestDeck);
}

void winStable::PopulateAndDrawThePolys() {
    Kayak& k = design();
    PolyKayak& polys = *k.PolyOskra;
    const int32_t n = laInterval->Value;
    cnTilt->Core().DrawWaterRect(k.PAL->colorWater);
    // One pass: a stale total volume builds the polygons from the current
    // sections as it sums them; a current one leaves them to be built here.
    // Either way they are the hull whose volume and table follow.
    if (k.UM->totalVolumeUp2D) {
        polys.PopulateThePolys();
    } else {
        polys.CalcTotalVolume();
    }
    for (int32_t i = 1; i <= StabilitySweep::LastSlice(polys); ++i) {
        // An interval of 0 draws nothing; the remainder is never taken of 0.
        if (n != 0 && i % n == 0) {
            if (const auto& flat = polys.axPoly[static_cast<size_t>(i)].iFlat)
                StabilityDraw::DrawPolyNoTilt(cnTilt->Core(), *flat);
            RepaintSoon();
        }
    }
}

void winStable::tiPoly_Action() {
    Kayak& k = design();
    PolyKayak& polys = *k.PolyOskra;
    PopulateAndDrawThePolys();
    RepaintSoon(true);
    polys.CalcDisplacementAtWaterlines();
    laTestWt->Max = UprightWaterline::TestWeightCap(polys.TotalDisplacementKG);
    stTotalVolume_->setText(q(platform::Str(platform::RoundToInt32(polys.TotalDisplacementKG)) + " kg"));
    const double cubicMetres = polys.TotalDisplacementKG * 0.001;
    stTotalVolumeCubeM->setText(q(platform::Format(cubicMetres, "-###,##0.000") + " m^3"));
    if (prefer().Imperial == 0) {
        stTotalVolumeLbs->setText(QString());
        stTotalVolumeCubeFt->setText(QString());
    } else {
        stTotalVolumeCubeFt->setText(q(platform::Format(cubicMetres * 35.314667, "-###,##0.00") + " ft^3"));
        stTotalVolumeLbs->setText(q(GeneralMethods::sLbs(polys.TotalDisplacementKG)));
    }
    // At the design weight the water stands at the design waterline only when
    // the polygons hold that weight there; sections that cannot hold their
    // areas make them float deeper, and the sweep starts from their waterline.
    if (!UprightWaterline::PolygonsHoldDesignWeight(polys.VolWaterlineCM3, k.CA->rDisplacement))
        GetFlatWaterlineForWeight();
    akFlatCentroidY = UprightWaterline::CentroidY_Flat(polys, allWaterline);
    setWindowTitle(q(k.sName + ": Stability"));
    VisibleInvisible(true);
}

void winStable::GetFlatWaterlineForWeight() {
    const Kayak& k = design();
    totDisplaceAtWtCM3 = laTestWt->Value * 1000.0;
    const auto f = UprightWaterline::GetFlatWaterlineForWeight(k.PolyOskra->VolWaterlineCM3, laTestWt->Value,
                                                               k.CA->rDisplacement);
    allWaterline = f.allWaterline;
    if (!f.found) return;
    stWaterline_->setText(q(f.readout));
    // The upright centre of buoyancy of this waterline, so the upright row and
    // readout belong to the same condition as the curve.
    akFlatCentroidY = UprightWaterline::CentroidY_Flat(*k.PolyOskra, allWaterline);
}

void winStable::updateWeight() { stTestWt_->value = laTestWt->Value; }

void winStable::tiHeavyLight_Action() {
    VisibleInvisible(false);
    GetFlatWaterlineForWeight();
    DrawAllLevelPolys();
    VisibleInvisible(true);
}

void winStable::tiChangeGraph_Action() {
    JustDrawOneTiltPicture(laHeel->Value);
    DrawCG();
}

void winStable::tiRefresh_Action() {
    Refresh_cnTiltDimensions();
    JustDrawOneTiltPicture(laHeel->Value);
    DrawCG();
    RedrawGraph();
}
