// The deck-point editor of the side view on the generic design, whose deck points
// are (50, 390), (1800, 220), (2350, 260), (2800, 190), (3000, 270), (4980, 200).
#include <QFontMetrics>
#include <QMouseEvent>

#include "platform/NumberText.h"
#include "windows/sideview/SideviewFixture.h"

namespace {

using Rows = std::vector<std::pair<int32_t, int32_t>>;
// Pairs of location and height in millimetres, ascending by location. Tests compare the whole list
// with Deck(), so a point with the right numbers in the wrong place fails too.
const Rows kGeneric = {{50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}};

// The helpers read the list box as the text a person sees, in centimetres, while Deck() reads the
// design in millimetres. Most edits are checked on both sides, since either could be updated
// without the other.
class SideviewDeck : public SideviewFixture {
protected:
    // Matches the shown text exactly, so the point at 2350 mm is found as "235". With no match the
    // result is -1, the same index the list gives when no row is chosen, and Choose hands it on
    // unchanged.
    int32_t Row(const std::string& location) {
        for (int32_t r = 0; r < W().lbDeck->ListCount(); ++r)
            if (W().lbDeck->Cell(r, 0) == location) return r;
        return -1;
    }
    void Choose(const std::string& location) { W().lbDeck->SetListIndex(Row(location)); }
    std::vector<std::string> Column(int32_t c) {
        std::vector<std::string> cells;
        for (int32_t r = 0; r < W().lbDeck->ListCount(); ++r) cells.push_back(W().lbDeck->Cell(r, c));
        return cells;
    }
};

TEST_F(SideviewDeck, OpensInAddModeWithEveryPointListed) {
    winSideview& w = OpenWindow();
    EXPECT_EQ(Column(0), (std::vector<std::string>{"5", "180", "235", "280", "300", "498"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"39.0", "22.0", "26.0", "19.0", "27.0", "20.0"}));
    EXPECT_EQ(w.lbDeck->ListIndex(), -1);
    EXPECT_EQ(Text(w.efDeckLoc), "");
    // The location stepper counts whole centimetres: on the 5000 mm hull it runs from 1 to 499,
    // one short of the stern. The height stepper counts millimetres, so 26.0 in the field is 260
    // there.
    EXPECT_EQ(w.laDeckLoc->Value, 1);
    EXPECT_EQ(w.laDeckLoc->Max, 499);
    EXPECT_TRUE(w.pbAddDeckSpec->isVisibleTo(&w));
    EXPECT_FALSE(w.pbNewDeckSpec->isVisibleTo(&w));
    EXPECT_FALSE(K().fDirty);
    EXPECT_EQ(w.gbAdding->title().toStdString(), "Add Deck Specification");
    // The caption fits its 215-pixel box in the group's font, with room for the frame.
    EXPECT_LT(QFontMetrics(w.gbAdding->font()).horizontalAdvance(w.gbAdding->title()), 215 - 16);
    // Locations stand 3 pixels in from the right of their column, heights 3 in from the left.
    EXPECT_EQ(w.lbDeck->ColumnAlignmentOffset(0), -3);
    EXPECT_EQ(w.lbDeck->ColumnAlignmentOffset(1), 3);
}

// The heading row is covered by cnPreventColumnSort, which takes a press there:
// the list never sees it, and its rows keep the deck points' order.
TEST_F(SideviewDeck, AHeadingPressLandsOnTheOverlay) {
    winSideview& w = OpenWindow();
    QWidget* overlay = w.cnPreventColumnSort;
    ASSERT_NE(overlay, nullptr);
    // The geometry check below compares positions within a parent, so it means something only if
    // both widgets share one.
    EXPECT_EQ(overlay->parentWidget(), w.lbDeck->parentWidget());
    EXPECT_EQ(overlay->geometry(), QRect(w.lbDeck->x(), w.lbDeck->y(), w.lbDeck->width(), 17));
    EXPECT_TRUE(overlay->isVisibleTo(&w));
    const QPoint heading(w.lbDeck->x() + 30, w.lbDeck->y() + 8);
    // The events further down are sent straight to the overlay and would reach it wherever it lay.
    // This lookup is what shows that a real press at that point, 8 pixels down in the 17-pixel
    // strip, lands on the overlay and not on the list.
    EXPECT_EQ(w.lbDeck->parentWidget()->childAt(heading), overlay);
    EXPECT_TRUE(w.cnPreventColumnSort_MouseDown(30, 8));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 8), overlay->mapToGlobal(QPointF(30, 8)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(overlay, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(30, 8), overlay->mapToGlobal(QPointF(30, 8)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(overlay, &release);
    EXPECT_EQ(w.lbDeck->ListIndex(), -1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"5", "180", "235", "280", "300", "498"}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SideviewDeck, ChoosingARowFillsTheEditorWithoutMarkingTheDesign) {
    winSideview& w = OpenWindow();
    // Set by hand to true first, so that false after the choice can only come from the choice
    // itself.
    K().UM->highestDeckUp2D = true;
    Choose("235");
    EXPECT_EQ(Text(w.efDeckLoc), "235");
    EXPECT_EQ(Text(w.efDeckHt), "26.0");
    EXPECT_EQ(w.laDeckLoc->Value, 235);
    EXPECT_EQ(w.laDeckHt->Value, 260);
    EXPECT_EQ(w.gbAdding->title().toStdString(), "Edit Existing Deck Specification");
    EXPECT_LT(QFontMetrics(w.gbAdding->font()).horizontalAdvance(w.gbAdding->title()), 215 - 16) << "fits its box";
    EXPECT_TRUE(w.pbNewDeckSpec->isVisibleTo(&w));
    EXPECT_TRUE(w.pbDeckDelete->isVisibleTo(&w));
    EXPECT_FALSE(w.pbAddDeckSpec->isVisibleTo(&w));
    EXPECT_FALSE(K().UM->highestDeckUp2D);  // "deck" reported
    EXPECT_FALSE(K().fDirty);
    EXPECT_EQ(Deck(), kGeneric);
}

TEST_F(SideviewDeck, TypedLocationBelowTheFloorRaisesThePointInItsPlace) {
    // The seam at 1100 mm stands 223.3 mm high: floor 233.3.
    winSideview& w = OpenWindow();
    Choose("180");
    // 110 cm is 1100 mm, where the old 220 mm is under the floor. The field then shows 23.4, while
    // the stepper, the list and the design hold 233 mm, the floor with its fraction cut off.
    Enter(w.efDeckLoc, "110");
    EXPECT_EQ(Text(w.efDeckHt), "23.4");
    EXPECT_EQ(w.laDeckHt->Value, 233);
    Rows expected = kGeneric;
    // The point keeps row 1, because 1100 still lies between its neighbours at 50 and 2350.
    expected[1] = {1100, 233};
    EXPECT_EQ(Deck(), expected);
    EXPECT_EQ(w.lbDeck->ListIndex(), 1);
    EXPECT_EQ(w.lbDeck->Cell(1, 0), "110");
    EXPECT_EQ(w.lbDeck->Cell(1, 1), "23.3");
    EXPECT_TRUE(K().fDirty);
    EXPECT_TRUE(w.LocalChange);
}

TEST_F(SideviewDeck, ArrowsStepOverATakenLocationAndResort) {
    winSideview& w = OpenWindow();
    Choose("280");
    services.shift = true;
    services.control = true;
    // Shift and control together make a step of 20, so 280 goes to 300. That location belongs to
    // another point, so the search moves on to 301. The moved point keeps its height of 190, now
    // sorts after 3000, and the selection follows it from row 3 to row 4.
    w.laDeckLoc->Up();
    services.shift = services.control = false;
    EXPECT_EQ(Deck(), (Rows{{50, 390}, {1800, 220}, {2350, 260}, {3000, 270}, {3010, 190}, {4980, 200}}));
    EXPECT_EQ(w.lbDeck->ListIndex(), 4);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"5", "180", "235", "300", "301", "498"}));
    EXPECT_EQ(Text(w.efDeckLoc), "301");
}

