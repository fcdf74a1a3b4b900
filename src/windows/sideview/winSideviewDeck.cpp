// The deck points: the list (row i is deck point i, always in the order of the
// deck line), the editor in add mode (no row chosen) and edit mode (a row
// chosen) with its location and height fields and arrows, the four buttons, the
// floors that keep every point above the seam, and the deck softness.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerDot.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/IsotropicCanvas.h"
#include "controls/Listbox.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "drawing/SideviewDeckDraw.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/SideviewEditing.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/sideview/winSideview.h"

namespace {

// The location arrives in millimetres and is shown in whole centimetres by integer division, so
// 1230 reads as 123.
std::string replaceQuestion(int32_t locationMm) {
    return "You have already provided a deck height value for the location : " +
           platform::Format(locationMm / 10, "0") + "\r\r" + "Do you wish to replace it?";
}

constexpr const char* kRedundantTitle = "Redundant Value";

}  // namespace

// ---- Methods ----

int32_t winSideview::PreExistDeckValue(int32_t location) const {
    // The location is in millimetres. The result is a row of the deck points, and the Add button
    // takes a negative result to mean that no point is there yet.
    return SideviewEditing::PreExistDeckValue(design().SV->aiDeckLocHt, location);
}

int32_t winSideview::HighestSeam() const { return SideviewEditing::HighestSeam(*design().SV); }

// Heights are kept in millimetres and listed in centimetres with one decimal, so 305 becomes
// "30.5".
std::string winSideview::heightCell(int32_t height) const { return platform::Format(height * 0.1, "0.0"); }

// Empties the list and fills it again from the design, so that row i is point i once more. It
// chooses no row itself; a caller that needs the selection kept goes through rebuildAndChoose.
void winSideview::Array2DeckListBox() {
    lbDeck->DeleteAllRows();
    const auto rows = SideviewEditing::DeckRows(design().SV->aiDeckLocHt);
    for (size_t i = 0; i < rows.size(); ++i) {
        lbDeck->AddRow(rows[i].first);
        lbDeck->SetCell(static_cast<int32_t>(i), 1, rows[i].second);
    }
}

// Mode 1 sets the editor up for the chosen point, mode 2 for a new one; another value changes
// nothing. Mode 2 also blanks both fields and drops the selection, so a handler that still needs
// the chosen row must read it beforehand.
void winSideview::DeckHeightMode(int32_t mode) {
    if (mode == 1) {
        pbAddDeckSpec->setVisible(false);
        pbClearDeckSpec->setVisible(false);
        pbNewDeckSpec->setVisible(true);
        pbDeckDelete->setVisible(true);
        gbAdding->setTitle(QStringLiteral("Edit Existing Deck Specification"));
    } else if (mode == 2) {
        pbAddDeckSpec->setVisible(true);
        pbDeckDelete->setVisible(false);
        pbNewDeckSpec->setVisible(false);
        gbAdding->setVisible(true);
        gbAdding->setTitle(QStringLiteral("Add Deck Specification"));
        efDeckLoc->BlankOut();
        efDeckHt->BlankOut();
        lbDeck->SetListIndex(-1);
    }
}

// Raises the height arrows and field to the deck floor at a location in millimetres and renews
// their lower limits. The deck point itself is not touched: true tells the caller that a control
// moved and that the new height has to be copied into the point.
bool winSideview::Assure_ef_la_AboveSeam(int32_t location) {
    const double limit = SideviewEditing::DeckFloor(*design().SV, location);
    const int32_t floor = platform::ToInt32(limit);
    bool raised = false;
    laDeckHt->Min = floor;
    if (laDeckHt->Value < limit) {
        laDeckHt->Value = laDeckHt->Min;
        raised = true;
    }
    efDeckHt->MinAllow = floor;
    if (efDeckHt->Value < limit) {
        efDeckHt->Value = floor;
        efDeckHt->Value2Text();
        raised = true;
    }
    return raised;
}

// Works on the stored point, unlike Assure_ef_la_AboveSeam, which works on the controls. A point
// already at or above the floor keeps its height and only the arrows' minimum is renewed.
void winSideview::AssureAboveSeam(int32_t row) {
    TwoIntArray& points = design().SV->aiDeckLocHt;
    const int32_t location = points.get1(row);
    const int32_t height = points.get2(row);
    const double limit = SideviewEditing::DeckFloor(*design().SV, location);
    const int32_t floor = platform::ToInt32(limit);
    laDeckHt->Min = floor;
    if (height >= limit) return;
    points.set2(row, floor);
    efDeckHt->Value = floor;
    laDeckHt->Value = floor;
    efDeckHt->Value2Text();
    if (lbDeck->ListIndex() != -1) lbDeck->SetCell(lbDeck->ListIndex(), 1, platform::Str(efDeckHt->Value / 10.0));
}

