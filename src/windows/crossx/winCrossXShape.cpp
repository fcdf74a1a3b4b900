// The deck and side shape controls: the two type pop-ups and their sliders.
// Every change writes the design's section group at once, draws the new deck or
// side of the section at the location over the picture, and reports the change
// so that the hull polygons built on the old shape are not used any more.
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "app/Pref.h"
#include "app/UpToDateManager.h"
#include "controls/NoChangePopUp.h"
#include "controls/NoChangeSlider.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "windows/crossx/winCrossX.h"

namespace {

void showValue(QLabel* label, const QSlider* slider) { label->setText(QString::number(slider->value())); }

// An opening assignment: the plain sliders' handlers would only find the model
// equal and redraw on a canvas that has no frame yet.
void setQuietly(QSlider* slider, int32_t value) {
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
}


}  // namespace

void winCrossX::shapeSliderMoved(QSlider* slider, QLabel* readout, int32_t& value) {
    SetFocus();
    showValue(readout, slider);
    if (slider->value() == value) return;
    value = slider->value();
    shapeChanged();
}

void winCrossX::shapeChanged() {
    Kayak& k = design();
    k.fDirty = true;
    LocalChange = true;
    // The sections' own values do not depend on the side or deck shape; the
    // polygon volume, its waterline table and what is built on them do.
    k.UM->ItemChanged(DesignItem::SideDeckShape);
}

void winCrossX::ShowHideSliders() {
    const XsecGroup& xg = *design().XG;
    auto show = [](bool visible, std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets) w->setVisible(visible);
    };
    show(prefer().DualDeckBezier && xg.iDeckType == 2, {sbDeckSeamCp, stDeckSeamCp});
    show(xg.iDeckType == 2, {sbDeckPeakCp, stDeckPeakCp, stDeckShallow, stDeckFull});
    show(prefer().DualSideBezier && xg.iSideType == 2, {sbSideWatCp, stSideWatCp});
    show(xg.iSideType == 2, {sbSideSeamCp, stSideSeamCp, stSideShallow, stSideFull});
    show(xg.iDeckType == 1, {sbPeak, stPeak, stArch, stFlat, slArchFairCircle, stArchRound, stArchSharp,
                             stArchFairCircle});
    show(xg.iSideType == 1, {sbFairRadius, stFairRadius, stFairAngular, stFairSmooth});
}

// ---- Deck ----

void winCrossX::puDeck_Open() {
    puDeck->addItems({QStringLiteral("Semi-Ellipse"), QStringLiteral("Arch"), QStringLiteral("Bezier")});
    // A stored type with no row selects none; the model keeps it.
    puDeck->setCurrentIndex(design().XG->iDeckType);
    puDeck->respondToChange = false;
}

void winCrossX::puDeck_TellWindowChange() {
    SetFocus();
    design().XG->iDeckType = puDeck->currentIndex();
    ShowHideSliders();
    DrawDeckAtLocation();
    shapeChanged();
}

void winCrossX::sbPeak_Open() {
    sbPeak->setRange(0, 30);
    setQuietly(sbPeak, design().XG->iPeak);
    showValue(stPeak, sbPeak);
}

void winCrossX::sbPeak_ValueChanged() {
    shapeSliderMoved(sbPeak, stPeak, design().XG->iPeak);
    DrawDeckAtLocation();
}

void winCrossX::sbDeckPeakCp_Open() {
    setQuietly(sbDeckPeakCp, design().XG->iDeckPeakCp);
    showValue(stDeckPeakCp, sbDeckPeakCp);
}

void winCrossX::sbDeckPeakCp_ValueChanged() {
    shapeSliderMoved(sbDeckPeakCp, stDeckPeakCp, design().XG->iDeckPeakCp);
    XsecGroup& xg = *design().XG;
    if (!prefer().DualDeckBezier) {
        // One control value: the seam one follows.
        stDeckSeamCp->setText(stDeckPeakCp->text());
        xg.iDeckSeamCp = sbDeckPeakCp->value();
        sbDeckSeamCp->setValue(sbDeckPeakCp->value());
    }
    DrawDeckAtLocation();
}

