// The About window: its fixed texts, its code, and a click that goes home.
#include "windows/about/winAbout.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "app/gui/ShellFixture.h"

using platform::qt::SingleInstance;

class winAboutTest : public ShellFixture {
protected:
    static void ClickOn(QWidget* w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
};

TEST_F(winAboutTest, ShowsTheFixedTextsAndAnnounces15) {
    winAbout& w = SingleInstance<winAbout>::Get();
    EXPECT_EQ(App::Get().WM->currentWindow, 15);
    EXPECT_EQ(w.windowTitle(), "About Strakeon Pro");
    EXPECT_EQ(w.sbDesign->text(), "Design Your Own Kayak or Canoe");
    // No sentence points at addresses the window does not show.
    EXPECT_EQ(w.stComments->text(), "Comments are encouraged.");
    EXPECT_EQ(w.stStrakeon->text(), "Strakeon Pro");
    EXPECT_EQ(w.Body()->size(), QSize(800, 500));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(winAboutTest, AClickAnywhereBringsBackTheHomeWindowAlone) {
    UseTestHome();
    AppGui::Get().Dispatch("AppleAbout");
    winAbout* w = SingleInstance<winAbout>::IfOpen();
    ASSERT_NE(w, nullptr);
    ClickOn(w->stWeb);  // on a text: still a click in the window
    EXPECT_EQ(Open(), std::vector<std::string>{"winCurveArea"});
}

TEST_F(winAboutTest, WithoutAHomeWindowAClickKeepsIt) {
    AppGui::Get().Dispatch("AppleAbout");
    ClickOn(SingleInstance<winAbout>::IfOpen());
    EXPECT_EQ(Open(), std::vector<std::string>{"winAbout"});
}

TEST_F(winAboutTest, OneLineTextsFitTheirBoxes) {
    // A dedication that ran past its 295 points was cut at both ends on screen.
    winAbout& w = SingleInstance<winAbout>::Get();
    for (QLabel* label : {w.stStrakeon, w.stDedication}) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(needed, label->width()) << label->objectName().toStdString();
    }
}