// Raised heights make the listed ones stale, so the list is rebuilt, and the editor returns to add
// mode, which discards the selection and anything entered in the two fields.
void winSideview::MakeSureAllDeckAboveSeam() {
    SideviewEditing::RaiseAllAboveSeam(design().SV->aiDeckLocHt, *design().SV);
    Array2DeckListBox();
    DeckHeightMode(2);
}

// Draws from the design's stored points and softness, so callers must write their change to the
// design first. The swatch is then marked as showing, even if the deck line was hidden before.
void winSideview::drawDeckLine() {
    SideviewDeckDraw::DrawDeckIso(*design().SV, Profile(), cnSideDeck->MyColor);
    cnSideDeck->Showing = true;
}

void winSideview::markDesignChanged() {
    design().fDirty = true;
    LocalChange = true;
}

// The row is chosen after the rebuild because rebuilding deletes all the rows. The caller passes
// the point's row in the new order, not the one it had before.
void winSideview::rebuildAndChoose(int32_t row) {
    Array2DeckListBox();
    lbDeck->SetListIndex(row);
}

// ---- The list ----

void winSideview::lbDeck_Open() {
    Array2DeckListBox();
    lbDeck->SetColumnAlignment(0, Qt::AlignRight);
    lbDeck->SetColumnAlignmentOffset(0, -3);
    // Left-aligned, the offset puts the heights 3 pixels in from the column's edge.
    lbDeck->SetColumnAlignment(1, Qt::AlignLeft);
    lbDeck->SetColumnAlignmentOffset(1, 3);
}

void winSideview::lbDeck_GotFocus() { SetFocus(); }

bool winSideview::cnPreventColumnSort_MouseDown(int32_t, int32_t) { return true; }

void winSideview::lbDeck_Change() {
    Kayak& k = design();
    const Sideview& sv = *k.SV;
    const int32_t r = lbDeck->ListIndex();
    if (r >= 0) {
        DeckHeightMode(1);
        // Stored locations are millimetres while the field and its arrows count centimetres: 1230
        // is shown as 123. Heights stay in millimetres in the field's Value.
        efDeckLoc->AssignValue(sv.aiDeckLocHt.get1(r) / 10);
        efDeckHt->Value = sv.aiDeckLocHt.get2(r);
        efDeckHt->Value2Text();
        laDeckLoc->Value = efDeckLoc->Value;
        laDeckHt->Value = efDeckHt->Value;
    } else {
        DeckHeightMode(2);
        laDeckLoc->Value = 1;
        // The arrows' starting height is the present deck line's at 10 mm, the same place as the 1
        // cm just given to the location arrows.
        laDeckHt->Value = platform::ToInt32(sv.rDeckHeightAtPoint(10));
    }
    // With no location entered the floor is the height field's own: the lowest
    // seam height plus the margin.
    const double limit = efDeckLoc->Value > 0 ? SideviewEditing::DeckFloor(sv, efDeckLoc->Value * 10)
                                              : sv.iSeamHtLow + SideviewEditing::kDeckAboveSeam;
    // The floor depends on the location in the editor, so the arrows and the field both get it
    // anew whenever the selection changes.
    laDeckHt->Min = platform::ToInt32(limit);
    efDeckHt->MinAllow = platform::ToInt32(limit);
    k.UM->ItemChanged(DesignItem::deck);
}

// ---- Location of a deck point ----

void winSideview::efDeckLoc_Open() {
    // The limits are in centimetres and the largest follows from the design's length. The field
    // starts blank because no point is chosen yet.
    efDeckLoc->MaxAllow = SideviewEditing::DeckLocationMaxCm(design().SV->iLen);
    efDeckLoc->MinAllow = 1;
    efDeckLoc->BlankOut();
}

void winSideview::laDeckLoc_Open() {
    laDeckLoc->Max = SideviewEditing::DeckLocationMaxCm(design().SV->iLen);
    laDeckLoc->Min = 1;
    laDeckLoc->Jump = 1;
    laDeckLoc->ShiftJump = 10;
    laDeckLoc->ShiftControlJump = 20;
    laDeckLoc->Value = laDeckLoc->Min;
}