TEST_F(SideviewDeck, ArrowsWithEveryLocationTakenLeaveEverythingAsItWas) {
    // Every centimetre the editor offers (1 .. 499) holds a deck point: the search
    // has nowhere to go, and the press changes nothing.
    TwoIntArray full;
    // Gives 499 points, from 10 to 4990 mm. They go into the design before the window opens, since
    // the list is filled at opening.
    for (int32_t cm = 1; cm <= 499; ++cm) full.append(cm * 10, 400);
    K().SV->aiDeckLocHt = full;
    winSideview& w = OpenWindow();
    Choose("5");
    const Rows before = Deck();
    w.laDeckLoc->Up();
    EXPECT_EQ(w.laDeckLoc->Value, 5);
    EXPECT_EQ(Text(w.efDeckLoc), "5");
    EXPECT_EQ(Deck(), before);
}

TEST_F(SideviewDeck, TypedLocationOfAnotherPointAsksAndCancelRestoresEverything) {
    winSideview& w = OpenWindow();
    Choose("180");
    // The answer has to be queued before the edit, because the question is asked and answered
    // while Enter runs.
    services.answers.push_back(false);
    Enter(w.efDeckLoc, "235");
    ASSERT_EQ(services.questions.size(), 1u);
    const auto& q = services.questions.front();
    EXPECT_EQ(q.title, "Redundant Value");
    EXPECT_EQ(q.defaultButton, 1);
    EXPECT_EQ(q.message, "You have already provided a deck height value for the location : 235\r\rDo you wish to replace it?");
    EXPECT_EQ(Deck(), kGeneric);
    EXPECT_EQ(Text(w.efDeckLoc), "180");
    EXPECT_EQ(Text(w.efDeckHt), "22.0");
    // Refusing the location has to undo more than the text: the height stepper's value and its
    // lower limit both belong to 1800 mm again.
    EXPECT_EQ(w.laDeckHt->Value, 220);
    // The floors follow the point's own location again, not the refused one.
    EXPECT_EQ(w.laDeckHt->Min, static_cast<int32_t>(K().SV->rSeamHeightAtPoint(1800) + 10));
}

