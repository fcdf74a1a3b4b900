// The edge and fill pages (part switches, colour-scheme pop-ups, shading boxes,
// swatches and the side copy), the line swatches, and the opening values of
// every control.
#include <QCheckBox>

#include "app/Palette.h"
#include "controls/ArrowLimited.h"
#include "controls/ClickLabel.h"
#include "controls/EditField_PosInteger.h"
#include "controls/NoChangePopUp.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"
#include "visual/ColourAssign.h"
#include "visual/HullOutline.h"
#include "visual/PolarKayak.h"
#include "windows/threed/ThreeAxis.h"
#include "windows/threed/win3D.h"

namespace {
// Both pages are of one type, Panel, so the same code fills and wires edge and fillPanel, and
// p.fill decides where they differ. OpenControls gives the controls their limits, values and
// palette colours; ConnectPanel attaches the handlers. A change of scheme, shading or page swatch
// takes one path: ColorAssignHullSideDeck passes controls and palette to polarKest, then
// RedrawRequest asks for the drawing. The water, seam and junction swatches have their own calls
// into polarKest instead.
void Field(EditField_PosInteger* f, int32_t max, int32_t min, int32_t value) {
    f->MaxAllow = max;
    f->MinAllow = min;
    f->Value = value;
    f->Value2Text();
}
}  // namespace

void win3D::OpenControls() {
    Kayak& k = design();
    // Worked out from the design rather than read from lastPointCM, so it does not rely on Open
    // having set that member.
    const int32_t lp = HullOutline::LengthCM(k) - 1;
    const int32_t limit = ViewGeometry::IntervalLimit(k.iLen);
    Field(efStart, lp, 1, 5);
    Field(efStop, lp, 1, lp);
    Field(efInterval, limit, 1, 10);
    // The braces hold lowest value, highest value and three step sizes, and the opening value
    // follows. Field takes the highest before the lowest, so limits cannot be copied across in the
    // same order.
    laStart->SetSteps({1, lp, 1, 10, 20}, 5);
    laStop->SetSteps({1, lp, 1, 10, 20}, lp);
    laInterval->SetSteps({1, limit, 1, 5, 10}, 10);
    laTilt->SetSteps({-90, 90, 1, 5, 10}, 0);
    laLongitude_X->SetSteps({-180, 180, 1, 5, 20}, 0);
    laLatitude_Y->SetSteps({-90, 90, 1, 5, 20}, 0);

    // Each swatch of the two pages stands for its own palette colour.
    struct PanelSwatch {
        squColor* Panel::*swatch;
        squColor::PaletteColor edgeColour, fillColour;
    };
    // A page swatch without a row here gets no palette colour at opening. The cnMonocolor row
    // breaks the naming pattern: its edge colour is colorHullXS.
    const PanelSwatch panelSwatches[] = {
        {&Panel::cnPortDeck, &Palette::colorPortDeck, &Palette::colorPortDeckFill},
        {&Panel::cnPortSide, &Palette::colorPortSide, &Palette::colorPortSideFill},
        {&Panel::cnPortHull, &Palette::colorPortHull, &Palette::colorPortHullFill},
        {&Panel::cnStarDeck, &Palette::colorStarDeck, &Palette::colorStarDeckFill},
        {&Panel::cnStarSide, &Palette::colorStarSide, &Palette::colorStarSideFill},
        {&Panel::cnStarHull, &Palette::colorStarHull, &Palette::colorStarHullFill},
        {&Panel::cnMonocolor, &Palette::colorHullXS, &Palette::colorMonocolorFill},
        {&Panel::cnGradStart, &Palette::colorGradStart, &Palette::colorGradStartFill},
        {&Panel::cnGradStop, &Palette::colorGradStop, &Palette::colorGradStopFill},
    };
    for (const PanelSwatch& r : panelSwatches) {
        (edge.*r.swatch)->OpenFromPalette(r.edgeColour);
        (fillPanel.*r.swatch)->OpenFromPalette(r.fillColour);
    }
    cnWater->OpenFromPalette(&Palette::colorWater);
    cnSeam->OpenFromPalette(&Palette::colorSeam3D);
    cnSeamJunction->OpenFromPalette(&Palette::colorSeamJunction);

    for (Panel* p : {&edge, &fillPanel}) {
        p->puColors->respondToChange = false;
        // The order is fixed by the code that tests the index: SchemeChange expects 0, 1 and 3 to
        // be Monochrome, Custom Colors and Gradient, and rangeTail expects Rainbow at 2.
        for (const char* row : {"Monochrome", "Custom Colors", "Rainbow", "Gradient", "Grayscale"})
            p->puColors->addItem(QString::fromLatin1(row));
        p->puColors->setCurrentIndex(p->fill ? 0 : 3);
        p->puColors->respondToChange = false;
    }
    cnAxis_Open();
}

