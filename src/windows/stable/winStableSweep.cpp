// The heel sweep as the window runs it (the pictures growing degree by degree),
// the heel picture, the weight picture, the graph and the stability file.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "analysis/HeelSection.h"
#include "analysis/StabilityDraw.h"
#include "analysis/StabilityFile.h"
#include "analysis/StabilityUnits.h"
#include "analysis/UprightWaterline.h"
#include "controls/ArrowLimited.h"
#include "controls/GraphCanvas.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "model/curves/CurveArea.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "model/group/PriorStability.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "windows/stable/winStable.h"

// What the window shows while the sweep runs.
class StableSweepView : public SweepObserver {
public:
    // An interval below 1 is raised to 1, because WantsSlice divides by it.
    StableSweepView(winStable& w, int32_t start, int32_t interval, int32_t stop)
        : w_(w), start_(start), interval_(std::max(interval, 1)), stop_(stop) {}

    // Clears the picture to water at this degree's waterline before the slices are drawn over it,
    // then marks the centres. A computed degree has no row in the table yet, so it shows the
    // centres of the degree before: theta 10 reads row 9, while a replayed 10 reads row 10.
    void DegreeStarts(int32_t theta, double waterline, bool replayed) override {
        cnIsotropic& c = w_.cnTilt->Core();
        StabilityDraw::EraseTiltThenWater(c, waterline, w_.design().PAL->colorWater);
        // Dots of a radius in model millimetres: a sixtieth of the canvas's width.
        const double r = w_.cnTilt->width() / 60;
        const FourSingleArray& t = w_.sweep.akCentXCentY_WL_GZ;
        const int32_t row = replayed ? theta : theta - 1;
        if (row < 1) return;  // the first computed degree has no centres yet
        const double a = row * HeelSection::kDegToRad;
        // The centre of gravity lies on the hull's upright axis, so heeling turns it about the
        // origin. With a distance of 100 and a heel of 30 degrees it is drawn at (-50, 86.6).
        StabilityDraw::DrawCentres(c, t.get1(row), t.get2(row), -std::sin(a) * w_.CG_DistanceFromZeroZero,
                                   std::cos(a) * w_.CG_DistanceFromZeroZero, r, w_.heelColours());
        if (replayed) {
            // No slice is heeled in a replay: the section at the centre of buoyancy stands for them.
            if (const FourIntegerArray* flat = w_.cbSection()) {
                // A local ring takes the heeled section, so a replay leaves the sweep's own
                // tiltPoly as it was.
                TwoSingleArray ring;
                int32_t hi = 0, lo = 0;
                HeelSection::CreateTiltPolygon(*flat, HeelSection::Turn(theta), ring, false, 0, 0, hi, lo);
                StabilityDraw::DrawTiltPoly(c, ring);
            }
        }
    }
    // With start 30, interval 30 and stop 100, the slices drawn are 30, 60 and 90. The range is
    // tested first, so the remainder is never taken of a negative number.
    bool WantsSlice(int32_t s) override { return start_ <= s && s <= stop_ && (s - start_) % interval_ == 0; }
    void Slice(int32_t, const TwoSingleArray& ring) override { StabilityDraw::DrawTiltPoly(w_.cnTilt->Core(), ring); }
    // The heel must be set before DrawCG, which reads it back from laHeel to choose its table row.
    // Repaints are throttled on the way, but the last degree forces one so the finished picture is
    // sure to appear.
    void DegreeDone(int32_t theta) override {
        w_.laHeel->Value = theta;
        w_.DrawCG();
        cnGraph& g = w_.cnStableGraph->Core();
        StabilityDraw::DrawStabilityGraph(g, w_.sweep.akCentXCentY_WL_GZ, theta, w_.design().PAL->colorPaleYellow);
        g.DrawColorDot(theta, w_.sweep.akCentXCentY_WL_GZ.get4(theta) * 0.1, 3, platform::Color::RGB(0, 128, 0));
        w_.RepaintSoon(theta == StabilitySweep::kLastDegree);
    }

private:
    // Held by reference: the view lives on the stack of pbGraph_Action and must not outlast the
    // window.
    winStable& w_;
    int32_t start_, interval_, stop_;
};

StabilityDraw::HeelColours winStable::heelColours() const {
    return {design().PAL->colorWater, cnVectorBuoy->MyColor, cnVectorGravity->MyColor, cnZeroZero->MyColor};
}

