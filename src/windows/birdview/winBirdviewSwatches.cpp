// The legend swatches (each one's element drawn over the plan; Shift-click picks
// its colour), the four result readouts, the superimposed profile and Refresh.
#include <QLabel>

#include "app/App.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
#include "windows/birdview/winBirdview.h"
#include "windows/curvearea/winCurveArea.h"

namespace {
void openSwatch(squColor* swatch, squColor::PaletteColor colour) {
    swatch->SetPaletteColor(colour);
    swatch->OpenFromPalette();
}
}  // namespace

void winBirdview::pickOnShift(squColor* swatch) { swatch->PickOnShift("Pick Color"); }

void winBirdview::cnBirdSeam_Open() { openSwatch(cnBirdSeam, &Palette::colorBirdSeam); }
void winBirdview::cnBirdWater_Open() { openSwatch(cnBirdWater, &Palette::colorBirdWater); }
void winBirdview::cnHalfAngBow_Open() { openSwatch(cnHalfAngBow, &Palette::colorHalfAngBow); }
void winBirdview::cnHalfAngStern_Open() { openSwatch(cnHalfAngStern, &Palette::colorHalfAngStern); }
void winBirdview::cnCB_Open() { openSwatch(cnCB, &Palette::colorCB); }
void winBirdview::cnCF_Open() { openSwatch(cnCF, &Palette::colorCF); }
void winBirdview::cnMinSeam_Open() { openSwatch(cnMinSeam, &Palette::colorMinSeam); }
void winBirdview::cnMinKeel_Open() { openSwatch(cnMinKeel, &Palette::colorMinKeel); }
void winBirdview::cnLocMaxSeamWth_Open() { openSwatch(cnLocMaxSeamWth, &Palette::colorLocMaxSeamWth); }
void winBirdview::cnLocMaxWatWth_Open() { openSwatch(cnLocMaxWatWth, &Palette::colorLocMaxWatWth); }
void winBirdview::cnFaintRocker_Open() { openSwatch(cnFaintRocker, &Palette::colorFaintRocker); }
void winBirdview::cnFaintSideSeam_Open() { openSwatch(cnFaintSideSeam, &Palette::colorFaintSideSeam); }
void winBirdview::cnFaintDeck_Open() { openSwatch(cnFaintDeck, &Palette::colorFaintDeck); }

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
    pickOnShift(cnMinSeam);
    drawSeam();
    return false;
}

bool winBirdview::cnMinKeel_MouseDown() {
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
    planLine(design().BV->iLocMaxWL_Wth, cnLocMaxWatWth->MyColor);
    return false;
}

bool winBirdview::cnFaintSideSeam_MouseDown() {
    pickOnShift(cnFaintSideSeam);
    design().SV->DrawSideSeamIso(plan(), cnFaintSideSeam->MyColor);
    DrawElement(cnFaintSideSeam);
    return false;
}

bool winBirdview::cnFaintDeck_MouseDown() {
    pickOnShift(cnFaintDeck);
    design().SV->DrawDeckIso(plan(), cnFaintDeck->MyColor);
    DrawElement(cnFaintDeck);
    return false;
}

void winBirdview::pbSideview_Action() {
    DrawElement(cnFaintSideSeam);
    DrawElement(cnFaintRocker);
    DrawElement(cnFaintDeck);
}

void winBirdview::pbRefresh_Action() {
    if (platform::Svc().ShiftDown() && platform::Svc().ControlDown()) {
        winCurveArea::QuitAtOnce();
        return;
    }
    RefreshButtonClick();
}

// ---- The result readouts ----

namespace {
std::string wholeCm(int32_t mm) { return platform::Format(mm * 0.1, "###,###,##0"); }
}  // namespace

void winBirdview::stHalfAngEntry__Open() {
    design().UM->UpdateIfNecessary("HalfAngleEntry");
    stHalfAngEntry_->setText(QString::fromStdString(design().BV->sHalfAngleEntry));
}

void winBirdview::stHalfAngExit__Open() {
    design().UM->UpdateIfNecessary("HalfAngleExit");
    stHalfAngExit_->setText(QString::fromStdString(design().BV->sHalfAngleExit));
}

void winBirdview::stCB__Open() {
    design().UM->UpdateIfNecessary("CB");
    stCB_->setText(QString::fromStdString(wholeCm(design().CA->iCenterBuoy)));
    ImperialParticular("CB");
}

void winBirdview::stCF__Open() {
    design().UM->UpdateIfNecessary("CF");
    stCF_->setText(QString::fromStdString(wholeCm(design().BV->iLongCenterFloat)));
    ImperialParticular("CF");
}