// The handlers keep p by reference, so the caller must pass a panel that lives as long as the
// window, not a local copy.
void win3D::ConnectPanel(Panel& p) {
    auto guarded = [this](const char* event, auto f) {
        return [this, event, f] { platform::qt::GuardedCall(this, event, f); };
    };
    auto nothingToSee = [this, &p] { p.fill ? FillNothingToSee() : EdgeNothingToSee(); };
    for (QCheckBox* cb : {p.cbDeck, p.cbSide, p.cbHull}) {
        connect(cb, &QCheckBox::clicked, this, guarded("Action", [this, &p] {
                    // Only the fill page tells when none of its parts is left on.
                    if (p.fill) FillNothingToSee();
                    // No recolouring is needed: the part switches are not among the scheme inputs,
                    // and CalcAndDraw reads them itself.
                    RedrawRequest();
                }));
    }
    connect(p.puColors, &NoChangePopUp::TellWindowChange, this,
            guarded("TellWindowChange", [this, &p] { SchemeChange(p); }));
    connect(p.cbFog, &QCheckBox::clicked, this, guarded("Action", [this, nothingToSee] {
                nothingToSee();
                // BowStern is one of the scheme inputs, so it must match the present longitude
                // before the assignment. The result can be ignored because the recolouring follows
                // either way.
                BowSternChange();
                ColorAssignHullSideDeck();
                RedrawRequest();
            }));
    connect(p.cbFadeFarSide, &QCheckBox::clicked, this, guarded("Action", [this, &p, nothingToSee] {
                if (p.cbFadeFarSide->isChecked() && laLongitude_X->Value == 0)
                    TitleNote(ColourAssign::kNoFarSide);
                // Coming second, this note replaces the one about the far side when both apply.
                nothingToSee();
                FarSideChange();
                ColorAssignHullSideDeck();
                if (cbSeamJunction->isChecked()) SetJunctionColor();
                RedrawRequest();
            }));
    // The deck box tells first; the side and hull boxes recolour first.
    for (QCheckBox* cb : {p.cbSideFade, p.cbHullFade, p.cbDeckFade}) {
        const bool tellFirst = cb == p.cbDeckFade;
        connect(cb, &QCheckBox::clicked, this, guarded("Action", [this, nothingToSee, tellFirst] {
                    if (tellFirst) nothingToSee();
                    ColorAssignHullSideDeck();
                    if (!tellFirst) nothingToSee();
                    RedrawRequest();
                }));
    }
    const int32_t schemePeriod = 1000;
    for (squColor* s : {p.cnMonocolor, p.cnGradStart, p.cnGradStop})
        s->SetMouseDownHandler([this, s, schemePeriod](int32_t, int32_t) { return SwatchPick(s, schemePeriod, 0); });
    for (squColor* s : {p.cnPortDeck, p.cnPortSide, p.cnPortHull, p.cnStarDeck, p.cnStarSide, p.cnStarHull})
        s->SetMouseDownHandler([this, s](int32_t, int32_t) { return SwatchPick(s, 2000, 0); });
    // The pressed label names the source: port copies to starboard, and the other label copies
    // back.
    connect(p.stPort, &ClickLabel::Pressed, this, guarded("stPort_MouseDown", [this, &p] { SideCopy(p, true); }));
    connect(p.stStarboard, &ClickLabel::Pressed, this,
            guarded("stStarboard_MouseDown", [this, &p] { SideCopy(p, false); }));
    // These three swatches belong to the window, not to a page, so only one of the two calls wires
    // them.
    if (!p.fill) {
        cnWater->SetMouseDownHandler([this](int32_t, int32_t) { return SwatchPick(cnWater, 2000, 1); });
        cnSeam->SetMouseDownHandler([this](int32_t, int32_t) { return SwatchPick(cnSeam, 2000, 1); });
        cnSeamJunction->SetMouseDownHandler([this](int32_t, int32_t) { return SwatchPick(cnSeamJunction, 2000, 2); });
    }
}

// Without Shift nothing happens. With it, handOn tells which colours go to polarKest after the
// pick: 0 the hull, side and deck scheme, 1 water and seam, 2 the seam junction.
bool win3D::SwatchPick(squColor* swatch, int32_t periodMs, int32_t handOn) {
    if (!platform::Svc().ShiftDown()) return false;
    swatch->PickOnShift("Pick Color");
    Kayak& k = design();
    if (handOn == 0) ColorAssignHullSideDeck();
    else if (handOn == 1 && polarKest) polarKest->ColorWaterSeam(k.PAL->colorWater, k.PAL->colorSeam3D);
    else if (handOn == 2) SetJunctionColor();
    RedrawRequest(periodMs);
    return false;
}

void win3D::SideCopy(Panel& p, bool toStarboard) {
    // The index pairs the parts, so both arrays must list them in the same order.
    squColor* port[3] = {p.cnPortDeck, p.cnPortSide, p.cnPortHull};
    squColor* star[3] = {p.cnStarDeck, p.cnStarSide, p.cnStarHull};
    Palette& pal = *design().PAL;
    for (int i = 0; i < 3; ++i) {
        squColor* from = toStarboard ? port[i] : star[i];
        squColor* to = toStarboard ? star[i] : port[i];
        to->MyColor = from->MyColor;
        to->TurnMyColor();
        // SchemeControls carries none of these six swatches, so the assignment below can learn the
        // copied colours only from the palette; changing MyColor alone would not reach the hull.
        if (to->PaletteColorOf()) pal.*(to->PaletteColorOf()) = to->MyColor;
    }
    ColorAssignHullSideDeck();
    RedrawRequest();
}

void win3D::SchemeChange(Panel& p) {
    SetFocus();
    p.fill ? FillNothingToSee() : EdgeNothingToSee();
    const int scheme = p.puColors->currentIndex();
    if (scheme >= 0 && scheme <= 4) {
        // Schemes 2 and 4 match none of these tests and hide every swatch and label handled here;
        // 0 leaves one swatch, 3 leaves two, and 1 leaves the six part swatches with their labels.
        p.cnMonocolor->setVisible(scheme == 0);
        p.cnGradStart->setVisible(scheme == 3);
        p.cnGradStop->setVisible(scheme == 3);
        for (QWidget* w : std::initializer_list<QWidget*>{p.stPort, p.stStarboard, p.stDeck, p.stSide, p.stHull,
                                                          p.cnPortDeck, p.cnPortSide, p.cnPortHull, p.cnStarDeck,
                                                          p.cnStarSide, p.cnStarHull})
            w->setVisible(scheme == 1);
    }
    ColorAssignHullSideDeck();
    RedrawRequest();
}