TEST_F(SideviewDeck, TypedLocationOfAnotherPointReplacesItOnOK) {
    winSideview& w = OpenWindow();
    Choose("180");
    services.answers.push_back(true);
    Enter(w.efDeckLoc, "235");
    // The edited point takes the location and brings its own height: 220 now stands at 2350, and
    // the 260 that was there is gone. Six points become five, and nothing is left at 1800.
    EXPECT_EQ(Deck(), (Rows{{50, 390}, {2350, 220}, {2800, 190}, {3000, 270}, {4980, 200}}));
    EXPECT_EQ(w.lbDeck->ListIndex(), 1);
    EXPECT_EQ(Text(w.efDeckHt), "22.0");
}

TEST_F(SideviewDeck, AddSortsInRefusesDuplicatesAndAsksToReplace) {
    winSideview& w = OpenWindow();
    Enter(w.efDeckLoc, "250");
    Enter(w.efDeckHt, "30.0");
    w.pbAddDeckSpec->click();
    // 250 cm and 30.0 cm are stored as 2500 and 300 mm, between 2350 and 2800. Adding selects no
    // row, so the editor stays ready for another point.
    EXPECT_EQ(Deck(), (Rows{{50, 390}, {1800, 220}, {2350, 260}, {2500, 300}, {2800, 190}, {3000, 270}, {4980, 200}}));
    EXPECT_EQ(w.lbDeck->ListIndex(), -1);
    EXPECT_EQ(w.laDeckHt->Value, 340);
    // With the location field empty again, the floor is the lowest seam, 150, plus 10.
    EXPECT_EQ(w.laDeckHt->Min, 160);
    EXPECT_TRUE(K().fDirty);

    // Both location and height equal an existing point, so there is nothing to replace: a message
    // appears and no question is asked.
    Enter(w.efDeckLoc, "235");
    Enter(w.efDeckHt, "26.0");
    w.pbAddDeckSpec->click();
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.back(), "You have already entered these values.");
    EXPECT_EQ(Text(w.efDeckLoc), "");

    // The same location with another height is a real conflict and is asked about. Exactly one
    // question is recorded below, which also shows that the identical pair before it asked none.
    services.answers.push_back(true);
    Enter(w.efDeckLoc, "235");
    Enter(w.efDeckHt, "28.0");
    w.pbAddDeckSpec->click();
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0].title, "Redundant Value");
    EXPECT_EQ(Deck()[2], (std::pair<int32_t, int32_t>{2350, 280}));
    EXPECT_EQ(w.lbDeck->Cell(2, 1), "28.0");
    // Six points plus the one at 2500. The replacement changed a height in place and added no row.
    EXPECT_EQ(Deck().size(), 7u);
}

