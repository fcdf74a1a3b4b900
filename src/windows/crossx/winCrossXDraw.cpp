// The cross-section window's drawing methods over the core painter: the frame of
// the section canvas, the section at the location, its deck and side after a
// shape change, the overlays, the presentation choices and the swatches.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "app/App.h"
#include "app/Palette.h"
#include "controls/EditField_PosInteger.h"
#include "controls/IsotropicCanvas.h"
#include "controls/squColor.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/Services.h"
#include "windows/crossx/winCrossX.h"

namespace {
constexpr const char* kCannotSize = "Cannot decide size of canvas";
}  // namespace

CrossXDraw::Settings winCrossX::DrawSettings() const {
    const Kayak& k = *App::Get().Oskra;
    CrossXDraw::Settings s;
    s.key = 10 * k.PAL->XS_UniBi + k.PAL->XS_DeckHull;
    s.widestStation = k.BV->iLocMaxSeamWth / 10;
    s.length = k.iLen;
    s.sideType = k.XG->iSideType;
    s.deckType = k.XG->iDeckType;
    s.sameColour = cbSameColor->isChecked();
    s.water = cbWater->isChecked();
    s.colours = {cnLocation->MyColor,    cnHullXS->MyColor,      cnBowDeckXS->MyColor, cnSternDeckXS->MyColor,
                 cnBowSideXS->MyColor,   cnSternSideXS->MyColor, cnBowHullXS->MyColor, cnSternHullXS->MyColor,
                 cnAreaTooBig->MyColor,  cnHex->MyColor,         cnSeam->MyColor,      cnWater->MyColor};
    return s;
}

CrossXDraw::Painter winCrossX::painter() {
    cnMainXS->Graphics();  // the picture has the canvas's size before anything is drawn
    return CrossXDraw::Painter(cnMainXS->Core(), *design().XG, DrawSettings());
}

void winCrossX::RedimensionCanvas() {
    const Kayak& k = design();
    CrossXDraw::Extents e;
    if (!CrossXDraw::SectionExtents(10 * k.PAL->XS_UniBi + k.PAL->XS_DeckHull, k.BV->iMaxSeamWth,
                                    k.SV->iHighestDeck, k.SV->iDft, k.SV->iSeamHtLow, e)) {
        platform::Svc().MessageBox(kCannotSize);
        return;
    }
    cnMainXS->Graphics();
    CrossXDraw::Frame(cnMainXS->Core(), e);
}

void winCrossX::ClearMainGraphic() { painter().ClearMainGraphic(); }
void winCrossX::DrawWater() { painter().DrawWater(); }
void winCrossX::DrawPerPresentation(int32_t station) { painter().DrawPerPresentation(station); }
void winCrossX::WhatColor(int32_t station, int32_t part) { painter().WhatColor(station, part); }

void winCrossX::DrawLocationX(IsotropicCanvas* canvas, int32_t station) {
    CrossXDraw::Painter p = painter();
    canvas->Graphics();
    p.DrawLocationX(canvas->Core(), station);
}

void winCrossX::RefreshLocationDraw() { painter().RefreshLocationDraw(LocationStation(), cbShowLocation->isChecked()); }
void winCrossX::DrawDeckAtLocation() { painter().DrawDeckAt(LocationStation()); }
void winCrossX::DrawSideAtLocation() { painter().DrawSideAt(LocationStation()); }
void winCrossX::DrawLocalHex() { painter().DrawLocalHex(LocationStation()); }
void winCrossX::DrawSeam() { painter().DrawSeam(LocationStation()); }
void winCrossX::HexSeam() { painter().HexSeam(LocationStation(), cbHex->isChecked(), cbSeam->isChecked()); }
void winCrossX::DrawLittleRedCornerSquares() { painter().DrawLittleRedCornerSquares(); }

// ---- Presentation choices and overlays ----

void winCrossX::puDeckHull_Open() {
    puDeckHull->addItems({QStringLiteral("Deck & Hull"), QStringLiteral("Deck Only"), QStringLiteral("Underwater Only")});
    puDeckHull->setCurrentIndex(design().PAL->XS_DeckHull);
}

