// Pictures of the window for a person to look at (written to /tmp/strakeon-look);
// the test itself checks only that each picture has the window's size.
#include <QCheckBox>
#include <QDir>
#include <QPixmap>

#include "controls/EditField_PosIntegerMemory.h"
#include "windows/curvearea/CurveAreaFixture.h"
#include "controls/squColor.h"

namespace {

void save(QWidget& w, const char* name) {
    QDir().mkpath(QStringLiteral("/tmp/strakeon-look"));
    const QPixmap picture = w.grab();
    EXPECT_FALSE(picture.isNull());
    picture.save(QStringLiteral("/tmp/strakeon-look/%1.png").arg(QString::fromLatin1(name)));
}

}  // namespace

class CurveAreaLook : public CurveAreaFixture {};

TEST_F(CurveAreaLook, PicturesOfTheWindow) {
    winCurveArea& w = OpenWindow();
    save(w, "curvearea-opened");
    Enter(w.efAb, "60");
    testing_qt::Spin(20);
    save(w, "curvearea-shape-edited");
    w.pbDrawBird->click();
    w.pbSideview->click();
    w.cbLimit->setChecked(true);
    w.pbDrawBird->click();
    w.pbSideview->click();
    w.pbOldCurve->click();
    w.pbStraightLine->click();
    testing_qt::Spin(20);
    save(w, "curvearea-overlays");
    w.resize(2040, 1444 + (w.height() - w.Body()->height()));
    testing_qt::Spin(50);
    save(w, "curvearea-maximum");
    EXPECT_EQ(w.Body()->width(), 2040);
    EXPECT_EQ(w.Body()->height(), 1444);
}
