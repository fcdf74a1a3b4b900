// The frame's two refresh rules over the windows that have a Refresh button or
// a refresh timer, from one table: Space, with no control taking it, presses
// the Refresh button only in the windows that give the frame that button (the
// slice window's button is pressed by a click alone), and a resize of the
// window restarts its refresh timer, so the redraw follows the last resize.
#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>

#include "app/gui/DesignWindow.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "support/AppWindow.h"
#include "windows/WindowFixture.h"
#include "windows/birdview/winBirdview.h"
#include "windows/crossx/winCrossX.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/sideview/winSideview.h"
#include "windows/slice/winSlice.h"
#include "windows/stable/winStable.h"

namespace {

using platform::qt::OneShotTimer;
using platform::qt::SingleInstance;

struct RefreshCase {
    const char* name;
    std::function<DesignWindow*()> make;
    bool spacePressesRefresh;
    bool resizeRestartsTimer;
};

template <class W>
DesignWindow* make() {
    return &AppWindow<W>();
}

class RefreshRules : public WindowFixture<winCurveArea>, public ::testing::WithParamInterface<RefreshCase> {
protected:
    DesignWindow& Show() {
        DesignWindow* w = GetParam().make();
        testing_windows::ShowInFront(*w);
        return *w;
    }
};

TEST_P(RefreshRules, SpacePressesTheRefreshButtonOnlyWhereTheWindowGivesIt) {
    DesignWindow& w = Show();
    auto* refresh = w.findChild<QPushButton*>(QStringLiteral("pbRefresh"));
    if (!refresh) {
        EXPECT_FALSE(GetParam().spacePressesRefresh) << "no Refresh button to press";
        return;
    }
    int clicks = 0;
    QObject::connect(refresh, &QPushButton::clicked, &w, [&] { ++clicks; });
    w.setFocus(Qt::OtherFocusReason);
    Press(&w, Qt::Key_A, "a");  // without Space held nothing is pressed
    EXPECT_EQ(clicks, 0);
    services.keysDown = {platform::KeyCode::Space};
    Press(&w, Qt::Key_Space, " ");
    services.keysDown.clear();
    EXPECT_EQ(clicks, GetParam().spacePressesRefresh ? 1 : 0);
}

TEST_P(RefreshRules, AResizeRestartsTheRefreshTimer) {
    DesignWindow& w = Show();
    auto* timer = w.findChild<OneShotTimer*>(QStringLiteral("tiRefresh"));
    if (!GetParam().resizeRestartsTimer) {
        EXPECT_EQ(timer, nullptr) << "a refresh timer that no resize restarts";
        return;
    }
    ASSERT_NE(timer, nullptr);
    timer->Stop();
    testing_qt::ProcessPostedEvents();
    ASSERT_FALSE(timer->IsPending());
    w.resize(w.width() + 40, w.height() + 30);
    testing_qt::SpinUntil([&] { return timer->IsPending(); }, 1000);
    EXPECT_TRUE(timer->IsPending());
}

INSTANTIATE_TEST_SUITE_P(Windows, RefreshRules,
                         ::testing::Values(RefreshCase{"CurveOfAreas", make<winCurveArea>, true, false},
                                           RefreshCase{"Plan", make<winBirdview>, true, true},
                                           RefreshCase{"Side", make<winSideview>, true, true},
                                           RefreshCase{"CrossSection", make<winCrossX>, true, true},
                                           RefreshCase{"Slice", make<winSlice>, false, true},
                                           RefreshCase{"Stability", make<winStable>, false, true}),
                         [](const ::testing::TestParamInfo<RefreshCase>& info) { return info.param.name; });

}  // namespace