TEST_F(SideviewDeck, AddWithoutValuesSaysWhatIsMissing) {
    winSideview& w = OpenWindow();
    // With both fields empty one message names both values. Once a height is there, the second
    // press asks for the location alone.
    w.pbAddDeckSpec->click();
    Enter(w.efDeckHt, "30.0");
    w.pbAddDeckSpec->click();
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0], "You have to enter some values for location and deck height");
    EXPECT_EQ(services.messages[1], "You have to enter a location value.");
    EXPECT_EQ(Deck(), kGeneric);
}

TEST_F(SideviewDeck, ALocationAtTheSternIsHeldWhereNoMenuUseDropsIt) {
    winSideview& w = OpenWindow();
    Enter(w.efDeckLoc, "500");
    // 500 cm would be the stern itself. The field holds it to 499, so the point is stored at 4990
    // mm, inside the hull.
    EXPECT_EQ(Text(w.efDeckLoc), "499");
    Enter(w.efDeckHt, "25.0");
    w.pbAddDeckSpec->click();
    ASSERT_EQ(Deck().size(), 7u);
    // Called twice because the point has to outlast repeated menu uses, not just the first one
    // after it was added.
    w.EnableMenuItems();
    w.EnableMenuItems();
    EXPECT_EQ(Deck().size(), 7u);
    EXPECT_EQ(Deck()[6], (std::pair<int32_t, int32_t>{4990, 250}));
}

TEST_F(SideviewDeck, HeightBelowTheSeamIsRaisedWithAMessage) {
    winSideview& w = OpenWindow();
    // No location: the lowest seam (150) plus 10 is the floor; 15.5 is below it.
    Enter(w.efDeckHt, "15.5");
    // The corrected text is 16.1, a tenth above the 16.0 floor. Typing 16.0 itself is accepted
    // below without a second message, so the limit is inclusive.
    EXPECT_EQ(Text(w.efDeckHt), "16.1");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0],
              "Had to adjust height because the one you provided was too low relative to the seam line");
    Enter(w.efDeckHt, "16.0");
    EXPECT_EQ(Text(w.efDeckHt), "16.0");
    EXPECT_EQ(services.messages.size(), 1u);
    // A height alone, with no location yet, is enough for the Clear button to show.
    EXPECT_TRUE(w.pbClearDeckSpec->isVisibleTo(&w));
}

TEST_F(SideviewDeck, DeleteAndOKEndEditingAndDrawTheDeck) {
    winSideview& w = OpenWindow();
    Choose("280");
    w.pbDeckDelete->click();
    EXPECT_EQ(Deck(), (Rows{{50, 390}, {1800, 220}, {2350, 260}, {3000, 270}, {4980, 200}}));
    EXPECT_EQ(w.lbDeck->ListCount(), 5);
    EXPECT_EQ(w.lbDeck->ListIndex(), -1);
    EXPECT_TRUE(w.pbAddDeckSpec->isVisibleTo(&w));
    Choose("300");
    // While a row is chosen, a step goes into the design at once: 270 becomes 271 before any
    // button is pressed. The button below then drops the selection and empties the location field.
    w.laDeckHt->Up();
    EXPECT_EQ(Deck()[3], (std::pair<int32_t, int32_t>{3000, 271}));
    w.pbNewDeckSpec->click();
    EXPECT_EQ(w.lbDeck->ListIndex(), -1);
    EXPECT_EQ(Text(w.efDeckLoc), "");
}