// Commits a location from the field. In add mode this only adjusts the controls; with a row chosen
// the point moves, which may replace another point at that location, raise the height to the new
// floor and change the row order.
void winSideview::efDeckLoc_TellWindowLostFocus() {
    forgetTyped(efDeckLoc);
    Kayak& k = design();
    Sideview& sv = *k.SV;
    TwoIntArray& points = sv.aiDeckLocHt;
    int32_t r = lbDeck->ListIndex();
    int32_t r0 = r;
    const int32_t v = efDeckLoc->Value;
    // Sets the lower limit of both height controls for one location and returns it unrounded. It
    // is called a second time when a new location is refused, to bring back the old limits.
    auto setFloors = [&](int32_t locationMm) {
        const double m = SideviewEditing::DeckFloor(sv, locationMm);
        laDeckHt->Min = platform::ToInt32(m);
        efDeckHt->MinAllow = platform::ToInt32(m);
        return m;
    };
    double m = setFloors(v * 10);
    // The height controls as they were, for a refused location.
    const int32_t heightField = efDeckHt->Value, heightArrows = laDeckHt->Value;
    if (efDeckHt->Value < m) {
        efDeckHt->Value = platform::ToInt32(m + 1);
        efDeckHt->Value2Text();
        laDeckHt->Value = platform::ToInt32(m);
    }
    if (r != -1) {
        const int32_t p = points.get1(r);
        int32_t location = v * 10;
        // The location is stored before the duplicate check because sameOneAsMe is given only the
        // row and compares what the point now holds. The old location stays in p in case the user
        // refuses.
        points.set1(r, location);
        const int32_t d = points.sameOneAsMe(r);
        if (d != -1) {
            if (GeneralMethods::fOKCancel(replaceQuestion(location), 1, kRedundantTitle)) {
                points.remove(d);
                // Removing an earlier point moves this one up a row: editing row 3 with the
                // duplicate in row 1, the point is now in row 2. r0 follows, so the later
                // comparison sees only a move caused by sorting.
                if (d < r) {
                    --r;
                    r0 = r;
                }
                rebuildAndChoose(r);
            } else {
                // Refused: the point, the field, the floors and the height controls
                // all return to the point's own location.
                location = p;
                points.set1(r, p);
                efDeckLoc->Value = p / 10;
                efDeckLoc->Value2Text();
                m = setFloors(p);
                efDeckHt->Value = heightField;
                efDeckHt->Value2Text();
                laDeckHt->Value = heightArrows;
            }
        }
        // The row is read again because the list may have been rebuilt with one point fewer.
        const int32_t kRow = lbDeck->ListIndex();
        // By now m is the floor for the location that was settled on, the new one or, after a
        // refusal, the old one.
        if (points.get2(kRow) < m) {
            points.set2(kRow, platform::ToInt32(m));
            lbDeck->SetCell(kRow, 1, heightCell(points.get2(kRow)));
        }
        lbDeck->SetCell(kRow, 0, efDeckLoc->text().toStdString());
        points.set1(kRow, location);
        // putMeInOrder returns the row where the point ends up. The list is rebuilt only if that
        // differs from r0; otherwise the cells set above are enough.
        r = points.putMeInOrder(kRow);
        if (r != r0) rebuildAndChoose(r);
    } else if (!efDeckLoc->text().isEmpty()) {
        pbClearDeckSpec->setVisible(true);
    }
    // Copied last, so that after a refusal the arrows take the restored location and not the typed
    // one.
    laDeckLoc->Value = efDeckLoc->Value;
    markDesignChanged();
}

// The focus moves first: if that commits a typed location, the commit also sets the arrows, and
// the value remembered here must be the one after it.
void winSideview::laDeckLoc_preClick() {
    SetFocus();
    deckLocBeforePress_ = laDeckLoc->Value;
}

