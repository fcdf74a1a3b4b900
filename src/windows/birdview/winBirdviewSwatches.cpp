// The legend swatches (each one's element drawn over the plan; Shift-click picks
// its colour), the four result readouts, the superimposed profile and Refresh.
#include <QLabel>

#include "controls/squColor.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
#include "windows/birdview/winBirdview.h"
#include "windows/curvearea/winCurveArea.h"

// Answers mouse presses on the colour swatches, draws the matching elements over the plan and
// fills the result labels. A press first goes through pickOnShift, then draws with whatever colour
// the swatch holds, and returns false. Most swatches leave the drawing to DrawElement; the others
// redraw a whole line, draw a location line or add a profile curve. The readouts follow another
// path: each asks design().UM to bring its result up to date before its text is read.
void winBirdview::pickOnShift(squColor* swatch) { swatch->PickOnShift("Pick Color"); }

// Each swatch is bound to its colour by a pointer to a Palette member, so the pointer has to name
// the same element as the swatch.
void winBirdview::cnBirdSeam_Open() { cnBirdSeam->OpenFromPalette(&Palette::colorBirdSeam); }
void winBirdview::cnBirdWater_Open() { cnBirdWater->OpenFromPalette(&Palette::colorBirdWater); }
void winBirdview::cnHalfAngBow_Open() { cnHalfAngBow->OpenFromPalette(&Palette::colorHalfAngBow); }
void winBirdview::cnHalfAngStern_Open() { cnHalfAngStern->OpenFromPalette(&Palette::colorHalfAngStern); }
void winBirdview::cnCB_Open() { cnCB->OpenFromPalette(&Palette::colorCB); }
void winBirdview::cnCF_Open() { cnCF->OpenFromPalette(&Palette::colorCF); }
void winBirdview::cnMinSeam_Open() { cnMinSeam->OpenFromPalette(&Palette::colorMinSeam); }
void winBirdview::cnMinKeel_Open() { cnMinKeel->OpenFromPalette(&Palette::colorMinKeel); }
void winBirdview::cnLocMaxSeamWth_Open() { cnLocMaxSeamWth->OpenFromPalette(&Palette::colorLocMaxSeamWth); }
void winBirdview::cnLocMaxWatWth_Open() { cnLocMaxWatWth->OpenFromPalette(&Palette::colorLocMaxWatWth); }
void winBirdview::cnFaintRocker_Open() { cnFaintRocker->OpenFromPalette(&Palette::colorFaintRocker); }
void winBirdview::cnFaintSideSeam_Open() { cnFaintSideSeam->OpenFromPalette(&Palette::colorFaintSideSeam); }
void winBirdview::cnFaintDeck_Open() { cnFaintDeck->OpenFromPalette(&Palette::colorFaintDeck); }

// The argument serves as both the control and the stem of the handler's name: cnCB gives
// cnCB_MouseDown, so it must be spelt exactly as the member is.
#define STRAKEON_ELEMENT_SWATCH(s)  \
    bool winBirdview::s##_MouseDown() { \
        pickOnShift(s);             \
        DrawElement(s);             \
        return false;               \
    }
STRAKEON_ELEMENT_SWATCH(cnBirdSeam)
STRAKEON_ELEMENT_SWATCH(cnBirdWater)
STRAKEON_ELEMENT_SWATCH(cnHalfAngBow)
STRAKEON_ELEMENT_SWATCH(cnHalfAngStern)
STRAKEON_ELEMENT_SWATCH(cnCB)
STRAKEON_ELEMENT_SWATCH(cnCF)
STRAKEON_ELEMENT_SWATCH(cnFaintRocker)
#undef STRAKEON_ELEMENT_SWATCH

bool winBirdview::cnMinSeam_MouseDown() {
    // The pick comes before the redraw, so that drawSeam runs with the swatch as the pick left it.
    pickOnShift(cnMinSeam);
    drawSeam();
    return false;
}

bool winBirdview::cnMinKeel_MouseDown() {
    // The keel swatch redraws through drawWater, not drawSeam.
    pickOnShift(cnMinKeel);
    drawWater();
    return false;
}

bool winBirdview::cnLocMaxSeamWth_MouseDown() {
    pickOnShift(cnLocMaxSeamWth);
    DrawElement(cnLocMaxSeamWth);  // draws nothing: a field being typed in commits first
    planLine(design().BV->iLocMaxSeamWth, cnLocMaxSeamWth->MyColor);
    return false;
}

bool winBirdview::cnLocMaxWatWth_MouseDown() {
    pickOnShift(cnLocMaxWatWth);
    // The line's position is read from the design at each press, so it follows the latest stored
    // location.
    planLine(design().BV->iLocMaxWL_Wth, cnLocMaxWatWth->MyColor);
    return false;
}

bool winBirdview::cnFaintSideSeam_MouseDown() {
    pickOnShift(cnFaintSideSeam);
    // The curve comes from the side view's data (SV) but is drawn on this window's plan.
    SideviewDraw::DrawSideSeamIso(*design().SV, plan(), cnFaintSideSeam->MyColor);
    DrawElement(cnFaintSideSeam);
    return false;
}

bool winBirdview::cnFaintDeck_MouseDown() {
    pickOnShift(cnFaintDeck);
    SideviewDeckDraw::DrawDeckIso(*design().SV, plan(), cnFaintDeck->MyColor);
    DrawElement(cnFaintDeck);
    return false;
}

void winBirdview::pbSideview_Action() {
    DrawElement(cnFaintSideSeam);
    DrawElement(cnFaintRocker);
    DrawElement(cnFaintDeck);
}

void winBirdview::pbRefresh_Action() {
    // Both keys must be down for this branch, which returns before the refresh; Shift or Control
    // alone still refreshes.
    if (platform::Svc().ShiftDown() && platform::Svc().ControlDown()) {
        winCurveArea::QuitAtOnce();
        return;
    }
    RefreshButtonClick();
}

// ---- The result readouts ----

namespace {
// Takes millimetres and shows centimetres without decimals: 2340 mm becomes 234.0 and reads "234".
// Lengths of a metre thousandfold larger get comma separators from the same pattern.
std::string wholeCm(int32_t mm) { return platform::Format(mm * 0.1, "###,###,##0"); }
}  // namespace

void winBirdview::stHalfAngEntry__Open() {
    // The update has to precede the read below, or the label could show the text of an earlier
    // state of the design.
    design().UM->UpdateIfNecessary(DesignResult::halfAngleEntry);
    stHalfAngEntry_->setText(QString::fromStdString(design().BV->sHalfAngleEntry));
}

void winBirdview::stHalfAngExit__Open() {
    design().UM->UpdateIfNecessary(DesignResult::halfAngleExit);
    stHalfAngExit_->setText(QString::fromStdString(design().BV->sHalfAngleExit));
}

void winBirdview::stCB__Open() {
    design().UM->UpdateIfNecessary(DesignResult::CB);
    stCB_->setText(QString::fromStdString(wholeCm(design().CA->iCenterBuoy)));
    // Called after the label has its metric text, with the name of the particular just shown.
    ImperialParticular("CB");
}

void winBirdview::stCF__Open() {
    design().UM->UpdateIfNecessary(DesignResult::CF);
    stCF_->setText(QString::fromStdString(wholeCm(design().BV->iLongCenterFloat)));
    ImperialParticular("CF");
}
