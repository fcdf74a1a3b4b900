// Every window with a location panel lets the location reach the stern tip,
// from one table over the curve-of-areas, plan, side and cross-section
// windows. Fault guarded: the side view cut its field's and stepper's limit to
// the length in whole centimetres, so on a hull of 4995 mm (a Pro file keeps
// millimetres) 600 typed gave 4990 and the stepper stopped there, while the
// other windows reached 4995; and each window renewed those limits after a
// length change with its own copy of the rule.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <type_traits>

#include "app/UpToDateManager.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosIntCmMm.h"
#include "drawing/LocationPanel.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/design/Location.h"
#include "model/group/XsecGroup.h"
#include "platform/qt/EventLoop.h"
#include "windows/WindowFixture.h"
#include "windows/birdview/winBirdview.h"
#include "windows/crossx/winCrossX.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/sideview/winSideview.h"

namespace {

template <class W>
class LocationLimits : public WindowFixture<W> {
protected:
    // The hull made `length` mm long with every section, the location mid-hull.
    void Lengthen(int32_t length) {
        Kayak& k = WindowFixture<W>::K();
        k.iLen = length;
        k.RedundantUpdate();
        k.XG->myRedim();
        k.XG->UpdateAllXS();
        k.iLocation = 2500;
    }
    // Where the window takes a location: the curve of areas' slider, through
    // which its field and arrows move the location, keeps it on 10-mm steps.
    static int32_t Taken(int32_t location) {
        return std::is_same_v<W, winCurveArea> ? location / 10 * 10 : location;
    }
};

using LocationWindows = ::testing::Types<winCurveArea, winBirdview, winSideview, winCrossX>;
TYPED_TEST_SUITE(LocationLimits, LocationWindows);

TYPED_TEST(LocationLimits, TheFieldAndTheStepperReachTheSternTip) {
    for (const int32_t length : {5000, 4995}) {
        SCOPED_TRACE(length);
        this->CloseWindow();
        this->Lengthen(length);
        TypeParam& w = this->OpenWindow();
        testing_qt::FirePending(w);
        EXPECT_EQ(w.efLocation->MaxAllow, length);
        EXPECT_EQ(w.laLocation->Max, length);

        this->Enter(w.efLocation, "600");  // past the tip: the tip
        EXPECT_EQ(this->K().iLocation, this->Taken(length));
        EXPECT_EQ(w.efLocation->Value, this->Taken(length));

        this->Enter(w.efLocation, "300");
        ASSERT_EQ(this->K().iLocation, 3000);
        w.laLocation->Value = length - 10;
        w.laLocation->Up();
        w.laLocation->Up();  // at the limit: it stays
        EXPECT_EQ(this->K().iLocation, this->Taken(length));
        EXPECT_EQ(w.laLocation->Value, this->Taken(length));

        // The tip between two centimetres stands for the last station's section.
        testing_qt::FirePending(w);
        EXPECT_EQ(LocationPanel::LocationStation(this->K()), length / 10);
        EXPECT_EQ(this->K().LOC->iLocation, this->Taken(length));
        EXPECT_TRUE(this->services.messages.empty());
    }
}

TYPED_TEST(LocationLimits, ALengthTypedInTheWindowRenewsTheLimits) {
    TypeParam& w = this->OpenWindow();
    if constexpr (requires { w.efLength; }) {
        this->Enter(w.efLength, "497");  // past the exit at 4950
        ASSERT_EQ(this->K().CA->iLen, 4970);
        EXPECT_EQ(w.efLocation->MaxAllow, 4970);
        EXPECT_EQ(w.efLocation->MinAllow, 10);
        EXPECT_EQ(w.laLocation->Max, 4970);
        this->Enter(w.efLocation, "600");
        EXPECT_EQ(this->K().iLocation, 4970);
        this->Enter(w.efLength, "550");
        EXPECT_EQ(w.efLocation->MaxAllow, 5500);
        EXPECT_EQ(w.laLocation->Max, 5500);
    } else {
        GTEST_SKIP() << "the window has no length field";
    }
}

}  // namespace
