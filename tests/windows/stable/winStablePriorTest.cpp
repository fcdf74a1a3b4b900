// The prior-curve list of the stability window: the "Prior" box, the rows with
// their check boxes and names, and the "X" that deletes the selected row, all
// clicked where the window shows them. The priors are those that earlier
// openings left in the run's store, each a flat curve at its own height on the
// graph, so that the row whose colour draws it can be read off the picture.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "app/App.h"
#include "controls/GraphCanvas.h"
#include "controls/squColor.h"
#include "model/group/PriorStability.h"
#include "platform/TypedArray.h"
#include "windows/stable/StableFixture.h"

namespace {

using testing_windows::ClickAt;

// Entry k - 1 belongs to prior k, so no test can use more than nine priors. The list shows
// centimetres: 275 appears as 27.5 and 250 as 25.
constexpr int32_t kHeights[] = {250, 275, 300, 325, 350, 375, 400, 425, 450};  // mm

class StablePriors : public StableFixture {
protected:
    // Prior k (1 ..) of the run: flat at k × 0.3 cm, inside the graph's 3 cm, named "Prior k".
    static double Level(int k) { return 0.3 * k; }
    // Makes prior k the store's current curve without archiving it. Prior 1 is flat at 0.3 cm, 250
    // mm high, with weight 91 and time 10:01:30. The time is well formed only while k has one
    // digit.
    static void Pending(int k) {
        PriorStability& store = *App::Get().OldStable;
        platform::SingleArray curve(90);
        // The array is made with its upper bound, so index 90 is valid and there is a value for
        // each degree from 0 to 90.
        for (int32_t r = 0; r <= 90; ++r) curve[r] = static_cast<float>(Level(k));
        store.SetCurrentStabilityFromArray(curve);
        store.SetCurrentHtNmWtTime(kHeights[k - 1], "Prior " + std::to_string(k), 90 + k,
                                   "10:0" + std::to_string(k) + ":30");
    }
    // The priors are archived in rising order, so prior 1 is the oldest and stands in the first
    // row.
    static void Archive(int n) {
        for (int k = 1; k <= n; ++k) {
            Pending(k);
            App::Get().OldStable->ArchiveCurrent();
        }
    }
    // A cell that was never filled has no item; the substitute text makes the comparison fail
    // instead of reading through null.
    static std::string Cell(winStable& w, int row, int column) {
        const QTableWidgetItem* item = w.lbPrior->item(row, column);
        return item ? item->text().toStdString() : "(none)";
    }
    static void ClickCell(winStable& w, int row, int column) {
        // The item's rectangle is in the coordinates of the viewport, so the click goes there; on
        // the table itself the header would shift it.
        ClickAt(w.lbPrior->viewport(), w.lbPrior->visualItemRect(w.lbPrior->item(row, column)).center());
    }
    // The colour on the graph at 45 degrees where a curve at this level runs.
    static QRgb At45(winStable& w, double level) {
        const cnGraph& g = w.cnStableGraph->Core();
        const int x = static_cast<int>(std::lround(45 * g.xToPixel)) + g.xZeroPix;
        // Uses the graph's own scale and zero row, so the pixel stays right if the canvas or the
        // bounds change.
        const int y = static_cast<int>(std::lround(level * g.yToPixel)) + g.yZeroPix;
        return w.cnStableGraph->Picture().pixel(x, y);
    }
    static QRgb Rgb(const squColor* s) { return qRgb(s->MyColor.red, s->MyColor.green, s->MyColor.blue); }
    // Searches the whole picture, so a result of 0 shows that nothing at all is drawn in that
    // colour.
    static int Count(winStable& w, const squColor* s) {
        const QImage& image = w.cnStableGraph->Picture();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == Rgb(s)) ++n;
        return n;
    }
    static bool Checked(winStable& w, int row) { return w.lbPrior->item(row, 0)->checkState() == Qt::Checked; }
    // Checks all eight swatches: the first ones must be visible and the rest hidden, so a swatch
    // left over from a longer list is caught.
    static void ExpectSwatchesShown(winStable& w, int shown) {
        for (int k = 0; k < 8; ++k) EXPECT_EQ(w.cnC[k]->isVisible(), k < shown) << "swatch " << k + 1;
    }
};

