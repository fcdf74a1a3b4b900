// Restore Generic Kayak with each window in front: the remembered window sizes
// and the stability graph's range return to their first values. Fault guarded:
// the window in front closed after the window manager was renewed, so its
// closing wrote its size and graph range into the new one; bounds of 10 and -5
// set before the restore were still there when the stability window opened.
#include <gtest/gtest.h>

#include <QSize>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "app/gui/EveryWindow.h"
#include "app/gui/ResizableWindows.h"
#include "controls/ArrowLimited.h"
#include "controls/GraphCanvas.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "windows/WindowFixture.h"

// Sizes in failure messages as width x height.
static void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace {

using namespace every_window;
using platform::qt::SingleInstance;

// Every value the window manager keeps for the next opening of a window.
std::vector<int32_t> Remembered(const windowManager& wm) {
    std::vector<int32_t> kept;
    for (const SizeCase& c : ResizableWindows()) {
        kept.push_back(wm.*c.width);
        kept.push_back(wm.*c.height);
    }
    kept.push_back(wm.StablePlusX);
    kept.push_back(wm.StableMinusX);
    return kept;
}

bool Resizable(const std::string& name) {
    for (const SizeCase& c : ResizableWindows())
        if (name == c.name) return true;
    return false;
}

class RestoreGeneric : public WindowFixture<winCurveArea> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        winCurveArea::BecomeHomeWindow();
    }
    void TearDown() override {
        testing_windows::CloseAllWindows();
        AppGui::Get().SetWindowAccessor("DesignCurveOfAreas", nullptr);
        WindowFixture::TearDown();
    }
    // Tool > Restore Generic Kayak..., answered OK.
    void Restore() {
        services.questions.clear();
        services.answers = {true};
        AppGui::Get().Dispatch("ToolRestoreGeneric");
        ASSERT_EQ(services.questions.size(), 1u);
        ASSERT_EQ(services.questions[0].kind, "OKCancel");
        testing_qt::ProcessDeferredDeletes();
    }
    static DesignWindow& ShowAnew(const std::function<DesignWindow*(const DesignInputs*)>& make) {
        DesignWindow* w = make(nullptr);
        testing_windows::ShowInFront(*w);
        return *w;
    }
};

class RestoreGenericInFront : public RestoreGeneric, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(RestoreGenericInFront, EveryRememberedSizeAndTheGraphRangeReturnToTheirFirstValues) {
    const std::vector<int32_t> first = Remembered(windowManager());
    // Sizes and a range kept from earlier openings, each unlike the first values.
    windowManager& wm = *App::Get().WM;
    for (const SizeCase& c : ResizableWindows()) {
        wm.*c.width = 1300;
        wm.*c.height = 900;
    }
    wm.StablePlusX = 10;
    wm.StableMinusX = -5;
    K().sName = "Excalibur";
    DesignWindow& front = ShowAnew(GetParam().make);
    const bool resizable = Resizable(GetParam().name);
    if (resizable) {
        ASSERT_EQ(front.Body()->size(), QSize(1300, 900)) << "opened at its kept size";
    }
    if (auto* stable = dynamic_cast<winStable*>(&front)) {
        ASSERT_EQ(stable->stHighGZ->text().toStdString(), "10") << "opened on the kept range";
    }

    Restore();
    EXPECT_EQ(K().sName, "Generic");
    EXPECT_EQ(Remembered(*App::Get().WM), first);
    // The home window that the restore ends on opened at its first size.
    winCurveArea* home = SingleInstance<winCurveArea>::IfOpen();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Body()->size(), QSize(1020, 722));

    if (resizable) {
        DesignWindow& again = ShowAnew(GetParam().make);
        EXPECT_EQ(again.Body()->size(), QSize(1020, 722)) << "opened again after the restore";
    }
}

INSTANTIATE_TEST_SUITE_P(Restore, RestoreGenericInFront, ::testing::ValuesIn(EveryWindow()),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

TEST_F(RestoreGeneric, BoundsSetInTheStabilityWindowAreBackAtThreeAndMinusTwoWhenItOpensAfterTheRestore) {
    auto& stable = static_cast<winStable&>(ShowAnew(make<winStable>));
    // The arrows clicked from 3 and -2 to 10 and -5.
    for (int k = 0; k < 7; ++k) stable.laHighGZ->Up();
    for (int k = 0; k < 3; ++k) stable.laLowGZ->Down();
    ASSERT_EQ(stable.laHighGZ->Value, 10);
    ASSERT_EQ(stable.laLowGZ->Value, -5);

    Restore();
    auto& reopened = static_cast<winStable&>(ShowAnew(make<winStable>));
    EXPECT_EQ(reopened.laHighGZ->Value, 3);
    EXPECT_EQ(reopened.laLowGZ->Value, -2);
    EXPECT_EQ(reopened.stHighGZ->text().toStdString(), "3");
    EXPECT_EQ(reopened.stLowGZ->text().toStdString(), "-2");
    EXPECT_EQ(reopened.cnStableGraph->Core().yMax, 3);
    EXPECT_EQ(reopened.cnStableGraph->Core().yMin, -2);
}

}  // namespace