void winSideview::laDeckLoc_click() {
    Kayak& k = design();
    Sideview& sv = *k.SV;
    TwoIntArray& points = sv.aiDeckLocHt;
    int32_t v = laDeckLoc->Value;
    // The field still holds the location before the press, so the difference gives the step and
    // its direction: field 120 and arrows 130 give 10, and a search for a free location goes
    // upward.
    const int32_t s = v - efDeckLoc->Value;
    bool resort = false;
    if (s != 0) {
        const auto free = SideviewEditing::StepOverTakenLocations(points, v, s > 0 ? 1 : -1, sv.iLen);
        if (!free) {
            // Every location the search can reach holds a point: nothing moves.
            laDeckLoc->Value = deckLocBeforePress_;
            return;
        }
        v = free->cm;
        resort = free->resort;
    }
    laDeckLoc->Value = v;
    efDeckLoc->Value = v;
    efDeckLoc->Value2Text();
    const int32_t row = lbDeck->ListIndex();
    if (row != -1) {
        int32_t kRow = row;
        // Asked before the point's location is overwritten, while the points still hold the order
        // from before the step. Either this or the search above can call for sorting.
        if (SideviewEditing::PassedNeighbour(points, kRow, v * 10, s)) resort = true;
        // The floor differs along the hull, so a height that was allowed at the old location may
        // be too low here; the point then takes the raised height.
        if (Assure_ef_la_AboveSeam(v * 10)) {
            points.set2(kRow, laDeckHt->Value);
            lbDeck->SetCell(kRow, 1, efDeckHt->text().toStdString());
        }
        points.set1(kRow, v * 10);
        lbDeck->SetCell(kRow, 0, efDeckLoc->text().toStdString());
        if (resort) {
            // The point must be put in order before the rebuild, because the list copies the order
            // of the points and the returned row is the one to choose.
            kRow = points.putMeInOrder(kRow);
            rebuildAndChoose(kRow);
        }
        drawDeckLine();
    } else {
        pbClearDeckSpec->setVisible(true);
    }
    markDesignChanged();
}

// ---- Height of a deck point ----

void winSideview::efDeckHt_Open() {
    efDeckHt->MaxAllow = DesignLimits::kDeckHeight.max;
    efDeckHt->MinAllow = design().SV->iSeamHtLow;
    efDeckHt->BlankOut();
}

// With no location given yet, the minimum rests on the lowest seam height, while the starting
// value rests on the highest, so that the first height offered suits a point anywhere along the
// hull.
void winSideview::laDeckHt_Open() {
    laDeckHt->Max = DesignLimits::kDeckHeight.max;
    laDeckHt->Min = design().SV->iSeamHtLow + SideviewEditing::kDeckAboveSeam;
    laDeckHt->Jump = 1;
    laDeckHt->ShiftJump = 10;
    laDeckHt->ShiftControlJump = 20;
    laDeckHt->Value = HighestSeam() + SideviewEditing::kDeckAboveSeam;
}

void winSideview::efDeckHt_TellWindowLostFocus() {
    forgetTyped(efDeckHt);
    const Sideview& sv = *design().SV;
    bool raised = false;
    if (!efDeckLoc->text().isEmpty()) {
        const double seam = sv.rSeamHeightAtPoint(efDeckLoc->Value * 10);
        // The height must be at least 10 mm above the seam at this location, and a lower one is
        // set to 11 mm above it. With the seam at 250, an entry of 255 becomes 261 while 260 is
        // kept.
        if (efDeckHt->Value < seam + 10) {
            efDeckHt->Value = platform::ToInt32(seam + 11);
            raised = true;
        }
    } else if (efDeckHt->Value < sv.iSeamHtLow + 10) {
        // Without a location the seam height at the point is unknown, so the lowest seam height
        // stands in for it.
        efDeckHt->Value = sv.iSeamHtLow + 11;
        raised = true;
    }
    if (raised) {
        efDeckHt->Value2Text();
        platform::Svc().MessageBox("Had to adjust height because the one you provided was too low relative to the seam line");
    }
    const int32_t r = lbDeck->ListIndex();
    // A chosen point takes the height at once. In add mode the height stays in the field until the
    // Add button stores it.
    if (r != -1) {
        lbDeck->SetCell(r, 1, efDeckHt->text().toStdString());
        design().SV->aiDeckLocHt.set2(r, efDeckHt->Value);
    } else if (!efDeckHt->text().isEmpty()) {
        pbClearDeckSpec->setVisible(true);
    }
    laDeckHt->Value = efDeckHt->Value;
    markDesignChanged();
}

void winSideview::laDeckHt_preClick() { SetFocus(); }

// No floor is tested here. The handler relies on the arrows' Min, which lbDeck_Change and the
// location handlers renew, so code that moves a point must renew it too.
void winSideview::laDeckHt_click() {
    efDeckHt->Value = laDeckHt->Value;
    efDeckHt->Value2Text();
    const int32_t r = lbDeck->ListIndex();
    if (r != -1) {
        lbDeck->SetCell(r, 1, efDeckHt->text().toStdString());
        design().SV->aiDeckLocHt.set2(r, laDeckHt->Value);
        drawDeckLine();
    } else {
        pbClearDeckSpec->setVisible(true);
    }
    markDesignChanged();
}