void winCrossX::puDeckHull_Change() {
    SetFocus();
    Palette& pal = *design().PAL;
    if (puDeckHull->currentIndex() < 0 || puDeckHull->currentIndex() == pal.XS_DeckHull) return;
    pal.XS_DeckHull = puDeckHull->currentIndex();
    RedimensionCanvas();
}

void winCrossX::puBiUniLat_Open() {
    puBiUniLat->addItems({QStringLiteral("Bilateral"), QStringLiteral("Bow Lt, Stern Rt"), QStringLiteral("Unilateral")});
    puBiUniLat->setCurrentIndex(design().PAL->XS_UniBi);
}

void winCrossX::puBiUniLat_Change() {
    SetFocus();
    Palette& pal = *design().PAL;
    if (puBiUniLat->currentIndex() < 0 || puBiUniLat->currentIndex() == pal.XS_UniBi) return;
    pal.XS_UniBi = puBiUniLat->currentIndex();
    RedimensionCanvas();
}

void winCrossX::pbHexagon_Action() {
    // The range as committed: no focus step first.
    painter().DrawRangeHex(RangeValues());
}

void winCrossX::cbSeam_Action() {
    if (cbSeam->isChecked()) {
        DrawSeam();
        return;
    }
    RefreshLocationDraw();
    if (cbHex->isChecked()) DrawLocalHex();
}

void winCrossX::cbHex_Action() {
    if (cbHex->isChecked()) {
        DrawLocalHex();
        return;
    }
    RefreshLocationDraw();
    if (cbSeam->isChecked()) DrawSeam();
}

void winCrossX::PushButton6_Action() { design().XG->XS_ParametersFile(); }

// ---- Swatches and colour options ----

void winCrossX::swatch_Open(squColor* s) {
    using P = platform::Color Palette::*;
    struct Entry {
        squColor* swatch;
        P colour;
    };
    const Entry table[] = {
        {cnWater, &Palette::colorWater},           {cnHullXS, &Palette::colorHullXS},
        {cnBowDeckXS, &Palette::colorBowDeckXS},   {cnSternDeckXS, &Palette::colorSternDeckXS},
        {cnBowSideXS, &Palette::colorBowSideXS},   {cnSternSideXS, &Palette::colorSternSideXS},
        {cnBowHullXS, &Palette::colorBowHullXS},   {cnSternHullXS, &Palette::colorSternHullXS},
        {cnAreaTooBig, &Palette::colorAreaTooBig}, {cnLocation, &Palette::colorLocation},
        {cnHex, &Palette::colorHex},               {cnSeam, &Palette::colorSeam},
        {cnBirdSeam, &Palette::colorBirdSeam},     {cnBirdWater, &Palette::colorBirdWater},
        {cnRocker, &Palette::colorRocker},         {cnSideSeam, &Palette::colorSideSeam},
        {cnSideDeck, &Palette::colorSideDeck},
    };
    for (const Entry& e : table) {
        if (e.swatch != s) continue;
        s->SetPaletteColor(e.colour);
        s->OpenFromPalette();
        return;
    }
}

bool winCrossX::swatch_MouseDown(squColor* s) {
    const bool curve = s == cnBirdSeam || s == cnBirdWater || s == cnRocker || s == cnSideSeam || s == cnSideDeck;
    const char* prompt = (curve || s == cnWater || s == cnHex || s == cnSeam) ? "Pick Color" : "Pick color";
    if (s == cnAreaTooBig) {
        s->PickOnShift(prompt);
        return false;
    }
    if (s == cnLocation) {
        SetFocus();
        s->PickOnShift(prompt);
        if (!cbShowLocation->isChecked()) {
            cbShowLocation->setChecked(true);  // its Action draws the section
        } else {
            WhatColor(LocationStation(), CrossXDraw::kLocation);
            DrawLocationX(cnMainXS, LocationStation());
        }
        return false;
    }
    const bool shifted = s->PickOnShift(prompt);
    if (s == cnHex) {
        DrawLocalHex();
    } else if (s == cnSeam) {
        DrawSeam();
    } else {
        if (s == cnWater && shifted && cbWater->isChecked()) RefreshLocationDraw();
        DrawElement(s);
    }
    return false;
}

void winCrossX::cbWater_Action() {
    SetFocus();
    RefreshLocationDraw();
    HexSeam();
}

void winCrossX::cbSameColor_Action() { MultiColorVisible(!cbSameColor->isChecked()); }
