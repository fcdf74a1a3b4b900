// The welcome window: where it is placed, the calculation, the minimum time it
// stays, and the three ways of leaving it.
#include "windows/welcome/winWelcome.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <deque>
#include <utility>

#include "app/gui/ShellFixture.h"
#include "windows/WindowFixture.h"

using platform::qt::SingleInstance;

class winWelcomeTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        saved_ = winWelcome::TickSource;
    }
    void TearDown() override {
        ShellWindow::FrameUnreported = nullptr;
        winWelcome::TickSource = saved_;
        ShellFixture::TearDown();
    }
    // The tick counter reads these values in turn (60 ticks a second).
    void Ticks(std::deque<int64_t> values) {
        auto shared = std::make_shared<std::deque<int64_t>>(std::move(values));
        winWelcome::TickSource = [shared] {
            const int64_t v = shared->empty() ? 0 : shared->front();
            if (!shared->empty()) shared->pop_front();
            return v;
        };
    }
    winWelcome& Window() {
        winWelcome& w = SingleInstance<winWelcome>::Get();
        w.show();
        w.tiStartCalc->Stop();  // the test runs the calculation itself
        return w;
    }
    static void Click(QWidget* w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    static void Key(QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(w, &press);
    }

private:
    std::function<int64_t()> saved_;
};

TEST_F(winWelcomeTest, OpensBusyAnnouncingNothing) {
    winWelcome& w = Window();
    EXPECT_EQ(w.upTime, 4);
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(w.windowTitle(), "Strakeon Pro");
    EXPECT_EQ(w.stProgramName->text(), "StrakeonPro");
    EXPECT_EQ(w.stKayakDesign->text(), "Kayak Design Software");
    EXPECT_EQ(App::Get().WM->currentWindow, 100);
    EXPECT_EQ(w.tiStartCalc->Period(), 10);
}

TEST_F(winWelcomeTest, TheFrameIsCentredOnTheMainScreenOnceTheWindowManagerHasDrawnIt) {
    // Centred before the window manager had framed it, the client stood in the
    // middle and the frame, its title bar above, 10 rows below the middle; a
    // frame that came after the placement's wait was not placed at all. With
    // no frame at all, the client is centred.
    using testing_windows::FrameReport;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint elsewhere(area.left() + 30, area.bottom() - 300);  // where the window manager puts it
    const std::pair<const char*, FrameReport> reports[] = {
        {"framed before the first exposure", FrameReport::BeforeExposure},
        {"framed after the first exposure", FrameReport::AfterExposure},
        {"framed after the wait for a frame ran out", FrameReport::AfterTheWait},
        {"never framed", FrameReport::Never},
    };
    for (const auto& [what, report] : reports) {
        SCOPED_TRACE(what);
        winWelcome& w = SingleInstance<winWelcome>::Get();
        testing_windows::ShowPlacedByTheWindowManager(w, elsewhere, report);
        if (report == FrameReport::Never) testing_windows::RunOutTheFrameWait(w);
        const QRect placed = report == FrameReport::Never ? w.geometry() : w.frameGeometry();
        ASSERT_GT(placed.height(), 575);
        EXPECT_EQ(placed.topLeft(), area.topLeft() + QPoint((area.width() - placed.width()) / 2,
                                                            (area.height() - placed.height()) / 2));
        w.close();
        testing_qt::ProcessDeferredDeletes();
    }
}

TEST_F(winWelcomeTest, ShowingStartsTheCalculationTimer) {
    winWelcome& w = SingleInstance<winWelcome>::Get();
    w.show();
    EXPECT_TRUE(w.tiStartCalc->IsPending());
}

TEST_F(winWelcomeTest, AQuickCalculationWaitsOutTheRestOfFourSeconds) {
    // 90 ticks are 90 * 0.01666667 = 1.5000003 s: (4 - 1.5000003) s is
    // 2499.9997 ms, and the fraction is dropped.
    Ticks({1000, 1090});
    winWelcome& w = Window();
    w.tiStartCalc_Action();
    EXPECT_TRUE(K().UM->allXS_Up2D);
    EXPECT_TRUE(w.tiLeave->IsPending());
    EXPECT_EQ(w.tiLeave->Period(), 2499);
}

TEST_F(winWelcomeTest, ACalculationOfFourSecondsOrMoreLeavesAtOnce) {
    UseTestHome();
    Ticks({0, 240});
    winWelcome& w = Window();
    w.tiStartCalc_Action();
    EXPECT_FALSE(w.tiLeave->IsPending());
    EXPECT_EQ(Open(), std::vector<std::string>{"winCurveArea"});
    EXPECT_EQ(App::Get().WM->currentWindow, 1);
}

TEST_F(winWelcomeTest, AClickDuringTheWaitShortensItAndOneBeforeChangesNothing) {
    Ticks({0, 60});
    winWelcome& w = Window();
    Click(&w);  // before the calculation: overwritten by it
    w.tiStartCalc_Action();
    // 60 ticks are 1.0000002 s by the constant: 2999.9998 ms, fraction dropped.
    EXPECT_EQ(w.tiLeave->Period(), 2999);
    UseTestHome();
    Click(&w);
    EXPECT_EQ(w.tiLeave->Period(), 1);
    EXPECT_TRUE(testing_qt::FireUntil(w, [] { return Open() == std::vector<std::string>{"winCurveArea"}; }));
}

TEST_F(winWelcomeTest, AKeyLeavesAtOnceEvenBeforeTheCalculation) {
    UseTestHome();
    winWelcome& w = Window();
    Key(&w);
    EXPECT_EQ(Open(), std::vector<std::string>{"winCurveArea"});
    EXPECT_FALSE(K().UM->allXS_Up2D);  // left to the home window
}

TEST_F(winWelcomeTest, WithoutAHomeWindowItStaysUpNoLongerBusy) {
    Ticks({0, 300});
    winWelcome& w = Window();
    w.tiStartCalc_Action();
    EXPECT_EQ(Open(), std::vector<std::string>{"winWelcome"});
    EXPECT_NE(w.cursor().shape(), Qt::WaitCursor);
}