// The polygon stays owned by the PolyKayak. The result is null when the station lies outside 1 to
// the last slice or has no polygon, so test it before use.
const FourIntegerArray* winStable::cbSection() const {
    const PolyKayak& polys = *design().PolyOskra;
    if (CenterBuoyCM < 1 || CenterBuoyCM > StabilitySweep::LastSlice(polys)) return nullptr;
    return polys.axPoly[static_cast<size_t>(CenterBuoyCM)].iFlat.get();
}

// Runs the whole sweep within the button press, with StableSweepView drawing each degree as it is
// reported. Afterwards the pictures return to upright, and only a completed sweep is handed to the
// priors and opens the heel controls.
void winStable::pbGraph_Action() {
    // The sweep never runs the event loop, but a second press must never start
    // a sweep inside the first.
    if (sweeping || allWaterline <= StabilitySweep::kNoWaterline) return;
    sweeping = true;
    IfStabilityGraphInfoKnown(false);
    // These controls hold or change values the sweep and its view work from, so they stay locked
    // until it ends. pbGraph is not among them; the sweeping flag turns away a second press.
    QWidget* locked[] = {pbStableFile, pbDrawRange, laHeight, laTestWt, laHeel, laStart, laStop, laInterval};
    for (QWidget* w : locked) w->setEnabled(false);
    Kayak& k = design();
    SweepInputs in;
    in.polys = k.PolyOskra.get();
    in.draft = k.SV->iDft;
    in.highestDeck = k.SV->iHighestDeck;
    in.allWaterline = allWaterline;
    in.testWt = laTestWt->Value;
    in.d = CG_DistanceFromZeroZero;
    StableSweepView view(*this, laStart->Value, laInterval->Value, laStop->Value);
    StabilitySweep::Outcome out;
    try {
        out = sweep.Sweep(in, &view);
    } catch (...) {
        // Unlock and clear the flag before passing the exception on; otherwise the controls would
        // stay disabled and later presses would be ignored.
        for (QWidget* w : locked) w->setEnabled(true);
        sweeping = false;
        throw;
    }
    // This enables pbStableFile whatever the outcome; the IfStabilityGraphInfoKnown call on either
    // path below then sets it to match the result.
    for (QWidget* w : locked) w->setEnabled(true);
    sweeping = false;
    if (!out.completed) {
        IfStabilityGraphInfoKnown(false);
        laHeel->Value = 0;
        DrawAllLevelPolys();
        DrawCG();
        RepaintSoon(true);
        // The message comes last, when the upright picture has already been repainted behind it.
        platform::ShowMessage(out.message);
        return;
    }
    IfStabilityGraphInfoKnown(true);
    laHeel->Value = 0;
    stHeel_->setText(QStringLiteral("0"));
    slAngleChoose->setValue(0);
    DrawAllLevelPolys();
    DrawCG();
    // IfStabilityGraphInfoKnown switches only the controls. This field is separate and must be set
    // before RedrawGraph, which copies it into the graph's state.
    StabilityGraphInfoKnown = true;
    StabilitySweep::HandToPriors(priors(), sweep.akCentXCentY_WL_GZ, platform::ToInt32(htFromBottomOfBoat), k.sName,
                                 laTestWt->Value, GeneralMethods::sAlphaTime());
    FillPriorListBox();
    if (priors().NumPrior > 0) {
        cbPrior->setVisible(true);
        PriorGraphVisInvis();
    }
    RedrawGraph();
    RepaintSoon(true);
}

// The level and the heeled pictures both take their stations from here, so they show the same
// sections.
std::vector<int32_t> winStable::DrawnStations() const {
    return UprightWaterline::DrawnStations(laStart->Value, laInterval->Value, laStop->Value, design().iLen,
                                           design().PolyOskra->PolyNum);
}

void winStable::DrawAllLevelPolys() {
    const Kayak& k = design();
    StabilityDraw::DrawAllLevelPolys(cnTilt->Core(), *k.PolyOskra, DrawnStations(), allWaterline, k.PAL->colorWater);
    RepaintSoon();
}

// Draws from the table the last sweep left, so moving the heel needs no new sweep.
void winStable::JustDrawOneTiltPicture(int32_t heel) {
    const Kayak& k = design();
    StabilityDraw::JustDrawOneTiltPicture(cnTilt->Core(), *k.PolyOskra, DrawnStations(), heel,
                                          sweep.akCentXCentY_WL_GZ, allWaterline, CG_DistanceFromZeroZero,
                                          heelColours());
    RepaintSoon();
}