TEST_F(SideviewDeck, SoftnessOpensQuietlyAndEveryMoveIsReported) {
    winSideview& w = OpenWindow();
    // Filling in the softness while the window opens must not count as an edit. Only the later
    // move of the slider marks the design.
    EXPECT_EQ(Text(w.stDeckSoft), "10");
    EXPECT_FALSE(K().fDirty);
    K().UM->highestDeckUp2D = true;
    w.sbDeckSoft->setValue(4);
    EXPECT_EQ(K().SV->iDeckSoft, 4);
    EXPECT_EQ(Text(w.stDeckSoft), "4");
    EXPECT_FALSE(K().UM->highestDeckUp2D);
    EXPECT_TRUE(K().fDirty);
    EXPECT_TRUE(w.LocalChange);
}

TEST_F(SideviewDeck, EscapePushesAddOnlyWhileItShows) {
    winSideview& w = OpenWindow();
    Press(&w, Qt::Key_Escape);
    ASSERT_EQ(services.messages.size(), 1u);  // "Add" with nothing entered
    Choose("235");
    Press(&w, Qt::Key_Escape);
    // The message count is the witness. Choosing a row hides Add, so a second Escape must not push
    // it and raise the message again.
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(SideviewDeck, KeepingDeckPointsAboveTheSeamAfterASeamChange) {
    winSideview& w = OpenWindow();
    Choose("180");
    // The bow end up to 60 cm lifts the seam at 1800 mm to about 231 mm, above
    // the point's 220 mm.
    Enter(w.efSeamHtBow, "60");
    const double seam = K().SV->rSeamHeightAtPoint(1800);
    // Guards the test itself: if the seam did not rise past the point's 220 mm, nothing would need
    // lifting and the checks below would prove nothing.
    ASSERT_GT(seam + 10, 220.0);
    EXPECT_EQ(Deck()[1].second, static_cast<int32_t>(seam) + 10);
    EXPECT_EQ(w.lbDeck->Cell(1, 1), platform::Format((static_cast<int32_t>(seam) + 10) * 0.1, "0.0"));
    EXPECT_EQ(w.lbDeck->ListIndex(), -1);  // back to adding
}

TEST_F(SideviewDeck, LengthChangeCarriesTheFieldIntoTheDeckListAndTheDesign) {
    // Built as written, called by nothing in the window: a point at 4990 mm stays
    // on a profile of 5000 mm, one at 4991 mm goes.
    K().SV->aiDeckLocHt.append(4990, 200);
    K().SV->aiDeckLocHt.append(4991, 200);
    winSideview& w = OpenWindow();
    // Set directly and not typed, so the design still has its 5000 mm when the call starts. Deck
    // points are sifted against that old length, and the new one reaches the design by the end of
    // the call.
    w.efLength->Value = 4800;
    w.DealWithLengthChange();
    // The lookup gives the row of the value, or -1 if it is absent. Six points come first, so 4990
    // is row 6 and the list shows seven rows.
    EXPECT_EQ(K().SV->aiDeckLocHt.hasThisOneValue(4990), 6);
    EXPECT_EQ(K().SV->aiDeckLocHt.hasThisOneValue(4991), -1);
    EXPECT_EQ(w.lbDeck->ListCount(), 7);
    EXPECT_EQ(w.efLeave->MaxAllow, 4790);
    EXPECT_EQ(w.efLocSeamLow->MaxAllow, 4900);  // from the length before
    EXPECT_EQ(w.efEnter->MaxAllow, 4800);
    EXPECT_EQ(K().iLen, 4800);
    EXPECT_EQ(K().SV->iLen, 4800);
}

}  // namespace
