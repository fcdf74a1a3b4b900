// Leaving a window for another runs the rules of the window left on its
// design: the shape windows (curve of areas, plan, side) keep the location in
// order and count the total volume out of date, and only the side view asks
// for the deck; the other windows, and no window at all, leave the design as
// it is.
#include <gtest/gtest.h>

#include <functional>

#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/ShellWindow.h"
#include "model/design/Kayak.h"
#include "support/AppWindow.h"
#include "windows/WindowFixture.h"
#include "windows/birdview/winBirdview.h"
#include "windows/constraint/winConstraint.h"
#include "windows/crossx/winCrossX.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/sideview/winSideview.h"
#include "windows/stable/winStable.h"

namespace {

// A window of another kind coming to the front, announcing itself as the
// frame's windows do.
class ParticularsStandIn : public ShellWindow {
public:
    ParticularsStandIn() : ShellWindow("winParticular") {
        SetBodySize(200, 100);
        NewWindowIs(12);
    }
};

template <class W>
QWidget* open() {
    return &AppWindow<W>();
}

class LeavingAWindow : public WindowFixture<winCurveArea> {};

TEST_F(LeavingAWindow, AShapeWindowMakesTheDesignConsistentButOnlyTheSideViewAsksForTheDeck) {
    struct Case {
        int32_t leaving;
        bool consistencyStep;
        bool deck;
        std::function<QWidget*()> window;  // none for the code before any window
    };
    const Case cases[] = {{1, true, false, open<winCurveArea>},  {2, true, false, open<winBirdview>},
                          {3, true, true, open<winSideview>},    {4, false, false, open<winCrossX>},
                          {10, false, false, open<winConstraint>}, {51, false, false, open<winStable>},
                          {100, false, false, nullptr}};
    for (const Case& c : cases) {
        testing_windows::CloseAllWindows();
        App::Get().Open();
        K().XG->UpdateAllXS();
        if (c.window) testing_windows::ShowInFront(*c.window());
        ASSERT_EQ(App::Get().WM->currentWindow, c.leaving);
        Kayak& k = K();
        k.iLeave = k.iLen;  // out of order: the consistency step pulls it in
        k.UM->totalVolumeUp2D = true;
        k.UM->MarkStale(DesignResult::deck);
        auto* next = new ParticularsStandIn;
        next->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_EQ(k.iLeave == k.iLen - 10, c.consistencyStep) << c.leaving;
        EXPECT_EQ(!k.UM->totalVolumeUp2D, c.consistencyStep) << c.leaving;
        EXPECT_EQ(k.UM->highestDeckUp2D, c.deck) << c.leaving;
        EXPECT_EQ(App::Get().WM->currentWindow, 12);
        delete next;
    }
}

}  // namespace