TEST_F(StablePriors, TheListShowsEachPriorInARowAndPriorTurnsTheDisplayOn) {
    Archive(4);
    winStable& w = OpenReady();
    // Display off at opening; the box offers it.
    EXPECT_TRUE(w.cbPrior->isVisible());
    EXPECT_FALSE(w.cbPrior->isChecked());
    EXPECT_FALSE(w.lbPrior->isVisible());
    EXPECT_FALSE(w.bbDeletePrior->isVisible());
    ExpectSwatchesShown(w, 0);
    const char* headings[] = {" ", "Name", "Time", "Ht", "Wt"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(w.lbPrior->horizontalHeaderItem(c)->text().toStdString(), headings[c]);
    // An assertion, because the loop below reads the items of four rows.
    ASSERT_EQ(w.lbPrior->rowCount(), 4);
    const char* heights[] = {"25", "27.5", "30", "32.5"};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(Checked(w, r));
        EXPECT_EQ(Cell(w, r, 1), "Prior " + std::to_string(r + 1));
        EXPECT_EQ(Cell(w, r, 2), "10:0" + std::to_string(r + 1) + ":30");
        EXPECT_EQ(Cell(w, r, 3), heights[r]);
        EXPECT_EQ(Cell(w, r, 4), std::to_string(91 + r));
    }

    ClickAt(w.cbPrior);
    ASSERT_TRUE(w.cbPrior->isChecked());
    EXPECT_TRUE(w.lbPrior->isVisible());
    EXPECT_TRUE(w.bbDeletePrior->isVisible());
    ExpectSwatchesShown(w, 4);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(At45(w, Level(r + 1)), Rgb(w.cnC[r])) << "row " << r;

    // A row's box unticked: the graph without that curve; the others stay.
    w.lbPrior->item(2, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Count(w, w.cnC[2]), 0);
    // Colours go by row and not by place among the ticked rows, so the fourth curve keeps its
    // colour when the third is taken away.
    EXPECT_EQ(At45(w, Level(4)), Rgb(w.cnC[3]));

    ClickAt(w.cbPrior);
    EXPECT_FALSE(w.lbPrior->isVisible());
    ExpectSwatchesShown(w, 0);
    // Turning the display off must remove the curves from the graph too, not only hide the list.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Count(w, w.cnC[r]), 0) << "row " << r;
}

TEST_F(StablePriors, DeletingTheSelectedRowMovesTheLaterPriorsUpIntoItsColours) {
    Archive(4);
    winStable& w = OpenReady();
    ClickAt(w.cbPrior);
    // The last row is unticked first, so that its tick after the deletion shows that the rows were
    // built anew.
    w.lbPrior->item(3, 0)->setCheckState(Qt::Unchecked);
    // The click is on the time column, since column 0 holds the check box and column 1 the
    // editable name; here it only selects the row.
    ClickCell(w, 1, 2);
    ASSERT_EQ(w.lbPrior->currentRow(), 1);
    ClickAt(w.bbDeletePrior);
    EXPECT_TRUE(services.messages.empty());
    ASSERT_EQ(App::Get().OldStable->NumPrior, 3);
    ASSERT_EQ(w.lbPrior->rowCount(), 3);
    // Prior 2 is deleted, so prior 3, at 0.9 cm, moves to row 1 and must now be drawn in the
    // second colour.
    const int left[] = {1, 3, 4};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(w, r, 1), "Prior " + std::to_string(left[r]));
        EXPECT_TRUE(Checked(w, r)) << "every row is ticked again";
        EXPECT_EQ(At45(w, Level(left[r])), Rgb(w.cnC[r])) << "drawn in the colour of its new row";
    }
    EXPECT_NE(At45(w, Level(2)), Rgb(w.cnC[1]));
    EXPECT_EQ(Count(w, w.cnC[3]), 0);
    ExpectSwatchesShown(w, 3);
    EXPECT_TRUE(w.cbPrior->isVisible());
}

