// The cross-section window's drawing methods over the core painter: the frame of
// the section canvas, the section at the location, its deck and side after a
// shape change, the overlays, the presentation choices and the swatches.
#include <QSignalBlocker>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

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
    const Kayak& k = design();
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

// Filled without their handlers listening: the first row added would otherwise be
// written into the palette before the stored row is chosen.
namespace {
// A presentation pop-up and the palette's row it stands for.
struct Choice {
    QComboBox* winCrossX::*popUp;
    int32_t Palette::*stored;
    const char* rows[3];
};
const Choice kDeckHull{&winCrossX::puDeckHull, &Palette::XS_DeckHull, {"Deck & Hull", "Deck Only", "Underwater Only"}};
const Choice kBiUniLat{&winCrossX::puBiUniLat, &Palette::XS_UniBi, {"Bilateral", "Bow Lt, Stern Rt", "Unilateral"}};

// Filled before it shows the stored row, so the filling writes nothing into the palette.
void openChoice(winCrossX& w, const Choice& c) {
    QComboBox* popUp = w.*c.popUp;
    QSignalBlocker filling(popUp);
    for (const char* row : c.rows) popUp->addItem(QString::fromUtf8(row));
    filling.unblock();
    popUp->setCurrentIndex((*w.design().PAL).*c.stored);
}

// The row chosen into the palette and the canvas dimensioned for it.
void changeChoice(winCrossX& w, const Choice& c) {
    w.SetFocus();
    const int32_t row = (w.*c.popUp)->currentIndex();
    int32_t& stored = (*w.design().PAL).*c.stored;
    if (row < 0 || row == stored) return;
    stored = row;
    w.RedimensionCanvas();
}

// The pop-up brought to the row the palette holds; whether it showed another.
// Its change handler runs and finds the row already stored; Restore Default
// Colors holds the focus where it is against the handler's focus step.
bool showStoredChoice(winCrossX& w, const Choice& c) {
    QComboBox* popUp = w.*c.popUp;
    const int32_t stored = (*w.design().PAL).*c.stored;
    if (popUp->currentIndex() == stored) return false;
    popUp->setCurrentIndex(stored);
    return true;
}
}  // namespace

void winCrossX::puDeckHull_Open() { openChoice(*this, kDeckHull); }
void winCrossX::puDeckHull_Change() { changeChoice(*this, kDeckHull); }
void winCrossX::puBiUniLat_Open() { openChoice(*this, kBiUniLat); }
void winCrossX::puBiUniLat_Change() { changeChoice(*this, kBiUniLat); }

void winCrossX::PaletteRestored() {
    // The pop-ups show the reset rows, and the canvas takes their extents as a
    // choice of those rows does, so what is drawn next fits the canvas; the
    // picture stays until the next Refresh, as its colours do.
    const bool deckHull = showStoredChoice(*this, kDeckHull);
    const bool biUniLat = showStoredChoice(*this, kBiUniLat);
    if (deckHull || biUniLat) RedimensionCanvas();
}

void winCrossX::pbHexagon_Action() {
    // The range as committed: no focus step first.
    painter().DrawRangeHex(RangeValues());
}

namespace {
using Overlay = void (winCrossX::*)();

// An overlay switched on is drawn over the section; switched off, the section
// is drawn again, with the other overlay when that one is on.
void overlaySwitched(winCrossX& w, const QCheckBox* box, Overlay draw, const QCheckBox* otherBox, Overlay other) {
    if (box->isChecked()) {
        (w.*draw)();
        return;
    }
    w.RefreshLocationDraw();
    if (otherBox->isChecked()) (w.*other)();
}
}  // namespace

void winCrossX::cbSeam_Action() {
    overlaySwitched(*this, cbSeam, &winCrossX::DrawSeam, cbHex, &winCrossX::DrawLocalHex);
}
void winCrossX::cbHex_Action() {
    overlaySwitched(*this, cbHex, &winCrossX::DrawLocalHex, cbSeam, &winCrossX::DrawSeam);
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

void winCrossX::cnWater_Open() { swatch_Open(cnWater); }
bool winCrossX::cnWater_MouseDown() { return swatch_MouseDown(cnWater); }
void winCrossX::cnHullXS_Open() { swatch_Open(cnHullXS); }
bool winCrossX::cnHullXS_MouseDown() { return swatch_MouseDown(cnHullXS); }
void winCrossX::cnSternDeckXS_Open() { swatch_Open(cnSternDeckXS); }
bool winCrossX::cnSternDeckXS_MouseDown() { return swatch_MouseDown(cnSternDeckXS); }
void winCrossX::cnSternHullXS_Open() { swatch_Open(cnSternHullXS); }
bool winCrossX::cnSternHullXS_MouseDown() { return swatch_MouseDown(cnSternHullXS); }
void winCrossX::cnBowDeckXS_Open() { swatch_Open(cnBowDeckXS); }
bool winCrossX::cnBowDeckXS_MouseDown() { return swatch_MouseDown(cnBowDeckXS); }
void winCrossX::cnBowHullXS_Open() { swatch_Open(cnBowHullXS); }
bool winCrossX::cnBowHullXS_MouseDown() { return swatch_MouseDown(cnBowHullXS); }
void winCrossX::cnHex_Open() { swatch_Open(cnHex); }
bool winCrossX::cnHex_MouseDown() { return swatch_MouseDown(cnHex); }
void winCrossX::cnLocation_Open() { swatch_Open(cnLocation); }
bool winCrossX::cnLocation_MouseDown() { return swatch_MouseDown(cnLocation); }
void winCrossX::cnBowSideXS_Open() { swatch_Open(cnBowSideXS); }
bool winCrossX::cnBowSideXS_MouseDown() { return swatch_MouseDown(cnBowSideXS); }
void winCrossX::cnSternSideXS_Open() { swatch_Open(cnSternSideXS); }
bool winCrossX::cnSternSideXS_MouseDown() { return swatch_MouseDown(cnSternSideXS); }
void winCrossX::cnBirdSeam_Open() { swatch_Open(cnBirdSeam); }
bool winCrossX::cnBirdSeam_MouseDown() { return swatch_MouseDown(cnBirdSeam); }
void winCrossX::cnBirdWater_Open() { swatch_Open(cnBirdWater); }
bool winCrossX::cnBirdWater_MouseDown() { return swatch_MouseDown(cnBirdWater); }
void winCrossX::cnSideSeam_Open() { swatch_Open(cnSideSeam); }
bool winCrossX::cnSideSeam_MouseDown() { return swatch_MouseDown(cnSideSeam); }
void winCrossX::cnRocker_Open() { swatch_Open(cnRocker); }
bool winCrossX::cnRocker_MouseDown() { return swatch_MouseDown(cnRocker); }
void winCrossX::cnSideDeck_Open() { swatch_Open(cnSideDeck); }
bool winCrossX::cnSideDeck_MouseDown() { return swatch_MouseDown(cnSideDeck); }
void winCrossX::cnAreaTooBig_Open() { swatch_Open(cnAreaTooBig); }
bool winCrossX::cnAreaTooBig_MouseDown() { return swatch_MouseDown(cnAreaTooBig); }
void winCrossX::cnSeam_Open() { swatch_Open(cnSeam); }
bool winCrossX::cnSeam_MouseDown() { return swatch_MouseDown(cnSeam); }

void winCrossX::cbWater_Action() {
    SetFocus();
    RefreshLocationDraw();
    HexSeam();
}

void winCrossX::cbSameColor_Action() { MultiColorVisible(!cbSameColor->isChecked()); }
