// A Shift-click on a legend swatch whose drawing takes the keyboard focus ends
// an edit first, in every window whose swatches draw that way; one whose
// drawing leaves the focus where it is leaves the edit open. Fault guarded:
// the output window's strip swatches redrew the strip for the range as it
// stood before, with "250" still typed in End and not committed, while the
// design windows' swatches committed it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

#include "controls/EditField_PosIntegerMemory.h"
#include "controls/squColor.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "platform/qt/EventLoop.h"
#include "support/AppWindow.h"
#include "windows/WindowFixture.h"
#include "windows/birdview/winBirdview.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/output/winOutput.h"
#include "windows/sideview/winSideview.h"

namespace {

struct SwatchCase {
    const char* what;
    // Opens the window and types into one of its fields without leaving it:
    // the field, and a Shift-press on one of its swatches.
    std::function<EditField_PosIntegerMemory*()> typeInto;
    std::function<void()> press;
    const char* typed;
    int32_t value;  // the field's value once committed
    bool commits;
};

template <class W>
W& Shown() {
    W& w = AppWindow<W>();
    testing_windows::ShowInFront(w);
    return w;
}

class SwatchPress : public WindowFixture<winCurveArea> {};

TEST_F(SwatchPress, AShiftClickThatDrawsWithTheFocusEndsAnEditFirst) {
    const SwatchCase cases[] = {
        {"curve of areas, the centre of buoyancy", [] { return Shown<winCurveArea>().efAb; },
         [] { AppWindow<winCurveArea>().cnCB_MouseDown(); }, "60", 60, true},
        {"plan, the seam line", [] { return Shown<winBirdview>().efPb; },
         [] { AppWindow<winBirdview>().cnBirdSeam_MouseDown(); }, "70", 70, true},
        {"plan, the station of the widest waterline, which leaves the focus",
         [] { return Shown<winBirdview>().efPb; }, [] { AppWindow<winBirdview>().cnLocMaxWatWth_MouseDown(); },
         "80", 80, false},
        {"side view, the rocker", [] { return Shown<winSideview>().efSb; },
         [] {
             winSideview& w = AppWindow<winSideview>();
             w.swatchMouseDown(w.cnRocker);
         },
         "70", 70, true},
        {"output, a strip swatch", [] { return Shown<winOutput>().efEnd; },
         [] {
             winOutput& w = AppWindow<winOutput>();
             w.stripSwatch_MouseDown(w.cnSideSeam);
         },
         "250", 250, true},
    };
    for (const SwatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        EditField_PosIntegerMemory* field = c.typeInto();
        const int32_t before = field->Value;
        ASSERT_NE(before, c.value);
        Type(field, c.typed);
        ASSERT_TRUE(field->hasFocus());
        services.shift = true;
        c.press();
        services.shift = false;
        testing_qt::ProcessPostedEvents();
        if (c.commits) {
            EXPECT_FALSE(field->hasFocus());
            EXPECT_EQ(field->Value, c.value);
        } else {
            EXPECT_TRUE(field->hasFocus());
            EXPECT_EQ(Text(field), c.typed) << "the edit stays open";
            EXPECT_EQ(field->Value, before);
        }
        testing_windows::CloseAllWindows();
    }
}

}  // namespace