// ---- Buttons ----

void winSideview::pbAddDeckSpec_Action() {
    SetFocus();
    Kayak& k = design();
    Sideview& sv = *k.SV;
    TwoIntArray& points = sv.aiDeckLocHt;
    // The field is in centimetres and the points are in millimetres, so 123 is looked up and
    // stored as 1230.
    const int32_t loc = efDeckLoc->Value * 10;
    const int32_t h = efDeckHt->Value;
    if (efDeckLoc->Value > 0 && efDeckHt->Value > 0) {
        const int32_t row = PreExistDeckValue(loc);
        bool adding = true;
        if (row >= 0 && points.get2(row) == h) {
            platform::Svc().MessageBox("You have already entered these values.");
            efDeckLoc->BlankOut();
            efDeckHt->BlankOut();
            adding = false;
        } else if (row >= 0) {
            adding = GeneralMethods::fOKCancel(replaceQuestion(loc), 1, kRedundantTitle);
            if (adding) {
                // Replacing only changes the height, so the order holds and one cell is enough.
                // Clearing adding keeps a second point from being appended at the same location.
                points.set2(row, h);
                lbDeck->SetCell(row, 1, heightCell(h));
                adding = false;
                drawDeckLine();
            }
        }
        if (adding) {
            // The new point goes in at the end and sorting moves it to its place; only then is the
            // list rebuilt, so that rows and points match.
            points.append(loc, h);
            points.sort();
            Array2DeckListBox();
            // The editor is about to be blanked, so the arrows go back to the limit and starting
            // height that laDeckHt_Open gives them when no location is known.
            laDeckHt->Min = sv.iSeamHtLow + SideviewEditing::kDeckAboveSeam;
            laDeckHt->Value = HighestSeam() + SideviewEditing::kDeckAboveSeam;
            drawDeckLine();
        }
        efDeckLoc->BlankOut();
        efDeckHt->BlankOut();
        pbClearDeckSpec->setVisible(false);
    } else if (efDeckLoc->text().isEmpty() && efDeckHt->text().isEmpty()) {
        platform::Svc().MessageBox("You have to enter some values for location and deck height");
    } else if (!efDeckLoc->text().isEmpty()) {
        platform::Svc().MessageBox("You have to enter a height value.");
    } else {
        platform::Svc().MessageBox("You have to enter a location value.");
    }
    k.UM->ItemChanged(DesignItem::deck);
    tiDrawXS->Start();
    markDesignChanged();
}

// Leaves the chosen point as it is and only empties the editor for another one.
void winSideview::pbNewDeckSpec_Action() {
    SetFocus();
    DeckHeightMode(2);
    drawDeckLine();
    tiDrawXS->Start();
    markDesignChanged();
}

void winSideview::pbClearDeckSpec_Action() {
    DeckHeightMode(2);
    // DeckHeightMode(2) leaves this button as it was, so it is hidden here once there is nothing
    // left to clear.
    pbClearDeckSpec->setVisible(false);
}

void winSideview::pbDeckDelete_Action() {
    SetFocus();
    // The row is read before DeckHeightMode(2) drops the selection. Point and list row are removed
    // at the same index, which keeps the two matched without a rebuild.
    const int32_t r = lbDeck->ListIndex();
    if (r != -1) {
        design().SV->aiDeckLocHt.remove(r);
        lbDeck->RemoveRow(r);
    }
    efDeckLoc->BlankOut();
    efDeckHt->BlankOut();
    DeckHeightMode(2);
    drawDeckLine();
    tiDrawXS->Start();
    markDesignChanged();
}

// ---- Deck softness ----

void winSideview::sbDeckSoft_Open() {
    // Responding is switched off while the stored value is loaded, so that opening the window does
    // not count as an edit and mark the design as changed. The label is therefore set here
    // directly.
    sbDeckSoft->respondToChange = false;
    sbDeckSoft->setValue(design().SV->iDeckSoft);
    stDeckSoft->setText(QString::number(sbDeckSoft->value()));
    sbDeckSoft->respondToChange = true;
}

void winSideview::sbDeckSoft_TellWindowValueChanged() {
    stDeckSoft->setText(QString::number(sbDeckSoft->value()));
    // The softness goes into the design before the line is drawn, since drawDeckLine reads it from
    // there.
    design().SV->iDeckSoft = sbDeckSoft->value();
    drawDeckLine();
    design().UM->ItemChanged(DesignItem::deck);
    tiDrawXS->Start();
    markDesignChanged();
}