TEST_F(StablePriors, XWithoutASelectionSaysSoAndDeletesNothing) {
    Archive(2);
    winStable& w = OpenReady();
    ClickAt(w.cbPrior);
    // Picture() gives the canvas's own image, so a copy is needed to compare with after the click.
    const QImage picture = w.cnStableGraph->Picture().copy();
    ClickAt(w.bbDeletePrior);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "To delete a prior graph, one has to be selected");
    EXPECT_EQ(App::Get().OldStable->NumPrior, 2);
    EXPECT_EQ(w.lbPrior->rowCount(), 2);
    EXPECT_TRUE(w.cbPrior->isChecked());
    ExpectSwatchesShown(w, 2);
    EXPECT_EQ(w.cnStableGraph->Picture(), picture);
}

TEST_F(StablePriors, DeletingTheOnlyPriorEndsTheDisplay) {
    Archive(1);
    winStable& w = OpenReady();
    ClickAt(w.cbPrior);
    // Shows that the curve was there, so that the count of 0 at the end means it was removed.
    ASSERT_EQ(At45(w, Level(1)), Rgb(w.cnC[0]));
    ClickCell(w, 0, 2);
    ClickAt(w.bbDeletePrior);
    EXPECT_EQ(App::Get().OldStable->NumPrior, 0);
    EXPECT_EQ(w.lbPrior->rowCount(), 0);
    EXPECT_FALSE(w.cbPrior->isChecked());
    // With no priors left there is nothing to offer, so the box itself goes; after a deletion that
    // leaves some rows it stays.
    EXPECT_FALSE(w.cbPrior->isVisible());
    EXPECT_FALSE(w.lbPrior->isVisible());
    EXPECT_FALSE(w.bbDeletePrior->isVisible());
    ExpectSwatchesShown(w, 0);
    EXPECT_EQ(Count(w, w.cnC[0]), 0);
}

TEST_F(StablePriors, ARenameKeepsTwelveCharactersAndOutlivesTheWindow) {
    Archive(2);
    {
        winStable& w = OpenReady();
        ClickAt(w.cbPrior);
        const QImage picture = w.cnStableGraph->Picture().copy();
        const struct {
            // The first name has 17 characters and loses the last five; the second has exactly 12,
            // the longest that is kept whole.
            int row;
            std::string typed, kept;
        } cases[] = {{0, "Seventeen chars!!", "Seventeen ch"}, {1, "Twelve chars", "Twelve chars"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            w.lbPrior->editItem(w.lbPrior->item(c.row, 1));
            // Opening the edit gives the focus to the cell's line editor, which is how the test
            // gets hold of it.
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            // With everything selected, the first key typed replaces the old name instead of
            // adding to it.
            editor->selectAll();
            for (char ch : c.typed) Press(editor, static_cast<unsigned char>(ch), QString(QChar(ch)));
            Press(editor, Qt::Key_Return);
            testing_qt::ProcessPostedEvents();  // the list commits the edit once the key is handled
            EXPECT_EQ(Cell(w, c.row, 1), c.kept);
            // The store must have the new name as well, since the next opening fills its list from
            // there.
            EXPECT_EQ(App::Get().OldStable->GetNm(c.row), c.kept);
        }
        EXPECT_EQ(w.cnStableGraph->Picture(), picture) << "the graph shows no names";
        CloseWindow();
    }
    winStable& w = OpenReady();
    EXPECT_FALSE(w.cbPrior->isChecked()) << "the display starts off";
    EXPECT_EQ(Cell(w, 0, 1), "Seventeen ch");
    EXPECT_EQ(Cell(w, 1, 1), "Twelve chars");
}

TEST_F(StablePriors, ANinthCurveDropsTheOldestAndTheListShowsTheNewestEight) {
    Archive(8);
    // Eight priors are already stored, so archiving this one has to push out prior 1.
    Pending(9);  // the curve the last opening computed, archived when the window comes to the front
    winStable& w = OpenReady();
    EXPECT_EQ(App::Get().OldStable->NumPrior, 8);
    ASSERT_EQ(w.lbPrior->rowCount(), 8);
    // Row 0 now shows prior 2 and row 7 prior 9.
    for (int r = 0; r < 8; ++r) EXPECT_EQ(Cell(w, r, 1), "Prior " + std::to_string(r + 2)) << r;
    ClickAt(w.cbPrior);
    ExpectSwatchesShown(w, 8);
    // The newest curve, at 2.7 cm, takes the eighth and last colour.
    EXPECT_EQ(At45(w, Level(9)), Rgb(w.cnC[7]));
}

}  // namespace