void winStable::DrawCG() {
    const Kayak& k = design();
    StabilityDraw::CgPicture p;
    // The clamp keeps the heel a valid row for the table reads below.
    p.heel = std::clamp(laHeel->Value, 0, StabilitySweep::kLastDegree);
    p.testWt = laTestWt->Value;
    p.designWt = designWt;
    p.d = CG_DistanceFromZeroZero;
    p.draft = k.SV->iDft;
    p.seatOverDraft = seatOverDraft;
    const FourSingleArray& t = sweep.akCentXCentY_WL_GZ;
    // Upright, the waterline is the one found for the test weight; heeled, it comes from the third
    // column of the table. Only the upright one can be missing, so waterlineFound is tested
    // against kNoWaterline at heel 0 alone.
    p.waterline = p.heel > 0 ? t.get3(p.heel) : allWaterline;
    p.waterlineFound = p.heel > 0 || allWaterline > StabilitySweep::kNoWaterline;
    p.cbX = t.get1(p.heel);
    p.cbY = t.get2(p.heel);
    p.section = cbSection();
    p.paleRed = k.PAL->colorPaleRed;
    p.water = k.PAL->colorWater;
    p.designColour = cnDesignWt->MyColor;
    p.testColour = cnTestWt->MyColor;
    p.buoy = cnVectorBuoy->MyColor;
    StabilityDraw::DrawCG(cnCG->Core(), p);
    RepaintSoon();
}

// Graph and file buttons are opposites: a known curve can be saved but not computed again, and an
// unknown one the reverse, provided an upright waterline exists. Passing false also sets the heel
// to 0 and wipes the graph.
void winStable::IfStabilityGraphInfoKnown(bool known) {
    pbGraph->setEnabled(!known && allWaterline > StabilitySweep::kNoWaterline);
    pbStableFile->setEnabled(known);
    for (QWidget* w : {static_cast<QWidget*>(laHeel), static_cast<QWidget*>(stHeel), static_cast<QWidget*>(stHeel_),
                       static_cast<QWidget*>(slAngleChoose)})
        w->setVisible(known);
    slAngleChoose->respondToChange = known;
    if (known) return;
    laHeel->Value = 0;
    StabilityDraw::ClearGraph(cnStableGraph->Core());
}

// The result depends on the chosen unit and the current test weight, so a text made from it goes
// stale when either changes.
std::string winStable::ConvertGZ_Unit(int32_t v) const {
    return StabilityUnits::ConvertGZ_Unit(puUnit->currentIndex(), v, laTestWt->Value);
}

void winStable::RedrawGraph() {
    SetFocus();
    StabilityDraw::GraphState s;
    s.lowGZ = laLowGZ->Value;
    s.highGZ = laHighGZ->Value;
    s.known = StabilityGraphInfoKnown;
    // The curve and the priors are passed by pointer, so they must stay unchanged until the
    // drawing call returns.
    s.curve = &sweep.akCentXCentY_WL_GZ;
    s.heel = std::clamp(laHeel->Value, 0, StabilitySweep::kLastDegree);
    s.readout = StabilityUnits::HeelReadout(puUnit->currentIndex(), s.heel, sweep.akCentXCentY_WL_GZ.get4(s.heel) * 0.1,
                                            laTestWt->Value, StabilityGraphInfoKnown, akFlatCentroidY);
    s.paleYellow = design().PAL->colorPaleYellow;
    s.showPriors = cbPrior->isChecked();
    s.priors = &priors();
    // One entry is pushed per row, and a row without a tick item counts as unticked, so the ticks
    // keep the order of the list.
    for (int r = 0; r < lbPrior->rowCount(); ++r) {
        const QTableWidgetItem* tick = lbPrior->item(r, 0);
        s.ticked.push_back(tick && tick->checkState() == Qt::Checked);
    }
    for (const squColor* c : cnC) s.colours.push_back(c->MyColor);
    StabilityDraw::RedrawGraph(cnStableGraph->Core(), s);
    RepaintSoon(true);
}

void winStable::pbStableFile_Action() {
    SetFocus();
    if (!StabilityGraphInfoKnown) return;
    const Kayak& k = design();
    StabilityFileData data;
    data.designName = k.sName;
    // The design weight goes out unrounded, while the test weight is in whole kilograms: a design
    // of 98.6 starts with a test weight of 99.
    data.designWt = designWt;
    data.draft = k.SV->iDft;
    data.seatOverDraft = seatOverDraft;
    data.htFromBottomOfBoat = htFromBottomOfBoat;
    data.htFromSeat = htFromSeat;
    data.testWt = laTestWt->Value;
    data.akFlatCentroidY = akFlatCentroidY;
    data.allWaterline = allWaterline;
    data.curve = &sweep.akCentXCentY_WL_GZ;
    StabilityFile::Write(data);
}
