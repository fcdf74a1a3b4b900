// Restore Default Colors with each window open, as the person reaches it. The
// palette returns to its defaults; only the curve-of-areas window's eleven
// swatches and the side view's water swatch go back at once, to the colours
// they opened with; every other swatch of an open window keeps the colour it
// shows until its window is opened again. Guards the rule that made every
// swatch of every open window follow the palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <atomic>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "app/Palette.h"
#include "app/gui/AppGui.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/WindowList.h"
#include "windows/WindowMenuItems.h"
#include "windows/birdview/winBirdview.h"
#include "windows/constraint/winConstraint.h"
#include "windows/crossx/winCrossX.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/output/winOutput.h"
#include "windows/sideview/winSideview.h"
#include "windows/slice/winSlice.h"
#include "windows/stable/winStable.h"
#include "windows/threed/win3D.h"
#include "windows/wetted/winWettedSurface.h"

namespace {

struct WindowCase {
    const char* item;
    const char* className;
    std::set<std::string> restored;  // the swatches that go back at once
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.item; }

const char* const kItems[] = {"DesignCurveOfAreas", "DesignBirdview",  "DesignSideview",   "DesignCrossX",
                              "VisualizeSlice",     "VisualizeStable", "VisualizeThreeD",  "ToolWettedSurface",
                              "FileOutput",         "ToolConstrainCrossSection", "ToolParticular",
                              "ToolDragSpreadsheet"};

class RestoreDefaultColors : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("strakeon_colours_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder_);
        platform::Files::SetApplicationFolder(folder_);
        App::Get().Open();
        WindowMenuItems::RegisterAll();
    }
    void TearDown() override {
        auto& list = platform::qt::WindowList::Instance();
        for (int guard = 0; guard < 20 && list.Count() > 0; ++guard) list.At(0)->close();
        testing_qt::ProcessDeferredDeletes();
        for (const char* item : kItems) AppGui::Get().SetWindowAccessor(item, nullptr);
        platform::Files::SetApplicationFolder({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    static Kayak& K() { return *App::Get().Oskra; }

    platform::RecordingServices services;

private:
    std::filesystem::path folder_;
};

TEST_P(RestoreDefaultColors, OnlyTheNamedSwatchesGoBack) {
    const WindowCase& c = GetParam();
    AppGui::Get().Dispatch(c.item);
    QWidget* window = platform::qt::WindowList::Instance().Front();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(platform::qt::WindowList::ClassName(window), c.className);
    testing_qt::ProcessPostedEvents();

    // Every swatch shows a colour of its own, as after a pick in this window.
    struct Seen {
        squColor* swatch;
        platform::Color opened, shown;
    };
    std::vector<Seen> seen;
    int32_t n = 0;
    for (squColor* s : window->findChildren<squColor*>()) {
        const platform::Color shown = platform::Color::RGB(3, 5 + n++, 7);
        seen.push_back({s, s->DefaultColor, shown});
        s->MyColor = shown;
        s->TurnMyColor();
    }
    ASSERT_FALSE(seen.empty());
    const Palette defaults;
    K().PAL->colorWater = platform::Color::RGB(1, 1, 1);
    K().PAL->colorOrig = platform::Color::RGB(2, 2, 2);

    AppGui::Get().Dispatch("ToolDefaultColor");

    EXPECT_EQ(K().PAL->colorWater, defaults.colorWater);
    EXPECT_EQ(K().PAL->colorOrig, defaults.colorOrig);
    std::set<std::string> wentBack;
    for (const Seen& s : seen) {
        const std::string name = s.swatch->objectName().toStdString();
        const bool restores = c.restored.count(name) > 0;
        if (restores) wentBack.insert(name);
        const platform::Color expected = restores ? s.opened : s.shown;
        EXPECT_EQ(s.swatch->MyColor, expected) << name;
        const QImage& picture = s.swatch->Picture();
        const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        EXPECT_EQ(platform::Color::RGB(centre.red(), centre.green(), centre.blue()), expected)
            << name << ": the swatch shows its colour";
    }
    EXPECT_EQ(wentBack, c.restored) << "every named swatch is in the window";
    EXPECT_EQ(platform::qt::WindowList::Instance().Front(), window) << "no window opened or closed";
}

const WindowCase kCases[] = {
    {"DesignCurveOfAreas",
     "winCurveArea",
     {"cnOrig", "cnLocMaxArea", "cnCB", "cnStraightLine", "cnFaintBirdSeam", "cnFaintBirdWaterline", "cnFaintRocker",
      "cnFaintSideSeam", "cnFaintDeck", "cnLimit", "cnLocation"}},
    {"DesignBirdview", "winBirdview", {}},
    {"DesignSideview", "winSideview", {"cnWater"}},
    {"DesignCrossX", "winCrossX", {}},
    {"VisualizeSlice", "winSlice", {}},
    {"VisualizeStable", "winStable", {}},
    {"VisualizeThreeD", "win3D", {}},
    {"ToolWettedSurface", "winWettedSurface", {}},
    {"FileOutput", "winOutput", {}},
    {"ToolConstrainCrossSection", "winConstraint", {}},
};

INSTANTIATE_TEST_SUITE_P(EachWindow, RestoreDefaultColors, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.item); });

// A colour picked on an earlier opening is the swatch's opening colour now: the
// curve-of-areas swatch goes back to it while the palette takes its default,
// which the next opening shows.
TEST_F(RestoreDefaultColors, TheCurveOfAreasSwatchGoesBackToItsOpeningColour) {
    const platform::Color earlier = platform::Color::RGB(40, 90, 10);
    const Palette defaults;
    K().PAL->colorOrig = earlier;
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    auto* w = dynamic_cast<winCurveArea*>(platform::qt::WindowList::Instance().Front());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->cnOrig->MyColor, earlier);
    w->cnOrig->MyColor = platform::Color::RGB(200, 0, 0);
    AppGui::Get().Dispatch("ToolDefaultColor");
    EXPECT_EQ(w->cnOrig->MyColor, earlier);
    EXPECT_EQ(K().PAL->colorOrig, defaults.colorOrig);
    AppGui::Get().Dispatch("DesignBirdview");
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    w = dynamic_cast<winCurveArea*>(platform::qt::WindowList::Instance().Front());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cnOrig->MyColor, defaults.colorOrig) << "the next opening shows the default";
}

}  // namespace
