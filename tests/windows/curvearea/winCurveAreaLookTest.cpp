// What the window draws, picture by picture: the curve of areas in black from
// the entry through the maximum on the top row to the exit, following a bow
// shape typed in and leaving the stern as it was; each overlay in its swatch's
// colour; the curve drawn anew at the largest size. Every picture is also
// written, as a person would look at it, into the test's own folder and read
// back from there.
#include <QCheckBox>
#include <cmath>
#include <QImage>
#include <QPixmap>

#include "controls/EditField_PosIntegerMemory.h"
#include "controls/squColor.h"
#include "windows/curvearea/CurveAreaFixture.h"

namespace {

const QRgb kBlack = qRgb(0, 0, 0);

QRgb rgb(platform::Color c) { return qRgb(c.red, c.green, c.blue); }

bool Has(const QImage& picture, QRgb colour) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

// The highest row of the column in that colour; -1 when none.
int TopRow(const QImage& picture, int x, QRgb colour) {
    for (int y = 0; y < picture.height(); ++y)
        if ((picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return y;
    return -1;
}

// The column of a station in mm on a graph of the hull's 5000 mm.
int Column(const QImage& picture, int mm) { return static_cast<int>(std::lround((picture.width() - 1.0) * mm / 5000)); }

}  // namespace

class CurveAreaLook : public CurveAreaFixture {
protected:
    // Writes the window's picture into the test's folder and reads it back.
    void Keep(QWidget& w, const char* name) {
        const QString file = QString::fromStdString((Folder() / (std::string(name) + ".png")).string());
        ASSERT_TRUE(w.grab().save(file)) << name;
        const QImage back(file);
        EXPECT_EQ(back.size(), w.size() * w.devicePixelRatioF()) << name;
    }
    static QImage Graph(winCurveArea& w) { return w.cnMainCurveArea->Picture().copy(); }
};

TEST_F(CurveAreaLook, TheCurveItsShapeAndTheOverlays) {
    winCurveArea& w = OpenWindow();
    ASSERT_EQ(K().CA->iLocMaxArea, 3200);
    const QImage opened = Graph(w);
    Keep(w, "curvearea-opened");
    const int bottom = opened.height() - 1;
    // The maximum area on the top row, nothing above the waterline ends.
    EXPECT_EQ(TopRow(opened, Column(opened, 3200), kBlack), 0);
    EXPECT_EQ(opened.pixel(Column(opened, K().iEnter), bottom) & 0xFFFFFF, kBlack & 0xFFFFFF);
    EXPECT_EQ(opened.pixel(Column(opened, K().iLeave), bottom) & 0xFFFFFF, kBlack & 0xFFFFFF);
    EXPECT_EQ(TopRow(opened, Column(opened, 100), kBlack), -1) << "ahead of the entry";

    // A fuller bow (a larger exponent than the generic 26): the bow half of
    // the curve rises, drawn over the old one; the stern half stays.
    const int bowBefore = TopRow(opened, Column(opened, 1200), kBlack);
    const int sternBefore = TopRow(opened, Column(opened, 4200), kBlack);
    ASSERT_GT(bowBefore, 0);
    ASSERT_EQ(K().CA->iAb, 26);
    Enter(w.efAb, "60");
    ASSERT_EQ(K().CA->iAb, 60);
    testing_qt::ProcessPostedEvents();
    const QImage edited = Graph(w);
    Keep(w, "curvearea-shape-edited");
    EXPECT_LT(TopRow(edited, Column(edited, 1200), kBlack), bowBefore);
    EXPECT_EQ(TopRow(edited, Column(edited, 4200), kBlack), sternBefore);
    EXPECT_EQ(TopRow(edited, Column(edited, 3200), kBlack), 0);

    w.pbDrawBird->click();
    w.pbSideview->click();
    w.cbLimit->setChecked(true);
    w.pbDrawBird->click();
    w.pbSideview->click();
    w.pbOldCurve->click();
    w.pbStraightLine->click();
    testing_qt::ProcessPostedEvents();
    const QImage overlays = Graph(w);
    Keep(w, "curvearea-overlays");
    for (squColor* s : {w.cnFaintBirdSeam, w.cnFaintBirdWaterline, w.cnFaintRocker, w.cnFaintSideSeam, w.cnFaintDeck,
                        w.cnOrig, w.cnStraightLine})
        EXPECT_TRUE(Has(overlays, rgb(s->MyColor))) << s->objectName().toStdString();
    EXPECT_TRUE(Has(overlays, qRgb(255, 220, 220))) << "the limit area";
    EXPECT_TRUE(Has(overlays, kBlack)) << "the curve itself";

    w.resize(2040, 1444 + (w.height() - w.Body()->height()));
    testing_qt::ProcessPostedEvents();
    EXPECT_EQ(w.Body()->width(), 2040);
    EXPECT_EQ(w.Body()->height(), 1444);
    const QImage largest = Graph(w);
    Keep(w, "curvearea-maximum");
    EXPECT_GT(largest.width(), opened.width());
    EXPECT_GT(largest.height(), opened.height());
    EXPECT_EQ(TopRow(largest, Column(largest, 3200), kBlack), 0) << "drawn anew at the new size";
    EXPECT_EQ(largest.pixel(Column(largest, K().iEnter), largest.height() - 1) & 0xFFFFFF, kBlack & 0xFFFFFF);
}