void winCrossX::sbDeckSeamCp_Open() {
    XsecGroup& xg = *design().XG;
    if (!prefer().DualDeckBezier) xg.iDeckSeamCp = xg.iDeckPeakCp;
    setQuietly(sbDeckSeamCp, xg.iDeckSeamCp);
    showValue(stDeckSeamCp, sbDeckSeamCp);
}

void winCrossX::sbDeckSeamCp_ValueChanged() {
    shapeSliderMoved(sbDeckSeamCp, stDeckSeamCp, design().XG->iDeckSeamCp);
    DrawDeckAtLocation();
}

void winCrossX::slArchFairCircle_Open() {
    slArchFairCircle->respondToChange = false;
    slArchFairCircle->setValue(design().XG->iFairArchDeck / 5);
}

void winCrossX::stArchFairCircle_Open() { stArchFairCircle->setText(QString::number(design().XG->iFairArchDeck / 5)); }

void winCrossX::slArchFairCircle_TellWindowValueChanged() {
    SetFocus();
    showValue(stArchFairCircle, slArchFairCircle);
    design().XG->iFairArchDeck = 5 * slArchFairCircle->value();
    DrawDeckAtLocation();
    shapeChanged();
}

// ---- Side ----

void winCrossX::puSide_Open() {
    puSide->addItems({QStringLiteral("Hollow"), QStringLiteral("Straight"), QStringLiteral("Bezier"),
                      QStringLiteral("Sponson")});
    puSide->setCurrentIndex(design().XG->iSideType);
    puSide->respondToChange = false;
}

void winCrossX::puSide_TellWindowChange() {
    SetFocus();
    design().XG->iSideType = puSide->currentIndex();
    ShowHideSliders();
    DrawSideAtLocation();
    shapeChanged();
}

void winCrossX::sbFairRadius_Open() {
    setQuietly(sbFairRadius, design().XG->iFairStraightSide / 10);
    showValue(stFairRadius, sbFairRadius);
}

void winCrossX::sbFairRadius_ValueChanged() {
    SetFocus();
    showValue(stFairRadius, sbFairRadius);
    XsecGroup& xg = *design().XG;
    if (10 * sbFairRadius->value() != xg.iFairStraightSide) {
        xg.iFairStraightSide = 10 * sbFairRadius->value();
        shapeChanged();
    }
    DrawSideAtLocation();
}

void winCrossX::sbSideSeamCp_Open() {
    setQuietly(sbSideSeamCp, design().XG->iSideSeamCp);
    showValue(stSideSeamCp, sbSideSeamCp);
}

void winCrossX::sbSideSeamCp_ValueChanged() {
    shapeSliderMoved(sbSideSeamCp, stSideSeamCp, design().XG->iSideSeamCp);
    XsecGroup& xg = *design().XG;
    if (!prefer().DualSideBezier) {
        stSideWatCp->setText(stSideSeamCp->text());
        if (sbSideSeamCp->value() != xg.iSideWatCp) {
            xg.iSideWatCp = sbSideSeamCp->value();
            shapeChanged();
        }
        sbSideWatCp->setValue(sbSideSeamCp->value());
    }
    DrawSideAtLocation();
}

void winCrossX::sbSideWatCp_Open() {
    XsecGroup& xg = *design().XG;
    if (!prefer().DualSideBezier) xg.iSideWatCp = xg.iSideSeamCp;
    setQuietly(sbSideWatCp, xg.iSideWatCp);
    showValue(stSideWatCp, sbSideWatCp);
}

void winCrossX::sbSideWatCp_ValueChanged() {
    shapeSliderMoved(sbSideWatCp, stSideWatCp, design().XG->iSideWatCp);
    DrawSideAtLocation();
}
